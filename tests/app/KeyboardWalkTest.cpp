// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

// Every box over the game, by keyboard alone: each way in (menu access keys, shortcuts) and
// each way out (Esc, Return, the buttons' access keys, Tab to a button and Space), on Qt's own
// boxes and file dialog. Once a box has closed, the keyboard is back in the game, on the
// control that had it, with no pop-up left behind (the file name completion's, for one, would
// keep the keyboard until Esc).

#include "WindowFixture.h"
#include "solver/SolverTables.h"

#include <QAbstractButton>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <string>
#include <vector>

namespace kelmory::testing {
namespace {

// A key pressed in whatever control has the keyboard; or text typed there; or Tab pressed
// until a button with this caption has the keyboard.
struct Key {
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    const char* typed = nullptr;
    const char* tabTo = nullptr;
};

Key Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    return Key{key, modifiers};
}
Key Type(const char* text) {
    return Key{Qt::Key_unknown, Qt::NoModifier, text};
}
Key TabTo(const char* caption) {
    return Key{Qt::Key_unknown, Qt::NoModifier, nullptr, caption};
}

QWidget* Keyboard() {
    if (QWidget* popup = QApplication::activePopupWidget()) {
        return popup;
    }
    return QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
}

void PressAll(const std::vector<Key>& keys) {
    for (const Key& key : keys) {
        if (key.typed != nullptr) {
            QTest::keyClicks(Keyboard(), QString::fromUtf8(key.typed));
        } else if (key.tabTo != nullptr) {
            for (int tab = 0; tab < 40; ++tab) {
                const auto* button = qobject_cast<QAbstractButton*>(Keyboard());
                if (button != nullptr && button->text() == QString::fromUtf8(key.tabTo)) {
                    break;
                }
                QTest::keyClick(Keyboard(), Qt::Key_Tab);
            }
        } else {
            QTest::keyClick(Keyboard(), key.key, key.modifiers);
        }
    }
}

// The boxes to expect, one after another, and the keys to press in each once it is open and
// active. (The box runs its own event loop: the keys are pressed from a timer inside it.)
class BoxDriver {
public:
    struct Stage {
        const char* box; // the class of the box: QMessageBox, QFileDialog, kelmory::AboutBox
        std::vector<Key> keys;
    };

    explicit BoxDriver(std::vector<Stage> stages) : stages_(std::move(stages)) {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start();
    }
    bool Done() const { return next_ == stages_.size(); }

private:
    void Poll() {
        QWidget* box = QApplication::activeModalWidget();
        if (Done() || box == nullptr || !box->inherits(stages_[next_].box) || !box->isVisible()) {
            return;
        }
        if (QApplication::activeWindow() != box) {
            box->activateWindow(); // no window manager may do it here
            return;
        }
        const std::vector<Key> keys = stages_[next_++].keys;
        PressAll(keys);
    }

    std::vector<Stage> stages_;
    std::size_t next_ = 0;
    QTimer timer_;
};

struct Way {
    const char* name;
    std::vector<Key> in; // pressed in the game: the box opens
    std::vector<BoxDriver::Stage> boxes;
};

class KeyboardWalk : public WindowTest {
protected:
    void SetUp() override {
        boxes = &qtBoxes;
        makeSolverTables = [] {
            return std::make_shared<TableShelf>(SmallTablePlan, std::filesystem::path{}, 2);
        };
        StartReady();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QFile notAPuzzle(folder.filePath(QStringLiteral("notes.txt")));
        ASSERT_TRUE(notAPuzzle.open(QIODevice::WriteOnly));
        notAPuzzle.write("not a puzzle");
    }

    // Walks in and out of each box by keys alone, from `control`.
    void Walk(const std::vector<Way>& ways, const char* control) {
        for (const Way& way : ways) {
            SCOPED_TRACE(way.name);
            Click("cmdTop_0"); // a move: the puzzle is unsaved, and a new one is asked about
            QWidget* focused = Find(control);
            focused->setFocus(Qt::TabFocusReason);
            QTRY_COMPARE(QApplication::focusWidget(), focused);
            BoxDriver driver(way.boxes);
            PressAll(way.in);
            QTRY_VERIFY(driver.Done());
            QTRY_COMPARE(QApplication::activeModalWidget(), nullptr);
            QTRY_COMPARE(QApplication::activeWindow(), window.get());
            QTRY_COMPARE(QApplication::focusWidget(), focused);
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
            for (QWidget* shown : QApplication::topLevelWidgets()) {
                EXPECT_TRUE(shown == window.get() || !shown->isVisible())
                    << "left on screen: " << shown->metaObject()->className() << " "
                    << shown->objectName().toStdString();
            }
            Settle();
        }
    }

    std::string Path(const char* name) const {
        return folder.filePath(QString::fromUtf8(name)).toStdString();
    }

    QtGameDialogs qtBoxes;
    QTemporaryDir folder;
};

// The question before a new puzzle (or a change of mode) replaces the one in play: every way
// in, and every way out.
TEST_F(KeyboardWalk, QuestionsOpenByTheirKeysAndCloseByEveryKey) {
    const std::vector<std::pair<const char*, std::vector<Key>>> ins = {
        {"Ctrl+N", {Press(Qt::Key_N, Qt::ControlModifier)}},
        {"Alt+F, N", {Press(Qt::Key_F, Qt::AltModifier), Press(Qt::Key_N)}},
        {"Alt+L, 1", {Press(Qt::Key_L, Qt::AltModifier), Press(Qt::Key_1)}},
        {"Alt+L, D", {Press(Qt::Key_L, Qt::AltModifier), Press(Qt::Key_D)}},
        {"Alt+M, B", {Press(Qt::Key_M, Qt::AltModifier), Press(Qt::Key_B)}},
    };
    const std::vector<std::pair<const char*, std::vector<Key>>> outs = {
        {"Esc", {Press(Qt::Key_Escape)}},
        {"Return", {Press(Qt::Key_Return)}},
        {"Alt+N", {Press(Qt::Key_N, Qt::AltModifier)}},
        {"N", {Press(Qt::Key_N)}},
        {"Tab to No, Space", {TabTo("&No"), Press(Qt::Key_Space)}},
    };
    std::vector<Way> ways;
    std::vector<std::string> names;
    names.reserve(ins.size() * outs.size());
    for (const auto& [in, inKeys] : ins) {
        for (const auto& [out, outKeys] : outs) {
            names.push_back(std::string(in) + " then " + out);
            ways.push_back({names.back().c_str(), inKeys, {{"QMessageBox", outKeys}}});
        }
    }
    Walk(ways, "cmdBottom_1");
}

// A message (a file that is no puzzle), the About box, and the file dialogs.
TEST_F(KeyboardWalk, MessagesAboutAndFileDialogsCloseByEveryKey) {
    const std::string notes = Path("notes.txt");
    const std::string saved = Path("walk.mvn");
    const std::string savedAgain = Path("walk2");
    const std::vector<Key> openNotes = {Type(notes.c_str()), Press(Qt::Key_Return)};
    const std::vector<Way> ways = {
        {"a message, Esc",
         {Press(Qt::Key_O, Qt::ControlModifier)},
         {{"QFileDialog", openNotes}, {"QMessageBox", {Press(Qt::Key_Escape)}}}},
        {"a message, Return",
         {Press(Qt::Key_F, Qt::AltModifier), Press(Qt::Key_L)},
         {{"QFileDialog", openNotes}, {"QMessageBox", {Press(Qt::Key_Return)}}}},
        {"a message, Space",
         {Press(Qt::Key_O, Qt::ControlModifier)},
         {{"QFileDialog", openNotes}, {"QMessageBox", {Press(Qt::Key_Space)}}}},
        {"About, Esc",
         {Press(Qt::Key_H, Qt::AltModifier), Press(Qt::Key_A)},
         {{"kelmory::AboutBox", {Press(Qt::Key_Escape)}}}},
        {"About, Return",
         {Press(Qt::Key_H, Qt::AltModifier), Press(Qt::Key_A)},
         {{"kelmory::AboutBox", {Press(Qt::Key_Return)}}}},
        {"About, Tab to OK, Space",
         {Press(Qt::Key_H, Qt::AltModifier), Press(Qt::Key_A)},
         {{"kelmory::AboutBox", {TabTo("OK"), Press(Qt::Key_Space)}}}},
        {"Save, a name typed, Return",
         {Press(Qt::Key_S, Qt::ControlModifier)},
         {{"QFileDialog", {Type(saved.c_str()), Press(Qt::Key_Return)}}}},
        {"Save, Esc",
         {Press(Qt::Key_F, Qt::AltModifier), Press(Qt::Key_S)},
         {{"QFileDialog", {Type(savedAgain.c_str()), Press(Qt::Key_Escape)}}}},
        {"Save, Tab to Cancel, Space",
         {Press(Qt::Key_S, Qt::ControlModifier)},
         {{"QFileDialog", {TabTo("Cancel"), Press(Qt::Key_Space)}}}},
        {"Load, a name typed, Return",
         {Press(Qt::Key_O, Qt::ControlModifier)},
         {{"QFileDialog", {Type(saved.c_str()), Press(Qt::Key_Return)}}}},
        {"Load, Esc",
         {Press(Qt::Key_F, Qt::AltModifier), Press(Qt::Key_L)},
         {{"QFileDialog", {Press(Qt::Key_Escape)}}}},
        {"Load, Tab to Cancel, Space",
         {Press(Qt::Key_O, Qt::ControlModifier)},
         {{"QFileDialog", {TabTo("Cancel"), Press(Qt::Key_Space)}}}},
    };
    Walk(ways, "picPuzzle");
    EXPECT_TRUE(QFile::exists(QString::fromStdString(saved)));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(savedAgain) + QStringLiteral(".mvn")));
}

} // namespace
} // namespace kelmory::testing
