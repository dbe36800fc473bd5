// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

// The splash on a screen of twice the density: the picture drawn for it, at the size of the
// normal one, rather than the normal one pixel-doubled. (CTest runs the second case again
// with QT_SCALE_FACTOR=2; at scale 1 it is skipped.)

#include "app/PuzzleView.h"
#include "app/SplashHolder.h"

#include <QTest>
#include <gtest/gtest.h>

namespace kelmory::testing {
namespace {

TEST(HighDensity, TheSplashComesForBothDensitiesAtOneSize) {
    SplashHolder holder;
    const SplashPictures& pictures = holder.Pictures();
    EXPECT_EQ(pictures.Normal().size(), QSize(480, 360));
    EXPECT_EQ(&pictures.For(1), &pictures.Normal());
    const QPixmap& dense = pictures.For(2);
    EXPECT_EQ(dense.size(), QSize(960, 720));
    EXPECT_EQ(dense.deviceIndependentSize(), QSizeF(480, 360));
    EXPECT_EQ(&pictures.For(1.5), &dense) << "read once, then kept";
}

TEST(HighDensity, TheSplashShowsEveryPixelOfItsDensePicture) {
    SplashHolder holder;
    PuzzleView view;
    view.resize(480 + 4, 360 + 4); // the sunken frame is two pixels wide
    view.ShowSplash(holder.Pictures());
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    if (qEnvironmentVariable("QT_SCALE_FACTOR") != QStringLiteral("2")) {
        GTEST_SKIP() << "runs with QT_SCALE_FACTOR=2";
    }
    ASSERT_EQ(view.devicePixelRatioF(), 2);
    const QImage shown = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage dense = holder.Pictures().For(2).toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(968, 728));
    // Inside the frame, device pixel for device pixel.
    EXPECT_EQ(shown.copy(4, 4, 960, 720), dense);
}

} // namespace
} // namespace kelmory::testing
