// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// What a screen reader says without being asked, as the game goes on: after each move, the
// move (a hint's and Solve's too, and the one that Undo makes) and the puzzle in words as it
// then faces the player; the puzzle again whenever another side comes to face the player or
// the board is replaced; the status line whenever it changes. The first time the puzzle
// shows, after the splash, the whole of it. A front end asks after every command, every tick
// and every turn of the view, and passes on what it is given. Pure logic.

#include "game/Game.h"
#include "game/GameText.h"

#include <cstdint>
#include <optional>
#include <string>

namespace kelmory {

// The move as a sentence: "Top layer turned left.", or "Undo: top layer turned right." when
// it took the last move back.
GameText MoveSentence(const MoveMade& move);

class Announcer {
public:
    // What has changed since the last call, to be spoken; none while the puzzle does not show
    // or nothing has changed. `facing` is the column that faces the viewer.
    std::optional<GameText> Update(const Game& game, int facing);
    // What was said last began with a move taken back.
    bool SaidUndo() const { return saidUndo_; }

private:
    bool begun_ = false;
    bool saidUndo_ = false;
    std::uint64_t movesHeard_ = 0;
    std::string description_;
    std::string status_;
};

} // namespace kelmory
