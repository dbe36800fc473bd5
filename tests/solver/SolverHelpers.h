// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// Boards at known distances from solved, found the plain way: a breadth-first search over
// whole boards with the model's own moves, out from every solved board.

#include "solver/PackedBoard.h"
#include "solver/SolverTables.h"
#include "tests/model/BoardHelpers.h"

#include <algorithm>
#include <map>
#include <optional>
#include <random>
#include <vector>

namespace kelmory::testing {

// The small tables' first table alone, as first tables to serve until the small ones are
// made: weaker, and told apart by their number.
inline TablePlan FirstOfSmallTables(PuzzleMode mode) {
    TablePlan plan = SmallTablePlan(mode);
    plan.patterns.resize(1);
    std::erase_if(plan.readings, [](const TablePlan::Reading& r) { return r.table != 0; });
    return plan;
}

// A board `steps` random moves from the solved layout, none taking back the last.
inline PackedBoard RandomWalk(PuzzleMode mode, int steps, std::uint64_t seed) {
    SliderHandling model;
    model.SetSolvedGrid(mode);
    std::mt19937_64 random(seed);
    std::optional<Move> last;
    while (steps > 0) {
        const Move move = AllMoves[random() % AllMoves.size()];
        if (model.CanMake(move) && (!last || move != Inverse(*last))) {
            model.MakeMove(move);
            last = move;
            --steps;
        }
    }
    return PackedBoard::From(model.Grid());
}

// Every board the model calls solved: its solved layout, with the empty cell moved to the
// bottom of its side or not, and the four sides put in every order, sifted by IsSolved.
inline std::vector<PackedBoard> ModelSolvedBoards(PuzzleMode mode) {
    SliderHandling model;
    model.SetSolvedGrid(mode);
    const TileGrid top = model.Grid();
    for (int i = 0; i < 3; ++i) {
        model.SlideTile(SlideDirection::Up);
    }
    const TileGrid bottom = model.Grid();
    std::vector<PackedBoard> solved;
    for (const TileGrid& layout : {top, bottom}) {
        std::array<int, BoardSize> sides{0, 1, 2, 3};
        do {
            TileGrid grid;
            for (int column = 0; column < BoardSize; ++column) {
                for (int row = 0; row < BoardSize; ++row) {
                    grid(column, row) = layout(sides[static_cast<std::size_t>(column)], row);
                }
            }
            SliderHandling candidate;
            if (candidate.SetBoard(grid) && candidate.IsSolved(mode)) {
                solved.push_back(PackedBoard::From(grid));
            }
        } while (std::next_permutation(sides.begin(), sides.end()));
    }
    return solved;
}

// Boards by their fewest moves to solved, up to `depth`, each with the fewest.
struct BoardsByDistance {
    std::vector<std::vector<PackedBoard>> atDistance; // [d]: the boards d moves from solved
    std::map<std::uint64_t, int> distance;            // by cells
};

inline BoardsByDistance SearchOutFrom(const std::vector<PackedBoard>& solved, int depth) {
    BoardsByDistance found;
    found.atDistance.push_back(solved);
    for (const PackedBoard& board : solved) {
        found.distance.emplace(board.cells, 0);
    }
    for (int d = 1; d <= depth; ++d) {
        std::vector<PackedBoard> level;
        for (const PackedBoard& board : found.atDistance.back()) {
            for (Move move : AllMoves) {
                if (!board.CanMake(move)) {
                    continue;
                }
                const PackedBoard next = board.After(move);
                if (found.distance.emplace(next.cells, d).second) {
                    level.push_back(next);
                }
            }
        }
        found.atDistance.push_back(std::move(level));
    }
    return found;
}

} // namespace kelmory::testing
