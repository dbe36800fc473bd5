// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

// Hint, Solve and par through the game: help moves are moves like the player's own
// (animated, counted, undoable, tested for solved), Solve stops at any command, and the
// status line says how the player is doing.

#include "GameStory.h"
#include "MadePuzzles.h"
#include "solver/InTurnAdvisor.h"
#include "solver/Search.h"

#include <utility>

namespace kelmory::testing {
namespace {

class Help : public GameStory {
protected:
    Help() : GameStory(std::make_shared<TableShelf>(SmallTablePlan, std::filesystem::path{}, 2)) {}
    explicit Help(std::shared_ptr<Advisor> advisor) : GameStory(std::move(advisor)) {}

    // Starts the game with `grid` taken over when the splash is over, as a file named at
    // start-up is, and lets the solver find par.
    void StartWith(const TileGrid& grid) {
        StartWithoutWaiting(grid);
        Play();
        frames.clear();
    }
    void StartWithoutWaiting(const TileGrid& grid, PuzzleMode mode = PuzzleMode::Boa) {
        Cell gap;
        ASSERT_TRUE(FindGap(grid, gap));
        game.Start(now);
        game.OpenWhenReady("board.mvn",
                           LoadedFile{std::nullopt, {DecodeOutcome::Puzzle, {mode, grid, gap}}});
        now += 2s;
        game.Tick(now);
        ASSERT_EQ(game.Board().Grid(), grid);
    }

    std::string Status() const { return game.StatusLine().English(); }

    // The fewest moves that solve the board, as the solver's own search counts them.
    std::size_t Fewest(const TileGrid& grid) const {
        const TablePlan plan = SmallTablePlan(PuzzleMode::Boa);
        std::vector<PatternTable> tables;
        for (const Pattern& pattern : plan.patterns) {
            tables.push_back(*PatternTable::Build(pattern, 1));
        }
        const ModeTables made(plan, std::move(tables));
        return FewestMoves(made.Bound(), PackedBoard::From(grid))->moves.size();
    }

    // How many moves the frames drawn show: each ends with the board at rest.
    std::size_t MovesShown() const {
        return std::size_t(std::count(frames.begin(), frames.end(), AtRest));
    }
};

TEST_F(Help, ParIsKnownOnceTheSolverHasFoundTheShortestWay) {
    StartWithoutWaiting(ThreeOut);
    EXPECT_EQ(Status(), "Moves 0");
    EXPECT_EQ(game.ParKnown(), std::nullopt);
    Play();
    EXPECT_EQ(game.ParKnown(), (Par{3, true}));
    EXPECT_EQ(Status(), "Moves 0 · par 3");
    EXPECT_EQ(game.NextTick(), std::nullopt) << "nothing more to wait for";
    EXPECT_TRUE(game.Controls().hint);
    EXPECT_TRUE(game.Controls().solve);
}

TEST_F(Help, AHintIsTheNextMoveOfTheBestWayMadeAsAnyMove) {
    StartWith(ThreeOut);
    const Move best = game.BestRoute()->Next();
    const Cell gap = game.Board().Gap();
    game.Hint();
    Play();
    EXPECT_EQ(frames, MoveFrames(best, gap)) << "animated as the player's move";
    EXPECT_EQ(game.UndoMove(), Inverse(best));
    EXPECT_EQ(game.MovesMade(), 1);
    EXPECT_TRUE(game.Helped());
    EXPECT_EQ(game.BestRoute()->Length(), 2u);
    EXPECT_TRUE(game.BestRoute()->Fewest());
    EXPECT_EQ(Status(), "Moves 1 · par 3 · with help");

    game.Undo();
    Play();
    EXPECT_EQ(game.Board().Grid(), ThreeOut);
    EXPECT_EQ(game.MovesMade(), 0) << "Undo takes back a count";
    EXPECT_EQ(Status(), "Moves 0 · par 3 · with help") << "the help was had all the same";
}

TEST_F(Help, SolvePlaysTheRestOfTheWayThenTheGameCongratulates) {
    StartWith(FiveOut);
    game.Press(Move::TopLeft); // a move of the player's own first
    Play();
    game.Solve();
    EXPECT_TRUE(game.Solving());
    Play();
    EXPECT_TRUE(game.Board().IsSolved(PuzzleMode::Boa));
    EXPECT_EQ(DialogTitle(), "Congratulations!");
    EXPECT_EQ(DialogText(), "You solved it!  Would you like to try another?");
    EXPECT_EQ(MovesShown(), 7u) << "each move drawn";
    EXPECT_EQ(game.MovesMade(), 7) << "the move off the way, back, and the five of par";
    EXPECT_FALSE(game.Solving());
    EXPECT_EQ(Status(), "Moves 7 · par 5 · with help") << "the final figures stay";
}

// A file may hold tiles that the mode does not have. The solver is never asked about them
// (it would look for ever): no par, and Hint and Solve say why they cannot help.
TEST_F(Help, APuzzleTheSolverCannotSolveSaysSo) {
    struct Case {
        const char* name;
        PuzzleMode mode;
        TileGrid grid;
        Solvability tiles;
        const char* said;
    };
    // The Boa's tiles in Asps, a turn from the Boa's solved layout, which the Asps test takes.
    const TileGrid boaTurned = BoaAfter({Move::TopLeft});
    TileGrid twoFives = boaTurned;
    twoFives(1, 1) = 4; // a 4 where a 5 was: now two of them, and no 5
    const Case cases[] = {
        {"the Boa's tiles in Asps", PuzzleMode::Asps, boaTurned, Solvability::OtherTiles,
         "Hint and Solve cannot help with this puzzle: its tiles are not the ones of this mode."},
        {"a Boa code twice", PuzzleMode::Boa, twoFives, Solvability::Never,
         "This puzzle cannot be solved: no moves bring its tiles into the solved order."},
    };
    StartWithoutWaiting(cases[0].grid, cases[0].mode); // the scramble is never searched
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetBoard(c.grid, c.mode); // lets time pass until nothing waits: the solver is idle
        EXPECT_EQ(game.TilesSolvable(), c.tiles);
        EXPECT_EQ(Status(), "Moves 0");
        for (void (Game::*help)() : {&Game::Hint, &Game::Solve}) {
            (game.*help)();
            Play();
            ASSERT_TRUE(game.OpenDialog());
            EXPECT_EQ(DialogTitle(), "Kelmory");
            EXPECT_EQ(DialogText(), c.said);
            EXPECT_FALSE(game.OpenDialog()->IsQuestion());
            EXPECT_EQ(game.MovesMade(), 0);
            game.Reply(true);
            EXPECT_FALSE(game.Solving());
            EXPECT_EQ(game.NextTick(), std::nullopt) << "no help waits for the solver";
        }
        EXPECT_EQ(game.ParKnown(), std::nullopt);
    }
}

// A puzzle of a level: asked about first when unsaved, as New Puzzle is; made by the solver
// while the status line says so and moves wait for nothing; then shown with its par known.
TEST_F(Help, APuzzleOfALevelComesWithItsParInTheBand) {
    StartWith(ThreeOut);
    game.Press(Move::TopLeft);
    Play();
    game.LevelPuzzle(0);
    EXPECT_EQ(DialogTitle(), "New Puzzle?");
    game.Reply(false);
    EXPECT_EQ(game.Making(), std::nullopt) << "No keeps the puzzle";
    game.LevelPuzzle(0);
    game.Reply(true);
    EXPECT_EQ(game.Making(), 0);
    EXPECT_EQ(Status(), "Making a puzzle of level 1, par 6 to 10 …");
    const TileGrid before = game.Board().Grid();
    game.Press(Move::TopRight);
    EXPECT_FALSE(game.Busy()) << "no move on a puzzle on its way out";
    Play();
    EXPECT_EQ(game.Making(), std::nullopt);
    EXPECT_EQ(game.Level(), 0);
    EXPECT_NE(game.Board().Grid(), before);
    ASSERT_TRUE(game.ParKnown());
    EXPECT_TRUE(game.ParKnown()->exact);
    EXPECT_TRUE(LevelBand(0).Holds(game.ParKnown()->moves));
    EXPECT_EQ(static_cast<std::size_t>(game.ParKnown()->moves), Fewest(game.Board().Grid()));
    EXPECT_EQ(game.MovesMade(), 0);
    EXPECT_FALSE(game.PuzzleSaved());
    EXPECT_EQ(game.UndoMove(), std::nullopt);

    // Any other command gives up a puzzle on its way: New Puzzle asks as ever, then scrambles.
    game.LevelPuzzle(4);
    game.Reply(true);
    ASSERT_EQ(game.Making(), 4);
    game.NewPuzzle();
    EXPECT_EQ(game.Making(), std::nullopt);
    EXPECT_EQ(DialogTitle(), "New Puzzle?");
    game.Reply(true);
    EXPECT_EQ(game.Level(), std::nullopt) << "a scramble, not a level's puzzle";
}

class Daily : public Help {
protected:
    Daily() : Daily(std::make_shared<ThreeOutMaker>()) {}
    explicit Daily(std::shared_ptr<ThreeOutMaker> made) : Help(made), maker(std::move(made)) {}
    std::shared_ptr<ThreeOutMaker> maker;
};

TEST_F(Daily, ThePuzzleOfTheDayIsSaidInTheStatusLineAndItsResultKept) {
    StartWith(FiveOut); // loaded: nothing to lose, so no question
    game.PuzzleOfTheDay(CalendarDate{2026, 12, 18});
    EXPECT_EQ(game.OpenDialog(), std::nullopt);
    EXPECT_EQ(Status(), "Making the puzzle of the day …");
    ASSERT_EQ(maker->asked.size(), 1u);
    EXPECT_EQ(maker->asked[0].day, (CalendarDate{2026, 12, 18}));
    EXPECT_EQ(maker->asked[0].mode, PuzzleMode::Boa);
    Play();
    EXPECT_EQ(game.Board().Grid(), ThreeOut);
    EXPECT_EQ(game.Day(), (CalendarDate{2026, 12, 18}));
    EXPECT_EQ(Status(), "Puzzle of the day 2026-12-18 · Moves 0 · par 3");
    EXPECT_EQ(game.DailyResult(), std::nullopt);
    for (const Move move : {Move::Down, Move::TopRight, Move::Down}) {
        game.Press(move);
        Play();
    }
    EXPECT_EQ(DialogTitle(), "Congratulations!") << "the design's own completion";
    EXPECT_EQ(game.DailyResult(), "Kelmory · Boa · 2026-12-18 · 3 moves (par 3)");
    game.Reply(true); // another puzzle: a scramble
    EXPECT_EQ(game.Day(), std::nullopt);
    EXPECT_EQ(game.DailyResult(), "Kelmory · Boa · 2026-12-18 · 3 moves (par 3)")
        << "kept to be copied";
}

struct StopCase {
    const char* name;
    void (*command)(Game&);
    int movesMade; // Solve's one move, and the command's
};

class SolveStops : public Help, public ::testing::WithParamInterface<StopCase> {};

TEST_P(SolveStops, OnceTheMoveOnItsWayIsMade) {
    StartWith(FiveOut);
    game.Solve();
    now += Refresh;
    ASSERT_TRUE(game.Tick(now)) << "the first frame of Solve's first move";
    GetParam().command(game);
    EXPECT_FALSE(game.Solving());
    Play();
    EXPECT_EQ(game.MovesMade(), GetParam().movesMade);
    EXPECT_FALSE(game.Busy());
}

INSTANTIATE_TEST_SUITE_P(AnyCommand, SolveStops,
                         ::testing::Values(StopCase{"AMove",
                                                    [](Game& g) { g.Press(Move::BottomLeft); }, 2},
                                           StopCase{"Undo", [](Game& g) { g.Undo(); }, 0},
                                           StopCase{"AHint", [](Game& g) { g.Hint(); }, 2},
                                           StopCase{"SolveAgain", [](Game& g) { g.Solve(); }, 1}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(Help, AHintWaitsForTheSolver) {
    StartWithoutWaiting(ThreeOut);
    game.Hint(); // nothing known yet
    EXPECT_FALSE(game.Busy());
    Play();
    EXPECT_EQ(game.MovesMade(), 1) << "made once the solver answered";
    EXPECT_TRUE(game.Helped());
}

TEST_F(Help, AHintWaitingForTheSolverIsDroppedByAnotherCommand) {
    StartWithoutWaiting(ThreeOut);
    game.Hint();
    game.Press(Move::BottomLeft);
    Play();
    EXPECT_EQ(MovesShown(), 1u);
    EXPECT_EQ(game.MovesMade(), 1);
    EXPECT_FALSE(game.Helped()) << "the hint was dropped";
}

// Off the best way, stepping back onto it may not be best: the hint is the first move of
// the shortest way from where the player stands.
TEST_F(Help, AHintAfterStrayingIsTheBestMoveFromThere) {
    StartWith(FiveOut);
    for (Move astray : {Move::BottomLeft, Move::TopRight}) {
        game.Press(astray);
        Play();
    }
    ASSERT_TRUE(game.BestRoute()->Strayed());
    const std::size_t fewest = Fewest(game.Board().Grid());
    game.Hint();
    Play();
    EXPECT_EQ(game.MovesMade(), 3);
    EXPECT_EQ(Fewest(game.Board().Grid()), fewest - 1);
    EXPECT_TRUE(game.BestRoute()->Fewest());
    EXPECT_EQ(game.BestRoute()->Length(), fewest - 1);
    EXPECT_EQ(game.ParKnown(), (Par{5, true})) << "par stays the start's";
}

TEST_F(Help, ANewPuzzleStartsTheCountAndParAfresh) {
    StartWith(ThreeOut);
    game.Hint();
    Play();
    game.NewPuzzle();
    ASSERT_EQ(DialogTitle(), "New Puzzle?");
    game.Reply(true);
    EXPECT_EQ(game.MovesMade(), 0);
    EXPECT_EQ(game.ParKnown(), std::nullopt);
    EXPECT_FALSE(game.Helped());
    EXPECT_EQ(game.BestRoute(), std::nullopt);
    EXPECT_EQ(Status(), "Moves 0");
}

// A front end without threads (the browser page) has its questions answered when the game
// next looks at the mailbox, with a short way: par is "at most" that, unless the tables'
// estimate shows it is the shortest.
class HelpInTurn : public Help {
protected:
    HelpInTurn() : Help(std::make_shared<InTurnAdvisor>(SmallTablePlan)) {}
};

TEST_F(HelpInTurn, TheHelpComesAtTheNextTick) {
    StartWithoutWaiting(FiveOut);
    EXPECT_NE(game.NextTick(), std::nullopt) << "the game comes back for the answer";
    Play();
    ASSERT_TRUE(game.BestRoute());
    const std::size_t shortWay = game.BestRoute()->Length();
    EXPECT_GE(shortWay, 5u);
    const std::string par =
        (game.BestRoute()->Fewest() ? "par " : "par ≤ ") + std::to_string(shortWay);
    EXPECT_EQ(Status(), "Moves 0 · " + par);

    game.Press(Move::TopLeft); // perhaps off the way: then a hint asks again from here
    Play();
    game.Solve();
    Play();
    EXPECT_TRUE(game.Board().IsSolved(PuzzleMode::Boa));
    EXPECT_EQ(DialogTitle(), "Congratulations!");
    EXPECT_EQ(Status(), "Moves " + std::to_string(game.MovesMade()) + " · " + par + " · with help");
}

using WithoutSolver = GameStory;

TEST_F(WithoutSolver, ThereIsNoHelpButTheMovesAreCounted) {
    StartReady();
    EXPECT_FALSE(game.Controls().hint);
    EXPECT_FALSE(game.Controls().solve);
    game.Hint();
    game.Solve();
    EXPECT_EQ(game.NextTick(), std::nullopt);
    EXPECT_EQ(game.StatusLine().English(), "Moves 0");
    Make(Move::TopLeft);
    EXPECT_EQ(game.StatusLine().English(), "Moves 1");
}

TEST(StatusText, OneSentenceForEachCase) {
    struct Case {
        std::optional<int> par;
        bool exact;
        bool helped;
        const char* text;
    };
    const Case cases[] = {
        {std::nullopt, false, false, "Moves 12"},
        {std::nullopt, false, true, "Moves 12 · with help"},
        {47, true, false, "Moves 12 · par 47"},
        {47, true, true, "Moves 12 · par 47 · with help"},
        {49, false, false, "Moves 12 · par ≤ 49"},
        {49, false, true, "Moves 12 · par ≤ 49 · with help"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StatusText(12, c.par, c.exact, c.helped).English(), c.text);
    }
}

} // namespace
} // namespace kelmory::testing
