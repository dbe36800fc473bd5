// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "Search.h"

#include "solver/MoveFilter.h"
#include "solver/Solvability.h"

#include <algorithm>

namespace kelmory {

namespace {

// How often a search looks at its stop token: about every millisecond.
constexpr std::uint64_t StopCheckBoards = 4096;    // FewestMoves, boards looked at
constexpr std::uint64_t StopCheckExpansions = 256; // QuickPath, boards taken from the queue

// ---- QuickPath ------------------------------------------------------------------------------

struct Node {
    PackedBoard board;
    std::uint32_t parent = 0;
    std::uint16_t moves = 0; // from the start
    Move move = Move::Up;    // the move that led here
    bool odd = false;        // Boa: an odd number of moves still needed
    LowerBound::Readings readings{};
};

// The boards met so far, by their cells (which say where the empty cell is too): open
// addressing on a power-of-two table of cells, grown at half full. No board has cells 0 (the
// fifteen tiles are not all 0), so 0 marks a free slot.
class BoardSet {
public:
    BoardSet() : slots_(std::size_t{1} << 16) {}

    // False when the board was met before.
    bool Add(std::uint64_t cells) {
        if (2 * (count_ + 1) > slots_.size()) {
            Grow();
        }
        std::uint64_t& slot = Find(cells);
        if (slot == cells) {
            return false;
        }
        slot = cells;
        ++count_;
        return true;
    }

private:
    std::uint64_t& Find(std::uint64_t cells) {
        const std::uint64_t mixed = (cells ^ (cells >> 29)) * 0xBF58476D1CE4E5B9ull;
        std::size_t at = static_cast<std::size_t>(mixed >> 20) & (slots_.size() - 1);
        while (slots_[at] != 0 && slots_[at] != cells) {
            at = (at + 1) & (slots_.size() - 1);
        }
        return slots_[at];
    }

    void Grow() {
        std::vector<std::uint64_t> old(slots_.size() * 2);
        old.swap(slots_);
        for (const std::uint64_t cells : old) {
            if (cells != 0) {
                Find(cells) = cells;
            }
        }
    }

    std::vector<std::uint64_t> slots_;
    std::size_t count_ = 0;
};

std::vector<Move> WayTo(const std::vector<Node>& nodes, std::uint32_t node) {
    std::vector<Move> moves;
    for (; node != 0; node = nodes[node].parent) {
        moves.push_back(nodes[node].move);
    }
    std::reverse(moves.begin(), moves.end());
    return moves;
}

// ---- FewestMoves ----------------------------------------------------------------------------

class DeepeningSearch {
public:
    DeepeningSearch(const LowerBound& bound, StopToken stop)
        : bound_(bound), stop_(std::move(stop)) {}

    // A way of exactly `limit` moves or fewer; none if there is none (or when stopped).
    bool Within(PackedBoard start, int limit) {
        limit_ = limit;
        way_.clear();
        stopped_ = stop_.stop_requested();
        return Visit(start, bound_.Exact(start), bound_.Mode() == PuzzleMode::Boa && OddBoa(start),
                     filter_.Start(start.GapRow()));
    }

    bool Stopped() const { return stopped_; }
    std::uint64_t Boards() const { return boards_; }
    const std::vector<Move>& Way() const { return way_; }

private:
    bool Visit(PackedBoard board, const LowerBound::Readings& readings, bool odd,
               MoveFilter::State filtered) {
        if (++boards_ % StopCheckBoards == 0 && stop_.stop_requested()) {
            stopped_ = true;
        }
        if (stopped_) {
            return false;
        }
        const int made = static_cast<int>(way_.size());
        if (made + bound_.Estimate(readings, odd) > limit_) {
            return false;
        }
        if (IsSolved(board, bound_.Mode())) {
            return true;
        }
        // A move the filter leaves out makes a board that another way makes as soon.
        for (Move move : AllMoves) {
            const MoveFilter::State after = filter_.After(filtered, move);
            if (after == MoveFilter::Skip) {
                continue;
            }
            const PackedBoard next = board.After(move);
            way_.push_back(move);
            if (Visit(next, bound_.Neighbour(next, readings), !odd, after)) {
                return true;
            }
            way_.pop_back();
        }
        return false;
    }

    const LowerBound& bound_;
    const MoveFilter& filter_ = MoveFilter::Shared();
    StopToken stop_;
    int limit_ = 0;
    std::vector<Move> way_;
    std::uint64_t boards_ = 0;
    bool stopped_ = false;
};

} // namespace

std::optional<SearchResult> QuickPath(const ModeTables& tables, PackedBoard start, StopToken stop) {
    return QuickPath(tables.Bound(), start, tables.QuickWeight(), std::move(stop));
}

std::optional<SearchResult> QuickPath(const LowerBound& bound, PackedBoard start, int weight,
                                      StopToken stop) {
    // Each board is scored 4 × moves made + weight × estimate, and the lowest score is
    // taken next; among equals the last one found, which goes deeper first. A board of tiles
    // not the mode's own would be searched for ever.
    if (stop.stop_requested() || JudgeTiles(start.Grid(), bound.Mode()) != Solvability::Solvable) {
        return std::nullopt;
    }
    const bool boa = bound.Mode() == PuzzleMode::Boa;
    std::vector<Node> nodes;
    nodes.push_back(Node{start, 0, 0, Move::Up, boa && OddBoa(start), bound.Exact(start)});
    if (IsSolved(start, bound.Mode())) {
        return SearchResult{{}, 1};
    }
    BoardSet seen;
    seen.Add(start.cells);
    std::vector<std::vector<std::uint32_t>> open;
    // Files a board under its score; the score to take boards from next.
    const auto file = [&](std::uint32_t node, std::size_t lowest) {
        const Node& n = nodes[node];
        const auto score =
            static_cast<std::size_t>(4 * n.moves + weight * bound.Estimate(n.readings, n.odd));
        if (score >= open.size()) {
            open.resize(score + 1);
        }
        open[score].push_back(node);
        return std::min(score, lowest);
    };
    std::size_t score = file(0, open.size());
    for (std::uint64_t taken = 1; score < open.size(); ++taken) {
        if (open[score].empty()) {
            ++score;
            continue;
        }
        if (taken % (StopCheckExpansions) == 0 && stop.stop_requested()) {
            return std::nullopt;
        }
        const std::uint32_t current = open[score].back();
        open[score].pop_back();
        const Node here = nodes[current];
        for (Move move : AllMoves) {
            if (!here.board.CanMake(move) || (current != 0 && move == Inverse(here.move))) {
                continue;
            }
            const PackedBoard next = here.board.After(move);
            const auto id = static_cast<std::uint32_t>(nodes.size());
            if (!seen.Add(next.cells)) {
                continue; // met before, by a way at most a little longer
            }
            nodes.push_back(Node{next, current, static_cast<std::uint16_t>(here.moves + 1), move,
                                 !here.odd, bound.Neighbour(next, here.readings)});
            if (IsSolved(next, bound.Mode())) {
                return SearchResult{WayTo(nodes, id), nodes.size()};
            }
            score = file(id, score);
        }
    }
    return std::nullopt; // every board can be solved: only a broken table ends here
}

std::optional<SearchResult> FewestMoves(const LowerBound& bound, PackedBoard start,
                                        const std::vector<Move>* known, int lowest,
                                        StopToken stop) {
    if (JudgeTiles(start.Grid(), bound.Mode()) != Solvability::Solvable) {
        return std::nullopt; // no length would ever do
    }
    DeepeningSearch search(bound, std::move(stop));
    const bool boa = bound.Mode() == PuzzleMode::Boa;
    // In Boa every move changes the distance by one, so only lengths of the board's parity
    // can be the fewest.
    const int step = boa ? 2 : 1;
    const bool odd = boa && OddBoa(start);
    int limit = std::max(bound.Estimate(bound.Exact(start), odd), lowest);
    if (boa && (limit % 2 != 0) != odd) {
        ++limit;
    }
    for (;; limit += step) {
        if (known && limit >= static_cast<int>(known->size())) {
            return SearchResult{*known, search.Boards()};
        }
        if (search.Within(start, limit)) {
            return SearchResult{search.Way(), search.Boards()};
        }
        if (search.Stopped()) {
            return std::nullopt;
        }
    }
}

} // namespace kelmory
