// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

// Each puzzle solved goes to the record's store: how it began, its moves and par, whether
// it was helped, when it was solved by the wall clock and how long it took by the game's.

#include "GameStory.h"
#include "MadePuzzles.h"

namespace kelmory::testing {
namespace {

// Plays whole puzzles through a game joined to a store in memory, then checks the entries that
// reach it. ThreeOutMaker answers a daily or a level request with the same board, so the way to
// solve it is known beforehand. Two clocks run apart: wallClock, set by hand, dates an entry,
// while the story's own time measures the solving. Entries stand in the order of solving, so the
// tests read them by index.
constexpr DateTime Noon{{2026, 12, 18}, 12, 0, 0};
constexpr CalendarDate Today{2026, 12, 18};

class Records : public GameStory {
protected:
    Records() : Records(std::make_shared<ThreeOutMaker>()) {}
    // The base is built before store and wallClock, so the game may only keep the pointer and the
    // callback while it is constructed, not use them. It also gets its copy of made before the
    // rest is moved into maker.
    explicit Records(std::shared_ptr<ThreeOutMaker> made)
        : GameStory(GameOptions{nullptr, 2s, made, &store, [this] { return wallClock; }}),
          maker(std::move(made)) {}

    // Makes the moves that solve ThreeOut, the first as a hint when `hint`, after `thinking`.
    void SolveThreeOut(bool hint, GameTime thinking) {
        // Time passes before the first move, so the thinking counts towards the time taken.
        now += thinking;
        if (hint) {
            game.Hint();
        } else {
            // ThreeOut is Up, TopLeft, Up from solved; undone from the last, that is Down,
            // TopRight, Down. The maker's answer begins with the same Down, so a hint leaves the
            // same two moves to make.
            game.Press(Move::Down);
        }
        Play();
        for (const Move move : {Move::TopRight, Move::Down}) {
            game.Press(move);
            Play();
        }
        ASSERT_EQ(DialogTitle(), "Congratulations!");
    }

    MemoryRecordStore store;
    DateTime wallClock = Noon;
    std::shared_ptr<ThreeOutMaker> maker;
};

TEST_F(Records, EachPuzzleSolvedIsRecordedWithHowItBeganAndWentOn) {
    StartReady();
    EXPECT_EQ(game.Began(), PuzzleStart{}) << "the puzzle of the start is scrambled";
    game.ChooseMode(PuzzleMode::Boa); // the made board is a Boa's
    game.Reply(true);
    EXPECT_EQ(game.Began(), PuzzleStart{}) << "so is a new mode's";

    game.PuzzleOfTheDay(Today);
    game.Reply(true); // the scrambled puzzle is given up
    Play();
    ASSERT_EQ(game.Board().Grid(), ThreeOut);
    EXPECT_EQ(game.Began(), (PuzzleStart{PuzzleOrigin::Daily, 0, Today}));
    // The last frame drawn so far shows the new board at rest; the time taken is measured from
    // here.
    const GameTime shown = drawnAt.back();
    SolveThreeOut(true, 5s);
    const GameTime solved = drawnAt.back();

    EXPECT_EQ(store.entries.size(), 1u) << "recorded when solved";
    game.Reply(true); // another: scrambled
    EXPECT_EQ(game.Began(), PuzzleStart{});

    game.LevelPuzzle(1);
    game.Reply(true);
    Play();
    EXPECT_EQ(game.Began(), (PuzzleStart{PuzzleOrigin::Level, 1}));
    // Changed while the puzzle is in play, so the entry shows that the clock is read at the
    // solving.
    wallClock = DateTime{{2026, 12, 19}, 0, 0, 1};
    SolveThreeOut(false, 1s);
    game.Reply(true);

    SetBoard(BoaAfter({Move::Up}), PuzzleMode::Boa);
    EXPECT_EQ(game.Began(), PuzzleStart{PuzzleOrigin::Loaded});
    Make(Move::Down);

    // Must hold before the entries are indexed below, hence an assertion that ends the test.
    ASSERT_EQ(store.entries.size(), 3u);
    const RecordEntry daily = store.entries[0];
    EXPECT_EQ(daily.solvedAt, Noon);
    EXPECT_EQ(daily.mode, PuzzleMode::Boa);
    EXPECT_EQ(daily.start, (PuzzleStart{PuzzleOrigin::Daily, 0, Today}));
    EXPECT_EQ(daily.moves, 3);
    EXPECT_EQ(daily.par, 3);
    EXPECT_TRUE(daily.helped);
    EXPECT_EQ(daily.taken, std::chrono::duration_cast<std::chrono::milliseconds>(solved - shown));
    EXPECT_GE(daily.taken, 5s);

    const RecordEntry level = store.entries[1];
    EXPECT_EQ(level.solvedAt, (DateTime{{2026, 12, 19}, 0, 0, 1}));
    EXPECT_EQ(level.start, (PuzzleStart{PuzzleOrigin::Level, 1}));
    EXPECT_EQ(level.par, 3);
    EXPECT_FALSE(level.helped);

    const RecordEntry loaded = store.entries[2];
    EXPECT_EQ(loaded.mode, PuzzleMode::Boa);
    EXPECT_EQ(loaded.start, PuzzleStart{PuzzleOrigin::Loaded});
    EXPECT_EQ(loaded.moves, 1);
    EXPECT_EQ(loaded.par, std::nullopt) << "par not proven (this advisor finds none)";
}

TEST_F(Records, APuzzleContinuedFromTheLastGameCountsAsLoaded) {
    game.Start(now);
    Cell gap;
    const TileGrid grid = BoaAfter({Move::Up});
    ASSERT_TRUE(FindGap(grid, gap));
    game.OfferRecovered(SavedPuzzle{PuzzleMode::Boa, grid, gap});
    now += 2s;
    Play();
    ASSERT_EQ(game.OpenDialog()->kind, DialogKind::ContinueRecovered);
    game.Reply(true);
    EXPECT_EQ(game.Began(), PuzzleStart{PuzzleOrigin::Loaded});
    Make(Move::Down);
    ASSERT_EQ(store.entries.size(), 1u);
    EXPECT_EQ(store.entries[0].start, PuzzleStart{PuzzleOrigin::Loaded});
}

TEST_F(Records, AMoveTakenBackIsNotSolvedAndSolvingAfterUndoCountsTheMovesLeft) {
    StartReady();
    SetBoard(BoaAfter({Move::Up}), PuzzleMode::Boa);
    // The count goes 1, back to 0 with Undo, then 1 with the solving Down.
    Make(Move::TopLeft);
    game.Undo();
    Play();
    Make(Move::Down);
    ASSERT_EQ(store.entries.size(), 1u);
    EXPECT_EQ(store.entries[0].moves, 1) << "the moves made, less those taken back";
}

} // namespace
} // namespace kelmory::testing
