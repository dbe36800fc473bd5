// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

// The access keys of the window's labels, buttons and menus.

#include "WindowFixture.h"
#include "app/PuzzleLinks.h"
#include "app/Translations.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <set>

namespace kelmory::testing {
namespace {

class AccessKeys : public WindowTest {
protected:
    // Alt with the key, and time for a button that the key clicks to be released (a key
    // click presses the button for a moment before it counts).
    void PressAlt(Qt::Key key) {
        QTest::keyClick(window.get(), key, Qt::AltModifier);
        QTest::qWait(300);
        Settle();
    }
};

TEST_F(AccessKeys, ALabelsKeyMovesTheFocusToItsFirstButtonAndTurnsNothing) {
    struct Case {
        Qt::Key key;
        const char* focused;
    };
    for (const Case& c : {Case{Qt::Key_T, "cmdTop_0"}, Case{Qt::Key_B, "cmdBottom_0"}}) {
        SCOPED_TRACE(c.focused);
        StartReady();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        const TileGrid before = window->game().Board().Grid();
        PressAlt(c.key);
        EXPECT_EQ(QApplication::focusWidget(), Find(c.focused));
        EXPECT_EQ(window->game().UndoMove(), std::nullopt) << "no move was made";
        EXPECT_EQ(window->game().Board().Grid(), before);
    }
}

// Assistive technology is told a button's access key only where the key leads to it: the
// "L" buttons have their labels' (Alt+T, Alt+B); the "R" buttons none, since their frame's
// Alt+R goes to whichever of its controls last had the focus.
TEST_F(AccessKeys, EachTurnButtonAdvertisesOnlyAKeyThatLeadsToIt) {
    StartReady();
    struct Case {
        const char* button;
        const char* key;
    };
    for (const Case& c : {Case{"cmdTop_0", "Alt+T"}, Case{"cmdBottom_0", "Alt+B"},
                          Case{"cmdTop_1", ""}, Case{"cmdBottom_1", ""}}) {
        SCOPED_TRACE(c.button);
        QAccessibleInterface* button = QAccessible::queryAccessibleInterface(Find(c.button));
        ASSERT_NE(button, nullptr);
        ASSERT_NE(button->actionInterface(), nullptr);
        const QString press = QAccessibleActionInterface::pressAction();
        EXPECT_TRUE(button->actionInterface()->actionNames().contains(press));
        QStringList advertised = button->actionInterface()->keyBindingsForAction(press);
        advertised.append(button->text(QAccessible::Accelerator));
        advertised.removeAll(QString());
        advertised.removeDuplicates();
        EXPECT_EQ(advertised.join(QLatin1Char(';')).toStdString(), c.key);
    }
    // Pressed by assistive technology, an "R" button still turns its layer.
    QAccessible::queryAccessibleInterface(Find("cmdTop_1"))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    QTest::qWait(300);
    Settle();
    EXPECT_EQ(window->game().UndoMove(), Move::TopLeft);
}

TEST_F(AccessKeys, UpAndUndoShareAltUAndItMovesTheFocusBetweenThem) {
    StartReady();
    SetBoard(MiddleBoard());
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // While Undo is disabled the key is Up's alone: it slides.
    PressAlt(Qt::Key_U);
    EXPECT_EQ(window->game().UndoMove(), Move::Down);
    ASSERT_TRUE(Find("cmdUndo")->isEnabled());
    // Now both offer it: each press moves the focus on, and neither is clicked.
    const TileGrid before = window->game().Board().Grid();
    PressAlt(Qt::Key_U);
    QWidget* first = QApplication::focusWidget();
    PressAlt(Qt::Key_U);
    QWidget* second = QApplication::focusWidget();
    EXPECT_NE(first, second);
    for (QWidget* focused : {first, second}) {
        EXPECT_TRUE(focused == Find("cmdSlide_0") || focused == Find("cmdUndo"));
    }
    EXPECT_EQ(window->game().Board().Grid(), before);
}

// In English and in German, each menu's items have an access key each, none taken twice, and
// so have the menus on the bar.
TEST_F(AccessKeys, EachMenuItemHasAnAccessKeyOfItsOwnInEveryLanguage) {
    for (const char* language : {"en_GB", "de_DE"}) {
        SCOPED_TRACE(language);
        const auto translations = InstallTranslations(QLocale(QString::fromLatin1(language)));
        Make();
        const auto keysOf = [](const QList<QAction*>& actions) {
            std::set<QChar> keys;
            for (const QAction* action : actions) {
                if (action->isSeparator()) {
                    continue;
                }
                const QString caption = action->text();
                const qsizetype at = caption.indexOf(QLatin1Char('&'));
                EXPECT_TRUE(at >= 0 && at + 1 < caption.size())
                    << caption.toStdString() << " has no access key";
                if (at >= 0 && at + 1 < caption.size()) {
                    EXPECT_TRUE(keys.insert(caption.at(at + 1).toLower()).second)
                        << caption.toStdString() << " shares its access key";
                }
            }
        };
        EXPECT_EQ(Action("mnuOpenLink")->text(),
                  QString::fromUtf8(language == std::string("de_DE") ? "Puzzle-Link ö&ffnen..."
                                                                     : "&Open Puzzle Link..."));
        keysOf(window->menuBar()->actions());
        for (const QAction* title : window->menuBar()->actions()) {
            SCOPED_TRACE(title->text().toStdString());
            keysOf(title->menu()->actions());
        }
        window.reset();
    }
}

// Alt+L opens the Levels menu, and L there copies the puzzle's link.
TEST_F(AccessKeys, AltLThenLCopiesThePuzzlesLink) {
    StartReady();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QGuiApplication::clipboard()->clear();
    PressAlt(Qt::Key_L);
    QWidget* menu = QApplication::activePopupWidget();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->objectName(), QStringLiteral("mnuLevels"));
    QTest::keyClick(menu, Qt::Key_L);
    Settle();
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              PuzzleAddressOf(window->game().StartingPuzzle()));
}

// A menu item's access key works only while its menu is open: it is advertised as the bare
// letter, with the item's shortcut where it has one, never as Alt+letter (Alt+S in the window
// goes to the "Slide" frame, not to Solve). The menu bar's titles do open their menus with
// Alt+letter, and say so. Read as assistive technology finds the items: through the menus.
TEST_F(AccessKeys, MenuItemsAdvertiseOnlyKeysThatLeadToThem) {
    StartReady();
    struct Case {
        const char* item;
        const char* bindings; // the access key; the path from the window; the shortcut
        const char* accelerator;
    };
    const Case cases[] = {
        {"mnuSolve", "s;;", ""},
        {"mnuHint", "h;;H", "H"},
        {"mnuSave", "s;;Ctrl+S", "Ctrl+S"},
        {"mnuNew", "n;;Ctrl+N", "Ctrl+N"},
        {"mnuMarks", "m;;", ""},
        {"mnuAbout", "a;;", ""},
        {"mnuLevel_0", "1;;", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        QAction* action = Action(c.item);
        ASSERT_NE(action, nullptr);
        QMenu* menu = nullptr;
        for (QObject* shown : action->associatedObjects()) {
            menu = menu ? menu : qobject_cast<QMenu*>(shown);
        }
        ASSERT_NE(menu, nullptr);
        QAccessibleInterface* items = QAccessible::queryAccessibleInterface(menu);
        ASSERT_NE(items, nullptr);
        QAccessibleInterface* item =
            items->child(static_cast<int>(menu->actions().indexOf(action)));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->object(), action);
        EXPECT_EQ(item->role(), QAccessible::MenuItem);
        EXPECT_EQ(item->parent()->object(), menu);
        EXPECT_EQ(item->text(QAccessible::Name), action->text().remove(QLatin1Char('&')));
        ASSERT_NE(item->actionInterface(), nullptr);
        const QString press = QAccessibleActionInterface::pressAction();
        EXPECT_EQ(item->actionInterface()->keyBindingsForAction(press).join(QLatin1Char(';')),
                  QString::fromLatin1(c.bindings));
        EXPECT_EQ(item->text(QAccessible::Accelerator), QString::fromLatin1(c.accelerator));
        EXPECT_EQ(item->state().checkable, action->isCheckable());
        EXPECT_EQ(item->state().disabled, !action->isEnabled());
    }
    // Pressed by assistive technology, an item does what it says.
    QAction* marks = Action("mnuMarks");
    QMenu* viewMenu = Find<QMenu>("mnuView");
    QAccessible::queryAccessibleInterface(viewMenu)
        ->child(static_cast<int>(viewMenu->actions().indexOf(marks)))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(window->MarksShown());
    // The menu bar's titles keep their Alt+letter.
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(window->menuBar());
    ASSERT_NE(bar, nullptr);
    QStringList titles;
    for (int i = 0; i < bar->childCount(); ++i) {
        titles.append(bar->child(i)->text(QAccessible::Accelerator));
    }
    EXPECT_TRUE(titles.contains(QStringLiteral("Alt+P")))
        << titles.join(QLatin1Char(' ')).toStdString();
}

} // namespace
} // namespace kelmory::testing
