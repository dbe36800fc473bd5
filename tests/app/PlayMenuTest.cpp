// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

// The Play menu and the status line: the window hands Hint and Solve to the game and shows
// the game's status line under the puzzle.

#include "WindowFixture.h"

#include <QAction>
#include <QLabel>
#include <QStatusBar>
#include <QTemporaryDir>
#include <chrono>
#include <thread>

namespace kelmory::testing {
namespace {

class PlayMenu : public WindowTest {
protected:
    PlayMenu() {
        makeSolverTables = [] {
            return std::make_shared<TableShelf>(SmallTablePlan, std::filesystem::path{}, 2);
        };
    }

    // The board three moves from the solved Boa.
    static TileGrid ThreeOut() {
        SliderHandling model;
        model.SetSolvedGrid(PuzzleMode::Boa);
        for (Move move : {Move::Up, Move::TopLeft, Move::Up}) {
            model.MakeMove(move);
        }
        return model.Grid();
    }

    // Loads the board and lets the window run until the solver has found par.
    void LoadAndWaitForPar(const TileGrid& grid) {
        SetBoard(grid, PuzzleMode::Boa);
        QTRY_VERIFY_WITH_TIMEOUT((Settle(), window->game().ParKnown() == Par{3, true}), 60000);
    }

    QString Status() const { return Find<QLabel>("lblStatus")->text(); }
};

TEST_F(PlayMenu, HintAndSolveWorkOnceTheSplashIsOver) {
    Make();
    ASSERT_TRUE(window->Start());
    EXPECT_FALSE(Action("mnuHint")->isEnabled());
    EXPECT_FALSE(Action("mnuSolve")->isEnabled());
    now += Splash;
    Settle();
    EXPECT_TRUE(Action("mnuHint")->isEnabled());
    EXPECT_TRUE(Action("mnuSolve")->isEnabled());
    EXPECT_TRUE(window->statusBar()->isVisible());
    EXPECT_EQ(Find<QLabel>("lblStatus")->parent(), window->statusBar());
}

// View › Marks on the Tiles (after Play: LayoutTest): off at first, every frame drawn as
// the player asks, and the choice kept for the next run.
TEST_F(WindowTest, MarksOnTheTilesAreThePlayersChoiceKeptBetweenRuns) {
    QTemporaryDir folder;
    settingsFile = folder.filePath(QStringLiteral("Kelmory.conf"));
    StartReady();
    QAction* marks = Action("mnuMarks");
    EXPECT_TRUE(marks->isCheckable());
    EXPECT_FALSE(marks->isChecked());
    Trigger("mnuMarks");
    Settle();
    EXPECT_TRUE(marks->isChecked());
    ASSERT_FALSE(window->frames.empty()) << "the marks show at once";
    EXPECT_TRUE(window->frames.back().marks);

    window.reset();
    StartReady();
    EXPECT_TRUE(Action("mnuMarks")->isChecked());
    Trigger("mnuMarks");
    Settle();
    ASSERT_FALSE(window->frames.empty());
    EXPECT_FALSE(window->frames.back().marks);

    window.reset();
    StartReady();
    EXPECT_FALSE(Action("mnuMarks")->isChecked());
}

// Nothing of the solver's work competes with the start: its tables are made only once the
// first picture is on screen, here the puzzle's first frame (there is no splash).
TEST_F(PlayMenu, TheSolverBeginsOnceTheFirstPictureIsOnScreen) {
    std::shared_ptr<TableShelf> shelf;
    makeSolverTables = [&shelf] {
        shelf = std::make_shared<TableShelf>(SmallTablePlan, std::filesystem::path{}, 2);
        return shelf;
    };
    Make(GameTime{});
    ASSERT_TRUE(window->Start());
    ASSERT_TRUE(window->frames.empty());
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(shelf->Ready(PuzzleMode::Asps), nullptr) << "made before the first frame";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window3D()));
    Settle();
    ASSERT_FALSE(window->frames.empty());
    EXPECT_NE(shelf->Wait(PuzzleMode::Asps, {}), nullptr);
}

TEST_F(PlayMenu, TheStatusLineShowsMovesParAndHelp) {
    StartReady();
    LoadAndWaitForPar(ThreeOut());
    EXPECT_EQ(Status(), QStringLiteral("Moves 0 · par 3"));
    Click("cmdTop_0");
    EXPECT_EQ(Status(), QStringLiteral("Moves 1 · par 3"));
    Click("cmdUndo");
    EXPECT_EQ(Status(), QStringLiteral("Moves 0 · par 3"));
    window->frames.clear();
    Trigger("mnuHint");
    QTRY_VERIFY_WITH_TIMEOUT((Settle(), window->game().MovesMade() == 1), 60000);
    EXPECT_EQ(window->Steps().back(), AtRest) << "the hint's move drawn to its end";
    EXPECT_EQ(Status(), QStringLiteral("Moves 1 · par 3 · with help"));
    EXPECT_TRUE(Find("cmdUndo")->isEnabled()) << "a hint is undone like any move";
}

TEST_F(PlayMenu, SolveEndsInTheCongratulations) {
    StartReady();
    LoadAndWaitForPar(ThreeOut());
    dialogs.answers = {false};
    Trigger("mnuSolve");
    QTRY_VERIFY_WITH_TIMEOUT((Settle(), !endedWith.empty()), 60000);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Congratulations!"));
    EXPECT_EQ(Status(), QStringLiteral("Moves 3 · par 3 · with help"));
}

// The Levels menu, after the design's menus and Play: a puzzle of the level chosen, after the
// same question as New Puzzle, with the status line saying it is on its way.
TEST_F(PlayMenu, ALevelsPuzzleComesAfterTheNewPuzzleQuestion) {
    StartReady();
    // The menus and their items: LayoutTest.MenusHoldTheirItemsInOrder.
    SetBoard(ThreeOut(), PuzzleMode::Boa);
    Click("cmdTop_0"); // unsaved now
    dialogs.answers = {true};
    Trigger("mnuLevel_0");
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("New Puzzle?"));
    // A beginner's puzzle may be made before the status line is read here: what it says
    // meanwhile is the game's (HelpTest), with an advisor that answers when told.
    QTRY_VERIFY_WITH_TIMEOUT((Settle(), window->game().Level() == 0), 60000);
    ASSERT_TRUE(window->game().ParKnown());
    EXPECT_EQ(Status(), QStringLiteral("Moves 0 · par %1").arg(window->game().ParKnown()->moves));
}

} // namespace
} // namespace kelmory::testing
