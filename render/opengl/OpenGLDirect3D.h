// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// The 3D interface on OpenGL 3.3 core, through Qt's OpenGL context. Devices draw into a
// GLTarget: the game's PuzzleWindow on screen, or an OffscreenTarget whose pixels can be
// read back.

#include "render/Direct3D8.h"

#include <QImage>
#include <memory>
#include <utility>

namespace kelmory {

class OpenGLDirectX8 final : public DirectX8 {
public:
    // Devices need at least this OpenGL version; asking for more than the machine has is
    // how tests make device creation fail.
    explicit OpenGLDirectX8(std::pair<int, int> requiredVersion = {3, 3})
        : requiredVersion_(requiredVersion) {}
    std::unique_ptr<IDirect3D8> Direct3DCreate() override;

private:
    std::pair<int, int> requiredVersion_;
};

// The last frame an OpenGL device drew, as an image; a null image for any other device.
QImage GrabFrame(IDirect3DDevice8* device);

} // namespace kelmory
