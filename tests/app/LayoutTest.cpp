// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "WindowFixture.h"

#include <QAction>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

namespace kelmory::testing {
namespace {

using LayoutTest = WindowTest;

// Checks the window as Make leaves it, before a game is started: that is why the table has the
// scroll bars and Undo disabled.
TEST_F(LayoutTest, EveryControlStandsWhereTheDesignPutsIt) {
    Make();
    struct Case {
        const char* name;
        // A twip is 1/1440 inch, so at 96 dots per inch 15 twips make one pixel. Controls inside a
        // frame are measured from that frame: lblTop at 120, 360 stands 8 pixels right of and 24
        // below the corner of fraRotate.
        QRect twips; // left, top, width, height, within the client area or the frame
        const char* caption;
        const char* family; // "" for none to check
        bool bold;
        bool italic;
        bool enabled;
    };
    const Case cases[] = {
        {"picPuzzle", {120, 120, 7200, 5400}, "", "", false, false, true},
        {"hsbRotate", {120, 5520, 7215, 255}, "", "", false, false, false},
        {"vsbView", {7320, 120, 255, 5415}, "", "", false, false, false},
        {"fraRotate", {7680, 120, 1215, 2295}, "&Rotate", "Tahoma", true, false, true},
        {"lblTop", {120, 360, 975, 255}, "&Top", "Times New Roman", false, true, true},
        {"cmdTop_0", {120, 720, 375, 375}, "L", "Times New Roman", false, false, true},
        {"cmdTop_1", {720, 720, 375, 375}, "R", "Times New Roman", false, false, true},
        {"lblBottom", {120, 1320, 975, 255}, "&Bottom", "Times New Roman", false, true, true},
        {"cmdBottom_0", {120, 1680, 375, 375}, "L", "Times New Roman", false, false, true},
        {"cmdBottom_1", {720, 1680, 375, 375}, "R", "Times New Roman", false, false, true},
        {"fraSlide", {7680, 3000, 1215, 1695}, "&Slide", "Tahoma", true, false, true},
        {"cmdSlide_0", {240, 360, 735, 375}, "&Up", "Times New Roman", false, false, true},
        {"cmdSlide_1", {240, 1080, 735, 375}, "&Down", "Times New Roman", false, false, true},
        {"cmdUndo", {7680, 5400, 1215, 375}, "&Undo", "Tahoma", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QWidget* control = Find(c.name);
        // Stops the test here, since the lines below dereference the control.
        ASSERT_NE(control, nullptr);
        const QRect& t = c.twips;
        // QWidget::geometry() is relative to the parent, as the table is. Each number in the table
        // is a multiple of 15, so the division loses nothing: 7215 becomes 481 and 255 becomes 17.
        EXPECT_EQ(control->geometry(),
                  QRect(t.x() / 15, t.y() / 15, t.width() / 15, t.height() / 15));
        EXPECT_EQ(control->isEnabled(), c.enabled);
        // Stays empty for the picture and the scroll bars, which matches the "" in their rows.
        QString caption;
        if (const auto* button = qobject_cast<const QPushButton*>(control)) {
            // The text keeps its ampersand, so the comparison covers the access key too.
            caption = button->text();
        } else if (const auto* label = qobject_cast<const QLabel*>(control)) {
            caption = label->text();
            EXPECT_EQ(label->alignment(), Qt::AlignCenter);
        } else if (const auto* frame = qobject_cast<const QGroupBox*>(control)) {
            caption = frame->title();
        }
        EXPECT_EQ(caption, QString::fromLatin1(c.caption));
        if (*c.family != '\0') {
            // The family asked for; the font that answers for it has the same metrics.
            EXPECT_EQ(control->font().family(), QString::fromLatin1(c.family));
            // A point is 1/72 inch: 9.75 * 96 / 72 = 13 pixels.
            EXPECT_EQ(control->font().pixelSize(), 13) << "9.75 points at 96 dots per inch";
            // QFontInfo describes the font that was really found, while font() only repeats the
            // request. A substitute without a bold or italic face would show up here.
            EXPECT_EQ(QFontInfo(control->font()).bold(), c.bold);
            EXPECT_EQ(QFontInfo(control->font()).italic(), c.italic);
        }
    }
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Morvane 3D Puzzles:  Kelmory"));
    // The rightmost controls end at (7680 + 1215) / 15 = 593 and the lowest at (5520 + 255) / 15 =
    // 385, which leaves margins of 9 and 7 pixels.
    EXPECT_EQ(window->centralWidget()->size(), QSize(602, 392));
    EXPECT_FALSE(window->windowIcon().isNull());
    // value(0) gives an invalid size when the icon has none, so an empty list fails the comparison
    // instead of being read out of range.
    EXPECT_EQ(window->windowIcon().availableSizes().value(0), QSize(32, 32));
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
}

TEST_F(LayoutTest, ScrollBarsRunBackwardsWithTheirSteps) {
    Make();
    struct Case {
        const char* name;
        // A pointer to member lets one loop read the rotation for one bar and the view for the
        // other.
        std::int16_t ViewValues::*value;
        int largest, smallChange, largeChange;
    };
    const Case cases[] = {{"hsbRotate", &ViewValues::rotate, 314, 5, 20},
                          {"vsbView", &ViewValues::view, 105, 4, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* bar = Find<QScrollBar>(c.name);
        // Reads the window's view anew at each call, so every check below sees the effect of the
        // bar action just before it.
        const auto value = [&] { return window->View().*c.value; };
        EXPECT_EQ(value(), 0);
        // The left or top end holds the largest value; its arrow moves towards it.
        bar->setValue(bar->minimum());
        EXPECT_EQ(value(), c.largest);
        bar->setValue(bar->maximum());
        EXPECT_EQ(value(), -c.largest);
        // Back to the middle, so that the values below are made up of the steps alone and not of
        // the distance from an end.
        bar->setValue(0);
        // Stepping the bar down raises the value, and paging it up lowers it. hsbRotate goes from
        // 0 to 5 and then to 5 - 20 = -15; vsbView goes to 4 and then to 4 - 10 = -6.
        bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
        EXPECT_EQ(value(), c.smallChange);
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        EXPECT_EQ(value(), c.smallChange - c.largeChange);
    }
}

TEST_F(LayoutTest, MenusHoldTheirItemsInOrder) {
    Make();
    // A vector of pairs rather than a map, because the order of the menus is part of what is
    // compared.
    std::vector<std::pair<QString, QStringList>> menus;
    for (QAction* title : window->menuBar()->actions()) {
        QStringList items;
        for (QAction* item : title->menu()->actions()) {
            // Shortcuts: PlayOnThePuzzle.TheMenusShowThePlatformsShortcuts.
            items << (item->isSeparator() ? QStringLiteral("-") : item->text());
            // No item has a check mark yet, not even a mode. The mark on mnoMode_0 is there once
            // StartReady has run.
            EXPECT_FALSE(item->isChecked());
        }
        menus.emplace_back(title->text(), items);
    }
    const std::vector<std::pair<QString, QStringList>> expected = {
        {"&File", {"&New Puzzle", "&Load Puzzle", "&Save Puzzle", "-", "E&xit"}},
        {"&Mode", {"&Asps", "&Boa"}},
        {"&Play", {"&Hint", "&Solve"}},
        {"&Levels",
         {"&1 Beginner, par 6 to 10", "&2 Easy, par 12 to 18", "&3 Medium, par 20 to 26",
          "&4 Hard, par 30 to 36", "&5 Expert, par 40 to 46", "-", "Puzzle of the &Day",
          "&Copy Result", "-", "&Records ..."}},
        {"&View", {"&Marks on the Tiles"}},
        {"&Help", {"&About Morvane 3D Puzzles ..."}},
    };
    EXPECT_EQ(menus, expected);
    // The other tests reach the menu items by these object names, so renaming one breaks them even
    // if its text stays the same.
    for (const char* name : {"mnuNew", "mnuLoad", "mnuSave", "mnuExit", "mnoMode_0", "mnoMode_1",
                             "mnuHint", "mnuSolve", "mnuMarks", "mnuAbout", "mnuRecords"}) {
        EXPECT_NE(Action(name), nullptr);
    }
}

TEST_F(LayoutTest, TabOrderFollowsTheDesign) {
    Make();
    const char* order[] = {"picPuzzle",   "hsbRotate",   "vsbView",    "cmdTop_0",   "cmdTop_1",
                           "cmdBottom_0", "cmdBottom_1", "cmdSlide_0", "cmdSlide_1", "cmdUndo"};
    // The next widget that the Tab key can reach, enabled or not.
    const auto nextTabStop = [](QWidget* from) {
        // Qt's focus chain is a ring that also holds widgets the Tab key skips, so those without
        // the TabFocus bit are passed over. Coming back to the start ends the loop, which then
        // returns the widget it began with. The enabled state is left out on purpose, since the
        // scroll bars and Undo are disabled here but still have their place in the order.
        QWidget* next = from->nextInFocusChain();
        while (next != from && !(next->focusPolicy() & Qt::TabFocus)) {
            next = next->nextInFocusChain();
        }
        return next;
    };
    // Starts at 1 to compare each control with the one before it: ten names give nine pairs. What
    // follows cmdUndo is not checked.
    for (std::size_t i = 1; i < std::size(order); ++i) {
        EXPECT_EQ(nextTabStop(Find(order[i - 1])), Find(order[i]))
            << order[i - 1] << " -> " << order[i];
    }
}

} // namespace
} // namespace kelmory::testing
