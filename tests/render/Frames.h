// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

#include "render/FrameDrawer.h"

namespace kelmory::testing {

// A frame of the solved layout of `mode`, shown in that mode.
inline Frame SolvedFrame(PuzzleMode mode, MovingPart moving = MovingPart::Nothing(),
                         float offset = 0, ViewValues view = {}) {
    SliderHandling model;
    model.ResetPuzzle(mode);
    return Frame{BoardFrame{model.Grid(), mode, moving, offset}, view};
}

inline MovingPart TileAt(int column, int row) {
    return MovingPart::Tile(
        Cell{static_cast<std::int16_t>(column), static_cast<std::int16_t>(row)});
}

} // namespace kelmory::testing
