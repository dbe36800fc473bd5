// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// The solver for a front end without threads or workers: each question waits until
// the game next empties the mailbox, and is answered then, on the game's own thread, with a
// short way (QuickPath), known to be the shortest only when the tables' estimate says so; no
// search for the shortest, which could take minutes. The tables are built when a mode is
// first prepared, which the game does at its start, behind the splash. Standard library
// only.

#include "solver/Advisor.h"
#include "solver/SolverTables.h"

#include <array>
#include <functional>
#include <memory>

namespace kelmory {

class InTurnAdvisor final : public Advisor {
public:
    using Planner = std::function<TablePlan(PuzzleMode)>;

    explicit InTurnAdvisor(Planner planner) : planner_(std::move(planner)) {}

    // Builds the mode's tables now, unless they are built.
    void Prepare(PuzzleMode mode) override;
    // Keeps the question for the next Collect, in place of the lane's last one.
    void Ask(Lane lane, AdviceRequest request) override;
    void Stop(Lane lane) override;
    bool Working() const override;
    // Answers the questions kept, par's first.
    std::vector<Advice> Collect() override;

private:
    const ModeTables& Tables(PuzzleMode mode);
    std::optional<Advice> Answer(const AdviceRequest& request);

    Planner planner_;
    std::array<std::unique_ptr<const ModeTables>, 2> tables_; // by mode
    std::array<std::optional<AdviceRequest>, 2> asked_;       // by lane
};

} // namespace kelmory
