// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// The camera: where the player looks at the puzzle from, as the two view scroll bars set
// it. A pure function from their values to the three transforms of a frame.

#include "geometry/PuzzleVertex.h"
#include "render/Direct3D8.h"

#include <cstdint>

namespace kelmory {

// The values of the two view scroll bars, and how far the picture is zoomed in.
struct ViewValues {
    std::int16_t rotate = 0; // hsbRotate, -314..314: the puzzle's turn in 1/100 radian
    std::int16_t view = 0;   // vsbView, -105..105: the eye's height in 1/15 unit
    float zoom = 1;          // DesignZoom up to ClosestZoom(): the picture magnified about
                             // the view's centre

    friend bool operator==(const ViewValues&, const ViewValues&) = default;
};

struct CameraTransforms {
    D3DMatrix world;      // the puzzle turned about its axis
    D3DMatrix view;       // the eye looking at the puzzle's centre
    D3DMatrix projection; // left-handed perspective, aspect 0.75
};

// The eye rises or sinks with the view scroll bar and comes closer to the puzzle as it does.
Vector3 EyePosition(std::int16_t view);

CameraTransforms CameraFor(ViewValues values);

// The zoom of the puzzle's own picture, as the window shows it.
inline constexpr float DesignZoom = 1;
// The closest useful view: the four rows of the side facing the eye at rest fill the view's
// height.
float ClosestZoom();
// The least zoom at which every tile of the side facing the eye at rest measures at least
// `least` pixels each way in a view of `width` x `height` pixels; from DesignZoom up to
// ClosestZoom(), whichever is nearer where no zoom between them is enough.
float ZoomForTiles(double width, double height, double least);

// The column of the puzzle that faces the viewer: 0 at rest, 1 once the puzzle is turned a
// quarter to the left (hsbRotate 157), 2 at half a turn, 3 a quarter to the right.
int FacingColumn(ViewValues values);

// Sets world, view and projection on the device, in that order.
D3DResult SetupCamera(IDirect3DDevice8& device, ViewValues values);

} // namespace kelmory
