// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "SolverWorker.h"

#include "solver/PuzzleMaker.h"
#include "solver/Search.h"

#include <algorithm>

namespace kelmory {

namespace {

std::size_t TableSize(const Pattern& pattern) {
    return static_cast<std::size_t>((PatternIndexer(pattern).Size() + 3) / 4);
}

std::size_t KindIndex(TableKind kind) {
    return kind == TableKind::First ? 0 : 1;
}

} // namespace

TablePlan PlanFor(PuzzleMode mode, TableKind kind) {
    return kind == TableKind::First ? FirstTablePlan(mode) : GameTablePlan(mode);
}

std::size_t TableBytes(const TablePlan& plan) {
    std::size_t bytes = 0;
    for (const Pattern& pattern : plan.patterns) {
        bytes += TableSize(pattern);
    }
    return bytes;
}

// A worker has one thread: each table is built on it.
std::vector<std::uint8_t> BuildTables(const TablePlan& plan) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(TableBytes(plan));
    for (const Pattern& pattern : plan.patterns) {
        const std::optional<PatternTable> table = PatternTable::Build(pattern, 1);
        bytes.insert(bytes.end(), table->Bytes().begin(), table->Bytes().end());
    }
    return bytes;
}

std::unique_ptr<const ModeTables> UnpackTables(const TablePlan& plan,
                                               std::span<const std::uint8_t> bytes) {
    if (bytes.size() != TableBytes(plan)) {
        return nullptr;
    }
    std::vector<PatternTable> tables;
    for (const Pattern& pattern : plan.patterns) {
        const std::span<const std::uint8_t> own = bytes.first(TableSize(pattern));
        bytes = bytes.subspan(own.size());
        std::optional<PatternTable> table =
            PatternTable::FromBytes(pattern, std::vector<std::uint8_t>(own.begin(), own.end()));
        if (!table) {
            return nullptr;
        }
        tables.push_back(std::move(*table));
    }
    return std::make_unique<const ModeTables>(plan, std::move(tables));
}

bool SolverWorker::TakeTables(PuzzleMode mode, TableKind kind,
                              std::span<const std::uint8_t> bytes) {
    std::unique_ptr<const ModeTables> tables = UnpackTables(planner_(mode, kind), bytes);
    if (!tables) {
        return false;
    }
    tables_[static_cast<std::size_t>(ModeCode(mode))][KindIndex(kind)] = std::move(tables);
    Continue();
    return true;
}

void SolverWorker::Ask(AdviceRequest request) {
    const PackedBoard board = PackedBoard::From(request.board);
    asked_.emplace(Asked{std::move(request), board, std::nullopt, false, std::nullopt});
    asked_->best = asked_->request.known;
    Continue();
}

// The game's tables when they are there, else the first ones, else none.
const ModeTables* SolverWorker::Best(PuzzleMode mode, TableKind& kind) const {
    const auto& own = tables_[static_cast<std::size_t>(ModeCode(mode))];
    for (TableKind strongest : {TableKind::Game, TableKind::First}) {
        if (own[KindIndex(strongest)]) {
            kind = strongest;
            return own[KindIndex(strongest)].get();
        }
    }
    return nullptr;
}

// A short way on the best tables there are, unless one was found on them already; then,
// on the game's tables, the shortest. What the tables there are cannot do waits for more.
void SolverWorker::Continue() {
    if (!asked_) {
        return;
    }
    TableKind kind = TableKind::First;
    const ModeTables* tables = Best(asked_->request.mode, kind);
    if (!tables) {
        return;
    }
    if (asked_->request.band || asked_->request.day) {
        if (kind == TableKind::Game) {
            Make(*tables);
        }
        return;
    }
    if (asked_->quickOn != kind) {
        asked_->quickOn = kind;
        if (!QuickWay(*tables)) {
            return;
        }
    }
    if (kind != TableKind::Game) {
        return;
    }
    const std::optional<SearchResult> fewest = FewestMoves(
        tables->Bound(), asked_->board, &*asked_->best, static_cast<int>(asked_->request.lowest));
    if (fewest) {
        post_(Advice{asked_->request.ticket, fewest->moves, true});
    }
    Finish();
}

// After the first way, only a shorter one is posted. One no longer than the fewest moves
// are known to be, or than the tables' estimate of them (which never says too many), is
// the shortest, and answers the question: so a board a few moves from solved has its exact
// par at once, even before the game's tables are made.
bool SolverWorker::QuickWay(const ModeTables& tables) {
    Asked& asked = *asked_;
    std::optional<SearchResult> quick = QuickPath(tables, asked.board);
    if (!quick) {
        Finish(); // only a broken table finds no way
        return false;
    }
    const bool shorter = !asked.best || quick->moves.size() < asked.best->size();
    if (shorter) {
        asked.best = std::move(quick->moves);
    }
    if (shorter || !asked.posted) {
        const LowerBound& bound = tables.Bound();
        const int estimate = bound.Estimate(
            bound.Exact(asked.board), asked.request.mode == PuzzleMode::Boa && OddBoa(asked.board));
        if (asked.best->size() <=
            std::max(asked.request.lowest, static_cast<std::size_t>(std::max(estimate, 0)))) {
            post_(Advice{asked.request.ticket, *asked.best, true});
            Finish();
            return false;
        }
        post_(Advice{asked.request.ticket, *asked.best, false});
        asked.posted = true;
    }
    return true;
}

// A new board, on the game's tables only: on the first ones the longest bands would take
// minutes. (The puzzle of a day is the same board on any tables.)
void SolverWorker::Make(const ModeTables& tables) {
    const AdviceRequest& request = asked_->request;
    std::optional<MadePuzzle> made = request.day
                                         ? DailyPuzzle(tables.Bound(), *request.day)
                                         : MakePuzzle(tables.Bound(), *request.band, request.seed);
    if (made) {
        post_(Advice{request.ticket, std::move(made->way), true, made->grid});
    }
    Finish();
}

void SolverWorker::Finish() {
    asked_.reset();
}

} // namespace kelmory
