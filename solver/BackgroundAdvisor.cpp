// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "BackgroundAdvisor.h"

#include "solver/OperatingSystem.h"
#include "solver/PuzzleMaker.h"
#include "solver/Search.h"

#include <utility>

namespace kelmory {

BackgroundAdvisor::BackgroundAdvisor(std::shared_ptr<TableShelf> shelf)
    : shelf_(std::move(shelf)) {}

BackgroundAdvisor::~BackgroundAdvisor() {
    StopAll(); // each search stops within about a millisecond
    // The jthreads are asked to stop, and join, as they go.
}

void BackgroundAdvisor::Ask(Lane lane, AdviceRequest request) {
    const std::size_t index = LaneIndex(lane);
    {
        const std::lock_guard lock(mutex_);
        LaneWork& work = lanes_[index];
        if (work.atWork) {
            work.atWork->request_stop();
        }
        if (!work.waiting) {
            ++working_;
        }
        work.waiting = std::move(request);
    }
    if (!threads_[index].joinable()) {
        threads_[index] = std::jthread([this, index](std::stop_token end) { Serve(end, index); });
    }
    asked_.notify_all();
}

void BackgroundAdvisor::Stop(Lane lane) {
    const std::lock_guard lock(mutex_);
    LaneWork& work = lanes_[LaneIndex(lane)];
    if (work.atWork) {
        work.atWork->request_stop();
    }
    if (work.waiting) {
        work.waiting.reset();
        --working_;
    }
}

// The game asks these at every tick: when a search thread holds the lock, the game looks
// again at the next tick rather than wait for a thread that may not get the processor soon.
bool BackgroundAdvisor::Working() const {
    // A search posts before it counts itself out: once none is at work, all it found is in
    // the mailbox.
    const std::unique_lock lock(mutex_, std::try_to_lock);
    return !lock.owns_lock() || working_ > 0 || !found_.empty();
}

std::vector<Advice> BackgroundAdvisor::Collect() {
    const std::unique_lock lock(mutex_, std::try_to_lock);
    if (!lock.owns_lock()) {
        return {};
    }
    return std::exchange(found_, {});
}

void BackgroundAdvisor::Serve(std::stop_token end, std::size_t lane) {
    LaneWork& work = lanes_[lane];
    for (;;) {
        AdviceRequest request;
        std::stop_token stop;
        {
            std::unique_lock lock(mutex_);
            work.atWork.reset();
            if (!asked_.wait(lock, end, [&] { return work.waiting.has_value(); })) {
                return;
            }
            request = std::move(*work.waiting);
            work.waiting.reset();
            work.atWork.emplace();
            stop = work.atWork->get_token();
        }
        if (shelf_->AtIdlePriority()) {
            RunAtIdlePriority();
        }
        Search(request, stop);
        const std::lock_guard lock(mutex_);
        --working_;
    }
}

void BackgroundAdvisor::Post(Advice advice) {
    const std::lock_guard lock(mutex_);
    found_.push_back(std::move(advice));
}

void BackgroundAdvisor::Search(const AdviceRequest& request, std::stop_token stop) {
    const auto post = [&](std::vector<Move> moves, bool fewest) {
        Post(Advice{request.ticket, std::move(moves), fewest});
    };

    if (request.band || request.day) {
        // On the strong tables: on the first ones, the longest bands would take minutes.
        const std::shared_ptr<const ModeTables> tables = shelf_->WaitStrongest(request.mode, stop);
        if (!tables) {
            return;
        }
        if (std::optional<MadePuzzle> made =
                request.day ? DailyPuzzle(tables->Bound(), *request.day, stop)
                            : MakePuzzle(tables->Bound(), *request.band, request.seed, stop)) {
            Post(Advice{request.ticket, std::move(made->way), true, made->grid});
        }
        return;
    }
    const PackedBoard board = PackedBoard::From(request.board);
    std::optional<std::vector<Move>> best = request.known;
    // A short way on the tables there are, and a shorter one on the strong tables if those
    // were not there yet; then the shortest. After the first, only a shorter way is posted.
    bool posted = false;
    std::shared_ptr<const ModeTables> tables = shelf_->Wait(request.mode, stop);
    for (;;) {
        if (!tables) {
            return; // stopped
        }
        std::optional<SearchResult> quick = QuickPath(*tables, board, stop);
        if (!quick) {
            return;
        }
        const bool shorter = !best || quick->moves.size() < best->size();
        if (shorter) {
            best = std::move(quick->moves);
        }
        if (shorter || !posted) {
            if (best->size() <= request.lowest) {
                post(std::move(*best), true); // as short as any can be
                return;
            }
            post(*best, false);
            posted = true;
        }
        std::shared_ptr<const ModeTables> strongest = shelf_->WaitStrongest(request.mode, stop);
        if (strongest == tables) {
            break;
        }
        tables = std::move(strongest);
    }
    const std::optional<SearchResult> fewest =
        FewestMoves(tables->Bound(), board, &*best, static_cast<int>(request.lowest), stop);
    if (fewest) {
        post(fewest->moves, true);
    }
}

} // namespace kelmory
