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
//   BM_ExactPar/<mode>       a new puzzle to exact par, as the game has it (a
//                            BackgroundAdvisor's par lane, tables read from their files):
//                            seconds for each of 100 scrambles (fixed seeds), p50, p90 and
//                            the longest, and the average par
//   BM_ExactParBoards/<mode> the same searches counted in millions of boards looked at
//   BM_FirstRunTables/<mode> a first run's tables for the mode, the first ones and the game's,
//                            built into an empty folder: CPU seconds of all threads
// BENCH_SEEDS=first-last runs other seeds; BENCH_VERBOSE=1 tells each scramble's figures.
// Tables are kept in the folder the game shares with the developer programs
// (SharedTableFolder), so only the first run builds them. Build in Release for figures.

#include "bench/Samples.h"
#include "game/Game.h"
#include "solver/BackgroundAdvisor.h"
#include "solver/Search.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <numeric>
#include <sys/resource.h>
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

// The puzzle of one fixed seed, as the game makes a new one.
PackedBoard Scrambled(PuzzleMode mode, std::uint64_t seed) {
    StandardRandom random;
    random.Seed(seed);
    SliderHandling model(random);
    model.ResetPuzzle(mode);
    model.ScramblePuzzle();
    return PackedBoard::From(model.Grid());
}

// With BENCH_VERBOSE set, what each scramble took, on the error stream.
void Tell(const char* format, auto... values) {
    if (std::getenv("BENCH_VERBOSE")) {
        std::fprintf(stderr, format, values...);
    }
}

void ReportSpread(benchmark::State& state, const std::string& name,
                  const std::vector<double>& values) {
    state.counters[name + "_p50"] = Percentile(values, 50);
    state.counters[name + "_p90"] = Percentile(values, 90);
    state.counters[name + "_max"] = *std::max_element(values.begin(), values.end());
}

// A new puzzle to exact par, as the game has it: a BackgroundAdvisor over the game's
// tables, read from their files, asked on the par lane as the game asks at each new puzzle,
// its mailbox looked at every millisecond. Seconds per scramble; BENCH_CAP (seconds) gives
// up on a scramble after that long (it counts as that long, and in `given_up`).
void BM_ExactPar(benchmark::State& state) {
    const PuzzleMode mode = ModeOf(state);
    SharedTables(mode); // built and kept, if not yet
    auto shelf = std::make_shared<TableShelf>(GameTablePlan, SharedTableFolder(),
                                              std::thread::hardware_concurrency(), FirstTablePlan);
    shelf->Prepare(mode);
    shelf->WaitStrongest(mode, {});
    BackgroundAdvisor advisor(shelf);
    const char* capText = std::getenv("BENCH_CAP");
    const double cap = capText ? std::atof(capText) : 1e9;
    const auto [first, last] = Seeds();
    std::vector<double> seconds;
    double pars = 0;
    int givenUp = 0;
    for (auto _ : state) {
        seconds.clear();
        for (std::uint64_t seed = first; seed <= last; ++seed) {
            const PackedBoard board = Scrambled(mode, seed);
            const Clock::time_point start = Clock::now();
            advisor.Ask(Advisor::Lane::Par, AdviceRequest{seed, mode, board.Grid(), {}, 0});
            std::optional<std::size_t> par;
            double elapsed = 0;
            while (!par && elapsed < cap) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                for (const Advice& advice : advisor.Collect()) {
                    if (advice.fewest) {
                        par = advice.moves.size();
                    }
                }
                elapsed = Milliseconds(Clock::now() - start) / 1000;
            }
            if (!par) {
                advisor.Stop(Advisor::Lane::Par);
                ++givenUp;
            }
            seconds.push_back(std::min(elapsed, cap));
            pars += static_cast<double>(par.value_or(0));
            Tell("seed %lu par %zu %.3f s\n", static_cast<unsigned long>(seed), par.value_or(0),
                 seconds.back());
        }
    }
    ReportSpread(state, "s", seconds);
    state.counters["par"] = pars / static_cast<double>(seconds.size());
    state.counters["given_up"] = givenUp;
}
BENCHMARK(BM_ExactPar)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// The same searches one after the other on this thread, counted in boards looked at (the
// quick way, then the shortest): figures that a busy machine does not change. Millions.
void BM_ExactParBoards(benchmark::State& state) {
    const PuzzleMode mode = ModeOf(state);
    const std::shared_ptr<const ModeTables> tables = SharedTables(mode);
    const auto [first, last] = Seeds();
    std::vector<double> boards;
    for (auto _ : state) {
        boards.clear();
        for (std::uint64_t seed = first; seed <= last; ++seed) {
            const PackedBoard board = Scrambled(mode, seed);
            const std::optional<SearchResult> quick = QuickPath(*tables, board);
            const std::optional<SearchResult> fewest =
                FewestMoves(tables->Bound(), board, &quick->moves);
            boards.push_back(static_cast<double>(quick->boards + fewest->boards) / 1e6);
            Tell("seed %lu quick %zu par %zu boards %.3f M\n", static_cast<unsigned long>(seed),
                 quick->moves.size(), fewest->moves.size(), boards.back());
        }
    }
    ReportSpread(state, "Mboards", boards);
    state.counters["Mboards_sum"] = std::accumulate(boards.begin(), boards.end(), 0.0);
}
BENCHMARK(BM_ExactParBoards)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

// CPU seconds of this process, all its threads.
double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// A first run's tables for a mode, as the game makes them: the first ones and the game's,
// built side by side into an empty folder and written there. The CPU time of all threads,
// and the time until the game's tables are there, in seconds.
void BM_FirstRunTables(benchmark::State& state) {
    const PuzzleMode mode = ModeOf(state);
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "kelmory-bench-first-run";
    double cpu = 0;
    for (auto _ : state) {
        std::filesystem::remove_all(folder);
        const double cpuBefore = CpuSeconds();
        {
            TableShelf shelf(GameTablePlan, folder, std::thread::hardware_concurrency(),
                             FirstTablePlan);
            shelf.Prepare(mode);
            shelf.WaitStrongest(mode, {});
        } // the first tables' thread joined: done, or stopped when they are not wanted
        cpu = CpuSeconds() - cpuBefore;
    }
    std::filesystem::remove_all(folder);
    state.counters["cpu_s"] = cpu;
}
BENCHMARK(BM_FirstRunTables)
    ->Arg(0)
    ->Arg(1)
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
