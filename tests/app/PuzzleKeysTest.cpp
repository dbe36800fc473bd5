// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

// The keyboard on the puzzle: the 3D view takes the focus by a click or by Tab and shows it
// in its frame; the cursor keys then move as the buttons do; the platform's shortcuts work
// anywhere in the window.

#include "PuzzleScreen.h"

#include <QAction>

namespace kelmory::testing {
namespace {

class PuzzleKeys : public PuzzleScreenTest {
protected:
    void StartActive() {
        StartReady();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        Settle();
    }
    // The colour of the view's frame, next to the picture.
    QRgb FrameColour() {
        QWidget* view = Find("picPuzzle");
        view->repaint();
        return view->grab().toImage().pixel(0, view->height() / 2);
    }
};

TEST_F(PuzzleKeys, AClickOrTabGivesTheViewTheFocusAndItsFrameShowsIt) {
    StartActive();
    QWidget* view = Find("picPuzzle");
    Find("cmdUndo")->setFocus();
    Settle();
    const QRgb unfocused = FrameColour();
    Click(QPoint(15, 15));
    EXPECT_EQ(QApplication::focusWidget(), view);
    EXPECT_EQ(FrameColour(), view->palette().color(QPalette::Highlight).rgb());
    // A click that reaches the window system asks it to activate the native window clicked;
    // the 3D window refuses, so that the keys stay with the view.
    EXPECT_TRUE(Window3D()->flags().testFlag(Qt::WindowDoesNotAcceptFocus));

    // The view comes first in the tab order, before the turn bar.
    Find("hsbRotate")->setFocus();
    QTest::keyClick(Find("hsbRotate"), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), view);
    Find("cmdUndo")->setFocus();
    Settle();
    EXPECT_EQ(FrameColour(), unfocused) << "without the focus, the frame is the design's";
}

TEST_F(PuzzleKeys, TheCursorKeysMoveAsTheButtons) {
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        Move move;
    };
    const Case cases[] = {
        {Qt::Key_Left, Qt::NoModifier, Move::TopLeft},
        {Qt::Key_Right, Qt::NoModifier, Move::TopRight},
        {Qt::Key_Left, Qt::ShiftModifier, Move::BottomLeft},
        {Qt::Key_Right, Qt::ShiftModifier, Move::BottomRight},
        {Qt::Key_Up, Qt::NoModifier, Move::Up},
        {Qt::Key_Down, Qt::NoModifier, Move::Down},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(MoveName(c.move).data());
        StartActive();
        SetBoard(MiddleBoard());
        Click(QPoint(15, 15));
        window->frames.clear();
        Press(c.key, c.modifiers);
        EXPECT_EQ(window->Steps(), MoveFrames(c.move, Cell{2, 1}));
        EXPECT_EQ(window->game().UndoMove(), Inverse(c.move));
    }
}

TEST_F(PuzzleKeys, CtrlZTakesTheMoveBack) {
    StartActive();
    SetBoard(MiddleBoard());
    Click(QPoint(15, 15));
    Press(Qt::Key_Left);
    ASSERT_EQ(window->game().UndoMove(), Move::TopRight);
    window->frames.clear();
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window->Steps(), MoveFrames(Move::TopRight, Cell{2, 1}));
    EXPECT_EQ(window->game().Board().Grid(), MiddleBoard());
    EXPECT_EQ(window->game().UndoMove(), std::nullopt);
}

TEST_F(PuzzleKeys, TheShortcutsWorkAnywhereInTheWindow) {
    StartActive();
    SetBoard(MiddleBoard());
    Click(QPoint(15, 15));
    Press(Qt::Key_Left); // the puzzle is unsaved now
    dialogs.answers = {false};
    Press(Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown.back().title, QStringLiteral("New Puzzle?"));
    Find("cmdSlide_0")->setFocus();
    dialogs.answers = {false};
    Press(Qt::Key_Q, Qt::ControlModifier);
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown.back().title, QStringLiteral("Are You Sure?"));
}

} // namespace
} // namespace kelmory::testing
