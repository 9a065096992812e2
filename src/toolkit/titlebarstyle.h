// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvel developers
#pragma once

#include <QObject>

// The title bars and frames Qt draws in HTML for the windows in the page, in
// the program's colours and a finger's size. Qt's own style for them is
// light gray whatever the palette, so under the browser's dark preference a
// dark window sat in a light frame, its title bar's buttons black on it, and
// its buttons are 18 CSS pixels square. Here they follow the application's
// palette, again whenever it changes, and on a touch screen the buttons are
// 24 pixels square. Elsewhere the window manager draws the frames, and
// install() does nothing.
class TitleBarStyle : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(TitleBarStyle)

public:
    // Once the application is made, for its life.
    static void install();

    // The style sheet for frames of that window and text colour (CSS colours).
    static QString styleSheet(const QString &window, const QString &text, bool dark);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit TitleBarStyle(QObject *parent);
    void apply() const;
};
