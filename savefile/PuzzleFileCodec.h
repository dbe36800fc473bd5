// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// The saved puzzle file: 22 bytes, little-endian.
//   offset 0  4 bytes  signature 1014447 (AF 7A 0F 00)
//   offset 4  2 bytes  puzzle mode, 0 "Asps" or 1 "Boa"
//   offset 6 16 bytes  tile codes column by column: byte 6 + 4 * column + row
// The empty cell is not stored; it is found again in the grid. Pure logic, no file access.

#include "model/SliderHandling.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace kelmory {

inline constexpr std::size_t PuzzleFileSize = 22;
inline constexpr std::uint32_t PuzzleFileSignature = 1014447;

using PuzzleFileBytes = std::array<std::uint8_t, PuzzleFileSize>;

// A puzzle as read from a file, ready to take over.
struct SavedPuzzle {
    PuzzleMode mode = PuzzleMode::Asps;
    TileGrid grid;
    Cell gap;
};

enum class DecodeOutcome {
    Puzzle,         // the file holds a puzzle
    NotAPuzzleFile, // wrong signature, or too short to hold one
    Corrupt,        // right signature, but a mode, length or grid no game can hold
};

struct DecodeResult {
    DecodeOutcome outcome = DecodeOutcome::NotAPuzzleFile;
    SavedPuzzle puzzle; // meaningful only when outcome is Puzzle
};

// What reading a file chosen to load gave: its bytes decoded, or why it could not be read.
struct LoadedFile {
    std::optional<std::string> readError; // in the system's words
    DecodeResult decoded;                 // when the file could be read
};

PuzzleFileBytes EncodePuzzle(PuzzleMode mode, const TileGrid& grid);

// Reads only the first 22 bytes; anything after them is ignored. A puzzle comes back only
// when it is whole: a known mode, every code 0..15 and exactly one empty cell.
DecodeResult DecodePuzzle(std::span<const std::uint8_t> bytes);

} // namespace kelmory
