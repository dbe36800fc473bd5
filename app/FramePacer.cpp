// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "FramePacer.h"

#include <thread>

namespace kelmory {

namespace {

constexpr double DefaultRefreshRate = 60;

FramePacer::Clock::duration FrameTimeAt(double hertz) {
    // Written as "greater than 0" so that a rate that is not a number also falls back to the
    // default.
    const double rate = hertz > 0 ? hertz : DefaultRefreshRate;
    return std::chrono::duration_cast<FramePacer::Clock::duration>(
        std::chrono::duration<double>(1.0 / rate));
}

} // namespace

FramePacer::FramePacer(Now now, SleepUntil sleepUntil)
    : now_(std::move(now)), sleepUntil_(std::move(sleepUntil)),
      frameTime_(FrameTimeAt(DefaultRefreshRate)) {
    if (!sleepUntil_) {
        sleepUntil_ = [](Clock::time_point until) { std::this_thread::sleep_until(until); };
    }
}

void FramePacer::SetRefreshRate(double hertz) {
    frameTime_ = FrameTimeAt(hertz);
}

void FramePacer::WaitForNextFrame() {
    if (!lastBegun_) {
        return;
    }
    // At 60 Hz a frame is due about 16.7 ms after the last began: if drawing and presenting took 5
    // ms, some 11.7 ms are slept; if they took 20 ms, none.
    const Clock::time_point due = *lastBegun_ + frameTime_;
    if (now_() < due) {
        sleepUntil_(due);
    }
}

void FramePacer::FrameBegins() {
    lastBegun_ = now_();
}

} // namespace kelmory
