// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "RunGame.h"

#include <QApplication>
#include <optional>

namespace kelmory {

int RunGame(GameWindow::Options options) {
    GameWindow window(std::move(options));
    std::optional<int> ended;
    QObject::connect(&window, &GameWindow::gameEnded, qApp, [&ended](int status) {
        ended = status;
        QApplication::exit(status);
    });
    if (!window.Start()) {
        return ended.value_or(EXIT_FAILURE);
    }
    const int loopStatus = QApplication::exec();
    return ended.value_or(loopStatus);
}

} // namespace kelmory
