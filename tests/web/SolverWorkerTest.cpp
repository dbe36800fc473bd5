// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

// The page's solver without a browser: the messages between the page and its workers, what
// one worker answers as its tables come, and the advisor that passes the game's questions
// on. The worker reads the small tables here, as both its first and its game's tables.

#include "web/SolverWorker.h"

#include "solver/PuzzleMaker.h"
#include "tests/solver/SolverHelpers.h"
#include "web/SolverMessages.h"
#include "web/WorkerAdvisor.h"

#include <gtest/gtest.h>

namespace kelmory::testing {
namespace {

constexpr std::uint64_t WalkSeed = 24;

// The moves are made without asking CanMake, so a caller must list moves that are possible in turn
// from the solved grid.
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
    // The fixed seed gives the same board on each run, so a failure can be repeated. Twelve is how
    // many moves the walk makes, not the board's par, which may be lower.
    return RandomWalk(PuzzleMode::Boa, 12, WalkSeed).Grid();
}

// Plays the way on a fresh model. It fails if the board is refused, if a move cannot be made where
// it stands, or if the end is not solved for this mode; an empty way passes only for a board
// already solved.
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

// Each kind of question, and each kind of answer, reads back as it was.
TEST(SolverMessages, QuestionsAndWaysReadBackAsTheyWere) {
    // The ticket's eight bytes all differ, so a swapped or lost byte would show, and 300 does not
    // fit in one byte, so a lowest count cut to 8 bits would come back as 44.
    const AdviceRequest way{0x0102030405060708, PuzzleMode::Boa,
                            Walked(PuzzleMode::Boa, {Move::Up, Move::TopRight}),
                            std::vector{Move::TopLeft, Move::Down}, 300};
    AdviceRequest unknown = way;
    // No known way is a different question from a known way of no moves, so the optional itself
    // has to survive the journey.
    unknown.known.reset();
    AdviceRequest band{7, PuzzleMode::Asps, Walked(PuzzleMode::Asps, {Move::Up}), std::nullopt, 0};
    band.band = LevelBand(4);
    // A seed with its top bit set and unlike bytes shows up both sign trouble and a wrong byte
    // order.
    band.seed = 0xFEDCBA9876543210;
    AdviceRequest day = band;
    day.band.reset();
    day.seed = 0;
    // A leap day, which a date check that allowed February just 28 days would refuse.
    day.day = CalendarDate{2028, 2, 29};
    for (const AdviceRequest& asked : {way, unknown, band, day}) {
        SCOPED_TRACE(asked.ticket);
        const std::optional<AdviceRequest> read = DecodeRequest(EncodeRequest(asked));
        // Asserted, not expected, because the lines below read through the optional.
        ASSERT_TRUE(read);
        EXPECT_EQ(read->ticket, asked.ticket);
        EXPECT_EQ(read->mode, asked.mode);
        EXPECT_EQ(read->board, asked.board);
        EXPECT_EQ(read->known, asked.known);
        EXPECT_EQ(read->lowest, asked.lowest);
        EXPECT_EQ(read->band, asked.band);
        EXPECT_EQ(read->seed, asked.seed);
        EXPECT_EQ(read->day, asked.day);
    }

    // The highest ticket there is, all 64 bits set, in advice that carries no board.
    const Advice found{~std::uint64_t{0}, {Move::BottomRight, Move::Up}, true};
    EXPECT_EQ(DecodeAdvice(EncodeAdvice(found)), found);
    const Advice made{5, {Move::Down}, true, Walked(PuzzleMode::Asps, {Move::Up})};
    EXPECT_EQ(DecodeAdvice(EncodeAdvice(made)), made);
    // With no moves after it, the board must still be read as a board and not as moves.
    EXPECT_EQ(DecodeAdvice(EncodeAdvice({5, {}, false, made.made})),
              (Advice{5, {}, false, made.made}));
}

// Starts from messages that are well formed and breaks one rule in each, so that a refusal can be
// put down to that rule. The label printed on failure names it.
TEST(SolverMessages, BytesThatBreakARuleAreNotTaken) {
    const AdviceRequest asked{9, PuzzleMode::Asps, Walked(PuzzleMode::Asps, {Move::Up}),
                              std::vector{Move::Down}, 1};
    const std::vector<std::uint8_t> good = EncodeRequest(asked);
    AdviceRequest bandAsked = asked;
    bandAsked.known.reset();
    bandAsked.band = LevelBand(0);
    const std::vector<std::uint8_t> band = EncodeRequest(bandAsked);
    AdviceRequest dayAsked = asked;
    dayAsked.known.reset();
    dayAsked.day = CalendarDate{2026, 12, 18};
    const std::vector<std::uint8_t> day = EncodeRequest(dayAsked);
    // Offsets into an encoded request: eight bytes come before the mode, then the sixteen cells
    // take bytes 9 to 24, and byte 27 tells the kind of question. They must follow any change of
    // the layout, or a case would break some other byte than its label says. In advice byte 8 is
    // the flag instead, but a board's cells start at 9 there too.
    constexpr std::size_t Mode = 8;
    constexpr std::size_t FirstTile = 9;
    constexpr std::size_t What = 27;
    // Takes the bytes by value, so the good message stays whole for the next case.
    const auto changed = [](std::vector<std::uint8_t> bytes, std::size_t at, std::uint8_t value) {
        bytes[at] = value;
        return bytes;
    };
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    // The highest good values lie just below those tried: mode 1, code 15, kind 3, move 5. For two
    // empty cells, the first cell is set to 0 unless it is the empty one already, and then the
    // second is. Setting the kind to 0 leaves the known move behind as a byte that nothing
    // accounts for. In a day's question the month is at byte 30 and the day at 31.
    const std::vector<Case> requests{
        {"nothing", {}},
        {"cut short", std::vector(good.begin(), good.begin() + What)},
        {"a third mode", changed(good, Mode, 2)},
        {"a code above 15", changed(good, FirstTile + 3, 16)},
        {"two empty cells", changed(good, FirstTile + (good[FirstTile] == 0 ? 1 : 0), 0)},
        {"a fifth kind of question", changed(good, What, 4)},
        {"a seventh move", changed(good, What + 1, 6)},
        {"moves with no way known", changed(good, What, 0)},
        {"a band cut short", std::vector(band.begin(), band.end() - 1)},
        {"a band no level has", changed(band, What + 2, 11)},
        {"a day cut short", std::vector(day.begin(), day.end() - 1)},
        {"a thirteenth month", changed(day, What + 3, 13)},
        {"month 0", changed(day, What + 3, 0)},
        {"day 0", changed(day, What + 4, 0)},
        {"a 32nd day", changed(day, What + 4, 32)},
    };
    for (const Case& request : requests) {
        EXPECT_FALSE(DecodeRequest(request.bytes)) << request.what;
    }

    const std::vector<std::uint8_t> way = EncodeAdvice({9, {Move::Up}, false});
    // Eight bytes hold the ticket but not the flag that must follow it.
    EXPECT_FALSE(DecodeAdvice(std::vector(way.begin(), way.begin() + 8))) << "cut short";
    EXPECT_FALSE(DecodeAdvice(changed(way, 8, 7))) << "a flag that is neither";
    EXPECT_FALSE(DecodeAdvice(changed(way, way.size() - 1, 200))) << "not a move";
    const std::vector<std::uint8_t> made =
        EncodeAdvice({9, {Move::Up}, true, Walked(PuzzleMode::Asps, {Move::Up})});
    // Twenty bytes leave 11 of the board's 16 cells.
    EXPECT_FALSE(DecodeAdvice(std::vector(made.begin(), made.begin() + 20))) << "a board cut short";
    EXPECT_FALSE(DecodeAdvice(changed(made, FirstTile + 2, 17))) << "a board's code above 15";
    EXPECT_FALSE(DecodeAdvice(changed(changed(made, FirstTile, 0), FirstTile + 1, 0)))
        << "a board of two empty cells";
}

// ---- One worker -----------------------------------------------------------------------------

TablePlan SmallTables(PuzzleMode mode, TableKind) {
    // The kind is ignored, so first and game tables hold the same bytes. What differs between them
    // in these tests is what the worker is told they are, and so what it may do with them.
    return SmallTablePlan(mode);
}

class SolverWorkerTest : public ::testing::Test {
protected:
    static std::vector<std::uint8_t> Tables(PuzzleMode mode) {
        return BuildTables(SmallTablePlan(mode));
    }

    // Declared before the worker, whose callback appends to it, so it is built first and destroyed
    // last.
    std::vector<Advice> posted;
    SolverWorker worker{[this](const Advice& advice) { posted.push_back(advice); }, SmallTables};
};

// Tables are refused when a byte is missing or when they were built for the other mode. The good
// ones are offered last, to show that a refusal does not spoil the worker for them.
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
    // A way has been posted, but the question stays open until one is known to be the shortest.
    EXPECT_FALSE(worker.Answered());

    ASSERT_TRUE(worker.TakeTables(PuzzleMode::Boa, TableKind::Game, Tables(PuzzleMode::Boa)));
    EXPECT_TRUE(worker.Answered());
    // The search may post better ways before its last, so the count has no upper limit and the
    // checks below look at the last one.
    ASSERT_GE(posted.size(), 2u);
    EXPECT_TRUE(posted.back().fewest);
    EXPECT_EQ(posted.back().ticket, 5u);
    EXPECT_TRUE(Solves(board, PuzzleMode::Boa, posted.back().moves));
    // The first way may have been the shortest by luck, so an equal length is allowed.
    EXPECT_LE(posted.back().moves.size(), posted[0].moves.size());
}

// A way as short as the tables' estimate is the shortest: answered on the first tables.
TEST_F(SolverWorkerTest, AWayAsShortAsTheEstimateIsTheShortestAtOnce) {
    ASSERT_TRUE(worker.TakeTables(PuzzleMode::Boa, TableKind::First, Tables(PuzzleMode::Boa)));
    // One move from solved: the way back has length 1, and no unsolved board can need fewer, so no
    // game tables are needed to prove it.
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
    // The walk undone from its last move: Up, TopLeft, Up becomes Down, TopRight, Down. Its 3
    // moves equal the lowest count given with the question, which proves it without the game's
    // tables.
    const std::vector known{Move::Down, Move::TopRight, Move::Down};
    worker.Ask({7, PuzzleMode::Boa, board, known, 3});
    EXPECT_TRUE(worker.Answered());
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_TRUE(posted[0].fewest);
    // Just the length is compared, since another way of 3 moves would be as good an answer.
    EXPECT_EQ(posted[0].moves.size(), 3u);
}

// A new board waits for the game's tables, however many first ones come: its par is then
// proven, and the board comes with its shortest way.
TEST_F(SolverWorkerTest, ANewBoardOfABandIsMadeOnTheGamesTables) {
    AdviceRequest asked{8, PuzzleMode::Boa, Walked(PuzzleMode::Boa, {Move::Up}), std::nullopt, 0};
    asked.band = LevelBand(0);
    asked.seed = 3;
    worker.Ask(asked);
    ASSERT_TRUE(worker.TakeTables(PuzzleMode::Boa, TableKind::First, Tables(PuzzleMode::Boa)));
    EXPECT_TRUE(posted.empty());
    EXPECT_FALSE(worker.Answered());

    ASSERT_TRUE(worker.TakeTables(PuzzleMode::Boa, TableKind::Game, Tables(PuzzleMode::Boa)));
    EXPECT_TRUE(worker.Answered());
    ASSERT_EQ(posted.size(), 1u);
    const Advice& made = posted[0];
    EXPECT_EQ(made.ticket, 8u);
    EXPECT_TRUE(made.fewest);
    ASSERT_TRUE(made.made);
    // The board sent with the question is the one to get away from, so the new one must differ
    // from it.
    EXPECT_NE(*made.made, asked.board);
    EXPECT_TRUE(Solves(*made.made, PuzzleMode::Boa, made.moves));
    // The way is the shortest, so its length is the board's par, and that must lie in the band
    // asked for.
    EXPECT_TRUE(asked.band->Holds(static_cast<int>(made.moves.size()))) << made.moves.size();
}

// The puzzle of a day is the board the desktop's game makes for that date, whatever tables
// the worker has (PuzzleMakerTest pins it too).
TEST_F(SolverWorkerTest, ThePuzzleOfADayIsTheDesktopsBoard) {
    ASSERT_TRUE(worker.TakeTables(PuzzleMode::Asps, TableKind::Game, Tables(PuzzleMode::Asps)));
    AdviceRequest asked{9, PuzzleMode::Asps, Walked(PuzzleMode::Asps, {Move::Up}), std::nullopt, 0};
    asked.day = CalendarDate{2026, 12, 18};
    worker.Ask(asked);
    EXPECT_TRUE(worker.Answered());
    ASSERT_EQ(posted.size(), 1u);
    ASSERT_TRUE(posted[0].made);
    std::string codes;
    for (int i = 0; i < 16; ++i) {
        // Each cell's code becomes one hex digit, read by first index and then second. At i = 6
        // the cell is (1, 2), where the expected text has 0, the empty cell. Codes may repeat on
        // an Asps board: a, e and 6 each come twice.
        codes += "0123456789abcdef"[(*posted[0].made)(i / 4, i % 4)];
    }
    EXPECT_EQ(codes, "da63ee0751af96b2");
    EXPECT_TRUE(DailyBand.Holds(static_cast<int>(posted[0].moves.size())));
    EXPECT_TRUE(Solves(*posted[0].made, PuzzleMode::Asps, posted[0].moves));
}

// ---- The advisor ----------------------------------------------------------------------------

// Workers that note what they are told, and whether they take questions.
class NotedWorkers final : public SolverWorkers {
public:
    // Kept outside the workers, because the advisor takes ownership of those and the test still
    // has to read the notes and change `taking`.
    struct Notes {
        std::vector<PuzzleMode> prepared;
        std::vector<std::pair<Advisor::Lane, std::optional<AdviceRequest>>> asked;
        std::vector<Advisor::Lane> stopped;
        bool taking = true;
    };
    explicit NotedWorkers(Notes& notes) : notes_(notes) {}
    void Prepare(PuzzleMode mode) override { notes_.prepared.push_back(mode); }
    bool Ask(Advisor::Lane lane, PuzzleMode, std::span<const std::uint8_t> request) override {
        // Noted even when the question is then turned down. A request that does not decode is
        // noted as an empty optional, which a test can assert on.
        notes_.asked.emplace_back(lane, DecodeRequest(request));
        return notes_.taking;
    }
    void Stop(Advisor::Lane lane) override { notes_.stopped.push_back(lane); }

private:
    Notes& notes_;
};

class WorkerAdvisorTest : public ::testing::Test {
protected:
    // Must come before the advisor, since the workers it owns hold a reference to these notes.
    NotedWorkers::Notes notes;
    WorkerAdvisor advisor{std::make_unique<NotedWorkers>(notes)};
    const AdviceRequest question{3, PuzzleMode::Asps, Walked(PuzzleMode::Asps, {Move::Up}),
                                 std::nullopt, 0};
};

// The advisor is at work while a lane waits for its answer or a way waits to be collected.
// Preparing a mode counts as neither.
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
    // Found delivers a way and Answered closes the lane; they are separate calls because one
    // question may bring several ways.
    advisor.Answered(Advisor::Lane::Par);
    EXPECT_TRUE(advisor.Working()) << "the hint lane is still at work";
    advisor.Answered(Advisor::Lane::Hint);
    EXPECT_TRUE(advisor.Working()) << "a way waits in the mailbox";
    EXPECT_EQ(advisor.Collect(), std::vector{way});
    EXPECT_FALSE(advisor.Working());
}

// In neither case will an answer come, so a lane still counted as busy would keep Working true for
// good.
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
    // The last byte is the way's one move, and 9 is beyond the six moves, 0 to 5.
    bytes.back() = 9;
    advisor.Found(bytes);
    EXPECT_FALSE(advisor.Working());
    EXPECT_TRUE(advisor.Collect().empty());
}

} // namespace
} // namespace kelmory::testing
