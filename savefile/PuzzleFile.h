// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// Saved puzzle files on disk, and the texts the game shows about them. A save replaces its
// file all at once or not at all; a load reads at most the 22 bytes a puzzle has.

#include "savefile/PuzzleFileCodec.h"

#include <QString>

namespace kelmory {

// What went wrong, in the system's words; empty when all went well.
using FileError = QString;

FileError SavePuzzleFile(const QString& path, PuzzleMode mode, const TileGrid& grid);

struct LoadedFile {
    DecodeOutcome outcome = DecodeOutcome::NotAPuzzleFile;
    SavedPuzzle puzzle; // when outcome is Puzzle
    FileError error;    // when the file could not be read: outcome means nothing then
};
LoadedFile LoadPuzzleFile(const QString& path);

// Message titles and texts, each naming the file by its full name.
inline const QString InvalidFileTitle = QStringLiteral("Invalid Puzzle Save File");
inline const QString CorruptFileTitle = QStringLiteral("Corrupt Puzzle Save File");
inline const QString CannotSaveTitle = QStringLiteral("Puzzle Not Saved");
inline const QString CannotLoadTitle = QStringLiteral("Puzzle Not Loaded");
QString InvalidFileText(const QString& path, const QString& applicationTitle);
QString CorruptFileText(const QString& path);
QString CannotSaveText(const QString& path, const FileError& error);
QString CannotLoadText(const QString& path, const FileError& error);

} // namespace kelmory
