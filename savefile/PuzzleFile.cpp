// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "PuzzleFile.h"

#include <QFile>
#include <QSaveFile>

namespace kelmory {

std::optional<std::string> SavePuzzleFile(const QString& path, const PuzzleFileBytes& bytes) {
    // Written beside the old file and put in its place only when whole: a failed save
    // leaves no partial file and the old one as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return file.errorString().toStdString();
    }
    const auto size = static_cast<qint64>(bytes.size());
    if (file.write(reinterpret_cast<const char*>(bytes.data()), size) != size) {
        const std::string error = file.errorString().toStdString();
        file.cancelWriting();
        return error;
    }
    if (!file.commit()) {
        return file.errorString().toStdString();
    }
    return std::nullopt;
}

LoadedFile LoadPuzzleFile(const QString& path) {
    LoadedFile loaded;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        loaded.readError = file.errorString().toStdString();
        return loaded;
    }
    // Whatever follows the puzzle's 22 bytes is never read.
    const QByteArray bytes = file.read(static_cast<qint64>(PuzzleFileSize));
    if (file.error() != QFileDevice::NoError) {
        loaded.readError = file.errorString().toStdString();
        return loaded;
    }
    loaded.decoded = DecodePuzzle(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                      static_cast<std::size_t>(bytes.size())));
    return loaded;
}

} // namespace kelmory
