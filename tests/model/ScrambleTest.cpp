// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "BoardHelpers.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace kelmory {
namespace {

using testing::FixedRandom;

// With every draw 0: 55 passes, each one quarter turn "L" of the top layer and then one
// slide, "Up" until the empty cell reaches row 3 and "Down" from there. Applies that
// sequence to `model` and returns how many draws it takes.
int ApplyShortestScramble(SliderHandling& model) {
    int draws = 1; // the pass count
    for (int pass = 0; pass < 55; ++pass) {
        draws += 2; // layer, turn
        model.RotateLayer(Layer::Top, TurnDirection::Left);
        const int row = model.Gap().row;
        if (row == 1 || row == 2) {
            ++draws; // direction
        }
        ++draws; // slide count
        model.SlideTile(row == 3 ? SlideDirection::Down : SlideDirection::Up);
    }
    return draws;
}

TEST(ScramblePuzzle, DrawsOfZeroMakeTheShortestScramble) {
    FixedRandom zero(0.0);
    SliderHandling model(zero);
    model.ResetPuzzle(PuzzleMode::Boa);
    model.ScramblePuzzle();

    SliderHandling expected;
    expected.ResetPuzzle(PuzzleMode::Boa);
    const int draws = ApplyShortestScramble(expected);
    EXPECT_EQ(model.Grid(), expected.Grid());
    EXPECT_EQ(model.Gap(), expected.Gap());
    EXPECT_EQ(zero.draws, draws);
}

// With every draw just below 1: 65 passes, each a half turn of the top layer, a half turn
// of the bottom layer, then as many slides as fit: "Up" from row 0, "Down" from anywhere
// else.
TEST(ScramblePuzzle, DrawsJustBelowOneMakeTheLongestScramble) {
    FixedRandom high(std::nextafter(1.0, 0.0));
    SliderHandling model(high);
    model.ResetPuzzle(PuzzleMode::Boa);
    model.ScramblePuzzle();

    SliderHandling expected;
    expected.ResetPuzzle(PuzzleMode::Boa);
    int draws = 1;
    for (int pass = 0; pass < 65; ++pass) {
        draws += 4; // layer, turn, second turn, slide count
        for (Layer layer : {Layer::Top, Layer::Bottom}) {
            expected.RotateLayer(layer, TurnDirection::Left);
            expected.RotateLayer(layer, TurnDirection::Left);
        }
        const int row = expected.Gap().row;
        if (row == 1 || row == 2) {
            ++draws;
        }
        const SlideDirection direction = row == 0 ? SlideDirection::Up : SlideDirection::Down;
        const int slides = row == 0 ? 3 : row;
        for (int i = 0; i < slides; ++i) {
            expected.SlideTile(direction);
        }
    }
    EXPECT_EQ(model.Grid(), expected.Grid());
    EXPECT_EQ(model.Gap(), expected.Gap());
    EXPECT_EQ(high.draws, draws);
}

TEST(ScramblePuzzle, KeepsOneEmptyCellAndTheSameTilesWhateverTheDraws) {
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE(seed);
        StandardRandom random;
        random.Seed(seed);
        SliderHandling model(random);
        model.ResetPuzzle(seed % 2 == 0 ? PuzzleMode::Asps : PuzzleMode::Boa);
        TileGrid before = model.Grid();
        model.ScramblePuzzle();

        Cell gap;
        ASSERT_TRUE(FindGap(model.Grid(), gap));
        ASSERT_EQ(gap, model.Gap());
        std::array<int, 16> tilesBefore{}, tilesAfter{};
        for (int column = 0; column < BoardSize; ++column) {
            for (int row = 0; row < BoardSize; ++row) {
                ++tilesBefore[before(column, row)];
                ++tilesAfter[model.Grid()(column, row)];
            }
        }
        ASSERT_EQ(tilesBefore, tilesAfter);
    }
}

TEST(ScramblePuzzle, StartsFromTheBoardAsItStands) {
    // A solved Asps board that is not the standard layout: snakes 1 and 2 swapped, the
    // empty cell at the bottom of column 0.
    const TileGrid solvedOtherwise =
        testing::FromRows({{{1, 9, 5, 13}, {2, 10, 6, 14}, {3, 10, 6, 14}, {0, 11, 7, 15}}});
    FixedRandom zero(0.0);
    SliderHandling model(zero);
    ASSERT_TRUE(model.SetBoard(solvedOtherwise));
    model.ScramblePuzzle();

    SliderHandling expected;
    ASSERT_TRUE(expected.SetBoard(solvedOtherwise));
    ApplyShortestScramble(expected);
    EXPECT_EQ(model.Grid(), expected.Grid());
    EXPECT_EQ(model.Gap(), expected.Gap());
}

TEST(ScramblePuzzle, ScramblesOfOneRunDiffer) {
    SliderHandling model;
    model.InitPuzzle(PuzzleMode::Boa);
    model.ScramblePuzzle();
    const TileGrid first = model.Grid();
    model.ResetPuzzle(PuzzleMode::Boa);
    model.ScramblePuzzle();
    EXPECT_NE(model.Grid(), first);
}

} // namespace
} // namespace kelmory
