// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// The two searches for a way to solve a board. Pure logic; each can be stopped through its
// stop token, and then returns nothing. A board whose tiles are not the mode's own
// (JudgeTiles) has no way to find: both return nothing for it at once.
//   QuickPath: a weighted A* (the estimate counts more than the moves made, the more the
//              weaker the tables): a short way found fast, a few moves longer than the
//              shortest.
//   FewestMoves: an iterative-deepening A*: a shortest way, which can take much longer. It
//              leaves out the moves that MoveFilter finds redundant.

#include "solver/SolverTables.h"
#include "solver/StopToken.h"

#include <optional>
#include <vector>

namespace kelmory {

struct SearchResult {
    std::vector<Move> moves;  // the way, from the board to a solved board
    std::uint64_t boards = 0; // boards looked at on the way, for the benchmarks
};

// `weight`: how much the estimate counts, in quarters of a move made.
std::optional<SearchResult> QuickPath(const LowerBound& bound, PackedBoard start, int weight,
                                      StopToken stop = {});
// With the weight chosen for the tables.
std::optional<SearchResult> QuickPath(const ModeTables& tables, PackedBoard start,
                                      StopToken stop = {});

// With `known`, a way already found from `start`: it comes back unless a shorter one exists,
// so that only the shorter lengths are searched. `lowest`: the fewest moves are known to be
// at least this many, so that the shorter lengths are not searched either.
std::optional<SearchResult> FewestMoves(const LowerBound& bound, PackedBoard start,
                                        const std::vector<Move>* known = nullptr, int lowest = 0,
                                        StopToken stop = {});

} // namespace kelmory
