// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

// The game in its real window, on OpenGL and the real clock. Start-up without the splash's
// wait: showing the window, making the device and the vertex buffer, the first scramble and
// the first frame presented. A move: how many frames it presents and how far apart, and what
// is drawn while the game stands idle afterwards (counters of each benchmark). Needs a
// display (run under xvfb-run).

#include "app/GameWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>

namespace kelmory {
namespace {

// The game's window, writing down when each frame is drawn.
class TimedWindow final : public GameWindow {
public:
    using GameWindow::GameWindow;
    std::vector<qint64> drawnAt; // nanoseconds on `clock`
    QElapsedTimer clock;

protected:
    std::optional<std::string> RenderPuzzle(const Frame& frame) override {
        drawnAt.push_back(clock.nsecsElapsed());
        return GameWindow::RenderPuzzle(frame);
    }
};

void RunEventsFor(qint64 milliseconds) {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < milliseconds) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
}

// A game window started without the splash, its clock running; none, and the benchmark
// skipped, when the game cannot start.
std::unique_ptr<TimedWindow> StartedWithoutSplash(benchmark::State& state) {
    GameWindow::Options options;
    options.splashTime = GameTime{};
    auto window = std::make_unique<TimedWindow>(std::move(options));
    window->clock.start();
    if (!window->Start()) {
        state.SkipWithError("the game could not start");
        return nullptr;
    }
    return window;
}

void BM_StartUpToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        const std::unique_ptr<TimedWindow> window = StartedWithoutSplash(state);
        if (!window) {
            return;
        }
        QElapsedTimer waited;
        waited.start();
        while (window->drawnAt.empty() && waited.elapsed() < 10000) {
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        }
        state.PauseTiming();
        window->hide();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUpToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

// Presses the first of `buttons` that is enabled, each run: a slide goes whichever way the
// empty cell allows.
void MoveInTheWindow(benchmark::State& state, std::initializer_list<const char*> buttons) {
    const std::unique_ptr<TimedWindow> started = StartedWithoutSplash(state);
    if (!started) {
        return;
    }
    TimedWindow& window = *started;
    RunEventsFor(500);
    const auto enabledButton = [&]() -> QPushButton* {
        for (const char* name : buttons) {
            auto* button = window.findChild<QPushButton*>(QString::fromLatin1(name));
            if (button->isEnabled()) {
                return button;
            }
        }
        return nullptr;
    };
    double frames = 0, shortest = 1e9, longest = 0, idleFrames = 0;
    for (auto _ : state) {
        QPushButton* pressed = enabledButton();
        if (pressed == nullptr) {
            state.SkipWithError("no button to press");
            return;
        }
        window.drawnAt.clear();
        pressed->click();
        while (window.game().Busy()) {
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        }
        frames += static_cast<double>(window.drawnAt.size());
        for (std::size_t i = 1; i < window.drawnAt.size(); ++i) {
            const double apart =
                static_cast<double>(window.drawnAt[i] - window.drawnAt[i - 1]) / 1e6;
            shortest = std::min(shortest, apart);
            longest = std::max(longest, apart);
        }
        state.PauseTiming();
        const std::size_t before = window.drawnAt.size();
        RunEventsFor(300);
        idleFrames += static_cast<double>(window.drawnAt.size() - before);
        state.ResumeTiming();
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["frames"] = frames / runs;
    state.counters["ms_apart_min"] = shortest;
    state.counters["ms_apart_max"] = longest;
    state.counters["idle_frames"] = idleFrames / runs;
}

void BM_TurnInTheWindow(benchmark::State& state) {
    MoveInTheWindow(state, {"cmdTop_0"});
}
BENCHMARK(BM_TurnInTheWindow)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SlideInTheWindow(benchmark::State& state) {
    MoveInTheWindow(state, {"cmdSlide_1", "cmdSlide_0"});
}
BENCHMARK(BM_SlideInTheWindow)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
} // namespace kelmory

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
