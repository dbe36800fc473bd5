// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// All the scene's shapes: the flat snake outlines of both modes, the point and face tables
// of the column, the cap and the tile plate, and their assembly into the 6639 vertices of
// the vertex buffer. Pure arithmetic: no windows, no 3D device.
//
// Angles use 3.1415 for pi throughout, as the game always has; the exact value would move
// the points in the fifth decimal place. Arithmetic is in double precision and every stored
// coordinate in single precision.

#include "PuzzleVertex.h"

#include <array>
#include <cstdint>
#include <vector>

namespace kelmory {

inline constexpr double P = 3.1415;

// Outlines lie in the plane z = 1 of a tile face, x and y from -1 to 1. Read as a triangle
// strip they cover their piece: even points run down one edge, odd points down the other.
using HeadOutline = std::array<Vector3, 97>;
using BodyOutline = std::array<Vector3, 122>;
using TailOutline = std::array<Vector3, 91>;
using BoaOutline = std::array<Vector3, 122>;

// Face tables: point numbers in strip order, the face's NormalCode in the last column.
// A cap face has eight point numbers (plate side, bevel, post side); its end faces use
// four and hold -1 in the others.
using BoxFaces = std::array<std::array<std::int16_t, 5>, 6>;
using CapFaceTable = std::array<std::array<std::int16_t, 9>, 6>;

struct SliderConstruct {
    HeadOutline HeadShape{}; // snout near the upper edge, neck out through the lower edge
    BodyOutline BodyShape{}; // a swaying band from the upper to the lower edge
    TailOutline TailShape{}; // in through the upper edge, tapering to a point at y = -0.5
    std::array<BoaOutline, 15> BoaShapes{}; // Boa piece k at index k - 1

    std::array<Vector3, 8> CorePoints{};  // the central column
    std::array<Vector3, 16> CapPoints{};  // 0-7 the cap's plate, 8-15 its post
    std::array<Vector3, 8> PlatePoints{}; // 0-3 the tile plate's front, 4-7 its back
    BoxFaces CoreFaces{};
    CapFaceTable CapFaces{};
    BoxFaces PlateFaces{};

    void BuildHeadShape();
    void BuildBodyShape();
    void BuildTailShape();
    void BuildBoaShapes();
    void MakeBlockPoints();
    void MakeBlockFaces();

    const BoaOutline& BoaPiece(int piece) const {
        return BoaShapes[static_cast<std::size_t>(piece - 1)];
    }

    // Builds every table and lays all VertexCount vertices out in the segments of
    // Segments.h.
    std::vector<PuzzleVertex> AssembleVertices();
};

} // namespace kelmory
