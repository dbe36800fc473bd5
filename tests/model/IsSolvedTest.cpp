// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "BoardHelpers.h"

#include <gtest/gtest.h>

namespace kelmory {
namespace {

using testing::AspsSolvedRows;
using testing::BoaSolvedRows;
using testing::FromRows;
using testing::Rows;

// Checks when a board counts as solved, first from a table of whole boards and then from the
// boards one move away from each mode's solved layout. Each table entry is loaded with SetBoard
// into a new model and judged in both modes, so an entry states two verdicts. The second test
// starts from ResetPuzzle instead and tries the moves the model offers there.
struct SolvedCase {
    const char* name;
    Rows rows;
    bool asps; // solved in mode 0
    bool boa;  // solved in mode 1
};

// In the boards expected to pass in mode 0 the empty cell is in row 0 or row 3. Mode 1 is
// stricter: sliding the empty cell to row 3 keeps a Boa board solved for Asps but not for Boa.
// Turning the whole cylinder changes neither verdict, while turning one layer alone spoils both.
const SolvedCase solvedCases[] = {
    {"Asps solved layout", AspsSolvedRows, true, false},
    {"Boa solved layout", BoaSolvedRows, true, true},
    {"Asps, empty cell slid to the bottom of column 0",
     {{{1, 5, 9, 13}, {2, 6, 10, 14}, {3, 6, 10, 14}, {0, 7, 11, 15}}},
     true,
     false},
    {"Asps, snakes of columns 1 and 2 exchanged",
     {{{0, 9, 5, 13}, {1, 10, 6, 14}, {2, 10, 6, 14}, {3, 11, 7, 15}}},
     true,
     false},
    {"Asps, whole cylinder turned one column higher",
     {{{13, 0, 5, 9}, {14, 1, 6, 10}, {14, 2, 6, 10}, {15, 3, 7, 11}}},
     true,
     false},
    {"Asps, empty cell in row 1",
     {{{1, 5, 9, 13}, {0, 6, 10, 14}, {2, 6, 10, 14}, {3, 7, 11, 15}}},
     false,
     false},
    {"Asps, empty cell in row 2",
     {{{1, 5, 9, 13}, {2, 6, 10, 14}, {0, 6, 10, 14}, {3, 7, 11, 15}}},
     false,
     false},
    {"Asps, a column reading 5, 6, 7, 6",
     {{{0, 5, 9, 13}, {1, 6, 10, 14}, {2, 7, 10, 14}, {3, 6, 11, 15}}},
     false,
     false},
    {"Asps, snake 0 in the wrong order",
     {{{0, 5, 9, 13}, {2, 6, 10, 14}, {1, 6, 10, 14}, {3, 7, 11, 15}}},
     false,
     false},
    {"Asps, tail piece of another snake below snake 0",
     {{{0, 5, 9, 13}, {1, 6, 10, 14}, {2, 6, 10, 14}, {7, 3, 11, 15}}},
     false,
     false},
    {"Asps, top layer turned once",
     {{{5, 9, 13, 0}, {1, 6, 10, 14}, {2, 6, 10, 14}, {3, 7, 11, 15}}},
     false,
     false},
    {"Boa, whole cylinder turned one column higher",
     {{{12, 0, 4, 8}, {13, 1, 5, 9}, {14, 2, 6, 10}, {15, 3, 7, 11}}},
     true,
     true},
    {"Boa, only the top layer turned once",
     {{{4, 8, 12, 0}, {1, 5, 9, 13}, {2, 6, 10, 14}, {3, 7, 11, 15}}},
     false,
     false},
    {"Boa, empty cell in row 3",
     {{{1, 4, 8, 12}, {2, 5, 9, 13}, {3, 6, 10, 14}, {0, 7, 11, 15}}},
     true,
     false},
    {"Boa, two tiles of one column exchanged",
     {{{0, 4, 8, 12}, {1, 6, 9, 13}, {2, 5, 10, 14}, {3, 7, 11, 15}}},
     false,
     false},
};

TEST(IsSolved, JudgesEachBoardInBothModes) {
    for (const SolvedCase& c : solvedCases) {
        SCOPED_TRACE(c.name);
        SliderHandling model;
        // Stops the test if the board is refused, as the verdicts below would then be about some
        // other board.
        ASSERT_TRUE(model.SetBoard(FromRows(c.rows)));
        // The mode is passed with the question, and both are asked of the same untouched board.
        EXPECT_EQ(model.IsSolved(PuzzleMode::Asps), c.asps);
        EXPECT_EQ(model.IsSolved(PuzzleMode::Boa), c.boa);
    }
}

TEST(IsSolved, NoSingleMoveFromTheSolvedLayoutIsSolved) {
    for (PuzzleMode mode : {PuzzleMode::Asps, PuzzleMode::Boa}) {
        for (Move move : AllMoves) {
            // A new model for each move, so that moves do not add up.
            SliderHandling model;
            model.ResetPuzzle(mode);
            // Down is skipped here: the empty cell starts in row 0 and has no tile above it.
            // Making it anyway would leave the layout solved and fail the check below.
            if (!model.CanMake(move)) {
                continue;
            }
            model.MakeMove(move);
            EXPECT_FALSE(model.IsSolved(mode)) << MoveName(move) << " in mode " << ModeCode(mode);
        }
    }
}

} // namespace
} // namespace kelmory
