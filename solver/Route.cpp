// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "Route.h"

namespace kelmory {

void Route::Follow(Move made) {
    // Checked before the branches below change what Next() reads; a move along a shortest way
    // leaves the rest shortest.
    if (Length() == 0 || made != Next()) {
        proven_ = false;
    }
    // With a detour open, a move is matched only against the detour's last one, not the way.
    if (!detour_.empty()) {
        if (made == Inverse(detour_.back())) {
            detour_.pop_back();
        } else {
            detour_.push_back(made);
        }
    } else if (done_ < moves_.size() && made == moves_[done_]) {
        ++done_;
    } else if (done_ > 0 && made == Inverse(moves_[done_ - 1])) {
        --done_; // a move of the way taken back: still on it
    } else {
        detour_.push_back(made);
    }
}

std::vector<Move> Route::Moves() const {
    std::vector<Move> moves;
    for (auto made = detour_.rbegin(); made != detour_.rend(); ++made) {
        moves.push_back(Inverse(*made));
    }
    moves.insert(moves.end(), moves_.begin() + static_cast<std::ptrdiff_t>(done_), moves_.end());
    return moves;
}

std::size_t Route::Lowest() const {
    if (proven_) {
        return Length();
    }
    const std::size_t rest = moves_.size() - done_;
    // The sizes are unsigned, so a longer detour would wrap round in the subtraction below.
    if (!fewest_ || detour_.size() >= rest) {
        return 0;
    }
    // With 10 moves left and a detour of 3, solving in 6 from here would make 9 from the way, so 7
    // is the least.
    return rest - detour_.size();
}

} // namespace kelmory
