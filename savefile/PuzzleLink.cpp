// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "PuzzleLink.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <vector>

namespace kelmory {

namespace {

// Writes a puzzle as the text "mode=…&grid=…" and reads it back, by way of the puzzle file's
// bytes, so that links and files pass the same checks. An address is trimmed, cut after its '#',
// unescaped, split into its two lists of numbers and rebuilt as file bytes for DecodePuzzle. No
// result means that the text is no puzzle link; Corrupt means that it names a mode or grid but
// holds no valid puzzle.
constexpr std::size_t ModeOffset = 4;
constexpr std::size_t GridOffset = 6;
constexpr std::size_t Cells = BoardSize * BoardSize;

// The numbers of a comma-separated list, each 0 to `largest`; none when any part is not
// such a number.
std::optional<std::vector<int>> Numbers(std::string_view list, int largest) {
    std::vector<int> numbers;
    while (true) {
        const std::size_t comma = list.find(',');
        const std::string_view part = list.substr(0, comma);
        int number = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), number);
        // The end check refuses "3x", and the empty check refuses "", "1,,2" and the trailing
        // comma of "1,". A number too large for an int comes back as an error.
        if (part.empty() || error != std::errc{} || end != part.data() + part.size() ||
            number < 0 || number > largest) {
            return std::nullopt;
        }
        numbers.push_back(number);
        if (comma == std::string_view::npos) {
            return numbers;
        }
        list.remove_prefix(comma + 1);
    }
}

DecodeResult Corrupt() {
    return DecodeResult{DecodeOutcome::Corrupt, {}};
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               // std::tolower is undefined for negative values, which a plain char above 127 can
               // have.
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool IsFragment(std::string_view text) {
    return text.starts_with("mode=") || text.starts_with("grid=");
}

// -1 marks a character that is no hex digit, which Unescaped relies on.
int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// The fragment with its escapes read, as a browser's page reads its own address; taken as it
// stands when a '%' starts no escape.
std::string Unescaped(std::string_view fragment) {
    std::string text;
    for (std::size_t i = 0; i < fragment.size(); ++i) {
        if (fragment[i] != '%') {
            text += fragment[i];
            continue;
        }
        // Both digits must lie inside the text. "%2C" gives 2 * 16 + 12 = 44, a comma.
        const int high = i + 2 < fragment.size() ? HexValue(fragment[i + 1]) : -1;
        const int low = i + 2 < fragment.size() ? HexValue(fragment[i + 2]) : -1;
        if (high < 0 || low < 0) {
            // Drops what was decoded so far too: "1%2C2%" comes back unchanged, not as "1,2%".
            return std::string(fragment);
        }
        text += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return text;
}

} // namespace

std::string PuzzleLink(PuzzleMode mode, const TileGrid& grid) {
    const PuzzleFileBytes bytes = EncodePuzzle(mode, grid);
    std::string link = "mode=" + std::to_string(ModeCode(mode)) + "&grid=";
    // Follows the file's byte order, so the grid is listed column by column.
    for (std::size_t i = 0; i < Cells; ++i) {
        if (i > 0) {
            link += ',';
        }
        link += std::to_string(bytes[GridOffset + i]);
    }
    return link;
}

std::optional<DecodeResult> ReadPuzzleLink(std::string_view fragment) {
    // Kept apart from an empty value: "mode=" counts as present and ends as Corrupt, not as no
    // link.
    std::optional<std::string_view> mode;
    std::optional<std::string_view> grid;
    while (!fragment.empty()) {
        const std::size_t amp = fragment.find('&');
        const std::string_view pair = fragment.substr(0, amp);
        if (pair.starts_with("mode=")) {
            // A repeated key replaces the earlier one, so "mode=0&mode=1" reads as 1; unknown keys
            // are skipped.
            mode = pair.substr(5);
        } else if (pair.starts_with("grid=")) {
            grid = pair.substr(5);
        }
        fragment.remove_prefix(amp == std::string_view::npos ? fragment.size() : amp + 1);
    }
    if (!mode && !grid) {
        return std::nullopt;
    }
    // The bytes of the file the link stands for; a mode is a 16-bit number in the file.
    const std::optional<std::vector<int>> modeCode = Numbers(mode.value_or(""), 0xFFFF);
    // A missing part becomes "", which Numbers refuses, so a mode without a grid is Corrupt, and
    // so is the reverse.
    const std::optional<std::vector<int>> codes = Numbers(grid.value_or(""), 0xFF);
    if (!modeCode || modeCode->size() != 1 || !codes || codes->size() != Cells) {
        return Corrupt();
    }
    // Encoded only for its signature; the mode and every cell are overwritten below.
    PuzzleFileBytes bytes = EncodePuzzle(PuzzleMode::Asps, TileGrid{});
    bytes[ModeOffset] = static_cast<std::uint8_t>(modeCode->front() & 0xFF);
    bytes[ModeOffset + 1] = static_cast<std::uint8_t>(modeCode->front() >> 8);
    for (std::size_t i = 0; i < Cells; ++i) {
        bytes[GridOffset + i] = static_cast<std::uint8_t>((*codes)[i]);
    }
    // Numbers let cell codes up to 255 through; the grid itself is judged here.
    return DecodePuzzle(bytes);
}

std::string PuzzleAddress(std::string_view base, PuzzleMode mode, const TileGrid& grid) {
    // A fragment already on `base` is replaced; without a '#' the whole of `base` is kept.
    return std::string(base.substr(0, base.find('#'))) + '#' + PuzzleLink(mode, grid);
}

std::optional<DecodeResult> ReadPuzzleAddress(std::string_view text) {
    text = Trimmed(text);
    // Measured after trimming, so surrounding blanks do not count, and before any unescaping or
    // parsing is done.
    if (text.size() > LongestLink) {
        return std::nullopt;
    }
    const std::size_t hash = text.find('#');
    if (hash != std::string_view::npos) {
        text.remove_prefix(hash + 1);
    } else if (!IsFragment(text)) {
        return std::nullopt;
    }
    // The unescaped string lives until the call returns, which the views taken into it need.
    return ReadPuzzleLink(Unescaped(text));
}

// A quick guess by shape, not a check: any web address passes, with or without a puzzle. The
// scheme may be in any case, but the keys must be lower case.
bool LooksLikeLink(std::string_view text) {
    return StartsWithNoCase(text, "http://") || StartsWithNoCase(text, "https://") ||
           text.find("#mode=") != std::string_view::npos ||
           text.find("#grid=") != std::string_view::npos || IsFragment(text);
}

} // namespace kelmory
