// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// One picture of the board: at rest, or part of the way through a move. The game hands
// these out one after another to animate a move; the renderer draws them. Pure logic.

#include "model/SliderHandling.h"

namespace kelmory {

// The part of the puzzle that a frame shows displaced.
struct MovingPart {
    enum class Kind : std::uint8_t {
        Nothing,     // the board at rest
        Tile,        // one tile, lifted or lowered towards the next row
        TopLayer,    // row 0 and the top cap, turned about the axis
        BottomLayer, // row 3 and the bottom cap, turned about the axis
    };

    static constexpr MovingPart Nothing() { return {}; }
    static constexpr MovingPart Tile(Cell cell) { return {Kind::Tile, cell}; }
    static constexpr MovingPart TurningLayer(Layer layer) {
        return {layer == Layer::Top ? Kind::TopLayer : Kind::BottomLayer, {}};
    }

    // Whether this part moves the tile standing in `cell`, or the layer that holds `row`.
    constexpr bool MovesTileAt(Cell cell) const { return kind == Kind::Tile && tile == cell; }
    constexpr bool TurnsRow(int row) const {
        return (kind == Kind::TopLayer && row == TopRow) ||
               (kind == Kind::BottomLayer && row == BottomRow);
    }

    friend bool operator==(const MovingPart&, const MovingPart&) = default;

    Kind kind = Kind::Nothing;
    Cell tile{}; // the tile's cell, for Kind::Tile only
};

struct BoardFrame {
    TileGrid grid;
    PuzzleMode mode = PuzzleMode::Asps;
    MovingPart moving;
    // For a tile: its lift in model units, positive upwards (rows stand 2.0 apart). For a
    // layer: its extra turn in radians, positive the way "L" turns.
    float offset = 0;

    friend bool operator==(const BoardFrame&, const BoardFrame&) = default;
};

} // namespace kelmory
