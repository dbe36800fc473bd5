// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "SplashHolder.h"

#include <QLabel>
#include <utility>

namespace kelmory {

// Keeps the splash picture at two densities, the normal one loaded at construction and the dense
// one on first need, inside a fixed-size holder whose label carries the normal one.
SplashPictures::SplashPictures(QPixmap normal, QString densePictureFile)
    : normal_(std::move(normal)), densePictureFile_(std::move(densePictureFile)) {}

const QPixmap& SplashPictures::For(qreal ratio) const {
    if (ratio <= 1) {
        return normal_;
    }
    // Marked as read before the attempt, so a file that fails to load is not tried again at each
    // call.
    if (!denseRead_) {
        denseRead_ = true;
        dense_ = QPixmap(densePictureFile_);
        dense_.setDevicePixelRatio(2);
    }
    return dense_.isNull() ? normal_ : dense_;
}

SplashHolder::SplashHolder(QWidget* parent)
    : QWidget(parent, Qt::Window),
      pictures_(QPixmap(QStringLiteral(":/assets/splash.bmp")),
                QStringLiteral(":/assets/splash@2x.png")),
      imgSplash_(new QLabel(this)) {
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(tr("Splashscreen Container"));
    // The divisions are exact: 485 x 386 pixels, with a 480 x 360 label at (3, 8).
    setFixedSize(7275 / 15, 5790 / 15);
    imgSplash_->setObjectName(QStringLiteral("imgSplash"));
    imgSplash_->setGeometry(45 / 15, 120 / 15, 7200 / 15, 5400 / 15);
    imgSplash_->setScaledContents(false);
    imgSplash_->setPixmap(pictures_.Normal());
}

} // namespace kelmory
