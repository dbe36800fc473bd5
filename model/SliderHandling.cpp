// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "SliderHandling.h"

#include <chrono>
#include <cmath>
#include <cstdlib>

namespace kelmory {

namespace {

constexpr std::uint8_t HighestCode = 15;

// Floor of a draw scaled by `count`: 0 .. count - 1 for a draw in [0, 1).
int Pick(double draw, int count) {
    return static_cast<int>(std::floor(draw * count));
}

int SnakeOf(std::uint8_t code) {
    return code / 4;
}

// The row of the tile that a slide brings into the empty cell: the one below it for Up, the
// one above it for Down. May lie outside the board.
int SourceRow(Cell gap, SlideDirection direction) {
    return direction == SlideDirection::Up ? gap.row + 1 : gap.row - 1;
}

} // namespace

SliderHandling::SliderHandling() : random_(&ownRandom_) {}

SliderHandling::SliderHandling(RandomSource& random) : random_(&random) {}

void SliderHandling::InitPuzzle(PuzzleMode mode) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    random_->Seed(static_cast<std::uint64_t>(now.count()));
    ResetPuzzle(mode);
}

void SliderHandling::ResetPuzzle(PuzzleMode mode) {
    SetSolvedGrid(mode);
}

void SliderHandling::SetSolvedGrid(PuzzleMode mode) {
    for (int i = 0; i < BoardSize * BoardSize; ++i) {
        const int column = i / 4;
        const int row = i % 4;
        switch (mode) {
        case PuzzleMode::Asps:
            // Snakes 1 to 3 have four tiles and start at code 4c + 1; snake 0 has three
            // (1, 2, 3) below the empty cell. So rows 0 and 1 of columns 1-3 are one higher.
            grid_(column, row) = static_cast<std::uint8_t>(i + (i + 12) / 16 * (1 - row / 2));
            break;
        case PuzzleMode::Boa:
            grid_(column, row) = static_cast<std::uint8_t>(i);
            break;
        }
    }
    gap_ = Cell{0, 0};
}

bool SliderHandling::CanSlide(SlideDirection direction) const {
    const int source = SourceRow(gap_, direction);
    return source >= TopRow && source <= BottomRow;
}

void SliderHandling::SlideTile(SlideDirection direction) {
    if (!CanSlide(direction)) {
        return;
    }
    const int source = SourceRow(gap_, direction);
    grid_(gap_.column, gap_.row) = grid_(gap_.column, source);
    gap_.row = static_cast<std::int16_t>(source);
    grid_(gap_.column, source) = 0;
}

void SliderHandling::RotateLayer(Layer layer, TurnDirection direction) {
    const int row = layer == Layer::Top ? TopRow : BottomRow;
    // "L" moves every tile one column lower, "R" one higher; column 3 neighbours column 0.
    const int shift = direction == TurnDirection::Left ? 3 : 1;
    if (gap_.row == row) {
        gap_.column = static_cast<std::int16_t>((gap_.column + shift) % BoardSize);
    }
    std::array<std::uint8_t, BoardSize> old{};
    for (int column = 0; column < BoardSize; ++column) {
        old[static_cast<std::size_t>(column)] = grid_(column, row);
    }
    for (int column = 0; column < BoardSize; ++column) {
        grid_((column + shift) % BoardSize, row) = old[static_cast<std::size_t>(column)];
    }
}

bool SliderHandling::CanMake(Move move) const {
    return !IsSlide(move) || CanSlide(SlideOf(move));
}

std::vector<Move> SliderHandling::SlidesBringing(Cell cell) const {
    if (cell.column != gap_.column || cell.row < TopRow || cell.row > BottomRow) {
        return {};
    }
    const int rows = cell.row - gap_.row; // below the empty cell when positive
    const Move slide = rows > 0 ? Move::Up : Move::Down;
    return std::vector<Move>(static_cast<std::size_t>(std::abs(rows)), slide);
}

void SliderHandling::MakeMove(Move move) {
    if (IsSlide(move)) {
        SlideTile(SlideOf(move));
    } else {
        RotateLayer(LayerOf(move), TurnOf(move));
    }
}

// Turns a layer by a turn draw: 0 a quarter "L", 1 a quarter "R", 2 a half turn.
void SliderHandling::TurnLayerBy(Layer layer, int turn) {
    if (turn == 1) {
        RotateLayer(layer, TurnDirection::Right);
        return;
    }
    RotateLayer(layer, TurnDirection::Left);
    if (turn == 2) {
        RotateLayer(layer, TurnDirection::Left);
    }
}

// One to as many slides as fit, in a direction chosen from the empty cell's row.
void SliderHandling::SlideFor(int row) {
    SlideDirection direction = SlideDirection::Up;
    if (row == BottomRow) {
        direction = SlideDirection::Down;
    } else if (row != TopRow) {
        direction = Pick(random_->Draw(), 2) == 0 ? SlideDirection::Up : SlideDirection::Down;
    }
    const int room = direction == SlideDirection::Up ? BottomRow - row : row;
    const int slides = Pick(random_->Draw(), room) + 1;
    for (int i = 0; i < slides; ++i) {
        SlideTile(direction);
    }
}

void SliderHandling::ScramblePuzzle() {
    const int passes = Pick(random_->Draw(), 11) + 55;
    for (int pass = 0; pass < passes; ++pass) {
        const int layers = Pick(random_->Draw(), 3) + 1; // 1 top, 2 bottom, 3 both
        const int turn = Pick(random_->Draw(), 3);
        TurnLayerBy(layers == 2 ? Layer::Bottom : Layer::Top, turn);
        if (layers == 3) {
            TurnLayerBy(Layer::Bottom, Pick(random_->Draw(), 3));
        }
        SlideFor(gap_.row);
    }
}

bool SliderHandling::IsSolved(PuzzleMode mode) const {
    const bool gapRowAllowed =
        gap_.row == TopRow || (mode == PuzzleMode::Asps && gap_.row == BottomRow);
    if (!gapRowAllowed) {
        return false;
    }
    // Walk the cylinder column by column from the empty cell, comparing each cell with the
    // layout it should hold (Boa) or with the cell above it in its snake (Asps).
    int column = gap_.column;
    int row = (gap_.row + 1) % BoardSize;
    int previous = gap_.row;
    for (;;) {
        const std::uint8_t code = grid_(column, row);
        if (mode == PuzzleMode::Boa) {
            const int turned = (column - gap_.column + BoardSize) % BoardSize;
            if (code != 4 * turned + row) {
                return false;
            }
            if (++row == BoardSize) {
                column = (column + 1) % BoardSize;
                row = 0;
                if (column == gap_.column) {
                    return true;
                }
            }
        } else {
            const std::uint8_t above = grid_(column, previous);
            if (SnakeOf(code) != SnakeOf(above) || code < above) {
                return false;
            }
            previous = row;
            ++row;
            if (row == BoardSize || (column == gap_.column && row == gap_.row)) {
                column = (column + 1) % BoardSize;
                previous = 0;
                row = 1;
                if (column == gap_.column) {
                    return true;
                }
            }
        }
    }
}

bool SliderHandling::SetBoard(const TileGrid& grid) {
    Cell gap;
    if (!FindGap(grid, gap)) {
        return false;
    }
    grid_ = grid;
    gap_ = gap;
    return true;
}

bool FindGap(const TileGrid& grid, Cell& gap) {
    int empties = 0;
    Cell found;
    for (int column = 0; column < BoardSize; ++column) {
        for (int row = 0; row < BoardSize; ++row) {
            const std::uint8_t code = grid(column, row);
            if (code > HighestCode) {
                return false;
            }
            if (code == 0) {
                ++empties;
                found = Cell{static_cast<std::int16_t>(column), static_cast<std::int16_t>(row)};
            }
        }
    }
    if (empties != 1) {
        return false;
    }
    gap = found;
    return true;
}

} // namespace kelmory
