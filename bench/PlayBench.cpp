// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

// The game in its real window, on OpenGL and the real clock, played at random as a player
// might for minutes: the layer and slide buttons, Undo, hints, Solve, new puzzles. It says
// how much memory the game holds at rest before and after (resident and proportional, from
// /proc/self/smaps_rollup), the most it held meanwhile, how long each hint took to start
// its move, and how long a hint takes after a long rest. Run by hand, on a Release build,
// under a display:
//   xvfb-run -a build/release/bench/play_bench [--seconds 600] [--rest 60] [--seed 1]
//       [--evict] [--boa]
// --evict drops the solver's table files from the system's file cache before the hint
// after the rest, as a long rest under memory pressure would; --boa plays both modes.

#include "app/GameWindow.h"
#include "bench/YesDialogs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#if defined(__linux__)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace kelmory {
namespace {

struct Memory {
    double rss = 0; // MB
    double pss = 0;
    double peak = 0; // the most resident so far
};

double KilobytesOf(const std::string& file, const std::string& field) {
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(field, 0) == 0) {
            return std::stod(line.substr(field.size()));
        }
    }
    return 0;
}

Memory MemoryNow() {
    return {KilobytesOf("/proc/self/smaps_rollup", "Rss:") / 1024,
            KilobytesOf("/proc/self/smaps_rollup", "Pss:") / 1024,
            KilobytesOf("/proc/self/status", "VmHWM:") / 1024};
}

// The game's window, writing down when each frame is drawn.
class PlayedWindow final : public GameWindow {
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

// Runs the event loop for `milliseconds`, waiting for events rather than looking for them.
void Wait(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

bool AtRest(const GameWindow& window) {
    const Game& game = window.game();
    return !game.NextTick() && !game.Busy() && !game.Solving();
}

// Until the game has stood at rest (no move, no search) for `still` ms in a row.
void WaitForRest(const GameWindow& window, int still, int limit = 300000) {
    QElapsedTimer waited, resting;
    waited.start();
    resting.start();
    while (waited.elapsed() < limit) {
        Wait(50);
        if (!AtRest(window)) {
            resting.restart();
        } else if (resting.elapsed() >= still) {
            return;
        }
    }
}

// Until the move on its way, or Solve, has ended.
void WaitForMoves(const GameWindow& window) {
    QElapsedTimer waited;
    waited.start();
    while ((window.game().Busy() || window.game().Solving()) && waited.elapsed() < 120000) {
        Wait(5);
    }
}

QPushButton* Button(const GameWindow& window, const char* name) {
    auto* button = window.findChild<QPushButton*>(QString::fromLatin1(name));
    return button != nullptr && button->isEnabled() ? button : nullptr;
}

// A hint, and how long until its move's first frame (milliseconds; none when no move came
// within ten seconds).
std::optional<double> TimedHint(PlayedWindow& window) {
    const std::size_t before = window.drawnAt.size();
    const qint64 asked = window.clock.nsecsElapsed();
    window.hint();
    QElapsedTimer waited;
    waited.start();
    while (window.drawnAt.size() == before && waited.elapsed() < 10000) {
        Wait(1);
    }
    if (window.drawnAt.size() == before) {
        return std::nullopt;
    }
    return static_cast<double>(window.drawnAt[before] - asked) / 1e6;
}

// A layer turn or a slide, at random.
void RandomMove(PlayedWindow& window, std::mt19937& random) {
    static const char* const moves[] = {"cmdTop_0",    "cmdTop_1",   "cmdBottom_0",
                                        "cmdBottom_1", "cmdSlide_0", "cmdSlide_1"};
    for (;;) {
        if (QPushButton* button = Button(window, moves[random() % std::size(moves)])) {
            button->click();
            return;
        }
    }
}

void EvictTables() {
#if defined(__linux__)
    const std::filesystem::path folder =
        std::filesystem::path(
            QStandardPaths::writableLocation(QStandardPaths::CacheLocation).toStdString()) /
        "solver-tables";
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const int fd = ::open(entry.path().c_str(), O_RDONLY);
        if (fd >= 0) {
            ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
            ::close(fd);
        }
    }
#endif
}

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const auto at =
        static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(at, values.size() - 1)];
}

void Print(const char* what, const Memory& memory) {
    std::printf("%-34s RSS %6.1f MB   PSS %6.1f MB\n", what, memory.rss, memory.pss);
}

struct Settings {
    int seconds = 600;
    int rest = 60;
    unsigned seed = 1;
    bool evict = false;
    bool boa = false;
};

int Play(const Settings& settings) {
    YesDialogs dialogs;
    GameWindow::Options options;
    options.dialogs = &dialogs;
    PlayedWindow window(std::move(options));
    window.clock.start();
    if (!window.Start()) {
        std::fprintf(stderr, "play_bench: the game could not start\n");
        return 1;
    }
    Wait(2000 + 5000); // the splash, then five seconds
    const Memory before = MemoryNow();
    Print("at rest, 5 s after the splash:", before);

    std::mt19937 random(settings.seed);
    std::vector<double> hints;
    int actions = 0, hintCount = 0, solves = 0, newPuzzles = 0, modes = 0;
    double highest = before.rss;
    QElapsedTimer played;
    played.start();
    while (played.elapsed() < qint64{settings.seconds} * 1000) {
        WaitForMoves(window);
        const auto roll = random() % 100;
        if (roll < 60) {
            RandomMove(window, random);
        } else if (roll < 70) {
            window.undo();
        } else if (roll < 88) {
            ++hintCount;
            if (const std::optional<double> took = TimedHint(window)) {
                hints.push_back(*took);
            }
        } else if (roll < 92) {
            ++solves;
            window.solve();
        } else if (roll < 97 || !settings.boa) {
            ++newPuzzles;
            window.newPuzzle();
        } else {
            ++modes;
            window.chooseMode(window.game().Mode() == PuzzleMode::Asps ? PuzzleMode::Boa
                                                                       : PuzzleMode::Asps);
        }
        ++actions;
        Wait(static_cast<int>(150 + random() % 300));
        highest = std::max(highest, MemoryNow().rss);
    }
    WaitForMoves(window);
    WaitForRest(window, 5000);
    const Memory after = MemoryNow();
    std::printf("played %d s: %d actions (%d hints, %d solves, %d new puzzles, %d mode "
                "changes); at most %.1f MB resident\n",
                settings.seconds, actions, hintCount, solves, newPuzzles, modes, highest);
    std::printf("hints: %zu timed to their move's first frame: median %.1f ms, 90th "
                "percentile %.1f ms, longest %.1f ms\n",
                hints.size(), Percentile(hints, 0.5), Percentile(hints, 0.9),
                Percentile(hints, 1.0));
    Print("at rest after the play:", after);
    std::printf("%-34s RSS %+6.1f MB   PSS %+6.1f MB\n", "  change:", after.rss - before.rss,
                after.pss - before.pss);

    // A long rest, then a move off the way known, and a hint: a search from there.
    Wait(settings.rest * 1000);
    Print("after the long rest:", MemoryNow());
    if (settings.evict) {
        EvictTables();
    }
    RandomMove(window, random);
    WaitForMoves(window);
    const std::optional<double> afterRest = TimedHint(window);
    std::printf("hint after %d s of rest%s: %.1f ms\n", settings.rest,
                settings.evict ? " (tables out of the file cache)" : "",
                afterRest ? *afterRest : -1.0);
    return 0;
}

} // namespace
} // namespace kelmory

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    kelmory::Settings settings;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const auto number = [&] { return i + 1 < argc ? std::atoi(argv[++i]) : 0; };
        if (argument == "--seconds") {
            settings.seconds = number();
        } else if (argument == "--rest") {
            settings.rest = number();
        } else if (argument == "--seed") {
            settings.seed = static_cast<unsigned>(number());
        } else if (argument == "--evict") {
            settings.evict = true;
        } else if (argument == "--boa") {
            settings.boa = true;
        } else {
            std::fprintf(
                stderr,
                "usage: play_bench [--seconds N] [--rest N] [--seed N] [--evict] [--boa]\n");
            return 2;
        }
    }
    return kelmory::Play(settings);
}
