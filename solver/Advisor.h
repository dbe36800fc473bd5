// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// What the game asks of the solver, and what it gets back: a question about a board goes to
// one of two lanes, and what the searches find waits in a mailbox that the game empties when
// it likes (at each tick), so that the game never waits for a search. The desktop's
// searches run on threads of their own (BackgroundAdvisor). Pure logic.

#include "model/Move.h"
#include "model/SliderHandling.h"
#include "solver/Levels.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace kelmory {

// What to find: a way from `board`, first a short one, then the shortest.
struct AdviceRequest {
    std::uint64_t ticket = 0; // handed back with each finding
    PuzzleMode mode = PuzzleMode::Asps;
    TileGrid board;
    std::optional<std::vector<Move>> known; // a way already known from `board`
    std::size_t lowest = 0;                 // the fewest moves are at least this
    // Instead of a way from `board`: a new board of the mode whose par lies in this band,
    // drawn from `seed`, found with a shortest way from it (Advice::made).
    std::optional<ParBand> band = std::nullopt;
    std::uint64_t seed = 0;
    // Or the puzzle of this day (DailyPuzzle).
    std::optional<CalendarDate> day = std::nullopt;
};

struct Advice {
    std::uint64_t ticket = 0;
    std::vector<Move> moves; // from the request's board to a solved board
    bool fewest = false;     // no way is shorter
    std::optional<TileGrid> made = std::nullopt; // the board made, for a band or a day
    friend bool operator==(const Advice&, const Advice&) = default;
};

class Advisor {
public:
    // Par: the start of each puzzle, or a new puzzle to make. Hint: the board the player
    // stands at.
    enum class Lane { Par, Hint };

    virtual ~Advisor() = default;

    // Gets ready for the mode's questions (its tables), so that they are answered soon.
    virtual void Prepare(PuzzleMode mode) = 0;
    // Starts a search on the lane, and stops the lane's last one.
    virtual void Ask(Lane lane, AdviceRequest request) = 0;
    virtual void Stop(Lane lane) = 0;
    void StopAll() {
        Stop(Lane::Par);
        Stop(Lane::Hint);
    }
    // Whether any search is still at work, or what one found waits in the mailbox: the game
    // looks at the mailbox while so.
    virtual bool Working() const = 0;
    // What the searches have found since the last call, in order.
    virtual std::vector<Advice> Collect() = 0;

protected:
    // Where an advisor keeps a lane's search in an array of two.
    static std::size_t LaneIndex(Lane lane) { return lane == Lane::Par ? 0 : 1; }
};

} // namespace kelmory
