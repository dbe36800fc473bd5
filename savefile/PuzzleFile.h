// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// Saved puzzle files on disk. A save replaces its file all at once or not at all; a load
// reads at most the 22 bytes a puzzle has.

#include "savefile/PuzzleFileCodec.h"

#include <QString>
#include <optional>
#include <string>

namespace kelmory {

// Writes the bytes as the whole file; what went wrong, in the system's words, if anything.
std::optional<std::string> SavePuzzleFile(const QString& path, const PuzzleFileBytes& bytes);

LoadedFile LoadPuzzleFile(const QString& path);

} // namespace kelmory
