// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

// The player's record on the desktop: a puzzle solved is found in the Records window and in
// the file, a damaged file is kept aside with a word to the player, and the window reads
// its figures out to a screen reader.

#include "app/RecordsWindow.h"

#include "WindowFixture.h"
#include "records/RecordsFormat.h"

#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>

namespace kelmory::testing {
namespace {

// Plays puzzles to their end in the real window and checks what that leaves in the records file,
// in the Records window and in the dialogs. The constructor sets the file's path and the clock
// before a test calls StartReady, which has to come before SolveOne and OpenRecords because both
// act through the window. Widgets are found by object name, so a renamed label, chart or menu
// fails here.
class RecordsOnTheDesktop : public WindowTest {
protected:
    RecordsOnTheDesktop() {
        recordsFile = folder.filePath(QStringLiteral("Kelmory/records.txt"));
        wallClock = DateTime{{2026, 12, 18}, 9, 30, 0};
    }

    // Solves a puzzle one turn from solved, as loaded, and takes another.
    void SolveOne() {
        SetBoard(OneTurnFromSolved());
        // Queued before the click, since the question comes up inside it and takes its answer
        // there.
        dialogs.answers.push_back(true);
        Click("cmdTop_1");
    }

    // A function that returns a value cannot use ASSERT, so a window that is not found is only
    // reported and null comes back; callers check it before going on.
    RecordsWindow* OpenRecords() {
        Trigger("mnuRecords");
        auto* records = window->findChild<RecordsWindow*>(QStringLiteral("frmRecords"));
        EXPECT_NE(records, nullptr);
        EXPECT_TRUE(records && records->isVisible());
        return records;
    }

    // The label's name is put together from mode and row: mode 0 and row 1 give lblRecord_0_1. The
    // label has to exist, as its text is read without a check.
    static QString Value(RecordsWindow* records, int mode, int row) {
        return records->findChild<QLabel*>(QStringLiteral("lblRecord_%1_%2").arg(mode).arg(row))
            ->text();
    }

    QTemporaryDir folder;
};

TEST_F(RecordsOnTheDesktop, APuzzleSolvedIsInTheFileAndInTheRecordsWindow) {
    StartReady();
    SolveOne();
    QFile file(recordsFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.startsWith(QStringLiteral("Kelmory records 1\n2026-12-18 09:30:00 Asps "
                                               "loaded moves=1 par=- help=no time=")))
        << text.toStdString();

    RecordsWindow* records = OpenRecords();
    ASSERT_NE(records, nullptr);
    EXPECT_EQ(Value(records, 0, 0), QStringLiteral("1")) << "Asps: one puzzle solved";
    EXPECT_EQ(Value(records, 1, 0), QStringLiteral("0")) << "Boa: none";
    EXPECT_EQ(Value(records, 0, 1), QStringLiteral("none yet")) << "no par was proven";
    // Kept across the second solve below: the open window has to bring this same chart up to date,
    // not put another in its place.
    auto* chart = records->findChild<RecordsChart*>(QStringLiteral("picRecordsChart_0"));
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->accessibleDescription(),
              QStringLiteral("The one puzzle solved: moves 1, no par."));

    SolveOne(); // solved with the window open: it shows the new puzzle at once
    EXPECT_EQ(Value(records, 0, 0), QStringLiteral("2"));
    EXPECT_EQ(chart->Points().size(), 2u);
}

TEST_F(RecordsOnTheDesktop, EveryControlOfTheWindowHasANameToBeReadBy) {
    StartReady();
    RecordsWindow* records = OpenRecords();
    ASSERT_NE(records, nullptr);
    for (QWidget* control : records->findChildren<QWidget*>()) {
        if (control->focusPolicy() != Qt::NoFocus || qobject_cast<QLabel*>(control) ||
            qobject_cast<RecordsChart*>(control)) {
            // A label may be read by its own text; any other control needs an accessible name.
            const bool named = !control->accessibleName().isEmpty() ||
                               (qobject_cast<QLabel*>(control) &&
                                !qobject_cast<QLabel*>(control)->text().isEmpty());
            EXPECT_TRUE(named) << control->objectName().toStdString();
        }
    }
    EXPECT_EQ(records->findChild<QLabel*>(QStringLiteral("lblRecord_0_0"))->accessibleName(),
              QStringLiteral("Puzzles solved: 0"));
}

// Alt+L, R opens the record: no other item of the Levels menu takes R.
TEST_F(RecordsOnTheDesktop, TheLevelsMenuOpensRecordsUnderAnAccessKeyOfItsOwn) {
    StartReady();
    auto* menu = window->findChild<QMenu*>(QStringLiteral("mnuLevels"));
    ASSERT_NE(menu, nullptr);
    QStringList takingR;
    for (const QAction* action : menu->actions()) {
        const QString text = action->text();
        // The letter after the ampersand is the access key: in &Records the sign is at 0 and the
        // key, R, at 1. A text without the sign gives -1, and one ending in it has no letter to
        // read, hence both bounds.
        const qsizetype amp = text.indexOf(QLatin1Char('&'));
        if (amp >= 0 && amp + 1 < text.size() && text.at(amp + 1).toLower() == QLatin1Char('r')) {
            takingR.append(action->objectName());
        }
    }
    EXPECT_EQ(takingR, QStringList{QStringLiteral("mnuRecords")});
}

TEST_F(RecordsOnTheDesktop, ADamagedFileIsKeptAsideAndThePlayerToldBeforeTheQuestion) {
    ASSERT_TRUE(QDir().mkpath(folder.filePath(QStringLiteral("Kelmory"))));
    {
        QFile damaged(recordsFile);
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
        // The second line breaks off after moves=4: the fields par, help and time of a whole line
        // are missing.
        damaged.write("Kelmory records 1\n2026-12-17 10:00:00 Asps new moves=4");
    }
    StartReady();
    SolveOne();
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_FALSE(dialogs.shown[0].question);
    EXPECT_TRUE(dialogs.shown[0].text.startsWith(
        QStringLiteral("Your record of puzzles solved could not be read. It has been kept as "
                       "it was, as ")))
        << dialogs.shown[0].text.toStdString();
    EXPECT_TRUE(dialogs.shown[0].text.contains(QStringLiteral("records.txt.damaged-")));
    EXPECT_EQ(dialogs.shown[1].title, QStringLiteral("Congratulations!"));
    const QStringList aside = QDir(folder.filePath(QStringLiteral("Kelmory")))
                                  .entryList({QStringLiteral("records.txt.damaged-*")});
    EXPECT_EQ(aside.size(), 1);
    SolveOne();
    // Two dialogs before, and now only the question is added: by then the spoiled file is out of
    // the way.
    EXPECT_EQ(dialogs.shown.size(), 3u) << "told once";
    EXPECT_EQ(window->game().Phase(), GamePhase::Ready);
}

} // namespace
} // namespace kelmory::testing
