// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

// Hint, Solve and par. The solver's Advisor searches on its own threads: on the par lane
// from each puzzle's start (a short way first, then the shortest, which is par), and on the
// hint lane from the board the player stands at, when a hint is wanted there and the best
// way known has been strayed from. The game keeps the best way known as a Route, which
// follows every move made, so that a hint along it costs nothing; what a search finds
// about an earlier board is brought up to date by replaying the log of moves made since.

#include "Game.h"

namespace kelmory {

void Game::PuzzleStarted(std::optional<std::vector<Move>> shortest) {
    making_.reset();
    level_.reset();
    makingDay_.reset();
    day_.reset();
    movesMade_ = 0;
    helped_ = false;
    began_ = PuzzleStart{};
    puzzleShown_ = false;
    par_.reset();
    route_.reset();
    log_.clear();
    checkedAt_.reset();
    solving_ = false;
    hintWanted_ = false;
    hintTicket_ = 0;
    solvability_ = JudgeTiles(board_.Grid(), mode_);
    if (!advisor_) {
        return;
    }
    advisor_->Prepare(mode_);
    advisor_->Stop(Advisor::Lane::Hint);
    if (solvability_ != Solvability::Solvable || shortest) {
        // No par to find (the searches would never end), or par known already.
        advisor_->Stop(Advisor::Lane::Par);
        parTicket_ = 0;
        if (shortest) {
            par_ = Par{static_cast<int>(shortest->size()), true};
            route_ = Route(std::move(*shortest), true);
        }
        return;
    }
    parTicket_ = ++tickets_;
    advisor_->Ask(Advisor::Lane::Par, AdviceRequest{parTicket_, mode_, board_.Grid(), {}, 0});
}

// A way strayed from is used only once the hint lane has looked for a better one from
// here: stepping back onto it may not be the best move.
void Game::HelpStep() {
    if (!advisor_ || board_.IsSolved(mode_)) {
        solving_ = false;
        hintWanted_ = false;
        return;
    }
    if (solvability_ != Solvability::Solvable) {
        solving_ = false;
        hintWanted_ = false;
        Ask(solvability_ == Solvability::Never ? DialogKind::CannotBeSolved
                                               : DialogKind::NoHelpForTiles);
        return;
    }
    const bool usable = route_ && route_->Length() > 0 &&
                        (!route_->Strayed() || checkedAt_ == log_.size()) &&
                        board_.CanMake(route_->Next());
    if (!usable) {
        AskForHint();
        return; // the move is made when the answer comes
    }
    hintWanted_ = false;
    helped_ = true;
    animation_ = Animation{route_->Next(), false, 0};
}

void Game::AskForHint() {
    const bool parLaneAnswers = log_.empty() && !route_;
    const bool asked = hintTicket_ != 0 && hintAskedAt_ == log_.size() && advisor_->Working();
    if (parLaneAnswers || asked) {
        return;
    }
    hintTicket_ = ++tickets_;
    hintAskedAt_ = log_.size();
    AdviceRequest request{hintTicket_, mode_, board_.Grid(), std::nullopt, 0};
    if (route_) {
        request.known = route_->Moves();
        request.lowest = route_->Lowest();
    }
    advisor_->Ask(Advisor::Lane::Hint, std::move(request));
}

void Game::StartLevel(int level) {
    // The seed from the game's generator: the same puzzles from the same start in tests.
    RandomSource& random = options_.random ? *options_.random : ownRandom_;
    AdviceRequest request{0, mode_, board_.Grid(), std::nullopt, 0};
    request.band = LevelBand(level);
    request.seed = static_cast<std::uint64_t>(random.Draw() * 0x1.0p53);
    AskToMake(std::move(request));
    making_ = level;
}

void Game::StartDaily(CalendarDate day) {
    AdviceRequest request{0, mode_, board_.Grid(), std::nullopt, 0};
    request.day = day;
    AskToMake(std::move(request));
    makingDay_ = day;
}

void Game::AskToMake(AdviceRequest request) {
    levelAsked_.reset();
    dayAsked_.reset();
    making_.reset();
    makingDay_.reset();
    solving_ = false;
    hintWanted_ = false;
    advisor_->Prepare(mode_);
    advisor_->StopAll();
    parTicket_ = 0;
    makeTicket_ = ++tickets_;
    request.ticket = makeTicket_;
    advisor_->Ask(Advisor::Lane::Par, std::move(request));
}

// A new puzzle like one scrambled, its par known from the start.
void Game::TakeOverMade(const Advice& advice) {
    const std::optional<int> level = making_;
    const std::optional<CalendarDate> day = makingDay_;
    if (!board_.SetBoard(*advice.made)) {
        making_.reset();
        makingDay_.reset();
        return;
    }
    undoMove_.reset();
    pictureChanged_ = true;
    PuzzleStarted(advice.moves);
    level_ = level;
    day_ = day;
    if (day) {
        began_ = PuzzleStart{PuzzleOrigin::Daily, 0, *day};
    } else if (level) {
        began_ = PuzzleStart{PuzzleOrigin::Level, *level};
    }
    puzzleSaved_ = false;
}

void Game::CollectAdvice() {
    for (const Advice& advice : advisor_->Collect()) {
        if ((making_ || makingDay_) && advice.ticket == makeTicket_ && advice.made) {
            TakeOverMade(advice);
        } else if (advice.ticket == parTicket_) {
            par_ = Par{static_cast<int>(advice.moves.size()), advice.fewest};
            Consider(advice, 0);
        } else if (advice.ticket == hintTicket_) {
            Consider(advice, hintAskedAt_);
            if (hintAskedAt_ == log_.size()) {
                checkedAt_ = hintAskedAt_;
            }
        } // anything else was asked about a puzzle gone since
    }
}

// The better of two ways: the shorter, or of two as long the one known to be shortest. A
// shortest way found for an earlier board also says how short a way from here can be: at
// most one move shorter for each move made since.
void Game::Consider(const Advice& advice, std::size_t from) {
    Route found(advice.moves, advice.fewest);
    for (std::size_t i = from; i < log_.size(); ++i) {
        found.Follow(log_[i]);
    }
    if (!route_ || found.Length() < route_->Length() ||
        (found.Length() == route_->Length() && found.Fewest())) {
        route_ = std::move(found);
    }
    const std::size_t since = log_.size() - from;
    if (advice.fewest && advice.moves.size() >= since) {
        route_->ShortestIfAtMost(advice.moves.size() - since);
    }
}

GameText Game::StatusLine() const {
    if (making_) {
        const ParBand band = LevelBand(*making_);
        return MakingText(*making_ + 1, band.lowest, band.highest);
    }
    if (makingDay_) {
        return GameText{"Making the puzzle of the day …", {}};
    }
    if (day_ && par_) {
        return DailyStatusText(*day_, movesMade_, par_->moves, helped_);
    }
    return StatusText(movesMade_, par_ ? std::optional(par_->moves) : std::nullopt,
                      par_ && par_->exact, helped_);
}

} // namespace kelmory
