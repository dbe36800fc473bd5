// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "PuzzleRenderer.h"

namespace kelmory {

// Hands a frame to DrawFrame unless there is no device or an earlier frame failed; a failure is
// returned once, and later calls return nothing.
std::optional<std::string> PuzzleRenderer::RenderPuzzle(const Frame& frame) {
    IDirect3DDevice8* device = device_.D3DDevice();
    if (device == nullptr || failed_) {
        return std::nullopt;
    }
    IDirect3DVertexBuffer8* marks = frame.marks ? device_.MarkBuffer() : nullptr;
    std::optional<std::string> failure = DrawFrame(*device, device_.VertexBuffer(), frame, marks);
    failed_ = failure.has_value();
    return failure;
}

} // namespace kelmory
