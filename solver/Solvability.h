// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// Whether a board can be solved at all, told by its tiles alone, before any search. A saved
// file or a link may hold any codes from 0 to 15 (an "Asps" board with a 4, an 8 or a 12, or
// a "Boa" board with a code twice); the searches know only boards of the mode's own tiles,
// and would look for ever for a way that does not exist. Pure logic.

#include "model/SliderHandling.h"

namespace kelmory {

enum class Solvability {
    Solvable,   // the mode's own tiles: the solver finds its ways
    OtherTiles, // not the mode's own tiles, yet some order of them passes the mode's solved
                // test ("Asps" asks only for snakes by code / 4, codes not falling downwards);
                // the solver finds no way for them
    Never,      // no order of these tiles counts as solved in the mode
};

// Every arrangement of sixteen cells can be reached by moves (the solver solves every board of
// the mode's own tiles), so only which codes the board holds matters, not where.
Solvability JudgeTiles(const TileGrid& grid, PuzzleMode mode);

} // namespace kelmory
