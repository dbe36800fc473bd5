// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

// Nothing lost when the system ends the game: the termination signals, the recovery file
// and the question about it at the next start, and the end of the session.

#include "app/Recovery.h"

#include "WindowFixture.h"
#include "app/RunGame.h"
#include "tests/support/NamedPipe.h"

#include <QDir>
#include <QStandardPaths>
#include <QTimer>
#include <csignal>

namespace kelmory::testing {
namespace {

// Ends a running game by raised signals, by direct calls or by the end of the session, then looks
// at the exit statuses, the files in the kept folder and the dialogs shown. The fixture makes the
// window first and the recovery on top of it, in a folder of each test's own. Tests of the next
// start write their kept files before the window is started. After a raise that the recovery is to
// act on, events have to run before the outcome is checked. The last test runs the whole program
// twice, in the application's data folder.
QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The array copies the bytes, so the result outlives a temporary such as the one EncodePuzzle
// returns.
QByteArray Bytes(const PuzzleFileBytes& bytes) {
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

// A Boa puzzle one turn away from solved: the puzzle a player kept last time.
const TileGrid keptGrid =
    FromRows({{{4, 8, 12, 0}, {1, 5, 9, 13}, {2, 6, 10, 14}, {3, 7, 11, 15}}});

const QString continueText = QStringLiteral(
    "The last puzzle was not saved when Kelmory ended.\r\nDo you want to continue it?");

class Recovery : public WindowTest {
protected:
    // A window looked after as the game's own is, with its kept puzzles in `Folder()`.
    void MakeRecovered(GameTime splash = Splash) {
        // The old recovery goes before Make puts another window in place of the one it was built
        // on.
        recovery.reset();
        Make(splash);
        recovery = std::make_unique<PuzzleRecovery>(*window, Folder());
        // The status is only noted and the window stays, so a test can still read the board
        // afterwards. Each recovery made in a test adds to the same list, so a loop has to clear
        // it.
        QObject::connect(recovery.get(), &PuzzleRecovery::endNow,
                         [this](int status) { endNow.push_back(status); });
    }
    // The splash ends inside this call, and with it comes the question about a kept puzzle: files
    // to keep and dialog answers have to be in place before it.
    void StartRecovered() {
        MakeRecovered();
        ASSERT_TRUE(window->Start());
        now += Splash;
        Settle();
        ASSERT_EQ(window->game().Phase(), GamePhase::Ready);
    }

    // The puzzle on the board as a save would write it.
    QByteArray BoardBytes() const { return Bytes(window->game().FileToSave()); }

    // A folder that does not exist yet: the first keep makes it.
    QString Folder() const { return data.filePath(QStringLiteral("Kelmory")); }
    QStringList KeptFiles() const { return KeptPuzzleFiles(Folder()); }
    // What the one file kept holds; empty unless exactly one is kept.
    QByteArray KeptBytes() const {
        const QStringList kept = KeptFiles();
        return kept.size() == 1 ? Contents(kept[0]) : QByteArray();
    }
    // A puzzle kept by an earlier game, `age` ago.
    QString Keep(const QString& name, const QByteArray& bytes, std::chrono::seconds age = {}) {
        const QString file = QDir(Folder()).filePath(name);
        Write(file, bytes);
        // Opened again once Write has closed it, since setFileTime needs an open file and a later
        // write would renew the time. An age of five minutes sets it to now minus 300 seconds.
        QFile written(file);
        written.open(QIODevice::ReadWrite);
        written.setFileTime(QDateTime::currentDateTime().addSecs(-age.count()),
                            QFileDevice::FileModificationTime);
        return file;
    }

    QTemporaryDir data;
    // Declared after the folder, so it is destroyed before the folder is removed.
    std::unique_ptr<PuzzleRecovery> recovery;
    // Statuses the recovery asks to end with; a close answered with Yes goes to endedWith instead.
    std::vector<int> endNow;
};

// ---- Ending from outside --------------------------------------------------------------------

TEST_F(Recovery, ASignalKeepsTheUnsavedPuzzleAndEndsTheGame) {
    for (const int signalNumber : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(signalNumber);
        // Otherwise the next turn would start with the puzzle kept by this one and ask about it.
        QDir(Folder()).removeRecursively();
        endNow.clear();
        StartRecovered();
        Click("cmdTop_1");
        ASSERT_FALSE(window->game().PuzzleSaved());
        std::raise(signalNumber);
        Settle();
        EXPECT_EQ(endNow, std::vector<int>{EXIT_SUCCESS});
        EXPECT_EQ(KeptBytes(), BoardBytes());
        EXPECT_TRUE(dialogs.shown.empty()) << "the system asks nobody";
    }
}

TEST_F(Recovery, NothingIsKeptWhenNothingWouldBeLost) {
    // During the splash: nothing played yet.
    MakeRecovered(std::chrono::seconds(60));
    ASSERT_TRUE(window->Start());
    std::raise(SIGTERM);
    Settle();
    EXPECT_EQ(endNow, std::vector<int>{EXIT_SUCCESS});
    EXPECT_TRUE(KeptFiles().isEmpty());

    // Right after a save.
    endNow.clear();
    StartRecovered();
    // Saved beside the kept folder and not in it, so that KeptFiles cannot count the save.
    dialogs.saveAs.push_back(data.filePath(QStringLiteral("saved.mvn")));
    Trigger("mnuSave");
    ASSERT_TRUE(window->game().PuzzleSaved());
    std::raise(SIGTERM);
    Settle();
    EXPECT_EQ(endNow, std::vector<int>{EXIT_SUCCESS});
    EXPECT_TRUE(KeptFiles().isEmpty());
}

TEST_F(Recovery, ASolvedPuzzleIsNotKept) {
    StartRecovered();
    SetBoard(keptGrid, PuzzleMode::Boa);
    // Runs while the congratulations are on screen, inside the click below: the board is solved by
    // then and there is nothing to lose.
    dialogs.whileAsking = [] {
        std::raise(SIGTERM);
        QCoreApplication::processEvents();
    };
    dialogs.answers = {false};
    Click("cmdTop_1"); // the last turn
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Congratulations!"));
    EXPECT_EQ(endNow, std::vector<int>{EXIT_SUCCESS});
    EXPECT_TRUE(KeptFiles().isEmpty());
}

TEST_F(Recovery, ASignalWhileAQuestionIsOpenEndsTheGameAndKeepsThePuzzle) {
    StartRecovered();
    Click("cmdBottom_0");
    const QByteArray board = BoardBytes();
    dialogs.whileAsking = [] {
        std::raise(SIGTERM);
        QCoreApplication::processEvents(); // the box's own event loop
    };
    dialogs.answers = {false}; // the box goes as the game ends: it answered nothing
    // The box was answered No, so the close is refused; the game ends through endNow all the same,
    // and just once.
    EXPECT_FALSE(window->close());
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Are You Sure?"));
    EXPECT_EQ(endNow, std::vector<int>{EXIT_SUCCESS});
    EXPECT_EQ(KeptBytes(), board);
}

TEST_F(Recovery, APuzzleThatCannotBeKeptEndsTheGameWithFailure) {
    // With a plain file under the folder's name, neither the folder nor a puzzle in it can be
    // made. No move is needed first, as a new puzzle counts as unsaved.
    Write(data.filePath(QStringLiteral("Kelmory")), "a file where the folder should be");
    StartRecovered();
    std::raise(SIGTERM);
    Settle();
    EXPECT_EQ(endNow, std::vector<int>{EXIT_FAILURE});
}

// ---- The next start ------------------------------------------------------------------------

TEST_F(Recovery, TheKeptPuzzleIsOfferedOnceTheSplashIsOver) {
    struct Case {
        const char* name;
        bool yes;
        const char* file; // as this game keeps it, or as earlier versions kept theirs
    };
    const Case cases[] = {{"Yes", true, "unsaved-20260101-120000-000-42.mvn"},
                          {"No", false, "unsaved-20260101-120000-000-42.mvn"},
                          {"an earlier version's, Yes", true, "unsaved.mvn"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Keep(QString::fromLatin1(c.file), Bytes(EncodePuzzle(PuzzleMode::Boa, keptGrid)));
        dialogs.shown.clear();
        dialogs.answers = {c.yes};
        MakeRecovered();
        ASSERT_TRUE(window->Start());
        Settle();
        EXPECT_TRUE(dialogs.shown.empty()) << "nothing is asked during the splash";
        now += Splash;
        Settle();
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Kelmory"));
        EXPECT_EQ(dialogs.shown[0].text, continueText);
        EXPECT_TRUE(dialogs.shown[0].question);
        // One line for both answers: after Yes the board has to be the kept one, after No it must
        // not be.
        EXPECT_EQ(window->game().Board().Grid() == keptGrid, c.yes);
        EXPECT_EQ(window->game().Mode(), c.yes ? PuzzleMode::Boa : PuzzleMode::Asps);
        EXPECT_TRUE(Action(c.yes ? "mnoMode_1" : "mnoMode_0")->isChecked());
        EXPECT_FALSE(window->game().PuzzleSaved()) << "kept, but saved nowhere";
        EXPECT_TRUE(KeptFiles().isEmpty()) << "answered, the kept puzzle goes";
    }
}

// Three puzzles kept by three games: the newest is asked about first; No lets it go and
// asks about the next; Yes continues that one and leaves the oldest, never asked about, for
// another start.
TEST_F(Recovery, EachKeptPuzzleIsOfferedNewestFirstUntilOneIsContinued) {
    // Differs from keptGrid only in the first row, where 0 and 12 change places, so the bytes left
    // at the end tell which file it was.
    const TileGrid otherGrid =
        FromRows({{{4, 8, 0, 12}, {1, 5, 9, 13}, {2, 6, 10, 14}, {3, 7, 11, 15}}});
    const QByteArray oldest = Bytes(EncodePuzzle(PuzzleMode::Boa, otherGrid));
    Keep(QStringLiteral("unsaved.mvn"), oldest, std::chrono::hours(30));
    Keep(QStringLiteral("unsaved-20260102-080000-000-7.mvn"),
         Bytes(EncodePuzzle(PuzzleMode::Asps, keptGrid)), std::chrono::hours(2));
    // Names and ages disagree: the name with the earlier stamp belongs to the newer file, five
    // minutes old against two hours. As the Asps puzzle has to come second, the order follows the
    // file times. The modes tell the two apart, their grids being equal.
    Keep(QStringLiteral("unsaved-20260101-080000-000-9.mvn"),
         Bytes(EncodePuzzle(PuzzleMode::Boa, keptGrid)), std::chrono::minutes(5));
    dialogs.answers = {false, true};
    StartRecovered();
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[1].text, continueText);
    EXPECT_EQ(window->game().Mode(), PuzzleMode::Asps) << "the second newest, continued";
    EXPECT_EQ(window->game().Board().Grid(), keptGrid);
    const QStringList left = KeptFiles();
    ASSERT_EQ(left.size(), 1);
    EXPECT_EQ(Contents(left[0]), oldest);
}

// Two games in one folder, ended by the system together: each keeps its own puzzle.
TEST_F(Recovery, GamesEndedTogetherKeepAPuzzleEach) {
    StartRecovered();
    Click("cmdTop_1");
    const QByteArray firstBoard = BoardBytes();
    std::unique_ptr<SpyWindow> firstWindow = std::move(window);
    // Both are moved out, or StartRecovered would destroy them when it makes the second pair.
    // Declared last, this recovery also goes before its window.
    std::unique_ptr<PuzzleRecovery> firstRecovery = std::move(recovery);
    StartRecovered();
    Click("cmdBottom_0");
    const QByteArray secondBoard = BoardBytes();
    ASSERT_NE(firstBoard, secondBoard);
    // Called directly, since a raised signal belongs to the whole process and could not pick one
    // of the two games.
    firstRecovery->Terminate();
    recovery->Terminate();
    EXPECT_EQ(endNow, (std::vector<int>{EXIT_SUCCESS, EXIT_SUCCESS}));
    QList<QByteArray> kept;
    for (const QString& file : KeptFiles()) {
        kept.append(Contents(file));
    }
    EXPECT_EQ(kept.size(), 2);
    EXPECT_TRUE(kept.contains(firstBoard));
    EXPECT_TRUE(kept.contains(secondBoard));
}

TEST_F(Recovery, AKeptFileThatHoldsNoWholePuzzleIsDroppedWithoutAQuestion) {
    const QByteArray good = Bytes(EncodePuzzle(PuzzleMode::Boa, keptGrid));
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    // After the empty file, each case spoils one part of the good bytes: the first four, the next
    // two, the length, or the last byte, where 0 comes in although the grid has one already.
    const Case cases[] = {
        {"empty", QByteArray()},
        {"another signature", QByteArray::fromHex("00112233") + good.mid(4)},
        {"mode 02 00", good.left(4) + QByteArray::fromHex("0200") + good.mid(6)},
        {"ends before byte 22", good.left(21)},
        {"two empty cells", good.left(21) + QByteArray::fromHex("00")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Keep(QStringLiteral("unsaved-20260101-120000-000-42.mvn"), c.bytes);
        dialogs.shown.clear();
        StartRecovered();
        EXPECT_TRUE(dialogs.shown.empty());
        EXPECT_TRUE(KeptFiles().isEmpty());
    }
}

TEST_F(Recovery, AKeptPipeIsDroppedWithoutWaiting) {
    QDir().mkpath(Folder());
    // Opening a pipe to read waits until somebody opens it to write, and nobody does here: a start
    // that read it like a file would hang.
    NamedPipe pipe(QDir(Folder()).filePath(QStringLiteral("unsaved.mvn")));
    ASSERT_TRUE(pipe.Made());
    StartRecovered();
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_TRUE(KeptFiles().isEmpty());
}

TEST_F(Recovery, ASignalWhileAskedAboutTheKeptPuzzleKeepsThatOne) {
    const QByteArray kept = Bytes(EncodePuzzle(PuzzleMode::Boa, keptGrid));
    Keep(QStringLiteral("unsaved-20260101-120000-000-42.mvn"), kept);
    dialogs.whileAsking = [] {
        std::raise(SIGTERM);
        QCoreApplication::processEvents();
    };
    // A plain No removes the kept file; here the signal came first, so the same answer must not.
    dialogs.answers = {false};
    StartRecovered();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, continueText);
    EXPECT_EQ(endNow, std::vector<int>{EXIT_SUCCESS});
    EXPECT_EQ(KeptBytes(), kept) << "neither replaced by the scramble nor removed";
}

// ---- The end of the session ----------------------------------------------------------------

TEST_F(Recovery, TheEndOfTheSessionAsksAsAnyCloseDoes) {
    StartRecovered();
    dialogs.answers = {false};
    // True lets the player be asked; the result says whether the session may end.
    EXPECT_FALSE(recovery->SessionEnding(true)) << "No: the game stays, the session too";
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Are You Sure?"));
    EXPECT_TRUE(endedWith.empty());

    dialogs.answers = {true};
    EXPECT_TRUE(recovery->SessionEnding(true));
    EXPECT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(endedWith, std::vector<int>{EXIT_SUCCESS});
}

TEST_F(Recovery, TheEndOfTheSessionIsRefusedDuringTheSplash) {
    MakeRecovered(std::chrono::seconds(60));
    ASSERT_TRUE(window->Start());
    EXPECT_FALSE(recovery->SessionEnding(true));
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(Recovery, WhereNobodyMayBeAskedTheSessionEndKeepsThePuzzleAndEndsTheGame) {
    StartRecovered();
    Click("cmdBottom_1");
    EXPECT_TRUE(recovery->SessionEnding(false));
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(KeptBytes(), BoardBytes());
    EXPECT_EQ(endNow, std::vector<int>{EXIT_SUCCESS});
}

// ---- The signals themselves ----------------------------------------------------------------

volatile std::sig_atomic_t handled = 0;
// Storing into a volatile sig_atomic_t is among the few things a signal handler may do.
extern "C" void RememberSignal(int signalNumber) {
    handled = signalNumber;
}

TEST(TerminationSignals, AreGivenBackAsTheyWereWhenNoLongerCaught) {
    struct sigaction remember {};
    // A handler with a visible trace stands in for whatever the process had, which is saved in
    // before and put back at the end.
    remember.sa_handler = RememberSignal;
    struct sigaction before {};
    ASSERT_EQ(::sigaction(SIGTERM, &remember, &before), 0);
    {
        TerminationSignals caught;
        ASSERT_TRUE(caught.Catching());
        std::vector<int> received;
        QObject::connect(&caught, &TerminationSignals::received,
                         [&received](int signalNumber) { received.push_back(signalNumber); });
        std::raise(SIGTERM);
        QCoreApplication::processEvents();
        EXPECT_EQ(received, std::vector<int>{SIGTERM});
        EXPECT_EQ(static_cast<int>(handled), 0);
    }
    // No events are needed now: raise returns only after the handler has run, so handled goes from
    // 0 to SIGTERM at once.
    std::raise(SIGTERM);
    EXPECT_EQ(static_cast<int>(handled), SIGTERM);
    ::sigaction(SIGTERM, &before, nullptr);
}

TEST(TerminationSignals, OneIgnoredAtStartStaysIgnored) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    struct sigaction before {};
    ASSERT_EQ(::sigaction(SIGHUP, &ignore, &before), 0);
    {
        // Made after SIGHUP was set to be ignored, because it is the state found at this moment
        // that has to be respected.
        TerminationSignals caught;
        std::vector<int> received;
        QObject::connect(&caught, &TerminationSignals::received,
                         [&received](int signalNumber) { received.push_back(signalNumber); });
        std::raise(SIGHUP);
        QCoreApplication::processEvents();
        EXPECT_TRUE(received.empty()) << "as `nohup` meant it";
    }
    ::sigaction(SIGHUP, &before, nullptr);
}

// ---- The whole program ---------------------------------------------------------------------

// A signal ends the running game with success and keeps its puzzle in the data folder; the
// next run asks about it, and the answer removes it.
TEST(RunGame, KeepsThePuzzleOfAGameEndedByASignalForTheNextRun) {
    const QString folder = RecoveryFolder();
    ASSERT_EQ(folder, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    // Files left by an earlier run would bring up a question in the first run and spoil the count
    // of one kept file.
    for (const QString& file : KeptPuzzleFiles(folder)) {
        QFile::remove(file);
    }
    // RunGame returns only once the game has ended, so the test steps in through a timer that
    // fires inside its event loop. Every 20 ms it looks through the top-level widgets and calls
    // ready when it finds a game window fit for it.
    auto run = [](ScriptedDialogs& dialogs, const std::function<void(const GameWindow&)>& ready) {
        auto log = std::make_shared<CallLog>();
        GameWindow::Options options;
        options.makeRoot = [log] { return std::make_unique<RecordingDirectX8>(log); };
        options.dialogs = &dialogs;
        options.splashTime = std::chrono::milliseconds(1);
        options.makeSolverTables = [] { return std::shared_ptr<TableShelf>{}; }; // no solver
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&ready] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                const auto* window = qobject_cast<const GameWindow*>(top);
                // Ready with no dialog open: in the second run this holds the exit back until the
                // question about the kept puzzle is answered.
                if (window != nullptr && window->isVisible() &&
                    window->game().Phase() == GamePhase::Ready && !window->game().OpenDialog()) {
                    ready(*window);
                }
            }
        });
        poll.start(20);
        return RunGame(std::move(options));
    };

    ScriptedDialogs first;
    QByteArray board;
    EXPECT_EQ(run(first,
                  [&board](const GameWindow& window) {
                      board = Bytes(window.game().FileToSave());
                      std::raise(SIGTERM);
                  }),
              EXIT_SUCCESS);
    EXPECT_TRUE(first.shown.empty());
    const QStringList kept = KeptPuzzleFiles(folder);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(Contents(kept[0]), board);

    ScriptedDialogs second;
    second.answers = {false, true}; // not continued; then Yes to "Are You Sure?"
    EXPECT_EQ(run(second,
                  [](const GameWindow& window) {
                      // The scramble on the board is unsaved, so leaving asks the second question,
                      // and the Yes lets the game end without keeping anything.
                      window.findChild<QAction*>(QStringLiteral("mnuExit"))->trigger();
                  }),
              EXIT_SUCCESS);
    ASSERT_EQ(second.shown.size(), 2u);
    EXPECT_EQ(second.shown[0].text, continueText);
    EXPECT_TRUE(KeptPuzzleFiles(folder).isEmpty());
}

} // namespace
} // namespace kelmory::testing
