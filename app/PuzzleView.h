// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// The 3D view, picPuzzle, inside a sunken frame. It shows the splash picture, unscaled from
// its top left corner (on a high-density screen, the one drawn for it), or the native
// window the 3D device draws into.

#include "app/SplashHolder.h"

#include <QFrame>

class QStackedLayout;

namespace kelmory {

class PuzzleWindow;

class PuzzleView final : public QFrame {
    Q_OBJECT
public:
    explicit PuzzleView(QWidget* parent = nullptr);

    void ShowSplash(const SplashPictures& pictures);
    void ShowPuzzle();
    bool ShowingSplash() const;
    // What the 3D device draws into.
    PuzzleWindow* Window3D() const { return window3D_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

signals:
    // The puzzle needs drawing afresh: its window was uncovered or resized.
    void repaintNeeded();

private:
    QStackedLayout* pages_;
    class SplashPage* splash_;
    PuzzleWindow* window3D_;
    QWidget* container_;
};

} // namespace kelmory
