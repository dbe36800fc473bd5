// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

// Start-up without the splash's wait: showing the window, making the OpenGL device and the
// vertex buffer, the first scramble and the first frame (frmSlider::Load with a splash of
// 0 ms). Needs a display (run under xvfb-run).

#include "app/frmSlider.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace kelmory {
namespace {

void BM_StartUpToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        frmSlider::Options options;
        options.splashMilliseconds = 0;
        frmSlider window(std::move(options));
        if (!window.Load()) {
            state.SkipWithError("the game could not start");
            return;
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
