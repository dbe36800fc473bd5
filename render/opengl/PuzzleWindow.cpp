// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "PuzzleWindow.h"

namespace kelmory {

PuzzleWindow::PuzzleWindow(QWindow* parent) : QWindow(parent) {
    setSurfaceType(QSurface::OpenGLSurface);
    setFormat(GLFormat());
}

QSurface* PuzzleWindow::Surface() {
    create(); // a context can only be made current on a native window
    return this;
}

QSize PuzzleWindow::PixelSize() const {
    return size() * devicePixelRatio();
}

void PuzzleWindow::exposeEvent(QExposeEvent*) {
    if (isExposed()) {
        emit paintRequested();
    }
}

void PuzzleWindow::resizeEvent(QResizeEvent*) {
    if (isExposed()) {
        emit paintRequested();
    }
}

} // namespace kelmory
