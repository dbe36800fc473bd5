// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "FakeFrameSource.h"
#include "render/MatrixBuilders.h"
#include "render/recording/RecordingDirect3D.h"

#include <cmath>
#include <gtest/gtest.h>

namespace kelmory {
namespace {

using testing::FakeFrameSource;

class Camera : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(renderer_.InitDirect3D(nullptr)); }

    // World, view and projection as SetupCamera sets them for the scroll bars' values.
    std::array<D3DMatrix, 3> Transforms(std::int16_t rotate, std::int16_t view) {
        source_.rotate = rotate;
        source_.view = view;
        log_->calls.clear();
        renderer_.SetupCamera();
        const std::vector<RecordedCall> sets = log_->Named("SetTransform");
        EXPECT_EQ(sets.size(), 3u);
        EXPECT_EQ(sets[0].args[0], 256);
        EXPECT_EQ(sets[1].args[0], 2);
        EXPECT_EQ(sets[2].args[0], 3);
        return {sets[0].matrix, sets[1].matrix, sets[2].matrix};
    }

    std::shared_ptr<CallLog> log_ = std::make_shared<CallLog>();
    FakeFrameSource source_;
    PuzzleRenderer renderer_{[this] { return std::make_unique<RecordingDirectX8>(log_); }, source_};
};

TEST_F(Camera, TheEyeRisesAndComesCloserWithTheViewScrollBar) {
    struct Case {
        std::int16_t view;
        float y, z;
    };
    const Case cases[] = {
        {0, 0, 16}, {105, 7, 9.561041f}, {-105, -7, 9.561041f}, {50, 3.3333333f, 14.346921f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        const D3DMatrix view = Transforms(0, c.view)[1];
        // The eye lands on the view's origin and the puzzle's centre straight ahead of it.
        const Vector4 eye = TransformPoint(MakeVector(0, c.y, c.z), view);
        EXPECT_NEAR(eye.x, 0, 1e-5);
        EXPECT_NEAR(eye.y, 0, 1e-5);
        EXPECT_NEAR(eye.z, 0, 1e-5);
        const Vector4 centre = TransformPoint(MakeVector(0, 0, 0), view);
        EXPECT_NEAR(centre.x, 0, 1e-5);
        EXPECT_NEAR(centre.y, 0, 1e-5);
        EXPECT_NEAR(centre.z, std::hypot(c.y, c.z), 1e-4);
    }
}

TEST_F(Camera, TheTurnScrollBarTurnsTheWorldInHundredthsOfARadian) {
    EXPECT_EQ(Transforms(0, 0)[0], MatrixIdentity());
    for (std::int16_t rotate : {std::int16_t{314}, std::int16_t{-314}, std::int16_t{157}}) {
        SCOPED_TRACE(rotate);
        const D3DMatrix world = Transforms(rotate, 0)[0];
        const float r = static_cast<float>(rotate / 100.0);
        EXPECT_FLOAT_EQ(world.m[0][0], std::cos(r));
        EXPECT_FLOAT_EQ(world.m[2][0], std::sin(r));
        EXPECT_FLOAT_EQ(world.m[0][2], -std::sin(r));
        EXPECT_FLOAT_EQ(world.m[1][1], 1);
    }
    // 3.14 and -3.14 radians are not quite the same view.
    EXPECT_NE(Transforms(314, 0)[0], Transforms(-314, 0)[0]);
}

TEST_F(Camera, TheProjectionIsLeftHandedWithAspectThreeQuarters) {
    const double fov = static_cast<float>(3.1415 / 4);
    const double yScale = 1 / std::tan(fov / 2);
    const double xScale = yScale / 0.75;
    const double zn = 1, zf = 1000;
    const double expected[4][4] = {{xScale, 0, 0, 0},
                                   {0, yScale, 0, 0},
                                   {0, 0, zf / (zf - zn), 1},
                                   {0, 0, -zn * zf / (zf - zn), 0}};
    const D3DMatrix projection = Transforms(37, -20)[2];
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            EXPECT_NEAR(projection.m[r][c], expected[r][c], 1e-5) << r << ", " << c;
        }
    }
}

} // namespace
} // namespace kelmory
