// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "BoardHelpers.h"

#include <gtest/gtest.h>

namespace kelmory {
namespace {

using testing::BoaSolvedRows;
using testing::FromRows;
using testing::Rows;

// Checks the moves themselves: slides within the empty cell's column, quarter turns of the top and
// bottom rows, and the pairing of each move with its inverse. The first tests start from the Boa
// layout, where every tile is different, so a misplaced tile shows. The RandomBoards tests then
// repeat the general rules on scrambled boards, one for each seed. Throughout, the position given
// by Gap() is checked along with the grid, since the two must change together.
TEST(SlideTile, ThreeSlidesUpLiftTheColumnAndPutTheEmptyCellAtTheBottom) {
    SliderHandling model;
    model.ResetPuzzle(PuzzleMode::Boa);
    for (int i = 0; i < 3; ++i) {
        model.SlideTile(SlideDirection::Up);
    }
    // Tiles 1, 2 and 3 have each risen one row, and the other columns are untouched.
    EXPECT_EQ(model.Grid(),
              FromRows({{{1, 4, 8, 12}, {2, 5, 9, 13}, {3, 6, 10, 14}, {0, 7, 11, 15}}}));
    EXPECT_EQ(model.Gap(), (Cell{0, 3}));
}

TEST(SlideTile, DownBringsTheTileAboveIntoTheEmptyCell) {
    SliderHandling model;
    model.ResetPuzzle(PuzzleMode::Boa);
    model.SlideTile(SlideDirection::Up);
    model.SlideTile(SlideDirection::Up);
    model.SlideTile(SlideDirection::Down);
    // After two slides up column 0 reads 1, 2, 0, 3. The slide down drops tile 2 from row 1 to row
    // 2, which leaves 1, 0, 2, 3.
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
    for (const Case& c : {Case{"down from the top row", 0, SlideDirection::Down},
                          Case{"up from the bottom row", 3, SlideDirection::Up}}) {
        SCOPED_TRACE(c.name);
        SliderHandling model;
        model.ResetPuzzle(PuzzleMode::Boa);
        for (int i = 0; i < c.slidesUpFirst; ++i) {
            model.SlideTile(SlideDirection::Up);
        }
        // Copies, taken before the slide, so that they still hold the old state when compared
        // below.
        const TileGrid grid = model.Grid();
        const Cell gap = model.Gap();
        model.SlideTile(c.direction);
        EXPECT_EQ(model.Grid(), grid);
        EXPECT_EQ(model.Gap(), gap);
    }
}

TEST(SlideTile, IsOfferedOnlyWhileThereIsATileToSlide) {
    struct Case {
        int gapRow;
        bool up, down;
    };
    // Up needs a tile below the empty cell and Down needs one above it, so each edge row loses one
    // direction and the middle rows offer both.
    for (const Case& c :
         {Case{0, true, false}, Case{1, true, true}, Case{2, true, true}, Case{3, false, true}}) {
        SCOPED_TRACE(c.gapRow);
        SliderHandling model;
        model.ResetPuzzle(PuzzleMode::Boa);
        // Every slide up moves the empty cell down one row, so `gapRow` slides from the solved
        // layout put it in that row.
        for (int i = 0; i < c.gapRow; ++i) {
            model.SlideTile(SlideDirection::Up);
        }
        EXPECT_EQ(model.CanSlide(SlideDirection::Up), c.up);
        EXPECT_EQ(model.CanMake(Move::Up), c.up);
        EXPECT_EQ(model.CanSlide(SlideDirection::Down), c.down);
        EXPECT_EQ(model.CanMake(Move::Down), c.down);
        // Turns need no empty cell in a particular place and stay on offer in every row.
        for (Move turn : {Move::TopLeft, Move::TopRight, Move::BottomLeft, Move::BottomRight}) {
            EXPECT_TRUE(model.CanMake(turn));
        }
    }
}

TEST(Move, EachButtonsMoveAndItsInverse) {
    struct Case {
        Move move;
        Move inverse;
        const char* name;
    };
    const Case cases[] = {
        {Move::TopLeft, Move::TopRight, "TopL"},
        {Move::TopRight, Move::TopLeft, "TopR"},
        {Move::BottomLeft, Move::BottomRight, "BottomL"},
        {Move::BottomRight, Move::BottomLeft, "BottomR"},
        {Move::Up, Move::Down, "Up"},
        {Move::Down, Move::Up, "Down"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Inverse(c.move), c.inverse);
        EXPECT_EQ(MoveName(c.move), c.name);
        // Takes the move apart and puts it together again. Slides and turns have different parts,
        // so the kind is asked first.
        if (IsSlide(c.move)) {
            EXPECT_EQ(SlideMove(SlideOf(c.move)), c.move);
        } else {
            EXPECT_EQ(TurnMove(LayerOf(c.move), TurnOf(c.move)), c.move);
        }
    }
}

TEST(RotateLayer, TurnsOneRowAndCarriesTheEmptyCellAlong) {
    struct Case {
        const char* name;
        Layer layer;
        TurnDirection direction;
        // A left turn moves each value one column lower, and the one in column 0 wraps round to
        // column 3: 0, 4, 8, 12 becomes 4, 8, 12, 0.
        std::array<int, 4> turnedRow;
        // The empty cell starts at column 0, row 0, so only the top turns move it.
        Cell gap;
    };
    const Case cases[] = {
        {"top L", Layer::Top, TurnDirection::Left, {4, 8, 12, 0}, {3, 0}},
        {"top R", Layer::Top, TurnDirection::Right, {12, 0, 4, 8}, {1, 0}},
        {"bottom L", Layer::Bottom, TurnDirection::Left, {7, 11, 15, 3}, {0, 0}},
        {"bottom R", Layer::Bottom, TurnDirection::Right, {15, 3, 7, 11}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SliderHandling model;
        model.ResetPuzzle(PuzzleMode::Boa);
        model.RotateLayer(c.layer, c.direction);
        Rows expected = BoaSolvedRows;
        // The layers are rows 0 and 3; the two middle rows must stay as they were.
        expected[c.layer == Layer::Top ? 0 : 3] = c.turnedRow;
        EXPECT_EQ(model.Grid(), FromRows(expected));
        EXPECT_EQ(model.Gap(), c.gap);
    }
}

// Boards reached by scrambling, from a fixed list of seeds.
class RandomBoards : public ::testing::TestWithParam<std::uint64_t> {
protected:
    void SetUp() override {
        // Seeded before the scramble draws from it, so that a failing seed gives the same board
        // again.
        random_.Seed(GetParam());
        model_.ResetPuzzle(PuzzleMode::Boa);
        model_.ScramblePuzzle();
    }
    StandardRandom random_;
    // Constructed from `random_`, which must stay declared above it: members are constructed in
    // the order of their declaration.
    SliderHandling model_{random_};
};

TEST_P(RandomBoards, EveryMoveIsUndoneByItsInverse) {
    const TileGrid grid = model_.Grid();
    const Cell gap = model_.Gap();
    for (Move move : AllMoves) {
        SCOPED_TRACE(MoveName(move));
        // A slide is only offered while there is a tile to slide.
        if (!model_.CanMake(move)) {
            // Turns are possible on every board, so only a slide may be refused.
            EXPECT_TRUE(IsSlide(move));
            continue;
        }
        model_.MakeMove(move);
        EXPECT_TRUE(model_.CanMake(Inverse(move)));
        model_.MakeMove(Inverse(move));
        // The next move starts from this same board, so the loop stops here if the undo failed.
        ASSERT_EQ(model_.Grid(), grid);
        ASSERT_EQ(model_.Gap(), gap);
    }
}

TEST_P(RandomBoards, FourQuarterTurnsOfALayerRestoreTheBoard) {
    const TileGrid grid = model_.Grid();
    const Cell gap = model_.Gap();
    for (Layer layer : {Layer::Top, Layer::Bottom}) {
        for (TurnDirection direction : {TurnDirection::Left, TurnDirection::Right}) {
            // Four quarter turns take each tile through all four columns and back. The board is
            // then as it was, and the next direction needs no reset.
            for (int i = 0; i < 4; ++i) {
                model_.RotateLayer(layer, direction);
            }
            EXPECT_EQ(model_.Grid(), grid);
            EXPECT_EQ(model_.Gap(), gap);
        }
    }
}

TEST_P(RandomBoards, SlidesKeepTheColumnAndTurnsKeepTheRowOfTheEmptyCell) {
    for (int step = 0; step < 50; ++step) {
        const Cell before = model_.Gap();
        // Even steps turn and odd steps slide. The two remainders vary layer and direction: step 0
        // is top right, step 2 bottom left, step 4 top left and step 6 bottom right.
        if (step % 2 == 0) {
            model_.RotateLayer(step % 4 == 0 ? Layer::Top : Layer::Bottom,
                               step % 3 == 0 ? TurnDirection::Right : TurnDirection::Left);
            ASSERT_EQ(model_.Gap().row, before.row);
        } else {
            // Down from row 3 and Up from the others, so there is always a tile to slide.
            model_.SlideTile(before.row == 3 ? SlideDirection::Down : SlideDirection::Up);
            ASSERT_EQ(model_.Gap().column, before.column);
        }
        // The reported position must really hold the empty cell.
        ASSERT_EQ(model_.Grid()(model_.Gap().column, model_.Gap().row), 0);
    }
}

// The end of the range is not included: the seeds are 1 to 40.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomBoards, ::testing::Range<std::uint64_t>(1, 41));

} // namespace
} // namespace kelmory
