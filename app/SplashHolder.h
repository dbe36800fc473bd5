// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// The splash holder, frmSplash: holds the splash picture and is never shown itself; the
// game's window paints the picture of `imgSplash` into its 3D view while the splash is on.

#include <QPixmap>
#include <QWidget>

class QLabel;

namespace kelmory {

class SplashHolder final : public QWidget {
    Q_OBJECT
public:
    explicit SplashHolder(QWidget* parent = nullptr);
    // The splash bitmap, 480 x 360.
    const QPixmap& SplashPicture() const { return picture_; }

private:
    QPixmap picture_;
    QLabel* imgSplash_;
};

} // namespace kelmory
