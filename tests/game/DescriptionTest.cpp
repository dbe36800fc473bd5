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
    const TileGrid boa = FromRows(BoaSolvedRows);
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
        {"Boa's pieces by their numbers", boa, PuzzleMode::Boa, 1,
         "Side 2 faces you, from the top: piece 4, piece 5, piece 6, piece 7. The empty cell is "
         "on the side to your left, in the top row."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DescribePuzzle(c.grid, c.mode, c.facing).English(), c.words);
    }
}

} // namespace
} // namespace kelmory::testing
