// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// The puzzle board: a cylinder of four sides (columns) and four layers (rows), fifteen tiles
// and one empty cell, with the two kinds of move, the scramble and the solved test.
// Pure logic: no windows, no drawing.

#include "model/Move.h"

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

namespace kelmory {

// "Asps": four snakes, one to a side. "Boa": one long snake over all four sides.
enum class PuzzleMode : std::uint8_t { Asps, Boa };

// The number a saved puzzle file stores for the mode: 0 "Asps", 1 "Boa".
constexpr std::int16_t ModeCode(PuzzleMode mode) {
    return mode == PuzzleMode::Asps ? 0 : 1;
}
// The mode a stored number stands for; none for any number but 0 and 1.
constexpr std::optional<PuzzleMode> ModeFromCode(int code) {
    if (code == 0) {
        return PuzzleMode::Asps;
    }
    if (code == 1) {
        return PuzzleMode::Boa;
    }
    return std::nullopt;
}

inline constexpr int BoardSize = 4; // columns round the axis, and rows top to bottom
inline constexpr int TopRow = 0;
inline constexpr int BottomRow = BoardSize - 1;

// Tile codes addressed (column, row). Column 3 neighbours column 0; row 0 is the top layer.
// 0 marks the empty cell.
class TileGrid {
public:
    std::uint8_t& operator()(int column, int row) { return cells_[Index(column, row)]; }
    std::uint8_t operator()(int column, int row) const { return cells_[Index(column, row)]; }
    friend bool operator==(const TileGrid&, const TileGrid&) = default;

private:
    static constexpr std::size_t Index(int column, int row) {
        return static_cast<std::size_t>(column + BoardSize * row);
    }
    std::array<std::uint8_t, BoardSize * BoardSize> cells_{};
};

// The position of a cell: column 0..3, row 0..3.
struct Cell {
    std::int16_t column = 0;
    std::int16_t row = 0;
    friend bool operator==(const Cell&, const Cell&) = default;
};

// Uniform draws in [0, 1) for the scramble.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void Seed(std::uint64_t seed) = 0;
    virtual double Draw() = 0;
};

// The game's generator: 53 random bits per draw, so every draw is exactly uniform in [0, 1)
// and can never round up to 1.
class StandardRandom final : public RandomSource {
public:
    void Seed(std::uint64_t seed) override { engine_.seed(seed); }
    double Draw() override { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }

private:
    std::mt19937_64 engine_;
};

class SliderHandling {
public:
    // Draws come from the built-in generator, seeded by InitPuzzle.
    SliderHandling();
    // Draws come from `random`, which must outlive this object.
    explicit SliderHandling(RandomSource& random);
    SliderHandling(const SliderHandling&) = delete;
    SliderHandling& operator=(const SliderHandling&) = delete;

    const TileGrid& Grid() const { return grid_; } // the board
    Cell Gap() const { return gap_; }              // the one cell of Grid that holds 0

    // Seeds the generator from the clock, then ResetPuzzle. Called once per run.
    void InitPuzzle(PuzzleMode mode);
    // Puts the board into the mode's solved layout.
    void ResetPuzzle(PuzzleMode mode);
    // The solved layout of the mode, empty cell at column 0, row 0.
    void SetSolvedGrid(PuzzleMode mode);
    // Whether there is a tile below (Up) or above (Down) the empty cell to slide into it.
    bool CanSlide(SlideDirection direction) const;
    // Slides the tile below (Up) or above (Down) the empty cell into it. A slide whose tile
    // would come from outside the board changes nothing.
    void SlideTile(SlideDirection direction);
    // Turns the layer a quarter turn; the empty cell turns with it when it is in that layer.
    void RotateLayer(Layer layer, TurnDirection direction);
    // Whether the move can be made: a turn always, a slide when its tile exists.
    bool CanMake(Move move) const;
    // Makes the move on the board; a slide that cannot be made changes nothing.
    void MakeMove(Move move);
    // The slides that bring the tile in `cell` into the empty cell, the tiles between coming
    // along: "Up" once for each row the tile lies below the empty cell, "Down" once for each
    // row above it. None unless the cell holds a tile in the empty cell's column.
    std::vector<Move> SlidesBringing(Cell cell) const;
    // 55 to 65 random passes of turns and slides from the present board.
    void ScramblePuzzle();
    // Whether the board counts as solved in the mode.
    bool IsSolved(PuzzleMode mode) const;

    // Takes over a whole board, finding the empty cell in it. Refuses (and changes nothing)
    // unless exactly one cell holds 0 and no code is above 15.
    bool SetBoard(const TileGrid& grid);

private:
    void TurnLayerBy(Layer layer, int turn);
    void SlideFor(int row);

    StandardRandom ownRandom_;
    RandomSource* random_;
    TileGrid grid_;
    Cell gap_;
};

// Where the one empty cell of `grid` is, if it has exactly one and every code is 0..15.
bool FindGap(const TileGrid& grid, Cell& gap);

} // namespace kelmory
