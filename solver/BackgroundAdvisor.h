// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// The solver at work beside the game: each lane has a thread of its own (at idle priority
// when the shelf's are, see TableShelf::WorkAtIdlePriority) that runs the lane's searches one after
// another and leaves what they find in the mailbox. A new question on a lane asks the search at
// work there to stop (it notices within about a millisecond) and is taken up next. The game's
// thread never waits for a search thread: it only hands over questions and empties the mailbox,
// each under a lock held for moments; the threads are joined at the BackgroundAdvisor's end.
//
// What the threads share is kept small: the tables, made once and never changed after; the
// questions waiting; and the mailbox. Each search has its own copy of its board and known way.

#include "solver/Advisor.h"
#include "solver/TableShelf.h"

#include <array>
#include <atomic>
#include <condition_variable>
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
    // A lane's questions: the one waiting to be taken up, and a way to stop the one at work.
    struct LaneWork {
        std::optional<AdviceRequest> waiting;
        std::optional<std::stop_source> atWork;
    };
    // Runs the lane's searches until the advisor ends.
    void Serve(std::stop_token end, std::size_t lane);
    // The search for one question; it posts what it finds.
    void Search(const AdviceRequest& request, std::stop_token stop);
    void Post(Advice advice);

    std::shared_ptr<TableShelf> shelf_;

    mutable std::mutex mutex_;
    std::condition_variable_any asked_;
    std::array<LaneWork, 2> lanes_; // under mutex_
    std::vector<Advice> found_;     // under mutex_
    int working_ = 0;               // questions waiting or at work, under mutex_
    // Last: stopped and joined before the rest goes; made at the first question.
    std::array<std::jthread, 2> threads_;
};

} // namespace kelmory
