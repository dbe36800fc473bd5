// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "SplashHolder.h"

#include <QLabel>

namespace kelmory {

SplashHolder::SplashHolder(QWidget* parent)
    : QWidget(parent, Qt::Window), picture_(QStringLiteral(":/assets/splash.bmp")),
      imgSplash_(new QLabel(this)) {
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(QStringLiteral("Splashscreen Container"));
    setFixedSize(7275 / 15, 5790 / 15);
    imgSplash_->setObjectName(QStringLiteral("imgSplash"));
    imgSplash_->setGeometry(45 / 15, 120 / 15, 7200 / 15, 5400 / 15);
    imgSplash_->setScaledContents(false);
    imgSplash_->setPixmap(picture_);
}

} // namespace kelmory
