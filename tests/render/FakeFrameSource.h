// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

#include "render/PuzzleRenderer.h"

namespace kelmory::testing {

// The game's side of a frame, set by hand.
struct FakeFrameSource final : FrameSource {
    const TileGrid& Grid() const override { return grid; }
    PuzzleMode Mode() const override { return mode; }
    std::int16_t RotateValue() const override { return rotate; }
    std::int16_t ViewValue() const override { return view; }

    // The solved layout of `solvedMode`, shown in that mode.
    void Solved(PuzzleMode solvedMode) {
        SliderHandling model;
        model.ResetPuzzle(solvedMode);
        grid = model.Grid();
        mode = solvedMode;
    }

    TileGrid grid;
    PuzzleMode mode = AspsMode;
    std::int16_t rotate = 0;
    std::int16_t view = 0;
};

} // namespace kelmory::testing
