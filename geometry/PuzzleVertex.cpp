// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "PuzzleVertex.h"

#include <cmath>

namespace kelmory {

void MakeVertex(PuzzleVertex& vertex, const Vector3& point, NormalCode code, std::uint32_t colour) {
    vertex.x = point.x;
    vertex.y = point.y;
    vertex.z = point.z;
    // Codes come in pairs per axis: z, x, y, the even one of each pointing the positive way.
    const double axis = std::floor(code / 2.0);
    vertex.nx = 0;
    vertex.ny = 0;
    vertex.nz = 0;
    if (axis == 0) {
        vertex.nz = static_cast<float>(1 - 2 * code);
    } else if (axis == 1) {
        vertex.nx = static_cast<float>(5 - 2 * code);
    } else if (axis == 2) {
        vertex.ny = static_cast<float>(9 - 2 * code);
    }
    vertex.colour = colour;
}

} // namespace kelmory
