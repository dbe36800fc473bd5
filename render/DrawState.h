// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// What a drawing backend of our 3D interface keeps between calls, whatever it draws with
// (OpenGL on the desktop, WebGL 2 in the browser): the three transforms and whether they
// changed since the last draw, the scene bracket, the vertex format and the stream's length,
// and with them the rules that make a call an InvalidCall. Pure logic.

#include "render/Direct3D8.h"
#include "render/MatrixBuilders.h"

#include <cstdint>
#include <optional>

namespace kelmory {

class DrawState {
public:
    D3DResult SetTransform(TransformState state, const D3DMatrix& matrix);
    D3DResult MultiplyTransform(TransformState state, const D3DMatrix& matrix);
    // World × view × projection when a transform has changed since the last call.
    std::optional<D3DMatrix> TakeChangedWorldViewProjection();

    // The puzzle's vertex layout is the one format a device reads.
    D3DResult SetVertexShader(std::uint32_t format);

    bool InScene() const { return inScene_; }
    void EnterScene() { inScene_ = true; }
    void LeaveScene() { inScene_ = false; }

    // The vertices of the stream set now; 0 when none is.
    void SetStreamVertices(std::uint32_t vertices) { streamVertices_ = vertices; }
    // Whether a strip of `count` triangles from vertex `start` may be drawn: inside a scene,
    // with the format and a stream set, and every vertex within the stream.
    bool CanDraw(PrimitiveType type, std::uint32_t start, std::uint32_t count) const;

private:
    D3DMatrix* Transform(TransformState state);

    D3DMatrix world_ = MatrixIdentity();
    D3DMatrix view_ = MatrixIdentity();
    D3DMatrix projection_ = MatrixIdentity();
    bool transformsChanged_ = true;
    bool inScene_ = false;
    bool formatSet_ = false;
    std::uint32_t streamVertices_ = 0;
};

} // namespace kelmory
