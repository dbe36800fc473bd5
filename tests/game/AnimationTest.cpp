// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "game/Animation.h"

#include <gtest/gtest.h>

namespace kelmory {
namespace {

// Each frame's turn of the layer, about 6 degrees more each time; the 14th stops short of
// the quarter turn at 1.466033 radians.
constexpr float TurnAngles[14] = {0.10471667f, 0.20943333f, 0.31415f,    0.41886667f, 0.52358335f,
                                  0.6283f,     0.73301667f, 0.83773333f, 0.94245f,    1.0471667f,
                                  1.1518834f,  1.2566f,     1.3613167f,  1.4660333f};
// Each frame's lift of the tile; the 9th stops short of the 2 units between rows.
constexpr float SlideLifts[9] = {0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 1.2f, 1.4f, 1.6f, 1.8f};

TEST(MoveFrames, ATurnTakesFourteenFramesTurningItsLayerByAboutSixDegreesEach) {
    struct Case {
        Move move;
        MovingPart::Kind layer;
        float sign; // "L" turns with positive angles
    };
    const Case cases[] = {{Move::TopLeft, MovingPart::Kind::TopLayer, 1},
                          {Move::TopRight, MovingPart::Kind::TopLayer, -1},
                          {Move::BottomLeft, MovingPart::Kind::BottomLayer, 1},
                          {Move::BottomRight, MovingPart::Kind::BottomLayer, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(MoveName(c.move));
        ASSERT_EQ(FrameCount(c.move), 14);
        for (int i = 1; i <= 14; ++i) {
            const AnimationStep step = MoveFrame(c.move, Cell{2, 0}, i);
            EXPECT_EQ(step.moving.kind, c.layer);
            EXPECT_FLOAT_EQ(step.offset, c.sign * TurnAngles[i - 1]) << "frame " << i;
        }
    }
}

TEST(MoveFrames, ASlideTakesNineFramesMovingTheTileTowardsTheEmptyCell) {
    struct Case {
        Move move;
        Cell gap;
        Cell tile; // below the empty cell for "Up", above it for "Down"
        float sign;
    };
    const Case cases[] = {{Move::Up, {2, 1}, {2, 2}, 1},
                          {Move::Down, {2, 1}, {2, 0}, -1},
                          {Move::Up, {3, 0}, {3, 1}, 1},
                          {Move::Down, {0, 3}, {0, 2}, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(MoveName(c.move));
        ASSERT_EQ(FrameCount(c.move), 9);
        for (int i = 1; i <= 9; ++i) {
            const AnimationStep step = MoveFrame(c.move, c.gap, i);
            EXPECT_EQ(step.moving, MovingPart::Tile(c.tile));
            EXPECT_FLOAT_EQ(step.offset, c.sign * SlideLifts[i - 1]) << "frame " << i;
        }
    }
}

} // namespace
} // namespace kelmory
