// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

// What assistive technology reads of the game's window, through Qt's accessibility
// interfaces: a name and a description for every control, while the captions on screen stay
// as designed.

#include "WindowFixture.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QMenu>
#include <string>

namespace kelmory::testing {
namespace {

using Accessibility = WindowTest;

QString Read(QObject* object, QAccessible::Text text) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    return accessible ? accessible->text(text) : QString();
}

TEST_F(Accessibility, EveryControlIsNamedForWhatItDoes) {
    Make();
    struct Case {
        const char* control;
        const char* caption; // on screen: unchanged
        const char* name;
    };
    const Case cases[] = {
        {"picPuzzle", "", "Puzzle"},
        {"hsbRotate", "", "Turn the puzzle"},
        {"vsbView", "", "Tilt the view"},
        {"cmdTop_0", "L", "Turn the top layer left"},
        {"cmdTop_1", "R", "Turn the top layer right"},
        {"cmdBottom_0", "L", "Turn the bottom layer left"},
        {"cmdBottom_1", "R", "Turn the bottom layer right"},
        {"cmdSlide_0", "&Up", "Slide up"},
        {"cmdSlide_1", "&Down", "Slide down"},
        {"cmdUndo", "&Undo", "Undo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        QWidget* control = Find(c.control);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(Read(control, QAccessible::Name), QString::fromLatin1(c.name));
        EXPECT_FALSE(Read(control, QAccessible::Description).isEmpty());
        if (auto* button = qobject_cast<QPushButton*>(control)) {
            EXPECT_EQ(button->text(), QString::fromLatin1(c.caption));
        }
    }
    EXPECT_EQ(Read(Find("cmdBottom_1"), QAccessible::Description),
              QStringLiteral("Each tile of the bottom layer moves one side to the right"));
    EXPECT_EQ(Read(Find("hsbRotate"), QAccessible::Description),
              QStringLiteral("Turns the whole puzzle about its axis"));
}

// The view scroll bars read as the angles they set, not as their own -314..314 and
// -105..105; and an angle set through them moves the bar.
TEST_F(Accessibility, TheViewBarsReadInDegrees) {
    Make();
    struct Case {
        const char* bar;
        int barValue; // as the bar holds it: the larger angles at its left or top end
        int degrees;
        int largest;
    };
    const Case cases[] = {
        {"hsbRotate", 0, 0, 180}, {"hsbRotate", -157, 90, 180}, {"hsbRotate", 314, -180, 180},
        {"vsbView", 0, 0, 36},    {"vsbView", -105, 36, 36},    {"vsbView", 60, -16, 36},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.bar) + " at " + std::to_string(c.barValue));
        auto* bar = Find<QScrollBar>(c.bar);
        bar->setValue(c.barValue);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(bar);
        ASSERT_NE(accessible, nullptr);
        QAccessibleValueInterface* value = accessible->valueInterface();
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->currentValue().toInt(), c.degrees);
        EXPECT_EQ(value->minimumValue().toInt(), -c.largest);
        EXPECT_EQ(value->maximumValue().toInt(), c.largest);
        EXPECT_EQ(accessible->text(QAccessible::Value),
                  QString::number(c.degrees) + QStringLiteral(" degrees"));
    }
    auto* rotate = Find<QScrollBar>("hsbRotate");
    QAccessible::queryAccessibleInterface(rotate)->valueInterface()->setCurrentValue(45);
    EXPECT_EQ(rotate->value(), -79) << "0.79 radians: 45.3 degrees";
}

// A control added later without a name and a description would be read out as its bare
// caption, or as nothing at all.
TEST_F(Accessibility, NoControlThatTakesTheFocusGoesUnnamed) {
    Make();
    int controls = 0;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->focusPolicy() == Qt::NoFocus || !widget->isVisibleTo(window.get()) ||
            qobject_cast<QMenu*>(widget) || widget->inherits("QMenuBar")) {
            continue;
        }
        SCOPED_TRACE(widget->objectName().toStdString());
        ++controls;
        EXPECT_FALSE(Read(widget, QAccessible::Name).isEmpty());
        EXPECT_FALSE(Read(widget, QAccessible::Description).isEmpty());
    }
    EXPECT_GE(controls, 10);
}

// The 3D view reads as a canvas, not as a window's frame, and its text is what was last said
// unasked: after a move, the move, the side that faces the player and the status line.
TEST_F(Accessibility, TheViewIsACanvasWhoseTextSaysEachMove) {
    StartReady();
    QWidget* view = Find("picPuzzle");
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(view);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Canvas);
    QAccessibleTextInterface* text = accessible->textInterface();
    ASSERT_NE(text, nullptr);
    const auto said = [text] { return text->text(0, text->characterCount()).toStdString(); };
    EXPECT_EQ(said().rfind("Side 1 faces you, from the top: ", 0), 0u) << said();

    Click("cmdTop_0");
    EXPECT_EQ(said().rfind("Top layer turned left. Side 1 faces you, from the top: ", 0), 0u)
        << said();
    EXPECT_EQ(said().substr(said().size() - 8), " Moves 1") << said();
    int start = -1;
    int end = -1;
    text->selection(0, &start, &end);
    EXPECT_EQ(std::pair(start, end), std::pair(0, text->characterCount()))
        << "selected, as a screen reader speaks it";
}

// A screen reader follows the control that has the keyboard: what a move changed is said
// through that control when it is one of the move buttons or a view bar too (else the view).
// An Undo by Ctrl+Z is said by a notice, as it appears: after Ctrl+Z a screen reader takes
// text inserted into the focused control for an edit undone.
TEST_F(Accessibility, EachMoveIsSaidWhereTheKeyboardIsOrByANoticeAfterCtrlZ) {
    StartReady();
    struct Case {
        const char* focused;
        const char* made; // a button clicked, or "actUndo" (Ctrl+Z)
        const char* said; // how the line begins
        bool notice;
    };
    const Case cases[] = {
        {"cmdTop_1", "cmdTop_1", "Top layer turned right. Side ", false},
        {"cmdUndo", "cmdUndo", "Undo: top layer turned left. Side ", false},
        {"cmdBottom_0", "cmdBottom_0", "Bottom layer turned left. Side ", false},
        {"cmdBottom_0", "actUndo", "Undo: bottom layer turned right. Side ", true},
        {"hsbRotate", "cmdTop_0", "Top layer turned left. Side ", false},
    };
    QWidget* notice = Find("ntfSpoken");
    ASSERT_NE(notice, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.focused) + " then " + c.made);
        Find(c.focused)->setFocus();
        const QString before = Read(notice, QAccessible::Name);
        if (QString::fromLatin1(c.made) == QStringLiteral("actUndo")) {
            Trigger(c.made);
        } else {
            Click(c.made);
        }
        // Undo is disabled once it has taken the move back, and the keyboard moves on.
        QWidget* holder = c.notice ? notice : window->focusWidget();
        ASSERT_NE(holder, nullptr);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(holder);
        ASSERT_NE(accessible, nullptr);
        QString said;
        if (c.notice) {
            EXPECT_EQ(accessible->role(), QAccessible::Notification);
            EXPECT_TRUE(notice->isVisible());
            EXPECT_EQ(notice->size(), QSize(0, 0)) << "it draws nothing";
            said = Read(notice, QAccessible::Name);
        } else {
            EXPECT_EQ(Read(notice, QAccessible::Name), before) << "the notice stays silent";
            QAccessibleTextInterface* text = accessible->textInterface();
            ASSERT_NE(text, nullptr) << holder->objectName().toStdString();
            said = text->text(0, text->characterCount());
            int start = -1;
            int end = -1;
            text->selection(0, &start, &end);
            EXPECT_EQ(std::pair(start, end), std::pair(0, text->characterCount()));
        }
        EXPECT_TRUE(said.startsWith(QString::fromLatin1(c.said))) << said.toStdString();
        EXPECT_TRUE(said.contains(QStringLiteral(" Moves "))) << said.toStdString();
    }
}

} // namespace
} // namespace kelmory::testing
