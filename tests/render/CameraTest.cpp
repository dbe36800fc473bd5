// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "render/Camera.h"

#include "render/MatrixBuilders.h"
#include "render/recording/RecordingDirect3D.h"

#include <cmath>
#include <gtest/gtest.h>

namespace kelmory {
namespace {

TEST(Camera, TheEyeRisesAndComesCloserWithTheViewScrollBar) {
    struct Case {
        std::int16_t view;
        float y, z;
    };
    const Case cases[] = {
        {0, 0, 16}, {105, 7, 9.561041f}, {-105, -7, 9.561041f}, {50, 3.3333333f, 14.346921f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        EXPECT_EQ(EyePosition(c.view).x, 0);
        EXPECT_NEAR(EyePosition(c.view).y, c.y, 1e-6);
        EXPECT_NEAR(EyePosition(c.view).z, c.z, 1e-5);
        const D3DMatrix view = CameraFor(ViewValues{0, c.view}).view;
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

TEST(Camera, TheTurnScrollBarTurnsTheWorldInHundredthsOfARadian) {
    EXPECT_EQ(CameraFor(ViewValues{0, 0}).world, MatrixIdentity());
    struct Case {
        std::int16_t rotate;
        float cos, sin;
    };
    // 3.14 and -3.14 radians: not quite the same view.
    const Case cases[] = {{314, -0.99999873f, 0.0015925480f},
                          {-314, -0.99999873f, -0.0015925480f},
                          {157, 0.00079627426f, 0.99999968f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rotate);
        const D3DMatrix world = CameraFor(ViewValues{c.rotate, 0}).world;
        EXPECT_NEAR(world.m[0][0], c.cos, 1e-7);
        EXPECT_NEAR(world.m[2][0], c.sin, 1e-7);
        EXPECT_NEAR(world.m[0][2], -c.sin, 1e-7);
        EXPECT_FLOAT_EQ(world.m[1][1], 1);
    }
}

TEST(Camera, TheProjectionIsLeftHandedWithAspectThreeQuarters) {
    // Field of view 3.1415 / 4, aspect 0.75, depth 1 to 1000 mapped onto 0 to 1.
    const double expected[4][4] = {
        {3.2190569, 0, 0, 0}, {0, 2.4142927, 0, 0}, {0, 0, 1.001001, 1}, {0, 0, -1.001001, 0}};
    const D3DMatrix projection = CameraFor(ViewValues{37, -20}).projection;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            EXPECT_NEAR(projection.m[r][c], expected[r][c], 1e-5) << r << ", " << c;
        }
    }
}

TEST(Camera, SetsWorldViewAndProjectionOnTheDevice) {
    auto log = std::make_shared<CallLog>();
    std::unique_ptr<IDirect3D8> d3d = RecordingDirectX8(log).Direct3DCreate();
    PresentParameters parameters;
    std::unique_ptr<IDirect3DDevice8> device;
    ASSERT_EQ(d3d->CreateDevice(0, DeviceType::Hardware, nullptr, 0, parameters, device),
              D3DResult::Ok);
    const ViewValues values{120, -30};
    ASSERT_EQ(SetupCamera(*device, values), D3DResult::Ok);
    const std::vector<RecordedCall> sets = log->Named("SetTransform");
    ASSERT_EQ(sets.size(), 3u);
    const CameraTransforms expected = CameraFor(values);
    EXPECT_EQ(sets[0].args[0], 256);
    EXPECT_EQ(sets[0].matrix, expected.world);
    EXPECT_EQ(sets[1].args[0], 2);
    EXPECT_EQ(sets[1].matrix, expected.view);
    EXPECT_EQ(sets[2].args[0], 3);
    EXPECT_EQ(sets[2].matrix, expected.projection);

    log->failures["SetTransform"] = D3DResult::InvalidCall;
    log->calls.clear();
    EXPECT_EQ(SetupCamera(*device, values), D3DResult::InvalidCall);
    EXPECT_EQ(log->Count("SetTransform"), 1u) << "stops at the first failure";
}

} // namespace
} // namespace kelmory
