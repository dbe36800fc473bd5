// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

// The moves that the search for a shortest way leaves out: every board in reach is still
// reached by a shortest way, and within the ways the filter compares, by one way only.

#include "solver/MoveFilter.h"

#include "SolverHelpers.h"

#include <gtest/gtest.h>

namespace kelmory::testing {
namespace {

// The board of the mode's solved layout with its empty cell slid down to `gapRow`.
PackedBoard SolvedWithGapIn(PuzzleMode mode, int gapRow) {
    SliderHandling model;
    model.SetSolvedGrid(mode);
    for (int row = 0; row < gapRow; ++row) {
        model.MakeMove(Move::Up);
    }
    return PackedBoard::From(model.Grid());
}

// What the ways that the filter lets through reach from one board.
struct FilteredWalk {
    std::map<std::uint64_t, int> fewest; // each board reached, by cells: its shortest way
    std::size_t ways = 0;                // the ways of up to `countUpTo` moves
};

void Walk(const MoveFilter& filter, PackedBoard board, MoveFilter::State state, int made, int depth,
          int countUpTo, FilteredWalk& walk) {
    const auto [at, first] = walk.fewest.emplace(board.cells, made);
    at->second = std::min(at->second, made);
    walk.ways += made <= countUpTo ? 1 : 0;
    if (made == depth) {
        return;
    }
    for (Move move : AllMoves) {
        const MoveFilter::State next = filter.After(state, move);
        if (next == MoveFilter::Skip) {
            continue;
        }
        ASSERT_TRUE(board.CanMake(move)) << "a move that cannot be made is let through";
        Walk(filter, board.After(move), next, made + 1, depth, countUpTo, walk);
    }
}

FilteredWalk WalkFrom(const MoveFilter& filter, PackedBoard start, int depth, int countUpTo) {
    FilteredWalk walk;
    Walk(filter, start, filter.Start(start.GapRow()), 0, depth, countUpTo, walk);
    return walk;
}

// Deeper than the ways the filter compares, so that what it carries from one move to the
// next is looked at too; on Asps boards, whose look-alike tiles make some different ways
// make the same board, as on Boa boards.
TEST(MoveFilter, ReachesEveryBoardByAShortestWay) {
    const MoveFilter shortWays(3);
    const MoveFilter oneMove(1); // compares nothing, so leaves nothing out: walked less deep
    struct Case {
        const MoveFilter* filter;
        int depth;
    };
    const Case cases[] = {{&MoveFilter::Shared(), 11}, {&shortWays, 11}, {&oneMove, 6}};
    for (PuzzleMode mode : {PuzzleMode::Boa, PuzzleMode::Asps}) {
        for (int gapRow = TopRow; gapRow <= BottomRow; ++gapRow) {
            const PackedBoard start = SolvedWithGapIn(mode, gapRow);
            SCOPED_TRACE(::testing::Message() << start.Grid());
            for (const Case& c : cases) {
                SCOPED_TRACE(::testing::Message() << c.filter->States() << " states");
                const BoardsByDistance near = SearchOutFrom({start}, c.depth);
                const FilteredWalk walk = WalkFrom(*c.filter, start, c.depth, 0);
                EXPECT_EQ(walk.fewest.size(), near.distance.size());
                for (const auto& [cells, distance] : near.distance) {
                    const auto reached = walk.fewest.find(cells);
                    ASSERT_NE(reached, walk.fewest.end()) << PackedBoard{cells, 0}.Grid();
                    EXPECT_EQ(reached->second, distance) << PackedBoard{cells, 0}.Grid();
                }
            }
        }
    }
}

// On a board of fifteen different tiles, the ways the filter lets through of up to the
// length it compares are as many as the boards they reach.
TEST(MoveFilter, WalksEachBoardOnceWithinTheWaysItCompares) {
    const int depth = MoveFilter::GameDepth;
    for (int gapRow = TopRow; gapRow <= BottomRow; ++gapRow) {
        const PackedBoard start = SolvedWithGapIn(PuzzleMode::Boa, gapRow);
        SCOPED_TRACE(::testing::Message() << start.Grid());
        const FilteredWalk walk = WalkFrom(MoveFilter::Shared(), start, depth, depth);
        EXPECT_EQ(walk.ways, SearchOutFrom({start}, depth).distance.size());
    }
}

} // namespace
} // namespace kelmory::testing
