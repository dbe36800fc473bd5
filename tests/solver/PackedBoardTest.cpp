// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

// The solver's packed board against the model: the same moves, the same solved test, and
// the parity that every Boa move changes.

#include "SolverHelpers.h"

#include <gtest/gtest.h>

namespace kelmory::testing {
namespace {

// Packed board and model start from the same grid and take the same single move, so the model's
// result is the expected value for After.
TEST(PackedBoard, EveryMoveMakesTheModelsBoard) {
    SliderHandling walked;
    walked.SetSolvedGrid(PuzzleMode::Boa);
    for (Move move : {Move::TopLeft, Move::Up, Move::Up, Move::BottomRight, Move::Down}) {
        walked.MakeMove(move);
    }
    struct Case {
        const char* name;
        TileGrid grid;
    };
    // The first grid holds 6, 10 and 14 twice, so look-alike tiles go through the packing as well
    // as distinct ones.
    const Case cases[] = {
        {"empty cell in the middle",
         FromRows({{{1, 5, 9, 13}, {2, 6, 0, 14}, {3, 6, 10, 14}, {7, 10, 11, 15}}})},
        {"empty cell on top", FromRows(AspsSolvedRows)},
        {"empty cell at the bottom", walked.Grid()},
    };
    for (const Case& c : cases) {
        for (Move move : AllMoves) {
            SCOPED_TRACE(std::string(c.name) + ", " + std::string(MoveName(move)));
            // MakeMove changes the model in place, so each move gets a fresh one set to the case's
            // board.
            SliderHandling model;
            ASSERT_TRUE(model.SetBoard(c.grid));
            const PackedBoard packed = PackedBoard::From(c.grid);
            EXPECT_EQ(packed.Grid(), c.grid);
            EXPECT_EQ(packed.CanMake(move), model.CanMake(move));
            // For a move that cannot be made, only the refusal is compared; After is not asked for
            // a board.
            if (!model.CanMake(move)) {
                continue;
            }
            model.MakeMove(move);
            const PackedBoard after = packed.After(move);
            EXPECT_EQ(after.Grid(), model.Grid());
            // The gap is compared apart from the grid, as cells alone could match while the gap
            // carried along with them was wrong.
            EXPECT_EQ(after.GapColumn(), model.Gap().column);
            EXPECT_EQ(after.GapRow(), model.Gap().row);
        }
    }
}

TEST(PackedBoard, SolvedAsTheModelSaysNearEverySolvedBoard) {
    struct Case {
        PuzzleMode mode;
        std::size_t solvedBoards;
    };
    for (const Case& c : {Case{PuzzleMode::Boa, 4}, Case{PuzzleMode::Asps, 48}}) {
        SCOPED_TRACE(ModeCode(c.mode));
        const std::vector<PackedBoard> solved = ModelSolvedBoards(c.mode);
        // A solved board missing from this list would make the distances measured from it too
        // long, so the count is checked before the search.
        EXPECT_EQ(solved.size(), c.solvedBoards);
        const BoardsByDistance near = SearchOutFrom(solved, 3);
        for (const auto& [cells, distance] : near.distance) {
            SliderHandling model;
            // The search keeps only the cells. The 0 fills the other field, and From works it out
            // again from the grid before IsSolved reads the board.
            const PackedBoard board{cells, 0};
            ASSERT_TRUE(model.SetBoard(board.Grid()));
            ASSERT_EQ(IsSolved(PackedBoard::From(board.Grid()), c.mode), model.IsSolved(c.mode))
                << board.Grid();
            // Distance 0 belongs to the starting boards alone, so a board one to three moves away
            // must not count as solved.
            EXPECT_EQ(model.IsSolved(c.mode), distance == 0);
        }
    }
}

// Every Boa move cycles four cells or swaps two: each changes the parity, so a board's
// distance from solved is odd exactly when its parity is.
TEST(BoaParity, TheParityIsTheDistancesParity) {
    const BoardsByDistance near = SearchOutFrom(ModelSolvedBoards(PuzzleMode::Boa), 6);
    std::size_t boards = 0;
    for (const auto& [cells, distance] : near.distance) {
        const PackedBoard board = PackedBoard::From(PackedBoard{cells, 0}.Grid());
        ASSERT_EQ(OddBoa(board), distance % 2 == 1) << board.Grid();
        // A board at distance 3 is odd, so each move from it must give an even one. From distance
        // 6 this also tries boards one move beyond the search.
        for (Move move : AllMoves) {
            if (board.CanMake(move)) {
                ASSERT_NE(OddBoa(board.After(move)), OddBoa(board));
            }
        }
        ++boards;
    }
    // Guards against a search that finds next to nothing, with which the loop would pass without
    // testing much.
    EXPECT_GT(boards, 1000u);
}

} // namespace
} // namespace kelmory::testing
