// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "BoardHelpers.h"

#include <gtest/gtest.h>

namespace kelmory {
namespace {

using testing::BoaSolvedRows;
using testing::FromRows;
using testing::Rows;

TEST(SlideTile, ThreeSlidesUpLiftTheColumnAndPutTheEmptyCellAtTheBottom) {
    SliderHandling model;
    model.ResetPuzzle(BoaMode);
    for (int i = 0; i < 3; ++i) {
        model.SlideTile(SlideUp);
    }
    EXPECT_EQ(model.Grid(),
              FromRows({{{1, 4, 8, 12}, {2, 5, 9, 13}, {3, 6, 10, 14}, {0, 7, 11, 15}}}));
    EXPECT_EQ(model.Gap(), (Cell{0, 3}));
}

TEST(SlideTile, DownBringsTheTileAboveIntoTheEmptyCell) {
    SliderHandling model;
    model.ResetPuzzle(BoaMode);
    model.SlideTile(SlideUp);
    model.SlideTile(SlideUp);
    model.SlideTile(SlideDown);
    EXPECT_EQ(model.Grid(),
              FromRows({{{1, 4, 8, 12}, {0, 5, 9, 13}, {2, 6, 10, 14}, {3, 7, 11, 15}}}));
    EXPECT_EQ(model.Gap(), (Cell{0, 1}));
}

TEST(SlideTile, ASlideFromOutsideTheBoardChangesNothing) {
    struct Case {
        const char* name;
        int slidesUpFirst; // puts the empty cell in row 0 or row 3
        SlideDirection direction;
    };
    for (const Case& c : {Case{"down from the top row", 0, SlideDown},
                          Case{"up from the bottom row", 3, SlideUp}}) {
        SCOPED_TRACE(c.name);
        SliderHandling model;
        model.ResetPuzzle(BoaMode);
        for (int i = 0; i < c.slidesUpFirst; ++i) {
            model.SlideTile(SlideUp);
        }
        const TileGrid grid = model.Grid();
        const Cell gap = model.Gap();
        model.SlideTile(c.direction);
        EXPECT_EQ(model.Grid(), grid);
        EXPECT_EQ(model.Gap(), gap);
    }
}

TEST(RotateLayer, TurnsOneRowAndCarriesTheEmptyCellAlong) {
    struct Case {
        const char* name;
        bool topLayer;
        TurnDirection direction;
        std::array<int, 4> turnedRow;
        Cell gap;
    };
    const Case cases[] = {
        {"top L", true, TurnLeft, {4, 8, 12, 0}, {3, 0}},
        {"top R", true, TurnRight, {12, 0, 4, 8}, {1, 0}},
        {"bottom L", false, TurnLeft, {7, 11, 15, 3}, {0, 0}},
        {"bottom R", false, TurnRight, {15, 3, 7, 11}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SliderHandling model;
        model.ResetPuzzle(BoaMode);
        model.RotateLayer(c.topLayer, c.direction);
        Rows expected = BoaSolvedRows;
        expected[c.topLayer ? 0 : 3] = c.turnedRow;
        EXPECT_EQ(model.Grid(), FromRows(expected));
        EXPECT_EQ(model.Gap(), c.gap);
    }
}

// Boards reached by scrambling, from a fixed list of seeds.
class RandomBoards : public ::testing::TestWithParam<std::uint64_t> {
protected:
    void SetUp() override {
        random_.Seed(GetParam());
        model_.ResetPuzzle(BoaMode);
        model_.ScramblePuzzle();
    }
    StandardRandom random_;
    SliderHandling model_{random_};
};

TEST_P(RandomBoards, EveryMoveIsUndoneByItsOpposite) {
    struct Move {
        void (*make)(SliderHandling&);
        void (*undo)(SliderHandling&);
    };
    const Move moves[] = {
        {[](SliderHandling& m) { m.RotateLayer(true, TurnLeft); },
         [](SliderHandling& m) { m.RotateLayer(true, TurnRight); }},
        {[](SliderHandling& m) { m.RotateLayer(true, TurnRight); },
         [](SliderHandling& m) { m.RotateLayer(true, TurnLeft); }},
        {[](SliderHandling& m) { m.RotateLayer(false, TurnLeft); },
         [](SliderHandling& m) { m.RotateLayer(false, TurnRight); }},
        {[](SliderHandling& m) { m.RotateLayer(false, TurnRight); },
         [](SliderHandling& m) { m.RotateLayer(false, TurnLeft); }},
    };
    const TileGrid grid = model_.Grid();
    const Cell gap = model_.Gap();
    for (const Move& move : moves) {
        move.make(model_);
        move.undo(model_);
        ASSERT_EQ(model_.Grid(), grid);
        ASSERT_EQ(model_.Gap(), gap);
    }
    // A slide is only offered while there is a tile to slide.
    if (gap.row < 3) {
        model_.SlideTile(SlideUp);
        model_.SlideTile(SlideDown);
        EXPECT_EQ(model_.Grid(), grid);
        EXPECT_EQ(model_.Gap(), gap);
    }
    if (gap.row > 0) {
        model_.SlideTile(SlideDown);
        model_.SlideTile(SlideUp);
        EXPECT_EQ(model_.Grid(), grid);
        EXPECT_EQ(model_.Gap(), gap);
    }
}

TEST_P(RandomBoards, FourQuarterTurnsOfALayerRestoreTheBoard) {
    const TileGrid grid = model_.Grid();
    const Cell gap = model_.Gap();
    for (bool top : {true, false}) {
        for (TurnDirection direction : {TurnLeft, TurnRight}) {
            for (int i = 0; i < 4; ++i) {
                model_.RotateLayer(top, direction);
            }
            EXPECT_EQ(model_.Grid(), grid);
            EXPECT_EQ(model_.Gap(), gap);
        }
    }
}

TEST_P(RandomBoards, SlidesKeepTheColumnAndTurnsKeepTheRowOfTheEmptyCell) {
    for (int step = 0; step < 50; ++step) {
        const Cell before = model_.Gap();
        if (step % 2 == 0) {
            model_.RotateLayer(step % 4 == 0, static_cast<TurnDirection>(step % 3 == 0));
            ASSERT_EQ(model_.Gap().row, before.row);
        } else {
            model_.SlideTile(before.row == 3 ? SlideDown : SlideUp);
            ASSERT_EQ(model_.Gap().column, before.column);
        }
        ASSERT_EQ(model_.Grid()(model_.Gap().column, model_.Gap().row), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomBoards, ::testing::Range<std::uint64_t>(1, 41));

} // namespace
} // namespace kelmory
