// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

// The model's work per player action: a scramble (New Puzzle, mode change) and the solved
// test (after every move).
#include "model/SliderHandling.h"

#include <benchmark/benchmark.h>

namespace kelmory {
namespace {

void BM_ScramblePuzzle(benchmark::State& state) {
    SliderHandling model;
    model.InitPuzzle(PuzzleMode::Boa);
    for (auto _ : state) {
        model.ScramblePuzzle();
        benchmark::DoNotOptimize(model.Grid());
    }
}
BENCHMARK(BM_ScramblePuzzle);

void BM_IsSolvedOnSolvedAsps(benchmark::State& state) {
    SliderHandling model;
    model.ResetPuzzle(PuzzleMode::Asps);
    for (auto _ : state) {
        benchmark::DoNotOptimize(model.IsSolved(PuzzleMode::Asps));
    }
}
BENCHMARK(BM_IsSolvedOnSolvedAsps);

} // namespace
} // namespace kelmory
