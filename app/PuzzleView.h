// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// The 3D view, picPuzzle, inside a sunken frame. It shows the splash picture, unscaled from
// its top left corner (on a high-density screen, the one drawn for it), or the native
// window the 3D device draws into. It passes on what the player does on the puzzle: the
// pointer's presses, moves and releases, the wheel, and the cursor keys while it has the
// keyboard focus, which its frame then shows.

#include "app/SplashHolder.h"
#include "input/Gestures.h"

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
    // The 3D view's size in its device pixels, in which pointer events come.
    ViewSize PixelSize() const;
    // The pointer's shape over the 3D view.
    void ShowPointerShape(PointerShape shape);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // The puzzle needs drawing afresh: its window was uncovered or resized.
    void repaintNeeded();
    // The primary button's press, the pointer's moves (pressed or not) and the release over
    // the 3D view, in its device pixels.
    void pointer(kelmory::PointerEvent event);
    // The wheel turned over the 3D view, in notches: positive away from the player; with
    // Ctrl held, to zoom.
    void wheelTurned(double notches, bool zoom);
    // A touchpad's pinch over the 3D view: the picture magnified by `factor`.
    void pinched(double factor);
    // A cursor key pressed while the view has the keyboard focus.
    void arrowKey(kelmory::ArrowKey key, bool shift);

private:
    bool Pointer(PointerAction action, const QPointF& position, quint64 milliseconds);
    bool ArrowKeyPressed(const QKeyEvent& event);

    QStackedLayout* pages_;
    class SplashPage* splash_;
    PuzzleWindow* window3D_;
    QWidget* container_;
    PointerShape shape_ = PointerShape::Arrow;
};

} // namespace kelmory
