// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "PuzzleDescription.h"

#include <array>
#include <string>
#include <vector>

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

constexpr int BoaPieces = BoardSize * BoardSize - 1;

// A piece of Boa by its place in the whole snake, from the head (1) to the tail (15).
GameText BoaPiece(int tile) {
    if (tile == 1) {
        return {"the head", {}, {}};
    }
    if (tile == BoaPieces) {
        return {"the tail", {}, {}};
    }
    return {"piece %1 of %2", {std::to_string(tile), std::to_string(BoaPieces)}, {}};
}

GameText CellPhrase(PuzzleMode mode, int tile, int tileAbove) {
    if (tile == 0) {
        return {"the empty cell", {}, {}};
    }
    if (mode == PuzzleMode::Boa) {
        return BoaPiece(tile);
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

// Whether the piece in the cell stands where it belongs with the solved snake turned by
// `turn` sides: piece t belongs in row t mod 4 of side t / 4 + turn.
bool BoaPieceInPlace(const TileGrid& grid, int column, int row, int turn) {
    const int tile = grid(column, row);
    return tile != 0 && row == tile % BoardSize && column == (tile / BoardSize + turn) % BoardSize;
}

// How many pieces of Boa stand where they belong on each side. A solved Boa may stand at any
// turn about the axis, so the pieces are counted against the turn that has the most of them
// in place (the first such turn from side 1); all fifteen in place is the solved puzzle.
std::array<int, BoardSize> BoaPiecesInPlace(const TileGrid& grid) {
    std::array<int, BoardSize> best{};
    int bestTotal = -1;
    for (int turn = 0; turn < BoardSize; ++turn) {
        std::array<int, BoardSize> counts{};
        int total = 0;
        for (int column = 0; column < BoardSize; ++column) {
            for (int row = 0; row < BoardSize; ++row) {
                if (BoaPieceInPlace(grid, column, row, turn)) {
                    ++counts[static_cast<std::size_t>(column)];
                    ++total;
                }
            }
        }
        if (total > bestTotal) {
            best = counts;
            bestTotal = total;
        }
    }
    return best;
}

GameText BoaPlacesSentence(const TileGrid& grid) {
    std::vector<std::string> counts;
    for (const int count : BoaPiecesInPlace(grid)) {
        counts.push_back(std::to_string(count));
    }
    return {"Pieces where they belong: %1 on side 1, %2 on side 2, %3 on side 3, %4 on side 4.",
            std::move(counts),
            {}};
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
    GameText words = facingSide;
    if (FindGap(grid, gap) && gap.column != facing) {
        // Column c + 1 stands to the right of column c.
        const int sidesToTheRight = (gap.column - facing + BoardSize) % BoardSize;
        words = GameText{"%1 %2", {}, {words, EmptyCellElsewhere(sidesToTheRight, gap.row)}};
    }
    if (mode == PuzzleMode::Boa) {
        words = GameText{"%1 %2", {}, {words, BoaPlacesSentence(grid)}};
    }
    return words;
}

} // namespace kelmory
