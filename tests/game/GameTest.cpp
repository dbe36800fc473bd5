// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

// The game's story, told without a window: start-up, moves and undo, new puzzles and
// modes, files, closing, and the end.

#include "GameStory.h"

namespace kelmory::testing {
namespace {

// ---- Start-up -------------------------------------------------------------------------------

using StartUp = GameStory;

// The fixture is built without a solver here, and its options set the splash to two seconds. The
// tick is probed on both sides of that deadline.
TEST_F(StartUp, TheSplashShowsForTwoSecondsThenOneFrameShowsThePuzzle) {
    game.Start(now);
    EXPECT_EQ(game.Phase(), GamePhase::Splash);
    // The game names the moment it next needs a tick, and during the splash that is its end. Play
    // relies on this: it jumps the clock straight to the named time instead of stepping through
    // it.
    EXPECT_EQ(game.NextTick(), now + 2s);
    // Both slides read as offered during the splash wherever the empty cell stands; they follow
    // its row only once the puzzle is shown, as checked below.
    EXPECT_EQ(game.Controls(), (ControlStates{true, true, false, false, PuzzleMode::Asps}));
    // One millisecond short of the deadline the tick must report nothing to draw and leave the
    // phase as it is.
    EXPECT_FALSE(game.Tick(now + 1999ms));
    EXPECT_EQ(game.Phase(), GamePhase::Splash);

    now += 2s;
    Play();
    EXPECT_EQ(game.Phase(), GamePhase::Ready);
    EXPECT_EQ(frames, std::vector<AnimationStep>{AtRest}) << "one frame, the board at rest";
    EXPECT_EQ(game.NextTick(), std::nullopt) << "nothing is drawn while idle";
    EXPECT_EQ(game.Mode(), PuzzleMode::Asps);
    EXPECT_FALSE(game.PuzzleSaved());
    EXPECT_EQ(game.UndoMove(), std::nullopt);
    // "Up" lifts the tile below the empty cell, so the empty cell moves down a row, and "Down"
    // does the reverse. In row 3 there is nothing below to lift and in row 0 nothing above to
    // lower, so at the edges one of the slides is off. The row is read from the board because the
    // scramble decides it.
    const int row = game.Board().Gap().row;
    EXPECT_EQ(game.Controls(), (ControlStates{row != 3, row != 0, false, true, PuzzleMode::Asps}));
    EXPECT_FALSE(game.Board().IsSolved(PuzzleMode::Asps)) << "a scrambled puzzle";
}

TEST_F(StartUp, DuringTheSplashEveryCommandDoesNothingAndClosingIsRefusedSilently) {
    game.Start(now);
    // Taken before the commands, so that a turn, a new scramble or a change of mode slipping
    // through would show as a different board afterwards.
    const TileGrid before = game.Board().Grid();
    for (Move move : AllMoves) {
        game.Press(move);
    }
    game.Undo();
    game.NewPuzzle();
    game.ChooseMode(PuzzleMode::Boa);
    game.Save();
    game.Load();
    game.Close();
    // None of the three ways to answer a command may show: no question, no request for a file, no
    // ending. In particular Close does not ask about the unsaved scramble, as it would once the
    // game is ready.
    EXPECT_EQ(game.OpenDialog(), std::nullopt);
    EXPECT_EQ(game.FileRequest(), std::nullopt);
    EXPECT_EQ(game.EndedWith(), std::nullopt);
    // Ending the splash would release anything that had been queued. A waiting turn would add its
    // own frames after the single rest frame.
    now += 2s;
    Play();
    EXPECT_EQ(frames, std::vector<AnimationStep>{AtRest}) << "nothing was waiting";
    EXPECT_EQ(game.Board().Grid(), before);
    EXPECT_EQ(game.Mode(), PuzzleMode::Asps);
    EXPECT_EQ(game.UndoMove(), std::nullopt);
}

TEST_F(StartUp, WithoutA3DDeviceTheGameEndsAfterSayingSo) {
    struct Case {
        StartupFailure failure;
        const char* text;
    };
    for (const Case& c :
         {Case{StartupFailure::NoDevice, "Unable to create Direct3D device."},
          Case{StartupFailure::NoVertexBuffer, "Unable to create vertex buffer."}}) {
        SCOPED_TRACE(c.text);
        // Each failure needs a game of its own, since a failure ends the game for good.
        Game failing;
        failing.Start(now);
        failing.StartupFailed(c.failure);
        // The ending is already set while the message is still open, so a front end has to show
        // the dialog before it acts on the exit status. The reply below just closes the message.
        EXPECT_EQ(failing.EndedWith(), ExitStatus::Failure);
        ASSERT_TRUE(failing.OpenDialog());
        EXPECT_FALSE(failing.OpenDialog()->IsQuestion());
        EXPECT_EQ(failing.OpenDialog()->title.English(), "Kelmory");
        EXPECT_EQ(failing.OpenDialog()->text.English(), c.text);
        // An ended game asks for no tick, not even for the end of the splash that was still
        // running when the failure came.
        EXPECT_EQ(failing.NextTick(), std::nullopt);
        failing.Reply(true);
        EXPECT_EQ(failing.OpenDialog(), std::nullopt);
    }
}

TEST_F(StartUp, ADeviceFailureWhileDrawingEndsTheGameAfterNamingIt) {
    StartReady();
    // The first turn is on its way and the second waits behind it, so both the running move and
    // the queue have something to lose when the device fails.
    game.Press(Move::TopLeft);
    game.Press(Move::TopRight);
    game.DeviceFailed("DrawPrimitive failed: DriverInternalError");
    EXPECT_EQ(game.EndedWith(), ExitStatus::Failure);
    // The failure's own words are set between two fixed lines, and the lines are parted by a
    // carriage return and a line feed.
    EXPECT_EQ(DialogText(), "The 3D device failed while drawing the puzzle:\r\n"
                            "DrawPrimitive failed: DriverInternalError\r\nThe game has to end.");
    EXPECT_FALSE(game.Busy()) << "the move and the waiting command are dropped";
    game.Reply(true);
    // A press after the ending must not start an animation: NextTick would otherwise return a
    // time, and a loop such as Play would go on drawing.
    game.Press(Move::Up);
    EXPECT_EQ(game.NextTick(), std::nullopt);
}

TEST_F(StartUp, AFileToOpenIsTakenOverOnceTheSplashIsOver) {
    // takenOver chooses the set of checks below. Where it is true, message goes unused and stays
    // empty.
    struct Case {
        const char* name;
        LoadedFile file;
        bool takenOver;
        const char* message; // the title told instead
    };
    const Case cases[] = {
        {"a whole puzzle",
         {std::nullopt,
          {DecodeOutcome::Puzzle, {PuzzleMode::Boa, FromRows(BoaSolvedRows), {0, 0}}}},
         true,
         ""},
        {"a corrupt file",
         {std::nullopt, {DecodeOutcome::Corrupt, {}}},
         false,
         "Corrupt Puzzle Save File"},
        {"a file that cannot be read", {"Permission denied", {}}, false, "Puzzle Not Loaded"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // This game shares the story's random source, and `now` is not moved on inside the loop,
        // so each case starts at the same time with a fresh splash.
        Game opening{GameOptions{&random, 2s}};
        opening.Start(now);
        opening.OpenWhenReady("boa.mvn", c.file);
        EXPECT_EQ(opening.OpenDialog(), std::nullopt) << "nothing before the splash is over";
        // Read after OpenWhenReady: the file is held back until the splash ends, so this is still
        // the scramble, and it is what a refused file must leave in place.
        const TileGrid scrambled = opening.Board().Grid();
        // A single tick at the deadline both ends the splash and takes over the file or tells why
        // not. No later tick is needed for the dialog to be open.
        ASSERT_TRUE(opening.Tick(now + 2s));
        if (c.takenOver) {
            EXPECT_EQ(opening.OpenDialog(), std::nullopt);
            EXPECT_EQ(opening.Mode(), PuzzleMode::Boa);
            EXPECT_EQ(opening.Board().Grid(), FromRows(BoaSolvedRows));
            // A puzzle that came from a file already exists in one, so it counts as saved until a
            // move changes it.
            EXPECT_TRUE(opening.PuzzleSaved());
        } else {
            ASSERT_TRUE(opening.OpenDialog());
            EXPECT_EQ(opening.OpenDialog()->title.English(), c.message);
            EXPECT_EQ(opening.Board().Grid(), scrambled);
            EXPECT_EQ(opening.Mode(), PuzzleMode::Asps);
            // A refused file leaves the saved flag alone too: the scramble was unsaved before and
            // still is.
            EXPECT_FALSE(opening.PuzzleSaved());
        }
    }
}

TEST_F(StartUp, APuzzleKeptFromLastTimeIsOfferedOnceTheSplashIsOver) {
    // The mode is Boa because a new game starts in Asps. After "Yes" both the board and the mode
    // must have changed, and after "No" neither.
    const SavedPuzzle kept{PuzzleMode::Boa, MiddleBoard(), {2, 1}};
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        Game recovering{GameOptions{&random, 2s}};
        recovering.Start(now);
        recovering.OfferRecovered(kept);
        EXPECT_EQ(recovering.OpenDialog(), std::nullopt);
        // The scramble stays on the board while the question waits, so "No" has nothing to undo.
        const TileGrid scrambled = recovering.Board().Grid();
        recovering.Tick(now + 2s);
        ASSERT_TRUE(recovering.OpenDialog());
        EXPECT_TRUE(recovering.OpenDialog()->IsQuestion());
        EXPECT_EQ(recovering.OpenDialog()->title.English(), "Kelmory");
        EXPECT_EQ(recovering.OpenDialog()->text.English(),
                  "The last puzzle was not saved when Kelmory ended.\r\n"
                  "Do you want to continue it?");
        recovering.Reply(yes);
        EXPECT_EQ(recovering.OpenDialog(), std::nullopt);
        EXPECT_EQ(recovering.Board().Grid(), yes ? MiddleBoard() : scrambled);
        EXPECT_EQ(recovering.Mode(), yes ? PuzzleMode::Boa : PuzzleMode::Asps);
        // This differs from opening a file, which counts as saved. Were the flag set here, closing
        // would not ask and the kept puzzle could be lost without a word.
        EXPECT_FALSE(recovering.PuzzleSaved()) << "a kept puzzle is saved nowhere yet";
        EXPECT_EQ(recovering.UndoMove(), std::nullopt);
    }
}

// The solver is asked to get ready for the mode being played only: the other mode's tables
// are made once that mode is played.
TEST_F(StartUp, TheSolverGetsReadyForAModeOnceItIsPlayed) {
    // An advisor that answers nothing and writes down the modes it is told to prepare. Working
    // stays false and Collect returns nothing, so the game never sees advice from it.
    class Prepared final : public Advisor {
    public:
        std::vector<PuzzleMode> modes;
        void Prepare(PuzzleMode mode) override { modes.push_back(mode); }
        void Ask(Lane, AdviceRequest) override {}
        void Stop(Lane) override {}
        bool Working() const override { return false; }
        std::vector<Advice> Collect() override { return {}; }
    };
    auto prepared = std::make_shared<Prepared>();
    Game playing{GameOptions{&random, 2s, prepared}};
    playing.Start(now);
    playing.Tick(now + 2s);
    // The modes are counted rather than compared with a fixed list, so the game may ask for the
    // same mode repeatedly. What matters is zero against not zero: no Boa before it is played, and
    // at least one Asps.
    EXPECT_EQ(std::count(prepared->modes.begin(), prepared->modes.end(), PuzzleMode::Boa), 0);
    EXPECT_NE(std::count(prepared->modes.begin(), prepared->modes.end(), PuzzleMode::Asps), 0);
    playing.ChooseMode(PuzzleMode::Boa);
    playing.Reply(true); // the scramble is unsaved: "Mode Change?"
    EXPECT_EQ(playing.Mode(), PuzzleMode::Boa);
    EXPECT_NE(std::count(prepared->modes.begin(), prepared->modes.end(), PuzzleMode::Boa), 0);
}

// Each kept puzzle is asked about in the order offered; the first continued ends the
// questions, and one never asked about is never taken.
TEST_F(StartUp, SeveralKeptPuzzlesAreAskedAboutInTurnUntilOneIsContinued) {
    // All three share one board, so the mode is what tells the second from the first. After "No,
    // Yes" the mode must be Asps and the board MiddleBoard, which rules out both the first puzzle
    // and the untouched scramble.
    const SavedPuzzle first{PuzzleMode::Boa, MiddleBoard(), {2, 1}};
    const SavedPuzzle second{PuzzleMode::Asps, MiddleBoard(), {2, 1}};
    const SavedPuzzle third{PuzzleMode::Boa, MiddleBoard(), {2, 1}};
    struct Case {
        const char* name;
        std::vector<bool> answers;
        // Empty when each offer was declined. The game then stays with its own scramble in Asps.
        std::optional<SavedPuzzle> continued;
    };
    const Case cases[] = {
        {"No, Yes", {false, true}, second},
        {"Yes", {true}, first},
        {"No, No, No", {false, false, false}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game recovering{GameOptions{&random, 2s}};
        recovering.Start(now);
        // The offers are made during the splash and line up; none of them opens a dialog until the
        // tick that ends it.
        for (const SavedPuzzle& kept : {first, second, third}) {
            recovering.OfferRecovered(kept);
        }
        const TileGrid scrambled = recovering.Board().Grid();
        recovering.Tick(now + 2s);
        // One tick brings the first question. Each "No" opens the next within the reply itself, so
        // no time passes between the questions.
        for (const bool yes : c.answers) {
            ASSERT_TRUE(recovering.OpenDialog());
            EXPECT_EQ(recovering.OpenDialog()->kind, DialogKind::ContinueRecovered);
            recovering.Reply(yes);
        }
        // For "Yes" this shows that the two offers still in line are dropped, and for three times
        // "No" that the line has run out.
        EXPECT_EQ(recovering.OpenDialog(), std::nullopt) << "no more questions";
        EXPECT_EQ(recovering.Board().Grid(), c.continued ? c.continued->grid : scrambled);
        EXPECT_EQ(recovering.Mode(), c.continued ? c.continued->mode : PuzzleMode::Asps);
    }
}

// ---- Moves and undo -------------------------------------------------------------------------

using Moves = GameStory;

TEST_F(Moves, EachButtonAnimatesItsMoveThenRecordsTheMoveThatUndoesIt) {
    struct Case {
        Move move;
        Move undoing;
        Cell gapAfter;
    };
    // The board's empty cell is in column 2, row 1, a row that neither layer's turn moves. The
    // four turns therefore leave it at {2, 1}, while "Up" takes it to row 2 and "Down" to row 0.
    const Case cases[] = {
        {Move::TopLeft, Move::TopRight, {2, 1}},
        {Move::TopRight, Move::TopLeft, {2, 1}},
        {Move::BottomLeft, Move::BottomRight, {2, 1}},
        {Move::BottomRight, Move::BottomLeft, {2, 1}},
        {Move::Up, Move::Down, {2, 2}},
        {Move::Down, Move::Up, {2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(MoveName(c.move));
        // The same game is started again for each case, which also clears the frames of the case
        // before.
        StartReady();
        SetBoard(MiddleBoard());
        Make(c.move);
        EXPECT_EQ(frames, MoveFrames(c.move, Cell{2, 1}));
        // The expected board comes from a separate board model that makes the move without any
        // animation, so the test compares what was shown to its end with the bare rule of the
        // move.
        SliderHandling expected;
        ASSERT_TRUE(expected.SetBoard(MiddleBoard()));
        expected.MakeMove(c.move);
        EXPECT_EQ(game.Board().Grid(), expected.Grid());
        EXPECT_EQ(game.Board().Gap(), c.gapAfter);
        EXPECT_EQ(game.UndoMove(), c.undoing);
        EXPECT_TRUE(game.Controls().undo);
        // SetBoard loads the puzzle, and a loaded puzzle counts as saved, so it is the move that
        // cleared the flag.
        EXPECT_FALSE(game.PuzzleSaved());
        EXPECT_EQ(game.OpenDialog(), std::nullopt);
    }
}

TEST_F(Moves, UndoShowsTheUndoingMoveRestoresTheBoardAndCannotBeRepeated) {
    for (Move move : AllMoves) {
        SCOPED_TRACE(MoveName(move));
        StartReady();
        SetBoard(MiddleBoard());
        Make(move);
        // The move has just cleared the saved flag. If this stray report were taken, the flag
        // would be set and the last check of the loop would fail.
        game.SaveFinished("ignored.mvn", std::nullopt); // no save was asked for: ignored
        // The undoing move is animated from where the first move left the empty cell. After "Up"
        // that is {2, 2}, not the {2, 1} the board began with, and the frames of a slide depend on
        // it.
        const Cell gap = game.Board().Gap();
        frames.clear();
        game.Undo();
        Play();
        EXPECT_EQ(frames, MoveFrames(Inverse(move), gap));
        EXPECT_EQ(game.Board().Grid(), MiddleBoard());
        EXPECT_EQ(game.Board().Gap(), (Cell{2, 1}));
        // One step is remembered, and undoing it leaves no record of its own: a second Undo has
        // nothing to return to, and there is no redo.
        EXPECT_EQ(game.UndoMove(), std::nullopt);
        EXPECT_FALSE(game.Controls().undo);
        EXPECT_TRUE(game.Controls().slideUp);
        EXPECT_TRUE(game.Controls().slideDown);
        // The board equals the loaded one again, yet the flag is not worked out from the board. It
        // stays false, as the move left it.
        EXPECT_FALSE(game.PuzzleSaved()) << "undo leaves the saved flag alone";
    }
}

TEST_F(Moves, UndoAfterASaveLeavesThePuzzleSaved) {
    StartReady();
    SetBoard(MiddleBoard());
    Make(Move::TopLeft);
    game.Save();
    game.SaveFinished("game.mvn", std::nullopt);
    // The counterpart of the test above: here the flag is true before the undo and has to be true
    // after it, where a move made by a button would have cleared it.
    ASSERT_TRUE(game.PuzzleSaved());
    game.Undo();
    Play();
    EXPECT_TRUE(game.PuzzleSaved());
    EXPECT_EQ(game.Board().Grid(), MiddleBoard());
}

TEST_F(Moves, FramesFollowOneRefreshApartAndTheRestFrameToo) {
    StartReady();
    SetBoard(MiddleBoard());
    const GameTime pressed = now;
    Make(Move::Up);
    // A slide has nine moving frames, and the rest frame makes ten. With a refresh of 10 ms the
    // first is drawn 10 ms after the press and the last 100 ms after it.
    ASSERT_EQ(drawnAt.size(), 10u);
    EXPECT_EQ(drawnAt.front(), pressed + Refresh) << "the board at rest has had its refresh";
    for (std::size_t i = 1; i < drawnAt.size(); ++i) {
        EXPECT_EQ(drawnAt[i] - drawnAt[i - 1], Refresh) << "frame " << i;
    }
    EXPECT_EQ(game.NextTick(), std::nullopt);
}

TEST_F(Moves, AFrameIsNotReplacedBeforeItsRefreshHasPassed) {
    StartReady();
    SetBoard(MiddleBoard());
    // By now the refresh of the rest frame is long over, so the first frame of the turn need not
    // wait. Without this pause it would be due one refresh later, as in the test above.
    now += 1s;
    game.Press(Move::TopLeft);
    ASSERT_TRUE(game.Tick(now)); // the first frame at once
    EXPECT_FLOAT_EQ(game.Frame().offset, 0.10471667f);
    EXPECT_EQ(game.NextTick(), now + Refresh);
    // A tick that comes early draws nothing and must not move the animation on either: the offset
    // below is still that of the first frame. A front end may thus tick more often than the screen
    // refreshes.
    EXPECT_FALSE(game.Tick(now + Refresh - 1ms));
    EXPECT_FLOAT_EQ(game.Frame().offset, 0.10471667f);
    ASSERT_TRUE(game.Tick(now + Refresh));
    // Twice the offset of the first frame: one refresh moves the turn on by one step.
    EXPECT_FLOAT_EQ(game.Frame().offset, 0.20943333f);
}

TEST_F(Moves, CommandsGivenWhileAMoveIsOnItsWayRunAfterItInOrder) {
    StartReady();
    SetBoard(MiddleBoard());
    game.Press(Move::TopLeft);
    // This tick is made by hand, so its frame is not written down in `frames`. The turn is now
    // visibly under way when the next two commands arrive.
    ASSERT_TRUE(game.Tick(now + 1s));
    now += 1s;
    game.Press(Move::TopLeft); // two quick clicks on "L" make two turns
    game.Press(Move::Up);
    EXPECT_TRUE(game.Busy());
    Play();
    // The expected frames are the 14 left of the first turn, 15 for the second and 10 for the
    // slide, 39 in all. Each move keeps its own rest frame, even with another waiting. The top
    // layer's turns do not move row 1, so the empty cell is at {2, 1} at the start of all three.
    std::vector<AnimationStep> expected = MoveFrames(Move::TopLeft, {2, 1});
    expected.erase(expected.begin()); // drawn before the story counted
    for (Move move : {Move::TopLeft, Move::Up}) {
        const std::vector<AnimationStep> more = MoveFrames(move, {2, 1});
        expected.insert(expected.end(), more.begin(), more.end());
    }
    EXPECT_EQ(frames, expected);
    SliderHandling board;
    ASSERT_TRUE(board.SetBoard(MiddleBoard()));
    for (Move move : {Move::TopLeft, Move::TopLeft, Move::Up}) {
        board.MakeMove(move);
    }
    EXPECT_EQ(game.Board().Grid(), board.Grid());
    // The record holds the latest move alone, so after two turns and a slide it is the slide that
    // can be undone.
    EXPECT_EQ(game.UndoMove(), Move::Down);
}

TEST_F(Moves, ASlideThatWaitedIsDroppedWhenItsTileNoLongerExists) {
    StartReady();
    // The empty cell in row 2 of column 0: one "Up" takes it to row 3, where a second "Up"
    // has no tile to lift. Snake 1's head stands below its body: no slide solves this.
    SetBoard(FromRows({{{1, 6, 9, 13}, {2, 5, 10, 14}, {0, 6, 10, 14}, {3, 7, 11, 15}}}));
    // Whether a slide is possible is judged when its turn comes, not when it is pressed: the empty
    // cell may have moved by then. The second "Up" is dropped without a frame, and the turn behind
    // it still runs.
    game.Press(Move::Up);
    game.Press(Move::Up);
    game.Press(Move::TopLeft);
    Play();
    EXPECT_EQ(frames.size(), 10u + 15u) << "one slide, then the turn";
    EXPECT_EQ(game.Board().Gap(), (Cell{0, 3}));
    EXPECT_FALSE(game.Controls().slideUp);
    // The dropped slide left no trace in the undo record, which names the move that undoes the
    // turn.
    EXPECT_EQ(game.UndoMove(), Move::TopRight);
}

TEST_F(Moves, TurnsKeepTheEmptyCellsRowAndSlidesItsColumn) {
    StartReady();
    SetBoard(FromRows({{{1, 0, 9, 13}, {2, 5, 10, 14}, {3, 6, 10, 14}, {7, 6, 11, 15}}}));
    // A turn to the right moves a cell of the layer one column on, so the empty cell goes from
    // column 1 to column 2 and stays in row 0.
    Make(Move::TopRight);
    EXPECT_EQ(game.Board().Gap(), (Cell{2, 0}));
    for (int row = 1; row <= 3; ++row) {
        Make(Move::Up);
        // The cast is needed because Cell's members are narrower than int, and braces do not allow
        // a narrowing conversion of a variable.
        EXPECT_EQ(game.Board().Gap(), (Cell{2, static_cast<std::int16_t>(row)}));
        EXPECT_EQ(game.Controls().slideUp, row != 3);
        EXPECT_TRUE(game.Controls().slideDown);
    }
    // A move that happened to solve the board would open the question and block the moves after
    // it, so this also confirms that the whole walk was played.
    EXPECT_EQ(game.OpenDialog(), std::nullopt);
}

// ---- The solved puzzle ----------------------------------------------------------------------

using Solving = GameStory;

TEST_F(Solving, AMoveThatSolvesAsksForAnotherAfterTheRestFrame) {
    StartReady();
    SetBoard(OneTurnFromSolved());
    game.Press(Move::TopRight);
    // Queued while the solving turn is on its way. It must neither run before the answer nor be
    // lost: it is kept and tried on the new puzzle.
    game.Press(Move::Up); // waits behind the question
    Play();
    // The turn that made this board took the empty cell from column 0 round to column 3, so the
    // solving turn starts with it at {3, 0}.
    EXPECT_EQ(frames, MoveFrames(Move::TopRight, {3, 0}));
    ASSERT_TRUE(game.OpenDialog());
    EXPECT_TRUE(game.OpenDialog()->IsQuestion());
    EXPECT_EQ(DialogTitle(), "Congratulations!");
    EXPECT_EQ(DialogText(), "You solved it!  Would you like to try another?");
    EXPECT_TRUE(game.Board().IsSolved(PuzzleMode::Asps));
    EXPECT_EQ(game.NextTick(), std::nullopt) << "nothing moves while the question is open";
    // A press while the question is open is refused rather than queued. Otherwise the new puzzle
    // would show this slide too, and the count of frames at the end would not hold.
    game.Press(Move::Down); // not taken while the question is open
    EXPECT_EQ(game.NextTick(), std::nullopt);

    const TileGrid solved = game.Board().Grid();
    frames.clear();
    game.Reply(true);
    EXPECT_NE(game.Board().Grid(), solved) << "scrambled from where the player stands";
    EXPECT_EQ(game.Mode(), PuzzleMode::Asps);
    // The waiting "Up" has not run yet; it needs a tick. At this moment the new puzzle has no move
    // to undo.
    EXPECT_EQ(game.UndoMove(), std::nullopt);
    EXPECT_FALSE(game.PuzzleSaved());
    Play();
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frames.front(), AtRest);
    // The scramble decides where the empty cell stands. If "Up" is possible, the rest frame of the
    // new puzzle is followed by the slide's ten, 11 in all, and there is a move to undo. In row 3
    // the slide is dropped and the rest frame stands alone.
    EXPECT_EQ(frames.size(), game.Controls().undo ? 11u : 1u) << "then the waiting Up, if any";
}

TEST_F(Solving, NoEndsTheGameWithoutAskingToSave) {
    StartReady();
    SetBoard(OneTurnFromSolved());
    Make(Move::TopRight);
    game.Reply(false);
    EXPECT_EQ(game.EndedWith(), ExitStatus::Success);
    EXPECT_EQ(game.OpenDialog(), std::nullopt);
    // A move normally clears the saved flag, and nothing was written here, yet a puzzle finished
    // this way counts as saved.
    EXPECT_TRUE(game.PuzzleSaved());
}

TEST_F(Solving, NeitherALoadNorAnUndoAnnouncesASolution) {
    StartReady();
    SetBoard(FromRows(AspsSolvedRows));
    EXPECT_EQ(game.OpenDialog(), std::nullopt);
    // The turn takes the board away from the solved state, so that the undo below is a step that
    // really brings it back. The question belongs to moves the player makes, not to reaching a
    // solved board by undo or load.
    Make(Move::TopLeft);
    EXPECT_EQ(game.OpenDialog(), std::nullopt);
    game.Undo();
    Play();
    EXPECT_TRUE(game.Board().IsSolved(PuzzleMode::Asps));
    EXPECT_EQ(game.OpenDialog(), std::nullopt);
}

// ---- New puzzle and mode --------------------------------------------------------------------

using NewPuzzleAndMode = GameStory;

TEST_F(NewPuzzleAndMode, TheQuestionsAndWhatEachAnswerDoes) {
    struct Case {
        const char* name;
        // A plain function pointer, which a lambda converts to only while it captures nothing. The
        // game is therefore passed in.
        void (*command)(Game&);
        const char* title;
        const char* text;
        bool yes;
        PuzzleMode modeAfter;
    };
    const Case cases[] = {
        {"New Puzzle, No", [](Game& g) { g.NewPuzzle(); }, "New Puzzle?",
         "By selecting this option, the current puzzle will be lost.\r\n"
         "Are you certain you wish to start a new puzzle?",
         false, PuzzleMode::Asps},
        {"New Puzzle, Yes", [](Game& g) { g.NewPuzzle(); }, "New Puzzle?",
         "By selecting this option, the current puzzle will be lost.\r\n"
         "Are you certain you wish to start a new puzzle?",
         true, PuzzleMode::Asps},
        {"Boa, No", [](Game& g) { g.ChooseMode(PuzzleMode::Boa); }, "Mode Change?",
         "If you change to this mode, the current puzzle will be lost.  Do you wish to continue?",
         false, PuzzleMode::Asps},
        {"Boa, Yes", [](Game& g) { g.ChooseMode(PuzzleMode::Boa); }, "Mode Change?",
         "If you change to this mode, the current puzzle will be lost.  Do you wish to continue?",
         true, PuzzleMode::Boa},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartReady();
        SetBoard(MiddleBoard());
        // The move does two jobs: it makes the puzzle unsaved, without which no question would be
        // asked, and it leaves an undo record, so that "No" can be seen to keep it and "Yes" to
        // drop it.
        Make(Move::TopLeft);
        const TileGrid before = game.Board().Grid();
        frames.clear();
        c.command(game);
        ASSERT_TRUE(game.OpenDialog());
        EXPECT_TRUE(game.OpenDialog()->IsQuestion());
        EXPECT_EQ(DialogTitle(), c.title);
        EXPECT_EQ(DialogText(), c.text);
        game.Reply(c.yes);
        Play();
        EXPECT_EQ(game.Mode(), c.modeAfter);
        EXPECT_EQ(game.Controls().checkedMode, c.modeAfter);
        EXPECT_FALSE(game.PuzzleSaved());
        if (c.yes) {
            EXPECT_NE(game.Board().Grid(), before);
            EXPECT_EQ(game.UndoMove(), std::nullopt);
            // A new puzzle is not animated: it appears in one frame at rest.
            EXPECT_EQ(frames, std::vector<AnimationStep>{AtRest});
            EXPECT_FALSE(game.Board().IsSolved(c.modeAfter));
        } else {
            EXPECT_EQ(game.Board().Grid(), before);
            EXPECT_EQ(game.UndoMove(), Move::TopRight);
            // "No" changes nothing on the board, so nothing is drawn again.
            EXPECT_TRUE(frames.empty());
        }
    }
}

TEST_F(NewPuzzleAndMode, NothingIsAskedRightAfterASaveOrWhenTheModeIsAlreadyChosen) {
    StartReady();
    const TileGrid before = game.Board().Grid();
    // The scramble is unsaved, so the missing question is due to the mode being the current one.
    // Choosing it again is not a way to get a new puzzle: the board stays and no frame is due.
    game.ChooseMode(PuzzleMode::Asps);
    EXPECT_EQ(game.OpenDialog(), std::nullopt);
    EXPECT_EQ(game.Board().Grid(), before);
    EXPECT_EQ(game.NextTick(), std::nullopt);

    game.Save();
    game.SaveFinished("game.mvn", std::nullopt);
    game.ChooseMode(PuzzleMode::Boa);
    EXPECT_EQ(game.OpenDialog(), std::nullopt);
    EXPECT_EQ(game.Mode(), PuzzleMode::Boa);
    EXPECT_FALSE(game.PuzzleSaved());
    // Asps repeats some codes and lacks others: MiddleBoard, for one, has 6, 10 and 14 twice and
    // no 4, 8 or 12. If the mode changed but the old tiles stayed, the counts would show twos and
    // zeros instead of ones.
    std::array<int, 16> seen{}; // Boa tiles: every code once
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            ++seen[game.Board().Grid()(column, row)];
        }
    }
    EXPECT_EQ(seen, (std::array<int, 16>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));

    // The new Boa puzzle is itself unsaved, so it has to be saved again before NewPuzzle can go
    // ahead without asking.
    game.Save();
    game.SaveFinished("game.mvn", std::nullopt);
    game.NewPuzzle();
    EXPECT_EQ(game.OpenDialog(), std::nullopt);
    EXPECT_FALSE(game.PuzzleSaved());
}

// ---- Saved puzzle files ---------------------------------------------------------------------

using Files = GameStory;

TEST_F(Files, ASaveWritesTheBoardsBytesAndMarksThePuzzleSaved) {
    StartReady();
    SetBoard(FromRows(BoaSolvedRows), PuzzleMode::Boa);
    // The move clears the flag that the load had set, so PuzzleSaved below can be true only
    // through the save. It also gives the undo record something to keep.
    Make(Move::BottomLeft);
    game.Save();
    EXPECT_EQ(game.FileRequest(), FileChoice::Save);
    // The bytes are fetched while the request is still open. Saving runs from Save through
    // FileToSave to SaveFinished, which closes the request and sets the flag.
    const PuzzleFileBytes bytes = game.FileToSave();
    EXPECT_EQ(bytes, EncodePuzzle(PuzzleMode::Boa, game.Board().Grid()));
    game.SaveFinished("game.mvn", std::nullopt);
    EXPECT_EQ(game.FileRequest(), std::nullopt);
    EXPECT_TRUE(game.PuzzleSaved());
    EXPECT_EQ(game.UndoMove(), Move::BottomRight) << "a save leaves the undo record alone";
}

TEST_F(Files, AFailedOrCancelledSaveLeavesThePuzzleUnsaved) {
    StartReady();
    game.Save();
    // Cancelling closes the request without a message, and the second Save below shows that the
    // game is free to ask again.
    game.FileChoiceCancelled();
    EXPECT_FALSE(game.PuzzleSaved());
    EXPECT_EQ(game.OpenDialog(), std::nullopt);
    game.Save();
    // An error in place of nullopt means the write failed. The path and the error both go into the
    // message, and the flag stays as it was.
    game.SaveFinished("/nowhere/game.mvn", "No such file or directory");
    EXPECT_FALSE(game.PuzzleSaved());
    EXPECT_EQ(DialogTitle(), "Puzzle Not Saved");
    EXPECT_EQ(DialogText(), "/nowhere/game.mvn could not be saved:\r\nNo such file or directory");
}

TEST_F(Files, ALoadedPuzzleReplacesTheBoardAndSwitchesTheModeWithoutAsking) {
    StartReady();
    // Leaves a move to undo on the old board. The load has to forget it, since it would make no
    // sense on the new one.
    Make(Move::TopLeft);
    SetBoard(FromRows(BoaSolvedRows), PuzzleMode::Boa);
    EXPECT_EQ(game.OpenDialog(), std::nullopt) << "neither the mode question nor a solution";
    EXPECT_EQ(game.Mode(), PuzzleMode::Boa);
    EXPECT_EQ(game.Controls().checkedMode, PuzzleMode::Boa);
    EXPECT_EQ(game.Board().Grid(), FromRows(BoaSolvedRows));
    EXPECT_EQ(game.UndoMove(), std::nullopt);
    EXPECT_TRUE(game.PuzzleSaved());
    // The loaded empty cell is in row 0, so the slides offered must follow the new board: no tile
    // above to lower, one below to lift.
    EXPECT_FALSE(game.Controls().slideDown);
    EXPECT_TRUE(game.Controls().slideUp);
}

TEST_F(Files, AFileThatIsNotAWholePuzzleIsToldAndChangesNothing) {
    struct Case {
        const char* name;
        LoadedFile file;
        const char* title;
        const char* text;
    };
    TileGrid twoGaps = FromRows(BoaSolvedRows);
    // The tile in the last cell is overwritten with a second empty cell, while the decoded gap
    // still names {0, 0}. The outcome says Puzzle, so it is the game that has to notice this, and
    // it tells it as a corrupt file.
    twoGaps(3, 3) = 0;
    const Case cases[] = {
        {"unreadable",
         {"Permission denied", {}},
         "Puzzle Not Loaded",
         "/p/a.mvn could not be read:\r\nPermission denied"},
        {"not a puzzle",
         {std::nullopt, {DecodeOutcome::NotAPuzzleFile, {}}},
         "Invalid Puzzle Save File",
         "/p/a.mvn is not a valid save file for Kelmory.\r\n"
         "This may be a valid save file for another Morvane 3D Puzzle, however."},
        {"corrupt",
         {std::nullopt, {DecodeOutcome::Corrupt, {}}},
         "Corrupt Puzzle Save File",
         "/p/a.mvn may be corrupt."},
        {"a puzzle with two empty cells",
         {std::nullopt, {DecodeOutcome::Puzzle, {PuzzleMode::Boa, twoGaps, {0, 0}}}},
         "Corrupt Puzzle Save File",
         "/p/a.mvn may be corrupt."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartReady();
        // Gives the game a board, an undo record and an unsaved flag that all differ from what a
        // taken file would leave, so each check after the reply can fail if the file was taken.
        Make(Move::TopLeft);
        const TileGrid before = game.Board().Grid();
        // Load opens the request that LoadFinished answers, in the same order as a front end does
        // it.
        game.Load();
        game.LoadFinished("/p/a.mvn", c.file);
        ASSERT_TRUE(game.OpenDialog());
        EXPECT_FALSE(game.OpenDialog()->IsQuestion());
        EXPECT_EQ(DialogTitle(), c.title);
        EXPECT_EQ(DialogText(), c.text);
        game.Reply(true);
        EXPECT_EQ(game.Board().Grid(), before);
        EXPECT_EQ(game.Mode(), PuzzleMode::Asps);
        EXPECT_EQ(game.UndoMove(), Move::TopRight);
        EXPECT_FALSE(game.PuzzleSaved());
        EXPECT_EQ(game.NextTick(), std::nullopt) << "nothing to draw";
    }
}

// A puzzle opened from outside (a link in the page) is taken as a load takes a file, once the
// move on its way is made; one that is no whole puzzle is told, and the board stays.
TEST_F(Files, APuzzleOpenedFromOutsideIsTakenAsALoadTakesAFile) {
    StartReady();
    game.Press(Move::TopLeft);
    // Open needs no request beforehand. The name given takes the place of the path in messages,
    // and the puzzle waits like a command until the move is shown.
    game.Open("This link", LoadedFile{std::nullopt,
                                      {DecodeOutcome::Puzzle,
                                       {PuzzleMode::Boa, FromRows(BoaSolvedRows), Cell{0, 0}}}});
    EXPECT_EQ(game.Mode(), PuzzleMode::Asps) << "the move on its way comes first";
    Play();
    EXPECT_EQ(game.Mode(), PuzzleMode::Boa);
    EXPECT_EQ(game.Board().Grid(), FromRows(BoaSolvedRows));
    EXPECT_EQ(game.UndoMove(), std::nullopt);
    EXPECT_TRUE(game.PuzzleSaved());

    Make(Move::Up);
    const TileGrid before = game.Board().Grid();
    // Nothing is moving now, so the message opens within the call and no tick is needed.
    game.Open("This link", LoadedFile{std::nullopt, {DecodeOutcome::Corrupt, {}}});
    EXPECT_EQ(DialogTitle(), "Corrupt Puzzle Save File");
    EXPECT_EQ(DialogText(), "This link may be corrupt.");
    game.Reply(true);
    EXPECT_EQ(game.Board().Grid(), before);
    // The slide made before the refused link can still be undone, so the refusal touched neither
    // the board nor its record.
    EXPECT_EQ(game.UndoMove(), Move::Down);
    EXPECT_FALSE(game.PuzzleSaved());
}

// The puzzle as it was put on the board is what its link opens: moves leave it, and each way
// of putting a puzzle on the board replaces it.
TEST_F(Files, TheStartingPuzzleStaysThroughMovesUntilTheNextPuzzle) {
    StartReady();
    const TileGrid scrambled = game.Board().Grid();
    EXPECT_EQ(game.StartingPuzzle().grid, scrambled);
    EXPECT_EQ(game.StartingPuzzle().mode, PuzzleMode::Asps);
    EXPECT_EQ(game.StartingPuzzle().gap, game.Board().Gap());
    Make(Move::TopLeft);
    Make(Move::BottomRight);
    // Stops the test if the two turns had led back to the scramble, since the check after it would
    // then prove nothing.
    ASSERT_NE(game.Board().Grid(), scrambled);
    EXPECT_EQ(game.StartingPuzzle().grid, scrambled) << "moves leave the start alone";
    game.Undo();
    Play();
    EXPECT_EQ(game.StartingPuzzle().grid, scrambled);

    SetBoard(MiddleBoard(), PuzzleMode::Boa);
    EXPECT_EQ(game.StartingPuzzle().grid, MiddleBoard());
    EXPECT_EQ(game.StartingPuzzle().mode, PuzzleMode::Boa);
    Make(Move::Up);
    // The slide before this made the loaded puzzle unsaved, so the question comes up and has to be
    // answered before the board changes.
    game.NewPuzzle();
    game.Reply(true); // "New Puzzle?" Yes
    Play();
    EXPECT_EQ(game.StartingPuzzle().grid, game.Board().Grid());
    EXPECT_EQ(game.StartingPuzzle().mode, PuzzleMode::Boa);
    // Equality with the current board is not enough: this shows that the start was really replaced
    // and not left from the load.
    EXPECT_NE(game.StartingPuzzle().grid, MiddleBoard());
}

// ---- Closing --------------------------------------------------------------------------------

using Closing = GameStory;

TEST_F(Closing, AnUnsavedPuzzleAsksFirstAndNoKeepsPlaying) {
    StartReady();
    game.Close();
    ASSERT_TRUE(game.OpenDialog());
    EXPECT_EQ(DialogTitle(), "Are You Sure?");
    EXPECT_EQ(DialogText(),
              "The current puzzle has not been saved.\r\nDo you still want to exit Kelmory?");
    game.Reply(false);
    EXPECT_EQ(game.EndedWith(), std::nullopt);
    // After "No" the game is as it was, and a second Close asks the question anew instead of
    // ending at once.
    game.Close();
    game.Reply(true);
    EXPECT_EQ(game.EndedWith(), ExitStatus::Success);
}

TEST_F(Closing, ASavedPuzzleClosesWithoutAQuestion) {
    StartReady();
    game.Save();
    game.SaveFinished("game.mvn", std::nullopt);
    game.Close();
    EXPECT_EQ(game.OpenDialog(), std::nullopt);
    EXPECT_EQ(game.EndedWith(), ExitStatus::Success);
    // The press comes after the ending and must start nothing, or a front end that waits for
    // NextTick to run dry would be kept going.
    game.Press(Move::TopLeft);
    EXPECT_EQ(game.NextTick(), std::nullopt) << "an ended game takes no commands";
}

TEST_F(Closing, AClosingAskedForDuringAMoveWaitsForItsEnd) {
    StartReady();
    game.Press(Move::TopLeft);
    // Close queues behind the running turn. The turn gets all its 14 moving frames and the rest
    // frame, 15 in all, before the question about the unsaved puzzle opens.
    game.Close();
    EXPECT_EQ(game.OpenDialog(), std::nullopt);
    Play();
    EXPECT_EQ(frames.size(), 15u);
    EXPECT_EQ(DialogTitle(), "Are You Sure?");
}

} // namespace
} // namespace kelmory::testing
