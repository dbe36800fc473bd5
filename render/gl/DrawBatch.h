// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// The draws of a scene, kept until the state they are drawn in changes and then made in one
// call: in a browser each call from the page's script into WebGL costs the page's thread
// more than the drawing costs the GPU, and a frame of the puzzle makes some 140 draws. Each
// draw reads its transform from its entry of a uniform block (see GLProgram).

#include "render/Direct3D8.h"
#include "render/gl/GLFunctions.h"

#include <vector>

namespace kelmory {

// 16 KB of transforms: the least uniform block WebGL 2 allows.
inline constexpr GLsizei MaxDrawsInACall = 256;

class DrawBatch {
public:
    // Draws with `gl`, which has glMultiDrawArrays.
    explicit DrawBatch(const GLFunctions& gl) : gl_(gl) {}
    // Makes the block's buffer, bound to the program's block; false where GL cannot.
    bool Create(GLuint program);
    // Deletes the block's buffer in the current context.
    void Delete();

    // A strip of `count` vertices from `first`, under `transform`.
    void Add(GLint first, GLsizei count, const D3DMatrix& transform);
    // Makes the draws kept so far, in the order they came, in the state GL is in now.
    void Draw();

private:
    const GLFunctions& gl_;
    GLuint buffer_ = 0;
    std::vector<GLint> firsts_;
    std::vector<GLsizei> counts_;
    std::vector<D3DMatrix> transforms_;
};

} // namespace kelmory
