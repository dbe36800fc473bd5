// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "PuzzleFileCodec.h"

namespace kelmory {

namespace {

// Turns a mode and a grid into the 22 bytes of a puzzle file and back. Both directions share the
// offsets and GridByte, so they agree on the layout. Encoding takes the grid as it is; decoding
// checks signature, length, mode and grid in turn and gives a puzzle only when all of them pass.
constexpr std::size_t SignatureOffset = 0;
constexpr std::size_t ModeOffset = 4;
constexpr std::size_t GridOffset = 6;

// Column 1, row 2 is byte 6 + 4 * 1 + 2 = 12.
std::size_t GridByte(int column, int row) {
    return GridOffset + static_cast<std::size_t>(BoardSize * column + row);
}

// Needs four bytes from `at` on. Each is widened before its shift, as a top byte of 0x80 or more
// would not fit a signed int.
std::uint32_t ReadUint32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 16 |
           static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

std::int16_t ReadInt16(std::span<const std::uint8_t> bytes, std::size_t at) {
    // The bytes FF FF make 65535, which becomes -1 as a signed 16-bit mode.
    return static_cast<std::int16_t>(bytes[at] | bytes[at + 1] << 8);
}

DecodeResult Outcome(DecodeOutcome outcome) {
    return DecodeResult{outcome, {}};
}

} // namespace

PuzzleFileBytes EncodePuzzle(PuzzleMode mode, const TileGrid& grid) {
    PuzzleFileBytes bytes{};
    for (std::size_t i = 0; i < 4; ++i) {
        bytes[SignatureOffset + i] = static_cast<std::uint8_t>(PuzzleFileSignature >> (8 * i));
    }
    const auto rawMode = static_cast<std::uint16_t>(ModeCode(mode));
    bytes[ModeOffset] = static_cast<std::uint8_t>(rawMode & 0xFF);
    bytes[ModeOffset + 1] = static_cast<std::uint8_t>(rawMode >> 8);
    for (int column = 0; column < BoardSize; ++column) {
        for (int row = 0; row < BoardSize; ++row) {
            bytes[GridByte(column, row)] = grid(column, row);
        }
    }
    return bytes;
}

DecodeResult DecodePuzzle(std::span<const std::uint8_t> bytes) {
    // The size test must come first: it keeps ReadUint32 within the bytes.
    if (bytes.size() < ModeOffset || ReadUint32(bytes, SignatureOffset) != PuzzleFileSignature) {
        return Outcome(DecodeOutcome::NotAPuzzleFile);
    }
    // A signature followed by too little to hold a mode cannot be told apart from a
    // damaged puzzle file, and a damaged one is what it most likely is.
    if (bytes.size() < PuzzleFileSize) {
        return Outcome(DecodeOutcome::Corrupt);
    }
    const std::optional<PuzzleMode> mode = ModeFromCode(ReadInt16(bytes, ModeOffset));
    if (!mode) {
        return Outcome(DecodeOutcome::Corrupt);
    }
    DecodeResult result{DecodeOutcome::Puzzle, {}};
    result.puzzle.mode = *mode;
    for (int column = 0; column < BoardSize; ++column) {
        for (int row = 0; row < BoardSize; ++row) {
            result.puzzle.grid(column, row) = bytes[GridByte(column, row)];
        }
    }
    // Also fills in the gap, so it needs the whole grid read. On failure the half-made result is
    // dropped for an empty one.
    if (!FindGap(result.puzzle.grid, result.puzzle.gap)) {
        return Outcome(DecodeOutcome::Corrupt);
    }
    return result;
}

} // namespace kelmory
