// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "GLTarget.h"

namespace kelmory {

// Fills in a request only: the system may grant something else, which is why QtGLContext::Create
// checks the version of the context it gets.
QSurfaceFormat GLFormat(int depthBits) {
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    format.setDepthBufferSize(depthBits);
    format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    format.setSwapInterval(1);
    return format;
}

} // namespace kelmory
