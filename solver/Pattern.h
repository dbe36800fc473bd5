// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// A pattern: the few tiles that one pattern table follows, with the empty cell. The table
// knows, for every way those tiles and the empty cell can stand, the fewest moves that bring
// them home (the other tiles counting as blanks), which never overestimates the moves that
// solve the whole board. Pure logic.
//
// Turning the whole board changes nothing about how far it is from solved, so a pattern's
// position is counted with the empty cell's column turned to 0: 4 rows for the empty cell,
// times the ways to place the tiles in the 15 other cells. In "Asps", turning the board upside
// down and reading every snake from the other end changes nothing either (the short snake's
// empty cell may be at either end); a pattern that looks the same that way is counted with
// the empty cell in the top two rows only.

#include "solver/PackedBoard.h"

#include <array>
#include <cstdint>
#include <vector>

namespace kelmory {

struct Pattern {
    PuzzleMode mode = PuzzleMode::Asps;
    // The tile codes followed, each once; in "Asps" a body code (6, 10, 14) stands for both
    // of its look-alike tiles.
    std::vector<std::uint8_t> codes;
};

// How many tiles of the mode carry `code`: two for the bodies of the long Asps snakes.
int TilesWithCode(PuzzleMode mode, int code);

// Where a pattern's tiles and the empty cell stand, with the empty cell turned to column 0:
// cells[0] the empty cell, then the tiles' cells in the order of Pattern::codes, a pair of
// look-alikes in increasing order.
struct PatternPlace {
    static constexpr int MaxCells = 10;
    std::array<std::uint8_t, MaxCells> cells{};
    friend bool operator==(const PatternPlace&, const PatternPlace&) = default;
};

// Where every code stands on a board: the cell of each code, and for the look-alike Asps
// bodies the second cell too (the larger one).
struct CodeCells {
    static CodeCells Of(PackedBoard board);
    std::array<std::uint8_t, 16> first{};
    std::array<std::uint8_t, 16> second{};
};

// Numbers every place of one pattern 0 .. Size() - 1, and moves places about.
class PatternIndexer {
public:
    explicit PatternIndexer(const Pattern& pattern);

    std::uint64_t Size() const { return size_; }
    // The number of a place; one standing upside down is numbered as its upright twin.
    std::uint64_t Index(const PatternPlace& place) const;
    PatternPlace PlaceAt(std::uint64_t index) const;
    // The place after `move`; a slide only when the empty cell has a cell to slide from.
    PatternPlace After(const PatternPlace& place, Move move) const;
    // Where the pattern's tiles stand on `board`, seen whole from its empty cell's side.
    // With `mirrored`, the board is read as its mirror image (column c as column -c), and
    // the tile the pattern calls t is looked for as `codeFor[t]`.
    PatternPlace PlaceOn(PackedBoard board, const std::array<std::uint8_t, 16>& codeFor,
                         bool mirrored) const {
        return PlaceOn(CodeCells::Of(board), codeFor, mirrored);
    }
    PatternPlace PlaceOn(const CodeCells& where, const std::array<std::uint8_t, 16>& codeFor,
                         bool mirrored) const;

    int TileCells() const { return tileCells_; }

private:
    static constexpr std::size_t MaxCodes = PatternPlace::MaxCells - 1;

    // Turns every cell so that the empty cell stands in column 0, and orders each pair.
    void Normalise(PatternPlace& place) const;
    // The same place upside down, each snake read from its other end.
    PatternPlace UpsideDown(const PatternPlace& place) const;

    std::size_t codeCount_ = 0;
    std::array<std::uint8_t, MaxCodes> codes_{};
    std::array<std::uint8_t, MaxCodes> tilesPerCode_{}; // 1 or 2
    std::array<std::uint8_t, MaxCodes> firstSlot_{};    // where each code's cells begin
    std::array<int, MaxCodes> radix_{};                 // each code's digit: how many places
    std::array<double, MaxCodes> inverseRadix_{};
    // For a pattern that looks the same upside down: which code each code becomes.
    std::array<std::uint8_t, MaxCodes> upsideDownTwin_{};
    bool foldsUpsideDown_ = false;
    int tileCells_ = 0;
    std::uint64_t size_ = 0;
};

} // namespace kelmory
