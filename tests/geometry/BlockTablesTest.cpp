// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "geometry/SliderConstruct.h"

#include <gtest/gtest.h>

namespace kelmory {
namespace {

// Checks the corner and face tables of a block's three parts against values written out in full.
// The points are filled first and the faces second, afresh for each test; a face row holds indices
// into its own part's points, followed by the number of a normal. The two kinds of table therefore
// have to change together: reordering points without the faces would join the wrong corners.
class BlockTables : public ::testing::Test {
protected:
    void SetUp() override {
        tables_.MakeBlockPoints();
        tables_.MakeBlockFaces();
    }
    SliderConstruct tables_;
};

TEST_F(BlockTables, PointsAreTheCornersOfColumnCapAndPlate) {
    // The index encodes the corner: adding 1 makes x negative, adding 2 makes z positive and
    // adding 4 goes to the lower end. Point 6 is 4 + 2, so x = 0.75, y = -2, z = 0.75.
    const std::array<Vector3, 8> core = {{{0.75f, 2, -0.75f},
                                          {-0.75f, 2, -0.75f},
                                          {0.75f, 2, 0.75f},
                                          {-0.75f, 2, 0.75f},
                                          {0.75f, -2, -0.75f},
                                          {-0.75f, -2, -0.75f},
                                          {0.75f, -2, 0.75f},
                                          {-0.75f, -2, 0.75f}}};
    // Four rings of four corners from the top down, each ordered as in the core. The width narrows
    // from 1 to 0.75 between y = 4 and y = 3.75, and the last ring, points 12 to 15, coincides
    // with core points 0 to 3, so cap and column meet without a gap.
    const std::array<Vector3, 16> cap = {{{1, 4.25f, -1},
                                          {-1, 4.25f, -1},
                                          {1, 4.25f, 1},
                                          {-1, 4.25f, 1},
                                          {1, 4, -1},
                                          {-1, 4, -1},
                                          {1, 4, 1},
                                          {-1, 4, 1},
                                          {0.75f, 3.75f, -0.75f},
                                          {-0.75f, 3.75f, -0.75f},
                                          {0.75f, 3.75f, 0.75f},
                                          {-0.75f, 3.75f, 0.75f},
                                          {0.75f, 2, -0.75f},
                                          {-0.75f, 2, -0.75f},
                                          {0.75f, 2, 0.75f},
                                          {-0.75f, 2, 0.75f}}};
    // Here adding 2 makes y positive and adding 4 goes to the smaller rim, 0.25 further back in z.
    const std::array<Vector3, 8> plate = {{{1, -1, 1},
                                           {-1, -1, 1},
                                           {1, 1, 1},
                                           {-1, 1, 1},
                                           {0.75f, -0.75f, 0.75f},
                                           {-0.75f, -0.75f, 0.75f},
                                           {0.75f, 0.75f, 0.75f},
                                           {-0.75f, 0.75f, 0.75f}}};
    // Exact comparison works because every coordinate is a multiple of a quarter, which a float
    // holds without rounding.
    EXPECT_EQ(tables_.CorePoints, core);
    EXPECT_EQ(tables_.CapPoints, cap);
    EXPECT_EQ(tables_.PlatePoints, plate);
}

TEST_F(BlockTables, FacesListTheirCornersInStripOrderAndTheirNormal) {
    // Four corners make two triangles: 0, 1, 2 and then 1, 2, 3. The normals run +z, -z, +x, -x,
    // +y, -y from 0 to 5, so the top face, at y = 2, ends in 4.
    const BoxFaces core = {{{0, 1, 2, 3, 4},
                            {6, 7, 4, 5, 5},
                            {2, 3, 6, 7, 0},
                            {1, 0, 5, 4, 1},
                            {0, 2, 4, 6, 2},
                            {3, 1, 7, 5, 3}}};
    // A side strip runs down all four rings: 2, 3, 6, 7, 10, 11, 14, 15 is three quads sharing
    // their edges, under one normal. The top and bottom need only four corners; -1 fills the rest
    // and is not a point.
    const CapFaceTable cap = {{{0, 1, 2, 3, -1, -1, -1, -1, 4},
                               {14, 15, 12, 13, -1, -1, -1, -1, 5},
                               {2, 3, 6, 7, 10, 11, 14, 15, 0},
                               {1, 0, 5, 4, 9, 8, 13, 12, 1},
                               {0, 2, 4, 6, 8, 10, 12, 14, 2},
                               {3, 1, 7, 5, 11, 9, 15, 13, 3}}};
    // The corner lists equal the core's, but the first face looks along z instead of y, so the
    // normals differ.
    const BoxFaces plate = {{{0, 1, 2, 3, 0},
                             {6, 7, 4, 5, 1},
                             {2, 3, 6, 7, 4},
                             {1, 0, 5, 4, 5},
                             {0, 2, 4, 6, 2},
                             {3, 1, 7, 5, 3}}};
    EXPECT_EQ(tables_.CoreFaces, core);
    EXPECT_EQ(tables_.CapFaces, cap);
    EXPECT_EQ(tables_.PlateFaces, plate);
}

TEST_F(BlockTables, FillingAgainGivesTheSameTables) {
    // Starts from filled tables and swaps the order of the two calls, so a fill that added to old
    // values or relied on the other having run first would show up.
    SliderConstruct again = tables_;
    again.MakeBlockFaces();
    again.MakeBlockPoints();
    EXPECT_EQ(again.CorePoints, tables_.CorePoints);
    EXPECT_EQ(again.CapPoints, tables_.CapPoints);
    EXPECT_EQ(again.PlatePoints, tables_.PlatePoints);
    EXPECT_EQ(again.CoreFaces, tables_.CoreFaces);
    EXPECT_EQ(again.CapFaces, tables_.CapFaces);
    EXPECT_EQ(again.PlateFaces, tables_.PlateFaces);
}

} // namespace
} // namespace kelmory
