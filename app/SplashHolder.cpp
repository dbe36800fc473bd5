// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "SplashHolder.h"

#include <QLabel>

namespace kelmory {

SplashHolder::SplashHolder(QWidget* parent)
    : QWidget(parent, Qt::Window), imgSplash_(new QLabel(this)) {
    pictures_.normal = QPixmap(QStringLiteral(":/assets/splash.bmp"));
    pictures_.dense = QPixmap(QStringLiteral(":/assets/splash@2x.png"));
    pictures_.dense.setDevicePixelRatio(2);
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(tr("Splashscreen Container"));
    setFixedSize(7275 / 15, 5790 / 15);
    imgSplash_->setObjectName(QStringLiteral("imgSplash"));
    imgSplash_->setGeometry(45 / 15, 120 / 15, 7200 / 15, 5400 / 15);
    imgSplash_->setScaledContents(false);
    imgSplash_->setPixmap(pictures_.normal);
}

} // namespace kelmory
