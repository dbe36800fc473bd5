// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// What the OpenGL backend draws into: the game's 3D window, or an image in memory.

#include "render/Direct3D8.h"

#include <QSize>
#include <QSurfaceFormat>

class QSurface;

namespace kelmory {

class GLTarget : public DeviceWindow {
public:
    // The surface the device's context is made current on.
    virtual QSurface* Surface() = 0;
    // The size of the picture in device pixels.
    virtual QSize PixelSize() const = 0;
    // On screen, Present swaps the window's buffers; off screen the device draws into a
    // framebuffer of its own, whose pixels can be read back.
    virtual bool OnScreen() const = 0;
    // Whether a swap would reach the screen now (an on-screen window must be exposed).
    virtual bool CanPresent() const = 0;
};

// The format of every context and window of the game's 3D view: OpenGL 3.3 core,
// double-buffered, a depth buffer of `depthBits`, swaps tied to the display's refresh.
QSurfaceFormat GLFormat(int depthBits = 16);

} // namespace kelmory
