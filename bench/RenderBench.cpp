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

// The solved Boa, seen a little turned and from a little above.
Frame SolvedBoa() {
    SliderHandling model;
    model.ResetPuzzle(PuzzleMode::Boa);
    return Frame{BoardFrame{model.Grid(), PuzzleMode::Boa, MovingPart::Nothing(), 0},
                 ViewValues{37, 20}};
}

void BM_FrameOnOpenGL(benchmark::State& state) {
    const Frame frame = SolvedBoa();
    OffscreenTarget target(QSize(480, 360));
    PuzzleRenderer renderer([] { return std::make_unique<OpenGLDirectX8>(); });
    if (!renderer.Device().InitDirect3D(&target) || !renderer.Device().BuildVertexBuffer()) {
        state.SkipWithError("no OpenGL 3.3 device");
        return;
    }
    for (auto _ : state) {
        renderer.RenderPuzzle(frame);
        QOpenGLContext::currentContext()->functions()->glFinish();
    }
}
BENCHMARK(BM_FrameOnOpenGL)->Unit(benchmark::kMillisecond);

void BM_FrameOnRecorder(benchmark::State& state) {
    const Frame frame = SolvedBoa();
    auto log = std::make_shared<CallLog>();
    PuzzleRenderer renderer([log] { return std::make_unique<RecordingDirectX8>(log); });
    renderer.Device().InitDirect3D(nullptr);
    renderer.Device().BuildVertexBuffer();
    for (auto _ : state) {
        log->calls.clear(); // keeps its capacity: the recorder's own cost stays small
        renderer.RenderPuzzle(frame);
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
