// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// The solver in a worker of the page: what one worker does with the tables and questions the
// page hands it. It answers a question as the desktop's searches do (BackgroundAdvisor): a
// short way on the tables there are, a shorter one once the game's tables come, then the
// shortest on those; and a new board of a band, or the puzzle of a day, once the game's
// tables come, with its shortest way. A worker runs one thing at a time, so what the tables there
// are cannot answer yet waits for the next tables, and the page stops a search by ending its
// worker. Pure logic.
//
// Tables cross as one block of bytes per mode and plan: each table's packed entries, in the
// order of the plan's patterns.

#include "solver/Advisor.h"
#include "solver/SolverTables.h"

#include <array>
#include <functional>
#include <memory>
#include <span>

namespace kelmory {

// Which of a mode's tables: the first ones, built in moments, or the game's own.
enum class TableKind : std::uint8_t { First, Game };

// The plan of the mode's tables of that kind.
TablePlan PlanFor(PuzzleMode mode, TableKind kind);
// How many bytes the block of a plan's tables holds.
std::size_t TableBytes(const TablePlan& plan);
// Builds the plan's tables, one after another, and packs them in a block.
std::vector<std::uint8_t> BuildTables(const TablePlan& plan);
// The plan's tables from their block; none unless it holds exactly their bytes.
std::unique_ptr<const ModeTables> UnpackTables(const TablePlan& plan,
                                               std::span<const std::uint8_t> bytes);

class SolverWorker {
public:
    // Each way found, as it is found (a way posted from a worker reaches the page at once,
    // while the search goes on).
    using Post = std::function<void(const Advice&)>;
    // `planner`: the plan of each mode's tables of each kind.
    using Planner = std::function<TablePlan(PuzzleMode, TableKind)>;

    explicit SolverWorker(Post post, Planner planner = PlanFor)
        : post_(std::move(post)), planner_(std::move(planner)) {}

    // A mode's tables, and on them as much of the question as they answer. False, and
    // nothing taken, when the bytes are not the plan's tables.
    bool TakeTables(PuzzleMode mode, TableKind kind, std::span<const std::uint8_t> bytes);
    // A question in place of the last one, answered as far as the tables there are allow.
    void Ask(AdviceRequest request);
    // Whether the question asked has been answered in full (or there is none).
    bool Answered() const { return !asked_; }

private:
    struct Asked {
        AdviceRequest request;
        PackedBoard board;
        std::optional<std::vector<Move>> best; // the shortest way found or known so far
        bool posted = false;                   // a way has been posted
        std::optional<TableKind> quickOn;      // the tables the last short way was found on
    };
    const ModeTables* Best(PuzzleMode mode, TableKind& kind) const;
    void Continue();
    // A short way on the tables there are; false when the question is answered.
    bool QuickWay(const ModeTables& tables);
    // The board asked for: one of a band, or the day's.
    void Make(const ModeTables& tables);
    void Finish();

    Post post_;
    Planner planner_;
    // By mode, then kind.
    std::array<std::array<std::unique_ptr<const ModeTables>, 2>, 2> tables_;
    std::optional<Asked> asked_;
};

} // namespace kelmory
