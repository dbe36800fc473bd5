// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "InTurnAdvisor.h"

#include "solver/PuzzleMaker.h"
#include "solver/Search.h"

#include <algorithm>

namespace kelmory {

void InTurnAdvisor::Prepare(PuzzleMode mode) {
    Tables(mode);
}

void InTurnAdvisor::Ask(Lane lane, AdviceRequest request) {
    asked_[LaneIndex(lane)] = std::move(request);
}

void InTurnAdvisor::Stop(Lane lane) {
    asked_[LaneIndex(lane)].reset();
}

bool InTurnAdvisor::Working() const {
    return asked_[0] || asked_[1];
}

std::vector<Advice> InTurnAdvisor::Collect() {
    std::vector<Advice> found;
    for (std::optional<AdviceRequest>& asked : asked_) {
        if (asked) {
            if (std::optional<Advice> advice = Answer(*asked)) {
                found.push_back(std::move(*advice));
            }
            asked.reset();
        }
    }
    return found;
}

const ModeTables& InTurnAdvisor::Tables(PuzzleMode mode) {
    std::unique_ptr<const ModeTables>& tables = tables_[static_cast<std::size_t>(ModeCode(mode))];
    if (!tables) {
        const TablePlan plan = planner_(mode);
        std::vector<PatternTable> built;
        for (const Pattern& pattern : plan.patterns) {
            built.push_back(*PatternTable::Build(pattern, 1)); // nothing stops it
        }
        tables = std::make_unique<const ModeTables>(plan, std::move(built));
    }
    return *tables;
}

// The quick way, or the way already known if that is shorter; the shortest when it is no
// longer than the fewest moves are known to be, or than the tables' estimate of them.
std::optional<Advice> InTurnAdvisor::Answer(const AdviceRequest& request) {
    const ModeTables& tables = Tables(request.mode);
    if (request.band || request.day) {
        std::optional<MadePuzzle> made =
            request.day ? DailyPuzzle(tables.Bound(), *request.day)
                        : MakePuzzle(tables.Bound(), *request.band, request.seed);
        return Advice{request.ticket, std::move(made->way), true, made->grid};
    }
    const PackedBoard board = PackedBoard::From(request.board);
    std::optional<std::vector<Move>> best = request.known;
    if (std::optional<SearchResult> quick = QuickPath(tables, board);
        quick && (!best || quick->moves.size() < best->size())) {
        best = std::move(quick->moves);
    }
    if (!best) {
        return std::nullopt; // only a broken table finds no way
    }
    const LowerBound& bound = tables.Bound();
    const int estimate =
        bound.Estimate(bound.Exact(board), request.mode == PuzzleMode::Boa && OddBoa(board));
    const bool fewest =
        best->size() <= std::max(request.lowest, static_cast<std::size_t>(estimate));
    return Advice{request.ticket, std::move(*best), fewest};
}

} // namespace kelmory
