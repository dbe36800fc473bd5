// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "Solvability.h"

#include <array>

namespace kelmory {

namespace {

using CodeCounts = std::array<int, 16>;

CodeCounts CountCodes(const TileGrid& grid) {
    CodeCounts counts{};
    for (int column = 0; column < BoardSize; ++column) {
        for (int row = 0; row < BoardSize; ++row) {
            ++counts[grid(column, row)];
        }
    }
    return counts;
}

} // namespace

Solvability JudgeTiles(const TileGrid& grid, PuzzleMode mode) {
    if (Cell gap; !FindGap(grid, gap)) {
        return Solvability::Never; // not one empty cell, or a code above 15
    }
    SliderHandling solved;
    solved.SetSolvedGrid(mode);
    const CodeCounts counts = CountCodes(grid);
    if (counts == CountCodes(solved.Grid())) {
        return Solvability::Solvable;
    }
    if (mode == PuzzleMode::Boa) {
        return Solvability::Never; // "Boa" accepts only its own layout, code for code
    }
    // "Asps": the empty cell's column holds three tiles of snake 0 (codes 1 to 3), every other
    // column the four tiles of one snake.
    std::array<int, 4> snakes{};
    for (int code = 1; code < 16; ++code) {
        snakes[static_cast<std::size_t>(code / 4)] += counts[static_cast<std::size_t>(code)];
    }
    return snakes == std::array<int, 4>{3, 4, 4, 4} ? Solvability::OtherTiles : Solvability::Never;
}

} // namespace kelmory
