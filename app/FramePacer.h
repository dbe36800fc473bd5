// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// Keeps each frame of an animation on screen for at least one refresh of the display.
// Presenting is not always tied to the refresh (a virtual display, many drivers); unpaced,
// the frames of a move would pass in a few milliseconds and the player would see none.
// Frames are started a refresh apart. Counting from the start of a frame, not from its
// presentation, means that where presenting does wait for the display, the pacer adds no
// wait of its own, and each frame still gets exactly one refresh.
// The wait does not process window events: clicks made meanwhile run afterwards, in order.

#include <chrono>
#include <functional>
#include <optional>

namespace kelmory {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    using Now = std::function<Clock::time_point()>;
    using SleepUntil = std::function<void(Clock::time_point)>;

    // The clock and the sleep are the real ones unless a test gives its own.
    FramePacer() : FramePacer(Clock::now) {}
    explicit FramePacer(Now now, SleepUntil sleepUntil = nullptr);

    // A display that refreshes `hertz` times a second; 60 when it does not say (0 or less).
    void SetRefreshRate(double hertz);
    Clock::duration FrameTime() const { return frameTime_; }

    // Before drawing a frame that follows an animation frame: waits until a refresh has
    // passed since that one was begun.
    void WaitForNextFrame();
    // An animation frame is about to be drawn and presented.
    void FrameBegins();
    // The animation is over; the next frame need not wait.
    void Stop() { lastBegun_.reset(); }

private:
    Now now_;
    SleepUntil sleepUntil_;
    Clock::duration frameTime_;
    std::optional<Clock::time_point> lastBegun_;
};

} // namespace kelmory
