// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

// Playing on the puzzle itself in the real window: synthesized mouse events on the 3D view
// make moves and turn the view, as the buttons and the scroll bars do.

#include "PuzzleScreen.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QCursor>

namespace kelmory::testing {
namespace {

using PlayOnThePuzzle = PuzzleScreenTest;

TEST_F(PlayOnThePuzzle, AClickOnTheTileAboveTheEmptyCellSlidesItDown) {
    StartReady();
    SetBoard(MiddleBoard());     // the empty cell: column 2, row 1
    SetView(ViewValues{314, 0}); // column 2 faces the player
    Settle();
    window->frames.clear();
    Click(On(Cell{2, 0}));
    Settle();
    EXPECT_EQ(window->Steps(), MoveFrames(Move::Down, Cell{2, 1}));
    SliderHandling expected;
    ASSERT_TRUE(expected.SetBoard(MiddleBoard()));
    expected.MakeMove(Move::Down);
    EXPECT_EQ(window->game().Board().Grid(), expected.Grid());
    EXPECT_EQ(window->game().UndoMove(), Move::Up);
    EXPECT_TRUE(Find("cmdUndo")->isEnabled());
}

TEST_F(PlayOnThePuzzle, ADragOfTheTopLayerTurnsItLikeItsButton) {
    StartReady();
    SetBoard(MiddleBoard());
    Drag(On(Cell{0, 0}), QPoint(-60, 0));
    Settle();
    EXPECT_EQ(window->Steps(), MoveFrames(Move::TopLeft, Cell{2, 1}));
    EXPECT_EQ(window->game().UndoMove(), Move::TopRight);
}

TEST_F(PlayOnThePuzzle, ADragOffThePuzzleMovesBothViewBars) {
    StartReady();
    auto* rotate = Find<QScrollBar>("hsbRotate");
    auto* tilt = Find<QScrollBar>("vsbView");
    Drag(QPoint(15, 15), QPoint(40, 10));
    Settle();
    EXPECT_LT(window->View().rotate, 0) << "the front turns to the right";
    EXPECT_GT(window->View().view, 0) << "the eye rises";
    EXPECT_EQ(rotate->value(), -window->View().rotate) << "the bars hold the view";
    EXPECT_EQ(tilt->value(), -window->View().view);
    ASSERT_FALSE(window->frames.empty());
    EXPECT_EQ(window->frames.back().view, window->View()) << "the picture shows the bars' view";
    EXPECT_EQ(window->game().MovesMade(), 0);
}

TEST_F(PlayOnThePuzzle, TheWheelTiltsTheView) {
    StartReady();
    const QPoint at(15, 15);
    QWheelEvent wheel(at, Window3D()->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(Window3D(), &wheel);
    Settle();
    EXPECT_EQ(window->View().view, 10) << "a notch away raises the eye";
}

// Ctrl with the wheel zooms the picture in and out, the view bars staying as they are; a
// double click on the background brings back the design's picture. No move is made.
TEST_F(PlayOnThePuzzle, CtrlWithTheWheelZoomsAndADoubleClickOnTheBackgroundZoomsBack) {
    StartReady();
    const QPoint at(15, 15);
    const auto wheel = [this, at](int angle) {
        QWheelEvent event(at, Window3D()->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                          Qt::ControlModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(Window3D(), &event);
        Settle();
    };
    wheel(240);
    EXPECT_NEAR(window->View().zoom, 1.21f, 1e-5);
    EXPECT_EQ(window->View().rotate, 0);
    EXPECT_EQ(window->View().view, 0);
    ASSERT_FALSE(window->frames.empty());
    EXPECT_EQ(window->frames.back().view, window->View()) << "the picture shows the zoom";
    wheel(-120);
    EXPECT_NEAR(window->View().zoom, 1.1f, 1e-5);
    QTest::mouseDClick(Window3D(), Qt::LeftButton, Qt::NoModifier, at);
    Settle();
    EXPECT_EQ(window->View().zoom, DesignZoom);
    EXPECT_EQ(window->frames.back().view, window->View());
    EXPECT_EQ(window->game().MovesMade(), 0);
}

TEST_F(PlayOnThePuzzle, ThePointerShowsWhatAPressWouldDo) {
    StartReady();
    SetBoard(MiddleBoard());
    SetView(ViewValues{314, 0});
    Settle();
    struct Case {
        const char* name;
        QPoint at;
        Qt::CursorShape shape;
    };
    for (const Case& c : {Case{"a tile that slides", On(Cell{2, 2}), Qt::PointingHandCursor},
                          Case{"the bottom layer", On(Cell{2, 3}), Qt::PointingHandCursor},
                          Case{"off the puzzle", QPoint(15, 15), Qt::ArrowCursor}}) {
        SCOPED_TRACE(c.name);
        QTest::mouseMove(Window3D(), c.at);
        QCoreApplication::processEvents();
        EXPECT_EQ(Window3D()->cursor().shape(), c.shape);
    }
    SetView(ViewValues{0, 0}); // column 0 in front: its top tile turns, it does not slide
    Settle();
    QTest::mouseMove(Window3D(), On(Cell{0, 0}));
    QCoreApplication::processEvents();
    EXPECT_EQ(Window3D()->cursor().shape(), Qt::SizeHorCursor);
    EXPECT_TRUE(window->frames.empty() || window->frames.back().board.moving == MovingPart{})
        << "the pictures stay the game's";
}

// The pointer's shape follows the game, not only the pointer: a click slides the tile away
// from under the pointer, which then rests over the empty top cell (a drag there turns the
// top layer); a turn of the view brings another column under it.
TEST_F(PlayOnThePuzzle, ThePointerShapeFollowsEachMoveAndTurnOfTheView) {
    StartReady();
    SetBoard(MiddleBoard());     // the empty cell: column 2, row 1
    SetView(ViewValues{314, 0}); // column 2 faces the player
    Settle();
    const QPoint top = On(Cell{2, 0});
    const QPoint middle = On(Cell{2, 2});
    QTest::mouseMove(Window3D(), QPoint(15, 15)); // a move to where the pointer is is none
    QTest::mouseMove(Window3D(), top);
    QCoreApplication::processEvents();
    EXPECT_EQ(Window3D()->cursor().shape(), Qt::PointingHandCursor);
    Click(top);
    Settle();
    EXPECT_EQ(window->game().MovesMade(), 1);
    EXPECT_EQ(Window3D()->cursor().shape(), Qt::SizeHorCursor) << "after the move";

    QTest::mouseMove(Window3D(), middle);
    QCoreApplication::processEvents();
    EXPECT_EQ(Window3D()->cursor().shape(), Qt::PointingHandCursor);
    SetView(ViewValues{0, 0}); // column 0 faces the player: a middle tile that does nothing
    Settle();
    EXPECT_EQ(Window3D()->cursor().shape(), Qt::ArrowCursor) << "after the turn of the view";
}

// What a screen reader reads of the 3D view: the side facing the player, after every move
// and every turn of the view.
TEST_F(PlayOnThePuzzle, TheViewDescribesThePuzzleAfterEachMoveAndTurnOfTheView) {
    StartReady();
    SetBoard(MiddleBoard());
    const auto description = [this] {
        return QAccessible::queryAccessibleInterface(Find("picPuzzle"))
            ->text(QAccessible::Description);
    };
    EXPECT_EQ(description(),
              QStringLiteral("Side 1 faces you, from the top: white snake's head, body, "
                             "tail, red snake's tail. The empty cell is on the side at the "
                             "back, in the second row."));
    Click("cmdTop_0");
    EXPECT_EQ(description(),
              QStringLiteral("Side 1 faces you, from the top: red snake's head, white "
                             "snake's body, tail, red snake's tail. The empty cell is on the "
                             "side at the back, in the second row."));
    SetView(ViewValues{314, 0});
    Settle();
    EXPECT_EQ(description(), QStringLiteral("Side 3 faces you, from the top: green snake's head, "
                                            "the empty cell, yellow snake's body, tail."));
}

TEST_F(PlayOnThePuzzle, TheMenusShowThePlatformsShortcuts) {
    Make();
    struct Case {
        const char* action;
        QKeySequence keys;
    };
    for (const Case& c : {Case{"mnuNew", QKeySequence(QKeySequence::New)},
                          Case{"mnuLoad", QKeySequence(QKeySequence::Open)},
                          Case{"mnuSave", QKeySequence(QKeySequence::Save)},
                          Case{"mnuExit", QKeySequence(QKeySequence::Quit)},
                          Case{"mnuHint", QKeySequence(Qt::Key_H)}}) {
        SCOPED_TRACE(c.action);
        EXPECT_EQ(Action(c.action)->shortcut(), c.keys);
    }
    EXPECT_EQ(Action("mnuNew")->text(), QStringLiteral("&New Puzzle")) << "captions stay";
}

} // namespace
} // namespace kelmory::testing
