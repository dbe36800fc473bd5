// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "WindowFixture.h"

#include <QAction>

namespace kelmory::testing {
namespace {

using NewPuzzle = WindowTest;

TEST_F(NewPuzzle, AsksFirstAndNoChangesNothing) {
    StartReady();
    // A move first, so that there is a puzzle in play to lose and a move to undo. Both must still
    // be there after the No.
    Click("cmdTop_0");
    const TileGrid before = window->game().Board().Grid();
    dialogs.answers = {false};
    Trigger("mnuNew");
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("New Puzzle?"));
    // The text is recorded as the game passes it, with \r\n. Turning that into a single line break
    // is left to QtGameDialogs.
    EXPECT_EQ(dialogs.shown[0].text,
              QStringLiteral("By selecting this option, the current puzzle will be lost.\r\n"
                             "Are you certain you wish to start a new puzzle?"));
    EXPECT_EQ(window->game().Board().Grid(), before);
    EXPECT_EQ(window->game().UndoMove(), Move::TopRight);
    EXPECT_TRUE(Find("cmdUndo")->isEnabled());
}

TEST_F(NewPuzzle, YesScramblesAfreshAndForgetsTheLastMove) {
    StartReady();
    Click("cmdTop_0");
    const TileGrid before = window->game().Board().Grid();
    // Drops the frames of the move, so that the check on Steps() sees only what the new puzzle
    // draws.
    window->frames.clear();
    dialogs.answers = {true};
    Trigger("mnuNew");
    EXPECT_NE(window->game().Board().Grid(), before);
    // A single rest frame: the scramble is shown as a finished board, and its moves are not
    // animated.
    EXPECT_EQ(window->Steps(), std::vector<AnimationStep>{AtRest});
    EXPECT_EQ(window->game().UndoMove(), std::nullopt);
    EXPECT_FALSE(Find("cmdUndo")->isEnabled());
    EXPECT_FALSE(window->game().PuzzleSaved());
    EXPECT_EQ(window->game().Mode(), PuzzleMode::Asps);
    ExpectSlideButtonsMatchTheEmptyCell();
}

TEST_F(NewPuzzle, ChoosingTheCheckedModeDoesNothing) {
    StartReady();
    const TileGrid before = window->game().Board().Grid();
    // mnoMode_0 is the mode in play, so there is nothing to change: no question is asked and the
    // board is not scrambled again.
    Trigger("mnoMode_0");
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(window->game().Board().Grid(), before);
    EXPECT_TRUE(Action("mnoMode_0")->isChecked());
    EXPECT_FALSE(Action("mnoMode_1")->isChecked());
}

TEST_F(NewPuzzle, AModeChangeAsksAndNoKeepsTheCheckMark) {
    StartReady();
    const TileGrid before = window->game().Board().Grid();
    dialogs.answers = {false};
    Trigger("mnoMode_1");
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Mode Change?"));
    EXPECT_EQ(dialogs.shown[0].text,
              QStringLiteral("If you change to this mode, the current puzzle will be lost.  "
                             "Do you wish to continue?"));
    EXPECT_EQ(window->game().Mode(), PuzzleMode::Asps);
    EXPECT_EQ(window->game().Board().Grid(), before);
    // A checkable QAction can change its own mark as soon as it is triggered, before the question
    // is answered. After a No the marks must again agree with the mode that stayed.
    EXPECT_TRUE(Action("mnoMode_0")->isChecked());
    EXPECT_FALSE(Action("mnoMode_1")->isChecked());
}

TEST_F(NewPuzzle, AModeChangeScramblesTheNewModesTiles) {
    StartReady();
    // Leaves a move to undo, so that the checks below show the mode change forgetting it.
    Click("cmdBottom_1");
    dialogs.answers = {true};
    Trigger("mnoMode_1");
    EXPECT_EQ(window->game().Mode(), PuzzleMode::Boa);
    EXPECT_FALSE(Action("mnoMode_0")->isChecked());
    EXPECT_TRUE(Action("mnoMode_1")->isChecked());
    EXPECT_EQ(window->game().UndoMove(), std::nullopt);
    EXPECT_FALSE(Find("cmdUndo")->isEnabled());
    // Boa tiles: every code 0 to 15 once.
    std::array<int, 16> seen{};
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            // Uses the tile code as an index and counts it. The 16 cells must fill 16 counters
            // with exactly 1 each, so a code that came twice would leave a 2 in one place and a 0
            // in another.
            ++seen[window->game().Board().Grid()(column, row)];
        }
    }
    EXPECT_EQ(seen, (std::array<int, 16>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(window->Steps().back(), AtRest);
}

} // namespace
} // namespace kelmory::testing
