// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// Playing on the puzzle itself: what a press, a drag, a release or the wheel over the 3D
// view means, worked out from the picture on screen and the view's values. A front end
// hands every pointer event to a GestureInterpreter and carries out what it answers: a
// turn for the game, a tile for the game to slide, or new values for the two view scroll
// bars. Pure logic: the same for the window and the page, whatever the pointer (mouse,
// touch or pen).
//
//   - A click or tap on a tile: the game slides it into the empty cell when the tap's turn
//     comes, the tiles between coming along (nothing unless it is in the empty cell's column).
//   - A drag from a cell of the top or bottom layer (the empty one too), sideways on screen:
//     that layer turns a quarter turn in the drag's direction, as soon as the drag is longer
//     than the drag distance. One drag, one turn.
//   - A drag from off the puzzle: the view turns and tilts after the pointer, at a rate in
//     the view's own size, round the puzzle without end.
//   - A second finger down while the first is: a pinch, which zooms the picture between the
//     design's and the closest view as the fingers spread or close, and does nothing else.
//   - Two taps on the background in quick succession: the zoom comes back to where it rests.
//   - Anything else (a drag on a middle tile, a vertical drag on a layer, a click on the
//     background): nothing.

#include "model/Move.h"
#include "render/Picking.h"

#include <optional>
#include <variant>

namespace kelmory {

enum class PointerAction : std::uint8_t { Down, Move, Up, Cancel };

struct PointerEvent {
    PointerAction action = PointerAction::Down;
    ViewPoint at;       // in the view's pixels, as ViewSize counts them
    int pointer = 0;    // which pointer: each finger on a touch screen has its own
    double seconds = 0; // when, on any clock that does not go back
};

// The 3D view as the player sees it when an event comes.
struct PuzzleScreen {
    Frame frame;                 // the picture on screen: the board as drawn, the view values
    ViewSize size;               // the view's size, in the pixels of the events' positions
    double dragDistance = 10;    // how far a press moves before it counts as a drag
    bool playing = false;        // the game takes commands: not during the splash, nor while a
                                 // question or message is open
    float restZoom = DesignZoom; // the zoom a double tap on the background comes back to
    double doubleTapTime = 0.5;  // the most seconds between the two taps of a double tap
};

// A tile clicked or tapped, for the game to slide into the empty cell (Game::SlideFrom).
struct SlideFrom {
    Cell cell;
    friend bool operator==(const SlideFrom&, const SlideFrom&) = default;
};

// What an event asks for: nothing, a turn for the game, a tile for it to slide, or new
// values for the view scroll bars.
using GestureOutcome = std::variant<std::monostate, Move, SlideFrom, ViewValues>;

// What the pointer shows over the view, saying what a press there would do.
enum class PointerShape : std::uint8_t {
    Arrow,        // nothing special
    PointingHand, // a tile that a click slides into the empty cell
    SideArrows,   // the top or bottom layer, which a sideways drag turns
};

class GestureInterpreter {
public:
    // One pointer event: the first pointer down is the one that taps and drags, a second
    // one pinches.
    GestureOutcome Pointer(const PointerEvent& event, const PuzzleScreen& screen);
    // The wheel turned by `notches` (positive away from the player) over the view: the eye
    // rises, as the view scroll bar's thumb moves up, by the bar's large change a notch.
    // Parts of a notch (from touchpads) add up.
    std::optional<ViewValues> Wheel(double notches, const PuzzleScreen& screen);
    // The wheel turned with the zoom's modifier (Ctrl) held: away from the player zooms in.
    std::optional<ViewValues> ZoomWheel(double notches, const PuzzleScreen& screen);
    // A touchpad's pinch: the picture magnified by `factor` (below 1 zooms out).
    std::optional<ViewValues> ZoomBy(double factor, const PuzzleScreen& screen);
    // Whether a press is held.
    bool Pressed() const { return state_ != State::Idle; }

private:
    enum class State {
        Idle,
        Pressed,      // down, not yet moved as far as a drag
        DraggingView, // the view follows the pointer
        Pinching,     // a second pointer is down: the two zoom the picture
        Spent,        // the drag has made its turn, or means nothing: wait for the release
    };
    GestureOutcome SecondPointer(const PointerEvent& event, const PuzzleScreen& screen);
    GestureOutcome Dragged(ViewPoint at, const PuzzleScreen& screen);
    GestureOutcome Pinched(const PuzzleScreen& screen);
    GestureOutcome TappedBackground(const PointerEvent& event, const PuzzleScreen& screen);
    ViewValues HeldView(ViewPoint at, const PuzzleScreen& screen);

    State state_ = State::Idle;
    int primary_ = 0; // the pointer that pressed first
    ViewPoint primaryAt_;
    std::optional<int> second_; // the pointer that pinches with it
    ViewPoint secondAt_;
    double pinchDistance_ = 0; // how far apart the two were when the pinch began
    float zoomAtPinch_ = DesignZoom;
    struct Tap {
        ViewPoint at;
        double seconds = 0;
    };
    std::optional<Tap> backgroundTap_; // the last tap, when it was on the background
    ViewPoint pressedAt_;
    Pick pressed_;
    ViewValues viewAtPress_;
    // A view drag: the turn and tilt it has taken the view to, unrounded; how much of the
    // pointer's way from the press the view has followed; the farthest the pointer has been.
    double turn_ = 0;
    double tilt_ = 0;
    ViewPoint followed_;
    double farthest_ = 0;
    double wheelRest_ = 0; // parts of a step of the wheel not yet taken
};

// What a press at `at` would do, as the pointer should show it.
PointerShape ShapeAt(const PuzzleScreen& screen, ViewPoint at);

// The cursor keys over the focused 3D view, as the buttons: Left and Right turn the top
// layer "L" and "R", with Shift the bottom layer; Up and Down slide "Up" and "Down".
enum class ArrowKey : std::uint8_t { Left, Right, Up, Down };
Move MoveForKey(ArrowKey key, bool shift);

} // namespace kelmory
