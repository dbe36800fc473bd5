// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// Nothing lost when the system ends the game. A termination signal (see TerminationSignals)
// while the puzzle is unsaved keeps it in a file of its own in the player's data folder
// before the game ends, so that games ended together each keep theirs; at the next start,
// once the splash is over, the game asks about each kept puzzle, newest first, until the
// player continues one, and each file goes once its question is answered. A kept puzzle that
// was not asked about stays for another start. When the session manager announces the end
// of the session, the game asks "Are You Sure?" as on any close.

#include "app/TerminationSignals.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>
#include <string>

namespace kelmory {

class GameWindow;
enum class DialogKind;

// Where kept puzzles wait for the next start: the user's data folder.
QString RecoveryFolder();
// The kept puzzles' files in `folder`, newest first: each game's own, "unsaved-*.mvn", and
// "unsaved.mvn", where earlier versions of the game kept one.
QStringList KeptPuzzleFiles(const QString& folder);

class PuzzleRecovery final : public QObject {
    Q_OBJECT
public:
    // Looks after the window's puzzle from before its Start(): offers the puzzles kept in
    // `folder` (a file that is unreadable or holds no whole puzzle is dropped without a
    // word), catches the termination signals, and answers the session manager.
    PuzzleRecovery(GameWindow& window, QString folder);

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
    void OfferKeptPuzzles();
    // Why the puzzle could not be kept, if it could not; kept or not, the player reads it on
    // standard error.
    std::optional<std::string> KeepUnsavedPuzzle();
    // A name in the folder that no other game uses: the time, and this game's process.
    QString FreshKeptFile() const;
    void Answered(DialogKind kind);

    GameWindow& window_;
    QString folder_;
    QStringList offered_; // the files of the puzzles offered, in the order they are asked about
    TerminationSignals terminationSignals_;
    bool ending_ = false;
};

} // namespace kelmory
