// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// Puzzles by link on the desktop. A link the game copies opens the puzzle in the game's web
// page (KELMORY_PLAY_ADDRESS, set when the game is built); a link the player gives, pasted
// or on the command line, is read as the file it stands for, so that the game takes it as
// Load takes a file, with the same messages.

#include "savefile/PuzzleFileCodec.h"

#include <QString>

namespace kelmory {

// The web page's address, before the '#' of every link.
QString PlayAddress();

// The whole link of a puzzle: the web page's address, '#', the puzzle's fragment.
QString PuzzleAddressOf(const SavedPuzzle& puzzle);

// The link as a file read: the puzzle it names, the corrupt file of a link that names no
// whole puzzle, or, for a text that is no puzzle link at all, a reason it cannot be read.
LoadedFile ReadLinkAsFile(const QString& text);

// The link as the game's messages name it: without the space around it, and, beyond a
// length no link of the game's reaches, shortened in the middle so that the message still
// fits on the screen.
QString LinkName(const QString& text);

} // namespace kelmory
