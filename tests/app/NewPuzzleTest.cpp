// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "SliderFixture.h"

#include <QAction>

namespace kelmory::testing {
namespace {

using NewPuzzle = SliderTest;

TEST_F(NewPuzzle, AsksFirstAndNoChangesNothing) {
    Start();
    Click("cmdTop_0");
    const TileGrid before = window->Puzzle().Grid();
    dialogs.answers = {false};
    Action("mnuNew")->trigger();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("New Puzzle?"));
    EXPECT_EQ(dialogs.shown[0].text,
              QStringLiteral("By selecting this option, the current puzzle will be lost.\r\n"
                             "Are you certain you wish to start a new puzzle?"));
    EXPECT_EQ(window->Puzzle().Grid(), before);
    EXPECT_EQ(window->LastMove(), 17);
    EXPECT_TRUE(Find("cmdUndo")->isEnabled());
}

TEST_F(NewPuzzle, YesScramblesAfreshAndForgetsTheLastMove) {
    Start();
    Click("cmdTop_0");
    const TileGrid before = window->Puzzle().Grid();
    window->frames.clear();
    dialogs.answers = {true};
    Action("mnuNew")->trigger();
    EXPECT_NE(window->Puzzle().Grid(), before);
    EXPECT_EQ(window->frames, (std::vector<Frame>{{-1, 0.0f}}));
    EXPECT_EQ(window->LastMove(), -1);
    EXPECT_FALSE(Find("cmdUndo")->isEnabled());
    EXPECT_FALSE(window->PuzzleSaved());
    EXPECT_EQ(window->Mode(), AspsMode);
    ExpectSlideButtonsMatchTheEmptyCell();
}

TEST_F(NewPuzzle, ChoosingTheCheckedModeDoesNothing) {
    Start();
    const TileGrid before = window->Puzzle().Grid();
    Action("mnoMode_0")->trigger();
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(window->Puzzle().Grid(), before);
    EXPECT_TRUE(Action("mnoMode_0")->isChecked());
    EXPECT_FALSE(Action("mnoMode_1")->isChecked());
}

TEST_F(NewPuzzle, AModeChangeAsksAndNoKeepsTheCheckMark) {
    Start();
    const TileGrid before = window->Puzzle().Grid();
    dialogs.answers = {false};
    Action("mnoMode_1")->trigger();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Mode Change?"));
    EXPECT_EQ(dialogs.shown[0].text,
              QStringLiteral("If you change to this mode, the current puzzle will be lost.  "
                             "Do you wish to continue?"));
    EXPECT_EQ(window->Mode(), AspsMode);
    EXPECT_EQ(window->Puzzle().Grid(), before);
    EXPECT_TRUE(Action("mnoMode_0")->isChecked());
    EXPECT_FALSE(Action("mnoMode_1")->isChecked());
}

TEST_F(NewPuzzle, AModeChangeScramblesTheNewModesTiles) {
    Start();
    Click("cmdBottom_1");
    dialogs.answers = {true};
    Action("mnoMode_1")->trigger();
    EXPECT_EQ(window->Mode(), BoaMode);
    EXPECT_FALSE(Action("mnoMode_0")->isChecked());
    EXPECT_TRUE(Action("mnoMode_1")->isChecked());
    EXPECT_EQ(window->LastMove(), -1);
    EXPECT_FALSE(Find("cmdUndo")->isEnabled());
    // Boa tiles: every code 0 to 15 once.
    std::array<int, 16> seen{};
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            ++seen[window->Puzzle().Grid()(column, row)];
        }
    }
    EXPECT_EQ(seen, (std::array<int, 16>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(window->frames.back(), Frame(-1, 0.0f));
}

} // namespace
} // namespace kelmory::testing
