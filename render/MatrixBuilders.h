// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// The matrix builders the game's 3D code uses, with Direct3D's conventions: points are row
// vectors, so a product a x b applies a first; view and projection are left-handed, and the
// projection maps depth onto 0 .. 1. Each one is built by GLM.

#include "geometry/PuzzleVertex.h"
#include "render/Direct3D8.h"

namespace kelmory {

D3DMatrix MatrixIdentity();
// a x b: on a point, a acts first.
D3DMatrix MatrixMultiply(const D3DMatrix& a, const D3DMatrix& b);
D3DMatrix MatrixTranslation(float x, float y, float z);
// Roll about z first, then pitch about x, then yaw about y; radians.
D3DMatrix MatrixRotationYawPitchRoll(float yaw, float pitch, float roll);
D3DMatrix MatrixRotationY(float angle);
D3DMatrix MatrixLookAtLH(const Vector3& eye, const Vector3& at, const Vector3& up);
D3DMatrix MatrixPerspectiveFovLH(float fovY, float aspect, float zNear, float zFar);

// The buffer fill of the utility library: copies `size` bytes into the buffer.
D3DResult FillVertexBuffer(IDirect3DVertexBuffer8& buffer, std::uint32_t offset, std::uint32_t size,
                           std::uint32_t flags, const void* source);

// A point times a matrix, as four homogeneous coordinates (x, y, z, w).
struct Vector4 {
    float x, y, z, w;
};
Vector4 TransformPoint(const Vector3& point, const D3DMatrix& matrix);

} // namespace kelmory
