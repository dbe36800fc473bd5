// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

// Playing on the puzzle itself, without a display: pointer events at places of the 3D view
// go through the gesture interpreter into the game, as a front end delivers them, and the
// moves made, the board and the view values afterwards are checked.

#include "input/Gestures.h"
#include "render/MatrixBuilders.h"
#include "render/Placement.h"
#include "tests/game/GameStory.h"

#include <cmath>

namespace kelmory::testing {
namespace {

constexpr ViewSize Size{476, 356};

// Empty cell in column 0, row 1; no single move solves it.
TileGrid GapInRowOne() {
    return FromRows({{{1, 5, 9, 13}, {0, 6, 10, 14}, {2, 6, 10, 14}, {7, 3, 11, 15}}});
}
// Empty cell in column 0, row 0; no single move solves it.
TileGrid GapInTopRow() {
    return FromRows({{{0, 5, 9, 13}, {1, 6, 10, 14}, {2, 6, 10, 14}, {7, 3, 11, 15}}});
}

// The middle of a cell's face, in the puzzle's own coordinates.
Vector3 FaceOf(Cell cell) {
    const D3DMatrix place =
        MatrixMultiply(MatrixTranslation(0, RowHeight(cell.row), PlateLift),
                       MatrixRotationYawPitchRoll(ColumnAngle(cell.column), 0, 0));
    const Vector4 face = TransformPoint(MakeVector(0.3f, 0.3f, 1), place);
    return MakeVector(face.x, face.y, face.z);
}

class Gestures : public GameStory {
protected:
    PuzzleScreen Screen() const {
        const bool playing =
            game.Phase() == GamePhase::Ready && !game.OpenDialog() && !game.FileRequest();
        return PuzzleScreen{Frame{game.Frame(), view}, Size, 10, playing, restZoom};
    }

    // Hands the event to the interpreter and carries out what it asks, as a front end does.
    void Deliver(PointerAction action, ViewPoint at, ViewSize size = Size) {
        Deliver(PointerEvent{action, at}, size);
    }
    void Deliver(const PointerEvent& event, ViewSize size = Size) {
        PuzzleScreen screen = Screen();
        screen.size = size;
        const GestureOutcome outcome = interpreter.Pointer(event, screen);
        if (const Move* move = std::get_if<Move>(&outcome)) {
            game.Press(*move);
        } else if (const SlideFrom* slide = std::get_if<SlideFrom>(&outcome)) {
            game.SlideFrom(slide->cell);
        } else if (const ViewValues* values = std::get_if<ViewValues>(&outcome)) {
            view = *values;
        }
    }

    ViewPoint On(Cell cell) const { return Project(view, Size, FaceOf(cell)); }

    void Tap(ViewPoint at) {
        Deliver(PointerAction::Down, at);
        Deliver(PointerAction::Up, at);
    }
    // A drag in small steps, as a pointer reports it.
    void Drag(ViewPoint from, double dx, double dy, bool release = true, ViewSize size = Size) {
        Deliver(PointerAction::Down, from, size);
        constexpr int Steps = 8;
        for (int step = 1; step <= Steps; ++step) {
            Deliver(PointerAction::Move,
                    ViewPoint{from.x + dx * step / Steps, from.y + dy * step / Steps}, size);
        }
        if (release) {
            Deliver(PointerAction::Up, ViewPoint{from.x + dx, from.y + dy}, size);
        }
    }

    // The frames that these moves show one after another, made from `board`.
    static std::vector<AnimationStep> FramesOf(const TileGrid& board,
                                               const std::vector<Move>& moves) {
        SliderHandling model;
        EXPECT_TRUE(model.SetBoard(board));
        std::vector<AnimationStep> steps;
        for (Move move : moves) {
            const std::vector<AnimationStep> frames = MoveFrames(move, model.Gap());
            steps.insert(steps.end(), frames.begin(), frames.end());
            model.MakeMove(move);
        }
        return steps;
    }

    // Two fingers down, the first at `first`, then moved apart (or together) about their
    // middle until they are `spread` times as far apart, and lifted.
    void Pinch(ViewPoint first, ViewPoint second, double spread, bool firstLiftsFirst) {
        Deliver(PointerEvent{PointerAction::Down, first, 1});
        Deliver(PointerEvent{PointerAction::Down, second, 2});
        const ViewPoint middle{(first.x + second.x) / 2, (first.y + second.y) / 2};
        const auto apart = [&middle](ViewPoint point, double by) {
            return ViewPoint{middle.x + (point.x - middle.x) * by,
                             middle.y + (point.y - middle.y) * by};
        };
        constexpr int Steps = 6;
        for (int step = 1; step <= Steps; ++step) {
            const double by = 1 + (spread - 1) * step / Steps;
            Deliver(PointerEvent{PointerAction::Move, apart(first, by), 1});
            Deliver(PointerEvent{PointerAction::Move, apart(second, by), 2});
        }
        const PointerEvent lifts[] = {PointerEvent{PointerAction::Up, apart(first, spread), 1},
                                      PointerEvent{PointerAction::Up, apart(second, spread), 2}};
        Deliver(lifts[firstLiftsFirst ? 0 : 1]);
        Deliver(lifts[firstLiftsFirst ? 1 : 0]);
    }

    GestureInterpreter interpreter;
    ViewValues view;
    float restZoom = DesignZoom;
};

// A background point: the view's top left corner, clear of the puzzle.
constexpr ViewPoint OffThePuzzle{20, 20};

struct GestureCase {
    const char* name;
    TileGrid board;
    ViewValues view;
    enum Kind { Tap, Drag } kind;
    Cell cell; // where the gesture begins
    double dx = 0, dy = 0;
    std::vector<Move> moves;
};

TEST_F(Gestures, MakeTheMovesOfEachGesture) {
    const TileGrid middle = GapInRowOne();
    const TileGrid top = GapInTopRow();
    const ViewValues turned{60, 0}; // column 1 comes round to the front on the right
    const ViewValues raised{-40, 80};
    const GestureCase cases[] = {
        {"a tap on the tile above the empty cell",
         middle,
         {},
         GestureCase::Tap,
         {0, 0},
         0,
         0,
         {Move::Down}},
        {"a tap on the tile below it", middle, {}, GestureCase::Tap, {0, 2}, 0, 0, {Move::Up}},
        {"a tap two below it brings the one between along",
         middle,
         {},
         GestureCase::Tap,
         {0, 3},
         0,
         0,
         {Move::Up, Move::Up}},
        {"a tap three below",
         top,
         {},
         GestureCase::Tap,
         {0, 3},
         0,
         0,
         {Move::Up, Move::Up, Move::Up}},
        {"a tap seen from above and turned",
         middle,
         raised,
         GestureCase::Tap,
         {0, 3},
         0,
         0,
         {Move::Up, Move::Up}},
        {"a tap on the empty cell", middle, {}, GestureCase::Tap, {0, 1}, 0, 0, {}},
        {"a tap on a middle tile of another column",
         middle,
         turned,
         GestureCase::Tap,
         {1, 1},
         0,
         0,
         {}},
        {"a tap on a top tile of another column",
         middle,
         turned,
         GestureCase::Tap,
         {1, 0},
         0,
         0,
         {}},
        {"a drag of the top layer to the left",
         middle,
         {},
         GestureCase::Drag,
         {0, 0},
         -60,
         0,
         {Move::TopLeft}},
        {"a drag of the top layer to the right",
         middle,
         {},
         GestureCase::Drag,
         {0, 0},
         60,
         5,
         {Move::TopRight}},
        {"a drag of the bottom layer to the left",
         middle,
         {},
         GestureCase::Drag,
         {0, 3},
         -60,
         0,
         {Move::BottomLeft}},
        {"a drag of the bottom layer to the right",
         middle,
         raised,
         GestureCase::Drag,
         {0, 3},
         60,
         0,
         {Move::BottomRight}},
        {"a drag of a side tile of the top layer",
         middle,
         turned,
         GestureCase::Drag,
         {1, 0},
         -40,
         0,
         {Move::TopLeft}},
        {"a drag from the empty cell in the top layer",
         top,
         {},
         GestureCase::Drag,
         {0, 0},
         -60,
         0,
         {Move::TopLeft}},
        {"one long drag makes one turn",
         middle,
         {},
         GestureCase::Drag,
         {0, 0},
         -400,
         0,
         {Move::TopLeft}},
        {"a vertical drag on a layer", middle, {}, GestureCase::Drag, {0, 0}, 5, 60, {}},
        {"a sideways drag on a middle tile", middle, {}, GestureCase::Drag, {0, 2}, -60, 0, {}},
        {"a press that moves less than the drag distance is a tap",
         middle,
         {},
         GestureCase::Drag,
         {0, 0},
         6,
         6,
         {Move::Down}},
    };
    for (const GestureCase& c : cases) {
        SCOPED_TRACE(c.name);
        StartReady();
        SetBoard(c.board);
        view = c.view;
        const ViewPoint at = On(c.cell);
        if (c.kind == GestureCase::Tap) {
            Tap(at);
        } else {
            Drag(at, c.dx, c.dy);
        }
        Play();
        EXPECT_EQ(frames, FramesOf(c.board, c.moves));
        EXPECT_EQ(game.MovesMade(), int(c.moves.size()));
        EXPECT_EQ(view, c.view) << "the view stays";
    }
}

TEST_F(Gestures, UndoTakesBackTheLastSlideOfATap) {
    StartReady();
    SetBoard(GapInRowOne());
    Tap(On(Cell{0, 3}));
    Play();
    game.Undo();
    Play();
    SliderHandling expected;
    ASSERT_TRUE(expected.SetBoard(GapInRowOne()));
    expected.MakeMove(Move::Up);
    EXPECT_EQ(game.Board().Grid(), expected.Grid());
    EXPECT_EQ(game.UndoMove(), std::nullopt);
}

// A tap during a move waits its turn, and then slides the tile found in its cell: two quick
// taps down a column bring both tiles up, one after the other.
TEST_F(Gestures, ATapDuringAMoveWaitsItsTurn) {
    StartReady();
    SetBoard(GapInTopRow());
    Tap(On(Cell{0, 1}));
    ASSERT_TRUE(game.Busy());
    Tap(On(Cell{0, 2}));
    Play();
    EXPECT_EQ(frames, FramesOf(GapInTopRow(), {Move::Up, Move::Up}));
}

TEST_F(Gestures, DoNothingDuringTheSplashOrWhileAQuestionIsOpen) {
    game.Start(now);
    const TileGrid scrambled = game.Board().Grid();
    Tap(On(Cell{0, 1}));
    Drag(On(Cell{0, 0}), -60, 0);
    Drag(OffThePuzzle, 60, 60);
    EXPECT_EQ(view, ViewValues{});
    EXPECT_EQ(interpreter.Wheel(1, Screen()), std::nullopt);
    now += 2s;
    Play();
    EXPECT_EQ(game.Board().Grid(), scrambled);

    SetBoard(GapInRowOne());
    Tap(On(Cell{0, 0})); // a move: the puzzle is unsaved, and closing asks first
    Play();
    game.Close();
    ASSERT_EQ(DialogTitle(), "Are You Sure?");
    const TileGrid asked = game.Board().Grid();
    Tap(On(Cell{0, 0}));
    Drag(OffThePuzzle, 60, 60);
    Play();
    EXPECT_EQ(game.Board().Grid(), asked);
    EXPECT_EQ(view, ViewValues{});
}

// A drag off the puzzle turns and tilts the view at a rate in the view's own size, the same
// on a phone's view as on the window's: a quarter turn for a quarter of the width, the whole
// tilt range for half the height; round the puzzle without end.
TEST_F(Gestures, ADragOffThePuzzleMovesTheViewInTheViewsOwnMeasure) {
    StartReady();
    struct Case {
        const char* name;
        ViewValues from;
        double across, down; // shares of the view's width and height
        ViewValues after;
    };
    const Case cases[] = {
        {"to the right a quarter", {}, 0.25, 0, {-157, 0}},
        {"to the left a quarter", {}, -0.25, 0, {157, 0}},
        {"down a quarter: the top half of the tilt", {}, 0, 0.25, {0, 105}},
        {"up", {0, 20}, 0, -0.15, {0, -43}},
        {"both at once", {10, -10}, 0.1, 0.1, {-53, 32}},
        {"left past half a turn", {300, 0}, -0.1, 0, {-265, 0}},
        {"right past half a turn", {-300, 0}, 0.1, 0, {265, 0}},
        {"a whole turn round", {100, 0}, 1, 0, {100, 0}},
        {"past the end of the tilt", {0, 90}, 0, 0.2, {0, 105}},
    };
    for (const ViewSize size : {Size, ViewSize{1170, 878}, ViewSize{640, 480}}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message()
                         << c.name << " on " << size.width << " x " << size.height);
            view = c.from;
            Drag(OffThePuzzle, c.across * size.width, c.down * size.height, true, size);
            EXPECT_EQ(view, c.after);
        }
    }
    Play();
    EXPECT_TRUE(frames.empty()) << "a view drag makes no move";
}

// A slow drag, a pixel at a time: nothing moves within the drag distance, then the view
// follows without a jump and makes up the distance on the way, so that nothing of the
// pointer's way is lost.
TEST_F(Gestures, ASlowViewDragFollowsThePointerSteadilyFromItsStart) {
    StartReady();
    struct Case {
        const char* name;
        int dx, dy;
        ViewValues after; // every pixel of the way taken
    };
    for (const Case& c : {Case{"downwards", 0, 80, {0, 94}}, Case{"to the right", 70, 0, {-92, 0}},
                          Case{"to the left", -70, 0, {92, 0}}}) {
        SCOPED_TRACE(c.name);
        view = ViewValues{};
        const ViewPoint from = OffThePuzzle;
        Deliver(PointerAction::Down, from);
        const int steps = std::max(std::abs(c.dx), std::abs(c.dy));
        ViewValues before = view;
        for (int step = 1; step <= steps; ++step) {
            Deliver(PointerAction::Move, ViewPoint{from.x + double(c.dx) * step / steps,
                                                   from.y + double(c.dy) * step / steps});
            if (step <= 10) {
                EXPECT_EQ(view, ViewValues{}) << "within the drag distance, at " << step;
            }
            EXPECT_LE(std::abs(view.rotate - before.rotate), 2) << "at " << step;
            EXPECT_LE(std::abs(view.view - before.view), 2) << "at " << step;
            EXPECT_GE((view.rotate - before.rotate) * (c.dx > 0 ? -1 : 1), 0) << "at " << step;
            EXPECT_GE(view.view - before.view, 0) << "at " << step;
            before = view;
        }
        Deliver(PointerAction::Up, ViewPoint{from.x + c.dx, from.y + c.dy});
        EXPECT_EQ(view, c.after);
    }
}

// The tilt stops at its ends, and the way back from beyond an end moves it at once; the turn
// goes round and round within its bar's range.
TEST_F(Gestures, TheViewStaysWithinTheScrollBarsRanges) {
    StartReady();
    view = ViewValues{};
    Deliver(PointerAction::Down, OffThePuzzle);
    Deliver(PointerAction::Move, ViewPoint{OffThePuzzle.x, OffThePuzzle.y + 5000});
    EXPECT_EQ(view.view, 105);
    Deliver(PointerAction::Move,
            ViewPoint{OffThePuzzle.x, OffThePuzzle.y + 5000 - 0.1 * Size.height});
    EXPECT_EQ(view.view, 63);
    Deliver(PointerAction::Up,
            ViewPoint{OffThePuzzle.x, OffThePuzzle.y + 5000 - 0.1 * Size.height});
    for (const double dx : {-5000.0, 5000.0, -123456.0}) {
        for (int step = 1; step <= 8; ++step) {
            view = ViewValues{};
            Drag(OffThePuzzle, dx * step / 8, 0);
            EXPECT_LE(std::abs(view.rotate), 314);
            EXPECT_EQ(view.view, 0);
        }
    }
}

// Two fingers zoom the picture as they spread or close, between the design's picture and the
// closest view, wherever they begin: no tile slides, no layer turns, the view keeps its turn
// and tilt, whichever finger lifts first.
TEST_F(Gestures, APinchZoomsAndMovesNothing) {
    StartReady();
    SetBoard(GapInRowOne());
    const ViewPoint away{60, 300};
    struct Case {
        const char* name;
        ViewPoint first, second;
        double spread;
        float before, after;
    };
    const Case cases[] = {
        {"spread on the background", OffThePuzzle, away, 1.25, 1, 1.25f},
        {"from the top layer", On({1, 0}), away, 1.2, 1, 1.2f},
        {"from the tile above the empty cell", On({0, 0}), away, 1.2, 1.1f, 1.32f},
        {"closed", OffThePuzzle, away, 0.8, 1.4f, 1.12f},
        {"closed beyond the design's picture", On({0, 3}), away, 0.5, 1.4f, DesignZoom},
        {"spread beyond the closest view", OffThePuzzle, On({1, 1}), 3, 1.2f, ClosestZoom()},
    };
    bool firstLiftsFirst = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view = ViewValues{0, 0, c.before};
        Pinch(c.first, c.second, c.spread, firstLiftsFirst);
        firstLiftsFirst = !firstLiftsFirst;
        EXPECT_NEAR(view.zoom, c.after, 1e-4);
        EXPECT_EQ(view.rotate, 0);
        EXPECT_EQ(view.view, 0);
    }
    Play();
    EXPECT_TRUE(frames.empty()) << "a pinch makes no move";
    EXPECT_EQ(game.MovesMade(), 0);

    // A finger that has begun turning the view leaves it where it took it when a second
    // joins it.
    view = ViewValues{};
    Drag(OffThePuzzle, 60, 0, false);
    const ViewValues dragged = view;
    Deliver(PointerEvent{PointerAction::Down, away, 7});
    Deliver(PointerEvent{PointerAction::Move, ViewPoint{away.x, away.y + 200}, 7});
    EXPECT_GT(view.zoom, 1);
    EXPECT_EQ(view.rotate, dragged.rotate);
    Deliver(PointerAction::Move, ViewPoint{OffThePuzzle.x + 200, OffThePuzzle.y});
    EXPECT_EQ(view.rotate, dragged.rotate) << "the pinch's first finger does not turn it";
}

// Two taps on the background close together in time and place bring the zoom back to where
// it rests; anything else between them, or too long or too far between them, does not.
TEST_F(Gestures, ADoubleTapOnTheBackgroundBringsTheZoomBackToRest) {
    StartReady();
    SetBoard(GapInRowOne());
    restZoom = 1.2f;
    struct Case {
        const char* name;
        ViewPoint first;
        double seconds, apart;
        float after;
    };
    const Case cases[] = {
        {"two quick taps", OffThePuzzle, 0.3, 0, 1.2f},
        {"a little apart", OffThePuzzle, 0.3, 12, 1.2f},
        {"too slow", OffThePuzzle, 0.8, 0, 1.5f},
        {"too far apart", OffThePuzzle, 0.3, 60, 1.5f},
        {"the first on a tile", On({1, 2}), 0.3, 0, 1.5f},
    };
    double clock = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view = ViewValues{12, -30, 1.5f};
        interpreter = GestureInterpreter{};
        Deliver(PointerEvent{PointerAction::Down, c.first, 0, clock});
        Deliver(PointerEvent{PointerAction::Up, c.first, 0, clock + 0.05});
        const ViewPoint second{OffThePuzzle.x + c.apart, OffThePuzzle.y};
        Deliver(PointerEvent{PointerAction::Down, second, 0, clock + c.seconds - 0.05});
        Deliver(PointerEvent{PointerAction::Up, second, 0, clock + c.seconds});
        EXPECT_EQ(view, (ViewValues{12, -30, c.after}));
        clock += 10;
    }
}

// Ctrl with the wheel, and a touchpad's pinch, zoom too, within the same bounds.
TEST_F(Gestures, TheWheelWithCtrlZooms) {
    StartReady();
    struct Case {
        float before;
        double notches;
        std::optional<float> after;
    };
    for (const Case& c : {Case{1, 1, 1.1f}, Case{1.1f, -1, 1}, Case{1, -3, std::nullopt},
                          Case{1.5f, 5, ClosestZoom()}}) {
        SCOPED_TRACE(::testing::Message() << c.before << " by " << c.notches);
        view = ViewValues{20, 40, c.before};
        const std::optional<ViewValues> zoomed = interpreter.ZoomWheel(c.notches, Screen());
        ASSERT_EQ(zoomed.has_value(), c.after.has_value());
        if (zoomed) {
            EXPECT_NEAR(zoomed->zoom, *c.after, 1e-5);
            EXPECT_EQ(zoomed->rotate, 20);
            EXPECT_EQ(zoomed->view, 40);
        }
    }
}

TEST_F(Gestures, ACancelledDragLeavesTheViewWhereItWasTakenAndMakesNoMove) {
    StartReady();
    SetBoard(GapInRowOne());
    Drag(OffThePuzzle, 40, 0, false);
    const ViewValues dragged = view;
    Deliver(PointerAction::Cancel, ViewPoint{});
    EXPECT_NE(dragged, ViewValues{});
    EXPECT_EQ(view, dragged);
    Deliver(PointerAction::Down, On(Cell{0, 0}));
    Deliver(PointerAction::Cancel, ViewPoint{});
    Play();
    EXPECT_TRUE(frames.empty());
}

TEST_F(Gestures, TheWheelTiltsTheViewByTheBarsLargeChangeANotch) {
    StartReady();
    struct Case {
        std::vector<double> notches;
        std::int16_t view;
    };
    for (const Case& c : {Case{{1}, 10}, Case{{-2}, -20}, Case{{0.5, 0.5}, 10}, Case{{0.05}, 0},
                          Case{{0.05, 0.05}, 1}, Case{{20}, 105}}) {
        GestureInterpreter fresh;
        PuzzleScreen screen = Screen();
        for (double notches : c.notches) {
            if (const std::optional<ViewValues> tilted = fresh.Wheel(notches, screen)) {
                screen.frame.view = *tilted;
            }
        }
        EXPECT_EQ(screen.frame.view.view, c.view);
    }
}

TEST_F(Gestures, ThePointerShowsWhatAPressWouldDo) {
    StartReady();
    SetBoard(GapInRowOne());
    view = ViewValues{60, 0};
    struct Case {
        const char* name;
        ViewPoint at;
        PointerShape shape;
    };
    for (const Case& c : {Case{"a tile that slides", On({0, 2}), PointerShape::PointingHand},
                          Case{"a top tile that slides", On({0, 0}), PointerShape::PointingHand},
                          Case{"the top layer", On({1, 0}), PointerShape::SideArrows},
                          Case{"the bottom layer", On({1, 3}), PointerShape::SideArrows},
                          Case{"a middle tile", On({1, 2}), PointerShape::Arrow},
                          Case{"the empty cell", On({0, 1}), PointerShape::Arrow},
                          Case{"the background", OffThePuzzle, PointerShape::Arrow}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ShapeAt(Screen(), c.at), c.shape);
    }
}

} // namespace
} // namespace kelmory::testing
