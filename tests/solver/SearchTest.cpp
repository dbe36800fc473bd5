// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

// The two searches, on the small tables: every way they find solves the board when the
// model makes its moves, and the shortest is as short as a breadth-first search says.

#include "solver/Search.h"

#include "SolverHelpers.h"
#include "solver/Solvability.h"
#include "solver/SolverTables.h"

#include <gtest/gtest.h>

namespace kelmory::testing {
namespace {

class Searches : public ::testing::TestWithParam<PuzzleMode> {
protected:
    static const ModeTables& Tables(PuzzleMode mode) {
        static const std::array<std::shared_ptr<const ModeTables>, 2> made = [] {
            std::array<std::shared_ptr<const ModeTables>, 2> tables;
            for (PuzzleMode m : {PuzzleMode::Asps, PuzzleMode::Boa}) {
                const TablePlan plan = SmallTablePlan(m);
                std::vector<PatternTable> built;
                for (const Pattern& pattern : plan.patterns) {
                    built.push_back(*PatternTable::Build(pattern, 2));
                }
                tables[static_cast<std::size_t>(ModeCode(m))] =
                    std::make_shared<const ModeTables>(plan, std::move(built));
            }
            return tables;
        }();
        return *made[static_cast<std::size_t>(ModeCode(mode))];
    }
    const LowerBound& Bound() const { return Tables(GetParam()).Bound(); }

    // The model makes the moves from `board`: true when that solves it.
    bool SolvesIt(PackedBoard board, const std::vector<Move>& moves) const {
        SliderHandling model;
        EXPECT_TRUE(model.SetBoard(board.Grid()));
        for (Move move : moves) {
            if (!model.CanMake(move)) {
                return false;
            }
            model.MakeMove(move);
        }
        return model.IsSolved(GetParam());
    }

    // A board farther from solved than the tables think: a walk of twelve moves.
    PackedBoard Underestimated() const {
        for (std::uint64_t seed = 1; seed < 100; ++seed) {
            const PackedBoard board = RandomWalk(GetParam(), 12, seed);
            const int estimate = Bound().Estimate(Bound().Exact(board),
                                                  GetParam() == PuzzleMode::Boa && OddBoa(board));
            if (estimate < static_cast<int>(FewestMoves(Bound(), board)->moves.size())) {
                return board;
            }
        }
        ADD_FAILURE() << "no board the tables underestimate";
        return {};
    }
};

TEST_P(Searches, TheShortestWayHasTheLengthABreadthFirstSearchFinds) {
    const BoardsByDistance near = SearchOutFrom(ModelSolvedBoards(GetParam()), 7);
    for (int distance = 0; distance <= 7; ++distance) {
        const std::vector<PackedBoard>& boards =
            near.atDistance[static_cast<std::size_t>(distance)];
        ASSERT_FALSE(boards.empty());
        // Every board of the nearer levels (a pruning of the search that loses a way shows
        // there), and some from all over the farther ones.
        const std::size_t step = distance <= 5 ? 1 : std::max<std::size_t>(1, boards.size() / 8);
        for (std::size_t i = 0; i < boards.size(); i += step) {
            const PackedBoard board = PackedBoard::From(boards[i].Grid());
            SCOPED_TRACE(::testing::Message() << distance << " moves: " << board.Grid());
            const std::optional<SearchResult> quick = QuickPath(Tables(GetParam()), board);
            ASSERT_TRUE(quick);
            EXPECT_GE(quick->moves.size(), static_cast<std::size_t>(distance));
            EXPECT_TRUE(SolvesIt(board, quick->moves));
            // A way known to end the search: the quick one with a turn there and back, so
            // that a search that misses the shortest ends rather than never, with a way too
            // long to be taken for the shortest.
            std::vector<Move> longer = quick->moves;
            longer.insert(longer.end(), {Move::TopLeft, Move::TopRight});
            const std::optional<SearchResult> fewest = FewestMoves(Bound(), board, &longer);
            ASSERT_TRUE(fewest);
            ASSERT_EQ(fewest->moves.size(), static_cast<std::size_t>(distance));
            EXPECT_TRUE(SolvesIt(board, fewest->moves));
        }
    }
}

TEST_P(Searches, EveryWayFoundFromAWalkedBoardSolvesIt) {
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        const PackedBoard board = RandomWalk(GetParam(), 30, seed);
        SCOPED_TRACE(::testing::Message() << board.Grid());
        const std::optional<SearchResult> quick = QuickPath(Tables(GetParam()), board);
        ASSERT_TRUE(quick);
        EXPECT_TRUE(SolvesIt(board, quick->moves));
        const std::optional<SearchResult> fewest = FewestMoves(Bound(), board, &quick->moves);
        ASSERT_TRUE(fewest);
        EXPECT_TRUE(SolvesIt(board, fewest->moves));
        EXPECT_LE(fewest->moves.size(), quick->moves.size());
    }
}

// What is known already spares the search: a way known to be as short as any comes back as
// it is, and a lower bound skips the shorter lengths without losing the shortest way.
TEST_P(Searches, AKnownWayOrLowerBoundSparesTheShortestSearch) {
    const PackedBoard board = Underestimated();
    const std::optional<SearchResult> plain = FewestMoves(Bound(), board);
    ASSERT_TRUE(plain);
    const auto length = static_cast<int>(plain->moves.size());
    const std::optional<SearchResult> known = FewestMoves(Bound(), board, &plain->moves, length);
    ASSERT_TRUE(known);
    EXPECT_EQ(known->moves, plain->moves);
    EXPECT_EQ(known->boards, 0u) << "nothing left to search";
    const std::optional<SearchResult> bounded = FewestMoves(Bound(), board, nullptr, length);
    ASSERT_TRUE(bounded);
    EXPECT_EQ(bounded->moves.size(), plain->moves.size());
    EXPECT_LT(bounded->boards, plain->boards);
    // A longer way known: the shortest is still found.
    std::vector<Move> longer = plain->moves;
    longer.insert(longer.begin(), {Move::TopLeft, Move::TopRight});
    const std::optional<SearchResult> shorter = FewestMoves(Bound(), board, &longer);
    ASSERT_TRUE(shorter);
    EXPECT_EQ(shorter->moves.size(), plain->moves.size());
}

TEST_P(Searches, StopWhenAsked) {
    std::stop_source stop;
    stop.request_stop();
    const PackedBoard board = RandomWalk(GetParam(), 12, 1);
    EXPECT_FALSE(QuickPath(Tables(GetParam()), board, stop.get_token()));
    EXPECT_FALSE(FewestMoves(Bound(), board, nullptr, 0, stop.get_token()));
}

// A board of tiles that are not the mode's own would be searched for ever: both searches
// give up on it at once.
TEST_P(Searches, NoWayForTilesThatAreNotTheModes) {
    SliderHandling other;
    other.SetSolvedGrid(GetParam() == PuzzleMode::Asps ? PuzzleMode::Boa : PuzzleMode::Asps);
    other.MakeMove(Move::TopLeft);
    const PackedBoard board = PackedBoard::From(other.Grid());
    EXPECT_FALSE(QuickPath(Tables(GetParam()), board));
    EXPECT_FALSE(FewestMoves(Bound(), board));
}

INSTANTIATE_TEST_SUITE_P(BothModes, Searches, ::testing::Values(PuzzleMode::Asps, PuzzleMode::Boa),
                         [](const auto& param) {
                             return param.param == PuzzleMode::Asps ? "Asps" : "Boa";
                         });

// The board's codes as "Asps" or "Boa" would have them, with the cell `at` (column + 4 × row)
// given `code` instead.
TileGrid SolvedWith(PuzzleMode mode, int at, std::uint8_t code) {
    SliderHandling board;
    board.SetSolvedGrid(mode);
    TileGrid grid = board.Grid();
    grid(at % 4, at / 4) = code;
    return grid;
}

struct TilesCase {
    const char* name;
    PuzzleMode mode;
    TileGrid grid;
    Solvability expected;
};

class Tiles : public ::testing::TestWithParam<TilesCase> {};

TEST_P(Tiles, AreJudgedByWhichCodesTheBoardHolds) {
    TileGrid grid = GetParam().grid;
    EXPECT_EQ(JudgeTiles(grid, GetParam().mode), GetParam().expected);
    // Where the codes stand does not matter: the same codes with two cells swapped.
    std::swap(grid(1, 2), grid(3, 0));
    EXPECT_EQ(JudgeTiles(grid, GetParam().mode), GetParam().expected);
}

// Cell 1 + 4 × 1 holds an Asps 6 (a red snake's body) and a Boa 5; cell 3 an Asps 13.
INSTANTIATE_TEST_SUITE_P(
    Cases, Tiles,
    ::testing::Values(
        TilesCase{"AspsOwn", PuzzleMode::Asps, SolvedWith(PuzzleMode::Asps, 5, 6),
                  Solvability::Solvable},
        TilesCase{"BoaOwn", PuzzleMode::Boa, SolvedWith(PuzzleMode::Boa, 5, 5),
                  Solvability::Solvable},
        // A red snake whose body has a 4: in order 4, 5, 6, 7 it passes the Asps test.
        TilesCase{"AspsWithA4", PuzzleMode::Asps, SolvedWith(PuzzleMode::Asps, 5, 4),
                  Solvability::OtherTiles},
        TilesCase{"BoaTilesInAsps", PuzzleMode::Asps, SolvedWith(PuzzleMode::Boa, 5, 5),
                  Solvability::OtherTiles},
        // A red snake of five tiles and a green one of three.
        TilesCase{"AspsSnakeTooLong", PuzzleMode::Asps, SolvedWith(PuzzleMode::Asps, 3, 5),
                  Solvability::Never},
        TilesCase{"AspsTilesInBoa", PuzzleMode::Boa, SolvedWith(PuzzleMode::Asps, 5, 6),
                  Solvability::Never},
        TilesCase{"BoaCodeTwice", PuzzleMode::Boa, SolvedWith(PuzzleMode::Boa, 5, 6),
                  Solvability::Never},
        TilesCase{"TwoEmptyCells", PuzzleMode::Boa, SolvedWith(PuzzleMode::Boa, 5, 0),
                  Solvability::Never}),
    [](const auto& param) { return std::string(param.param.name); });

} // namespace
} // namespace kelmory::testing
