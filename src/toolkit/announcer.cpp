// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvel developers
#include "toolkit/announcer.h"

#include "toolkit/accessiblefactory.h"

#include <QAccessible>

#ifdef Q_OS_WASM
#include <emscripten/val.h>

namespace {
// The page's live region, present from the page's load.
emscripten::val newsRegion()
{
    return emscripten::val::global("document").call<emscripten::val>("getElementById", std::string("announcer"));
}
} // namespace
#endif

Announcer::Announcer(QWidget *window) : QWidget(window)
{
    AccessibleFactory::install();
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
    hide();
}

void Announcer::say(const QString &sentence)
{
    setAccessibleName(sentence);
#ifdef Q_OS_WASM
    // In the page a screen reader hears the page's own live region. Each
    // sentence comes in a paragraph of its own, which replaces the last: a
    // screen reader hears a paragraph added, the same sentence again too,
    // where it takes a text that seems unchanged for no news.
    emscripten::val region = newsRegion();
    if (region.isNull())
        return;
    emscripten::val said = region["ownerDocument"].call<emscripten::val>("createElement", std::string("p"));
    said.set("textContent", sentence.toStdString());
    region.call<void>("replaceChildren", said);
#else
    // The focused control speaks for the window: a screen reader may pass over
    // news from elsewhere.
    QWidget *focused = window()->focusWidget();
    QObject *source = focused != nullptr ? static_cast<QObject *>(focused) : window();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(source, sentence);
    QAccessible::updateAccessibility(&event);
#else
    Q_UNUSED(source);
    // Shown afresh each time, even for the sentence said last.
    hide();
    show();
#endif
#endif
}
