// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// The one vertex record of all the game's geometry, and the points it is made from.

#include <cstddef>
#include <cstdint>

namespace kelmory {

// A point or direction: three single-precision values, 12 bytes.
struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;
    friend bool operator==(const Vector3&, const Vector3&) = default;
};

inline constexpr Vector3 MakeVector(float x, float y, float z) {
    return Vector3{x, y, z};
}

// Position, normal and an ARGB colour, packed into 28 bytes: the layout the 3D device reads
// straight from the vertex buffer (vertex format code 0x52).
struct PuzzleVertex {
    float x = 0;
    float y = 0;
    float z = 0;
    float nx = 0;
    float ny = 0;
    float nz = 0;
    std::uint32_t colour = 0; // alpha in bits 24-31, red 16-23, green 8-15, blue 0-7
    friend bool operator==(const PuzzleVertex&, const PuzzleVertex&) = default;
};

inline constexpr std::uint32_t PuzzleVertexFormat = 0x52;
inline constexpr std::size_t PuzzleVertexSize = 28;
static_assert(sizeof(PuzzleVertex) == PuzzleVertexSize);
static_assert(offsetof(PuzzleVertex, x) == 0 && offsetof(PuzzleVertex, y) == 4 &&
              offsetof(PuzzleVertex, z) == 8);
static_assert(offsetof(PuzzleVertex, nx) == 12 && offsetof(PuzzleVertex, ny) == 16 &&
              offsetof(PuzzleVertex, nz) == 20);
static_assert(offsetof(PuzzleVertex, colour) == 24);

// One of the six axis directions: 0 +z, 1 -z, 2 +x, 3 -x, 4 +y, 5 -y. Any other value
// stands for no normal at all.
using NormalCode = std::int16_t;

// The vertex at `point` with the normal named by `code` and the colour as given.
void MakeVertex(PuzzleVertex& vertex, const Vector3& point, NormalCode code, std::uint32_t colour);

// Every colour of the scene; alpha is always 0xFF.
inline constexpr std::uint32_t BlackColour = 0xFF000000;   // column, cap, Asps piece faces
inline constexpr std::uint32_t WallColour = 0xFF3F3F3F;    // Asps piece side walls
inline constexpr std::uint32_t WhiteColour = 0xFFFFFFFF;   // plate 0
inline constexpr std::uint32_t RedColour = 0xFFFF0000;     // plate 1
inline constexpr std::uint32_t YellowColour = 0xFFFFFF00;  // plate 2
inline constexpr std::uint32_t GreenColour = 0xFF00BF00;   // plate 3
inline constexpr std::uint32_t MagentaColour = 0xFFFF00FF; // plate 4, every Boa tile
inline constexpr std::uint32_t BoaWallColour = 0xFF9F7F00; // Boa piece side walls
inline constexpr std::uint32_t BoaFaceColour = 0xFF7F5F00; // Boa piece faces

} // namespace kelmory
