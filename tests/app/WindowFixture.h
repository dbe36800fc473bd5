// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// A game window on the recording 3D backend, with scripted message boxes, a short splash
// and a clock that moves only when the test says, for tests of the window's flow.

#include "app/GameWindow.h"
#include "app/PuzzleView.h"
#include "render/opengl/PuzzleWindow.h"
#include "render/recording/RecordingDirect3D.h"
#include "tests/game/GameStory.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace kelmory::testing {

// Answers questions from a script and remembers every box shown.
class ScriptedDialogs final : public GameDialogs {
public:
    struct Shown {
        QString title;
        QString text;
        bool question;
    };

    void ShowMessage(QWidget*, const QString& title, const QString& text) override {
        shown.push_back({title, text, false});
    }
    bool AskYesNo(QWidget*, const QString& title, const QString& text) override {
        shown.push_back({title, text, true});
        if (whileAsking) {
            whileAsking(); // while the box is open, as its own event loop would run it
        }
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected question: " << title.toStdString();
            return false;
        }
        const bool yes = answers.front();
        answers.pop_front();
        return yes;
    }

    QString ChooseFileToSave(QWidget*) override { return Next(saveAs, "save"); }
    QString ChooseFileToOpen(QWidget*) override { return Next(openFrom, "open"); }

    std::deque<bool> answers; // true: Yes
    std::function<void()> whileAsking;
    std::deque<QString> saveAs;   // file names chosen to save; empty: cancelled
    std::deque<QString> openFrom; // file names chosen to load
    std::vector<Shown> shown;

private:
    static QString Next(std::deque<QString>& names, const char* what) {
        if (names.empty()) {
            ADD_FAILURE() << "unexpected file dialog to " << what;
            return {};
        }
        QString name = names.front();
        names.pop_front();
        return name;
    }
};

// The game window, with every frame it draws written down.
class SpyWindow final : public GameWindow {
public:
    using GameWindow::GameWindow;
    std::vector<Frame> frames;
    std::vector<QSize> sizes; // the 3D view's size in pixels at each frame

    // The moving part and offset of each frame drawn.
    std::vector<AnimationStep> Steps() const {
        std::vector<AnimationStep> steps;
        for (const Frame& frame : frames) {
            steps.push_back({frame.board.moving, frame.board.offset});
        }
        return steps;
    }

protected:
    std::optional<std::string> RenderPuzzle(const Frame& frame) override {
        frames.push_back(frame);
        sizes.push_back(
            findChild<PuzzleView*>(QStringLiteral("picPuzzle"))->Window3D()->PixelSize());
        return GameWindow::RenderPuzzle(frame);
    }
};

class WindowTest : public ::testing::Test {
protected:
    static constexpr GameTime Splash = std::chrono::milliseconds(20);

    // Makes the window; Start() is left to the test or to StartReady().
    void Make(GameTime splash = Splash) {
        GameWindow::Options options;
        options.makeRoot = [this] { return std::make_unique<RecordingDirectX8>(log); };
        options.dialogs = &dialogs;
        options.splashTime = splash;
        options.fileToOpen = fileToOpen;
        options.settingsFile = settingsFile;
        options.recordsFile = recordsFile;
        if (wallClock) {
            options.wallClock = [this] { return *wallClock; };
        }
        options.clock = [this] {
            return realClock ? std::chrono::steady_clock::now().time_since_epoch() : now;
        };
        options.makeSolverTables = makeSolverTables;
        window = std::make_unique<SpyWindow>(std::move(options));
        QObject::connect(window.get(), &GameWindow::gameEnded,
                         [this](int status) { endedWith.push_back(status); });
    }

    // Starts the game and lets the splash pass; the first frame is drawn, then forgotten.
    void StartReady() {
        Make();
        ASSERT_TRUE(window->Start());
        now += Splash;
        Settle();
        ASSERT_EQ(window->game().Phase(), GamePhase::Ready);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Window3D()));
        SettleWithTheWindowSystem();
        ASSERT_FALSE(window->frames.empty()) << "the puzzle is drawn once the splash is over";
        window->frames.clear();
        log->calls.clear();
    }

    // Runs the event loop and the game's clock until nothing waits: every frame due is
    // drawn, every repaint asked for is done and every dialog answered from the script. The
    // splash's time is left to the test.
    void Settle() {
        for (int round = 0; round < 1000; ++round) {
            QCoreApplication::processEvents();
            const std::size_t drawn = window->frames.size();
            const std::optional<GameTime> next = window->game().NextTick();
            const bool timeWaits = next && window->game().Phase() == GamePhase::Ready;
            if (timeWaits) {
                now = std::max(now, *next);
            }
            // What the window's tick timer does when its time comes.
            window->advance();
            if (!timeWaits && window->frames.size() == drawn && round > 0) {
                break;
            }
        }
        QCoreApplication::processEvents();
    }

    // Settles, and goes on until the window system has been quiet for a while: its late
    // configure and expose events each bring a frame, and on a busy machine they come in
    // their own time.
    void SettleWithTheWindowSystem() {
        constexpr int quietRoundsWanted = 3;
        int quietRounds = 0;
        for (int round = 0; round < 50 && quietRounds < quietRoundsWanted; ++round) {
            const std::size_t drawn = window->frames.size();
            Settle();
            QTest::qWait(20);
            Settle();
            quietRounds = window->frames.size() == drawn ? quietRounds + 1 : 0;
        }
    }

    PuzzleWindow* Window3D() const {
        return window->findChild<PuzzleView*>(QStringLiteral("picPuzzle"))->Window3D();
    }

    template <typename T = QWidget> T* Find(const char* name) const {
        T* found = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QAction* Action(const char* name) const { return Find<QAction>(name); }
    // Clicks the button and lets the move it makes play to its end.
    void Click(const char* name) {
        Find<QPushButton>(name)->click();
        Settle();
    }
    void Trigger(const char* name) {
        Action(name)->trigger();
        Settle();
    }

    // "&Up" is offered unless the empty cell is in the bottom row, "&Down" unless in the top.
    void ExpectSlideButtonsMatchTheEmptyCell() const {
        const int row = window->game().Board().Gap().row;
        EXPECT_EQ(Find("cmdSlide_0")->isEnabled(), row != 3);
        EXPECT_EQ(Find("cmdSlide_1")->isEnabled(), row != 0);
    }

    // Takes over a board as a loaded file does, and forgets what was drawn.
    void SetBoard(const TileGrid& grid, PuzzleMode mode = PuzzleMode::Asps) {
        const QString path = boards_.filePath(QStringLiteral("board.mvn"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        const PuzzleFileBytes bytes = EncodePuzzle(mode, grid);
        file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
        file.close();
        dialogs.openFrom.push_back(path);
        Trigger("mnuLoad");
        ASSERT_EQ(window->game().Board().Grid(), grid);
        window->frames.clear();
    }

    std::shared_ptr<CallLog> log = std::make_shared<CallLog>();
    ScriptedDialogs dialogs;
    GameTime now{};
    bool realClock = false; // the steady clock instead of `now`, from when it is set
    // The solver's tables: none (no Hint, Solve or par) unless a test gives some.
    std::function<std::shared_ptr<TableShelf>()> makeSolverTables = [] { return nullptr; };
    QString fileToOpen;   // as named on the command line; set before Make()
    QString settingsFile; // the player's settings; none kept unless a test names a file
    QString recordsFile;  // the player's record; none kept unless a test names a file
    std::optional<DateTime> wallClock; // the system's local time unless a test sets one
    std::unique_ptr<SpyWindow> window;
    std::vector<int> endedWith;

private:
    QTemporaryDir boards_;
};

} // namespace kelmory::testing
