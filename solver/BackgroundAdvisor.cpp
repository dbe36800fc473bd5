// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "BackgroundAdvisor.h"

#include "solver/Search.h"

#include <utility>

namespace kelmory {

BackgroundAdvisor::BackgroundAdvisor(std::shared_ptr<TableShelf> shelf)
    : shelf_(std::move(shelf)) {}

BackgroundAdvisor::~BackgroundAdvisor() {
    StopAll();
    // The jthreads join as they go: each search stops within about a millisecond.
}

void BackgroundAdvisor::Ask(Lane lane, AdviceRequest request) {
    Retire(lane);
    JoinFinished();
    ++mailbox_->working;
    auto finished = std::make_shared<std::atomic<bool>>(false);
    lanes_[LaneIndex(lane)] = Running{
        std::jthread(&BackgroundAdvisor::Search, std::move(request), shelf_, mailbox_, finished),
        finished};
}

void BackgroundAdvisor::Stop(Lane lane) {
    Retire(lane);
}

void BackgroundAdvisor::Retire(Lane lane) {
    std::optional<Running>& running = lanes_[LaneIndex(lane)];
    if (running) {
        running->thread.request_stop();
        retired_.push_back(std::move(*running));
        running.reset();
    }
}

void BackgroundAdvisor::JoinFinished() {
    std::erase_if(retired_, [](const Running& running) { return running.finished->load(); });
}

bool BackgroundAdvisor::Working() const {
    // A search posts before it counts itself out: once none is at work, all it found is in
    // the mailbox.
    if (mailbox_->working.load() > 0) {
        return true;
    }
    const std::lock_guard lock(mailbox_->mutex);
    return !mailbox_->found.empty();
}

std::vector<Advice> BackgroundAdvisor::Collect() {
    JoinFinished();
    const std::lock_guard lock(mailbox_->mutex);
    return std::exchange(mailbox_->found, {});
}

void BackgroundAdvisor::Search(std::stop_token stop, AdviceRequest request,
                               std::shared_ptr<TableShelf> shelf, std::shared_ptr<Mailbox> mailbox,
                               std::shared_ptr<std::atomic<bool>> finished) {
    struct Done {
        Mailbox& mailbox;
        std::atomic<bool>& finished;
        ~Done() {
            --mailbox.working;
            finished = true; // the last thing the thread does with what it shares
        }
    } done{*mailbox, *finished};
    const auto post = [&](std::vector<Move> moves, bool fewest) {
        const std::lock_guard lock(mailbox->mutex);
        mailbox->found.push_back(Advice{request.ticket, std::move(moves), fewest});
    };

    const PackedBoard board = PackedBoard::From(request.board);
    std::optional<std::vector<Move>> best = request.known;
    // A short way on the tables there are, and a shorter one on the strong tables if those
    // were not there yet; then the shortest. After the first, only a shorter way is posted.
    bool posted = false;
    std::shared_ptr<const ModeTables> tables = shelf->Wait(request.mode, stop);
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
        std::shared_ptr<const ModeTables> strongest = shelf->WaitStrongest(request.mode, stop);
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
