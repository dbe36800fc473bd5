// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "RunGame.h"

#include "app/Recovery.h"

#include <QApplication>
#include <optional>

namespace kelmory {

int RunGame(GameWindow::Options options) {
    GameWindow window(std::move(options));
    std::optional<int> ended;
    const auto endWith = [&ended](int status) {
        ended = status;
        QApplication::exit(status);
    };
    QObject::connect(&window, &GameWindow::gameEnded, qApp, endWith);
    // The puzzles kept when the system last ended games unsaved, and this one kept so.
    PuzzleRecovery recovery(window, RecoveryFolder());
    QObject::connect(&recovery, &PuzzleRecovery::endNow, qApp, endWith);
    if (!window.Start() || ended) {
        return ended.value_or(EXIT_FAILURE);
    }
    const int loopStatus = QApplication::exec();
    return ended.value_or(loopStatus);
}

} // namespace kelmory
