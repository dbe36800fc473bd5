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

// A view drag moves the puzzle at a rate measured in the view's own size, so that it feels
// the same on a phone as on a desktop: the whole tilt range takes half the view's height, a
// quarter turn a quarter of its width.
constexpr double TiltRangeShare = 0.5;
constexpr double QuarterTurnShare = 0.25;
constexpr double QuarterTurn = RotateLimit / 2.0;
constexpr double FullTurn = 2 * RotateLimit;

// Two taps further apart than this many drag distances are not a double tap.
constexpr double DoubleTapReach = 3;
// Each notch of the wheel with Ctrl held magnifies the picture this much.
constexpr double ZoomPerNotch = 1.1;

// The drag distance that a view drag first crosses is not dropped, nor added in one go: the
// view catches up with it over the next CatchUp drag distances.
constexpr double CatchUp = 3;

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

// A turn of the puzzle in the turn bar's range: round the cylinder without end, the value
// jumping from one end of the range to the other.
double WrappedTurn(double rotate) {
    return std::remainder(rotate, FullTurn);
}

} // namespace

GestureOutcome GestureInterpreter::Pointer(const PointerEvent& event, const PuzzleScreen& screen) {
    if (state_ != State::Idle && event.pointer != primary_) {
        return SecondPointer(event, screen);
    }
    switch (event.action) {
    case PointerAction::Down:
        state_ = State::Idle;
        second_.reset();
        if (screen.playing) {
            state_ = State::Pressed;
            primary_ = event.pointer;
            primaryAt_ = event.at;
            pressedAt_ = event.at;
            pressed_ = PickAt(screen.frame, screen.size, event.at);
            viewAtPress_ = screen.frame.view;
            turn_ = viewAtPress_.rotate;
            tilt_ = viewAtPress_.view;
            followed_ = ViewPoint{};
            farthest_ = 0;
        }
        return std::monostate{};
    case PointerAction::Move:
        primaryAt_ = event.at;
        return state_ == State::Pinching ? Pinched(screen) : Dragged(event.at, screen);
    case PointerAction::Up: {
        const State state = state_;
        GestureOutcome outcome =
            state == State::Pinching ? GestureOutcome{} : Dragged(event.at, screen);
        state_ = State::Idle;
        second_.reset();
        if (state == State::Pressed && std::holds_alternative<std::monostate>(outcome) &&
            screen.playing) {
            if (pressed_.kind == Pick::Kind::Tile) {
                backgroundTap_.reset();
                return SlideFrom{pressed_.cell}; // a click: whether it slides is the game's
            }
            if (pressed_.kind == Pick::Kind::Nothing) {
                return TappedBackground(event, screen);
            }
        }
        backgroundTap_.reset();
        return outcome;
    }
    case PointerAction::Cancel:
        state_ = State::Idle; // the view stays where the drag had taken it
        second_.reset();
        return std::monostate{};
    }
    return std::monostate{};
}

// Another pointer while the first is down: the second one pinches with it; a pinch is over
// for good once either lifts, and any pointer beyond the second is not heeded.
GestureOutcome GestureInterpreter::SecondPointer(const PointerEvent& event,
                                                 const PuzzleScreen& screen) {
    switch (event.action) {
    case PointerAction::Down:
        if (!second_ && screen.playing) {
            second_ = event.pointer;
            secondAt_ = event.at;
            pinchDistance_ = std::hypot(secondAt_.x - primaryAt_.x, secondAt_.y - primaryAt_.y);
            zoomAtPinch_ = screen.frame.view.zoom;
            state_ = State::Pinching;
            backgroundTap_.reset();
        }
        return std::monostate{};
    case PointerAction::Move:
        if (second_ != event.pointer || state_ != State::Pinching) {
            return std::monostate{};
        }
        secondAt_ = event.at;
        return Pinched(screen);
    case PointerAction::Up:
    case PointerAction::Cancel:
        if (second_ == event.pointer) {
            second_.reset();
            state_ = State::Spent;
        }
        return std::monostate{};
    }
    return std::monostate{};
}

// The zoom follows the fingers' distance: twice as far apart, twice as large, between the
// design's picture and the closest view. Nothing of the puzzle moves.
GestureOutcome GestureInterpreter::Pinched(const PuzzleScreen& screen) {
    if (!screen.playing) {
        state_ = State::Spent;
        return std::monostate{};
    }
    if (pinchDistance_ <= 0) {
        return std::monostate{};
    }
    const double distance = std::hypot(secondAt_.x - primaryAt_.x, secondAt_.y - primaryAt_.y);
    if (const std::optional<ViewValues> zoomed =
            ZoomBy(zoomAtPinch_ * distance / pinchDistance_ / screen.frame.view.zoom, screen)) {
        return *zoomed;
    }
    return std::monostate{};
}

// A tap on the background does nothing, but a second one soon after and close by brings the
// zoom back to where it rests.
GestureOutcome GestureInterpreter::TappedBackground(const PointerEvent& event,
                                                    const PuzzleScreen& screen) {
    const Tap tap{event.at, event.seconds};
    if (backgroundTap_ && tap.seconds >= backgroundTap_->seconds &&
        tap.seconds - backgroundTap_->seconds <= screen.doubleTapTime &&
        std::hypot(tap.at.x - backgroundTap_->at.x, tap.at.y - backgroundTap_->at.y) <=
            DoubleTapReach * screen.dragDistance) {
        backgroundTap_.reset();
        ViewValues view = screen.frame.view;
        view.zoom = screen.restZoom;
        return view;
    }
    backgroundTap_ = tap;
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

// The view values after the pointer has moved to `at`: a drag to the right turns the front
// of the puzzle to the right (hsbRotate falls), a drag downwards raises the eye (vsbView
// rises). The view moves by each step of the pointer from where it stands, so that a drag
// back from beyond an end of the tilt moves it at once.
ViewValues GestureInterpreter::HeldView(ViewPoint at, const PuzzleScreen& screen) {
    const double dx = at.x - pressedAt_.x;
    const double dy = at.y - pressedAt_.y;
    const double distance = std::hypot(dx, dy);
    farthest_ = std::max(farthest_, distance);
    const double lag = screen.dragDistance * std::max(0.0, 1 - (farthest_ - screen.dragDistance) /
                                                                   (CatchUp * screen.dragDistance));
    const double share = distance > lag ? (distance - lag) / distance : 0;
    const ViewPoint followed{dx * share, dy * share};
    if (screen.size.width > 0 && screen.size.height > 0) {
        const double turnRate = QuarterTurn / (QuarterTurnShare * screen.size.width);
        const double tiltRate = 2 * ViewLimit / (TiltRangeShare * screen.size.height);
        turn_ = WrappedTurn(turn_ - (followed.x - followed_.x) * turnRate);
        tilt_ = std::clamp(tilt_ + (followed.y - followed_.y) * tiltRate, double(-ViewLimit),
                           double(ViewLimit));
    }
    followed_ = followed;
    return ViewValues{static_cast<std::int16_t>(WrappedTurn(std::round(turn_))),
                      static_cast<std::int16_t>(std::round(tilt_)), screen.frame.view.zoom};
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

std::optional<ViewValues> GestureInterpreter::ZoomWheel(double notches,
                                                        const PuzzleScreen& screen) {
    return ZoomBy(std::pow(ZoomPerNotch, notches), screen);
}

std::optional<ViewValues> GestureInterpreter::ZoomBy(double factor, const PuzzleScreen& screen) {
    if (!screen.playing || !(factor > 0)) {
        return std::nullopt;
    }
    ViewValues view = screen.frame.view;
    view.zoom = static_cast<float>(
        std::clamp(view.zoom * factor, double(DesignZoom), double(ClosestZoom())));
    if (view == screen.frame.view) {
        return std::nullopt;
    }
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
