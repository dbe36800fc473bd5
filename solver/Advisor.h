// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// The solver at work beside the game: each search runs on a thread of its own and leaves
// what it finds in a mailbox, which the game empties when it likes (at each tick). A game
// never waits for a search: a new search on a lane asks the one before it to stop and leaves
// it to finish on its own (it notices within about a millisecond); the threads are joined
// once they have finished, or at the Advisor's end.
//
// What the threads share is kept small: the tables, made once and never changed after; and
// the mailbox, under its mutex. Each search has its own copy of its board and known way.

#include "solver/TableShelf.h"

#include <atomic>
#include <mutex>
#include <thread>

namespace kelmory {

// What to find: a way from `board`, first a short one, then the shortest.
struct AdviceRequest {
    std::uint64_t ticket = 0; // handed back with each finding
    PuzzleMode mode = PuzzleMode::Asps;
    TileGrid board;
    std::optional<std::vector<Move>> known; // a way already known from `board`
    std::size_t lowest = 0;                 // the fewest moves are at least this
};

struct Advice {
    std::uint64_t ticket = 0;
    std::vector<Move> moves; // from the request's board to a solved board
    bool fewest = false;     // no way is shorter
    friend bool operator==(const Advice&, const Advice&) = default;
};

class Advisor {
public:
    // Par: the start of each puzzle. Hint: the board the player stands at.
    enum class Lane { Par, Hint };

    explicit Advisor(std::shared_ptr<TableShelf> shelf);
    Advisor(const Advisor&) = delete;
    Advisor& operator=(const Advisor&) = delete;
    ~Advisor();

    // Starts making the mode's tables, so that they are there when first asked for.
    void Prepare(PuzzleMode mode) { shelf_->Prepare(mode); }
    // Starts a search on the lane, and stops the lane's last one.
    void Ask(Lane lane, AdviceRequest request);
    void Stop(Lane lane);
    void StopAll();
    // Whether any search is still at work, or what one found waits in the mailbox: the game
    // looks at the mailbox while so.
    bool Working() const;
    // What the searches have found since the last call, in order.
    std::vector<Advice> Collect();

private:
    struct Mailbox {
        std::mutex mutex;
        std::vector<Advice> found; // under mutex
        std::atomic<int> working{0};
    };
    // A search's thread, and whether it has finished (then joining it takes no time).
    struct Running {
        std::jthread thread;
        std::shared_ptr<std::atomic<bool>> finished;
    };
    static void Search(std::stop_token stop, AdviceRequest request,
                       std::shared_ptr<TableShelf> shelf, std::shared_ptr<Mailbox> mailbox,
                       std::shared_ptr<std::atomic<bool>> finished);
    // Asks the lane's search to stop, and keeps its thread until it has finished.
    void Retire(Lane lane);
    void JoinFinished();

    std::shared_ptr<TableShelf> shelf_;
    std::shared_ptr<Mailbox> mailbox_ = std::make_shared<Mailbox>();
    // Last: stopped and joined before the rest goes.
    std::array<std::optional<Running>, 2> lanes_;
    std::vector<Running> retired_;
};

} // namespace kelmory
