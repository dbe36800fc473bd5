// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "Camera.h"

#include "geometry/SliderConstruct.h"
#include "render/MatrixBuilders.h"

#include <cmath>

namespace kelmory {

namespace {

// The picture is drawn at 0.75 although the box is wider than tall: the puzzle is shown
// stretched sideways, as it always has been.
constexpr float AspectRatio = 0.75f;
constexpr float NearPlane = 1;
constexpr float FarPlane = 1000;

} // namespace

Vector3 EyePosition(std::int16_t view) {
    return MakeVector(0, static_cast<float>(view / 15.0),
                      static_cast<float>(16 - (1 - std::abs(std::cos(view * P / 240))) * 8));
}

CameraTransforms CameraFor(ViewValues values) {
    const float turn = static_cast<float>(values.rotate / 100.0);
    return CameraTransforms{
        MatrixRotationY(turn),
        MatrixLookAtLH(EyePosition(values.view), MakeVector(0, 0, 0), MakeVector(0, 1, 0)),
        MatrixPerspectiveFovLH(static_cast<float>(P / 4), AspectRatio, NearPlane, FarPlane),
    };
}

int FacingColumn(ViewValues values) {
    const double quarters = std::round(values.rotate / 100.0 / (P / 2));
    return (static_cast<int>(quarters) % 4 + 4) % 4;
}

D3DResult SetupCamera(IDirect3DDevice8& device, ViewValues values) {
    const CameraTransforms camera = CameraFor(values);
    for (const auto& [state, matrix] : {std::pair{TransformState::World, camera.world},
                                        std::pair{TransformState::View, camera.view},
                                        std::pair{TransformState::Projection, camera.projection}}) {
        if (const D3DResult result = device.SetTransform(state, matrix); result != D3DResult::Ok) {
            return result;
        }
    }
    return D3DResult::Ok;
}

} // namespace kelmory
