// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

// Kelmory: a 3D cylindrical sliding puzzle of the Morvane 3D Puzzles family.

#include "app/frmSlider.h"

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
    QApplication::setApplicationName(kelmory::ApplicationTitle);
    QApplication::setApplicationVersion(QStringLiteral(KELMORY_VERSION));

    kelmory::frmSlider window;
    int exitStatus = EXIT_SUCCESS;
    QObject::connect(&window, &kelmory::frmSlider::gameEnded, &app, [&](int status) {
        exitStatus = status;
        QApplication::exit(status);
    });
    if (!window.Load()) {
        return exitStatus == EXIT_SUCCESS ? EXIT_FAILURE : exitStatus;
    }
    const int loopStatus = QApplication::exec();
    return exitStatus != EXIT_SUCCESS ? exitStatus : loopStatus;
}
