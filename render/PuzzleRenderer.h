// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// The game's drawing as a whole: the device, made once at start-up, and the frames drawn
// with it. Written once against the 3D interface; the backend decides where the pixels go.

#include "render/DeviceSetup.h"
#include "render/FrameDrawer.h"

#include <optional>
#include <string>

namespace kelmory {

class PuzzleRenderer {
public:
    explicit PuzzleRenderer(PuzzleDevice::RootFactory makeRoot) : device_(std::move(makeRoot)) {}

    PuzzleDevice& Device() { return device_; }
    const PuzzleDevice& Device() const { return device_; }

    // Draws the frame and presents it. Without a device nothing is drawn. A device call that
    // fails comes back named; the device is not trusted again, and no later frame is drawn.
    std::optional<std::string> RenderPuzzle(const Frame& frame);

private:
    PuzzleDevice device_;
    bool failed_ = false;
};

} // namespace kelmory
