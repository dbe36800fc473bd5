// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "geometry/Segments.h"
#include "geometry/SliderConstruct.h"

#include <cstring>
#include <gtest/gtest.h>
#include <ostream>

namespace kelmory {

// Checks single vertices filled by MakeVertex, then the complete array that
// SliderConstruct::AssembleVertices lays out: its size, colours, normals, heights and closing
// vertices. The array tests read one copy, built once for the whole suite, and work out indices
// from the segment tables or state them as plain numbers. Expected values go through MakeVertex
// too, so a failure in its own test makes the placement tests doubtful. The stream operator lets
// GoogleTest print a vertex readably when a comparison fails; it returns the stream to decimal
// after the hexadecimal colour.
std::ostream& operator<<(std::ostream& out, const PuzzleVertex& v) {
    return out << "{(" << v.x << ", " << v.y << ", " << v.z << "), n(" << v.nx << ", " << v.ny
               << ", " << v.nz << "), " << std::hex << v.colour << std::dec << "}";
}

namespace {

TEST(MakeVertex, NamesSixAxisNormalsAndNoneForAnyOtherCode) {
    struct Case {
        NormalCode code;
        float nx, ny, nz;
    };
    // Codes 0 to 5 give +z, -z, +x, -x, +y and -y. The last three lie outside that range on both
    // sides and must give a zero normal.
    const Case cases[] = {
        {0, 0, 0, 1},  {1, 0, 0, -1}, {2, 1, 0, 0},  {3, -1, 0, 0},    {4, 0, 1, 0},
        {5, 0, -1, 0}, {6, 0, 0, 0},  {-1, 0, 0, 0}, {32767, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        PuzzleVertex v;
        MakeVertex(v, MakeVector(1.5f, -2, 3), c.code, 0xFF123456);
        EXPECT_EQ(v, (PuzzleVertex{1.5f, -2, 3, c.nx, c.ny, c.nz, 0xFF123456}));
    }
}

class VertexArray : public ::testing::Test {
protected:
    // GoogleTest runs this once before the suite's first test, so the tests must only read the
    // shared objects. The tables come first because the vertices are assembled from them.
    static void SetUpTestSuite() {
        tables_ = new SliderConstruct;
        vertices_ = new std::vector<PuzzleVertex>(tables_->AssembleVertices());
    }
    static void TearDownTestSuite() {
        delete vertices_;
        delete tables_;
    }
    // The index is not checked against the array's size, so callers must stay within it.
    static const PuzzleVertex& V(int v) { return (*vertices_)[static_cast<std::size_t>(v)]; }
    // Takes x and y from the outline point but z from the argument, because one outline point
    // serves both the lower and the raised vertices.
    static PuzzleVertex Expected(Vector3 p, float z, NormalCode code, std::uint32_t colour) {
        PuzzleVertex v;
        MakeVertex(v, MakeVector(p.x, p.y, z), code, colour);
        return v;
    }
    static Vector3 Shifted(Vector3 p, float dx) { return MakeVector(p.x + dx, p.y, p.z); }
    static SliderConstruct* tables_;
    static std::vector<PuzzleVertex>* vertices_;
};

SliderConstruct* VertexArray::tables_ = nullptr;
std::vector<PuzzleVertex>* VertexArray::vertices_ = nullptr;

TEST_F(VertexArray, HoldsExactlyTheWholeLayout) {
    // Asserted rather than expected: the loop below indexes without a bounds check, so a wrong
    // size must end the test here.
    ASSERT_EQ(vertices_->size(), 6639u);
    // 185892 / 6639 = 28 bytes a vertex: six floats and a 32-bit colour, with no padding.
    EXPECT_EQ(vertices_->size() * sizeof(PuzzleVertex), 185892u);
    for (int v = 0; v < VertexCount; ++v) {
        // Every colour of the scene is opaque, so an unwritten vertex shows as alpha 0.
        ASSERT_EQ(V(v).colour >> 24, 0xFFu) << "vertex " << v << " was never written";
    }
}

TEST_F(VertexArray, EachSegmentHasItsColourAndNormal) {
    struct Case {
        const char* name;
        Segment segment;
        std::uint32_t colour;
        float ny, nz; // walls point +y, faces +z
    };
    std::vector<Case> cases = {
        {"body wall", BodyWallSegment, WallColour, 1, 0},
        {"body face", BodyFaceSegment, BlackColour, 0, 1},
        {"tail wall", TailWallSegment, WallColour, 1, 0},
        {"tail face", TailFaceSegment, BlackColour, 0, 1},
        {"head wall", HeadWallSegment, WallColour, 1, 0},
        // The face opens on the wall's last vertex, which keeps the wall's colour and normal.
        {"head face", {HeadFaceSegment.first + 1, HeadFaceSegment.count - 1}, BlackColour, 0, 1},
    };
    // Boa pieces are numbered from 1, unlike the plates below, which count from 0.
    for (int t = 1; t <= BoaPieceCount; ++t) {
        cases.push_back({"boa wall", BoaWallSegment(t), BoaWallColour, 1, 0});
        cases.push_back({"boa face", BoaFaceSegment(t), BoaFaceColour, 0, 1});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.name << " from " << c.segment.first);
        for (int v = c.segment.first; v <= c.segment.Last(); ++v) {
            ASSERT_EQ(V(v).colour, c.colour) << "vertex " << v;
            ASSERT_EQ(V(v).ny, c.ny) << "vertex " << v;
            ASSERT_EQ(V(v).nz, c.nz) << "vertex " << v;
        }
    }
    const std::uint32_t plateColours[] = {WhiteColour, RedColour, YellowColour, GreenColour,
                                          MagentaColour};
    for (int plate = 0; plate < PlateCount; ++plate) {
        for (int v = PlateSegment(plate).first; v <= PlateSegment(plate).Last(); ++v) {
            ASSERT_EQ(V(v).colour, plateColours[plate]) << "vertex " << v;
        }
    }
    // Runs across everything from the core's start to the cap's end, so any segment laid out
    // between the two must be black as well.
    for (int v = CoreSegment.first; v <= CapSegment.Last(); ++v) {
        ASSERT_EQ(V(v).colour, BlackColour) << "vertex " << v;
    }
}

TEST_F(VertexArray, WallsRiseAQuarterFromTheTileAndFacesLieOnTop) {
    std::vector<Segment> walls = {BodyWallSegment, TailWallSegment, HeadWallSegment};
    std::vector<Segment> faces = {BodyFaceSegment, TailFaceSegment, HeadFaceSegment};
    for (int t = 1; t <= BoaPieceCount; ++t) {
        walls.push_back(BoaWallSegment(t));
        faces.push_back(BoaFaceSegment(t));
    }
    for (const Segment& wall : walls) {
        for (int v = wall.first; v <= wall.Last(); ++v) {
            // Wall vertices come in pairs, the lower at an even offset and the raised one at the
            // odd offset after it. The head wall's last vertex is a raised one, so the head face
            // can share it and still pass the face check below.
            ASSERT_EQ(V(v).z, (v - wall.first) % 2 == 0 ? 1.0f : 1.25f) << "vertex " << v;
        }
    }
    for (const Segment& face : faces) {
        for (int v = face.first; v <= face.Last(); ++v) {
            ASSERT_EQ(V(v).z, 1.25f) << "vertex " << v;
        }
    }
}

TEST_F(VertexArray, BlocksComeFirstAndPiecesFollowTheirOutlines) {
    const SliderConstruct& t = *tables_;
    struct Case {
        int vertex;
        PuzzleVertex expected;
    };
    // Walls do not follow the outline in index order. The tail wall starts at 552, so vertex 642
    // opens pair 45 and takes point 90, while 644 opens pair 46 and takes point 89.
    const Case cases[] = {
        {0, {0.75f, 2, -0.75f, 0, 1, 0, BlackColour}},
        {64, {1, -1, 1, 0, 0, 1, WhiteColour}},
        {184, Expected(t.BodyShape[0], 1.0f, 4, WallColour)},
        {185, Expected(t.BodyShape[0], 1.25f, 4, WallColour)},
        {306, Expected(t.BodyShape[121], 1.0f, 4, WallColour)},
        {430, Expected(t.BodyShape[0], 1.25f, 0, BlackColour)},
        {551, Expected(t.BodyShape[121], 1.25f, 0, BlackColour)},
        {642, Expected(t.TailShape[90], 1.0f, 4, WallColour)},
        {644, Expected(t.TailShape[89], 1.0f, 4, WallColour)},
        {826, Expected(t.TailShape[90], 1.25f, 0, BlackColour)},
        {925, Expected(t.HeadShape[95], 1.0f, 4, WallColour)},
        {1022, Expected(t.HeadShape[0], 1.25f, 4, WallColour)},
        {1023, Expected(t.HeadShape[1], 1.25f, 0, BlackColour)},
        {1118, Expected(t.HeadShape[96], 1.25f, 0, BlackColour)},
        {1119, Expected(t.BoaPiece(1)[0], 1.0f, 4, BoaWallColour)},
        {1365, Expected(t.BoaPiece(1)[0], 1.25f, 0, BoaFaceColour)},
        // The last vertex: piece 15's end turning the corner, pushed out by a quarter.
        {6638, Expected(Shifted(t.BoaPiece(15)[121], 0.25f), 1.25f, 0, BoaFaceColour)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(V(c.vertex), c.expected) << "vertex " << c.vertex;
    }
}

TEST_F(VertexArray, WallsCloseOnTheirFirstPair) {
    struct Case {
        int copy;
        int original;
    };
    // Each wall ends by repeating its first lower and raised vertices, which closes the strip. The
    // body wall has 122 pairs from 184, so its copies stand at 184 + 244 = 428 and 429.
    std::vector<Case> cases = {{428, 184}, {429, 185},  {734, 552},
                               {735, 553}, {1021, 827}, {1022, 828}};
    for (int t = 1; t <= BoaPieceCount; ++t) {
        const int base = BoaWallSegment(t).first;
        cases.push_back({base + 244, base});
        cases.push_back({base + 245, base + 1});
    }
    for (const Case& c : cases) {
        EXPECT_EQ(V(c.copy), V(c.original)) << "vertex " << c.copy << " against " << c.original;
    }
}

TEST_F(VertexArray, BoaPiecesTurningACornerReachBeyondTheSideEdge) {
    for (int t = 1; t <= BoaPieceCount; ++t) {
        SCOPED_TRACE(::testing::Message() << "piece " << t);
        // Pieces not named here keep a shift of 0, so the same checks prove that their ends stay
        // on the outline.
        float shift = 0;
        if (t == 3 || t == 4 || t == 11) {
            shift = -0.25f;
        } else if (t == 7 || t == 8 || t == 15) {
            shift = 0.25f;
        }
        // Wall offsets 120 to 123 are the pairs for outline points 120 and 121, while the face
        // holds those points at offsets 120 and 121 directly.
        const int wall = BoaWallSegment(t).first;
        const int face = BoaFaceSegment(t).first;
        const auto& outline = tables_->BoaPiece(t);
        // Raised wall and face vertices of the last pair move; the unraised ones stay.
        EXPECT_EQ(V(wall + 121).x, outline[120].x + shift);
        EXPECT_EQ(V(wall + 123).x, outline[121].x + shift);
        EXPECT_EQ(V(face + 120).x, outline[120].x + shift);
        EXPECT_EQ(V(face + 121).x, outline[121].x + shift);
        EXPECT_EQ(V(wall + 120).x, outline[120].x);
        EXPECT_EQ(V(wall + 122).x, outline[121].x);
        EXPECT_EQ(V(wall + 119).x, outline[118].x);
    }
    // Piece 3's wall starts at 1119 + 2 * 368 = 1855, so 1975 and 1976 are its offsets 120 and
    // 121, a lower vertex and the shifted one above it. In the same way 2711 and 2712 belong to
    // piece 5, which has no shift.
    EXPECT_FLOAT_EQ(V(1976).x, V(1975).x - 0.25f);
    EXPECT_EQ(V(2712).x, V(2711).x);
}

TEST_F(VertexArray, IsTheSameEveryTime) {
    SliderConstruct again;
    const std::vector<PuzzleVertex> second = again.AssembleVertices();
    // Compares bytes rather than values, which is stricter than float equality: 0.0 and -0.0 would
    // count as different.
    EXPECT_EQ(std::memcmp(second.data(), vertices_->data(), second.size() * sizeof(PuzzleVertex)),
              0);
}

} // namespace
} // namespace kelmory
