// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "SolverTables.h"

namespace kelmory {

namespace {

using Codes = std::array<std::uint8_t, 16>;

Codes SameCodes() {
    Codes codes{};
    for (std::size_t code = 0; code < codes.size(); ++code) {
        codes[code] = static_cast<std::uint8_t>(code);
    }
    return codes;
}

// In the mirror image of a solved Boa the tile 4c + r stands where 4(-c) + r stood: a board
// read as its mirror image, with those tiles renamed, is exactly as far from solved.
Codes MirrorBoaCodes() {
    Codes codes{};
    for (int column = 0; column < BoardSize; ++column) {
        for (int row = 0; row < BoardSize; ++row) {
            codes[static_cast<std::size_t>(4 * column + row)] =
                static_cast<std::uint8_t>(4 * ((BoardSize - column) % BoardSize) + row);
        }
    }
    return codes;
}

// The long Asps snakes may stand on any side, so a table over snake 1 serves for snake 2 or
// 3 as well: read with the two snakes' codes swapped.
Codes AspsSnakeCodes(int snake) {
    Codes codes = SameCodes();
    for (int part = 1; part < 4; ++part) {
        codes[static_cast<std::size_t>(4 + part)] = static_cast<std::uint8_t>(4 * snake + part);
        codes[static_cast<std::size_t>(4 * snake + part)] = static_cast<std::uint8_t>(4 + part);
    }
    return codes;
}

TablePlan BoaPlan(std::vector<std::vector<std::uint8_t>> tiles, int quickWeight) {
    TablePlan plan{PuzzleMode::Boa, {}, {}, quickWeight};
    for (std::size_t table = 0; table < tiles.size(); ++table) {
        plan.patterns.push_back(Pattern{PuzzleMode::Boa, tiles[table]});
        plan.readings.push_back({table, SameCodes(), false});
        plan.readings.push_back({table, MirrorBoaCodes(), true});
    }
    return plan;
}

TablePlan AspsPlan(std::vector<std::uint8_t> tiles, int quickWeight) {
    TablePlan plan{
        PuzzleMode::Asps, {Pattern{PuzzleMode::Asps, std::move(tiles)}}, {}, quickWeight};
    for (int snake = 1; snake < 4; ++snake) {
        plan.readings.push_back({0, AspsSnakeCodes(snake), false});
    }
    return plan;
}

} // namespace

// The weights keep nine in ten searches of scrambled boards under 0.1 s with the game's
// tables, and under 0.3 s with the first ones (see SolverBench).
TablePlan GameTablePlan(PuzzleMode mode) {
    if (mode == PuzzleMode::Boa) {
        return BoaPlan({{1, 4, 5, 8, 9, 12}, {1, 5, 9, 2, 6, 10}}, 6);
    }
    return AspsPlan({1, 2, 3, 5, 6, 7}, 5);
}

TablePlan FirstTablePlan(PuzzleMode mode) {
    if (mode == PuzzleMode::Boa) {
        return BoaPlan({{1, 4, 5, 8, 9}, {1, 5, 9, 2, 6}}, 8);
    }
    return AspsPlan({1, 2, 3, 5, 7}, 8);
}

TablePlan SmallTablePlan(PuzzleMode mode) {
    if (mode == PuzzleMode::Boa) {
        return BoaPlan({{1, 2, 3}, {4, 5, 6, 7}}, 6);
    }
    return AspsPlan({1, 5, 6, 7}, 5);
}

ModeTables::ModeTables(const TablePlan& plan, std::vector<PatternTable> tables)
    : tables_(std::move(tables)),
      bound_(
          plan.mode,
          [&] {
              std::vector<TableReading> readings;
              for (const TablePlan::Reading& reading : plan.readings) {
                  readings.push_back({&tables_[reading.table], reading.codeFor, reading.mirrored});
              }
              return readings;
          }()),
      quickWeight_(plan.quickWeight) {}

} // namespace kelmory
