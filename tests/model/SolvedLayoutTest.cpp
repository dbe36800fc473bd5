// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "BoardHelpers.h"

#include <gtest/gtest.h>

namespace kelmory {
namespace {

using testing::AspsSolvedRows;
using testing::BoaSolvedRows;
using testing::FromRows;

// Checks the two starting layouts that ResetPuzzle fills in, and the conversion between a mode and
// its number in both directions.
TEST(SolvedLayout, EachModeFillsItsTableWithTheEmptyCellTopLeft) {
    struct Case {
        PuzzleMode mode;
        testing::Rows rows;
    };
    for (const Case& c :
         {Case{PuzzleMode::Asps, AspsSolvedRows}, Case{PuzzleMode::Boa, BoaSolvedRows}}) {
        SCOPED_TRACE(ModeCode(c.mode));
        SliderHandling model;
        model.ResetPuzzle(c.mode);
        EXPECT_EQ(model.Grid(), FromRows(c.rows));
        EXPECT_EQ(model.Gap(), (Cell{0, 0}));
    }
}

TEST(SolvedLayout, OnlyTheNumbers0And1StandForAMode) {
    EXPECT_EQ(ModeFromCode(0), PuzzleMode::Asps);
    EXPECT_EQ(ModeFromCode(1), PuzzleMode::Boa);
    // Numbers on both sides of the valid pair. 256 has a low byte of 0, so a conversion that
    // narrowed to eight bits before checking would take it for Asps.
    for (int code : {2, -1, 256, 32767}) {
        EXPECT_EQ(ModeFromCode(code), std::nullopt) << code;
    }
    EXPECT_EQ(ModeCode(PuzzleMode::Asps), 0);
    EXPECT_EQ(ModeCode(PuzzleMode::Boa), 1);
}
} // namespace
} // namespace kelmory
