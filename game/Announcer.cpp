// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "Announcer.h"

#include "game/PuzzleDescription.h"

#include <vector>

namespace kelmory {

namespace {

// Whole sentences, each translated as a whole.
const char* MadeSentence(Move move) {
    switch (move) {
    case Move::TopLeft:
        return "Top layer turned left.";
    case Move::TopRight:
        return "Top layer turned right.";
    case Move::BottomLeft:
        return "Bottom layer turned left.";
    case Move::BottomRight:
        return "Bottom layer turned right.";
    case Move::Up:
        return "Tile slid up.";
    case Move::Down:
        return "Tile slid down.";
    }
    return "";
}

const char* UndoSentence(Move move) {
    switch (move) {
    case Move::TopLeft:
        return "Undo: top layer turned left.";
    case Move::TopRight:
        return "Undo: top layer turned right.";
    case Move::BottomLeft:
        return "Undo: bottom layer turned left.";
    case Move::BottomRight:
        return "Undo: bottom layer turned right.";
    case Move::Up:
        return "Undo: tile slid up.";
    case Move::Down:
        return "Undo: tile slid down.";
    }
    return "";
}

// The texts one after another, as one.
GameText Joined(std::vector<GameText> texts) {
    // Needs at least one text: Update returns before this when there is nothing to say.
    GameText joined = texts.front();
    for (std::size_t i = 1; i < texts.size(); ++i) {
        // Nests to the left: A, B and C become ((A B) C), so each sentence remains a text of its
        // own to translate.
        joined = GameText{"%1 %2", {}, {joined, texts[i]}};
    }
    return joined;
}

} // namespace

GameText MoveSentence(const MoveMade& move) {
    return {move.undoing ? UndoSentence(move.move) : MadeSentence(move.move), {}, {}};
}

std::optional<GameText> Announcer::Update(const Game& game, int facing) {
    if (game.Phase() != GamePhase::Ready) {
        return std::nullopt;
    }
    const GameText description = DescribePuzzle(game.Board().Grid(), game.Mode(), facing);
    const GameText status = game.StatusLine();
    // The count is compared, not the move, so the same move made twice is told twice, and an undo
    // counts as well. If it went from 4 to 6 between two calls, only the last move is told.
    const bool moved = begun_ && game.MovesCompleted() != movesHeard_;
    std::vector<GameText> said;
    if (moved && game.LastMove()) {
        said.push_back(MoveSentence(*game.LastMove()));
    }
    // After a move the puzzle is described even if its words are unchanged; otherwise only when
    // they differ.
    if (!begun_ || moved || description.English() != description_) {
        said.push_back(description);
    }
    if (!begun_ || status.English() != status_) {
        said.push_back(status);
    }
    // Remembered even when nothing is said, so the next call compares with this state.
    begun_ = true;
    movesHeard_ = game.MovesCompleted();
    description_ = description.English();
    status_ = status.English();
    if (said.empty()) {
        return std::nullopt;
    }
    // Set only when something is spoken: a silent call leaves the answer about the last
    // announcement standing.
    saidUndo_ = moved && game.LastMove() && game.LastMove()->undoing;
    return Joined(std::move(said));
}

} // namespace kelmory
