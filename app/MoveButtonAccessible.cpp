// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "MoveButtonAccessible.h"

#include "app/SpokenText.h"

#include <QAccessibleWidget>
#include <QKeySequence>
#include <QPushButton>

namespace kelmory {

namespace {

bool IsTurnRightButton(const QObject* button) {
    return button->objectName() == QStringLiteral("cmdTop_1") ||
           button->objectName() == QStringLiteral("cmdBottom_1");
}

// A push button that presses, named by its accessible name, with its spoken line.
class MoveButtonAccessible final : public QAccessibleWidget, public SpokenTextInterface {
public:
    explicit MoveButtonAccessible(QPushButton* button)
        : QAccessibleWidget(button, QAccessible::Button), SpokenTextInterface(button) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            // Only the text interface comes from this class; the others, the action interface
            // among them, are the base class's.
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text text) const override {
        if (text == QAccessible::Accelerator) {
            return AccessKey();
        }
        return QAccessibleWidget::text(text);
    }
    using SpokenTextInterface::text;
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        // Read from the button at each call, so it is also true for the moment that animateClick()
        // holds the button down.
        state.pressed = Button()->isDown();
        return state;
    }

    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == pressAction()) {
            // Returns before the move is made: the button goes down and clicks when it comes up a
            // moment later. A disabled button does nothing.
            Button()->animateClick();
            return;
        }
        QAccessibleWidget::doAction(action);
    }
    QStringList keyBindingsForAction(const QString& action) const override {
        if (action == pressAction() && !AccessKey().isEmpty()) {
            return {AccessKey()};
        }
        return {};
    }

private:
    // The cast holds because the constructor takes nothing but a QPushButton.
    QPushButton* Button() const { return static_cast<QPushButton*>(widget()); }
    // The button's own ("&Up": Alt+U), else its label's ("&Top" before "L": Alt+T).
    QString AccessKey() const {
        // Must come before the look at the label, whose key would otherwise be given for these two
        // as well.
        if (IsTurnRightButton(Button())) {
            return {};
        }
        // Empty for a caption without a mark, such as "L", which sends the search on to the label.
        const QKeySequence own = QKeySequence::mnemonic(Button()->text());
        return own.isEmpty() ? QAccessibleWidget::text(QAccessible::Accelerator)
                             : own.toString(QKeySequence::NativeText);
    }
};

QAccessibleInterface* MoveButtonFactory(const QString& className, QObject* object) {
    auto* button = qobject_cast<QPushButton*>(object);
    // The object's name decides, so a button read before it is named gets Qt's ordinary interface,
    // and keeps it until ReadAfresh drops it.
    if (className != QStringLiteral("QPushButton") || button == nullptr || !IsMoveButton(button)) {
        return nullptr;
    }
    return new MoveButtonAccessible(button);
}

} // namespace

bool IsMoveButton(const QWidget* control) {
    if (control == nullptr) {
        return false;
    }
    const QString name = control->objectName();
    return name.startsWith(QStringLiteral("cmdTop_")) ||
           name.startsWith(QStringLiteral("cmdBottom_")) ||
           name.startsWith(QStringLiteral("cmdSlide_")) || name == QStringLiteral("cmdUndo");
}

void ReadAfresh(QObject* object) {
    // The query makes an interface if there is none yet. Deleting it also takes it out of Qt's
    // cache, so the next query asks the factories again; pointers to the old one must not be used
    // afterwards.
    if (QAccessibleInterface* read = QAccessible::queryAccessibleInterface(object)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(read));
    }
}

void MakeMoveButtonsSpeak() {
    // Installed at the first call only, by the set-up of the local static.
    static const bool installed = (QAccessible::installFactory(&MoveButtonFactory), true);
    (void)installed;
}

} // namespace kelmory
