// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// The player's six moves as values: a quarter turn of the top or the bottom layer, "L" or
// "R", or a slide of the tile below ("Up") or above ("Down") the empty cell into it.
// Pure logic.

#include <array>
#include <cstdint>
#include <string_view>

namespace kelmory {

enum class Layer : std::uint8_t { Top, Bottom };
// "L" brings every tile of the layer one side to the left (one column lower), "R" one side
// to the right.
enum class TurnDirection : std::uint8_t { Left, Right };
// "Up" lifts the tile below the empty cell into it, "Down" lowers the tile above it.
enum class SlideDirection : std::uint8_t { Up, Down };

enum class Move : std::uint8_t { TopLeft, TopRight, BottomLeft, BottomRight, Up, Down };

inline constexpr std::array<Move, 6> AllMoves = {
    Move::TopLeft, Move::TopRight, Move::BottomLeft, Move::BottomRight, Move::Up, Move::Down};

constexpr Move TurnMove(Layer layer, TurnDirection direction) {
    if (layer == Layer::Top) {
        return direction == TurnDirection::Left ? Move::TopLeft : Move::TopRight;
    }
    return direction == TurnDirection::Left ? Move::BottomLeft : Move::BottomRight;
}

constexpr Move SlideMove(SlideDirection direction) {
    return direction == SlideDirection::Up ? Move::Up : Move::Down;
}

constexpr bool IsSlide(Move move) {
    return move == Move::Up || move == Move::Down;
}

// The layer a turn turns; meaningless for a slide.
constexpr Layer LayerOf(Move move) {
    return move == Move::TopLeft || move == Move::TopRight ? Layer::Top : Layer::Bottom;
}

// The direction of a turn; meaningless for a slide.
constexpr TurnDirection TurnOf(Move move) {
    return move == Move::TopLeft || move == Move::BottomLeft ? TurnDirection::Left
                                                             : TurnDirection::Right;
}

// The direction of a slide; meaningless for a turn.
constexpr SlideDirection SlideOf(Move move) {
    return move == Move::Up ? SlideDirection::Up : SlideDirection::Down;
}

// The move that takes `move` back: the other button of the same pair.
constexpr Move Inverse(Move move) {
    switch (move) {
    case Move::TopLeft:
        return Move::TopRight;
    case Move::TopRight:
        return Move::TopLeft;
    case Move::BottomLeft:
        return Move::BottomRight;
    case Move::BottomRight:
        return Move::BottomLeft;
    case Move::Up:
        return Move::Down;
    case Move::Down:
        return Move::Up;
    }
    return move;
}

// "TopL", "TopR", "BottomL", "BottomR", "Up", "Down": the buttons' meanings, one word each.
constexpr std::string_view MoveName(Move move) {
    switch (move) {
    case Move::TopLeft:
        return "TopL";
    case Move::TopRight:
        return "TopR";
    case Move::BottomLeft:
        return "BottomL";
    case Move::BottomRight:
        return "BottomR";
    case Move::Up:
        return "Up";
    case Move::Down:
        return "Down";
    }
    return "";
}

} // namespace kelmory
