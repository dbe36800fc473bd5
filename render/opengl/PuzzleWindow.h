// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// The 3D view on screen: a native window that the OpenGL device draws into and presents.
// It says when it needs painting afresh: shown, uncovered, resized, or moved to a screen of
// another pixel density.

#include "render/opengl/GLTarget.h"

#include <QWindow>

namespace kelmory {

class PuzzleWindow final : public QWindow, public GLTarget {
    Q_OBJECT
public:
    explicit PuzzleWindow(QWindow* parent = nullptr);

    QSurface* Surface() override;
    QSize PixelSize() const override;
    bool OnScreen() const override { return true; }
    bool CanPresent() const override { return isExposed(); }

signals:
    // What was drawn is lost or the wrong size: the window needs a fresh frame.
    void repaintNeeded();

protected:
    void exposeEvent(QExposeEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};

} // namespace kelmory
