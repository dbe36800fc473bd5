// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// The page's solver: its searches run in workers of their own (SolverWorker), one for each
// lane, beside the page's thread, so that a search never holds up a frame; a third worker
// makes the tables. The advisor only passes the game's questions on and keeps what comes
// back in the mailbox. Pure logic: the workers are behind SolverWorkers.

#include "solver/Advisor.h"

#include <array>
#include <memory>
#include <span>

namespace kelmory {

// The solver's workers, as the advisor sees them.
class SolverWorkers {
public:
    virtual ~SolverWorkers() = default;
    // The mode's tables are wanted: the workers get them as soon as they are made.
    virtual void Prepare(PuzzleMode mode) = 0;
    // The lane's worker answers `request` (a question's bytes, about a board of `mode`)
    // instead of its last one. False when no worker can be asked.
    virtual bool Ask(Advisor::Lane lane, PuzzleMode mode,
                     std::span<const std::uint8_t> request) = 0;
    // The lane's worker drops its question; one busy with it is ended.
    virtual void Stop(Advisor::Lane lane) = 0;
};

class WorkerAdvisor final : public Advisor {
public:
    explicit WorkerAdvisor(std::unique_ptr<SolverWorkers> workers) : workers_(std::move(workers)) {}

    void Prepare(PuzzleMode mode) override { workers_->Prepare(mode); }
    void Ask(Lane lane, AdviceRequest request) override;
    void Stop(Lane lane) override;
    bool Working() const override;
    std::vector<Advice> Collect() override;

    // What the lane's worker says: a way it found (its bytes), and that it has answered the
    // question in full.
    void Found(std::span<const std::uint8_t> advice);
    void Answered(Lane lane);

private:
    std::unique_ptr<SolverWorkers> workers_;
    std::array<bool, 2> asked_{}; // by lane: a question not yet answered in full
    std::vector<Advice> found_;
};

} // namespace kelmory
