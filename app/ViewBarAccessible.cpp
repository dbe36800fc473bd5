// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "ViewBarAccessible.h"

#include "app/SpokenText.h"
#include "render/Camera.h"

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QScrollBar>
#include <cmath>
#include <numbers>

namespace kelmory {

double TurnDegrees(int barValue) {
    const double radians = -barValue / 100.0;
    return radians * 180 / std::numbers::pi;
}

double TiltDegrees(int barValue) {
    const Vector3 eye = EyePosition(static_cast<std::int16_t>(-barValue));
    return std::atan2(eye.y, eye.z) * 180 / std::numbers::pi;
}

namespace {

using Degrees = double (*)(int);

// A view scroll bar as assistive technology reads and sets it: its value is an angle. It
// speaks too: the side that comes to face the player as it turns the puzzle.
class ViewBarAccessible final : public QAccessibleWidget,
                                public QAccessibleValueInterface,
                                public SpokenTextInterface {
public:
    ViewBarAccessible(QScrollBar* bar, Degrees degrees)
        : QAccessibleWidget(bar, QAccessible::ScrollBar), SpokenTextInterface(bar),
          degrees_(degrees) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface) {
            return static_cast<QAccessibleValueInterface*>(this);
        }
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text text) const override {
        if (text == QAccessible::Value) {
            return QCoreApplication::translate("ViewBar", "%1 degrees").arg(currentValue().toInt());
        }
        return QAccessibleWidget::text(text);
    }

    QVariant currentValue() const override { return Angle(Bar()->value()); }
    // The bar's value whose angle comes nearest.
    void setCurrentValue(const QVariant& value) override {
        const double wanted = value.toDouble();
        int nearest = Bar()->value();
        for (int candidate = Bar()->minimum(); candidate <= Bar()->maximum(); ++candidate) {
            if (std::abs(degrees_(candidate) - wanted) < std::abs(degrees_(nearest) - wanted)) {
                nearest = candidate;
            }
        }
        Bar()->setValue(nearest);
    }
    // The larger angles lie at the bar's left or top end, where its value is least.
    QVariant minimumValue() const override { return Angle(Bar()->maximum()); }
    QVariant maximumValue() const override { return Angle(Bar()->minimum()); }
    QVariant minimumStepSize() const override { return 1; }

private:
    QScrollBar* Bar() const { return static_cast<QScrollBar*>(widget()); }
    int Angle(int barValue) const { return static_cast<int>(std::lround(degrees_(barValue))); }

    Degrees degrees_;
};

QAccessibleInterface* ViewBarFactory(const QString& className, QObject* object) {
    auto* bar = qobject_cast<QScrollBar*>(object);
    if (className != QStringLiteral("QScrollBar") || bar == nullptr) {
        return nullptr;
    }
    if (bar->objectName() == QStringLiteral("hsbRotate")) {
        return new ViewBarAccessible(bar, &TurnDegrees);
    }
    if (bar->objectName() == QStringLiteral("vsbView")) {
        return new ViewBarAccessible(bar, &TiltDegrees);
    }
    return nullptr;
}

} // namespace

void ReadViewBarsInDegrees() {
    static const bool installed = (QAccessible::installFactory(&ViewBarFactory), true);
    (void)installed;
}

} // namespace kelmory
