// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "WindowFixture.h"

#include <QAction>
#include <QElapsedTimer>
#include <QTest>
#include <algorithm>

namespace kelmory::testing {
namespace {

using Moves = WindowTest;

TEST_F(Moves, EachButtonDrawsItsMovesFramesAndOffersUndo) {
    struct Case {
        const char* button;
        Move move;
    };
    const Case cases[] = {
        {"cmdTop_0", Move::TopLeft},       {"cmdTop_1", Move::TopRight},
        {"cmdBottom_0", Move::BottomLeft}, {"cmdBottom_1", Move::BottomRight},
        {"cmdSlide_0", Move::Up},          {"cmdSlide_1", Move::Down},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Each button begins with a new game and the same board, so neither the gap nor the undo
        // move of the previous round carries over.
        StartReady();
        SetBoard(MiddleBoard());
        // Taken before the click, so that the difference below counts only the pictures presented
        // for this move.
        const std::size_t presented = log->Count("Present");
        Click(c.button);
        // The gap of MiddleBoard is at column 2, row 1. With a tile both above and below it, Up
        // and Down are both possible, and each of the six buttons can be tried on the same board.
        EXPECT_EQ(window->Steps(), MoveFrames(c.move, Cell{2, 1}));
        EXPECT_EQ(log->Count("Present") - presented, window->frames.size()) << "each is shown";
        // The game keeps the move that would undo the last one, not the last one itself: after
        // TopLeft it holds TopRight.
        EXPECT_EQ(window->game().UndoMove(), Inverse(c.move));
        EXPECT_TRUE(Find("cmdUndo")->isEnabled());
        EXPECT_FALSE(window->game().PuzzleSaved());
        ExpectSlideButtonsMatchTheEmptyCell();
    }
}

TEST_F(Moves, UndoDrawsTheUndoingMoveAndRestoresTheBoard) {
    for (const char* button :
         {"cmdTop_0", "cmdTop_1", "cmdBottom_0", "cmdBottom_1", "cmdSlide_0", "cmdSlide_1"}) {
        SCOPED_TRACE(button);
        StartReady();
        SetBoard(MiddleBoard());
        Click(button);
        // Both are read before Undo is clicked. The undo move is used up by the click, and a slide
        // has shifted the gap, so the frames of the undoing move start from where the gap is now
        // and not from {2, 1}.
        const Move undoing = *window->game().UndoMove();
        const Cell gap = window->game().Board().Gap();
        // Drops the frames of the first move, so that Steps() returns those of the undo alone.
        window->frames.clear();
        Click("cmdUndo");
        EXPECT_EQ(window->Steps(), MoveFrames(undoing, gap));
        EXPECT_EQ(window->game().Board().Grid(), MiddleBoard());
        EXPECT_TRUE(Find("cmdSlide_0")->isEnabled());
        EXPECT_TRUE(Find("cmdSlide_1")->isEnabled());
        // Only one move can be taken back: an undo does not offer a redo or an earlier move.
        EXPECT_FALSE(Find("cmdUndo")->isEnabled());
        EXPECT_TRUE(dialogs.shown.empty()) << "undo runs no solved test";
    }
}

TEST_F(Moves, SolvingOffersAnotherPuzzle) {
    StartReady();
    SetBoard(OneTurnFromSolved());
    // The answer has to be in place before the click, because the question is asked while the
    // solving move is being finished.
    dialogs.answers = {true};
    Click("cmdTop_1");
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Congratulations!"));
    EXPECT_EQ(dialogs.shown[0].text,
              QStringLiteral("You solved it!  Would you like to try another?"));
    EXPECT_FALSE(window->game().Board().IsSolved(PuzzleMode::Asps)) << "a fresh scramble";
    // The new puzzle ends on a still picture, not on a frame in the middle of a turn.
    EXPECT_EQ(window->Steps().back(), AtRest);
    EXPECT_FALSE(Find("cmdUndo")->isEnabled());
    EXPECT_FALSE(window->game().PuzzleSaved());
    EXPECT_TRUE(Action("mnoMode_0")->isChecked());
    ExpectSlideButtonsMatchTheEmptyCell();
    EXPECT_TRUE(endedWith.empty());
}

TEST_F(Moves, DecliningAnotherPuzzleEndsTheGameWithoutAskingToSave) {
    StartReady();
    SetBoard(OneTurnFromSolved());
    dialogs.answers = {false};
    Click("cmdTop_1");
    ASSERT_EQ(dialogs.shown.size(), 1u) << "no question about saving";
    // Comparing the whole vector also shows that the game ended exactly once.
    EXPECT_EQ(endedWith, std::vector<int>{EXIT_SUCCESS});
    EXPECT_FALSE(window->isVisible());
}

// On the real clock and the real event loop: a click returns at once, the move is drawn
// frame by frame as time passes, and a second click made meanwhile makes a second move.
TEST_F(Moves, TwoQuickClicksMakeTwoMovesWithoutWaitingInTheClickHandler) {
    StartReady();
    SetBoard(MiddleBoard());
    realClock = true;
    QElapsedTimer elapsed;
    elapsed.start();
    // Calls click() directly, so the event loop does not run between the two clicks. The second
    // one therefore arrives while the first move is still waiting to be drawn.
    Find<QPushButton>("cmdTop_0")->click();
    Find<QPushButton>("cmdTop_0")->click();
    EXPECT_LT(elapsed.elapsed(), 100) << "the click handlers did not play the moves themselves";
    EXPECT_TRUE(window->game().Busy());
    EXPECT_TRUE(window->frames.empty()) << "frames come from the event loop";
    QTRY_VERIFY_WITH_TIMEOUT(!window->game().Busy(), 10000);
    // Two turns of 14 frames plus a rest frame each make 30 frames, with 29 intervals between
    // them. At 16 ms each that is at least 464 ms.
    EXPECT_GE(elapsed.elapsed(), 29 * 16) << "each frame was on screen for a refresh";
    // Two turns of 14 frames and a rest frame each. The window system may ask for a picture
    // to be drawn again meanwhile (a slow machine sees it uncovered late): that is the same
    // frame again, not a step of the animation.
    std::vector<AnimationStep> steps = window->Steps();
    // std::unique removes only neighbours that are equal, so a repainted frame disappears while
    // the second turn, which repeats the steps of the first, is kept.
    steps.erase(std::unique(steps.begin(), steps.end()), steps.end());
    const std::vector<AnimationStep> turn = MoveFrames(Move::TopLeft, {2, 1});
    std::vector<AnimationStep> expectedSteps = turn;
    expectedSteps.insert(expectedSteps.end(), turn.begin(), turn.end());
    EXPECT_EQ(steps, expectedSteps);
    // A separate model plays the same two moves without any animation. Equal grids show that the
    // second click acted on the result of the first and that neither was lost.
    SliderHandling expected;
    ASSERT_TRUE(expected.SetBoard(MiddleBoard()));
    expected.MakeMove(Move::TopLeft);
    expected.MakeMove(Move::TopLeft);
    EXPECT_EQ(window->game().Board().Grid(), expected.Grid());
}

} // namespace
} // namespace kelmory::testing
