// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "render/Camera.h"

#include "render/MatrixBuilders.h"
#include "render/Picking.h"
#include "render/Placement.h"
#include "render/recording/RecordingDirect3D.h"

#include <cmath>
#include <gtest/gtest.h>

namespace kelmory {
namespace {

// Checks the camera's matrices, the zoom and the way they reach the device. CameraFor turns the
// scroll bars' values into world, view and projection matrices, which are compared with worked
// numbers or applied to points whose place is known. The zoom tests go through Project instead and
// measure in pixels, so they cover the matrices and the view's size together. The last test sends
// the same matrices through SetupCamera to a recording device and reads them back from its log.
TEST(Camera, TheEyeRisesAndComesCloserWithTheViewScrollBar) {
    struct Case {
        std::int16_t view;
        float y, z;
    };
    // The height is the scroll value over 15: 105 gives 7 and 50 gives 3.33. The distance along z
    // shrinks equally for both signs, so 105 and -105 differ in y alone.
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
        // The view is left-handed, so what lies ahead has a positive z, here the eye's distance
        // from the centre: 16 at rest and about 11.85 at 105.
        EXPECT_NEAR(centre.z, std::hypot(c.y, c.z), 1e-4);
    }
}

TEST(Camera, TheTurnScrollBarTurnsTheWorldInHundredthsOfARadian) {
    // Compared exactly, with no tolerance: at rest the world matrix must be the identity itself.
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
        // The signs of these two elements fix the direction of the turn for row vectors. Swapping
        // them would turn the puzzle the other way while the cosines still matched.
        EXPECT_NEAR(world.m[2][0], c.sin, 1e-7);
        EXPECT_NEAR(world.m[0][2], -c.sin, 1e-7);
        EXPECT_FLOAT_EQ(world.m[1][1], 1);
    }
}

TEST(Camera, TheProjectionIsLeftHandedWithAspectThreeQuarters) {
    // Field of view 3.1415 / 4, aspect 0.75, depth 1 to 1000 mapped onto 0 to 1.
    const double expected[4][4] = {
        {3.2190569, 0, 0, 0}, {0, 2.4142927, 0, 0}, {0, 0, 1.001001, 1}, {0, 0, -1.001001, 0}};
    // Neither scroll bar may change the projection, so values other than 0 are used. The expected
    // numbers follow from the field of view: 1 / tan(3.1415 / 8) is 2.4142927, and divided by 0.75
    // it is 3.2190569. Depth 1 maps to 1.001001 - 1.001001 = 0.
    const D3DMatrix projection = CameraFor(ViewValues{37, -20}).projection;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            EXPECT_NEAR(projection.m[r][c], expected[r][c], 1e-5) << r << ", " << c;
        }
    }
}

// A tile of the side facing the eye at rest, as it shows in a view: its width and height.
std::pair<double, double> FacingTile(float zoom, ViewSize size, int row) {
    const ViewValues values{0, 0, zoom};
    const float z = 1 + PlateLift;
    // A tile reaches one unit to each side of its centre, so two opposite corners give its size.
    // Both lie at the same z, the plane of the plates, and so are scaled alike.
    const ViewPoint topLeft = Project(values, size, MakeVector(-1, RowHeight(row) + 1, z));
    const ViewPoint bottomRight = Project(values, size, MakeVector(1, RowHeight(row) - 1, z));
    return {std::abs(bottomRight.x - topLeft.x), std::abs(bottomRight.y - topLeft.y)};
}

// The distance from the middle of the view, here (320, 240), must grow by exactly the zoom: a
// point shown at x = 400 moves to 320 + 80 * 1.25 = 420. The points lie at different depths and
// the puzzle is turned, so a zoom made by moving the eye closer would fail.
TEST(Camera, AZoomMagnifiesThePictureAboutTheViewsCentre) {
    constexpr ViewSize size{640, 480};
    for (const float zoom : {1.25f, ClosestZoom()}) {
        for (const Vector3& point :
             {MakeVector(1, 4, 1), MakeVector(-1, -3, 0.5f), MakeVector(0.2f, 0, -1)}) {
            SCOPED_TRACE(::testing::Message() << zoom << ": " << point.x << ", " << point.y);
            const ViewPoint design = Project(ViewValues{37, -20}, size, point);
            const ViewPoint zoomed = Project(ViewValues{37, -20, zoom}, size, point);
            EXPECT_NEAR(zoomed.x - 320, (design.x - 320) * zoom, 1e-3);
            EXPECT_NEAR(zoomed.y - 240, (design.y - 240) * zoom, 1e-3);
        }
    }
}

// The side spans heights -4 to 4, which must land on the view's bottom and top edges. Leaving the
// plate's lift aside, the side is 15 from the eye, so the zoom is about 15 / 2.4143 / 4 = 1.55, in
// keeping with the lower bound below.
TEST(Camera, TheClosestViewFillsTheViewsHeightWithTheFourRowsOfTheFacingSide) {
    constexpr ViewSize size{400, 300};
    const ViewValues closest{0, 0, ClosestZoom()};
    EXPECT_NEAR(Project(closest, size, MakeVector(0, 4, 1 + PlateLift)).y, 0, 1e-3);
    EXPECT_NEAR(Project(closest, size, MakeVector(0, -4, 1 + PlateLift)).y, 300, 1e-3);
    EXPECT_GT(ClosestZoom(), 1.5f);
}

// The zoom that makes every tile of the facing side at least a finger's size: no more than
// needed, never below the design's picture nor beyond the closest view.
TEST(Camera, TheZoomForTilesMakesEveryTileOfTheFacingSideLargeEnough) {
    struct Case {
        const char* name;
        ViewSize size;
        // The smallest width or height a tile may have, in pixels of the view.
        double least;
        enum { Enough, Design, Closest } zoom;
    };
    // Leaving the lift aside, an unzoomed tile is about 0.161 of the view's height high, and wider
    // than that. At 360 pixels this gives 58, enough for 44; at 720 it gives 116, too little for
    // 132; at 150 even the closest zoom gives only about 37.
    const Case cases[] = {
        {"the window's view", {480, 360}, 44, Case::Design},
        {"a phone's upright view, at 3 pixels a CSS pixel", {960, 720}, 132, Case::Enough},
        {"a phone's view sideways", {1008, 756}, 132, Case::Enough},
        {"a view too small for any zoom", {200, 150}, 44, Case::Closest},
        {"nothing to see", {0, 0}, 44, Case::Closest},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const float zoom = ZoomForTiles(c.size.width, c.size.height, c.least);
        switch (c.zoom) {
        case Case::Design:
            EXPECT_EQ(zoom, DesignZoom);
            break;
        case Case::Closest:
            EXPECT_EQ(zoom, ClosestZoom());
            break;
        case Case::Enough: {
            EXPECT_GT(zoom, DesignZoom);
            double smallest = 1e9;
            for (int row = TopRow; row <= BottomRow; ++row) {
                const auto [width, height] = FacingTile(zoom, c.size, row);
                smallest = std::min({smallest, width, height});
            }
            EXPECT_GE(smallest, c.least - 1e-3);
            // The upper bound matters as much as the lower: without it a function that went
            // straight to the closest zoom would pass.
            EXPECT_LT(smallest, c.least + 0.01) << "no more than needed";
            break;
        }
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
    // The first argument names the transform. Checking it beside the matrix catches a right matrix
    // sent to the wrong place.
    EXPECT_EQ(sets[0].args[0], 256);
    EXPECT_EQ(sets[0].matrix, expected.world);
    EXPECT_EQ(sets[1].args[0], 2);
    EXPECT_EQ(sets[1].matrix, expected.view);
    EXPECT_EQ(sets[2].args[0], 3);
    EXPECT_EQ(sets[2].matrix, expected.projection);

    log->failures["SetTransform"] = D3DResult::InvalidCall;
    // The three calls from the successful run are dropped, so the count below is of the second run
    // alone. The refused call is itself in the log, hence 1 and not 0.
    log->calls.clear();
    EXPECT_EQ(SetupCamera(*device, values), D3DResult::InvalidCall);
    EXPECT_EQ(log->Count("SetTransform"), 1u) << "stops at the first failure";
}

} // namespace
} // namespace kelmory
