// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

// The solver on its own threads: what it finds comes through the mailbox, tagged with the
// ticket of the question, the short way before the shortest; a new question stops the old.

#include "SolverHelpers.h"
#include "solver/BackgroundAdvisor.h"
#include "solver/InTurnAdvisor.h"

#include <chrono>
#include <gtest/gtest.h>

namespace kelmory::testing {
namespace {

using namespace std::chrono_literals;

class AdvisorTest : public ::testing::Test {
protected:
    // Everything found until the searches are over (a minute at most: a hang is a failure,
    // not a slow answer).
    std::vector<Advice> CollectAll() { return CollectAll(advisor); }
    static std::vector<Advice> CollectAll(Advisor& asked) {
        std::vector<Advice> all;
        const auto giveUp = std::chrono::steady_clock::now() + 60s;
        while (asked.Working() && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::sleep_for(1ms);
            for (Advice& advice : asked.Collect()) {
                all.push_back(std::move(advice));
            }
        }
        EXPECT_FALSE(asked.Working());
        for (Advice& advice : asked.Collect()) {
            all.push_back(std::move(advice));
        }
        return all;
    }

    // A scrambled Asps board: far beyond what the small tables search quickly.
    static TileGrid ScrambledAsps(std::uint64_t seed) {
        StandardRandom random;
        random.Seed(seed);
        SliderHandling scrambled(random);
        scrambled.ResetPuzzle(PuzzleMode::Asps);
        scrambled.ScramblePuzzle();
        return scrambled.Grid();
    }

    static TileGrid Walked(std::initializer_list<Move> moves) {
        SliderHandling model;
        model.SetSolvedGrid(PuzzleMode::Boa);
        for (Move move : moves) {
            model.MakeMove(move);
        }
        return model.Grid();
    }

    BackgroundAdvisor advisor{
        std::make_shared<TableShelf>(SmallTablePlan, std::filesystem::path{}, 2)};
};

TEST_F(AdvisorTest, AShortWayComesFirstThenTheShortest) {
    advisor.Prepare(PuzzleMode::Boa);
    const TileGrid board = Walked({Move::Up, Move::TopLeft, Move::Up, Move::BottomRight});
    advisor.Ask(Advisor::Lane::Par, {7, PuzzleMode::Boa, board, std::nullopt, 0});
    const std::vector<Advice> found = CollectAll();
    ASSERT_FALSE(found.empty());
    for (const Advice& advice : found) {
        EXPECT_EQ(advice.ticket, 7u);
    }
    EXPECT_TRUE(found.back().fewest);
    EXPECT_EQ(found.back().moves.size(), 4u);
    SliderHandling model;
    ASSERT_TRUE(model.SetBoard(board));
    for (Move move : found.back().moves) {
        model.MakeMove(move);
    }
    EXPECT_TRUE(model.IsSolved(PuzzleMode::Boa));
    EXPECT_LE(found.size(), 2u);
}

// With first tables to read while the strong ones are made, a way is posted again only when
// it is shorter, and the last is the shortest, found on the strong tables.
TEST_F(AdvisorTest, WithFirstTablesEachWayPostedIsShorterThanTheLast) {
    BackgroundAdvisor twoShelves{std::make_shared<TableShelf>(
        SmallTablePlan, std::filesystem::path{}, 2, FirstOfSmallTables)};
    twoShelves.Prepare(PuzzleMode::Boa);
    const PackedBoard board = RandomWalk(PuzzleMode::Boa, 24, 5);
    twoShelves.Ask(Advisor::Lane::Par, {9, PuzzleMode::Boa, board.Grid(), std::nullopt, 0});
    const std::vector<Advice> found = CollectAll(twoShelves);
    ASSERT_FALSE(found.empty());
    EXPECT_TRUE(found.back().fewest);
    for (std::size_t i = 1; i + 1 < found.size(); ++i) {
        EXPECT_LT(found[i].moves.size(), found[i - 1].moves.size()) << i;
    }
    if (found.size() > 1) {
        EXPECT_LE(found.back().moves.size(), found[found.size() - 2].moves.size());
    }
    SliderHandling model;
    ASSERT_TRUE(model.SetBoard(board.Grid()));
    for (Move move : found.back().moves) {
        model.MakeMove(move);
    }
    EXPECT_TRUE(model.IsSolved(PuzzleMode::Boa));
}

// The way known is as short as the lower bound: it is the shortest, without a search.
TEST_F(AdvisorTest, AWayAsShortAsTheLowerBoundIsTheShortest) {
    advisor.Prepare(PuzzleMode::Boa);
    const std::vector<Move> known{Move::Down, Move::TopRight, Move::Down};
    advisor.Ask(Advisor::Lane::Hint,
                {3, PuzzleMode::Boa, Walked({Move::Up, Move::TopLeft, Move::Up}), known, 3});
    EXPECT_EQ(CollectAll(), (std::vector<Advice>{{3, known, true}}));
}

TEST_F(AdvisorTest, ANewQuestionOnALaneStopsTheLastOne) {
    advisor.Prepare(PuzzleMode::Asps);
    advisor.Ask(Advisor::Lane::Hint, {1, PuzzleMode::Asps, ScrambledAsps(3), std::nullopt, 0});
    SliderHandling near;
    near.SetSolvedGrid(PuzzleMode::Asps);
    near.MakeMove(Move::TopRight);
    advisor.Ask(Advisor::Lane::Hint, {2, PuzzleMode::Asps, near.Grid(), std::nullopt, 0});
    const std::vector<Advice> found = CollectAll();
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found.back(), (Advice{2, {Move::TopLeft}, true}));
}

TEST_F(AdvisorTest, StoppingEverythingLeavesNothingAtWork) {
    advisor.Prepare(PuzzleMode::Asps);
    const TileGrid scrambled = ScrambledAsps(4);
    advisor.Ask(Advisor::Lane::Par, {1, PuzzleMode::Asps, scrambled, std::nullopt, 0});
    advisor.Ask(Advisor::Lane::Hint, {2, PuzzleMode::Asps, scrambled, std::nullopt, 0});
    EXPECT_TRUE(advisor.Working());
    advisor.StopAll();
    CollectAll();
}

// Without threads: each lane's last question is answered when the game collects, par's
// first; a short way, the shortest when a known way is as short as can be.
TEST_F(AdvisorTest, InTurnTheLastQuestionOfEachLaneIsAnsweredWhenCollected) {
    InTurnAdvisor inTurn(SmallTablePlan);
    inTurn.Prepare(PuzzleMode::Boa);
    EXPECT_FALSE(inTurn.Working());
    const TileGrid board = Walked({Move::Up, Move::TopLeft, Move::Up, Move::BottomRight});
    const std::vector<Move> back{Move::BottomLeft, Move::Down, Move::TopRight, Move::Down};
    inTurn.Ask(Advisor::Lane::Hint, {1, PuzzleMode::Boa, Walked({Move::Up}), std::nullopt, 0});
    inTurn.Ask(Advisor::Lane::Hint, {2, PuzzleMode::Boa, board, std::nullopt, 0});
    inTurn.Ask(Advisor::Lane::Par, {3, PuzzleMode::Boa, board, back, back.size()});
    EXPECT_TRUE(inTurn.Working());

    const std::vector<Advice> found = inTurn.Collect();
    EXPECT_FALSE(inTurn.Working());
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0], (Advice{3, back, true}));
    EXPECT_EQ(found[1].ticket, 2u);
    SliderHandling model;
    ASSERT_TRUE(model.SetBoard(board));
    for (Move move : found[1].moves) {
        model.MakeMove(move);
    }
    EXPECT_TRUE(model.IsSolved(PuzzleMode::Boa));

    inTurn.Ask(Advisor::Lane::Par, {4, PuzzleMode::Boa, board, std::nullopt, 0});
    inTurn.StopAll();
    EXPECT_FALSE(inTurn.Working());
    EXPECT_TRUE(inTurn.Collect().empty());
}

} // namespace
} // namespace kelmory::testing
