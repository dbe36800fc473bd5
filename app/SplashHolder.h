// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// The splash holder, frmSplash: holds the splash picture and is never shown itself; the
// game's window paints the picture of `imgSplash` into its 3D view while the splash is on.

#include <QPixmap>
#include <QWidget>

class QLabel;

namespace kelmory {

// The splash picture, and the same drawn for screens of twice the density, so that a
// high-density screen shows it sharp rather than pixel-doubled. The dense one is read only
// when a screen first asks for it: most screens never do, and reading it on every start
// would keep the first picture waiting.
class SplashPictures {
public:
    SplashPictures() = default; // no picture
    SplashPictures(QPixmap normal, QString densePictureFile);

    // The splash bitmap, 480 x 360.
    const QPixmap& Normal() const { return normal_; }
    // The picture to paint where each of the window's pixels is `ratio` device pixels wide:
    // above 1, the dense picture (960 x 720, two device pixels to each of the window's
    // either way), unless it cannot be read.
    const QPixmap& For(qreal ratio) const;

private:
    QPixmap normal_;
    QString densePictureFile_;
    mutable QPixmap dense_;
    mutable bool denseRead_ = false;
};

class SplashHolder final : public QWidget {
    Q_OBJECT
public:
    explicit SplashHolder(QWidget* parent = nullptr);
    const SplashPictures& Pictures() const { return pictures_; }

private:
    SplashPictures pictures_;
    QLabel* imgSplash_;
};

} // namespace kelmory
