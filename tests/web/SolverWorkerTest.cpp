// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

// The page's solver without a browser: the messages between the page and its workers, what
// one worker answers as its tables come, and the advisor that passes the game's questions
// on. The worker reads the small tables here, as both its first and its game's tables.

#include "web/SolverWorker.h"

#include "tests/solver/SolverHelpers.h"
#include "web/SolverMessages.h"
#include "web/WorkerAdvisor.h"

#include <gtest/gtest.h>

namespace kelmory::testing {
namespace {

constexpr std::uint64_t WalkSeed = 24;

TileGrid Walked(PuzzleMode mode, std::initializer_list<Move> moves) {
    SliderHandling model;
    model.SetSolvedGrid(mode);
    for (Move move : moves) {
        model.MakeMove(move);
    }
    return model.Grid();
}

// A Boa board a dozen moves from solved: the small tables' short way to solve it is not known
// to be the shortest, and the shortest is found in moments.
TileGrid ScrambledBoa() {
    return RandomWalk(PuzzleMode::Boa, 12, WalkSeed).Grid();
}

bool Solves(const TileGrid& board, PuzzleMode mode, const std::vector<Move>& moves) {
    SliderHandling model;
    if (!model.SetBoard(board)) {
        return false;
    }
    for (Move move : moves) {
        if (!model.CanMake(move)) {
            return false;
        }
        model.MakeMove(move);
    }
    return model.IsSolved(mode);
}

// ---- The messages ---------------------------------------------------------------------------

TEST(SolverMessages, AQuestionAndAWayReadBackAsTheyWere) {
    const AdviceRequest asked{0x0102030405060708, PuzzleMode::Boa,
                              Walked(PuzzleMode::Boa, {Move::Up, Move::TopRight}),
                              std::vector{Move::TopLeft, Move::Down}, 300};
    const std::optional<AdviceRequest> read = DecodeRequest(EncodeRequest(asked));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->ticket, asked.ticket);
    EXPECT_EQ(read->mode, asked.mode);
    EXPECT_EQ(read->board, asked.board);
    EXPECT_EQ(read->known, asked.known);
    EXPECT_EQ(read->lowest, asked.lowest);

    AdviceRequest unknown = asked;
    unknown.known.reset();
    EXPECT_FALSE(DecodeRequest(EncodeRequest(unknown))->known);

    const Advice found{~std::uint64_t{0}, {Move::BottomRight, Move::Up}, true};
    EXPECT_EQ(DecodeAdvice(EncodeAdvice(found)), found);
}

TEST(SolverMessages, BytesThatBreakARuleAreNotTaken) {
    const AdviceRequest asked{9, PuzzleMode::Asps, Walked(PuzzleMode::Asps, {Move::Up}),
                              std::vector{Move::Down}, 1};
    const std::vector<std::uint8_t> good = EncodeRequest(asked);
    constexpr std::size_t Mode = 8;
    constexpr std::size_t FirstTile = 9;
    constexpr std::size_t KnownFlag = 27;
    const auto changed = [&](std::size_t at, std::uint8_t value) {
        std::vector<std::uint8_t> bytes = good;
        bytes[at] = value;
        return bytes;
    };
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    const std::vector<Case> requests{
        {"nothing", {}},
        {"cut short", std::vector(good.begin(), good.begin() + KnownFlag)},
        {"a third mode", changed(Mode, 2)},
        {"a code above 15", changed(FirstTile + 3, 16)},
        {"two empty cells", changed(FirstTile + (good[FirstTile] == 0 ? 1 : 0), 0)},
        {"a flag that is neither", changed(KnownFlag, 2)},
        {"a seventh move", changed(KnownFlag + 1, 6)},
        {"moves with no way known",
         [&] {
             std::vector<std::uint8_t> bytes = changed(KnownFlag, 0);
             return bytes;
         }()},
    };
    for (const Case& request : requests) {
        EXPECT_FALSE(DecodeRequest(request.bytes)) << request.what;
    }

    const std::vector<std::uint8_t> way = EncodeAdvice({9, {Move::Up}, false});
    EXPECT_FALSE(DecodeAdvice(std::vector(way.begin(), way.begin() + 8))) << "cut short";
    std::vector<std::uint8_t> fewest = way;
    fewest[8] = 7;
    EXPECT_FALSE(DecodeAdvice(fewest)) << "a flag that is neither";
    std::vector<std::uint8_t> move = way;
    move.back() = 200;
    EXPECT_FALSE(DecodeAdvice(move)) << "not a move";
}

// ---- One worker -----------------------------------------------------------------------------

TablePlan SmallTables(PuzzleMode mode, TableKind) {
    return SmallTablePlan(mode);
}

class SolverWorkerTest : public ::testing::Test {
protected:
    static std::vector<std::uint8_t> Tables(PuzzleMode mode) {
        return BuildTables(SmallTablePlan(mode));
    }

    std::vector<Advice> posted;
    SolverWorker worker{[this](const Advice& advice) { posted.push_back(advice); }, SmallTables};
};

TEST_F(SolverWorkerTest, TablesThatDoNotFitThePlanAreNotTaken) {
    std::vector<std::uint8_t> tables = Tables(PuzzleMode::Asps);
    EXPECT_EQ(tables.size(), TableBytes(SmallTablePlan(PuzzleMode::Asps)));
    tables.pop_back();
    EXPECT_FALSE(worker.TakeTables(PuzzleMode::Asps, TableKind::First, tables));
    EXPECT_FALSE(worker.TakeTables(PuzzleMode::Boa, TableKind::First, Tables(PuzzleMode::Asps)));
    EXPECT_TRUE(worker.TakeTables(PuzzleMode::Asps, TableKind::First, Tables(PuzzleMode::Asps)));
}

// A question asked before any tables waits; the first tables give a short way, and only
// the game's give the shortest.
TEST_F(SolverWorkerTest, AQuestionIsAnsweredAsTheTablesCome) {
    const TileGrid board = ScrambledBoa();
    worker.Ask({5, PuzzleMode::Boa, board, std::nullopt, 0});
    EXPECT_TRUE(posted.empty());
    EXPECT_FALSE(worker.Answered());

    ASSERT_TRUE(worker.TakeTables(PuzzleMode::Boa, TableKind::First, Tables(PuzzleMode::Boa)));
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_FALSE(posted[0].fewest);
    EXPECT_TRUE(Solves(board, PuzzleMode::Boa, posted[0].moves));
    EXPECT_FALSE(worker.Answered());

    ASSERT_TRUE(worker.TakeTables(PuzzleMode::Boa, TableKind::Game, Tables(PuzzleMode::Boa)));
    EXPECT_TRUE(worker.Answered());
    ASSERT_GE(posted.size(), 2u);
    EXPECT_TRUE(posted.back().fewest);
    EXPECT_EQ(posted.back().ticket, 5u);
    EXPECT_TRUE(Solves(board, PuzzleMode::Boa, posted.back().moves));
    EXPECT_LE(posted.back().moves.size(), posted[0].moves.size());
}

// A way as short as the tables' estimate is the shortest: answered on the first tables.
TEST_F(SolverWorkerTest, AWayAsShortAsTheEstimateIsTheShortestAtOnce) {
    ASSERT_TRUE(worker.TakeTables(PuzzleMode::Boa, TableKind::First, Tables(PuzzleMode::Boa)));
    const TileGrid board = Walked(PuzzleMode::Boa, {Move::TopRight});
    worker.Ask({6, PuzzleMode::Boa, board, std::nullopt, 0});
    EXPECT_TRUE(worker.Answered());
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0], (Advice{6, {Move::TopLeft}, true}));
}

// A known way no longer than the fewest moves can be is the answer, found or not.
TEST_F(SolverWorkerTest, AKnownWayAtTheLowestIsTheAnswer) {
    ASSERT_TRUE(worker.TakeTables(PuzzleMode::Boa, TableKind::First, Tables(PuzzleMode::Boa)));
    const TileGrid board = Walked(PuzzleMode::Boa, {Move::Up, Move::TopLeft, Move::Up});
    const std::vector known{Move::Down, Move::TopRight, Move::Down};
    worker.Ask({7, PuzzleMode::Boa, board, known, 3});
    EXPECT_TRUE(worker.Answered());
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_TRUE(posted[0].fewest);
    EXPECT_EQ(posted[0].moves.size(), 3u);
}

// ---- The advisor ----------------------------------------------------------------------------

// Workers that note what they are told, and whether they take questions.
class NotedWorkers final : public SolverWorkers {
public:
    struct Notes {
        std::vector<PuzzleMode> prepared;
        std::vector<std::pair<Advisor::Lane, std::optional<AdviceRequest>>> asked;
        std::vector<Advisor::Lane> stopped;
        bool taking = true;
    };
    explicit NotedWorkers(Notes& notes) : notes_(notes) {}
    void Prepare(PuzzleMode mode) override { notes_.prepared.push_back(mode); }
    bool Ask(Advisor::Lane lane, PuzzleMode, std::span<const std::uint8_t> request) override {
        notes_.asked.emplace_back(lane, DecodeRequest(request));
        return notes_.taking;
    }
    void Stop(Advisor::Lane lane) override { notes_.stopped.push_back(lane); }

private:
    Notes& notes_;
};

class WorkerAdvisorTest : public ::testing::Test {
protected:
    NotedWorkers::Notes notes;
    WorkerAdvisor advisor{std::make_unique<NotedWorkers>(notes)};
    const AdviceRequest question{3, PuzzleMode::Asps, Walked(PuzzleMode::Asps, {Move::Up}),
                                 std::nullopt, 0};
};

TEST_F(WorkerAdvisorTest, WorksUntilEachLaneIsAnsweredAndItsWaysCollected) {
    advisor.Prepare(PuzzleMode::Boa);
    EXPECT_EQ(notes.prepared, std::vector{PuzzleMode::Boa});
    EXPECT_FALSE(advisor.Working());

    advisor.Ask(Advisor::Lane::Par, question);
    advisor.Ask(Advisor::Lane::Hint, question);
    ASSERT_EQ(notes.asked.size(), 2u);
    EXPECT_EQ(notes.asked[0].first, Advisor::Lane::Par);
    ASSERT_TRUE(notes.asked[0].second);
    EXPECT_EQ(notes.asked[0].second->board, question.board);

    const Advice way{3, {Move::Down}, true};
    advisor.Found(EncodeAdvice(way));
    advisor.Answered(Advisor::Lane::Par);
    EXPECT_TRUE(advisor.Working()) << "the hint lane is still at work";
    advisor.Answered(Advisor::Lane::Hint);
    EXPECT_TRUE(advisor.Working()) << "a way waits in the mailbox";
    EXPECT_EQ(advisor.Collect(), std::vector{way});
    EXPECT_FALSE(advisor.Working());
}

TEST_F(WorkerAdvisorTest, AStoppedLaneOrOneNoWorkerTookIsNotAtWork) {
    advisor.Ask(Advisor::Lane::Hint, question);
    advisor.Stop(Advisor::Lane::Hint);
    EXPECT_EQ(notes.stopped, std::vector{Advisor::Lane::Hint});
    EXPECT_FALSE(advisor.Working());

    notes.taking = false;
    advisor.Ask(Advisor::Lane::Par, question);
    EXPECT_FALSE(advisor.Working());
}

TEST_F(WorkerAdvisorTest, AWayThatDoesNotReadAsOneIsDropped) {
    std::vector<std::uint8_t> bytes = EncodeAdvice({3, {Move::Up}, false});
    bytes.back() = 9;
    advisor.Found(bytes);
    EXPECT_FALSE(advisor.Working());
    EXPECT_TRUE(advisor.Collect().empty());
}

} // namespace
} // namespace kelmory::testing
