// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "Frames.h"
#include "render/MatrixBuilders.h"
#include "render/PuzzleRenderer.h"
#include "render/recording/RecordingDirect3D.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <utility>
#include <vector>

namespace kelmory {
namespace {

using testing::SolvedFrame;
using testing::TileAt;
using Range = std::pair<int, int>; // first vertex, triangles

// A renderer on the recording backend with its vertex buffer built, the log then emptied.
class RecordedFrame : public ::testing::Test {
protected:
    // The set-up calls go through the same log, so it is emptied last; otherwise counts and
    // positions such as log_->calls.front() would take in device and buffer calls.
    void SetUp() override {
        ASSERT_TRUE(renderer_.Device().InitDirect3D(nullptr));
        ASSERT_TRUE(renderer_.Device().BuildVertexBuffer());
        log_->calls.clear();
    }

    std::vector<Range> DrawnRanges() const {
        std::vector<Range> ranges;
        for (const RecordedCall& call : log_->Named("DrawPrimitive")) {
            EXPECT_EQ(call.args[0], 5) << "triangle strips only";
            ranges.emplace_back(int(call.args[1]), int(call.args[2]));
        }
        return ranges;
    }

    // The world transform in force at each drawing of a plate's first quad: one per tile
    // drawn, in drawing order.
    std::vector<D3DMatrix> PlateWorlds() const {
        std::vector<D3DMatrix> worlds;
        for (const RecordedCall& call : log_->Named("DrawPrimitive")) {
            const int start = int(call.args[1]);
            // Plates 0 to 4 take 24 vertices each from vertex 64, six quads of four. A multiple of
            // 24 past 64 is a plate's first quad: 88 is kept for plate 1, while 92, its second
            // quad, leaves a remainder of 4 and is skipped.
            if (start >= 64 && start < 184 && (start - 64) % 24 == 0) {
                worlds.push_back(call.world);
            }
        }
        return worlds;
    }

    // Draws the frame, keeping the failure it reports, if any.
    void Render(const Frame& frame) {
        if (std::optional<std::string> failure = renderer_.RenderPuzzle(frame)) {
            failures_.push_back(*failure);
        }
    }

    std::shared_ptr<CallLog> log_ = std::make_shared<CallLog>();
    PuzzleRenderer renderer_{[this] { return std::make_unique<RecordingDirectX8>(log_); }};
    std::vector<std::string> failures_;
};

void ExpectMatrixNear(const D3DMatrix& actual, const D3DMatrix& expected, float tolerance = 1e-5f) {
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            EXPECT_NEAR(actual.m[r][c], expected.m[r][c], tolerance)
                << "row " << r << " column " << c;
        }
    }
}

// The fixed parts of every frame: the column, then the top and the bottom cap.
std::vector<Range> ColumnAndCaps() {
    std::vector<Range> ranges;
    for (int start = 0; start < 24; start += 4) {
        ranges.push_back({start, 2});
    }
    // Both caps use the same vertices under different world transforms, so the same six ranges
    // come twice. With the column's six this makes 18 draws, the top cap starting at index 6 and
    // the bottom one at index 12.
    for (int cap = 0; cap < 2; ++cap) {
        ranges.insert(ranges.end(), {{24, 2}, {28, 2}, {32, 6}, {40, 6}, {48, 6}, {56, 6}});
    }
    return ranges;
}

void AddPlate(std::vector<Range>& ranges, int plate) {
    for (int quad = 0; quad < 6; ++quad) {
        ranges.push_back({64 + 24 * plate + 4 * quad, 2});
    }
}

TEST_F(RecordedFrame, AnAspsFrameDrawsEveryPartInOrder) {
    Render(SolvedFrame(PuzzleMode::Asps));

    std::vector<Range> expected = ColumnAndCaps();
    // Column by column, top to bottom; the empty cell (0, 0) draws nothing.
    const int solved[4][4] = {{0, 1, 2, 3}, {5, 6, 6, 7}, {9, 10, 10, 11}, {13, 14, 14, 15}};
    for (const auto& column : solved) {
        for (int code : column) {
            if (code == 0) {
                continue;
            }
            // The quotient picks the plate and the remainder the piece: codes 5, 6, 6 and 7 of
            // column 1 are a head, two bodies and a tail on plate 1.
            AddPlate(expected, code / 4);
            if (code % 4 == 1) {
                expected.insert(expected.end(), {{827, 194}, {1022, 95}}); // head
            } else if (code % 4 == 3) {
                expected.insert(expected.end(), {{552, 182}, {736, 89}}); // tail
            } else {
                expected.insert(expected.end(), {{184, 244}, {430, 120}}); // body
            }
        }
    }
    // Checks the expected list itself first: 18 fixed draws, then 15 tiles of six plate quads and
    // two piece strips, 18 + 15 * 8 = 138.
    ASSERT_EQ(expected.size(), 138u);
    EXPECT_EQ(DrawnRanges(), expected);
}

TEST_F(RecordedFrame, ABoaFrameDrawsTheCommonPlateAndEachPiece) {
    Render(SolvedFrame(PuzzleMode::Boa));

    std::vector<Range> expected = ColumnAndCaps();
    for (int piece = 1; piece <= 15; ++piece) {
        AddPlate(expected, 4);
        // A strip of n triangles takes n + 2 vertices, so a piece's two strips take 246 and 122,
        // together the stride of 368. Piece 1 starts at 1119 and its second strip at 1365.
        expected.insert(expected.end(), {{368 * piece + 751, 244}, {368 * piece + 997, 120}});
    }
    EXPECT_EQ(DrawnRanges(), expected);
}

TEST_F(RecordedFrame, AFrameIsClearedDrawnAndPresentedInOneGo) {
    Render(SolvedFrame(PuzzleMode::Asps));

    std::vector<std::string_view> names;
    for (const RecordedCall& call : log_->calls) {
        if (call.name != "DrawPrimitive" && call.name != "MultiplyTransform") {
            names.push_back(call.name);
        }
    }
    EXPECT_EQ(names, (std::vector<std::string_view>{
                         "Clear", "BeginScene", "SetTransform", "SetTransform", "SetTransform",
                         "SetStreamSource", "SetVertexShader", "EndScene", "Present"}));
    const RecordedCall& clear = log_->calls.front();
    EXPECT_EQ(clear.args, (std::array<double, 6>{0, 3, 0x007F7F7F, 1.0, 0, 0}));
    // The stride has to match the vertex format 0x52 below: position and normal are three floats
    // each and the diffuse colour four bytes, 12 + 12 + 4 = 28.
    EXPECT_EQ(log_->Named("SetStreamSource")[0].args[2], 28);
    EXPECT_EQ(log_->Named("SetVertexShader")[0].args[0], 0x52);
}

// A drawer multiplies its steps onto the shared world transform and has to undo them, or the next
// part would be drawn from the wrong place. The layer is caught in mid-turn so that undoing the
// turn is checked as well.
TEST_F(RecordedFrame, EachDrawerLeavesTheWorldAsTheCameraSetIt) {
    SliderHandling model;
    model.InitPuzzle(PuzzleMode::Asps);
    model.ScramblePuzzle();
    Render(Frame{
        BoardFrame{model.Grid(), PuzzleMode::Asps, MovingPart::TurningLayer(Layer::Top), 0.7f},
        ViewValues{123, 40}});

    const D3DMatrix camera = MatrixRotationY(1.23f);
    const std::vector<RecordedCall> transforms = log_->Named("MultiplyTransform");
    ASSERT_EQ(transforms.size(), 2u + 2u + 4u + 15u * 8u);
    // The column and the top cap take two steps, the bottom cap four, each plate and each
    // piece four.
    std::vector<std::size_t> drawerEnds = {2, 4, 8};
    // From 12 on a drawer ends at each fourth transform, up to 128. The ends are counts, so a
    // drawer's last step is at end - 1.
    for (std::size_t end = 12; end <= transforms.size(); end += 4) {
        drawerEnds.push_back(end);
    }
    for (std::size_t end : drawerEnds) {
        SCOPED_TRACE(::testing::Message() << "after transform " << end);
        ExpectMatrixNear(transforms[end - 1].world, camera);
    }
}

// The angle and height a plate was drawn at: its world is T(0, h, 0.02) x RotY(a).
std::pair<float, float> Placement(const D3DMatrix& world) {
    // In Direct3D's row-vector layout RotY(a) has cos a at [0][0] and sin a at [2][0], and turning
    // about Y leaves the height in the last row unchanged. A camera turn would add to the angle,
    // so the frames measured here need an unturned view.
    return {std::atan2(world.m[2][0], world.m[0][0]), world.m[3][1]};
}

void ExpectAngle(float actual, double expected) {
    // atan2 gives angles between -pi and pi, while the expected ones may lie beyond: -4.21225 is
    // read back as about 2.07094. The remainder takes out whole turns before comparing.
    EXPECT_NEAR(std::remainder(actual - expected, 2 * std::numbers::pi), 0, 1e-5)
        << "angle " << actual;
}

TEST_F(RecordedFrame, ATurningLayerTurnsOnlyItsRowAndCap) {
    struct Case {
        Layer layer;
        int row;
    };
    for (const Case& c : {Case{Layer::Top, 0}, Case{Layer::Bottom, 3}}) {
        SCOPED_TRACE(c.row);
        // Every cell filled but (0, 1), so that each of the layer's four cells is drawn.
        Frame frame = SolvedFrame(PuzzleMode::Boa, MovingPart::TurningLayer(c.layer), 0.5f);
        // The empty cell moves from (0, 0), which is in the top layer, to row 1, which is in
        // neither turning layer.
        std::swap(frame.board.grid(0, 0), frame.board.grid(0, 1));
        log_->calls.clear();
        Render(frame);

        const std::vector<D3DMatrix> worlds = PlateWorlds();
        ASSERT_EQ(worlds.size(), 15u);
        std::size_t drawn = 0;
        for (int column = 0; column < 4; ++column) {
            for (int row = 0; row < 4; ++row) {
                if (column == 0 && row == 1) {
                    continue;
                }
                const auto [angle, height] = Placement(worlds[drawn++]);
                // Columns stand a quarter turn apart, with 3.1415 for pi: column 1 rests at
                // -1.57075 and stands at -1.07075 when turned by 0.5. Rows 0 to 3 lie at heights
                // 3, 1, -1 and -3.
                const double atRest = -column * 3.1415 / 2;
                ExpectAngle(angle, row == c.row ? atRest + 0.5 : atRest);
                EXPECT_FLOAT_EQ(height, float(3 - 2 * row));
            }
        }
        // The caps: the turning one by the offset, the bottom one also turned over.
        const std::vector<RecordedCall> draws = log_->Named("DrawPrimitive");
        const float top = c.layer == Layer::Top ? 0.5f : 0.0f;
        const float bottom = c.layer == Layer::Bottom ? 0.5f : 0.0f;
        ExpectMatrixNear(draws[6].world, MatrixRotationY(top));
        // The left matrix applies first: the cap is turned over about X, then turned with its
        // layer.
        ExpectMatrixNear(draws[12].world, MatrixMultiply(MatrixRotationYawPitchRoll(0, 3.1415f, 0),
                                                         MatrixRotationY(bottom)));
    }
}

TEST_F(RecordedFrame, TheTopLayerTurnedHalfARadianStandsAtTheKnownAngles) {
    Frame frame = SolvedFrame(PuzzleMode::Asps, MovingPart::TurningLayer(Layer::Top), 0.5f);
    std::swap(frame.board.grid(0, 0), frame.board.grid(0, 1));
    Render(frame);
    const std::vector<D3DMatrix> worlds = PlateWorlds();
    // Row 0 of columns 0 to 3 are the 1st, 4th, 8th and 12th tiles drawn.
    const double angles[] = {0.5, -1.07075, -2.6415, -4.21225};
    // Column 0 has only three tiles here, so column 1 starts at index 3, not 4.
    const std::size_t tiles[] = {0, 3, 7, 11};
    for (int column = 0; column < 4; ++column) {
        ExpectAngle(Placement(worlds[tiles[column]]).first, angles[column]);
    }
}

TEST_F(RecordedFrame, AMovingCellLiftsOnlyThatTile) {
    Render(SolvedFrame(PuzzleMode::Boa, TileAt(1, 2), 0.6f));
    const std::vector<D3DMatrix> worlds = PlateWorlds();
    ASSERT_EQ(worlds.size(), 15u);
    for (int piece = 1; piece <= 15; ++piece) {
        // Piece 6 is in column 1, row 2: its height at rest is 3 - 4 = -1, and the offset of 0.6
        // lifts it to -0.4. The solved board is drawn in piece order with no entry for the empty
        // cell, hence index piece - 1.
        const float expected = piece == 6 ? -0.4f : float(3 - 2 * (piece % 4));
        EXPECT_NEAR(Placement(worlds[std::size_t(piece - 1)]).second, expected, 1e-6) << piece;
    }
    // The piece goes with its plate: the Boa piece 6 draws are placed at the same height.
    for (const RecordedCall& draw : log_->Named("DrawPrimitive")) {
        if (draw.args[1] == 368 * 6 + 751 || draw.args[1] == 368 * 6 + 997) {
            EXPECT_NEAR(draw.world.m[3][1], -0.4f, 1e-6);
        }
    }
}

TEST_F(RecordedFrame, TheEmptyCellMovesNothingVisible) {
    Render(SolvedFrame(PuzzleMode::Asps));
    const std::vector<Range> atRest = DrawnRanges();
    log_->calls.clear();
    Render(SolvedFrame(PuzzleMode::Asps, TileAt(0, 0), 0.5f)); // the empty cell "moves"
    EXPECT_EQ(DrawnRanges(), atRest);
    EXPECT_EQ(PlateWorlds().size(), 15u);
}

TEST_F(RecordedFrame, AFailedCallEndsTheFrameReportsItAndStopsDrawing) {
    log_->failures["DrawPrimitive"] = D3DResult::DriverInternalError;
    Render(SolvedFrame(PuzzleMode::Asps));
    EXPECT_EQ(failures_, (std::vector<std::string>{"DrawPrimitive failed: DriverInternalError"}));
    EXPECT_EQ(log_->Count("DrawPrimitive"), 1u);
    EXPECT_EQ(log_->Count("Present"), 0u);

    log_->calls.clear();
    log_->failures.clear();
    // The backend would succeed again now, yet the renderer stays stopped: no call reaches the
    // log, and the old failure is not reported a second time.
    Render(SolvedFrame(PuzzleMode::Asps));
    EXPECT_TRUE(log_->calls.empty());
    EXPECT_EQ(failures_.size(), 1u);
}

// InitDirect3D is not called here. Rendering is then a quiet no-op, not a failure, whether or not
// a layer is turning.
TEST(RendererWithoutDevice, DrawsNothingAtAll) {
    auto log = std::make_shared<CallLog>();
    PuzzleRenderer renderer([log] { return std::make_unique<RecordingDirectX8>(log); });
    EXPECT_EQ(renderer.RenderPuzzle(SolvedFrame(PuzzleMode::Boa)), std::nullopt);
    EXPECT_EQ(renderer.RenderPuzzle(
                  SolvedFrame(PuzzleMode::Boa, MovingPart::TurningLayer(Layer::Top), 0.3f)),
              std::nullopt);
    EXPECT_TRUE(log->calls.empty());
}

} // namespace
} // namespace kelmory
