// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// Where each part of the scene lies in the one vertex buffer. The renderer draws these
// ranges by name; every range is drawn as triangle strips.

namespace kelmory {

inline constexpr int VertexCount = 6639;

// A run of vertices: `first` to `first + count - 1`.
struct Segment {
    int first;
    int count;
    constexpr int Last() const { return first + count - 1; }
};

// Column, cap and plates are boxes whose faces are strips of four vertices (one quad).
inline constexpr int QuadVertices = 4;
// A side of the cap runs down its plate, bevel and post: a strip of eight vertices.
inline constexpr int CapSideVertices = 8;

inline constexpr Segment CoreSegment{0, 24};      // central column, six quads
inline constexpr Segment CapSegment{24, 40};      // axle cap, both ends share it
inline constexpr Segment CapEndsSegment{24, 8};   // top of the cap, underside of its post
inline constexpr Segment CapSidesSegment{32, 32}; // four sides of eight vertices
inline constexpr int PlateCount = 5;              // white, red, yellow, green, magenta
constexpr Segment PlateSegment(int plate) {
    return {64 + 24 * plate, 24};
}

// The Asps pieces: a side wall strip and a front face strip each.
inline constexpr Segment BodyWallSegment{184, 246};
inline constexpr Segment BodyFaceSegment{430, 122};
inline constexpr Segment TailWallSegment{552, 184};
inline constexpr Segment TailFaceSegment{736, 91};
inline constexpr Segment HeadWallSegment{827, 196};
inline constexpr Segment HeadFaceSegment{1022, 97}; // opens on the wall's last vertex

// Boa piece t, 1 to 15: 368 vertices each, wall then face.
inline constexpr int BoaPieceCount = 15;
inline constexpr int BoaPieceVertices = 368;
constexpr Segment BoaWallSegment(int piece) {
    return {368 * piece + 751, 246};
}
constexpr Segment BoaFaceSegment(int piece) {
    return {368 * piece + 997, 122};
}

static_assert(PlateSegment(PlateCount - 1).Last() + 1 == BodyWallSegment.first);
static_assert(HeadWallSegment.Last() == HeadFaceSegment.first);
static_assert(BoaWallSegment(1).first == HeadFaceSegment.Last() + 1);
static_assert(BoaFaceSegment(BoaPieceCount).Last() == VertexCount - 1);

} // namespace kelmory
