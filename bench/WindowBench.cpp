// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

// The game in its real window, on OpenGL and the real clock. Start-up without the splash's
// wait: showing the window, making the device and the vertex buffer, the first scramble and
// the first frame presented. A move: how many frames it presents and how far apart (the
// longest gap between two frames is what a player sees as a stutter), and what is drawn while
// the game stands idle afterwards (counters of each benchmark); with the solver's tables in
// the cache, while the solver searches (Boa, a new puzzle before each move, so that par is
// being searched for), and while a first run builds the tables (an empty cache folder). Every
// wait blocks until an event comes, so that the benchmark itself leaves the processor to the
// game. Needs a display (run under xvfb-run).

#include "app/GameWindow.h"
#include "bench/YesDialogs.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <functional>
#include <memory>

namespace kelmory {
namespace {

// The game's window, writing down when each frame is drawn.
class TimedWindow final : public GameWindow {
public:
    using GameWindow::GameWindow;
    std::vector<qint64> drawnAt; // nanoseconds on `clock`, as each frame begins
    qint64 firstPresentedAt = -1; // and as the first one has been presented
    QElapsedTimer clock;
    std::function<void()> drawn; // called after each frame

protected:
    std::optional<std::string> RenderPuzzle(const Frame& frame) override {
        drawnAt.push_back(clock.nsecsElapsed());
        std::optional<std::string> failure = GameWindow::RenderPuzzle(frame);
        if (firstPresentedAt < 0) {
            firstPresentedAt = clock.nsecsElapsed();
        }
        if (drawn) {
            drawn();
        }
        return failure;
    }
};

// Runs the event loop, blocked while no event comes, until `done` (looked at after each
// frame drawn and every 15 ms) or the time is up.
void RunEventsUntil(TimedWindow* window, const std::function<bool()>& done, int milliseconds) {
    if (done && done()) {
        return;
    }
    QEventLoop loop;
    const auto check = [&] {
        if (done && done()) {
            loop.quit();
        }
    };
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &loop, check);
    if (done) {
        look.start(15);
    }
    if (window != nullptr) {
        window->drawn = check;
    }
    loop.exec();
    if (window != nullptr) {
        window->drawn = nullptr;
    }
}

void RunEventsFor(int milliseconds) {
    RunEventsUntil(nullptr, {}, milliseconds);
}

YesDialogs yesDialogs;

// A game window started without the splash, its clock running; none, and the benchmark
// skipped, when the game cannot start.
std::unique_ptr<TimedWindow> StartedWithoutSplash(benchmark::State& state) {
    GameWindow::Options options;
    options.splashTime = GameTime{};
    options.dialogs = &yesDialogs;
    auto window = std::make_unique<TimedWindow>(std::move(options));
    window->clock.start();
    if (!window->Start()) {
        state.SkipWithError("the game could not start");
        return nullptr;
    }
    return window;
}

// Timed from before the window is made until its first frame has been presented: what the
// game does once that frame is on screen (the solver's start among it) is not start-up.
void BM_StartUpToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        QElapsedTimer startUp;
        startUp.start();
        std::unique_ptr<TimedWindow> window = StartedWithoutSplash(state);
        if (!window) {
            return;
        }
        const qint64 windowClockBegan = startUp.nsecsElapsed() - window->clock.nsecsElapsed();
        RunEventsUntil(
            window.get(), [&] { return window->firstPresentedAt >= 0; }, 10000);
        state.SetIterationTime(
            static_cast<double>(windowClockBegan + window->firstPresentedAt) / 1e9);
        window->hide();
        QApplication::processEvents();
        window.reset();
    }
}
BENCHMARK(BM_StartUpToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10)->UseManualTime();

// What the solver is doing while the moves are made.
enum class Solver {
    AtRest,    // the tables in the cache, and par found before the moves
    Searching, // Boa, and a new puzzle before each move: par is searched for meanwhile
    Building,  // a first run: an empty cache folder, the tables being built
};

// Presses the first of `buttons` that is enabled, each run: a slide goes whichever way the
// empty cell allows.
void MoveInTheWindow(benchmark::State& state, std::initializer_list<const char*> buttons,
                     Solver solver) {
    QTemporaryDir emptyCache;
    const QByteArray cacheBefore = qgetenv("XDG_CACHE_HOME");
    if (solver == Solver::Building) {
        qputenv("XDG_CACHE_HOME", emptyCache.path().toLocal8Bit());
    }
    const std::unique_ptr<TimedWindow> started = StartedWithoutSplash(state);
    if (solver == Solver::Building) {
        qputenv("XDG_CACHE_HOME", cacheBefore);
    }
    if (!started) {
        return;
    }
    TimedWindow& window = *started;
    if (solver == Solver::Searching) {
        window.chooseMode(PuzzleMode::Boa);
    }
    RunEventsFor(solver == Solver::AtRest ? 3000 : 500);
    const auto enabledButton = [&]() -> QPushButton* {
        for (const char* name : buttons) {
            auto* button = window.findChild<QPushButton*>(QString::fromLatin1(name));
            if (button->isEnabled()) {
                return button;
            }
        }
        return nullptr;
    };
    const auto searching = [&] {
        const std::optional<Par> par = window.game().ParKnown();
        return !par || !par->exact;
    };
    double frames = 0, shortest = 1e9, longest = 0, idleFrames = 0, whileSolving = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (solver == Solver::Searching) {
            window.newPuzzle();
            RunEventsFor(50); // the search under way
        }
        QPushButton* pressed = enabledButton();
        state.ResumeTiming();
        if (pressed == nullptr) {
            state.SkipWithError("no button to press");
            return;
        }
        window.drawnAt.clear();
        pressed->click();
        RunEventsUntil(
            &window, [&] { return !window.game().Busy(); }, 10000);
        state.PauseTiming();
        const bool tablesBeingBuilt =
            solver == Solver::Building &&
            QDir(emptyCache.path() + QStringLiteral("/Kelmory/solver-tables"))
                .entryList({QStringLiteral("asps-*.table")})
                .isEmpty();
        whileSolving += (solver == Solver::Searching && searching()) || tablesBeingBuilt ? 1 : 0;
        frames += static_cast<double>(window.drawnAt.size());
        for (std::size_t i = 1; i < window.drawnAt.size(); ++i) {
            const double apart =
                static_cast<double>(window.drawnAt[i] - window.drawnAt[i - 1]) / 1e6;
            shortest = std::min(shortest, apart);
            longest = std::max(longest, apart);
        }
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
    if (solver != Solver::AtRest) {
        // How many of the moves the solver was at work through (searching, or building).
        state.counters["moves_while_solving"] = whileSolving;
    }
}

void BM_TurnInTheWindow(benchmark::State& state) {
    MoveInTheWindow(state, {"cmdTop_0"}, Solver::AtRest);
}
BENCHMARK(BM_TurnInTheWindow)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SlideInTheWindow(benchmark::State& state) {
    MoveInTheWindow(state, {"cmdSlide_1", "cmdSlide_0"}, Solver::AtRest);
}
BENCHMARK(BM_SlideInTheWindow)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_TurnWhileSearching(benchmark::State& state) {
    MoveInTheWindow(state, {"cmdTop_0"}, Solver::Searching);
}
BENCHMARK(BM_TurnWhileSearching)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_SlideWhileSearching(benchmark::State& state) {
    MoveInTheWindow(state, {"cmdSlide_1", "cmdSlide_0"}, Solver::Searching);
}
BENCHMARK(BM_SlideWhileSearching)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_TurnWhileTablesAreBuilt(benchmark::State& state) {
    MoveInTheWindow(state, {"cmdTop_0"}, Solver::Building);
}
BENCHMARK(BM_TurnWhileTablesAreBuilt)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_SlideWhileTablesAreBuilt(benchmark::State& state) {
    MoveInTheWindow(state, {"cmdSlide_1", "cmdSlide_0"}, Solver::Building);
}
BENCHMARK(BM_SlideWhileTablesAreBuilt)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
} // namespace kelmory

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
