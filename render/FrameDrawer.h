// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// Drawing one frame of the puzzle: the column, the two caps and every tile, each placed by
// the world transforms, with one part of the puzzle displaced while a move is animated.
// All geometry already lies in the vertex buffer; a frame only sets transforms and draws
// fixed vertex ranges.

#include "model/BoardFrame.h"
#include "render/Camera.h"
#include "render/Direct3D8.h"

#include <optional>
#include <string>

namespace kelmory {

// Everything one frame shows: the board (with its moving part), where it is seen from, and
// whether the player wants each Asps tile marked with its snake's dots.
struct Frame {
    BoardFrame board;
    ViewValues view;
    bool marks = false;
};

// Clears, draws the whole puzzle and presents it. When a device call fails the frame stops
// there, and the failure comes back named, as "DrawPrimitive failed: DriverInternalError".
// The tiles' marks come from `marks` (the marks' own vertex buffer), after every tile; without
// that buffer, or when the frame asks for none, the frame is drawn as it always was.
std::optional<std::string> DrawFrame(IDirect3DDevice8& device, IDirect3DVertexBuffer8* buffer,
                                     const Frame& frame, IDirect3DVertexBuffer8* marks = nullptr);

} // namespace kelmory
