// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "PageWorkers.h"

#include <emscripten/emscripten.h>

// SolverBridge.js: the workers.
extern "C" {
void kelmory_solver_prepare(int mode);
int kelmory_solver_ask(int lane, int mode, const std::uint8_t* request, int size);
void kelmory_solver_stop(int lane);
}

namespace kelmory {

namespace {

int LaneCode(Advisor::Lane lane) {
    return lane == Advisor::Lane::Par ? 0 : 1;
}

class PageSolverWorkers final : public SolverWorkers {
public:
    void Prepare(PuzzleMode mode) override { kelmory_solver_prepare(ModeCode(mode)); }
    bool Ask(Advisor::Lane lane, PuzzleMode mode, std::span<const std::uint8_t> request) override {
        return kelmory_solver_ask(LaneCode(lane), ModeCode(mode), request.data(),
                                  static_cast<int>(request.size())) != 0;
    }
    void Stop(Advisor::Lane lane) override { kelmory_solver_stop(LaneCode(lane)); }
};

// Where the workers' words go: the advisor lives as long as the page.
std::weak_ptr<WorkerAdvisor>& Listener() {
    static std::weak_ptr<WorkerAdvisor> advisor;
    return advisor;
}

Advisor::Lane LaneFromCode(int code) {
    return code == 0 ? Advisor::Lane::Par : Advisor::Lane::Hint;
}

} // namespace

std::shared_ptr<WorkerAdvisor> MakePageAdvisor() {
    auto advisor = std::make_shared<WorkerAdvisor>(std::make_unique<PageSolverWorkers>());
    Listener() = advisor;
    return advisor;
}

} // namespace kelmory

// SolverBridge.js calls these with what a lane's worker says.
extern "C" {

EMSCRIPTEN_KEEPALIVE void kelmory_solver_found(const std::uint8_t* advice, int size) {
    if (const auto advisor = kelmory::Listener().lock(); advisor && size >= 0) {
        advisor->Found(std::span(advice, static_cast<std::size_t>(size)));
    }
}

EMSCRIPTEN_KEEPALIVE void kelmory_solver_answered(int lane) {
    if (const auto advisor = kelmory::Listener().lock()) {
        advisor->Answered(kelmory::LaneFromCode(lane));
    }
}

} // extern "C"
