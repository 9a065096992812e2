// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvel developers
#include "toolkit/accessiblemouselabel.h"

#include "toolkit/mouselabel.h"

AccessibleMouseLabel::AccessibleMouseLabel(MouseLabel *label) : QAccessibleWidget(label, label->accessibleRole()) {}

MouseLabel *AccessibleMouseLabel::label() const
{
    return static_cast<MouseLabel *>(widget());
}

QAccessible::Role AccessibleMouseLabel::role() const
{
    // The window may give the role after Qt made the interface.
    const QAccessible::Role role = label()->accessibleRole();
#ifdef Q_OS_WASM
    // A browser offers a screen reader's stepping gestures (the swipes of a
    // phone's) to sliders alone: a label that steps a value is one there.
    if (role == QAccessible::StaticText && label()->accessibleValue() &&
        label()->accessibleActionNames().contains(QAccessibleActionInterface::increaseAction()))
        return QAccessible::Slider;
#endif
    return role;
}

QString AccessibleMouseLabel::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name && label()->accessibleName().isEmpty())
        return label()->text();
    return QAccessibleWidget::text(t);
}

QStringList AccessibleMouseLabel::actionNames() const
{
    return label()->accessibleActionNames() + QAccessibleWidget::actionNames();
}

void AccessibleMouseLabel::doAction(const QString &actionName)
{
    if (label()->accessibleActionNames().contains(actionName))
        label()->triggerAccessibleAction(actionName);
    else
        QAccessibleWidget::doAction(actionName);
}

void *AccessibleMouseLabel::interface_cast(QAccessible::InterfaceType type)
{
    // A value belongs to a slider: a label that reads as text has none.
    if (type == QAccessible::ValueInterface && role() == QAccessible::Slider && label()->accessibleValue())
        return static_cast<QAccessibleValueInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QVariant AccessibleMouseLabel::currentValue() const
{
    const auto value = label()->accessibleValue();
    return value ? QVariant(value->current) : QVariant();
}

void AccessibleMouseLabel::setCurrentValue(const QVariant & /*value*/) {}

QVariant AccessibleMouseLabel::maximumValue() const
{
    const auto value = label()->accessibleValue();
    return value ? QVariant(value->maximum) : QVariant();
}

QVariant AccessibleMouseLabel::minimumValue() const
{
    const auto value = label()->accessibleValue();
    return value ? QVariant(value->minimum) : QVariant();
}

QVariant AccessibleMouseLabel::minimumStepSize() const
{
    return label()->accessibleValue() ? QVariant(1) : QVariant();
}

QStringList AccessibleMouseLabel::keyBindingsForAction(const QString &actionName) const
{
    const QStringList keys = label()->accessibleActionKeys(actionName);
    return keys.isEmpty() ? QAccessibleWidget::keyBindingsForAction(actionName) : keys;
}
