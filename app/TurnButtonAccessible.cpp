// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "TurnButtonAccessible.h"

#include <QAccessibleWidget>
#include <QPushButton>

namespace kelmory {

namespace {

// A push button that presses, named by its accessible name, with no access key.
class ButtonWithoutAccessKey final : public QAccessibleWidget {
public:
    explicit ButtonWithoutAccessKey(QPushButton* button)
        : QAccessibleWidget(button, QAccessible::Button) {}

    QString text(QAccessible::Text text) const override {
        // Blank only for the access key; name, description and the rest still come from the base
        // class.
        return text == QAccessible::Accelerator ? QString() : QAccessibleWidget::text(text);
    }
    QStringList actionNames() const override {
        // The base class's actions stay available after the press, and doAction passes them back
        // to it.
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == pressAction()) {
            // The click follows from the event loop a moment later, so the caller does not wait
            // for the button's handlers to finish.
            static_cast<QPushButton*>(widget())->animateClick();
            return;
        }
        QAccessibleWidget::doAction(action);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

QAccessibleInterface* TurnRightButtonFactory(const QString& className, QObject* object) {
    // Null leaves the object to Qt's other factories; the class name checked here is what makes
    // the cast below valid.
    if (className != QStringLiteral("QPushButton") ||
        (object->objectName() != QStringLiteral("cmdTop_1") &&
         object->objectName() != QStringLiteral("cmdBottom_1"))) {
        return nullptr;
    }
    return new ButtonWithoutAccessKey(static_cast<QPushButton*>(object));
}

} // namespace

void ReadAfresh(QObject* object) {
    if (QAccessibleInterface* read = QAccessible::queryAccessibleInterface(object)) {
        // Drops the cached interface, so the next query builds a new one with the object's present
        // name.
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(read));
    }
}

void ReadTurnRightButtonsWithoutAccessKey() {
    // The static's initialiser runs on the first call only; the comma supplies a value, as
    // installFactory returns none.
    static const bool installed = (QAccessible::installFactory(&TurnRightButtonFactory), true);
    (void)installed;
}

} // namespace kelmory
