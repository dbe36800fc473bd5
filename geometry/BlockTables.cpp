// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

// The boxes of the scene: the central column, the axle cap and the bevelled tile plate.

#include "SliderConstruct.h"

namespace kelmory {

void SliderConstruct::MakeBlockPoints() {
    // Corner i: bit 0 picks the x side, bit 1 the z side, bit 2 the lower or back half.
    for (int i = 0; i < 8; ++i) {
        const int a = i / 4;
        const int e = i % 2;
        const int h = (i / 2) % 2;
        const auto at = static_cast<std::size_t>(i);
        CorePoints[at] =
            MakeVector(e == 0 ? 0.75f : -0.75f, a == 0 ? 2.0f : -2.0f, h == 1 ? 0.75f : -0.75f);
        CapPoints[at] =
            MakeVector(e == 0 ? 1.0f : -1.0f, a == 0 ? 4.25f : 4.0f, h == 1 ? 1.0f : -1.0f);
        CapPoints[at + 8] =
            MakeVector(e == 0 ? 0.75f : -0.75f, a == 0 ? 3.75f : 2.0f, h == 1 ? 0.75f : -0.75f);
        const float inset = static_cast<float>(a) / 4;
        PlatePoints[at] = MakeVector(e == 0 ? 1 - inset : inset - 1, h == 1 ? 1 - inset : inset - 1,
                                     a == 0 ? 1.0f : 0.75f);
    }
}

namespace {

// Corner j of face f, for the first group of four; the cap's second group is the same
// corner shifted by 8, onto the post.
int FaceCorner(int face, int j, int farEnd) {
    const int g = j / 2;
    switch (face) {
    case 0:
        return j;
    case 1:
        return j + farEnd - 4 * g;
    case 2:
        return j + 2 + 2 * g;
    case 3:
        return 1 + 6 * g - j;
    case 4:
        return 2 * j;
    default:
        return 3 + 8 * g - 2 * j;
    }
}

std::int16_t Small(int value) {
    return static_cast<std::int16_t>(value);
}

} // namespace

void SliderConstruct::MakeBlockFaces() {
    for (int face = 0; face < 6; ++face) {
        const auto f = static_cast<std::size_t>(face);
        for (int j = 0; j < 4; ++j) {
            const auto at = static_cast<std::size_t>(j);
            CoreFaces[f][at] = Small(FaceCorner(face, j, 6));
            PlateFaces[f][at] = Small(FaceCorner(face, j, 6));
            // Face 1 of the cap is the underside of its post, points 12-15.
            CapFaces[f][at] = Small(FaceCorner(face, j, 14));
            CapFaces[f][at + 4] = face < 2 ? Small(-1) : Small(FaceCorner(face, j, 14) + 8);
        }
        // Normal codes: the column and cap put their end faces on the y axis, the plate
        // puts its front and back on the z axis.
        if (face < 2) {
            CoreFaces[f][4] = CapFaces[f][8] = Small(face + 4);
            PlateFaces[f][4] = Small(face);
        } else if (face < 4) {
            CoreFaces[f][4] = CapFaces[f][8] = Small(face - 2);
            PlateFaces[f][4] = Small(face + 2);
        } else {
            CoreFaces[f][4] = CapFaces[f][8] = PlateFaces[f][4] = Small(face - 2);
        }
    }
}

} // namespace kelmory
