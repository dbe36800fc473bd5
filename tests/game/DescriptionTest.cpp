// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

// The puzzle in words, as a screen reader reads it: the side that faces the player, from the
// top down, and where the empty cell is.

#include "game/PuzzleDescription.h"
#include "tests/model/BoardHelpers.h"

#include <gtest/gtest.h>

namespace kelmory::testing {
namespace {

TEST(PuzzleDescription, NamesTheFacingSideAndWhereTheEmptyCellIs) {
    const TileGrid asps = FromRows(AspsSolvedRows);
    const TileGrid mixed =
        FromRows({{{5, 1, 9, 13}, {6, 0, 10, 14}, {2, 6, 10, 14}, {3, 7, 11, 15}}});
    struct Case {
        const char* name;
        TileGrid grid;
        PuzzleMode mode;
        int facing;
        const char* words;
    };
    const Case cases[] = {
        {"the empty cell on the facing side", asps, PuzzleMode::Asps, 0,
         "Side 1 faces you, from the top: the empty cell, white snake's head, body, tail."},
        {"a whole snake, its colour once", asps, PuzzleMode::Asps, 2,
         "Side 3 faces you, from the top: yellow snake's head, body, body, tail. The empty cell "
         "is on the side at the back, in the top row."},
        {"the empty cell to the right", asps, PuzzleMode::Asps, 3,
         "Side 4 faces you, from the top: green snake's head, body, body, tail. The empty cell "
         "is on the side to your right, in the top row."},
        {"the empty cell to the left", mixed, PuzzleMode::Asps, 2,
         "Side 3 faces you, from the top: yellow snake's head, body, body, tail. The empty cell "
         "is on the side to your left, in the second row."},
        {"snakes mixed: each colour named where it changes", mixed, PuzzleMode::Asps, 0,
         "Side 1 faces you, from the top: red snake's head, body, white snake's body, tail. The "
         "empty cell is on the side to your right, in the second row."},
        {"after the empty cell the snake is named again", mixed, PuzzleMode::Asps, 1,
         "Side 2 faces you, from the top: white snake's head, the empty cell, red snake's body, "
         "tail."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DescribePuzzle(c.grid, c.mode, c.facing).English(), c.words);
    }
}

// In Boa each piece is told by its place in the solved snake, and each side by how many of
// its pieces stand where they belong, counted against the turn of the snake that puts the
// most in place (a solved Boa may stand at any turn).
TEST(PuzzleDescription, TellsWhereEachPieceOfBoaBelongsAndHowManyStandThere) {
    const TileGrid solved = FromRows(BoaSolvedRows);
    // The whole snake one side further right: solved all the same.
    const TileGrid turned =
        FromRows({{{12, 0, 4, 8}, {13, 1, 5, 9}, {14, 2, 6, 10}, {15, 3, 7, 11}}});
    // The head and the tail changed places.
    const TileGrid swapped =
        FromRows({{{0, 4, 8, 12}, {15, 5, 9, 13}, {2, 6, 10, 14}, {3, 7, 11, 1}}});
    struct Case {
        const char* name;
        TileGrid grid;
        int facing;
        const char* words;
    };
    const Case cases[] = {
        {"the head below the empty cell", solved, 0,
         "Side 1 faces you, from the top: the empty cell, the head, piece 2 of 15, piece 3 of 15. "
         "Pieces where they belong: 3 on side 1, 4 on side 2, 4 on side 3, 4 on side 4."},
        {"the empty cell elsewhere", solved, 1,
         "Side 2 faces you, from the top: piece 4 of 15, piece 5 of 15, piece 6 of 15, piece 7 "
         "of 15. The empty cell is on the side to your left, in the top row. Pieces where they "
         "belong: 3 on side 1, 4 on side 2, 4 on side 3, 4 on side 4."},
        {"the snake at another turn", turned, 0,
         "Side 1 faces you, from the top: piece 12 of 15, piece 13 of 15, piece 14 of 15, the "
         "tail. The empty cell is on the side to your right, in the top row. Pieces where they "
         "belong: 4 on side 1, 3 on side 2, 4 on side 3, 4 on side 4."},
        {"pieces out of place", swapped, 3,
         "Side 4 faces you, from the top: piece 12 of 15, piece 13 of 15, piece 14 of 15, the "
         "head. The empty cell is on the side to your right, in the top row. Pieces where they "
         "belong: 2 on side 1, 4 on side 2, 4 on side 3, 3 on side 4."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DescribePuzzle(c.grid, PuzzleMode::Boa, c.facing).English(), c.words);
    }
}

} // namespace
} // namespace kelmory::testing
