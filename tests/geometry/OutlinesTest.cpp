// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "geometry/SliderConstruct.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace kelmory {
namespace {

class Outlines : public ::testing::Test {
protected:
    void SetUp() override {
        tables_.BuildBodyShape();
        tables_.BuildTailShape();
        tables_.BuildHeadShape();
        tables_.BuildBoaShapes();
    }
    SliderConstruct tables_;
};

enum class Shape { Head, Body, Tail, Boa };

struct PointCase {
    Shape shape;
    int piece; // Boa only
    int index;
    double x;
    double y;
    double tolerance; // half a unit in the last place printed
};

Vector3 PointOf(const SliderConstruct& t, const PointCase& c) {
    const auto i = static_cast<std::size_t>(c.index);
    switch (c.shape) {
    case Shape::Head:
        return t.HeadShape[i];
    case Shape::Body:
        return t.BodyShape[i];
    case Shape::Tail:
        return t.TailShape[i];
    default:
        return t.BoaPiece(c.piece)[i];
    }
}

constexpr double Five = 0.6e-5;  // printed to five decimals
constexpr double Four = 0.6e-4;  // four
constexpr double Three = 0.6e-3; // three
using enum Shape;

const PointCase pointCases[] = {
    {Head, 0, 0, 0, 0.73333, Five},
    {Head, 0, 3, -0.125, 0.66667, Five},
    {Head, 0, 4, 0.125, 0.66667, Five},
    {Head, 0, 5, -0.25, 0.5, Five},
    {Head, 0, 6, 0.25, 0.5, Five},
    {Head, 0, 95, -0.24998, -1, Five},
    {Head, 0, 96, 0.25002, -1, Five},
    {Body, 0, 0, 0.25, 1, Five},
    {Body, 0, 1, -0.25, 1, Five},
    {Body, 0, 30, 0, 0.5, Five},
    {Body, 0, 31, -0.5, 0.5, Five},
    {Body, 0, 90, 0.5, -0.5, Five},
    {Body, 0, 91, 0, -0.5, Five},
    {Body, 0, 120, 0.25005, -1, Five}, // the exact pi would give 0.25
    {Body, 0, 121, -0.24995, -1, Five},
    {Tail, 0, 1, -0.25, 1, Five},
    {Tail, 0, 48, 0.10304, 0.2, Five},
    {Tail, 0, 50, 0.14692, 0.16667, Five},
    {Tail, 0, 89, 0.0104, -0.46667, Five},
    {Tail, 0, 90, 0.00005, -0.5, Five},
    {Boa, 1, 0, 0.433, 0, Three},
    {Boa, 1, 1, 0.5, 0, Three},
    {Boa, 1, 38, -0.2, 0.0196, Four},
    {Boa, 1, 39, -0.45, 0.3654, Four},
    {Boa, 1, 40, -0.25, -0.1111, Four},
    {Boa, 1, 41, -0.6875, 0.1594, Four},
    {Boa, 12, 0, -0.733, 0.839, Three},
    {Boa, 12, 1, -0.837, 0.733, Three},
    {Boa, 12, 98, 0.5733, 0.1195, Four},
    {Boa, 12, 99, -0.664, -0.5733, Four},
    {Boa, 12, 100, 0.625, -0.3333, Four},
    {Boa, 12, 101, -0.2835, -0.7778, Four},
    {Boa, 12, 120, 0.75, -1, Four},
    {Boa, 12, 121, -0.25, -1, Four},
};

TEST_F(Outlines, MatchTheKnownPoints) {
    for (const PointCase& c : pointCases) {
        SCOPED_TRACE(::testing::Message() << "shape " << static_cast<int>(c.shape) << ", piece "
                                          << c.piece << ", point " << c.index);
        const Vector3 p = PointOf(tables_, c);
        EXPECT_NEAR(p.x, c.x, c.tolerance);
        EXPECT_NEAR(p.y, c.y, c.tolerance);
        EXPECT_EQ(p.z, 1.0f);
    }
}

TEST_F(Outlines, UseThreePointOneFourOneFiveForPi) {
    // With the exact pi, sin(60 pi / 30) would be 0 and this point would sit at x = 0.25.
    EXPECT_EQ(tables_.BodyShape[120].x,
              static_cast<float>(1.0 / 4 - std::sin(60 * 3.1415 / 30) / 4));
    EXPECT_NE(tables_.BodyShape[120].x,
              static_cast<float>(1.0 / 4 - std::sin(60 * std::numbers::pi / 30) / 4));
}

TEST_F(Outlines, TheTailFollowsTheBodysEvenEdgeForItsFirst25Pairs) {
    for (std::size_t i = 0; i <= 48; i += 2) {
        EXPECT_EQ(tables_.TailShape[i], tables_.BodyShape[i]) << "point " << i;
    }
}

TEST_F(Outlines, AspsPiecesJoinIntoOneSnakeDownAColumn) {
    // Head above body above tail: each lower end meets the next upper end at x = +-0.25.
    struct Join {
        const char* name;
        Vector3 upperLeft, upperRight; // the end on the lower edge of the tile above
        Vector3 lowerLeft, lowerRight; // the end on the upper edge of the tile below
    };
    const Join joins[] = {
        {"head to body", tables_.HeadShape[96], tables_.HeadShape[95], tables_.BodyShape[0],
         tables_.BodyShape[1]},
        {"body to body", tables_.BodyShape[120], tables_.BodyShape[121], tables_.BodyShape[0],
         tables_.BodyShape[1]},
        {"body to tail", tables_.BodyShape[120], tables_.BodyShape[121], tables_.TailShape[0],
         tables_.TailShape[1]},
    };
    for (const Join& j : joins) {
        SCOPED_TRACE(j.name);
        EXPECT_NEAR(j.upperLeft.x, j.lowerLeft.x, 1e-4);
        EXPECT_NEAR(j.upperRight.x, j.lowerRight.x, 1e-4);
        EXPECT_EQ(j.upperLeft.y, -1.0f);
        EXPECT_EQ(j.lowerLeft.y, 1.0f);
    }
}

// The two points of a piece's first end (points 0, 1) or last end (120, 121).
enum End { First, Last };
std::array<Vector3, 2> EndOf(const SliderConstruct& t, int piece, End end) {
    const std::size_t at = end == First ? 0 : 120;
    return {t.BoaPiece(piece)[at], t.BoaPiece(piece)[at + 1]};
}

TEST_F(Outlines, BoaPiecesJoinTheirNeighboursInTheSolvedLayout) {
    // Solved, piece k stands in column k / 4, row k % 4. Below: a tile's lower edge meets the
    // upper edge of the tile under it; Beside: a tile's x = -1 edge meets the x = 1 edge of
    // the tile in the next column.
    enum Kind { Below, Beside };
    struct Join {
        int a;
        End endA;
        int b;
        End endB;
        Kind kind;
    };
    const Join joins[] = {
        {1, Last, 2, First, Below},   {2, Last, 3, First, Below},   {3, Last, 7, Last, Beside},
        {6, Last, 7, First, Below},   {5, Last, 6, First, Below},   {4, First, 5, First, Below},
        {4, Last, 8, Last, Beside},   {8, First, 9, First, Below},  {9, Last, 10, First, Below},
        {10, Last, 11, First, Below}, {11, Last, 15, Last, Beside}, {14, Last, 15, First, Below},
        {13, Last, 14, First, Below}, {12, Last, 13, First, Below},
    };
    // A side edge is reached only up to cos(3.1415 / 2), less than 1e-4, from either side,
    // so two pieces meeting there may lie up to twice that apart.
    for (const Join& j : joins) {
        SCOPED_TRACE(::testing::Message() << "piece " << j.a << " to piece " << j.b);
        auto a = EndOf(tables_, j.a, j.endA);
        const auto b = EndOf(tables_, j.b, j.endB);
        for (Vector3& p : a) { // into the frame of tile b
            (j.kind == Below ? p.y : p.x) += 2;
        }
        const double tolerance = j.kind == Below ? 1e-4 : 2e-4;
        const auto near = [tolerance](Vector3 p, Vector3 q) {
            return std::abs(p.x - q.x) < tolerance && std::abs(p.y - q.y) < 1e-4;
        };
        const bool joined =
            (near(a[0], b[0]) && near(a[1], b[1])) || (near(a[0], b[1]) && near(a[1], b[0]));
        EXPECT_TRUE(joined) << "(" << a[0].x << ", " << a[0].y << ") (" << a[1].x << ", " << a[1].y
                            << ") against (" << b[0].x << ", " << b[0].y << ") (" << b[1].x << ", "
                            << b[1].y << ")";
        if (j.kind == Beside) {
            for (const Vector3& p : b) {
                EXPECT_NEAR(p.x, 1, 1e-4);
            }
        }
    }
}

TEST_F(Outlines, EveryBoaPointLiesOnTheTileFace) {
    for (int piece = 1; piece <= 15; ++piece) {
        for (const Vector3& p : tables_.BoaPiece(piece)) {
            ASSERT_EQ(p.z, 1.0f) << "piece " << piece;
            ASSERT_LE(std::abs(p.x), 1.0f + 1e-4f) << "piece " << piece;
            ASSERT_LE(std::abs(p.y), 1.0f + 1e-4f) << "piece " << piece;
        }
    }
}

TEST_F(Outlines, BuildingAgainGivesTheSameTables) {
    SliderConstruct again;
    again.BuildBoaShapes();
    again.BuildHeadShape();
    again.BuildTailShape();
    again.BuildBodyShape();
    again.BuildBodyShape();
    EXPECT_EQ(again.HeadShape, tables_.HeadShape);
    EXPECT_EQ(again.BodyShape, tables_.BodyShape);
    EXPECT_EQ(again.TailShape, tables_.TailShape);
    EXPECT_EQ(again.BoaShapes, tables_.BoaShapes);
}

} // namespace
} // namespace kelmory
