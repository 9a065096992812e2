// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvel developers
#include "toolkit/accessiblecontainer.h"

#include <QMenu>
#include <QWidget>

#include <algorithm>

AccessibleContainer::AccessibleContainer(QWidget *widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

QList<QWidget *> AccessibleContainer::childrenInReadingOrder() const
{
    QList<QWidget *> children;
    for (QObject *object : widget()->children()) {
        auto *control = qobject_cast<QWidget *>(object);
        // As Qt counts a widget's children: its own windows and menus apart.
        if (control != nullptr && !control->isWindow() && qobject_cast<QMenu *>(control) == nullptr)
            children.append(control);
    }
    std::stable_sort(children.begin(), children.end(),
                     [](const QWidget *a, const QWidget *b) { return a->geometry().top() < b->geometry().top(); });
    // A row is the topmost control left and every one whose vertical centre
    // lies within that control's height; across a row, from the left.
    auto rowStart = children.begin();
    while (rowStart != children.end()) {
        const QRect first = (*rowStart)->geometry();
        auto rowEnd = std::find_if(std::next(rowStart), children.end(), [&first](const QWidget *control) {
            return control->geometry().center().y() > first.bottom();
        });
        std::stable_sort(rowStart, rowEnd, [](const QWidget *a, const QWidget *b) {
            return a->geometry().left() < b->geometry().left();
        });
        rowStart = rowEnd;
    }
    return children;
}

int AccessibleContainer::childCount() const
{
    return static_cast<int>(childrenInReadingOrder().size());
}

QAccessibleInterface *AccessibleContainer::child(int index) const
{
    const QList<QWidget *> children = childrenInReadingOrder();
    if (index < 0 || index >= children.size())
        return nullptr;
    return QAccessible::queryAccessibleInterface(children.at(index));
}

int AccessibleContainer::indexOfChild(const QAccessibleInterface *child) const
{
    if (child == nullptr)
        return -1;
    return static_cast<int>(childrenInReadingOrder().indexOf(qobject_cast<QWidget *>(child->object())));
}
