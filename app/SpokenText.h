// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// What the game says unasked, to a screen reader, through the control that has the keyboard:
// the 3D view, a view scroll bar or a move button. Each of these offers assistive technology a
// one-line text, the last thing said, selected; a new line is announced as inserted there. Qt 6.4
// reports a changed name or description without the new words, so a screen reader cannot
// speak them; text inserted into the focused object, selected as it arrives, it speaks
// (Orca: "Insertion is also selected"). The old line is not reported as deleted: a screen
// reader would announce the deletion of selected text.
//
// Also the 3D view's role: a canvas, named "Puzzle", rather than the frame (a window's role)
// that Qt gives a QFrame.

#include <QAccessibleInterface>
#include <QString>
#include <QWidget>

namespace kelmory {

// Says `words` through `control`, if it is one that speaks (see above).
void Speak(QWidget* control, const QString& words);
// The last thing said through `control`.
QString Spoken(const QWidget* control);

// A control's spoken line, as assistive technology reads it.
class SpokenTextInterface : public QAccessibleTextInterface {
public:
    explicit SpokenTextInterface(QWidget* control) : control_(control) {}

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    QWidget* control_;
};

// A notice that a screen reader speaks as it appears, wherever the keyboard is: for what must
// be said when text inserted into the focused control would not be (after Ctrl+Z, Orca takes
// any insertion for the undoing of an edit and says only "undo"). It draws nothing, and
// takes no room and no focus. Orca says its role first ("notification").
class SpokenNotice final : public QWidget {
    Q_OBJECT
public:
    explicit SpokenNotice(QWidget* parent);
    // Says `words` through the notice: it is shown afresh with them as its name.
    void Say(const QString& words);
};

// Makes the 3D view (picPuzzle) a canvas that speaks, and the notices speak. Once for the
// application, after the QApplication is made (a factory installed later is asked first); later
// calls change nothing.
void MakePuzzleViewSpeak();

} // namespace kelmory
