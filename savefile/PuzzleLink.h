// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// A puzzle as the fragment of an address, so that a link opens it: "mode=M&grid=C0,...,C15",
// the mode as the saved file stores it (0 "Asps", 1 "Boa") and the sixteen tile codes in
// the file's order, column 0 rows 0 to 3, then column 1, and so on. A link is read as the
// file it stands for, with the same checks. The link a player passes on is a whole address,
// the page's address with the fragment after its '#'. Pure logic.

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

// The longest text read as a link. A puzzle's fragment has at most 62 characters; what is
// longer than this is no link of the game's, whatever its page's address.
inline constexpr std::size_t LongestLink = 2048;

// The whole address of a puzzle: `base`, the page that opens puzzles (anything after a '#'
// in it dropped), then '#' and the puzzle's fragment.
std::string PuzzleAddress(std::string_view base, PuzzleMode mode, const TileGrid& grid);

// The puzzle of a link as a player pastes or types it: a whole address ("https://...#mode=
// ..."), or its fragment with or without the '#'. White space around it does not count, and
// escapes such as %2C in the fragment are read as the characters they stand for. As
// ReadPuzzleLink, but none also for an address without a fragment, for a text that is neither
// an address nor a fragment, and for one longer than LongestLink.
std::optional<DecodeResult> ReadPuzzleAddress(std::string_view text);

// Whether a text given where a file name or a link may stand (such as the game's command
// line) is meant as a link: a web address (http:// or https://), an address or text with a
// puzzle's fragment ("#mode=" or "#grid=" in it), or a fragment by itself ("mode=...",
// "grid=...").
bool LooksLikeLink(std::string_view text);

} // namespace kelmory
