// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

// The solver's costs, on the game's own tables (see solver/SolverTables.h):
//   BM_BuildTables/<mode>    building a mode's tables from nothing: time, and bytes kept
//   BM_LoadTables/<mode>     reading them back from their files
//   BM_QuickHint/<mode>/<first>  the first hint of a new puzzle: a QuickPath from each of
//                            100 scrambles (fixed seeds), p50, p90 and the longest in ms, the
//                            moves on average, and the moves over par on average when
//                            BENCH_PAR is set (slow in Boa); on the first tables (1), which
//                            serve while the game's (0) are built on the first run
//   BM_FirstHint/<mode>/<warm>  the game from Start to its first hint, tables read from
//                            their files (warm, 1) or built (cold, 0): ms after the splash's
//                            two seconds (Boa: after the mode is chosen, once the splash is
//                            over), and from Start
// Tables are kept in the folder the game shares with the developer programs
// (SharedTableFolder), so only the first run builds them. Build in Release for figures.

#include "game/Game.h"
#include "solver/BackgroundAdvisor.h"
#include "solver/Search.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <thread>

namespace kelmory {
namespace {

using Clock = std::chrono::steady_clock;

PuzzleMode ModeOf(const benchmark::State& state) {
    return state.range(0) == 0 ? PuzzleMode::Asps : PuzzleMode::Boa;
}

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

std::shared_ptr<const ModeTables> SharedTables(PuzzleMode mode) {
    TableShelf shelf(GameTablePlan, SharedTableFolder(), std::thread::hardware_concurrency());
    shelf.Prepare(mode);
    return shelf.Wait(mode, {});
}

std::shared_ptr<const ModeTables> BuiltTables(const TablePlan& plan) {
    std::vector<PatternTable> tables;
    for (const Pattern& pattern : plan.patterns) {
        tables.push_back(*PatternTable::Build(pattern, std::thread::hardware_concurrency()));
    }
    return std::make_shared<const ModeTables>(plan, std::move(tables));
}

// Sorted; the percentile p (0 to 100) of them.
double Percentile(std::vector<double> values, int p) {
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, values.size() * static_cast<std::size_t>(p) / 100)];
}

void BM_BuildTables(benchmark::State& state) {
    const TablePlan plan = GameTablePlan(ModeOf(state));
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        for (const Pattern& pattern : plan.patterns) {
            const std::optional<PatternTable> table =
                PatternTable::Build(pattern, std::thread::hardware_concurrency());
            bytes += table->Bytes().size();
        }
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_BuildTables)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void BM_LoadTables(benchmark::State& state) {
    SharedTables(ModeOf(state)); // built and kept, if not yet
    for (auto _ : state) {
        benchmark::DoNotOptimize(SharedTables(ModeOf(state)));
    }
}
BENCHMARK(BM_LoadTables)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_QuickHint(benchmark::State& state) {
    const PuzzleMode mode = ModeOf(state);
    const std::shared_ptr<const ModeTables> tables =
        state.range(1) == 1 ? BuiltTables(FirstTablePlan(mode)) : SharedTables(mode);
    const bool withPar = std::getenv("BENCH_PAR") != nullptr;
    std::vector<double> times;
    double movesOver = 0;
    double moves = 0;
    for (auto _ : state) {
        times.clear();
        movesOver = 0;
        moves = 0;
        for (std::uint64_t seed = 1; seed <= 100; ++seed) {
            StandardRandom random;
            random.Seed(seed);
            SliderHandling model(random);
            model.ResetPuzzle(mode);
            model.ScramblePuzzle();
            const PackedBoard board = PackedBoard::From(model.Grid());
            const Clock::time_point start = Clock::now();
            const std::optional<SearchResult> way = QuickPath(*tables, board);
            times.push_back(Milliseconds(Clock::now() - start));
            moves += static_cast<double>(way->moves.size());
            if (withPar) {
                movesOver += static_cast<double>(
                    way->moves.size() -
                    FewestMoves(tables->Bound(), board, &way->moves)->moves.size());
            }
        }
    }
    state.counters["p50_ms"] = Percentile(times, 50);
    state.counters["p90_ms"] = Percentile(times, 90);
    state.counters["max_ms"] = *std::max_element(times.begin(), times.end());
    state.counters["moves"] = moves / 100;
    if (withPar) {
        state.counters["over_par"] = movesOver / 100;
    }
}
BENCHMARK(BM_QuickHint)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

// state.range(1): 1 warm (tables in their files), 0 cold (a folder of its own, empty).
void BM_FirstHint(benchmark::State& state) {
    const PuzzleMode mode = ModeOf(state);
    const bool warm = state.range(1) == 1;
    if (warm) {
        SharedTables(mode);
    }
    const std::filesystem::path cold =
        std::filesystem::temp_directory_path() / "kelmory-bench-tables";
    double fromStart = 0;
    double afterSplash = 0;
    for (auto _ : state) {
        std::filesystem::remove_all(cold);
        auto shelf =
            std::make_shared<TableShelf>(GameTablePlan, warm ? SharedTableFolder() : cold,
                                         std::thread::hardware_concurrency(), FirstTablePlan);
        Game game(GameOptions{nullptr, std::chrono::seconds(2),
                              std::make_shared<BackgroundAdvisor>(shelf)});
        const Clock::time_point start = Clock::now();
        Clock::time_point ready = start + std::chrono::seconds(2); // the splash's end
        game.Start(start.time_since_epoch());
        const auto tick = [&] { game.Tick(Clock::now().time_since_epoch()); };
        if (mode == PuzzleMode::Boa) {
            while (game.Phase() == GamePhase::Splash) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                tick();
            }
            game.ChooseMode(PuzzleMode::Boa); // asks first: the scramble is unsaved
            game.Reply(true);
            ready = Clock::now(); // a Boa puzzle from here
        }
        while (!game.BestRoute() || game.Mode() != mode) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            tick();
        }
        fromStart = Milliseconds(Clock::now() - start);
        afterSplash = std::max(0.0, Milliseconds(Clock::now() - ready));
    }
    std::filesystem::remove_all(cold);
    state.counters["from_start_ms"] = fromStart;
    state.counters["after_splash_ms"] = afterSplash;
}
BENCHMARK(BM_FirstHint)
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

} // namespace
} // namespace kelmory

BENCHMARK_MAIN();
