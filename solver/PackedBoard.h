// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// The board as the solver handles it: the sixteen tile codes as the four-bit digits of one
// 64-bit word, so that a move is a few shifts and a board is its own hash key. Pure logic.

#include "model/SliderHandling.h"

#include <cstdint>

namespace kelmory {

// Digit `cell` (column + 4 × row, as TileGrid numbers its cells) holds that cell's code; the
// row r takes bits 16r to 16r + 15, so a layer turn rotates one 16-bit field.
struct PackedBoard {
    std::uint64_t cells = 0;
    std::uint8_t gap = 0; // the empty cell, column + 4 × row

    static PackedBoard From(const TileGrid& grid);
    TileGrid Grid() const;

    int Code(int cell) const { return static_cast<int>((cells >> (4 * cell)) & 0xF); }
    int GapColumn() const { return gap & 3; }
    int GapRow() const { return gap >> 2; }

    // A turn always; a slide when there is a tile to slide.
    bool CanMake(Move move) const {
        return move == Move::Up ? GapRow() < BottomRow : move != Move::Down || GapRow() > TopRow;
    }
    // The same move as SliderHandling::MakeMove; `move` must be one that CanMake.
    PackedBoard After(Move move) const;

    friend bool operator==(const PackedBoard&, const PackedBoard&) = default;
};

// The board turned as a whole by `columns` sides (each column c moves to c + columns): the
// same puzzle seen from another side, as far as solving goes.
PackedBoard TurnedWhole(PackedBoard board, int columns);

// Whether the board counts as solved in the mode (as SliderHandling::IsSolved).
bool IsSolved(PackedBoard board, PuzzleMode mode);

// In "Boa" every move swaps the empty cell with one tile or cycles four cells: an odd
// permutation. The solved boards are all even, so the fewest moves to solve a board are odd
// exactly when its cells form an odd permutation of a solved board's. True for odd.
bool OddBoa(PackedBoard board);

} // namespace kelmory
