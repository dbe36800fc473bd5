// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// An invisible target of a fixed size: the device draws into a framebuffer of its own.

#include "render/opengl/GLTarget.h"

#include <QOffscreenSurface>

namespace kelmory {

class OffscreenTarget final : public GLTarget {
public:
    explicit OffscreenTarget(QSize size);
    QSurface* Surface() override { return &surface_; }
    QSize PixelSize() const override { return size_; }
    bool OnScreen() const override { return false; }
    bool CanPresent() const override { return true; }

private:
    QOffscreenSurface surface_;
    QSize size_;
};

} // namespace kelmory
