// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// A puzzle as the fragment of an address, so that a link opens it: "mode=M&grid=C0,...,C15",
// the mode as the saved file stores it (0 "Asps", 1 "Boa") and the sixteen tile codes in
// the file's order, column 0 rows 0 to 3, then column 1, and so on. A link is read as the
// file it stands for, with the same checks. Pure logic.

#include "savefile/PuzzleFileCodec.h"

#include <optional>
#include <string>
#include <string_view>

namespace kelmory {

// "mode=1&grid=0,1,2,...", without the '#'.
std::string PuzzleLink(PuzzleMode mode, const TileGrid& grid);

// The puzzle a fragment names, read as a file holding it would be: a mode other than 0 and
// 1, codes that do not make a whole puzzle, or numbers that are no tile codes at all make a
// corrupt file. None when the fragment is no puzzle link at all (it names neither a mode
// nor a grid), such as an empty one.
std::optional<DecodeResult> ReadPuzzleLink(std::string_view fragment);

} // namespace kelmory
