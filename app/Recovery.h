// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// Nothing lost when the system ends the game. A termination signal (see TerminationSignals)
// while the puzzle is unsaved keeps it in a recovery file in the player's data folder before
// the game ends; at the next start, once the splash is over, the game asks whether to
// continue it, and the file goes once that is answered. When the session manager announces
// the end of the session, the game asks "Are You Sure?" as on any close.

#include "app/TerminationSignals.h"

#include <QObject>
#include <QString>
#include <optional>
#include <string>

namespace kelmory {

class GameWindow;
enum class DialogKind;

// Where a kept puzzle waits for the next start: a file in the user's data folder.
QString RecoveryFilePath();

class PuzzleRecovery final : public QObject {
    Q_OBJECT
public:
    // Looks after the window's puzzle from before its Start(): offers the puzzle kept in
    // `file` (a file that is unreadable or holds no whole puzzle is dropped without a word),
    // catches the termination signals, and answers the session manager.
    PuzzleRecovery(GameWindow& window, QString file);

    // The system ends the game: keeps the puzzle when closing would lose it, then asks for
    // the end with endNow.
    void Terminate();
    // The session is ending: asks as any close does, or, where nobody may be asked, ends as
    // Terminate does. False when the game stays, and the session should not end.
    bool SessionEnding(bool mayAsk);

signals:
    // The game must end now: success, unless an unsaved puzzle could not be kept.
    void endNow(int exitStatus);

private:
    void OfferKeptPuzzle();
    // Why the puzzle could not be kept, if it could not; kept or not, the player reads it on
    // standard error.
    std::optional<std::string> KeepUnsavedPuzzle();
    void Answered(DialogKind kind);

    GameWindow& window_;
    QString file_;
    TerminationSignals terminationSignals_;
    bool ending_ = false;
};

} // namespace kelmory
