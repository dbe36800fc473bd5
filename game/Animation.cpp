// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "Animation.h"

#include "geometry/SliderConstruct.h"

namespace kelmory {

namespace {

constexpr int TurnFrames = 14;
constexpr int SlideFrames = 9;

} // namespace

int FrameCount(Move move) {
    return IsSlide(move) ? SlideFrames : TurnFrames;
}

AnimationStep MoveFrame(Move move, Cell gap, int i) {
    if (IsSlide(move)) {
        const bool up = SlideOf(move) == SlideDirection::Up;
        const Cell tile{gap.column, static_cast<std::int16_t>(up ? gap.row + 1 : gap.row - 1)};
        // Whole steps of 0.2, worked out from a whole number of fifths so that each is the
        // float nearest to it.
        const int fifths = (up ? 1 : -1) * i * 2;
        return {MovingPart::Tile(tile), static_cast<float>(fifths / 10.0)};
    }
    const int sign = TurnOf(move) == TurnDirection::Left ? 1 : -1;
    return {MovingPart::TurningLayer(LayerOf(move)), static_cast<float>(i * P / 30 * sign)};
}

} // namespace kelmory
