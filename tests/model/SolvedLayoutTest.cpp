// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "BoardHelpers.h"

#include <gtest/gtest.h>

namespace kelmory {
namespace {

using testing::AspsSolvedRows;
using testing::BoaSolvedRows;
using testing::FromRows;

TEST(SolvedLayout, EachModeFillsItsTableWithTheEmptyCellTopLeft) {
    struct Case {
        PuzzleMode mode;
        testing::Rows rows;
    };
    for (const Case& c : {Case{AspsMode, AspsSolvedRows}, Case{BoaMode, BoaSolvedRows}}) {
        SCOPED_TRACE(c.mode);
        SliderHandling model;
        model.ResetPuzzle(c.mode);
        EXPECT_EQ(model.Grid(), FromRows(c.rows));
        EXPECT_EQ(model.Gap(), (Cell{0, 0}));
    }
}

TEST(SolvedLayout, AnUnknownModeKeepsTheTilesButResetsTheEmptyCell) {
    SliderHandling model;
    model.ResetPuzzle(BoaMode);
    model.SlideTile(SlideUp);
    const TileGrid before = model.Grid();
    for (PuzzleMode mode : {PuzzleMode{2}, PuzzleMode{-1}}) {
        model.SetSolvedGrid(mode);
        EXPECT_EQ(model.Grid(), before);
        EXPECT_EQ(model.Gap(), (Cell{0, 0}));
    }
}

} // namespace
} // namespace kelmory
