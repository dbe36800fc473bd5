// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// Saved puzzle files on disk. A save replaces its file all at once or not at all, and a failed
// one leaves the old file as it was; a load reads at most the 22 bytes a puzzle has. Only a
// plain file, or a link to one, is read or replaced: a folder, a named pipe, a device or a
// socket is refused with the reason, and opening one never waits.

#include "savefile/PuzzleFileCodec.h"

#include <QString>
#include <optional>
#include <string>
#include <string_view>

namespace kelmory {

// Writes the bytes as the whole file; what went wrong, in the system's words, if anything.
std::optional<std::string> SavePuzzleFile(const QString& path, const PuzzleFileBytes& bytes);

LoadedFile LoadPuzzleFile(const QString& path);

// Puts `bytes` in place of the file at `path` all at once, or leaves the file as it was: the
// way every file the game keeps for the player is written. What went wrong, if anything.
std::optional<std::string> WriteWholeFile(const QString& path, std::string_view bytes);

} // namespace kelmory
