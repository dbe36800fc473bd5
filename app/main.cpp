// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

// Kelmory: a 3D cylindrical sliding puzzle of the Morvane 3D Puzzles family.

#include "app/RunGame.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

namespace {

// Without a display Qt would abort with several lines about platform plugins.
bool HaveDisplay() {
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
    return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr ||
           std::getenv("QT_QPA_PLATFORM") != nullptr;
#else
    return true;
#endif
}

} // namespace

int main(int argc, char** argv) {
    if (!HaveDisplay()) {
        std::fputs("kelmory: no display to show the game on (DISPLAY is not set).\n", stderr);
        return EXIT_FAILURE;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(kelmory::ApplicationTitle));
    QApplication::setApplicationVersion(QStringLiteral(KELMORY_VERSION));
    return kelmory::RunGame();
}
