// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// The solver at work beside the game: each search runs on a thread of its own and leaves
// what it finds in the mailbox. A new search on a lane asks the one before it to stop and
// leaves it to finish on its own (it notices within about a millisecond); the threads are
// joined once they have finished, or at the BackgroundAdvisor's end.
//
// What the threads share is kept small: the tables, made once and never changed after; and
// the mailbox, under its mutex. Each search has its own copy of its board and known way.

#include "solver/Advisor.h"
#include "solver/TableShelf.h"

#include <atomic>
#include <mutex>
#include <thread>

namespace kelmory {

class BackgroundAdvisor final : public Advisor {
public:
    explicit BackgroundAdvisor(std::shared_ptr<TableShelf> shelf);
    BackgroundAdvisor(const BackgroundAdvisor&) = delete;
    BackgroundAdvisor& operator=(const BackgroundAdvisor&) = delete;
    ~BackgroundAdvisor() override;

    // Starts making the mode's tables, so that they are there when first asked for.
    void Prepare(PuzzleMode mode) override { shelf_->Prepare(mode); }
    void Ask(Lane lane, AdviceRequest request) override;
    void Stop(Lane lane) override;
    bool Working() const override;
    std::vector<Advice> Collect() override;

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
