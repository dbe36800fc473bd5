// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// The searches' estimate of the moves still needed: the largest of several pattern-table
// readings, none of which overestimates, and in "Boa" raised to the parity that the board's
// permutation forces. Pure logic.

#include "solver/PatternTable.h"

#include <array>
#include <vector>

namespace kelmory {

// One reading of a table (see PatternIndexer::PlaceOn): which of the board's codes stand for
// the table's tiles, and whether the board is read as its mirror image.
struct TableReading {
    const PatternTable* table = nullptr;
    std::array<std::uint8_t, 16> codeFor{};
    bool mirrored = false;
};

class LowerBound {
public:
    static constexpr std::size_t MaxReadings = 8;
    // Each reading's exact number of moves for one board.
    using Readings = std::array<std::uint8_t, MaxReadings>;

    LowerBound(PuzzleMode mode, std::vector<TableReading> readings);

    PuzzleMode Mode() const { return mode_; }
    // The readings of a board met without a neighbour known: a walk down each table.
    Readings Exact(PackedBoard board) const;
    // The readings of a neighbour of a board whose readings are `known`.
    Readings Neighbour(PackedBoard neighbour, const Readings& known) const;
    // The estimate for a board with these readings. In "Boa", `odd` says whether the board
    // needs an odd number of moves (OddBoa).
    int Estimate(const Readings& readings, bool odd) const;

private:
    PuzzleMode mode_;
    std::vector<TableReading> readings_;
};

} // namespace kelmory
