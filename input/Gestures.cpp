// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "Gestures.h"

#include <algorithm>
#include <cmath>

namespace kelmory {

namespace {

// The view scroll bars' ranges and the vertical bar's large change.
constexpr int RotateLimit = 314;
constexpr int ViewLimit = 105;
constexpr int ViewLargeChange = 10;

// A view drag turns and tilts the puzzle as if it were held by the front of its tiles, this
// far from its centre: the front follows the pointer, across and up and down.
constexpr double HeldRadius = 1.25;

bool IsLayerRow(int row) {
    return row == TopRow || row == BottomRow;
}

Layer LayerOfRow(int row) {
    return row == TopRow ? Layer::Top : Layer::Bottom;
}

bool OnCell(const Pick& pick) {
    return pick.kind == Pick::Kind::Tile || pick.kind == Pick::Kind::EmptyCell;
}

// The empty cell's column in the board on screen.
std::optional<int> GapColumn(const TileGrid& grid) {
    Cell gap;
    return FindGap(grid, gap) ? std::optional<int>(gap.column) : std::nullopt;
}

// How far down the view the front of the puzzle shows, in pixels, at a value of vsbView.
double FrontHeight(int view, ViewSize size) {
    const ViewValues values{0, static_cast<std::int16_t>(view)};
    return Project(values, size, MakeVector(0, 0, static_cast<float>(HeldRadius))).y;
}

// The value of vsbView that shows the front of the puzzle nearest to `height`: the ends of
// the bar's range when the height lies beyond them.
std::int16_t ViewWithFrontAt(double height, ViewSize size) {
    int best = 0;
    double bestDistance = std::abs(FrontHeight(best, size) - height);
    for (int view = -ViewLimit; view <= ViewLimit; ++view) {
        const double distance = std::abs(FrontHeight(view, size) - height);
        if (distance < bestDistance) {
            best = view;
            bestDistance = distance;
        }
    }
    return static_cast<std::int16_t>(best);
}

} // namespace

GestureOutcome GestureInterpreter::Pointer(const PointerEvent& event, const PuzzleScreen& screen) {
    switch (event.action) {
    case PointerAction::Down:
        state_ = State::Idle;
        if (screen.playing) {
            state_ = State::Pressed;
            pressedAt_ = event.at;
            pressed_ = PickAt(screen.frame, screen.size, event.at);
            viewAtPress_ = screen.frame.view;
        }
        return std::monostate{};
    case PointerAction::Move:
        return Dragged(event.at, screen);
    case PointerAction::Up: {
        const State state = state_;
        GestureOutcome outcome = Dragged(event.at, screen);
        state_ = State::Idle;
        if (state == State::Pressed && std::holds_alternative<std::monostate>(outcome) &&
            pressed_.kind == Pick::Kind::Tile && screen.playing) {
            return SlideFrom{pressed_.cell}; // a click: whether it slides is the game's to say
        }
        return outcome;
    }
    case PointerAction::Cancel:
        state_ = State::Idle; // the view stays where the drag had taken it
        return std::monostate{};
    }
    return std::monostate{};
}

GestureOutcome GestureInterpreter::Dragged(ViewPoint at, const PuzzleScreen& screen) {
    if (!screen.playing && state_ != State::Idle) {
        state_ = State::Spent; // a question opened meanwhile: the press is over
    }
    if (state_ == State::DraggingView) {
        return HeldView(at, screen);
    }
    if (state_ != State::Pressed ||
        std::hypot(at.x - pressedAt_.x, at.y - pressedAt_.y) <= screen.dragDistance) {
        return std::monostate{};
    }
    if (pressed_.kind == Pick::Kind::Nothing) {
        state_ = State::DraggingView;
        return HeldView(at, screen);
    }
    state_ = State::Spent;
    if (!OnCell(pressed_) || !IsLayerRow(pressed_.cell.row)) {
        return std::monostate{}; // a middle tile does not turn
    }
    const std::optional<ViewPoint> left =
        LeftTurnDirection(viewAtPress_, screen.size, pressed_.point);
    if (!left) {
        return std::monostate{};
    }
    // Sideways means closer to the way the layer's tiles move on screen than across it.
    const double dx = at.x - pressedAt_.x;
    const double dy = at.y - pressedAt_.y;
    const double along = dx * left->x + dy * left->y;
    const double across = std::abs(dx * left->y - dy * left->x);
    if (std::abs(along) < across) {
        return std::monostate{};
    }
    return TurnMove(LayerOfRow(pressed_.cell.row),
                    along > 0 ? TurnDirection::Left : TurnDirection::Right);
}

// The view values that keep the puzzle under the pointer since the press: a drag to the
// right turns its front to the right (hsbRotate falls), a drag downwards raises the eye
// (vsbView rises).
ViewValues GestureInterpreter::HeldView(ViewPoint at, const PuzzleScreen& screen) const {
    const CameraTransforms camera = CameraFor(viewAtPress_);
    const Vector3 eye = EyePosition(viewAtPress_.view);
    const double distance = std::sqrt(eye.x * eye.x + eye.y * eye.y + eye.z * eye.z);
    // Pixels a model unit at the puzzle's centre covers across the view.
    const double across = screen.size.width / 2 * camera.projection.m[0][0] / distance;
    const double turn = (at.x - pressedAt_.x) / (across * HeldRadius); // radians
    const double rotate = std::round(viewAtPress_.rotate - 100 * turn);
    const double frontHeight = FrontHeight(viewAtPress_.view, screen.size) + at.y - pressedAt_.y;
    return ViewValues{
        static_cast<std::int16_t>(std::clamp(rotate, double(-RotateLimit), double(RotateLimit))),
        ViewWithFrontAt(frontHeight, screen.size)};
}

std::optional<ViewValues> GestureInterpreter::Wheel(double notches, const PuzzleScreen& screen) {
    if (!screen.playing) {
        return std::nullopt;
    }
    wheelRest_ += notches * ViewLargeChange;
    const double steps = std::trunc(wheelRest_);
    if (steps == 0) {
        return std::nullopt;
    }
    wheelRest_ -= steps;
    ViewValues view = screen.frame.view;
    view.view = static_cast<std::int16_t>(
        std::clamp(view.view + steps, double(-ViewLimit), double(ViewLimit)));
    return view;
}

PointerShape ShapeAt(const PuzzleScreen& screen, ViewPoint at) {
    if (!screen.playing) {
        return PointerShape::Arrow;
    }
    const Pick pick = PickAt(screen.frame, screen.size, at);
    if (pick.kind == Pick::Kind::Tile && GapColumn(screen.frame.board.grid) == pick.cell.column) {
        return PointerShape::PointingHand;
    }
    if (OnCell(pick) && IsLayerRow(pick.cell.row)) {
        return PointerShape::SideArrows;
    }
    return PointerShape::Arrow;
}

Move MoveForKey(ArrowKey key, bool shift) {
    const Layer layer = shift ? Layer::Bottom : Layer::Top;
    switch (key) {
    case ArrowKey::Left:
        return TurnMove(layer, TurnDirection::Left);
    case ArrowKey::Right:
        return TurnMove(layer, TurnDirection::Right);
    case ArrowKey::Up:
        return Move::Up;
    case ArrowKey::Down:
        return Move::Down;
    }
    return Move::Up;
}

} // namespace kelmory
