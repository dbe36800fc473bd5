// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// Which pattern tables each mode's searches read, and how: the game's own (chosen by
// measuring, see README), and small ones that build in moments for tests. Pure logic.

#include "solver/LowerBound.h"

#include <memory>
#include <vector>

namespace kelmory {

struct TablePlan {
    struct Reading {
        std::size_t table = 0; // in `patterns`
        std::array<std::uint8_t, 16> codeFor{};
        bool mirrored = false;
    };
    PuzzleMode mode = PuzzleMode::Asps;
    std::vector<Pattern> patterns;
    std::vector<Reading> readings;
    // How much QuickPath lets the estimate count, in quarters of a move made: the weaker
    // the tables, the more, so that it stays fast (and its ways longer).
    int quickWeight = 5;
};

// The game's tables.
//   Boa: two tables of six tiles (14.4 million places, 3.6 MB each), one over the top half
//   (less one tile), one over the middle rows of three sides; each is read twice, as the
//   board stands and as its mirror image with the tiles renamed to match: four estimates.
//   Asps: one table over the short snake and one long one (32.4 million places, 8.1 MB),
//   read once for each long snake.
TablePlan GameTablePlan(PuzzleMode mode);
// Tables of five tiles, built in a fraction of a second: read while the game's own are
// built on the first run, so that a hint is there at once. Their ways run some moves
// longer; no shortest way is searched on them.
TablePlan FirstTablePlan(PuzzleMode mode);
// Tables of three or four tiles, built in milliseconds: weak, but enough for boards a few
// moves from solved.
TablePlan SmallTablePlan(PuzzleMode mode);

// A mode's tables, made, and the estimate that reads them.
class ModeTables {
public:
    ModeTables(const TablePlan& plan, std::vector<PatternTable> tables);
    ModeTables(const ModeTables&) = delete;
    ModeTables& operator=(const ModeTables&) = delete;

    const LowerBound& Bound() const { return bound_; }
    int QuickWeight() const { return quickWeight_; }
    const std::vector<PatternTable>& Tables() const { return tables_; }

private:
    std::vector<PatternTable> tables_;
    LowerBound bound_;
    int quickWeight_;
};

} // namespace kelmory
