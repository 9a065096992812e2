// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvel developers
#pragma once

#include <QAccessibleWidget>

// A window or a frame whose controls an assistive technology meets in reading
// order, row by row from the top and from the left within a row, whatever
// order they were made in: the order a screen reader walks a page in, and in
// which a window's Tab order runs.
class AccessibleContainer : public QAccessibleWidget
{
public:
    AccessibleContainer(QWidget *widget, QAccessible::Role role);

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;

private:
    QList<QWidget *> childrenInReadingOrder() const;
};
