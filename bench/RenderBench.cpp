// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

// The cost of one frame: on Mesa's software rasteriser off screen, up to the end of the
// GPU's work, and on the recording backend (the frame code's own CPU cost).
// Needs a display (run under xvfb-run).

#include "model/SliderHandling.h"
#include "render/PuzzleRenderer.h"
#include "render/opengl/OffscreenTarget.h"
#include "render/opengl/OpenGLDirect3D.h"
#include "render/recording/RecordingDirect3D.h"

#include <QGuiApplication>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <benchmark/benchmark.h>

namespace kelmory {
namespace {

struct SolvedBoa final : FrameSource {
    SolvedBoa() {
        SliderHandling model;
        model.ResetPuzzle(BoaMode);
        grid = model.Grid();
    }
    const TileGrid& Grid() const override { return grid; }
    PuzzleMode Mode() const override { return BoaMode; }
    std::int16_t RotateValue() const override { return 37; }
    std::int16_t ViewValue() const override { return 20; }
    TileGrid grid;
};

void BM_FrameOnOpenGL(benchmark::State& state) {
    SolvedBoa source;
    OffscreenTarget target(QSize(480, 360));
    PuzzleRenderer renderer([] { return std::make_unique<OpenGLDirectX8>(); }, source);
    if (!renderer.InitDirect3D(&target) || !renderer.BuildVertexBuffer()) {
        state.SkipWithError("no OpenGL 3.3 device");
        return;
    }
    for (auto _ : state) {
        renderer.RenderPuzzle(NothingMoves, 0);
        QOpenGLContext::currentContext()->functions()->glFinish();
    }
}
BENCHMARK(BM_FrameOnOpenGL)->Unit(benchmark::kMillisecond);

void BM_FrameOnRecorder(benchmark::State& state) {
    SolvedBoa source;
    auto log = std::make_shared<CallLog>();
    PuzzleRenderer renderer([log] { return std::make_unique<RecordingDirectX8>(log); }, source);
    renderer.InitDirect3D(nullptr);
    renderer.BuildVertexBuffer();
    for (auto _ : state) {
        log->calls.clear(); // keeps its capacity: the recorder's own cost stays small
        renderer.RenderPuzzle(NothingMoves, 0);
    }
}
BENCHMARK(BM_FrameOnRecorder)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace kelmory

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
