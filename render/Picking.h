// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// What the player points at in the 3D view: the tile of a cell, the empty cell, or nothing
// of either (the background, the black column, a cap). A point of the view is followed into
// the scene along the camera's ray, through the same transforms and the same triangles as the
// frame drawer draws, so that a pick names the tile that is drawn under the point. Pure
// logic: no device, no window.

#include "render/FrameDrawer.h"

#include <array>
#include <memory>
#include <vector>

namespace kelmory {

// The 3D view's size in pixels; any size, since the picture is stretched to fill it.
struct ViewSize {
    double width = 0;
    double height = 0;
};

// A point of the view in pixels from its top left corner: pixel (i, j) covers the square
// from (i, j) to (i + 1, j + 1), and its centre is (i + 0.5, j + 0.5).
struct ViewPoint {
    double x = 0;
    double y = 0;
    friend bool operator==(const ViewPoint&, const ViewPoint&) = default;
};

struct Pick {
    enum class Kind : std::uint8_t {
        Nothing,   // the background, or the column and caps where no tile is in front
        Tile,      // the tile of `cell`
        EmptyCell, // the hole of the empty cell, `cell`
    };
    Kind kind = Kind::Nothing;
    Cell cell{};
    // Where the ray meets the tile or the empty cell, in the puzzle's own coordinates (as
    // the tiles stand before the camera turns the puzzle); for Tile and EmptyCell only.
    Vector3 point{};

    friend bool operator==(const Pick& a, const Pick& b) {
        return a.kind == b.kind && (a.kind == Kind::Nothing || a.cell == b.cell);
    }
};

// One frame as picking sees it: every part of the puzzle placed, ready to be asked about
// any number of points. Making one costs a few dozen matrix inversions; asking costs a few
// ray tests against the parts under the point.
class PickScene {
public:
    PickScene(const Frame& frame, ViewSize size);
    ~PickScene();
    PickScene(PickScene&&) noexcept;
    PickScene& operator=(PickScene&&) noexcept;

    Pick At(ViewPoint point) const;

private:
    struct Part;
    struct Hit;
    Hit Nearest(ViewPoint point) const;

    ViewSize size_;
    std::vector<Part> parts_;
    std::unique_ptr<Part> emptyCell_; // the front of the empty cell, where there is one
};

// What lies under `point` in the frame, drawn at `size`.
Pick PickAt(const Frame& frame, ViewSize size, ViewPoint point);

// Where a point of the puzzle (in its own coordinates, as Pick::point) shows in the view.
ViewPoint Project(ViewValues view, ViewSize size, const Vector3& puzzlePoint);

// The direction on screen in which `puzzlePoint` moves when its layer turns the way of "L"
// (towards the left as seen from the front); a unit vector in view pixels, or none where
// the point does not move on screen (on the axis).
std::optional<ViewPoint> LeftTurnDirection(ViewValues view, ViewSize size,
                                           const Vector3& puzzlePoint);

} // namespace kelmory
