// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "MenuItemAccessible.h"

#include <QAccessibleObject>
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>

namespace kelmory {

namespace {

// The caption without its access key's mark ("&Save Puzzle": "Save Puzzle"; "&&": "&").
QString WithoutMark(const QString& caption) {
    QString bare;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // A mark is skipped and the character after it taken as it stands, so "&&" leaves one "&".
        // An "&" at the very end marks nothing and is kept: "A&&B&" gives "A&B&".
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) {
            ++i;
        }
        bare.append(caption[i]);
    }
    return bare;
}

// The letter after the caption's single "&", as it is typed; empty for none.
QString AccessLetter(const QString& caption) {
    // Stops one short of the end, so that caption[i + 1] can be read; a last "&" has no letter
    // after it.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&')) {
            continue;
        }
        if (caption[i + 1] != QLatin1Char('&')) {
            return caption[i + 1].toLower();
        }
        // Steps over the pair's second "&", which would otherwise be taken for a mark: "&&S" would
        // give "s", where it must give nothing.
        ++i;
    }
    return {};
}

// An item of a drop-down menu, for the item's QAction.
class MenuItemAccessible final : public QAccessibleObject, public QAccessibleActionInterface {
public:
    MenuItemAccessible(QAction* action, QMenu* menu)
        : QAccessibleObject(action), action_(action), menu_(menu) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        // The caller gets a bare void* and casts it back to the action interface, so it must point
        // at that base, which lies at another address than the object's start.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    // Both pointers turn null when Qt destroys what they point to, so an interface that outlives
    // its item or menu reports itself invalid instead of reading freed memory.
    bool isValid() const override { return action_ && menu_; }
    QWindow* window() const override { return menu_ ? menu_->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(menu_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QRect rect() const override {
        if (!isValid()) {
            return {};
        }
        // The item's place is given within the menu; moving it by the menu's corner makes it a
        // place on the screen. An item at (0, 24) in a menu at (200, 100) is at (200, 124).
        return menu_->actionGeometry(action_).translated(menu_->mapToGlobal(QPoint(0, 0)));
    }

    QAccessible::Role role() const override {
        return action_ && action_->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.invisible = !menu_->isVisible() || !action_->isVisible();
        state.focusable = true;
        // The item highlighted in the menu counts as the focused one; the keyboard focus of
        // widgets is not asked.
        state.focused = menu_->activeAction() == action_;
        state.checkable = action_->isCheckable();
        state.checked = action_->isChecked();
        state.disabled = action_->isSeparator() || !action_->isEnabled();
        return state;
    }
    QString text(QAccessible::Text text) const override {
        if (!action_) {
            return {};
        }
        switch (text) {
        case QAccessible::Name:
            return WithoutMark(action_->text());
        case QAccessible::Accelerator:
            return Shortcut();
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    QStringList actionNames() const override {
        // The same items that state() calls disabled offer no action.
        if (!action_ || action_->isSeparator() || !action_->isEnabled()) {
            return {};
        }
        return {pressAction()};
    }
    void doAction(const QString& action) override {
        // Asked again here, since the item may have been disabled or destroyed after its actions
        // were listed.
        if (action == pressAction() && action_ && action_->isEnabled()) {
            action_->trigger();
        }
    }
    // As menus give them: the access key (typed in the open menu), the path to the item from
    // the window (none offered here), the shortcut.
    QStringList keyBindingsForAction(const QString& action) const override {
        if (action != pressAction() || !action_) {
            return {};
        }
        const QString letter = AccessLetter(action_->text());
        if (letter.isEmpty() && Shortcut().isEmpty()) {
            return {};
        }
        // The place in the list tells what each key is, so a missing one stays as an empty string.
        // "&Save" with Ctrl+S gives "s", "", "Ctrl+S"; without the shortcut, "s", "", "".
        return {letter, QString(), Shortcut()};
    }

private:
    QString Shortcut() const {
        return action_ ? action_->shortcut().toString(QKeySequence::NativeText) : QString();
    }

    QPointer<QAction> action_;
    QPointer<QMenu> menu_;
};

QAccessibleInterface* MenuItemFactory(const QString& className, QObject* object) {
    auto* action = qobject_cast<QAction*>(object);
    // Qt asks with the object's class name, then with those of its base classes, so an action of a
    // derived class is taken when the turn comes to "QAction". Null leaves the object to the other
    // factories, as for an item that opens a submenu.
    if (className != QStringLiteral("QAction") || action == nullptr || action->menu() != nullptr) {
        return nullptr;
    }
    // An action may also be shown elsewhere, as in a toolbar; the first menu that holds it becomes
    // the parent. Qt keeps the new interface and deletes it.
    for (QObject* shown : action->associatedObjects()) {
        if (auto* menu = qobject_cast<QMenu*>(shown)) {
            return new MenuItemAccessible(action, menu);
        }
    }
    return nullptr;
}

} // namespace

void ReadMenuItemsWithTheirOwnKeys() {
    // A local static is set up once, so later calls don't install a second factory; the comma
    // gives the void call a value to store.
    static const bool installed = (QAccessible::installFactory(&MenuItemFactory), true);
    (void)installed;
}

} // namespace kelmory
