// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

// Start-up without the splash's wait: showing the window, making the OpenGL device and the
// vertex buffer, the first scramble and the first frame of the puzzle presented (a splash of
// 0 ms). Needs a display (run under xvfb-run).

#include "app/GameWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>

namespace kelmory {
namespace {

// The game's window, telling when it has drawn its first frame.
class TimedWindow final : public GameWindow {
public:
    using GameWindow::GameWindow;
    bool drawn = false;

protected:
    std::optional<std::string> RenderPuzzle(const Frame& frame) override {
        drawn = true;
        return GameWindow::RenderPuzzle(frame);
    }
};

void BM_StartUpToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        GameWindow::Options options;
        options.splashTime = GameTime{};
        TimedWindow window(std::move(options));
        if (!window.Start()) {
            state.SkipWithError("the game could not start");
            return;
        }
        QElapsedTimer waited;
        waited.start();
        while (!window.drawn && waited.elapsed() < 10000) {
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        }
        state.PauseTiming();
        window.hide();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUpToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
} // namespace kelmory

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
