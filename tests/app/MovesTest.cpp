// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "SliderFixture.h"
#include "tests/model/BoardHelpers.h"

#include <QAction>

namespace kelmory::testing {
namespace {

using Moves = SliderTest;

// The frames of an animation: 14 of a turn by i * 3.1415 / 30 radians ("L" positive), or 9
// of a slide by 0.2 units each (up positive), then the board at rest.
std::vector<Frame> TurnFrames(std::int16_t layer, int direction) {
    std::vector<Frame> frames;
    for (int i = 1; i <= 14; ++i) {
        frames.emplace_back(layer, static_cast<float>(i * 3.1415 / 30 * (1 - 2 * direction)));
    }
    frames.emplace_back(-1, 0.0f);
    return frames;
}

std::vector<Frame> SlideFrames(std::int16_t tile, int direction) {
    std::vector<Frame> frames;
    for (int i = 1; i <= 9; ++i) {
        frames.emplace_back(tile, static_cast<float>((1 - 2 * direction) * i * 2 / 10.0));
    }
    frames.emplace_back(-1, 0.0f);
    return frames;
}

// A board with the empty cell in column 2, row 1, so that both slides are offered.
TileGrid MiddleBoard() {
    return FromRows({{{1, 5, 9, 13}, {2, 6, 0, 14}, {3, 6, 10, 14}, {7, 10, 11, 15}}});
}

TEST_F(Moves, EachButtonAnimatesItsMoveAndRecordsTheUndoingOne) {
    struct Case {
        const char* button;
        std::vector<Frame> frames;
        std::int16_t lastMove;
    };
    // The empty cell at (2, 1): the tile below is cell 4 * 2 + 2, the tile above 4 * 2 + 0.
    const Case cases[] = {
        {"cmdTop_0", TurnFrames(16, 0), 17},    {"cmdTop_1", TurnFrames(16, 1), 16},
        {"cmdBottom_0", TurnFrames(32, 0), 33}, {"cmdBottom_1", TurnFrames(32, 1), 32},
        {"cmdSlide_0", SlideFrames(10, 0), 1},  {"cmdSlide_1", SlideFrames(8, 1), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Start();
        SetBoard(MiddleBoard());
        const std::size_t presented = log->Count("Present");
        Click(c.button);
        EXPECT_EQ(window->frames, c.frames);
        EXPECT_EQ(log->Count("Present") - presented, c.frames.size()) << "each frame is shown";
        EXPECT_EQ(window->LastMove(), c.lastMove);
        EXPECT_TRUE(Find("cmdUndo")->isEnabled());
        EXPECT_FALSE(window->PuzzleSaved());
    }
}

TEST_F(Moves, UndoPlaysTheUndoingMoveAndRestoresTheBoard) {
    struct Case {
        const char* button;
        std::vector<Frame> undoFrames;
    };
    const Case cases[] = {
        {"cmdTop_0", TurnFrames(16, 1)},
        {"cmdTop_1", TurnFrames(16, 0)},
        {"cmdBottom_0", TurnFrames(32, 1)},
        {"cmdBottom_1", TurnFrames(32, 0)},
        // After "&Up" the empty cell is (2, 2): the tile above it, cell 9, comes back down.
        {"cmdSlide_0", SlideFrames(9, 1)},
        // After "&Down" the empty cell is (2, 0): the tile below it, cell 9, goes back up.
        {"cmdSlide_1", SlideFrames(9, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Start();
        SetBoard(MiddleBoard());
        Click(c.button);
        window->frames.clear();
        Click("cmdUndo");
        EXPECT_EQ(window->frames, c.undoFrames);
        EXPECT_EQ(window->Puzzle().Grid(), MiddleBoard());
        EXPECT_EQ(window->Puzzle().Gap(), (Cell{2, 1}));
        if (window->frames.front().first < 16) { // an undone slide updates both slide buttons
            EXPECT_TRUE(Find("cmdSlide_0")->isEnabled());
            EXPECT_TRUE(Find("cmdSlide_1")->isEnabled());
        }
        EXPECT_EQ(window->LastMove(), -1);
        EXPECT_FALSE(Find("cmdUndo")->isEnabled());
        EXPECT_TRUE(dialogs.shown.empty()) << "undo runs no solved test";
    }
}

TEST_F(Moves, SlidesKeepTheSlideButtonsInStepWithTheEmptyCell) {
    Start();
    // Unsolved, whatever the empty cell's row: snake 1's head is not at the top.
    SetBoard(FromRows({{{1, 0, 9, 13}, {2, 5, 10, 14}, {3, 6, 10, 14}, {7, 6, 11, 15}}}));
    Click("cmdTop_1"); // a turn keeps the empty cell's row
    EXPECT_EQ(window->Puzzle().Gap(), (Cell{2, 0}));
    for (int row = 1; row <= 3; ++row) {
        Click("cmdSlide_0");
        EXPECT_EQ(window->Puzzle().Gap().row, row);
        EXPECT_EQ(Find("cmdSlide_0")->isEnabled(), row != 3);
        EXPECT_TRUE(Find("cmdSlide_1")->isEnabled());
    }
    Click("cmdUndo");
    EXPECT_EQ(window->Puzzle().Gap().row, 2);
    EXPECT_TRUE(Find("cmdSlide_0")->isEnabled());
    EXPECT_TRUE(dialogs.shown.empty());
}

// Solved Asps with the top layer turned "L": one "R" of the top layer solves it.
TileGrid OneTurnFromSolved() {
    SliderHandling model;
    model.ResetPuzzle(AspsMode);
    model.RotateLayer(true, TurnLeft);
    return model.Grid();
}

TEST_F(Moves, SolvingOffersAnotherPuzzle) {
    Start();
    SetBoard(OneTurnFromSolved());
    dialogs.answers = {true};
    Click("cmdTop_1");
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Congratulations!"));
    EXPECT_EQ(dialogs.shown[0].text,
              QStringLiteral("You solved it!  Would you like to try another?"));
    EXPECT_FALSE(window->Puzzle().IsSolved(AspsMode)) << "a fresh scramble";
    EXPECT_EQ(window->frames.back(), Frame(-1, 0.0f));
    EXPECT_EQ(window->LastMove(), -1);
    EXPECT_FALSE(Find("cmdUndo")->isEnabled());
    EXPECT_FALSE(window->PuzzleSaved());
    EXPECT_EQ(window->Mode(), AspsMode);
    ExpectSlideButtonsMatchTheEmptyCell();
    EXPECT_TRUE(endedWith.empty());
}

TEST_F(Moves, DecliningAnotherPuzzleEndsTheGameWithoutAskingToSave) {
    Start();
    SetBoard(OneTurnFromSolved());
    dialogs.answers = {false};
    Click("cmdTop_1");
    ASSERT_EQ(dialogs.shown.size(), 1u) << "no question about saving";
    EXPECT_EQ(endedWith, std::vector<int>{EXIT_SUCCESS});
    EXPECT_FALSE(window->isVisible());
}

TEST_F(Moves, AnimationFramesStayOnScreenForARefreshEach) {
    Start();
    SetBoard(MiddleBoard());
    Click("cmdTop_0");
    // Frames 2 to 14 and the rest frame each wait for the one before to have had a full
    // refresh; the first frame of a move does not wait.
    ASSERT_EQ(clock.sleeps.size(), 14u);
    for (std::size_t i = 1; i < clock.sleeps.size(); ++i) {
        EXPECT_EQ(clock.sleeps[i] - clock.sleeps[i - 1], FramePacer().FrameTime());
    }
    clock.sleeps.clear();
    Find<QScrollBar>("hsbRotate")->setValue(40);
    EXPECT_TRUE(clock.sleeps.empty()) << "the view follows the scroll bars at once";
}

TEST(FramePacer, WaitsOnlyWhatIsLeftOfTheRefreshAndDefaultsTo60Hertz) {
    FakeClock clock;
    FramePacer pacer = clock.Pacer();
    pacer.SetRefreshRate(0);
    EXPECT_EQ(pacer.FrameTime(), std::chrono::duration_cast<FramePacer::Clock::duration>(
                                     std::chrono::duration<double>(1.0 / 60)));
    pacer.WaitForNextFrame();
    EXPECT_TRUE(clock.sleeps.empty()) << "nothing shown yet";
    pacer.SetRefreshRate(100);
    const auto begun = clock.now;
    pacer.FrameBegins();
    clock.now += std::chrono::milliseconds(4); // drawing took 4 of the 10 ms
    pacer.WaitForNextFrame();
    ASSERT_EQ(clock.sleeps.size(), 1u);
    EXPECT_EQ(clock.sleeps[0], begun + std::chrono::milliseconds(10));
    pacer.FrameBegins();
    clock.now += std::chrono::milliseconds(12); // slower than the display: no wait
    pacer.WaitForNextFrame();
    EXPECT_EQ(clock.sleeps.size(), 1u);
}

} // namespace
} // namespace kelmory::testing
