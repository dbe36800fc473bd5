// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "DrawState.h"

#include "geometry/PuzzleVertex.h"

namespace kelmory {

// Holds three transforms behind one changed flag, which both setters raise and
// TakeChangedWorldViewProjection lowers, so the product is worked out once per batch of changes.
// Unknown transform states and other vertex formats are refused with nothing stored. CanDraw
// weighs the scene, format and stream settings together.
D3DMatrix* DrawState::Transform(TransformState state) {
    switch (state) {
    case TransformState::World:
        return &world_;
    case TransformState::View:
        return &view_;
    case TransformState::Projection:
        return &projection_;
    }
    return nullptr;
}

D3DResult DrawState::SetTransform(TransformState state, const D3DMatrix& matrix) {
    D3DMatrix* transform = Transform(state);
    if (transform == nullptr) {
        return D3DResult::InvalidCall;
    }
    *transform = matrix;
    transformsChanged_ = true;
    return D3DResult::Ok;
}

D3DResult DrawState::MultiplyTransform(TransformState state, const D3DMatrix& matrix) {
    D3DMatrix* transform = Transform(state);
    if (transform == nullptr) {
        return D3DResult::InvalidCall;
    }
    *transform = MatrixMultiply(matrix, *transform);
    transformsChanged_ = true;
    return D3DResult::Ok;
}

std::optional<D3DMatrix> DrawState::TakeChangedWorldViewProjection() {
    // The flag starts out true, so the first call yields a product even if no transform was set.
    if (!transformsChanged_) {
        return std::nullopt;
    }
    transformsChanged_ = false;
    return MatrixMultiply(MatrixMultiply(world_, view_), projection_);
}

D3DResult DrawState::SetVertexShader(std::uint32_t format) {
    if (format != PuzzleVertexFormat) {
        return D3DResult::InvalidCall;
    }
    formatSet_ = true;
    return D3DResult::Ok;
}

bool DrawState::CanDraw(PrimitiveType type, std::uint32_t start, std::uint32_t count) const {
    // A strip of `count` triangles reads count + 2 vertices: start 4 with count 2 ends at 8. In 32
    // bits a huge start could wrap round to a small end and pass.
    const std::uint64_t end = std::uint64_t{start} + count + 2;
    return type == PrimitiveType::TriangleStrip && inScene_ && formatSet_ && count != 0 &&
           end <= streamVertices_;
}

} // namespace kelmory
