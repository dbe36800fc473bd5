// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "PackedBoard.h"

#include <bit>

namespace kelmory {

namespace {

constexpr std::uint64_t RowMask = 0xFFFF;

int RowShift(Layer layer) {
    return layer == Layer::Top ? 0 : 16 * BottomRow;
}

// One row's four digits rotated so that digit c moves to c + columns.
std::uint64_t RotateRow(std::uint64_t row, int columns) {
    const int bits = 4 * (columns & 3);
    return ((row << bits) | (row >> (16 - bits))) & RowMask;
}

std::uint64_t TurnLayer(std::uint64_t cells, int shift, int columns) {
    const std::uint64_t row = (cells >> shift) & RowMask;
    return (cells & ~(RowMask << shift)) | (RotateRow(row, columns) << shift);
}

// Moves the digit in cell `from` into the empty cell `to`.
std::uint64_t SlideInto(std::uint64_t cells, int from, int to) {
    const std::uint64_t code = (cells >> (4 * from)) & 0xF;
    return (cells & ~(std::uint64_t{0xF} << (4 * from))) | (code << (4 * to));
}

} // namespace

PackedBoard PackedBoard::From(const TileGrid& grid) {
    PackedBoard board;
    for (int cell = 0; cell < BoardSize * BoardSize; ++cell) {
        const std::uint8_t code = grid(cell % BoardSize, cell / BoardSize);
        board.cells |= std::uint64_t{code & 0xFu} << (4 * cell);
        if (code == 0) {
            board.gap = static_cast<std::uint8_t>(cell);
        }
    }
    return board;
}

TileGrid PackedBoard::Grid() const {
    TileGrid grid;
    for (int cell = 0; cell < BoardSize * BoardSize; ++cell) {
        grid(cell % BoardSize, cell / BoardSize) = static_cast<std::uint8_t>(Code(cell));
    }
    return grid;
}

PackedBoard PackedBoard::After(Move move) const {
    PackedBoard next = *this;
    if (IsSlide(move)) {
        const int from = move == Move::Up ? gap + BoardSize : gap - BoardSize;
        next.cells = SlideInto(cells, from, gap);
        next.gap = static_cast<std::uint8_t>(from);
        return next;
    }
    // "L" brings each tile one side to the left: column c + 1 moves to c.
    const int columns = TurnOf(move) == TurnDirection::Left ? 3 : 1;
    const Layer layer = LayerOf(move);
    next.cells = TurnLayer(cells, RowShift(layer), columns);
    if (GapRow() == (layer == Layer::Top ? TopRow : BottomRow)) {
        next.gap = static_cast<std::uint8_t>((gap & ~3) | ((gap + columns) & 3));
    }
    return next;
}

PackedBoard TurnedWhole(PackedBoard board, int columns) {
    PackedBoard turned{0,
                       static_cast<std::uint8_t>((board.gap & ~3) | ((board.gap + columns) & 3))};
    for (int row = 0; row < BoardSize; ++row) {
        turned.cells |= RotateRow((board.cells >> (16 * row)) & RowMask, columns) << (16 * row);
    }
    return turned;
}

namespace {

// The solved Boa with its empty cell in column 0: code 4 × column + row in every cell.
constexpr std::uint64_t SolvedBoaCells = [] {
    std::uint64_t cells = 0;
    for (int cell = 0; cell < 16; ++cell) {
        cells |= std::uint64_t(4 * (cell % 4) + cell / 4) << (4 * cell);
    }
    return cells;
}();

// The four codes of a column, top to bottom, as one 16-bit number (top in the high digit).
int ColumnCodes(const PackedBoard& board, int column) {
    int codes = 0;
    for (int row = 0; row < BoardSize; ++row) {
        codes = codes << 4 | board.Code(column + BoardSize * row);
    }
    return codes;
}

// In "Asps" every side holds one whole snake, head up: the short snake 1, 2, 3 with the
// empty cell above or below it, or one of the long ones 4s + 1, 4s + 2, 4s + 2, 4s + 3.
bool AspsSolved(const PackedBoard& board) {
    for (int column = 0; column < BoardSize; ++column) {
        const int codes = ColumnCodes(board, column);
        if (column == board.GapColumn()) {
            if (codes != 0x0123 && codes != 0x1230) {
                return false;
            }
            continue;
        }
        const int head = codes >> 12;
        if (head % 4 != 1 || head == 1 ||
            codes != ((head << 12) | ((head + 1) * 0x110) | (head + 2))) {
            return false;
        }
    }
    return true;
}

} // namespace

bool IsSolved(PackedBoard board, PuzzleMode mode) {
    if (mode == PuzzleMode::Asps) {
        return AspsSolved(board);
    }
    return board.GapRow() == TopRow &&
           TurnedWhole(board, -board.GapColumn()).cells == SolvedBoaCells;
}

bool OddBoa(PackedBoard board) {
    // The cells visited in the order that the solved Boa counts its codes, column by column:
    // a solved board reads 0, 1, ..., 15. Turning a board whole is even (four 4-cycles), so
    // every solved board has the same parity as that one.
    int inversions = 0;
    std::uint32_t seen = 0;
    for (int column = 0; column < BoardSize; ++column) {
        for (int row = 0; row < BoardSize; ++row) {
            const int code = board.Code(column + BoardSize * row);
            inversions += std::popcount(seen >> code);
            seen |= 1u << code;
        }
    }
    return inversions % 2 != 0;
}

} // namespace kelmory
