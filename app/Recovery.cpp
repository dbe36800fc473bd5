// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "app/Recovery.h"

#include "app/GameWindow.h"
#include "savefile/PuzzleFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSessionManager>
#include <QStandardPaths>
#include <algorithm>
#include <cstdio>

namespace kelmory {

QString RecoveryFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

// Special files are listed too, so that a pipe or a device in a kept file's place is dropped.
QStringList KeptPuzzleFiles(const QString& folder) {
    const QDir dir(folder);
    QFileInfoList found =
        dir.entryInfoList({QStringLiteral("unsaved.mvn"), QStringLiteral("unsaved-*.mvn")},
                          QDir::Files | QDir::System | QDir::Hidden);
    std::sort(found.begin(), found.end(), [](const QFileInfo& a, const QFileInfo& b) {
        const QDateTime aKept = a.lastModified();
        const QDateTime bKept = b.lastModified();
        return aKept != bKept ? aKept > bKept : a.fileName() > b.fileName();
    });
    QStringList files;
    for (const QFileInfo& file : found) {
        files.append(file.filePath());
    }
    return files;
}

PuzzleRecovery::PuzzleRecovery(GameWindow& window, QString folder)
    : window_(window), folder_(std::move(folder)) {
    OfferKeptPuzzles();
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

void PuzzleRecovery::OfferKeptPuzzles() {
    for (const QString& file : KeptPuzzleFiles(folder_)) {
        const LoadedFile kept = LoadPuzzleFile(file);
        if (!kept.readError && kept.decoded.outcome == DecodeOutcome::Puzzle) {
            window_.offerRecovered(kept.decoded.puzzle);
            offered_.append(file);
        } else {
            QFile::remove(file);
        }
    }
}

// Yes or No, the puzzle asked about has been taken up or let go; after a No the game asks
// about the next one. A box that closed because the game is ending answered nothing: the
// puzzle stays kept.
void PuzzleRecovery::Answered(DialogKind kind) {
    if (kind == DialogKind::ContinueRecovered && !ending_ && !offered_.isEmpty()) {
        QFile::remove(offered_.takeFirst());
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
    QDir().mkpath(folder_);
    const QString file = FreshKeptFile();
    const std::optional<std::string> error = SavePuzzleFile(file, game.FileToSave());
    const QByteArray where = QFile::encodeName(QDir::toNativeSeparators(file));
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

QString PuzzleRecovery::FreshKeptFile() const {
    const QString stem =
        QStringLiteral("unsaved-%1-%2")
            .arg(QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz")))
            .arg(QCoreApplication::applicationPid());
    const QDir dir(folder_);
    QString name = stem + QStringLiteral(".mvn");
    for (int again = 2; dir.exists(name); ++again) {
        name = stem + QStringLiteral("-%1.mvn").arg(again);
    }
    return dir.filePath(name);
}

} // namespace kelmory
