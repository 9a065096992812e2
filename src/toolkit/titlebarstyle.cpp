// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvel developers
#include "toolkit/titlebarstyle.h"

#include <QApplication>
#include <QEvent>
#include <QPalette>

#ifdef Q_OS_WASM
#include <emscripten/val.h>
#endif

void TitleBarStyle::install()
{
#ifdef Q_OS_WASM
    auto *style = new TitleBarStyle(qApp);
    qApp->installEventFilter(style);
    style->apply();
#endif
}

QString TitleBarStyle::styleSheet(const QString &window, const QString &text, bool dark)
{
    // After Qt's own sheet in the same shadow root, so these win at equal
    // specificity. The buttons' pictures are black: light on a dark frame
    // (the window's icon, an image button too, keeps its colours).
    // A finger needs the title bar's buttons 24 CSS pixels square at least.
    return QStringLiteral(".qt-window:not(.frameless) { background-color: %1; }\n"
                          ".qt-window.has-border { border-color: %1; }\n"
                          ".title-bar { color: %2; }\n"
                          ".title-bar .action-button img { filter: invert(%3); }\n"
                          "@media (pointer: coarse) {\n"
                          "  .title-bar { height: 24px; }\n"
                          "  .title-bar .image-button { width: 24px; height: 24px; }\n"
                          "  .title-bar .image-button img { width: 14px; height: 14px; background-size: 14px 14px; }\n"
                          "}\n")
        .arg(window, text, dark ? QStringLiteral("1") : QStringLiteral("0"));
}

TitleBarStyle::TitleBarStyle(QObject *parent) : QObject(parent) {}

bool TitleBarStyle::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange)
        apply();
    return QObject::eventFilter(watched, event);
}

void TitleBarStyle::apply() const
{
#ifdef Q_OS_WASM
    const QPalette palette = QApplication::palette();
    const QColor window = palette.color(QPalette::Window);
    const QColor text = palette.color(QPalette::WindowText);
    const QString sheet = styleSheet(window.name(), text.name(), window.lightness() < text.lightness());
    // Qt keeps its windows in the shadow root of its screen's container.
    const emscripten::val document = emscripten::val::global("document");
    const emscripten::val container =
        document.call<emscripten::val>("getElementById", std::string("qt-shadow-container"));
    if (container.isNull() || container["shadowRoot"].isNull())
        return;
    const emscripten::val root = container["shadowRoot"];
    emscripten::val style = root.call<emscripten::val>("getElementById", std::string("quorvel-title-bars"));
    if (style.isNull()) {
        style = document.call<emscripten::val>("createElement", std::string("style"));
        style.set("id", std::string("quorvel-title-bars"));
        root.call<void>("appendChild", style);
    }
    style.set("textContent", sheet.toStdString());
#endif
}
