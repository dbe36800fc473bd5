// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "WindowFixture.h"
#include "app/RunGame.h"

#include <QAction>
#include <QTimer>

namespace kelmory::testing {
namespace {

using Startup = WindowTest;

// Tests the window's life from splash to exit: what is refused during the splash, the first frame,
// device failures, the question on closing, redraws of the 3D view and the status that RunGame()
// returns. Most tests call StartReady() to get past the splash, act on a control, and call
// Settle() before they look at the frames, boxes and exit statuses recorded so far. Failures of
// the 3D device are scripted by call name in the shared call log. The last test runs the whole
// program loop instead, without the fixture.
TEST_F(Startup, DuringTheSplashOnlyAboutWorks) {
    // A splash of a minute, with the test's clock never moved on, keeps the phase at Splash
    // through all the checks below.
    Make(std::chrono::seconds(60));
    ASSERT_TRUE(window->Start());
    Settle();
    EXPECT_EQ(window->game().Phase(), GamePhase::Splash);
    EXPECT_FALSE(Find("hsbRotate")->isEnabled());
    EXPECT_FALSE(Find("vsbView")->isEnabled());
    EXPECT_TRUE(Action("mnoMode_0")->isChecked());
    const TileGrid before = window->game().Board().Grid();
    for (const char* button :
         {"cmdTop_0", "cmdTop_1", "cmdBottom_0", "cmdBottom_1", "cmdSlide_0", "cmdSlide_1"}) {
        Click(button);
    }
    // No file names or answers are queued, so an item that got as far as a dialog would fail the
    // test. Triggering a checkable action would normally move its check mark, so the refused
    // mnoMode_1 must also leave the mark on mnoMode_0.
    for (const char* item : {"mnuNew", "mnoMode_1", "mnuLoad", "mnuSave", "mnuExit"}) {
        Trigger(item);
    }
    EXPECT_FALSE(window->close());
    EXPECT_EQ(window->game().Board().Grid(), before);
    EXPECT_EQ(window->game().UndoMove(), std::nullopt);
    EXPECT_EQ(window->game().Mode(), PuzzleMode::Asps);
    EXPECT_TRUE(Action("mnoMode_0")->isChecked());
    EXPECT_FALSE(Action("mnoMode_1")->isChecked());
    EXPECT_TRUE(window->frames.empty());
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(dialogs.shown.empty()) << "the splash refuses silently";
    EXPECT_TRUE(endedWith.empty());
}

TEST_F(Startup, AfterTheSplashThePuzzleIsDrawnOnceAndReadyInAsps) {
    Make();
    ASSERT_TRUE(window->Start());
    // The splash ends by the test's clock, not by real waiting; Settle() then lets the window act
    // on the new time.
    now += Splash;
    Settle();
    // Being exposed can itself call for a drawing, so the test waits for that and settles again
    // before it counts frames. Counting earlier could miss a second one.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window3D()));
    Settle();
    EXPECT_EQ(window->game().Phase(), GamePhase::Ready);
    EXPECT_TRUE(Find("hsbRotate")->isEnabled());
    EXPECT_TRUE(Find("vsbView")->isEnabled());
    EXPECT_TRUE(Action("mnoMode_0")->isChecked());
    EXPECT_FALSE(Action("mnoMode_1")->isChecked());
    EXPECT_FALSE(Find("cmdUndo")->isEnabled());
    EXPECT_FALSE(window->game().PuzzleSaved());
    ExpectSlideButtonsMatchTheEmptyCell();
    EXPECT_EQ(window->Steps(), std::vector<AnimationStep>{AtRest})
        << "one frame, the board at rest, replaces the splash";
    EXPECT_EQ(log->Count("Present"), log->Count("Clear")) << "every frame drawn is presented";
}

TEST_F(Startup, StartsWithAFreshScrambleEachTime) {
    StartReady();
    // Held by value, so the grid stays valid whatever the second StartReady() does to the window
    // it came from.
    const TileGrid first = window->game().Board().Grid();
    StartReady();
    EXPECT_NE(window->game().Board().Grid(), first);
}

TEST_F(Startup, EndsWithAMessageWhenThe3DDeviceCannotBeMade) {
    struct Case {
        const char* failingCall;
        const char* message;
    };
    for (const Case& c : {Case{"CreateDevice", "Unable to create Direct3D device."},
                          Case{"CreateVertexBuffer", "Unable to create vertex buffer."}}) {
        SCOPED_TRACE(c.failingCall);
        // A fresh log drops the failure set by the previous round. Otherwise the second case would
        // still stop at CreateDevice and never reach CreateVertexBuffer.
        log = std::make_shared<CallLog>();
        log->failures[c.failingCall] = D3DResult::NotAvailable;
        dialogs.shown.clear();
        endedWith.clear();
        Make();
        bool splashShown = false;
        // A zero timer fires only when events are processed, and between here and the check that
        // happens only inside Start(). splashShown thus becomes true only if Start() let the
        // splash appear before it gave up.
        QTimer::singleShot(0, window.get(),
                           [&] { splashShown = Find<PuzzleView>("picPuzzle")->ShowingSplash(); });
        EXPECT_FALSE(window->Start());
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Kelmory"));
        EXPECT_EQ(dialogs.shown[0].text, QString::fromLatin1(c.message));
        EXPECT_FALSE(dialogs.shown[0].question);
        EXPECT_EQ(endedWith, std::vector<int>{EXIT_FAILURE});
        EXPECT_EQ(window->Device().D3DDevice(), nullptr);
        EXPECT_EQ(window->Device().D3D(), nullptr);
        EXPECT_TRUE(window->frames.empty());
        EXPECT_TRUE(splashShown) << "the splash shows before the message";
    }
}

TEST_F(Startup, ADeviceFailureWhileDrawingIsToldAndEndsTheGame) {
    StartReady();
    // Set after StartReady(), so start-up draws normally and the first frame of the move is the
    // one that fails. A whole move draws 15 frames; here it must stop after 1.
    log->failures["DrawPrimitive"] = D3DResult::DriverInternalError;
    Click("cmdTop_0");
    ASSERT_EQ(dialogs.shown.size(), 1u) << "one message, then nothing more";
    EXPECT_TRUE(dialogs.shown[0].text.contains(QStringLiteral("DrawPrimitive")));
    EXPECT_TRUE(dialogs.shown[0].text.contains(QStringLiteral("DriverInternalError")));
    EXPECT_EQ(window->frames.size(), 1u) << "no frame after the failed one";
    EXPECT_EQ(endedWith, std::vector<int>{EXIT_FAILURE});
    EXPECT_EQ(window->Device().D3DDevice(), nullptr);
}

TEST_F(Startup, ClosingAsksWhileThePuzzleIsUnsaved) {
    StartReady();
    // With No as the answer, close() must return false and leave the window open with no exit
    // status recorded. That answer is used up, so the menu exit below gets a Yes of its own.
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
    Trigger("mnuExit");
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(endedWith, std::vector<int>{EXIT_SUCCESS});
    EXPECT_EQ(window->Device().D3DDevice(), nullptr) << "released on the way out";
}

TEST_F(Startup, AClosingAskedForDuringAMoveWaitsForTheMoveToEnd) {
    StartReady();
    dialogs.answers = {true};
    // The button is clicked directly and nothing settles before close(), so the request arrives in
    // the middle of the move.
    Find<QPushButton>("cmdTop_0")->click();
    EXPECT_FALSE(window->close()) << "the move is still on its way";
    EXPECT_TRUE(dialogs.shown.empty());
    // There is no second close(): the refused request is remembered, and the question comes once
    // the move's 15 frames are drawn. The Yes queued at the start then ends the game.
    Settle();
    EXPECT_EQ(window->frames.size(), 15u);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Are You Sure?"));
    EXPECT_EQ(endedWith, std::vector<int>{EXIT_SUCCESS});
    EXPECT_FALSE(window->isVisible());
}

TEST_F(Startup, TheScrollBarsRedrawTheViewFromTheirValues) {
    StartReady();
    Find<QScrollBar>("hsbRotate")->setValue(-120);
    // Settling after each change gives each value a frame of its own, so the two views can be
    // checked one by one.
    Settle();
    Find<QScrollBar>("vsbView")->setValue(30);
    Settle();
    ASSERT_EQ(window->frames.size(), 2u);
    // The view takes the bar values with the sign reversed: -120 gives 120 and 30 gives -30. The
    // second frame keeps the 120 from the first bar.
    EXPECT_EQ(window->frames[0].view, (ViewValues{120, 0}));
    EXPECT_EQ(window->frames[1].view, (ViewValues{120, -30}));
    EXPECT_EQ(window->Steps(), (std::vector<AnimationStep>{AtRest, AtRest}));
}

// The 3D view draws the board afresh whenever the window system needs it to: when it is
// uncovered, and when its size in pixels changes, the first real size after start-up too.
TEST_F(Startup, TheViewIsDrawnAfreshWhenExposedOrResized) {
    StartReady();
    PuzzleWindow* view = Window3D();
    struct Case {
        const char* name;
        std::function<void()> happen;
    };
    const Case cases[] = {
        {"exposed",
         [&] {
             // sendEvent() delivers the event at once, so the test does not depend on the window
             // system to cover and uncover the view.
             QExposeEvent expose(QRegion(0, 0, view->width(), view->height()));
             QCoreApplication::sendEvent(view, &expose);
         }},
        {"resized",
         [&] {
             // Only the event is delivered; the view itself keeps its size.
             QResizeEvent resize(QSize(300, 200), view->size());
             QCoreApplication::sendEvent(view, &resize);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window->frames.clear();
        c.happen();
        Settle();
        // The number of frames is left open, because a change of size may draw more than one; what
        // counts is that the last shows the board at rest.
        ASSERT_FALSE(window->frames.empty());
        EXPECT_EQ(window->Steps().back(), AtRest);
    }
}

TEST_F(Startup, TheFirstFrameAtANewSizeIsFollowedByAnother) {
    StartReady();
    auto* box = Find<PuzzleView>("picPuzzle");
    box->resize(box->size() - QSize(10, 10));
    // The 3D view fills the box inside its frame, and its size is in device pixels: contents of
    // 300 by 200 at a ratio of 2 would give 600 by 400.
    const QSize resized = box->contentsRect().size() * Window3D()->devicePixelRatio();
    // The new size arrives through the window system at its own pace, so the loop polls for up to
    // about a second (100 times 10 ms) and stops as soon as it is there.
    for (int i = 0; i < 100 && Window3D()->PixelSize() != resized; ++i) {
        QTest::qWait(10);
    }
    ASSERT_EQ(Window3D()->PixelSize(), resized);
    SettleWithTheWindowSystem();
    EXPECT_EQ(std::count(window->sizes.begin(), window->sizes.end(), resized), 2)
        << "the driver may show the first at the old size";
    window->frames.clear();
    Find<QScrollBar>("hsbRotate")->setValue(-40);
    Settle();
    EXPECT_EQ(window->frames.size(), 1u) << "at the same size, one frame is enough";
}

// The program's exit status: success when the player ends the game, failure when the 3D
// device could not be made.
TEST(RunGame, GivesTheGamesExitStatus) {
    struct Case {
        const char* name;
        const char* failingCall; // none: the game starts
        std::deque<bool> answers;
        int status;
    };
    const Case cases[] = {
        {"no device", "CreateDevice", {}, EXIT_FAILURE},
        {"no vertex buffer", "CreateVertexBuffer", {}, EXIT_FAILURE},
        {"exit, Yes to the question", nullptr, {true}, EXIT_SUCCESS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto log = std::make_shared<CallLog>();
        if (c.failingCall != nullptr) {
            log->failures[c.failingCall] = D3DResult::NotAvailable;
        }
        ScriptedDialogs dialogs;
        dialogs.answers = c.answers;
        GameWindow::Options options;
        // The lambda holds its own shared pointer, so the log lives as long as the options that
        // are moved into RunGame().
        options.makeRoot = [log] { return std::make_unique<RecordingDirectX8>(log); };
        options.dialogs = &dialogs;
        options.splashTime = std::chrono::milliseconds(1);
        options.makeSolverTables = [] { return std::shared_ptr<TableShelf>{}; }; // no solver
        // Once the game runs, the player picks "E&xit".
        QTimer exit;
        // RunGame() returns only when the game is over, so the exit has to come from a timer
        // inside its event loop. The timer repeats: a tick during the splash is refused, and a
        // later one gets through. In the two failure cases the game ends without it.
        QObject::connect(&exit, &QTimer::timeout, [] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (auto* action = top->findChild<QAction*>(QStringLiteral("mnuExit"));
                    action != nullptr && top->isVisible()) {
                    action->trigger();
                }
            }
        });
        exit.start(50);
        EXPECT_EQ(RunGame(std::move(options)), c.status);
        // One box in each case: the failure message, or the question about the unsaved puzzle.
        EXPECT_EQ(dialogs.shown.size(), 1u);
    }
}

} // namespace
} // namespace kelmory::testing
