// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// The game itself, for every front end: the board, the mode, the undo record and the flags,
// start-up with its splash, the commands, the questions and messages, the animation of each
// move, and the end of the game. It draws nothing, shows nothing and never waits: a front
// end hands it the player's commands and the time, and shows what it says.
//
// A front end's loop:
//   - at start-up, Start(now), then make the 3D device (StartupFailed if it cannot);
//   - map each control to its command (Press, Undo, NewPuzzle, ...), and the answer of a
//     dialog to Reply, the outcome of a file dialog to SaveFinished, LoadFinished or
//     FileChoiceCancelled;
//   - whenever NextTick() comes due, call Tick(now) and draw Frame() if it says so;
//   - show OpenDialog() and FileRequest() when there is one, and Controls() and StatusLine()
//     always;
//   - end when EndedWith() says so.
//
// With an advisor (GameOptions::advisor) the game also gives hints, solves the puzzle for the
// player and knows par: the fewest moves from the puzzle's start. The advisor's searches
// work beside the game; the game looks at what they have found at each tick.

#include "game/Animation.h"
#include "game/GameText.h"
#include "model/BoardFrame.h"
#include "records/RecordStore.h"
#include "savefile/PuzzleFileCodec.h"
#include "solver/Advisor.h"
#include "solver/Route.h"
#include "solver/Solvability.h"

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace kelmory {

// Time as the front end's clock counts it, from any fixed moment.
using GameTime = std::chrono::steady_clock::duration;

enum class GamePhase {
    Splash, // the first two seconds: the splash picture shows; most commands do nothing
    Ready,  // every command works
    Ended,  // the game is over
};

enum class ExitStatus { Success, Failure };

enum class StartupFailure { NoDevice, NoVertexBuffer };

// What a front end's controls show.
struct ControlStates {
    bool slideUp = true;                   // "&Up": a tile below the empty cell
    bool slideDown = true;                 // "&Down": a tile above it
    bool undo = false;                     // "&Undo": a move to take back
    bool viewBars = false;                 // the two view scroll bars, once the splash is over
    std::optional<PuzzleMode> checkedMode; // the Mode menu's one check mark
    bool hint = false;                     // "&Hint" and "&Solve": the game has a solver
    bool solve = false;                    // and the splash is over

    friend bool operator==(const ControlStates&, const ControlStates&) = default;
};

// The file dialog the game waits for.
enum class FileChoice {
    Save, // a file to write FileToSave() into; then SaveFinished or FileChoiceCancelled
    Open, // a file to read; then LoadFinished or FileChoiceCancelled
};

// A move made on the board: the player's own, a hint's or Solve's, or one that takes the last
// move back.
struct MoveMade {
    Move move;
    bool undoing = false; // the move that took the last one back
    friend bool operator==(const MoveMade&, const MoveMade&) = default;
};

// The fewest moves that solve the puzzle from its start, as far as the solver knows them.
struct Par {
    int moves = 0;
    bool exact = false; // otherwise at most this many
    friend bool operator==(const Par&, const Par&) = default;
};

struct GameOptions {
    RandomSource* random = nullptr; // the scramble's draws; the game's own generator if null
    GameTime splashTime = std::chrono::seconds(2);
    // The solver; without it there is no hint, no solving and no par.
    std::shared_ptr<Advisor> advisor = nullptr;
    // Where each puzzle solved is kept, dated by the wall clock (the player's local date and
    // time); nothing is kept without both.
    RecordStore* records = nullptr;
    std::function<DateTime()> wallClock = nullptr;
};

class Game {
public:
    Game() : Game(GameOptions{}) {}
    explicit Game(GameOptions options);

    // ---- Start-up and the end ----------------------------------------------------------
    // Shows the splash for its time from `now`, and meanwhile scrambles a puzzle in "Asps".
    void Start(GameTime now);
    // The 3D device or its vertex buffer could not be made: the game ends after saying so.
    void StartupFailed(StartupFailure failure);
    // A device call failed while a frame was drawn (named in `failure`): the game ends
    // after saying so.
    void DeviceFailed(const std::string& failure);
    // A puzzle file to open once the splash is over, such as one named when the game was
    // started: it is taken over as a load takes it, with the same messages; a file that is
    // not a whole puzzle leaves the scrambled one.
    void OpenWhenReady(const std::string& fileName, const LoadedFile& file);
    // A puzzle kept when the game last ended with it unsaved: once the splash is over the
    // player is asked whether to continue it. Yes takes it over as a load does, but it
    // stays unsaved; No keeps the scrambled one. Several are asked about one after another,
    // in the order offered, until one is continued. (A file to open comes first: then the
    // front end offers nothing.)
    void OfferRecovered(const SavedPuzzle& puzzle);

    // ---- The player's commands -----------------------------------------------------------
    // While a move is on its way they wait their turn and run in order afterwards; while a
    // dialog is open they are not taken; during the splash they do nothing.
    void Press(Move move); // the six move buttons
    // A tile of the puzzle clicked or tapped: when the command's turn comes, the tile found in
    // `cell` slides into the empty cell, the tiles between coming along, one slide a cell
    // (each a move of its own: animated, counted, undoable). Nothing unless the cell then
    // holds a tile in the empty cell's column.
    void SlideFrom(Cell cell);
    void Undo();
    void NewPuzzle();
    // A new puzzle of a level (0 to LevelCount - 1) in the same mode, its par proven to lie
    // in the level's band: asks first, as NewPuzzle does. The solver makes it beside the game
    // (on a first run, once its tables are made); meanwhile the status line says so, moves
    // are not taken, and any other command gives the new puzzle up. Nothing without a solver.
    void LevelPuzzle(int level);
    // The puzzle of the day `today` in the same mode, the same on every machine: as
    // LevelPuzzle. Once it is solved, DailyResult() says how.
    void PuzzleOfTheDay(CalendarDate today);
    void ChooseMode(PuzzleMode mode);
    void Save();
    void Load();
    // A puzzle given from outside the game's own Load, such as a link opened in the page: when
    // the command's turn comes it is taken over as Load takes the file the player chose, with
    // the same messages, `name` standing for the file in them.
    void Open(const std::string& name, const LoadedFile& file);
    // Closing the window in any way: the close box, "E&xit", the system ending the session.
    void Close();
    // Makes the next move of the best way known to solve the puzzle, as a move of the
    // player's own: animated, counted and undoable. When no way is known yet, it is made
    // once the solver has found one, unless another command comes first.
    void Hint();
    // Makes the moves of the best way, one after another, until the puzzle is solved. Any
    // command stops it once the move on its way has been made; Solve again just stops it.
    void Solve();

    // The answer to the open dialog: Yes or No for a question; a message's OK is either.
    void Reply(bool yes);
    // The outcome of the file dialog asked for by FileRequest().
    void SaveFinished(const std::string& fileName, const std::optional<std::string>& error);
    void LoadFinished(const std::string& fileName, const LoadedFile& file);
    void FileChoiceCancelled();

    // ---- Time and the picture -----------------------------------------------------------
    // How long each frame of an animation stays on screen at least: one refresh of the
    // display (1/60 s unless set).
    void SetRefreshInterval(GameTime interval) { refresh_ = interval; }
    // Moves time on to `now`: ends the splash when its time is up, takes an animation on by
    // one frame once the frame on screen has had its refresh, and runs waiting commands.
    // True when the picture has changed and should be drawn now.
    bool Tick(GameTime now);
    // When Tick should be called next; none while nothing waits on time. A time not later
    // than the last Tick's means at once.
    std::optional<GameTime> NextTick() const;
    // The picture to draw: the board at rest or a frame of the move on its way.
    BoardFrame Frame() const;

    // ---- What to show ---------------------------------------------------------------------
    GamePhase Phase() const { return phase_; }
    std::optional<ExitStatus> EndedWith() const { return endedWith_; }
    ControlStates Controls() const;
    const std::optional<Dialog>& OpenDialog() const { return dialog_; }
    std::optional<FileChoice> FileRequest() const { return fileRequest_; }
    // Whether the player plays on the puzzle now: it shows, and no question or file dialog
    // is open. (A move made meanwhile still waits for the one on its way.)
    bool Playing() const { return phase_ == GamePhase::Ready && !Modal(); }
    // The 22 bytes that a save writes.
    PuzzleFileBytes FileToSave() const;
    // The line under the puzzle: "Moves 12 · par 47", "par ≤ 49" while only a short way is
    // known, and "with help" once a hint or Solve has made a move. It keeps its figures when
    // the puzzle is solved A puzzle that the solver cannot solve (its tiles
    // are not the mode's own) has no par; Hint and Solve then say so.

    GameText StatusLine() const;

    // ---- The state behind it ------------------------------------------------------------
    const SliderHandling& Board() const { return board_; }
    PuzzleMode Mode() const { return mode_; }
    // The one-level undo record: the move that takes back the last move made.
    std::optional<Move> UndoMove() const { return undoMove_; }
    // Nothing would be lost by closing, a new puzzle or a mode change.
    bool PuzzleSaved() const { return puzzleSaved_; }
    // A move is on its way, or commands wait their turn.
    bool Busy() const { return animation_.has_value() || !waiting_.empty(); }
    // The moves made since the scramble or load, less those taken back.
    int MovesMade() const { return movesMade_; }
    std::optional<Par> ParKnown() const { return par_; }
    // Whether the puzzle's tiles can be solved, and by the solver (see JudgeTiles).
    Solvability TilesSolvable() const { return solvability_; }
    // The level of the puzzle being made, while the solver makes it.
    std::optional<int> Making() const { return making_; }
    // The day whose puzzle the solver is making, while it makes it.
    std::optional<CalendarDate> MakingDay() const { return makingDay_; }
    // The level of the puzzle on the board, when it was made for one.
    std::optional<int> Level() const { return level_; }
    // How the puzzle on the board came there: the record of it says so once it is solved.
    const PuzzleStart& Began() const { return began_; }
    // The day whose puzzle is on the board, if it is one.
    std::optional<CalendarDate> Day() const { return day_; }
    // A short text of how the last puzzle of the day solved went, for the player to post:
    // "Kelmory · Asps · 2026-12-18 · 34 moves (par 31)". None until one is solved.
    const std::optional<std::string>& DailyResult() const { return dailyResult_; }
    // How many moves have been made on the board since the game started, whatever the
    // puzzle, and the last of them: what a screen reader tells after each.
    std::uint64_t MovesCompleted() const { return movesCompleted_; }
    const std::optional<MoveMade>& LastMove() const { return lastMove_; }
    // A hint or Solve has made a move of this puzzle.
    bool Helped() const { return helped_; }
    // Solve is making its moves.
    bool Solving() const { return solving_; }
    // The best way known from the board as it stands, if any.
    const std::optional<Route>& BestRoute() const { return route_; }

private:
    struct SlideFromCommand {
        Cell cell;
    };
    struct UndoCommand {};
    struct NewPuzzleCommand {};
    struct LevelCommand {
        int level = 0;
    };
    struct DailyCommand {
        CalendarDate day;
    };
    struct SaveCommand {};
    struct LoadCommand {};
    struct OpenCommand {
        std::string name;
        LoadedFile file;
    };
    struct CloseCommand {};
    struct HintCommand {};
    struct SolveCommand {};
    using Command =
        std::variant<Move, SlideFromCommand, UndoCommand, NewPuzzleCommand, PuzzleMode, SaveCommand,
                     LoadCommand, OpenCommand, CloseCommand, HintCommand, SolveCommand,
                     LevelCommand, DailyCommand>;

    // A move on its way: the player's own, or one that takes the last back.
    struct Animation {
        Move move;
        bool undoing = false;
        int framesShown = 0;
    };

    void Submit(Command command);
    void Execute(const Command& command);
    void Advance(GameTime now);
    void StepAnimation();
    void FinishMove(const Animation& animation);
    void CompletionCheck();
    // Gives the record's store the puzzle just solved.
    void RecordSolved();
    void Ask(DialogKind kind) { dialog_ = MessageFor(kind); }

    void EndSplash();
    // Takes over a puzzle read from a file, or tells why it cannot.
    void TakeOverFile(const std::string& fileName, const LoadedFile& file);
    bool TakeOverPuzzle(const SavedPuzzle& puzzle);
    void StartNewPuzzle();
    void ChangeMode(PuzzleMode mode);
    // After the whole board has been replaced: nothing to undo, and shown at rest.
    void BoardReplaced();
    void End(ExitStatus status);
    bool Modal() const { return dialog_.has_value() || fileRequest_.has_value(); }

    // Hint, Solve and par (Help.cpp).
    // A new puzzle: forgets what was known of the last one and starts finding par, unless
    // `par` is known already.
    void PuzzleStarted(std::optional<std::vector<Move>> shortest = std::nullopt);
    // Asks the solver for a puzzle of the level, or of the day.
    void StartLevel(int level);
    void StartDaily(CalendarDate day);
    void AskToMake(AdviceRequest request);
    // Takes over the puzzle the solver made.
    void TakeOverMade(const Advice& advice);
    // Makes the next move of the best way, or waits for the solver to find one.
    void HelpStep();
    bool HelpWanted() const { return solving_ || hintWanted_; }
    // Takes what the solver has found since the last look.
    void CollectAdvice();
    // A way found from the board as it stood after the first `from` moves of the log.
    void Consider(const Advice& advice, std::size_t from);
    void AskForHint();

    GameOptions options_;
    StandardRandom ownRandom_;
    SliderHandling board_;
    PuzzleMode mode_ = PuzzleMode::Asps;
    bool modeChecked_ = false;
    std::optional<Move> undoMove_;
    bool puzzleSaved_ = false;

    GamePhase phase_ = GamePhase::Splash;
    bool started_ = false;
    std::optional<ExitStatus> endedWith_;
    std::optional<Dialog> dialog_;
    std::optional<FileChoice> fileRequest_;
    PuzzleMode modeAsked_ = PuzzleMode::Asps; // the mode a "Mode Change?" question is about
    std::optional<int> levelAsked_; // the level a "New Puzzle?" question is about, if any
    std::optional<CalendarDate> dayAsked_; // or the day
    std::optional<std::pair<std::string, LoadedFile>> openWhenReady_;
    std::deque<SavedPuzzle> recovered_; // offered when the splash is over, then asked about

    std::optional<Animation> animation_;
    std::deque<Command> waiting_;

    std::shared_ptr<Advisor> advisor_; // none without the solver
    int movesMade_ = 0;
    std::uint64_t movesCompleted_ = 0;
    std::optional<MoveMade> lastMove_;
    bool helped_ = false;
    std::optional<Par> par_;
    Solvability solvability_ = Solvability::Solvable; // of the puzzle's tiles, in its mode
    std::optional<Route> route_;
    std::vector<Move> log_; // every move made since the start, those taking back one included
    std::uint64_t tickets_ = 0;
    std::uint64_t parTicket_ = 0;
    std::uint64_t makeTicket_ = 0;
    std::optional<int> making_; // the level the solver is making a puzzle of
    std::optional<int> level_;  // the level of the puzzle on the board
    std::optional<CalendarDate> makingDay_; // the day the solver is making the puzzle of
    std::optional<CalendarDate> day_;       // the day of the puzzle on the board
    std::optional<std::string> dailyResult_;
    PuzzleStart began_;          // how the puzzle on the board came there
    GameTime puzzleShownAt_{};   // when it was first on screen: the time it takes counts from here
    bool puzzleShown_ = false;   // whether it has been on screen yet
    std::uint64_t hintTicket_ = 0;
    std::size_t hintAskedAt_ = 0;          // the log's length when the hint lane was asked
    std::optional<std::size_t> checkedAt_; // the log's length when it answered
    bool solving_ = false;
    bool hintWanted_ = false;

    GameTime refresh_ = std::chrono::microseconds(16667);
    // How often the game looks at what the solver has found, while it works.
    static constexpr GameTime AdvicePoll = std::chrono::milliseconds(25);
    GameTime splashEnds_{};
    GameTime lastTick_{};
    std::optional<GameTime> shownAt_; // when the picture on screen was drawn
    bool pictureChanged_ = false;
};

} // namespace kelmory
