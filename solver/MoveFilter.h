// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// Which moves the search for a shortest way leaves out. Many short ways make the same board:
// a turn of the bottom layer and the moves that do not reach its row, in either order; three
// quarter turns one way and one the other; a move and its inverse and nothing at all. A move
// moves the same cells of any board with its empty cell in the same place, and the same ones
// turned with it when the empty cell stands on another side: so whether two ways make the
// same board depends on the row of the empty cell only, and can be worked out on one board.
//
// Of all the ways of up to `depth` moves from one row that make the same board, the search
// walks only the first: a shortest, and of those as short the first in the order of
// AllMoves. It loses no shortest way: of all the shortest ways to solve a board, the first
// in that order walks only first ways, for any part of it that were not would make a way
// as short and earlier, or shorter. The filter is a machine that reads the moves made one by
// one, its state the last moves made that still matter. Pure logic.

#include "model/Move.h"

#include <cstdint>
#include <vector>

namespace kelmory {

class MoveFilter {
public:
    using State = std::uint32_t;
    // After a move that the search leaves out.
    static constexpr State Skip = ~State{0};
    // How long the ways that the game's filter compares are. On the game's scrambles, ways
    // of up to ten moves leave the searches no fewer boards to look at, with 13 times the
    // states; of up to three, twice as many boards.
    static constexpr int GameDepth = 6;

    // Compares the ways of up to `depth` moves (1 to 16): the longer, the fewer boards the
    // search looks at twice, and the more states.
    explicit MoveFilter(int depth);
    // The game's filter, made on first use (a few milliseconds), then shared.
    static const MoveFilter& Shared();

    // Before any move, with the empty cell in `gapRow`.
    State Start(int gapRow) const { return static_cast<State>(gapRow); }
    // After `move`: Skip when the move is left out here (or cannot be made).
    State After(State state, Move move) const {
        return next_[static_cast<std::size_t>(state) * AllMoves.size() +
                     static_cast<std::size_t>(move)];
    }
    // How many states the machine has.
    std::size_t States() const { return next_.size() / AllMoves.size(); }

private:
    std::vector<State> next_; // by state, then move
};

} // namespace kelmory
