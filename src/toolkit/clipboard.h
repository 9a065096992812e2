// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvel developers
#pragma once

#include <functional>

class QString;
class QWidget;

// The system clipboard, as the windows use it: emptied, then given text; and
// its text read for a paste.
class Clipboard
{
public:
    Clipboard() = delete;

    // Drops whatever the clipboard holds, in every format.
    static void clear();
    // Puts text on it in plain-text format only.
    static void setText(const QString &text);

    // Whether a paste could find text there. In the browser that is known
    // only by reading, which may ask the user first: there it is always so.
    static bool mayHoldText();
    // The clipboard's text as it is now, for a paste into widget. On the
    // desktop arrived() runs at once. In the browser the page asks for it
    // (some browsers ask the user first) and arrived() runs once it comes,
    // if widget still has its window's focus, so that the text goes where
    // the user asked for it; refused() runs instead where the browser will
    // not give it. Neither runs once widget is gone.
    static void readText(QWidget *widget, std::function<void(const QString &)> arrived, std::function<void()> refused);
};
