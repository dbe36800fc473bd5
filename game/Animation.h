// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// The frames that show a move on its way: a turn takes 14, each turning the layer by
// 3.1415 / 30 radians (about 6 degrees) more and stopping short of the quarter turn; a
// slide takes 9, each lifting or lowering the tile 0.2 units more and stopping short of the
// 2 units between rows. After them the move is made on the board and shown at rest.

#include "model/BoardFrame.h"

namespace kelmory {

// How many frames show `move` on its way: 14 for a turn, 9 for a slide.
int FrameCount(Move move);

struct AnimationStep {
    MovingPart moving;
    float offset = 0;
    friend bool operator==(const AnimationStep&, const AnimationStep&) = default;
};

// Frame `i` (1 to FrameCount) of `move` made from a board whose empty cell is `gap`.
// "L" turns with positive angles and "R" with negative ones; "Up" lifts the tile below the
// empty cell and "Down" lowers the one above it.
AnimationStep MoveFrame(Move move, Cell gap, int i);

} // namespace kelmory
