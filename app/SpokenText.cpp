// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "SpokenText.h"

#include "app/PuzzleView.h"

#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>
#include <algorithm>

namespace kelmory {

namespace {

// Keeps the last words said as a dynamic property on the widget itself, and lets assistive
// technology read them from there. Speak and Say store the words first and then raise an
// accessibility event; the interfaces made by the factory hold no text of their own and look the
// property up each time they are asked. MakePuzzleViewSpeak has to install that factory for the
// view and the notices to answer this way.
constexpr const char* SpokenProperty = "kelmorySpoken";

// The 3D view: a canvas named "Puzzle", described in words, with its spoken line.
class PuzzleViewAccessible final : public QAccessibleWidget, public SpokenTextInterface {
public:
    explicit PuzzleViewAccessible(QWidget* view)
        : QAccessibleWidget(view, QAccessible::Canvas), SpokenTextInterface(view) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            // The cast matters: the text interface is a second base class, at another address than
            // `this`, and the caller gets only a void pointer.
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }
    using QAccessibleWidget::text;
};

// A notice, named by what it says.
class NoticeAccessible final : public QAccessibleWidget {
public:
    explicit NoticeAccessible(QWidget* notice)
        : QAccessibleWidget(notice, QAccessible::Notification) {}

    QString text(QAccessible::Text text) const override {
        return text == QAccessible::Name ? Spoken(widget()) : QString();
    }
};

QAccessibleInterface* SpeakingFactory(const QString& className, QObject* object) {
    if (className == QStringLiteral("kelmory::PuzzleView")) {
        return new PuzzleViewAccessible(static_cast<PuzzleView*>(object));
    }
    if (className == QStringLiteral("kelmory::SpokenNotice")) {
        return new NoticeAccessible(static_cast<SpokenNotice*>(object));
    }
    // Null leaves every other class to Qt's remaining factories.
    return nullptr;
}

} // namespace

void Speak(QWidget* control, const QString& words) {
    control->setProperty(SpokenProperty, words);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    // Empty words clear the stored line without announcing anything. A control with no text
    // interface still keeps the words for Spoken.
    if (words.isEmpty() || accessible == nullptr || accessible->textInterface() == nullptr) {
        return;
    }
    QAccessibleTextInsertEvent inserted(control, 0, words);
    QAccessible::updateAccessibility(&inserted);
}

QString Spoken(const QWidget* control) {
    return control->property(SpokenProperty).toString();
}

void SpokenTextInterface::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = selectionIndex < selectionCount() ? characterCount() : 0;
}

int SpokenTextInterface::selectionCount() const {
    return characterCount() > 0 ? 1 : 0;
}

QString SpokenTextInterface::text(int startOffset, int endOffset) const {
    const QString line = Spoken(control_);
    // A negative or too large end means the end of the line: on a line of five characters, (2, -1)
    // gives the last three. The start is then held between 0 and that end, so the length cannot be
    // negative.
    if (endOffset < 0 || endOffset > line.size()) {
        endOffset = static_cast<int>(line.size());
    }
    startOffset = std::clamp(startOffset, 0, endOffset);
    return line.mid(startOffset, endOffset - startOffset);
}

int SpokenTextInterface::characterCount() const {
    return static_cast<int>(Spoken(control_).size());
}

QString SpokenTextInterface::attributes(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

SpokenNotice::SpokenNotice(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ntfSpoken"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();
}

void SpokenNotice::Say(const QString& words) {
    // The words must be in place before the notice appears, as its name is read from them. Hiding
    // it first makes the show count as a new appearance even if it was already visible.
    setProperty(SpokenProperty, words);
    hide();
    show();
}

void MakePuzzleViewSpeak() {
    // A static local is initialised once, so repeated calls do not install the factory again.
    static const bool installed = (QAccessible::installFactory(&SpeakingFactory), true);
    (void)installed;
}

} // namespace kelmory
