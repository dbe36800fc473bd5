// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "app/Recovery.h"

#include "app/GameWindow.h"
#include "savefile/PuzzleFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSessionManager>
#include <QStandardPaths>
#include <cstdio>

namespace kelmory {

QString RecoveryFilePath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/unsaved.mvn");
}

PuzzleRecovery::PuzzleRecovery(GameWindow& window, QString file)
    : window_(window), file_(std::move(file)) {
    OfferKeptPuzzle();
    connect(&window_, &GameWindow::dialogAnswered, this, &PuzzleRecovery::Answered);
    connect(&terminationSignals_, &TerminationSignals::received, this, &PuzzleRecovery::Terminate);
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
        const bool mayAsk = manager.allowsInteraction();
        if (!SessionEnding(mayAsk)) {
            manager.cancel();
        }
        if (mayAsk) {
            manager.release();
        }
    });
}

void PuzzleRecovery::OfferKeptPuzzle() {
    const LoadedFile kept = LoadPuzzleFile(file_);
    if (!kept.readError && kept.decoded.outcome == DecodeOutcome::Puzzle) {
        window_.offerRecovered(kept.decoded.puzzle);
    } else {
        QFile::remove(file_);
    }
}

// Yes or No, the puzzle has been taken up or let go. A box that closed because the game is
// ending answered nothing: the puzzle stays kept.
void PuzzleRecovery::Answered(DialogKind kind) {
    if (kind == DialogKind::ContinueRecovered && !ending_) {
        QFile::remove(file_);
    }
}

void PuzzleRecovery::Terminate() {
    if (ending_) {
        return;
    }
    ending_ = true;
    emit endNow(KeepUnsavedPuzzle() ? EXIT_FAILURE : EXIT_SUCCESS);
}

// Where the player may be asked, the game closes as on any close, and ends at once on Yes:
// left to the session manager's quit, the close would ask a second time. Where nobody may
// be asked, the session's end is the system's, as a termination signal is.
bool PuzzleRecovery::SessionEnding(bool mayAsk) {
    if (mayAsk) {
        return window_.close(); // refused during the splash, asked about while unsaved
    }
    Terminate();
    return true;
}

// Only a puzzle that closing would lose is kept: none during the splash, none once saved or
// solved. While the player is still being asked about the puzzle kept last time, that one
// stays kept and the fresh scramble on the board goes.
std::optional<std::string> PuzzleRecovery::KeepUnsavedPuzzle() {
    const Game& game = window_.game();
    const bool askingAboutKept =
        game.OpenDialog() && game.OpenDialog()->kind == DialogKind::ContinueRecovered;
    if (game.Phase() != GamePhase::Ready || game.PuzzleSaved() || askingAboutKept ||
        game.Board().IsSolved(game.Mode())) {
        return std::nullopt;
    }
    QDir().mkpath(QFileInfo(file_).absolutePath());
    const std::optional<std::string> error = SavePuzzleFile(file_, game.FileToSave());
    const QByteArray where = QFile::encodeName(QDir::toNativeSeparators(file_));
    if (error) {
        std::fprintf(stderr, "kelmory: the unsaved puzzle could not be kept in %s: %s\n",
                     where.constData(), error->c_str());
    } else {
        std::fprintf(stderr,
                     "kelmory: the unsaved puzzle is kept in %s and offered at the next start.\n",
                     where.constData());
    }
    return error;
}

} // namespace kelmory
