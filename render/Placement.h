// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// Where each part of the puzzle stands in a frame, and what each tile shows: the tiles at
// their cells, lifted a little towards the viewer, and the part that a move displaces. The
// frame drawer places what it draws with these, and picking finds what lies under a point of
// the view with the same, so that the two always agree. Pure logic.

#include "geometry/Segments.h"
#include "model/BoardFrame.h"

namespace kelmory {

inline constexpr float PlateLift = 0.02f; // a plate stands this far out on its tile...
inline constexpr float PieceLift = 0.03f; // ...and its snake piece a little further, in front
inline constexpr int BoaPlate = 4;        // every Boa tile; an Asps tile has its snake's plate

// Where column c stands round the axis: column 0 faces the camera at rest, column 1 to its
// right.
float ColumnAngle(int column);
// The height of a row's centre: 3 for the top row down to -3 for the bottom one.
float RowHeight(int row);

// A cell's place in a frame: its height, and its angle round the axis.
struct CellPlace {
    float height = 0;
    float angle = 0;
};
// The place of a cell in the frame: a moving tile lifted or lowered, a turning layer turned.
CellPlace PlaceOfCell(const BoardFrame& board, int column, int row);
// How far the top or the bottom cap is turned in the frame, with its layer.
float CapTurn(const BoardFrame& board, Layer layer);

// One draw of a strip of triangles from the vertex buffer.
struct Strip {
    int first = 0;     // the strip's first vertex
    int triangles = 0; // how many triangles it holds
    friend bool operator==(const Strip&, const Strip&) = default;
};
// The whole of a segment drawn as one strip.
constexpr Strip WholeStrip(Segment segment) {
    return {segment.first, segment.count - 2};
}

// What a tile shows: the plate it stands on (its snake's colour in Asps, the common one in
// Boa) and its snake piece, a side wall and a front face.
struct TileLook {
    int plate = 0;
    Strip wall;
    Strip face;
};
// The look of the tile with this code; Asps codes 1 and 3 (and each fourth after them) are
// heads and tails, the rest bodies.
TileLook LookOfTile(PuzzleMode mode, int tile);

} // namespace kelmory
