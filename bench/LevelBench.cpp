// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

// Puzzles by level, on the game's own tables read from their files (built there on the
// first run, see SolverBench):
//   BM_LevelPuzzle/<mode>/<level>  the choice of a level to a puzzle of proven par: ms for
//                                  each of 100 seeds (1 to 100), p50, p90 and the longest,
//                                  the boards drawn on average and the average par
//   BM_WalkPar/<mode>/<length>     par of 100 walks of that many moves (no board passed
//                                  twice), lowest, p10, p50, p90 and highest, to choose
//                                  the levels' bands from
// BENCH_SEEDS=first-last runs other seeds. Build in Release for figures.

#include "bench/Samples.h"
#include "solver/PuzzleMaker.h"
#include "solver/TableShelf.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace kelmory {
namespace {

using Clock = std::chrono::steady_clock;

PuzzleMode ModeOf(const benchmark::State& state) {
    return state.range(0) == 0 ? PuzzleMode::Asps : PuzzleMode::Boa;
}

std::shared_ptr<const ModeTables> SharedTables(PuzzleMode mode) {
    TableShelf shelf(GameTablePlan, SharedTableFolder(), std::thread::hardware_concurrency());
    shelf.Prepare(mode);
    return shelf.Wait(mode, {});
}

void BM_LevelPuzzle(benchmark::State& state) {
    const PuzzleMode mode = ModeOf(state);
    const int level = static_cast<int>(state.range(1));
    const std::shared_ptr<const ModeTables> tables = SharedTables(mode);
    const auto [first, last] = Seeds();
    std::vector<double> times;
    double tries = 0;
    double pars = 0;
    for (auto _ : state) {
        times.clear();
        tries = 0;
        pars = 0;
        for (std::uint64_t seed = first; seed <= last; ++seed) {
            const Clock::time_point start = Clock::now();
            const std::optional<MadePuzzle> made =
                MakePuzzle(tables->Bound(), LevelBand(level), seed);
            times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            tries += made->tries;
            pars += static_cast<double>(made->way.size());
        }
    }
    const auto count = static_cast<double>(times.size());
    state.counters["p50_ms"] = Percentile(times, 50);
    state.counters["p90_ms"] = Percentile(times, 90);
    state.counters["max_ms"] = Percentile(times, 100);
    state.counters["tries"] = tries / count;
    state.counters["par"] = pars / count;
}
BENCHMARK(BM_LevelPuzzle)
    ->ArgsProduct({{0, 1}, {0, 1, 2, 3, 4}})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

void BM_WalkPar(benchmark::State& state) {
    const PuzzleMode mode = ModeOf(state);
    const int length = static_cast<int>(state.range(1));
    const std::shared_ptr<const ModeTables> tables = SharedTables(mode);
    const auto [first, last] = Seeds();
    std::vector<double> pars;
    for (auto _ : state) {
        pars.clear();
        for (std::uint64_t seed = first; seed <= last; ++seed) {
            PuzzleRandom random(seed);
            const Walk walk = WalkFromSolved(mode, length, random);
            pars.push_back(static_cast<double>(
                FewestMoves(tables->Bound(), walk.board, &walk.back)->moves.size()));
        }
    }
    state.counters["lowest"] = Percentile(pars, 0);
    state.counters["p10"] = Percentile(pars, 10);
    state.counters["p50"] = Percentile(pars, 50);
    state.counters["p90"] = Percentile(pars, 90);
    state.counters["highest"] = Percentile(pars, 100);
}
BENCHMARK(BM_WalkPar)
    ->ArgsProduct({{0, 1}, {8, 16, 24, 32, 40, 48}})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

} // namespace
} // namespace kelmory

BENCHMARK_MAIN();
