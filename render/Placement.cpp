// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "Placement.h"

#include "geometry/SliderConstruct.h"

namespace kelmory {

// Turns a cell's column and row into an angle and a height, adds the frame's single offset to what
// the move displaces, and picks the strips that each tile shows.
float ColumnAngle(int column) {
    return static_cast<float>(-column * P / 2);
}

float RowHeight(int row) {
    return static_cast<float>(3 - 2 * row);
}

CellPlace PlaceOfCell(const BoardFrame& board, int column, int row) {
    CellPlace place{RowHeight(row), ColumnAngle(column)};
    // The same offset is a height for a moving tile but an angle for a turning row, so a cell
    // takes one or the other, not both.
    if (board.moving.MovesTileAt(Cell{std::int16_t(column), std::int16_t(row)})) {
        place.height += board.offset;
    } else if (board.moving.TurnsRow(row)) {
        place.angle += board.offset;
    }
    return place;
}

float CapTurn(const BoardFrame& board, Layer layer) {
    return board.moving.TurnsRow(layer == Layer::Top ? TopRow : BottomRow) ? board.offset : 0;
}

TileLook LookOfTile(PuzzleMode mode, int tile) {
    if (mode == PuzzleMode::Boa) {
        return {BoaPlate, WholeStrip(BoaWallSegment(tile)), WholeStrip(BoaFaceSegment(tile))};
    }
    // Asps tile 6 gives snake 1 and kind 2, a body.
    const int snake = tile / 4;
    switch (tile % 4) { // the kind of piece
    case 1:
        return {snake, WholeStrip(HeadWallSegment), WholeStrip(HeadFaceSegment)};
    case 3:
        return {snake, WholeStrip(TailWallSegment), WholeStrip(TailFaceSegment)};
    default:
        return {snake, WholeStrip(BodyWallSegment), WholeStrip(BodyFaceSegment)};
    }
}

} // namespace kelmory
