// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "PuzzleLink.h"

#include <charconv>
#include <vector>

namespace kelmory {

namespace {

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

} // namespace

std::string PuzzleLink(PuzzleMode mode, const TileGrid& grid) {
    const PuzzleFileBytes bytes = EncodePuzzle(mode, grid);
    std::string link = "mode=" + std::to_string(ModeCode(mode)) + "&grid=";
    for (std::size_t i = 0; i < Cells; ++i) {
        if (i > 0) {
            link += ',';
        }
        link += std::to_string(bytes[GridOffset + i]);
    }
    return link;
}

std::optional<DecodeResult> ReadPuzzleLink(std::string_view fragment) {
    std::optional<std::string_view> mode;
    std::optional<std::string_view> grid;
    while (!fragment.empty()) {
        const std::size_t amp = fragment.find('&');
        const std::string_view pair = fragment.substr(0, amp);
        if (pair.starts_with("mode=")) {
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
    const std::optional<std::vector<int>> codes = Numbers(grid.value_or(""), 0xFF);
    if (!modeCode || modeCode->size() != 1 || !codes || codes->size() != Cells) {
        return Corrupt();
    }
    PuzzleFileBytes bytes = EncodePuzzle(PuzzleMode::Asps, TileGrid{});
    bytes[ModeOffset] = static_cast<std::uint8_t>(modeCode->front() & 0xFF);
    bytes[ModeOffset + 1] = static_cast<std::uint8_t>(modeCode->front() >> 8);
    for (std::size_t i = 0; i < Cells; ++i) {
        bytes[GridOffset + i] = static_cast<std::uint8_t>((*codes)[i]);
    }
    return DecodePuzzle(bytes);
}

} // namespace kelmory
