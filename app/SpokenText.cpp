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

constexpr const char* SpokenProperty = "kelmorySpoken";
constexpr const char* SelectedProperty = "kelmorySpokenSelected";

// The 3D view: a canvas named "Puzzle", described in words, with its spoken line.
class PuzzleViewAccessible final : public QAccessibleWidget, public SpokenTextInterface {
public:
    explicit PuzzleViewAccessible(QWidget* view)
        : QAccessibleWidget(view, QAccessible::Canvas), SpokenTextInterface(view) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }
    using QAccessibleWidget::text;
};

QAccessibleInterface* PuzzleViewFactory(const QString& className, QObject* object) {
    if (className == QStringLiteral("kelmory::PuzzleView")) {
        return new PuzzleViewAccessible(static_cast<PuzzleView*>(object));
    }
    return nullptr;
}

} // namespace

void Speak(QWidget* control, const QString& words, bool selected) {
    control->setProperty(SpokenProperty, words);
    control->setProperty(SelectedProperty, selected);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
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
    return characterCount() > 0 && control_->property(SelectedProperty).toBool() ? 1 : 0;
}

QString SpokenTextInterface::text(int startOffset, int endOffset) const {
    const QString line = Spoken(control_);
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

void MakePuzzleViewSpeak() {
    static const bool installed = (QAccessible::installFactory(&PuzzleViewFactory), true);
    (void)installed;
}

} // namespace kelmory
