// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// Boards a few moves from solved, and an advisor that makes every puzzle asked for as one of
// them at once: for stories of made puzzles without the solver's work.

#include "game/Game.h"

#include <utility>
#include <vector>

namespace kelmory::testing {

// The solved Boa after `moves`.
inline TileGrid BoaAfter(std::initializer_list<Move> moves) {
    SliderHandling model;
    model.SetSolvedGrid(PuzzleMode::Boa);
    for (Move move : moves) {
        model.MakeMove(move);
    }
    return model.Grid();
}

// Three moves out, and five.
inline const TileGrid ThreeOut = BoaAfter({Move::Up, Move::TopLeft, Move::Up});
inline const TileGrid FiveOut =
    BoaAfter({Move::Up, Move::TopLeft, Move::Up, Move::BottomRight, Move::Up});

// An advisor that makes every puzzle asked for as the same board, three moves from solved,
// and answers nothing else.
class ThreeOutMaker final : public Advisor {
public:
    void Prepare(PuzzleMode) override {}
    void Ask(Lane, AdviceRequest request) override {
        if (request.band || request.day) {
            asked.push_back(request);
            waiting_.push_back(
                Advice{request.ticket, {Move::Down, Move::TopRight, Move::Down}, true, ThreeOut});
        }
    }
    void Stop(Lane) override { waiting_.clear(); }
    bool Working() const override { return !waiting_.empty(); }
    std::vector<Advice> Collect() override { return std::exchange(waiting_, {}); }

    std::vector<AdviceRequest> asked;

private:
    std::vector<Advice> waiting_;
};

} // namespace kelmory::testing
