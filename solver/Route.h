// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// A way to solve the board, kept up to date as moves are made: a move along the way uses up
// its first move, any other move is remembered as a detour to take back first. So a hint
// costs nothing while the player follows the way, and a way found for an earlier board
// still serves once the moves made since are replayed onto it. Pure logic.

#include "model/Move.h"

#include <cstddef>
#include <vector>

namespace kelmory {

class Route {
public:
    Route() = default;
    // `moves` solve the board they were found for; `fewest`: no way is shorter.
    Route(std::vector<Move> moves, bool fewest) : moves_(std::move(moves)), fewest_(fewest) {}

    // The board has changed by `made`.
    void Follow(Move made);

    // Moves still to make: the detour taken back, then the rest of the way.
    std::size_t Length() const { return detour_.size() + moves_.size() - done_; }
    // The next move to make; only while Length() > 0.
    Move Next() const { return detour_.empty() ? moves_[done_] : Inverse(detour_.back()); }
    // The moves still to make, in order.
    std::vector<Move> Moves() const;
    // Moves have been made off the way: the way back may not be the best from here.
    bool Strayed() const { return !detour_.empty(); }
    // No way from here is shorter: a shortest way, and nothing strayed from it; or a way
    // as short as the fewest moves from here are known to be.
    bool Fewest() const { return proven_ || (fewest_ && detour_.empty()); }
    // The fewest moves from here are known to be at least `fewest`: if the way is no
    // longer, no way is shorter (until a move is made off it).
    void ShortestIfAtMost(std::size_t fewest) { proven_ = proven_ || Length() <= fewest; }
    // The fewest moves from here are at least this: a shortest way's rest, less one for
    // every move of the detour.
    std::size_t Lowest() const;

private:
    std::vector<Move> moves_;
    std::size_t done_ = 0;     // moves of the way made
    std::vector<Move> detour_; // moves made off the way, in order
    bool fewest_ = false;
    bool proven_ = false; // ShortestIfAtMost found the way as short as can be
};

} // namespace kelmory
