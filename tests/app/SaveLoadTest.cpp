// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "WindowFixture.h"
#include "savefile/PuzzleFileCodec.h"
#include "tests/model/BoardHelpers.h"
#include "tests/support/NamedPipe.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <unistd.h>

namespace kelmory::testing {
namespace {

// Drives the save and load menu actions against real files in a temporary folder, with scripted
// answers in place of the file dialogs. A test brings the game to a known state, queues a path,
// triggers the action, and then compares the board, mode, undo record, saved flag, boxes shown or
// bytes on disk. A good load replaces the puzzle without a question; a refused load or failed save
// shows one message and leaves the game and the old file alone. Damaged files are written byte by
// byte, so they do not depend on the program's own save code.
class SaveLoad : public WindowTest {
protected:
    QString Path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }

    static QByteArray Contents(const QString& path) {
        QFile file(path);
        // A file that cannot be opened reads as empty, so a missing file and an empty one look the
        // same here; a check for 22 bytes fails for both.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static void Write(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        // A failed ASSERT leaves only Write(), and the calling test runs on with the failure
        // recorded. WriteOnly also truncates, so the same path can be rewritten with fewer bytes.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    static QByteArray BoaSolvedFile() {
        // Four signature bytes, then the mode in two bytes, low byte first (01 00 is Boa), then 16
        // cell codes: 4 + 2 + 16 = 22. Code 00 is the empty cell; as the first code it puts the
        // gap at row 0, column 0.
        return QByteArray::fromHex("af7a0f000100000102030405060708090a0b0c0d0e0f");
    }

    void SaveAs(const QString& path) {
        // The path must be queued before the action is triggered, because the scripted dialog
        // takes its answer from the queue while the action runs.
        dialogs.saveAs.push_back(path);
        Trigger("mnuSave");
    }
    void LoadFrom(const QString& path) {
        dialogs.openFrom.push_back(path);
        Trigger("mnuLoad");
    }

    QTemporaryDir folder;
};

TEST_F(SaveLoad, ALoadedFileGivesBackTheSavedPuzzle) {
    StartReady();
    // Gives the undo record something to hold: the way back from cmdTop_1 is Move::TopLeft. The
    // save has to keep that record, and the load has to drop it.
    Click("cmdTop_1");
    const TileGrid saved = window->game().Board().Grid();
    const Cell gap = window->game().Board().Gap();
    SaveAs(Path("game.mvn"));
    EXPECT_TRUE(window->game().PuzzleSaved());
    EXPECT_EQ(window->game().UndoMove(), Move::TopLeft) << "saving leaves the undo record alone";
    EXPECT_TRUE(Find("cmdUndo")->isEnabled());
    EXPECT_EQ(Contents(Path("game.mvn")).size(), 22);

    Trigger("mnuNew"); // just saved: no question
    EXPECT_EQ(dialogs.shown.size(), 0u);
    EXPECT_FALSE(window->game().PuzzleSaved());
    // Frames drawn before the load are dropped, so the single AtRest step expected below can only
    // be the load's own.
    window->frames.clear();
    LoadFrom(Path("game.mvn"));
    EXPECT_EQ(window->game().Board().Grid(), saved);
    EXPECT_EQ(window->game().Board().Gap(), gap);
    EXPECT_EQ(window->game().Mode(), PuzzleMode::Asps);
    EXPECT_EQ(window->game().UndoMove(), std::nullopt);
    EXPECT_FALSE(Find("cmdUndo")->isEnabled());
    EXPECT_TRUE(window->game().PuzzleSaved());
    EXPECT_EQ(window->Steps(), std::vector<AnimationStep>{AtRest});
    EXPECT_EQ(Find("cmdSlide_0")->isEnabled(), gap.row != 3);
    EXPECT_EQ(Find("cmdSlide_1")->isEnabled(), gap.row != 0);
    EXPECT_TRUE(dialogs.shown.empty()) << "a load replaces the puzzle without asking";
}

TEST_F(SaveLoad, NothingNeedsAskingRightAfterASaveOrALoad) {
    StartReady();
    SaveAs(Path("a.mvn"));
    Trigger("mnoMode_1"); // no question: the puzzle was just saved
    EXPECT_EQ(window->game().Mode(), PuzzleMode::Boa);
    Write(Path("b.mvn"), BoaSolvedFile());
    LoadFrom(Path("b.mvn"));
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(endedWith, std::vector<int>{EXIT_SUCCESS});
}

TEST_F(SaveLoad, ABoaFileSwitchesTheModeWithoutTheQuestion) {
    StartReady();
    Write(Path("boa.mvn"), BoaSolvedFile());
    LoadFrom(Path("boa.mvn"));
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(window->game().Mode(), PuzzleMode::Boa);
    EXPECT_FALSE(Action("mnoMode_0")->isChecked());
    EXPECT_TRUE(Action("mnoMode_1")->isChecked());
    EXPECT_EQ(window->game().Board().Grid(), FromRows(BoaSolvedRows));
    EXPECT_EQ(window->game().Board().Gap(), (Cell{0, 0}));
    EXPECT_FALSE(Find("cmdSlide_1")->isEnabled());
    EXPECT_TRUE(Find("cmdSlide_0")->isEnabled());
}

TEST_F(SaveLoad, SavingOverALongerFileLeavesExactly22Bytes) {
    StartReady();
    // 500 bytes are well over the 22 of a puzzle, so a save that wrote over the start without
    // shortening the file would leave 500.
    Write(Path("long.mvn"), QByteArray(500, 'x'));
    SaveAs(Path("long.mvn"));
    const QByteArray bytes = Contents(Path("long.mvn"));
    EXPECT_EQ(bytes.size(), 22);
    // Only the signature and the mode (00 00, Asps) are compared, since the 16 cell codes after
    // them depend on the scramble.
    EXPECT_EQ(bytes.left(6), QByteArray::fromHex("af7a0f000000"));
}

TEST_F(SaveLoad, CancellingEitherDialogChangesNothing) {
    StartReady();
    const TileGrid before = window->game().Board().Grid();
    SaveAs(QString());
    LoadFrom(QString());
    EXPECT_FALSE(window->game().PuzzleSaved());
    EXPECT_EQ(window->game().Board().Grid(), before);
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(SaveLoad, FilesThatAreNotWholePuzzlesAreToldAndChangeNothing) {
    // The damaged files start from a Boa puzzle while the window is in Asps, so a load that
    // applied the mode before it had checked the cells would show up as a mode change.
    const QByteArray good = BoaSolvedFile();
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* title;
    };
    // A file whose first four bytes do not match is "Invalid"; one that fails later is "Corrupt".
    // Mode 02 00 reads as 2, which is neither Asps (0) nor Boa (1). The last two cases replace the
    // final code 0f: with 10, which is 16 and out of range, or with 00, which repeats the empty
    // cell already in first place.
    const Case cases[] = {
        {"empty", QByteArray(), "Invalid Puzzle Save File"},
        {"another signature", QByteArray::fromHex("00112233") + good.mid(4),
         "Invalid Puzzle Save File"},
        {"mode 02 00", good.left(4) + QByteArray::fromHex("0200") + good.mid(6),
         "Corrupt Puzzle Save File"},
        {"ends before byte 22", good.left(21), "Corrupt Puzzle Save File"},
        {"a code above 15", good.left(21) + QByteArray::fromHex("10"), "Corrupt Puzzle Save File"},
        {"two empty cells", good.left(21) + QByteArray::fromHex("00"), "Corrupt Puzzle Save File"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartReady();
        // Makes a move in each round, so a refused load has an undo record (Move::TopRight) that
        // it could wrongly clear.
        Click("cmdTop_0");
        const TileGrid before = window->game().Board().Grid();
        const QString path = Path("bad.mvn");
        Write(path, c.bytes);
        dialogs.shown.clear();
        LoadFrom(path);
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].title, QString::fromLatin1(c.title));
        // The title goes through string_view because == on two const char pointers would compare
        // addresses, not text.
        const QString expected =
            std::string_view(c.title) == "Invalid Puzzle Save File"
                ? path + " is not a valid save file for Kelmory.\r\n"
                         "This may be a valid save file for another Morvane 3D Puzzle, however."
                : path + " may be corrupt.";
        EXPECT_EQ(dialogs.shown[0].text, expected);
        EXPECT_EQ(window->game().Board().Grid(), before);
        EXPECT_EQ(window->game().Mode(), PuzzleMode::Asps);
        EXPECT_TRUE(Action("mnoMode_0")->isChecked());
        EXPECT_FALSE(Action("mnoMode_1")->isChecked());
        EXPECT_EQ(window->game().UndoMove(), Move::TopRight);
        EXPECT_FALSE(window->game().PuzzleSaved());
        EXPECT_EQ(Contents(path), c.bytes) << "a load never changes its file";
    }
}

TEST_F(SaveLoad, AFileThatCannotBeReadIsToldAndChangesNothing) {
    StartReady();
    const TileGrid before = window->game().Board().Grid();
    // One path does not exist and the other exists but is a folder; both have to end in the same
    // kind of message.
    for (const QString& path : {Path("missing.mvn"), folder.path()}) {
        dialogs.shown.clear();
        LoadFrom(path);
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_TRUE(dialogs.shown[0].text.startsWith(path + " could not be read:\r\n"))
            << dialogs.shown[0].text.toStdString();
        EXPECT_EQ(window->game().Board().Grid(), before);
        EXPECT_FALSE(window->game().PuzzleSaved());
    }
}

TEST_F(SaveLoad, ANamedPipeIsRefusedWithTheReasonAndWithoutWaiting) {
    StartReady();
    Click("cmdTop_0");
    const TileGrid before = window->game().Board().Grid();
    // Opening a pipe for reading normally blocks until something opens it for writing, which
    // nothing does here, so a load that simply opened the path would hang the test.
    NamedPipe pipe(Path("pipe.mvn"));
    ASSERT_TRUE(pipe.Made());
    LoadFrom(pipe.Path());
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Puzzle Not Loaded"));
    EXPECT_EQ(dialogs.shown[0].text,
              pipe.Path() + QStringLiteral(" could not be read:\r\nIs a named pipe, not a file"));
    EXPECT_EQ(window->game().Board().Grid(), before);
    EXPECT_EQ(window->game().UndoMove(), Move::TopRight);
    EXPECT_FALSE(window->game().PuzzleSaved());
}

TEST_F(SaveLoad, AFailedSaveIsToldKeepsThePuzzleUnsavedAndTheOldFileIntact) {
    StartReady();
    // A folder where nothing can be written, even by root: below a plain file.
    Write(Path("plain"), "x");
    const QString nowhere = Path("plain") + "/game.mvn";
    SaveAs(nowhere);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_TRUE(dialogs.shown[0].text.startsWith(nowhere + " could not be saved:\r\n"));
    EXPECT_FALSE(window->game().PuzzleSaved());

    // An old file in a folder that cannot be written: it stays as it was.
    QString old = "/proc/version";
    // Root is not held back by permission bits, so a locked folder would prove nothing;
    // /proc/version stands in as an old file that even root cannot replace.
    if (::geteuid() != 0) {
        QDir(folder.path()).mkdir("locked");
        old = Path("locked") + "/old.mvn";
        Write(old, "old puzzle");
        // The folder loses its write permission but old.mvn keeps its own. Overwriting the file in
        // place would therefore succeed, and the test expects a failure: the save has to need a
        // new entry in the folder.
        QFile::setPermissions(Path("locked"), QFile::ReadOwner | QFile::ExeOwner);
    }
    const QByteArray before = Contents(old);
    dialogs.shown.clear();
    SaveAs(old);
    EXPECT_EQ(dialogs.shown.size(), 1u);
    EXPECT_FALSE(window->game().PuzzleSaved());
    EXPECT_EQ(Contents(old), before);
    // Deleting old.mvn needs write permission on its folder, so without this the temporary folder
    // could not be cleaned up. Under root there is no "locked" folder and the call merely fails.
    QFile::setPermissions(Path("locked"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace
} // namespace kelmory::testing
