// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

#include "model/SliderHandling.h"

#include <array>
#include <cstdint>
#include <ostream>

namespace kelmory::testing {

// A board written as the game's tables show it: rows top to bottom, columns 0 to 3 left to
// right.
using Rows = std::array<std::array<int, BoardSize>, BoardSize>;

// The two index orders are opposite: `rows` is read as [row][column] and the grid as (column,
// row). The 5 at rows[0][1] of AspsSolvedRows therefore lands in grid(1, 0). Values are narrowed
// to eight bits, which holds the 0 to 15 used on these boards.
inline TileGrid FromRows(const Rows& rows) {
    TileGrid grid;
    for (int row = 0; row < BoardSize; ++row) {
        for (int column = 0; column < BoardSize; ++column) {
            grid(column, row) = static_cast<std::uint8_t>(
                rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]);
        }
    }
    return grid;
}

inline Rows ToRows(const TileGrid& grid) {
    Rows rows{};
    for (int row = 0; row < BoardSize; ++row) {
        for (int column = 0; column < BoardSize; ++column) {
            rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] =
                grid(column, row);
        }
    }
    return rows;
}

// 0 is the empty cell. Tiles 6, 10 and 14 each appear twice and 4, 8 and 12 are absent, so equal
// tiles can trade places unnoticed.
inline constexpr Rows AspsSolvedRows{{
    {0, 5, 9, 13},
    {1, 6, 10, 14},
    {2, 6, 10, 14},
    {3, 7, 11, 15},
}};

// Every number from 0 to 15 appears once, as 4 * column + row: column 2, row 1 holds 9.
inline constexpr Rows BoaSolvedRows{{
    {0, 4, 8, 12},
    {1, 5, 9, 13},
    {2, 6, 10, 14},
    {3, 7, 11, 15},
}};

// The same draw every time, counting how many were taken.
class FixedRandom final : public RandomSource {
public:
    explicit FixedRandom(double value) : value_(value) {}
    // Seeding has no effect, so the draws stay constant.
    void Seed(std::uint64_t) override {}
    double Draw() override {
        ++draws;
        return value_;
    }
    int draws = 0;

private:
    double value_;
};

} // namespace kelmory::testing

namespace kelmory {

// Both operators stand in the namespace of the types they print, where GoogleTest's lookup by
// argument finds them for failure messages.
inline std::ostream& operator<<(std::ostream& out, const Cell& cell) {
    return out << "(column " << cell.column << ", row " << cell.row << ")";
}

inline std::ostream& operator<<(std::ostream& out, const TileGrid& grid) {
    for (int row = 0; row < BoardSize; ++row) {
        out << (row == 0 ? "[" : " ");
        for (int column = 0; column < BoardSize; ++column) {
            // Without the cast an eight-bit tile would be printed as a character.
            out << ' ' << static_cast<int>(grid(column, row));
        }
        out << (row == BoardSize - 1 ? " ]" : " /");
    }
    return out;
}

} // namespace kelmory
