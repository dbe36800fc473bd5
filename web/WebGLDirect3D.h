// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// The 3D interface on WebGL 2, drawing into a canvas of the page. Its conventions are the
// interface's own (Direct3D's); the shaders turn them into WebGL's, as the desktop's OpenGL
// backend does. A context the browser takes away makes every later call fail, and so the
// frame that meets it reports the device's failure.

#include "render/Direct3D8.h"

#include <memory>
#include <string>
#include <utility>

namespace kelmory {

// A canvas of the page, named by a CSS selector such as "#picPuzzle3D".
class WebCanvas final : public DeviceWindow {
public:
    explicit WebCanvas(std::string selector) : selector_(std::move(selector)) {}
    const std::string& Selector() const { return selector_; }

    // Gives the canvas as many pixels as it shows on this display: its size in CSS pixels
    // times the device pixel ratio. True when that changed its size, so that the picture
    // must be drawn again.
    bool FitToDisplay();
    // The canvas's size in its own pixels, in which the page reports the pointer.
    std::pair<int, int> PixelSize() const;

private:
    std::string selector_;
};

class WebGLDirectX8 final : public DirectX8 {
public:
    std::unique_ptr<IDirect3D8> Direct3DCreate() override;
};

} // namespace kelmory
