// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// A game window on the recording 3D backend, with scripted message boxes, a short splash
// and animations that do not wait, for tests of the window's flow.

#include "app/frmSlider.h"
#include "render/recording/RecordingDirect3D.h"

#include <QApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <deque>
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

    std::deque<bool> answers;     // true: Yes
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

using Frame = std::pair<std::int16_t, float>; // moving-part code, offset

// The game window, with every frame it draws written down.
class SpySlider final : public frmSlider {
public:
    using frmSlider::frmSlider;
    std::vector<Frame> frames;

protected:
    void RenderPuzzle(std::int16_t code, float offset) override {
        frames.emplace_back(code, offset);
        frmSlider::RenderPuzzle(code, offset);
    }
};

// A fake clock for the frame pacer: time moves only when the pacer sleeps.
struct FakeClock {
    FramePacer::Clock::time_point now{};
    std::vector<FramePacer::Clock::time_point> sleeps;
    FramePacer Pacer() {
        return FramePacer([this] { return now; },
                          [this](FramePacer::Clock::time_point until) {
                              sleeps.push_back(until);
                              now = until;
                          });
    }
};

class SliderTest : public ::testing::Test {
protected:
    // Makes the window; Load() is left to the test or to Start().
    void Make(int splashMilliseconds = 20) {
        frmSlider::Options options;
        options.makeRoot = [this] { return std::make_unique<RecordingDirectX8>(log); };
        options.dialogs = &dialogs;
        options.splashMilliseconds = splashMilliseconds;
        options.pacer = clock.Pacer();
        window = std::make_unique<SpySlider>(std::move(options));
        QObject::connect(window.get(), &frmSlider::gameEnded,
                         [this](int status) { endedWith.push_back(status); });
    }
    void Start() {
        Make();
        ASSERT_TRUE(window->Load());
        window->frames.clear();
        log->calls.clear();
    }

    template <typename T = QWidget> T* Find(const char* name) const {
        T* found = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QAction* Action(const char* name) const { return Find<QAction>(name); }
    void Click(const char* name) const { Find<QPushButton>(name)->click(); }

    // "&Up" is offered unless the empty cell is in the bottom row, "&Down" unless in the top.
    void ExpectSlideButtonsMatchTheEmptyCell() const {
        const int row = window->Puzzle().Gap().row;
        EXPECT_EQ(Find("cmdSlide_0")->isEnabled(), row != 3);
        EXPECT_EQ(Find("cmdSlide_1")->isEnabled(), row != 0);
    }

    // Sets the board (in the mode shown) and clears what was drawn so far.
    void SetBoard(const TileGrid& grid) {
        ASSERT_TRUE(window->TakeOverPuzzle(window->Mode(), grid));
        window->frames.clear();
    }

    std::shared_ptr<CallLog> log = std::make_shared<CallLog>();
    ScriptedDialogs dialogs;
    FakeClock clock;
    std::unique_ptr<SpySlider> window;
    std::vector<int> endedWith;
};

} // namespace kelmory::testing
