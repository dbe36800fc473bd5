// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "WorkerAdvisor.h"

#include "web/SolverMessages.h"

#include <utility>

namespace kelmory {

void WorkerAdvisor::Ask(Lane lane, AdviceRequest request) {
    asked_[LaneIndex(lane)] = workers_->Ask(lane, request.mode, EncodeRequest(request));
}

void WorkerAdvisor::Stop(Lane lane) {
    workers_->Stop(lane);
    asked_[LaneIndex(lane)] = false;
}

bool WorkerAdvisor::Working() const {
    return asked_[0] || asked_[1] || !found_.empty();
}

std::vector<Advice> WorkerAdvisor::Collect() {
    return std::exchange(found_, {});
}

// A way that does not read as one is dropped: the game waits for the next.
void WorkerAdvisor::Found(std::span<const std::uint8_t> advice) {
    if (std::optional<Advice> found = DecodeAdvice(advice)) {
        found_.push_back(std::move(*found));
    }
}

void WorkerAdvisor::Answered(Lane lane) {
    asked_[LaneIndex(lane)] = false;
}

} // namespace kelmory
