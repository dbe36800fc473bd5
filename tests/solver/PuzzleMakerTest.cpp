// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

// Puzzles by level, on the game's own tables: each board made is a board of the mode, its
// way solves it, the optimal search finds no shorter one, and its par lies in the level's
// band; boards drawn from other seeds differ, and a seed gives its board again.

#include "solver/PuzzleMaker.h"

#include "solver/Solvability.h"
#include "solver/TableShelf.h"

#include <gtest/gtest.h>
#include <set>

namespace kelmory::testing {
namespace {

struct LevelCase {
    PuzzleMode mode;
    int level;
};

class Levels : public ::testing::TestWithParam<LevelCase> {
protected:
    static std::shared_ptr<const ModeTables> Tables(PuzzleMode mode) {
        static TableShelf shelf(GameTablePlan, KELMORY_TEST_TABLES, 2);
        shelf.Prepare(mode);
        return shelf.WaitStrongest(mode, {});
    }
};

TEST_P(Levels, PuzzlesHaveTheirParInTheBandAndDiffer) {
    const PuzzleMode mode = GetParam().mode;
    const ParBand band = LevelBand(GetParam().level);
    const std::shared_ptr<const ModeTables> tables = Tables(mode);
    std::set<std::uint64_t> boards;
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE(seed);
        const std::optional<MadePuzzle> made = MakePuzzle(tables->Bound(), band, seed);
        ASSERT_TRUE(made);
        EXPECT_EQ(JudgeTiles(made->grid, mode), Solvability::Solvable);
        SliderHandling model;
        ASSERT_TRUE(model.SetBoard(made->grid));
        EXPECT_FALSE(model.IsSolved(mode));
        for (const Move move : made->way) {
            ASSERT_TRUE(model.CanMake(move));
            model.MakeMove(move);
        }
        EXPECT_TRUE(model.IsSolved(mode)) << "the way solves the board";
        const PackedBoard board = PackedBoard::From(made->grid);
        EXPECT_EQ(FewestMoves(tables->Bound(), board)->moves.size(), made->way.size())
            << "no shorter way";
        EXPECT_TRUE(band.Holds(static_cast<int>(made->way.size()))) << made->way.size();
        boards.insert(board.cells);
        if (seed == 1) {
            EXPECT_EQ(MakePuzzle(tables->Bound(), band, seed)->grid, made->grid)
                << "the same seed, the same board";
        }
    }
    EXPECT_EQ(boards.size(), 3u) << "each seed its own board";
}

std::vector<LevelCase> AllLevels() {
    std::vector<LevelCase> cases;
    for (const PuzzleMode mode : {PuzzleMode::Asps, PuzzleMode::Boa}) {
        for (int level = 0; level < LevelCount; ++level) {
            cases.push_back({mode, level});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, Levels, ::testing::ValuesIn(AllLevels()),
                         [](const auto& param) {
                             return std::string(param.param.mode == PuzzleMode::Asps ? "Asps"
                                                                                     : "Boa") +
                                    std::to_string(param.param.level + 1);
                         });

// The bands lie apart and rise with the level.
TEST(LevelBands, RiseWithoutOverlapping) {
    for (int level = 1; level < LevelCount; ++level) {
        EXPECT_GT(LevelBand(level).lowest, LevelBand(level - 1).highest + 1) << level;
    }
}

// The boards of a few dates, pinned: a date's board never changes, on any machine, in any
// build or version, whichever tables prove its par. The days' boards differ from each
// other and between the modes; each has its par in the middle band.
TEST(DailyPuzzle, TheBoardsOfADateNeverChange) {
    struct Pinned {
        PuzzleMode mode;
        CalendarDate date;
        const char* board; // the sixteen codes in hexadecimal, column by column
    };
    const Pinned pinned[] = {
        {PuzzleMode::Asps, {2026, 12, 18}, "da63ee0751af96b2"},
        {PuzzleMode::Boa, {2026, 12, 18}, "d9ae247380f6c15b"},
        {PuzzleMode::Asps, {2027, 1, 1}, "d967603b5eefaa12"},
        {PuzzleMode::Boa, {2027, 1, 1}, "4dea82b30c57196f"},
        {PuzzleMode::Asps, {2028, 2, 29}, "61ab5eaf9e23d067"},
        {PuzzleMode::Boa, {2028, 2, 29}, "4c538d962efb017a"},
    };
    static TableShelf shelf(GameTablePlan, KELMORY_TEST_TABLES, 2);
    for (const Pinned& day : pinned) {
        SCOPED_TRACE(day.board);
        shelf.Prepare(day.mode);
        const std::shared_ptr<const ModeTables> tables = shelf.WaitStrongest(day.mode, {});
        const std::optional<MadePuzzle> made = DailyPuzzle(tables->Bound(), day.date);
        ASSERT_TRUE(made);
        // The weaker first tables, whose estimates differ, make the same board.
        const TablePlan plan = FirstTablePlan(day.mode);
        std::vector<PatternTable> first;
        for (const Pattern& pattern : plan.patterns) {
            first.push_back(*PatternTable::Build(pattern, 2));
        }
        const ModeTables weaker(plan, std::move(first));
        EXPECT_EQ(DailyPuzzle(weaker.Bound(), day.date)->grid, made->grid);
        std::string codes;
        for (int i = 0; i < 16; ++i) {
            codes += "0123456789abcdef"[made->grid(i / 4, i % 4)];
        }
        EXPECT_EQ(codes, day.board);
        EXPECT_TRUE(DailyBand.Holds(static_cast<int>(made->way.size())));
        EXPECT_EQ(FewestMoves(tables->Bound(), PackedBoard::From(made->grid))->moves.size(),
                  made->way.size());
    }
}

} // namespace
} // namespace kelmory::testing
