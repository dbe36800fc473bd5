// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

// Qt's own message boxes and file dialog, as the game shows them.

#include "dialogs/GameDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace kelmory {
namespace {

// Runs `handle` on the modal box once it is open.
template <typename Box> void WhenOpen(std::function<void(Box&)> handle) {
    // The timer is queued before the box exists and fires inside the event loop that the box runs
    // while it is open. So WhenOpen must come before the call that opens the box, because that
    // call returns only once the handler has closed it. The handler is captured by copy, since
    // WhenOpen itself has returned by then.
    QTimer::singleShot(0, [handle] {
        auto* box = qobject_cast<Box*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        handle(*box);
    });
}

TEST(QtGameDialogs, ShowEachLineBreakOfAGameTextAsOne) {
    QtGameDialogs dialogs;
    // Filled in by the handler while ShowMessage is still running, so it can be read as soon as
    // that call returns.
    QString shown;
    WhenOpen<QMessageBox>([&](QMessageBox& box) {
        shown = box.text();
        EXPECT_EQ(box.windowTitle(), QStringLiteral("Kelmory"));
        box.button(QMessageBox::Ok)->click();
    });
    dialogs.ShowMessage(nullptr, QStringLiteral("Kelmory"), QStringLiteral("one\r\ntwo\r\nthree"));
    EXPECT_EQ(shown, QStringLiteral("one\ntwo\nthree"));

    // Both answers are tried, so a result that ignored the button pressed would fail one of the
    // two rounds.
    for (const bool yes : {true, false}) {
        WhenOpen<QMessageBox>([&](QMessageBox& box) {
            shown = box.text();
            box.button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
        });
        EXPECT_EQ(
            dialogs.AskYesNo(nullptr, QStringLiteral("Are You Sure?"), QStringLiteral("a\r\nb")),
            yes);
        EXPECT_EQ(shown, QStringLiteral("a\nb"));
    }
}

TEST(QtGameDialogs, OfferPuzzleFilesAndAddTheirExtension) {
    QTemporaryDir folder;
    QtGameDialogs dialogs;
    WhenOpen<QFileDialog>([&](QFileDialog& dialog) {
        EXPECT_EQ(dialog.objectName(), QStringLiteral("dlgFile"));
        EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(dialog.defaultSuffix(), QStringLiteral("mvn"));
        EXPECT_EQ(dialog.nameFilters(),
                  (QStringList{QStringLiteral("Morvane 3D Saved Puzzle Files (*.mvn *.MVN)"),
                               QStringLiteral("All Files (*)")}));
        // The player types a name without its extension.
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        // A full path keeps the result independent of the directory the dialog starts in. The name
        // ends in "game", and the default suffix makes it "game.mvn".
        name->setText(folder.filePath(QStringLiteral("game")));
        // QFileDialog declares accept() protected, so it is called by name through the
        // meta-object.
        QMetaObject::invokeMethod(&dialog, "accept");
    });
    EXPECT_EQ(dialogs.ChooseFileToSave(nullptr), folder.filePath(QStringLiteral("game.mvn")));

    WhenOpen<QFileDialog>([](QFileDialog& dialog) {
        EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptOpen);
        EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFile);
        dialog.reject();
    });
    // A cancelled dialog gives an empty string, which a caller can tell from any chosen path.
    EXPECT_EQ(dialogs.ChooseFileToOpen(nullptr), QString()) << "cancelled";
}

TEST(ShownText, FillsInTheArgumentsAsTheyStand) {
    // The first argument itself contains "%2". Filling in the arguments one after another would
    // put the second one into the path as well and give "/tmp/aNo such fileb.mvn", so all of them
    // have to be replaced in one pass. The line break stays \r\n here.
    const GameText text{"%1 could not be read:\r\n%2", {"/tmp/a%2b.mvn", "No such file"}};
    EXPECT_EQ(ShownText(text), QStringLiteral("/tmp/a%2b.mvn could not be read:\r\nNo such file"));
    EXPECT_EQ(text.English(), "/tmp/a%2b.mvn could not be read:\r\nNo such file");
}

} // namespace
} // namespace kelmory
