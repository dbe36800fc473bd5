// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "Game.h"

#include <algorithm>

namespace kelmory {

Game::Game(GameOptions options)
    : options_(options), board_(options.random ? *options.random : ownRandom_),
      advisor_(options.advisor) {}

// ---- Start-up and the end ------------------------------------------------------------------

void Game::Start(GameTime now) {
    if (started_) {
        return;
    }
    started_ = true;
    phase_ = GamePhase::Splash;
    lastTick_ = now;
    splashEnds_ = now + options_.splashTime;
    mode_ = PuzzleMode::Asps;
    modeChecked_ = true;
    undoMove_.reset();
    board_.InitPuzzle(mode_);
    board_.ScramblePuzzle();
    PuzzleStarted(); // the other mode's tables are made once that mode is played
}

void Game::StartupFailed(StartupFailure failure) {
    End(ExitStatus::Failure);
    dialog_ = MessageFor(failure == StartupFailure::NoDevice ? DialogKind::NoDevice
                                                             : DialogKind::NoVertexBuffer);
}

void Game::DeviceFailed(const std::string& failure) {
    if (phase_ == GamePhase::Ended) {
        return;
    }
    End(ExitStatus::Failure);
    dialog_ = DeviceFailedMessage(failure);
}

void Game::OpenWhenReady(const std::string& fileName, const LoadedFile& file) {
    openWhenReady_ = std::pair(fileName, file);
}

void Game::OfferRecovered(const SavedPuzzle& puzzle) {
    recovered_.push_back(puzzle);
}

// The puzzle is shown; then what start-up found: a file to open, or a puzzle to continue.
void Game::EndSplash() {
    phase_ = GamePhase::Ready;
    puzzleSaved_ = false; // the freshly scrambled puzzle counts as unsaved
    pictureChanged_ = true;
    if (openWhenReady_) {
        TakeOverFile(openWhenReady_->first, openWhenReady_->second);
        openWhenReady_.reset();
    } else if (!recovered_.empty()) {
        Ask(DialogKind::ContinueRecovered);
    }
}

void Game::End(ExitStatus status) {
    phase_ = GamePhase::Ended;
    endedWith_ = status;
    animation_.reset();
    waiting_.clear();
    solving_ = false;
    hintWanted_ = false;
    if (advisor_) {
        advisor_->StopAll();
    }
    dialog_.reset();
    fileRequest_.reset();
}

// ---- Commands -------------------------------------------------------------------------------

void Game::Press(Move move) {
    Submit(move);
}
void Game::SlideFrom(Cell cell) {
    Submit(SlideFromCommand{cell});
}
void Game::Undo() {
    Submit(UndoCommand{});
}
void Game::NewPuzzle() {
    Submit(NewPuzzleCommand{});
}
void Game::LevelPuzzle(int level) {
    Submit(LevelCommand{std::clamp(level, 0, LevelCount - 1)});
}
void Game::PuzzleOfTheDay(CalendarDate today) {
    Submit(DailyCommand{today});
}
void Game::ChooseMode(PuzzleMode mode) {
    Submit(mode);
}
void Game::Save() {
    Submit(SaveCommand{});
}
void Game::Load() {
    Submit(LoadCommand{});
}
void Game::Open(const std::string& name, const LoadedFile& file) {
    Submit(OpenCommand{name, file});
}
void Game::Close() {
    Submit(CloseCommand{});
}
void Game::Hint() {
    Submit(HintCommand{});
}
void Game::Solve() {
    Submit(SolveCommand{});
}

// During the splash every command does nothing (closing is refused without a word); a
// command given while a move is on its way waits its turn, as a click does while the
// window is busy. Every command ends Solve (once the move on its way has been made) and
// drops a hint that waits for the solver; Solve itself does nothing more then.
void Game::Submit(Command command) {
    if (phase_ != GamePhase::Ready || Modal()) {
        return;
    }
    if (making_ || makingDay_) {
        // The puzzle on the board is on its way out: no move is made on it. Any other command
        // gives the new one up.
        if (std::holds_alternative<Move>(command) ||
            std::holds_alternative<SlideFromCommand>(command) ||
            std::holds_alternative<UndoCommand>(command) ||
            std::holds_alternative<HintCommand>(command) ||
            std::holds_alternative<SolveCommand>(command)) {
            return;
        }
        making_.reset();
        makingDay_.reset();
        advisor_->Stop(Advisor::Lane::Par);
    }
    const bool stopsSolve = solving_ && std::holds_alternative<SolveCommand>(command);
    solving_ = false;
    hintWanted_ = false;
    if (stopsSolve) {
        return;
    }
    if (Busy()) {
        waiting_.push_back(std::move(command));
        return;
    }
    Execute(command);
}

void Game::Execute(const Command& command) {
    if (const Move* move = std::get_if<Move>(&command)) {
        // A slide button is disabled while its tile does not exist; a click that waited
        // while the empty cell moved to the edge is dropped as the disabled button would.
        if (board_.CanMake(*move)) {
            animation_ = Animation{*move, false, 0};
        }
    } else if (const SlideFromCommand* slide = std::get_if<SlideFromCommand>(&command)) {
        // The first slide begins now; the others go before anything that waits, so that
        // nothing comes between the slides of one tap.
        const std::vector<Move> slides = board_.SlidesBringing(slide->cell);
        if (!slides.empty()) {
            animation_ = Animation{slides.front(), false, 0};
            waiting_.insert(waiting_.begin(), slides.begin() + 1, slides.end());
        }
    } else if (std::holds_alternative<UndoCommand>(command)) {
        if (undoMove_) {
            animation_ = Animation{*undoMove_, true, 0};
        } else {
            pictureChanged_ = true; // nothing to take back: the board at rest again
        }
    } else if (std::holds_alternative<NewPuzzleCommand>(command)) {
        levelAsked_.reset();
        dayAsked_.reset();
        if (puzzleSaved_) {
            StartNewPuzzle();
        } else {
            Ask(DialogKind::ConfirmNewPuzzle);
        }
    } else if (const LevelCommand* level = std::get_if<LevelCommand>(&command)) {
        if (!advisor_) {
            return;
        }
        levelAsked_ = level->level;
        dayAsked_.reset();
        if (puzzleSaved_) {
            StartLevel(level->level);
        } else {
            Ask(DialogKind::ConfirmNewPuzzle);
        }
    } else if (const DailyCommand* daily = std::get_if<DailyCommand>(&command)) {
        if (!advisor_) {
            return;
        }
        levelAsked_.reset();
        dayAsked_ = daily->day;
        if (puzzleSaved_) {
            StartDaily(daily->day);
        } else {
            Ask(DialogKind::ConfirmNewPuzzle);
        }
    } else if (const PuzzleMode* mode = std::get_if<PuzzleMode>(&command)) {
        if (*mode == mode_) {
            return; // the mode with the check mark: neither asks nor scrambles
        }
        if (puzzleSaved_) {
            ChangeMode(*mode);
        } else {
            modeAsked_ = *mode;
            Ask(DialogKind::ConfirmModeChange);
        }
    } else if (std::holds_alternative<SaveCommand>(command)) {
        fileRequest_ = FileChoice::Save;
    } else if (std::holds_alternative<LoadCommand>(command)) {
        fileRequest_ = FileChoice::Open;
    } else if (const OpenCommand* open = std::get_if<OpenCommand>(&command)) {
        TakeOverFile(open->name, open->file);
    } else if (std::holds_alternative<CloseCommand>(command)) {
        if (puzzleSaved_) {
            End(ExitStatus::Success);
        } else {
            Ask(DialogKind::ConfirmExit);
        }
    } else if (std::holds_alternative<HintCommand>(command)) {
        hintWanted_ = true;
        HelpStep();
    } else if (std::holds_alternative<SolveCommand>(command)) {
        solving_ = true;
        HelpStep();
    }
}

// ---- Dialogs and files ----------------------------------------------------------------------

void Game::Reply(bool yes) {
    if (!dialog_) {
        return;
    }
    const DialogKind kind = dialog_->kind;
    dialog_.reset();
    switch (kind) {
    case DialogKind::ConfirmExit:
        if (yes) {
            End(ExitStatus::Success);
        }
        break;
    case DialogKind::ConfirmNewPuzzle:
        if (yes && dayAsked_) {
            StartDaily(*dayAsked_);
        } else if (yes && levelAsked_) {
            StartLevel(*levelAsked_);
        } else if (yes) {
            StartNewPuzzle();
        }
        break;
    case DialogKind::ConfirmModeChange:
        if (yes) {
            ChangeMode(modeAsked_);
        }
        break;
    case DialogKind::ContinueRecovered:
        if (yes && !recovered_.empty() && TakeOverPuzzle(recovered_.front())) {
            puzzleSaved_ = false; // kept, but saved nowhere yet
            recovered_.clear();   // the others wait for another start
        } else if (!recovered_.empty()) {
            recovered_.pop_front();
        }
        if (!recovered_.empty()) {
            Ask(DialogKind::ContinueRecovered);
        }
        break;
    case DialogKind::Solved:
        if (yes) {
            board_.ScramblePuzzle(); // from where the player stands, in the same mode
            BoardReplaced();
            puzzleSaved_ = false;
        } else {
            puzzleSaved_ = true; // so that closing asks nothing
            End(ExitStatus::Success);
        }
        break;
    default: // a message: OK
        break;
    }
}

PuzzleFileBytes Game::FileToSave() const {
    return EncodePuzzle(mode_, board_.Grid());
}

void Game::SaveFinished(const std::string& fileName, const std::optional<std::string>& error) {
    if (fileRequest_ != FileChoice::Save) {
        return;
    }
    fileRequest_.reset();
    if (error) {
        dialog_ = FileMessage(DialogKind::FileNotSaved, fileName, *error);
        return;
    }
    puzzleSaved_ = true;
}

void Game::LoadFinished(const std::string& fileName, const LoadedFile& file) {
    if (fileRequest_ != FileChoice::Open) {
        return;
    }
    fileRequest_.reset();
    TakeOverFile(fileName, file);
}

// Nothing of a file that is not a whole puzzle reaches the game: no tile code above 15, and
// no board without exactly one empty cell.
void Game::TakeOverFile(const std::string& fileName, const LoadedFile& file) {
    if (file.readError) {
        dialog_ = FileMessage(DialogKind::FileNotRead, fileName, *file.readError);
        return;
    }
    switch (file.decoded.outcome) {
    case DecodeOutcome::NotAPuzzleFile:
        dialog_ = FileMessage(DialogKind::NotAPuzzleFile, fileName);
        return;
    case DecodeOutcome::Corrupt:
        dialog_ = FileMessage(DialogKind::CorruptFile, fileName);
        return;
    case DecodeOutcome::Puzzle:
        break;
    }
    if (!TakeOverPuzzle(file.decoded.puzzle)) {
        dialog_ = FileMessage(DialogKind::CorruptFile, fileName);
        return;
    }
    puzzleSaved_ = true;
}

// A puzzle taken over switches the mode without the question, and is not tested for being
// solved. One that is not a whole board changes nothing.
bool Game::TakeOverPuzzle(const SavedPuzzle& puzzle) {
    if (!board_.SetBoard(puzzle.grid)) {
        return false;
    }
    mode_ = puzzle.mode;
    BoardReplaced();
    began_ = PuzzleStart{PuzzleOrigin::Loaded};
    return true;
}

void Game::FileChoiceCancelled() {
    fileRequest_.reset();
}

// ---- Replacing the board --------------------------------------------------------------------

void Game::StartNewPuzzle() {
    board_.ResetPuzzle(mode_);
    board_.ScramblePuzzle();
    BoardReplaced();
    puzzleSaved_ = false;
}

void Game::ChangeMode(PuzzleMode mode) {
    mode_ = mode;
    StartNewPuzzle();
}

void Game::BoardReplaced() {
    undoMove_.reset();
    pictureChanged_ = true;
    PuzzleStarted();
}

// ---- Time, animation and the picture -------------------------------------------------------

bool Game::Tick(GameTime now) {
    lastTick_ = now;
    if (advisor_ && phase_ != GamePhase::Ended) {
        CollectAdvice();
    }
    if (phase_ == GamePhase::Splash && started_ && now >= splashEnds_) {
        EndSplash();
    }
    if (phase_ == GamePhase::Ready && !puzzleShown_) {
        puzzleShown_ = true; // a new board is shown at this tick
        puzzleShownAt_ = now;
    }
    if (phase_ == GamePhase::Ready) {
        Advance(now);
    }
    if (!pictureChanged_) {
        return false;
    }
    pictureChanged_ = false;
    shownAt_ = now;
    return true;
}

// Each picture stays on screen for a refresh before the next one replaces it: a frame of an
// animation before the next frame, the board at rest before a waiting move begins.
void Game::Advance(GameTime now) {
    if (pictureChanged_ || (shownAt_ && now < *shownAt_ + refresh_)) {
        return;
    }
    if (animation_) {
        StepAnimation();
        return;
    }
    while (!waiting_.empty() && phase_ == GamePhase::Ready && !Modal() && !animation_ &&
           !pictureChanged_) {
        const Command next = waiting_.front();
        waiting_.pop_front();
        Execute(next);
    }
    if (!animation_ && waiting_.empty() && HelpWanted() && !Modal() && !pictureChanged_) {
        HelpStep(); // Solve's next move, or a hint the solver has answered meanwhile
    }
    if (animation_) {
        StepAnimation(); // a move that waited begins at once
    }
}

void Game::StepAnimation() {
    Animation& animation = *animation_;
    if (animation.framesShown < FrameCount(animation.move)) {
        ++animation.framesShown;
        pictureChanged_ = true;
        return;
    }
    const Animation finished = animation;
    animation_.reset();
    FinishMove(finished);
}

// The move is made on the board and shown at rest; a move of the player's own can be taken
// back and may have solved the puzzle, one that took the last back cannot.
void Game::FinishMove(const Animation& animation) {
    board_.MakeMove(animation.move);
    pictureChanged_ = true;
    log_.push_back(animation.move);
    if (route_) {
        route_->Follow(animation.move);
    }
    movesMade_ += animation.undoing ? -1 : 1;
    ++movesCompleted_;
    lastMove_ = MoveMade{animation.move, animation.undoing};
    if (animation.undoing) {
        undoMove_.reset();
        return;
    }
    undoMove_ = Inverse(animation.move);
    CompletionCheck();
}

void Game::CompletionCheck() {
    puzzleSaved_ = false;
    if (board_.IsSolved(mode_)) {
        if (day_ && par_) {
            dailyResult_ = DailyResultText(mode_, *day_, movesMade_, par_->moves, helped_);
        }
        solving_ = false;
        RecordSolved();
        Ask(DialogKind::Solved);
    }
}

void Game::RecordSolved() {
    if (!options_.records || !options_.wallClock) {
        return;
    }
    RecordEntry entry;
    entry.solvedAt = options_.wallClock();
    entry.mode = mode_;
    entry.start = began_;
    entry.moves = movesMade_;
    if (par_ && par_->exact) {
        entry.par = par_->moves;
    }
    entry.helped = helped_;
    entry.taken = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::max(GameTime{}, lastTick_ - puzzleShownAt_));
    options_.records->Add(entry);
}

std::optional<GameTime> Game::NextTick() const {
    switch (phase_) {
    case GamePhase::Splash:
        return started_ ? std::optional(splashEnds_) : std::nullopt;
    case GamePhase::Ended:
        return std::nullopt;
    case GamePhase::Ready:
        break;
    }
    if (pictureChanged_) {
        return lastTick_;
    }
    if (animation_ || (!Modal() && (!waiting_.empty() || HelpWanted()))) {
        return shownAt_ ? std::max(lastTick_, *shownAt_ + refresh_) : lastTick_;
    }
    if (advisor_ && advisor_->Working()) {
        return lastTick_ + AdvicePoll; // par may come, or a better way
    }
    return std::nullopt;
}

BoardFrame Game::Frame() const {
    BoardFrame frame{board_.Grid(), mode_, MovingPart::Nothing(), 0};
    if (animation_ && animation_->framesShown > 0) {
        const AnimationStep step =
            MoveFrame(animation_->move, board_.Gap(), animation_->framesShown);
        frame.moving = step.moving;
        frame.offset = step.offset;
    }
    return frame;
}

ControlStates Game::Controls() const {
    ControlStates controls;
    if (modeChecked_) {
        controls.checkedMode = mode_;
    }
    if (phase_ == GamePhase::Splash) {
        return controls; // as the window was designed: both slides offered, nothing to undo
    }
    controls.slideUp = board_.CanSlide(SlideDirection::Up);
    controls.slideDown = board_.CanSlide(SlideDirection::Down);
    controls.undo = undoMove_.has_value();
    controls.viewBars = true;
    controls.hint = advisor_ != nullptr;
    controls.solve = advisor_ != nullptr;
    return controls;
}

} // namespace kelmory
