// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "PuzzleFile.h"

#include <QFile>
#include <QSaveFile>

namespace kelmory {

FileError SavePuzzleFile(const QString& path, PuzzleMode mode, const TileGrid& grid) {
    const PuzzleFileBytes bytes = EncodePuzzle(mode, grid);
    // Written beside the old file and put in its place only when whole: a failed save
    // leaves no partial file and the old one as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return file.errorString();
    }
    const auto size = static_cast<qint64>(bytes.size());
    if (file.write(reinterpret_cast<const char*>(bytes.data()), size) != size) {
        const FileError error = file.errorString();
        file.cancelWriting();
        return error;
    }
    if (!file.commit()) {
        return file.errorString();
    }
    return {};
}

LoadedFile LoadPuzzleFile(const QString& path) {
    LoadedFile loaded;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        loaded.error = file.errorString();
        return loaded;
    }
    // Whatever follows the puzzle's 22 bytes is never read.
    const QByteArray bytes = file.read(static_cast<qint64>(PuzzleFileSize));
    if (file.error() != QFileDevice::NoError) {
        loaded.error = file.errorString();
        return loaded;
    }
    const DecodeResult decoded = DecodePuzzle(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                      static_cast<std::size_t>(bytes.size())));
    loaded.outcome = decoded.outcome;
    loaded.puzzle = decoded.puzzle;
    return loaded;
}

QString InvalidFileText(const QString& path, const QString& applicationTitle) {
    return path + QStringLiteral(" is not a valid save file for ") + applicationTitle +
           QStringLiteral(
               ".\r\nThis may be a valid save file for another Morvane 3D Puzzle, however.");
}

QString CorruptFileText(const QString& path) {
    return path + QStringLiteral(" may be corrupt.");
}

QString CannotSaveText(const QString& path, const FileError& error) {
    return path + QStringLiteral(" could not be saved:\r\n") + error;
}

QString CannotLoadText(const QString& path, const FileError& error) {
    return path + QStringLiteral(" could not be read:\r\n") + error;
}

} // namespace kelmory
