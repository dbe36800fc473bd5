// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "DrawBatch.h"

namespace kelmory {

// Collects strips and their transforms in three parallel lists, where entry i of each describes
// draw i, and makes them all with one call. Create must succeed before the first Draw, which
// copies the transforms into the uniform buffer at binding point 0 and then empties the lists.
bool DrawBatch::Create(GLuint program) {
    const GLuint block = gl_.glGetUniformBlockIndex(program, "Draws");
    if (block == GL_INVALID_INDEX) {
        return false;
    }
    gl_.glUniformBlockBinding(program, block, 0);
    gl_.glGenBuffers(1, &buffer_);
    gl_.glBindBuffer(GL_UNIFORM_BUFFER, buffer_);
    gl_.glBufferData(GL_UNIFORM_BUFFER, MaxDrawsInACall * GLsizeiptr(sizeof(D3DMatrix)), nullptr,
                     GL_DYNAMIC_DRAW);
    gl_.glBindBufferBase(GL_UNIFORM_BUFFER, 0, buffer_);
    return true;
}

void DrawBatch::Delete() {
    gl_.glDeleteBuffers(1, &buffer_);
    buffer_ = 0;
}

void DrawBatch::Add(GLint first, GLsizei count, const D3DMatrix& transform) {
    // A full batch is drawn before the next strip goes in: the 257th Add draws the first 256, so
    // the upload never outgrows the buffer.
    if (firsts_.size() == std::size_t(MaxDrawsInACall)) {
        Draw();
    }
    firsts_.push_back(first);
    counts_.push_back(count);
    transforms_.push_back(transform);
}

void DrawBatch::Draw() {
    if (firsts_.empty()) {
        return;
    }
    gl_.glBindBuffer(GL_UNIFORM_BUFFER, buffer_);
    gl_.glBufferSubData(GL_UNIFORM_BUFFER, 0, GLsizeiptr(transforms_.size() * sizeof(D3DMatrix)),
                        transforms_.data());
    gl_.glMultiDrawArrays(GL_TRIANGLE_STRIP, firsts_.data(), counts_.data(),
                          GLsizei(firsts_.size()));
    firsts_.clear();
    counts_.clear();
    transforms_.clear();
}

} // namespace kelmory
