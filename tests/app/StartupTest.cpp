// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "SliderFixture.h"

#include <QAction>
#include <QTimer>

namespace kelmory::testing {
namespace {

using Startup = SliderTest;

TEST_F(Startup, DuringTheSplashOnlyAboutWorks) {
    Make(300);
    bool checked = false;
    QTimer::singleShot(50, window.get(), [&] {
        checked = true;
        EXPECT_TRUE(window->SplashShowing());
        EXPECT_FALSE(Find("hsbRotate")->isEnabled());
        EXPECT_FALSE(Find("vsbView")->isEnabled());
        const TileGrid before = window->Puzzle().Grid();
        for (const char* button :
             {"cmdTop_0", "cmdTop_1", "cmdBottom_0", "cmdBottom_1", "cmdSlide_0", "cmdSlide_1"}) {
            Click(button);
        }
        for (const char* item : {"mnuNew", "mnoMode_1", "mnuLoad", "mnuSave", "mnuExit"}) {
            Action(item)->trigger();
        }
        EXPECT_FALSE(window->close());
        EXPECT_EQ(window->Puzzle().Grid(), before);
        EXPECT_EQ(window->LastMove(), -1);
        EXPECT_EQ(window->Mode(), AspsMode);
        EXPECT_TRUE(window->frames.empty());
        EXPECT_TRUE(window->isVisible());
    });
    ASSERT_TRUE(window->Load());
    EXPECT_TRUE(checked);
    EXPECT_TRUE(dialogs.shown.empty()) << "the splash refuses silently";
    EXPECT_TRUE(endedWith.empty());
}

TEST_F(Startup, AfterTheSplashThePuzzleIsReadyInAsps) {
    Make();
    ASSERT_TRUE(window->Load());
    EXPECT_FALSE(window->SplashShowing());
    EXPECT_TRUE(Find("hsbRotate")->isEnabled());
    EXPECT_TRUE(Find("vsbView")->isEnabled());
    EXPECT_TRUE(Action("mnoMode_0")->isChecked());
    EXPECT_FALSE(Action("mnoMode_1")->isChecked());
    EXPECT_FALSE(Find("cmdUndo")->isEnabled());
    EXPECT_EQ(window->LastMove(), -1);
    EXPECT_FALSE(window->PuzzleSaved());
    ExpectSlideButtonsMatchTheEmptyCell();
    ASSERT_FALSE(window->frames.empty());
    EXPECT_EQ(window->frames.back(), Frame(-1, 0.0f)) << "the first frame shows the board at rest";
    EXPECT_EQ(log->Count("Present"), log->Count("Clear")) << "every frame is presented";
}

TEST_F(Startup, StartsWithAFreshScrambleEachTime) {
    Make();
    ASSERT_TRUE(window->Load());
    const TileGrid first = window->Puzzle().Grid();
    Make();
    ASSERT_TRUE(window->Load());
    EXPECT_NE(window->Puzzle().Grid(), first);
}

TEST_F(Startup, EndsWithAMessageWhenThe3DDeviceCannotBeMade) {
    struct Case {
        const char* failingCall;
        const char* message;
    };
    for (const Case& c : {Case{"CreateDevice", "Unable to create Direct3D device."},
                          Case{"CreateVertexBuffer", "Unable to create vertex buffer."}}) {
        SCOPED_TRACE(c.failingCall);
        log = std::make_shared<CallLog>();
        log->failures[c.failingCall] = D3DResult::NotAvailable;
        dialogs.shown.clear();
        endedWith.clear();
        Make();
        bool splashShown = false;
        QTimer::singleShot(0, window.get(), [&] { splashShown = window->SplashShowing(); });
        EXPECT_FALSE(window->Load());
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Kelmory"));
        EXPECT_EQ(dialogs.shown[0].text, QString::fromLatin1(c.message));
        EXPECT_FALSE(dialogs.shown[0].question);
        EXPECT_EQ(endedWith, std::vector<int>{EXIT_FAILURE});
        EXPECT_EQ(window->Renderer().D3DDevice(), nullptr);
        EXPECT_EQ(window->Renderer().D3D(), nullptr);
        EXPECT_TRUE(window->frames.empty());
        EXPECT_TRUE(splashShown) << "the splash shows before the message";
    }
}

TEST_F(Startup, ADeviceFailureWhileDrawingIsToldAndEndsTheGame) {
    Start();
    log->failures["DrawPrimitive"] = D3DResult::DriverInternalError;
    Click("cmdTop_0");
    ASSERT_EQ(dialogs.shown.size(), 1u) << "one message, then nothing more";
    EXPECT_TRUE(dialogs.shown[0].text.contains(QStringLiteral("DrawPrimitive")));
    EXPECT_TRUE(dialogs.shown[0].text.contains(QStringLiteral("DriverInternalError")));
    EXPECT_EQ(endedWith, std::vector<int>{EXIT_FAILURE});
    EXPECT_EQ(window->Renderer().D3DDevice(), nullptr);
}

TEST_F(Startup, ClosingAsksWhileThePuzzleIsUnsaved) {
    Start();
    dialogs.answers = {false};
    EXPECT_FALSE(window->close());
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Are You Sure?"));
    EXPECT_EQ(dialogs.shown[0].text,
              QStringLiteral(
                  "The current puzzle has not been saved.\r\nDo you still want to exit Kelmory?"));
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(endedWith.empty());

    dialogs.answers = {true};
    Action("mnuExit")->trigger();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(endedWith, std::vector<int>{EXIT_SUCCESS});
    EXPECT_EQ(window->Renderer().D3DDevice(), nullptr) << "released on the way out";
}

TEST_F(Startup, TheScrollBarsRedrawTheView) {
    Start();
    Find<QScrollBar>("hsbRotate")->setValue(120);
    Find<QScrollBar>("vsbView")->setValue(-30);
    EXPECT_EQ(window->frames, (std::vector<Frame>{{-1, 0.0f}, {-1, 0.0f}}));
    EXPECT_EQ(window->RotateValue(), -120);
    EXPECT_EQ(window->ViewValue(), 30);
}

} // namespace
} // namespace kelmory::testing
