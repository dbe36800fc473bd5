// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// The marks that tell an Asps tile's snake by shape as well as by its plate's colour: one to
// four dots down each side of the plate, clear of the snake piece, each a black disc in a
// white ring so that it shows on every plate. They lie in a vertex buffer of their own, one
// triangle strip a mark, and are drawn only when the player asks for them. Standard library
// only.

#include "geometry/PuzzleVertex.h"
#include "geometry/Segments.h"

#include <vector>

namespace kelmory {

inline constexpr int MarkCount = 4; // one for each Asps snake, as its plates
// A dot: the ring's strip, two vertices to join it to its disc, the disc's strip.
inline constexpr int MarkRingSteps = 24;
inline constexpr int MarkDotVertices = 2 * (MarkRingSteps + 1) + 2 + MarkRingSteps;
// The dots of mark k (0 to 3): k + 1 down each side of the plate.
constexpr int MarkDots(int mark) {
    return 2 * (mark + 1);
}
// Mark k's strip: its dots, each joined to the next by two vertices that draw nothing.
constexpr Segment MarkSegment(int mark) {
    int first = 0;
    for (int k = 0; k < mark; ++k) {
        first += MarkDots(k) * (MarkDotVertices + 2) - 2;
    }
    return {first, MarkDots(mark) * (MarkDotVertices + 2) - 2};
}
inline constexpr int MarkVertexCount = MarkSegment(MarkCount - 1).Last() + 1;

// The dots stand this far out from the plate's face, so that the depth test keeps them in
// front of it at every angle; placed on their cell as the plate is.
inline constexpr float MarkRise = 0.04f;

// Every mark, laid out as MarkSegment says, in the tile's own space (face at z = 1).
std::vector<PuzzleVertex> AssembleMarks();

} // namespace kelmory
