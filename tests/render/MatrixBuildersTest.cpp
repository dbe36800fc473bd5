// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "render/MatrixBuilders.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace kelmory {
namespace {

void ExpectPoint(const Vector4& p, float x, float y, float z, float tolerance = 1e-5f) {
    EXPECT_NEAR(p.x, x, tolerance);
    EXPECT_NEAR(p.y, y, tolerance);
    EXPECT_NEAR(p.z, z, tolerance);
}

TEST(MatrixBuilders, ActOnRowVectorsAsTheirFormulasSay) {
    const Vector3 p = MakeVector(1, 2, 3);
    const float r = 0.3f;
    // Rotation about y: (x cos r + z sin r, y, -x sin r + z cos r).
    ExpectPoint(TransformPoint(p, MatrixRotationY(r)), std::cos(r) + 3 * std::sin(r), 2,
                -std::sin(r) + 3 * std::cos(r));
    ExpectPoint(TransformPoint(p, MatrixTranslation(10, 20, 30)), 11, 22, 33);
    // a x b: a acts first. Translate then turn a quarter: (1, 0, 0) + x -> z = -2.
    const D3DMatrix moveThenTurn =
        MatrixMultiply(MatrixTranslation(1, 0, 0), MatrixRotationY(std::numbers::pi_v<float> / 2));
    ExpectPoint(TransformPoint(MakeVector(1, 0, 0), moveThenTurn), 0, 0, -2);
}

TEST(MatrixBuilders, YawPitchRollTurnsRollFirstThenPitchThenYaw) {
    const float yaw = 0.4f, pitch = -0.7f, roll = 1.1f;
    const Vector3 p = MakeVector(0.3f, -1.2f, 2.5f);
    // Pitch alone turns about x: (x, y cos - z sin, y sin + z cos).
    ExpectPoint(TransformPoint(p, MatrixRotationYawPitchRoll(0, pitch, 0)), p.x,
                p.y * std::cos(pitch) - p.z * std::sin(pitch),
                p.y * std::sin(pitch) + p.z * std::cos(pitch));
    // Roll alone turns about z: (x cos - y sin, x sin + y cos, z).
    ExpectPoint(TransformPoint(p, MatrixRotationYawPitchRoll(0, 0, roll)),
                p.x * std::cos(roll) - p.y * std::sin(roll),
                p.x * std::sin(roll) + p.y * std::cos(roll), p.z);
    const D3DMatrix steps = MatrixMultiply(MatrixMultiply(MatrixRotationYawPitchRoll(0, 0, roll),
                                                          MatrixRotationYawPitchRoll(0, pitch, 0)),
                                           MatrixRotationY(yaw));
    const Vector4 expected = TransformPoint(p, steps);
    ExpectPoint(TransformPoint(p, MatrixRotationYawPitchRoll(yaw, pitch, roll)), expected.x,
                expected.y, expected.z);
}

TEST(MatrixBuilders, LeftHandedCameraLooksDownItsZAndMapsDepthOntoZeroToOne) {
    // From (0, 0, 16) towards the origin: the origin lies 16 ahead, world -x is to the right.
    const D3DMatrix view =
        MatrixLookAtLH(MakeVector(0, 0, 16), MakeVector(0, 0, 0), MakeVector(0, 1, 0));
    ExpectPoint(TransformPoint(MakeVector(0, 0, 0), view), 0, 0, 16);
    ExpectPoint(TransformPoint(MakeVector(-1, 0, 0), view), 1, 0, 16);

    const D3DMatrix projection = MatrixPerspectiveFovLH(0.785375f, 0.75f, 1, 1000);
    for (const float depth : {1.0f, 1000.0f}) {
        const Vector4 clip = TransformPoint(MakeVector(0, 0, depth), projection);
        EXPECT_NEAR(clip.z / clip.w, depth == 1 ? 0.0f : 1.0f, 1e-5f);
    }
}

} // namespace
} // namespace kelmory
