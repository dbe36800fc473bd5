// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

// The game in German: Qt's own buttons and the game's texts, from the translations the game
// loads at start.

#include "WindowFixture.h"
#include "app/Translations.h"
#include "game/AboutTexts.h"
#include "game/Announcer.h"
#include "game/PuzzleDescription.h"

#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>
#include <set>
#include <string>

namespace kelmory::testing {
namespace {

class German : public ::testing::Test {
protected:
    void SetUp() override { translations = InstallTranslations(QLocale(QStringLiteral("de_DE"))); }
    // Destroyed translators take themselves out: the next test reads English again.
    void TearDown() override { translations.clear(); }

    std::vector<std::unique_ptr<QTranslator>> translations;
};

TEST_F(German, TheQuestionButtonsReadJaAndNein) {
    QStringList buttons;
    QTimer::singleShot(0, [&buttons] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        for (QAbstractButton* button : box->buttons()) {
            buttons.append(button->text().remove(QLatin1Char('&')));
        }
        box->button(QMessageBox::No)->click();
    });
    QtGameDialogs dialogs;
    const Dialog solved = MessageFor(DialogKind::Solved);
    EXPECT_FALSE(dialogs.AskYesNo(nullptr, ShownText(solved.title), ShownText(solved.text)));
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList{QStringLiteral("Ja"), QStringLiteral("Nein")}));
}

TEST_F(German, TheGameSpeaksGerman) {
    EXPECT_EQ(ShownText(MessageFor(DialogKind::Solved).text),
              QStringLiteral("Sie haben es gelöst!  Möchten Sie noch eines versuchen?"));
    EXPECT_EQ(ShownText(FileMessage(DialogKind::CorruptFile, "/tmp/ä.mvn").text),
              QStringLiteral("/tmp/ä.mvn ist möglicherweise beschädigt."));
    EXPECT_EQ(ShownText(MessageFor(DialogKind::ConfirmExit).text),
              QStringLiteral("Das aktuelle Puzzle wurde nicht gespeichert.\r\n"
                             "Möchten Sie Kelmory trotzdem beenden?"));
    EXPECT_EQ(ShownText(AboutBoxTexts().caption), QStringLiteral("Über Kelmory"));
    EXPECT_TRUE(ShownText(AboutBoxTexts().disclaimer).startsWith(QStringLiteral("Warnung:  ")));
}

TEST_F(German, TheWindowsCaptionsAreGermanTheirAccessKeysApart) {
    GameWindow window;
    const auto text = [&window](const char* name) {
        return window.findChild<QPushButton*>(QString::fromLatin1(name))->text();
    };
    EXPECT_EQ(text("cmdUndo"), QStringLiteral("Rück&gängig"));
    EXPECT_EQ(text("cmdTop_0"), QStringLiteral("L"));
    // Every access key of the window's own captions is taken once.
    std::set<QChar> keys;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        QString caption;
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            caption = button->text();
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            caption = label->text();
        } else if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
            caption = frame->title();
        }
        if (const qsizetype at = caption.indexOf(QLatin1Char('&')); at >= 0) {
            EXPECT_TRUE(keys.insert(caption.at(at + 1).toLower()).second)
                << caption.toStdString() << " shares its access key";
        }
    }
    EXPECT_GE(keys.size(), 7u); // the frames, the labels, the slide buttons and Undo
}

// The page speaks the same German, word for word (tests/web/page.test.mjs reads the same
// texts there): the menus, and the puzzle in words.
TEST_F(German, TheMenusAndThePuzzleInWordsAreThePagesToo) {
    GameWindow window;
    QStringList menus;
    for (QAction* menu : window.menuBar()->actions()) {
        menus.append(menu->text());
    }
    EXPECT_EQ(menus, (QStringList{QStringLiteral("&Datei"), QStringLiteral("&Modus"),
                                  QStringLiteral("S&piel"), QStringLiteral("Stu&fen"),
                                  QStringLiteral("Ans&icht"),
                                  QStringLiteral("&Hilfe")}));
    EXPECT_EQ(window.findChild<QAction*>(QStringLiteral("mnuMarks"))->text(),
              QStringLiteral("&Markierungen auf den Steinen"));
    // The empty cell in column 0, row 1, as the page's test loads it.
    const std::uint8_t codes[16] = {1, 0, 2, 7, 5, 6, 6, 3, 9, 10, 10, 11, 13, 14, 14, 15};
    TileGrid grid{};
    for (int i = 0; i < 16; ++i) {
        grid(i / 4, i % 4) = codes[i];
    }
    EXPECT_EQ(ShownText(DescribePuzzle(grid, PuzzleMode::Asps, 0)),
              QStringLiteral("Seite 1 ist Ihnen zugewandt, von oben: Kopf der weißen Schlange, "
                             "das leere Feld, Rumpf der weißen Schlange, Schwanz der roten "
                             "Schlange."));
}

// Every text the game says is known to the translation tools, and translated into German.
TEST_F(German, EveryTextOfTheGameIsListedAndTranslated) {
    std::set<std::string> listed;
    for (const char* source : GameTextSources()) {
        listed.insert(source);
    }
    std::vector<Dialog> dialogs = {DeviceFailedMessage("Present")};
    for (int kind = 0; kind <= static_cast<int>(DialogKind::NoHelpForTiles); ++kind) {
        dialogs.push_back(MessageFor(static_cast<DialogKind>(kind)));
        dialogs.push_back(FileMessage(static_cast<DialogKind>(kind), "f.mvn", "reason"));
    }
    std::vector<GameText> texts;
    for (const Dialog& dialog : dialogs) {
        texts.push_back(dialog.title);
        texts.push_back(dialog.text);
    }
    for (const std::optional<int> par : {std::optional<int>(), std::optional<int>(40)}) {
        for (const bool exact : {false, true}) {
            for (const bool helped : {false, true}) {
                texts.push_back(StatusText(3, par, exact, helped));
            }
        }
    }
    texts.push_back(MakingText(5, 40, 46));
    texts.push_back(GameText{"Making the puzzle of the day …", {}});
    for (const bool helped : {false, true}) {
        texts.push_back(DailyStatusText(CalendarDate{2026, 12, 18}, 3, 22, helped));
    }
    for (const auto kind : {RecordNotice::Kind::KeptAside, RecordNotice::Kind::NotWritten,
                            RecordNotice::Kind::NotKept}) {
        texts.push_back(RecordNoticeText(RecordNotice{kind, "detail"}));
    }
    const AboutTexts about = AboutBoxTexts();
    texts.insert(texts.end(), {about.caption, about.title, about.version, about.credit,
                               about.disclaimer, about.systemInfoUnavailable});
    // The puzzle in words, with every phrase it is made of: each side of boards in both modes,
    // snakes whole and mixed, the empty cell on every side.
    SliderHandling board;
    for (const PuzzleMode mode : {PuzzleMode::Asps, PuzzleMode::Boa}) {
        board.ResetPuzzle(mode);
        for (const Move move : {Move::Up, Move::TopLeft, Move::BottomRight, Move::Up}) {
            for (int facing = 0; facing < BoardSize; ++facing) {
                texts.push_back(DescribePuzzle(board.Grid(), mode, facing));
            }
            board.MakeMove(move);
        }
    }
    // Each move as a screen reader tells it, made and taken back.
    for (const Move move : AllMoves) {
        for (const bool undoing : {false, true}) {
            texts.push_back(MoveSentence({move, undoing}));
        }
    }
    for (std::size_t i = 0; i < texts.size(); ++i) { // the phrases join the list as it grows
        for (const GameText& phrase : texts[i].phrases) {
            texts.push_back(phrase);
        }
    }
    for (const GameText& text : texts) {
        SCOPED_TRACE(text.source);
        if (std::string(text.source).empty()) {
            continue;
        }
        EXPECT_TRUE(listed.count(text.source));
        const std::set<std::string> sameInGerman = {"%1", "%1 %2", "Version %1.%2.%3"};
        if (!sameInGerman.count(text.source)) {
            EXPECT_NE(QCoreApplication::translate("Game", text.source),
                      QString::fromUtf8(text.source));
        }
    }
}

} // namespace
} // namespace kelmory::testing
