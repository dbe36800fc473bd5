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

} // namespace
} // namespace kelmory::testing
