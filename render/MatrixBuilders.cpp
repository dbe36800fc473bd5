// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "MatrixBuilders.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <cstring>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/euler_angles.hpp>
#include <glm/mat4x4.hpp>

namespace kelmory {

// GLM builds matrices for column vectors. Direct3D's matrix for row vectors is the
// transpose, and GLM stores columns where Direct3D stores rows: the same sixteen floats in
// the same order. Products therefore swap sides.
namespace {

D3DMatrix FromGlm(const glm::mat4& matrix) {
    D3DMatrix out;
    std::memcpy(out.m, glm::value_ptr(matrix), sizeof out.m);
    return out;
}

glm::mat4 ToGlm(const D3DMatrix& matrix) {
    return glm::make_mat4(&matrix.m[0][0]);
}

glm::vec3 ToGlm(const Vector3& v) {
    return {v.x, v.y, v.z};
}

} // namespace

D3DMatrix MatrixIdentity() {
    return FromGlm(glm::mat4(1.0f));
}

D3DMatrix MatrixMultiply(const D3DMatrix& a, const D3DMatrix& b) {
    return FromGlm(ToGlm(b) * ToGlm(a));
}

D3DMatrix MatrixTranslation(float x, float y, float z) {
    return FromGlm(glm::translate(glm::mat4(1.0f), glm::vec3(x, y, z)));
}

D3DMatrix MatrixRotationYawPitchRoll(float yaw, float pitch, float roll) {
    return FromGlm(glm::yawPitchRoll(yaw, pitch, roll));
}

D3DMatrix MatrixRotationY(float angle) {
    return FromGlm(glm::rotate(glm::mat4(1.0f), angle, glm::vec3(0, 1, 0)));
}

D3DMatrix MatrixLookAtLH(const Vector3& eye, const Vector3& at, const Vector3& up) {
    return FromGlm(glm::lookAtLH(ToGlm(eye), ToGlm(at), ToGlm(up)));
}

D3DMatrix MatrixPerspectiveFovLH(float fovY, float aspect, float zNear, float zFar) {
    return FromGlm(glm::perspectiveLH_ZO(fovY, aspect, zNear, zFar));
}

D3DResult FillVertexBuffer(IDirect3DVertexBuffer8& buffer, std::uint32_t offset, std::uint32_t size,
                           std::uint32_t flags, const void* source) {
    return buffer.Fill(offset, size, flags, source);
}

Vector4 TransformPoint(const Vector3& point, const D3DMatrix& matrix) {
    const glm::vec4 p = ToGlm(matrix) * glm::vec4(point.x, point.y, point.z, 1.0f);
    return {p.x, p.y, p.z, p.w};
}

} // namespace kelmory
