// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "PuzzleDescription.h"

#include <array>

namespace kelmory {

namespace {

// The snakes of Asps by their plates' colours, and each piece by its kind. Whole phrases, so
// that each can be translated as a whole.
constexpr std::array<std::array<const char*, 3>, 4> AspsPieces = {{
    {"white snake's head", "white snake's body", "white snake's tail"},
    {"red snake's head", "red snake's body", "red snake's tail"},
    {"yellow snake's head", "yellow snake's body", "yellow snake's tail"},
    {"green snake's head", "green snake's body", "green snake's tail"},
}};
// After a piece of the same snake, its kind alone says enough.
constexpr std::array<const char*, 3> SameSnakePieces = {"head", "body", "tail"};

constexpr std::array<const char*, 4> RowNames = {"top row", "second row", "third row",
                                                 "bottom row"};

// 0 a head, 1 a body, 2 a tail: what an Asps code's kind (code mod 4) shows.
std::size_t KindOf(int tile) {
    switch (tile % 4) {
    case 1:
        return 0;
    case 3:
        return 2;
    default:
        return 1;
    }
}

GameText CellPhrase(PuzzleMode mode, int tile, int tileAbove) {
    if (tile == 0) {
        return {"the empty cell", {}, {}};
    }
    if (mode == PuzzleMode::Boa) {
        return {"piece %1", {std::to_string(tile)}, {}};
    }
    const auto snake = static_cast<std::size_t>(tile / 4);
    if (tileAbove != 0 && tileAbove / 4 == tile / 4) {
        return {SameSnakePieces[KindOf(tile)], {}, {}};
    }
    return {AspsPieces[snake][KindOf(tile)], {}, {}};
}

// Where the empty cell is, seen from the viewer, when it is on another side.
GameText EmptyCellElsewhere(int sidesToTheRight, int row) {
    const char* source = nullptr;
    switch (sidesToTheRight) {
    case 1:
        source = "The empty cell is on the side to your right, in the %1.";
        break;
    case 2:
        source = "The empty cell is on the side at the back, in the %1.";
        break;
    default:
        source = "The empty cell is on the side to your left, in the %1.";
        break;
    }
    return {source, {}, {GameText{RowNames[static_cast<std::size_t>(row)], {}, {}}}};
}

} // namespace

GameText DescribePuzzle(const TileGrid& grid, PuzzleMode mode, int facing) {
    GameText facingSide{
        "Side %1 faces you, from the top: %2, %3, %4, %5.", {std::to_string(facing + 1)}, {}};
    int tileAbove = 0;
    Cell gap{};
    for (int row = 0; row < BoardSize; ++row) {
        const int tile = grid(facing, row);
        facingSide.phrases.push_back(CellPhrase(mode, tile, tileAbove));
        tileAbove = tile;
    }
    if (!FindGap(grid, gap) || gap.column == facing) {
        return facingSide;
    }
    // Column c + 1 stands to the right of column c.
    const int sidesToTheRight = (gap.column - facing + BoardSize) % BoardSize;
    return GameText{"%1 %2", {}, {facingSide, EmptyCellElsewhere(sidesToTheRight, gap.row)}};
}

} // namespace kelmory
