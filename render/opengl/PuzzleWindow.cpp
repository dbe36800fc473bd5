// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "PuzzleWindow.h"

#include <QScreen>

namespace kelmory {

PuzzleWindow::PuzzleWindow(QWindow* parent) : QWindow(parent) {
    setSurfaceType(QSurface::OpenGLSurface);
    setFormat(GLFormat());
    // A new screen may have another pixel density: the picture must be drawn at its size.
    connect(this, &QWindow::screenChanged, this, &PuzzleWindow::repaintNeeded);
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
        emit repaintNeeded();
    }
}

// Some window systems give the window its real size only after it is shown, and the buffer
// of the first frame may have had the old one (Wayland's first is 100 x 30): every new size
// needs a frame of its own, whether or not the window is exposed just now.
void PuzzleWindow::resizeEvent(QResizeEvent*) {
    emit repaintNeeded();
}

} // namespace kelmory
