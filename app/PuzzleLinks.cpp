// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "PuzzleLinks.h"

#include "savefile/PuzzleLink.h"

#include <QCoreApplication>

namespace kelmory {

namespace {

// The longest name a message gives a link in full.
constexpr qsizetype LongestName = 160;

} // namespace

QString PlayAddress() {
    return QStringLiteral(KELMORY_PLAY_ADDRESS);
}

QString PuzzleAddressOf(const SavedPuzzle& puzzle) {
    return QString::fromStdString(
        PuzzleAddress(PlayAddress().toStdString(), puzzle.mode, puzzle.grid));
}

LoadedFile ReadLinkAsFile(const QString& text) {
    // A value means that the text has the form of a puzzle link, even if its puzzle is corrupt:
    // the DecodeResult carries that, and no reason is set. Without a value the reason is set and
    // the result left at its default.
    if (const std::optional<DecodeResult> read = ReadPuzzleAddress(text.toStdString())) {
        return LoadedFile{std::nullopt, *read};
    }
    return LoadedFile{
        QCoreApplication::translate("PuzzleLinks",
                                    "It is not the link of a puzzle, which ends in "
                                    "#mode=…&grid=…")
            .toStdString(),
        {}};
}

QString LinkName(const QString& text) {
    const QString name = text.trimmed();
    if (name.size() <= LongestName) {
        return name;
    }
    // One character is kept back for the ellipsis: (160 - 1) / 2 is 79, so a longer name becomes
    // 79 + 1 + 79 = 159 characters.
    const qsizetype half = (LongestName - 1) / 2;
    return name.left(half) + QChar(0x2026) + name.right(half);
}

} // namespace kelmory
