// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "Camera.h"

#include "geometry/SliderConstruct.h"
#include "render/MatrixBuilders.h"
#include "render/Placement.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace kelmory {

namespace {

// The picture is drawn at 0.75 although the box is wider than tall: the puzzle is shown
// stretched sideways, as it always has been.
constexpr float AspectRatio = 0.75f;
constexpr float NearPlane = 1;
constexpr float FarPlane = 1000;

// Magnifies a projection about the view's centre; the design's zoom leaves it as it is.
D3DMatrix Zoomed(D3DMatrix projection, float zoom) {
    projection.m[0][0] *= zoom;
    projection.m[1][1] *= zoom;
    return projection;
}

// A cell of a side is a square two units across, its tile standing out on it by PlateLift.
constexpr float HalfCell = 1;
constexpr float SideDistance = 1 + PlateLift;

// Where a point of the side facing the eye shows at rest in the design's picture, from -1
// to 1 across the view and up it.
std::pair<double, double> OnViewAtRest(float x, float y) {
    const CameraTransforms camera = CameraFor(ViewValues{});
    const D3DMatrix all =
        MatrixMultiply(MatrixMultiply(camera.world, camera.view), camera.projection);
    const Vector4 clip = TransformPoint(MakeVector(x, y, SideDistance), all);
    return {clip.x / clip.w, clip.y / clip.w};
}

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
        Zoomed(MatrixPerspectiveFovLH(static_cast<float>(P / 4), AspectRatio, NearPlane, FarPlane),
               values.zoom),
    };
}

float ClosestZoom() {
    const double top = OnViewAtRest(0, RowHeight(TopRow) + HalfCell).second;
    const double bottom = OnViewAtRest(0, RowHeight(BottomRow) - HalfCell).second;
    return static_cast<float>(2 / (top - bottom));
}

float ZoomForTiles(double width, double height, double least) {
    double smallest = std::numeric_limits<double>::max();
    for (int row = TopRow; row <= BottomRow; ++row) {
        const auto [left, top] = OnViewAtRest(-HalfCell, RowHeight(row) + HalfCell);
        const auto [right, bottom] = OnViewAtRest(HalfCell, RowHeight(row) - HalfCell);
        smallest = std::min(
            {smallest, std::abs(right - left) / 2 * width, std::abs(top - bottom) / 2 * height});
    }
    const double zoom = smallest > 0 ? least / smallest : ClosestZoom();
    return static_cast<float>(std::clamp(zoom, double(DesignZoom), double(ClosestZoom())));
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
