// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

// The flat outlines of the snake pieces. Each formula follows the piece's edge from its
// first end (n = 0) to its last, a cross-section pair per step.

#include "SliderConstruct.h"

#include <cmath>

namespace kelmory {

namespace {

// A point on a tile face, rounded to single precision as it is stored.
Vector3 FacePoint(double x, double y) {
    return MakeVector(static_cast<float>(x), static_cast<float>(y), 1.0f);
}

// Maps a fraction of the tile's width onto -1 .. 1.
double Across(double fraction) {
    return 2 * fraction - 1;
}

template <std::size_t N>
void SetPair(std::array<Vector3, N>& outline, int n, Vector3 even, Vector3 odd) {
    outline[static_cast<std::size_t>(2 * n)] = even;
    outline[static_cast<std::size_t>(2 * n + 1)] = odd;
}

template <std::size_t N> void SetPoint(std::array<Vector3, N>& outline, int index, Vector3 point) {
    outline[static_cast<std::size_t>(index)] = point;
}

} // namespace

void SliderConstruct::BuildHeadShape() {
    SetPoint(HeadShape, 0, FacePoint(0, 1 - 16.0 / 60)); // the snout's tip
    for (int n = 1; n <= 2; ++n) {                       // the snout widens
        const double y = 1 - (2 * n + 16) / 60.0;
        const double s = std::sin(n * P / 4);
        SetPoint(HeadShape, 2 * n, FacePoint(s / 8, y));
        SetPoint(HeadShape, 2 * n - 1, FacePoint(-s / 8, y));
    }
    for (int n = 0; n <= 15; ++n) { // the head, from y = 0.5 down to 0
        const double y = 1 - (2 * n + 30) / 60.0;
        const double s = std::sin(n * P / 15);
        SetPoint(HeadShape, 2 * n + 6, FacePoint(1.0 / 4 + s / 8, y));
        SetPoint(HeadShape, 2 * n + 5, FacePoint(-1.0 / 4 - s / 8, y));
    }
    for (int n = 1; n <= 30; ++n) { // the neck, bowing towards +x and back
        const double y = 1 - (2 * n + 60) / 60.0;
        const double s = std::sin(n * P / 30);
        SetPoint(HeadShape, 2 * n + 36, FacePoint(1.0 / 4 + s / 4, y));
        SetPoint(HeadShape, 2 * n + 35, FacePoint(-1.0 / 4 + s / 4, y));
    }
}

void SliderConstruct::BuildBodyShape() {
    for (int n = 0; n <= 60; ++n) { // one full sway, first towards -x
        const double y = 1 - 2 * n / 60.0;
        const double s = std::sin(n * P / 30);
        SetPair(BodyShape, n, FacePoint(1.0 / 4 - s / 4, y), FacePoint(-1.0 / 4 - s / 4, y));
    }
}

void SliderConstruct::BuildTailShape() {
    for (int n = 0; n <= 24; ++n) { // the body's even edge, as far as y = 0.2
        SetPoint(TailShape, 2 * n, FacePoint(1.0 / 4 - std::sin(n * P / 30) / 4, 1 - 2 * n / 60.0));
    }
    for (int n = 25; n <= 45; ++n) { // then in to the tip at point 90
        SetPoint(TailShape, 2 * n, FacePoint(-std::sin((n + 5) * P / 25) / 4, 1 - 2 * n / 60.0));
    }
    for (int n = 0; n <= 30; ++n) {
        const double x = -(1.0 / 4) / std::sin(P / 4) * std::sin((n + 10) * P / 40);
        SetPoint(TailShape, 2 * n + 1, FacePoint(x, 1 - 2 * n / 60.0));
    }
    for (int n = 31; n <= 44; ++n) {
        SetPoint(TailShape, 2 * n + 1,
                 FacePoint(-std::sin((n - 15) * P / 15) / 20, 1 - 2 * n / 60.0));
    }
}

namespace {

// The two points of cross-section n of Boa piece `piece`. Pieces 3, 4, 7, 8, 11 and 15 are
// quarter arcs about a corner of the face, where the snake passes round the puzzle's
// corner to the next column; the others run from edge to edge of the face.
std::array<Vector3, 2> BoaPair(int piece, int n) {
    const double y = 1 - 2 * n / 60.0;
    const double c = std::cos(n * P / 120);
    const double s = std::sin(n * P / 120);
    switch (piece) {
    case 1: // the tail's tip inside the face, leaving through the lower edge
        if (n <= 19) {
            return {FacePoint(1 - (2 * n + 34) / 60.0, Across(0.5 + 0.0625 * std::sin(n * P / 20))),
                    FacePoint(1 - (2 * n + 20) / 40.0, Across(0.5 + 0.2 * std::sin(n * P / 30)))};
        }
        return {FacePoint(Across(0.4375 - 0.0625 * std::cos((n - 20) * P / 40)),
                          1 - (2 * n + 60) / 90.0),
                FacePoint(Across(0.1875 - 0.0625 * std::cos((n - 30) * P / 30)),
                          1 - (2 * n + 18) / 69.0)};
    case 2:
        return {FacePoint(Across(0.6875 - 0.1875 * std::cos(n * P / 60)), y),
                FacePoint(Across(0.375 - 0.125 * std::cos(n * P / 60)), y)};
    case 3:
        return {FacePoint(1.75 * c - 1, 1 - 1.5 * s), FacePoint(c - 1, 1 - 0.75 * s)};
    case 4:
        return {FacePoint(0.5 * c - 1, 0.75 * s - 1), FacePoint(1.5 * c - 1, 1.75 * s - 1)};
    case 5:
        if (n <= 14) {
            return {FacePoint(Across(0.8125 - 0.0625 * std::cos(n * P / 30)), y),
                    FacePoint(Across(0.375 - 0.125 * std::cos(n * P / 30)), y)};
        }
        return {FacePoint(Across(0.8125 - 0.0625 * std::cos(n * P / 30)), y),
                FacePoint(Across(0.375 + 0.0625 * std::sin((n - 15) * P / 45)), y)};
    case 6:
        return {FacePoint(Across(0.625 + 0.125 * std::cos(n * P / 60)), y),
                FacePoint(Across(0.25 + 0.125 * std::cos(n * P / 60)), y)};
    case 7:
        return {FacePoint(1 - c, 1 - 0.75 * s), FacePoint(1 - 1.75 * c, 1 - 1.5 * s)};
    case 8:
        return {FacePoint(1 - 1.5 * c, 1.75 * s - 1), FacePoint(1 - 0.5 * c, 0.75 * s - 1)};
    case 9:
        return {FacePoint(Across(0.8125 - 0.0625 * std::cos(n * P / 30)), y),
                FacePoint(Across(0.3125 - 0.0625 * std::cos(n * P / 30)), y)};
    case 10:
        if (n <= 44) {
            return {FacePoint(Across(0.75 - 0.125 * std::sin(n * P / 45)), y),
                    FacePoint(Across(0.25 - 0.125 * std::sin(n * P / 45)), y)};
        }
        return {FacePoint(Across(0.75 + 0.125 * std::cos(n * P / 30)), y),
                FacePoint(Across(0.25 + 0.125 * std::cos(n * P / 30)), y)};
    case 11:
        return {FacePoint(1.75 * c - 1, 1 - 1.75 * s), FacePoint(0.75 * c - 1, 1 - 0.75 * s)};
    case 12: // the head, its tip inside the face near the upper left corner
        if (n <= 49) {
            return {FacePoint((2 * n + 20) / 75.0 - 1,
                              1 - 2 * (n + 7.2) / 75.6 + 2 * 0.35 * std::sin((n + 1) * P / 75)),
                    FacePoint((2 * n + 20) / 105.0 - 1 - 2 * 0.4 * std::sin((n + 1) * P / 90),
                              1 - (2 * n + 20) / 75.0)};
        }
        return {FacePoint(Across(0.75 + 0.125 * std::cos(n * P / 30)), 1 - (2 * n - 60) / 30.0),
                FacePoint(Across(0.25 - 0.125 * std::cos(n * P / 60)), 1 - (2 * n + 60) / 90.0)};
    case 13:
        return {FacePoint(Across(0.8125 + 0.0625 * std::cos(n * P / 30)), y),
                FacePoint(Across(0.3125 + 0.0625 * std::cos(n * P / 30)), y)};
    case 14:
        return {FacePoint(Across(0.75 + 0.125 * std::cos(n * P / 60)), y),
                FacePoint(Across(0.25 + 0.125 * std::cos(n * P / 60)), y)};
    default: // 15
        return {FacePoint(1 - 0.75 * c, 1 - 0.75 * s), FacePoint(1 - 1.75 * c, 1 - 1.75 * s)};
    }
}

} // namespace

void SliderConstruct::BuildBoaShapes() {
    for (int piece = 1; piece <= 15; ++piece) {
        BoaOutline& outline = BoaShapes[static_cast<std::size_t>(piece - 1)];
        for (int n = 0; n <= 60; ++n) {
            const auto [even, odd] = BoaPair(piece, n);
            SetPair(outline, n, even, odd);
        }
    }
}

} // namespace kelmory
