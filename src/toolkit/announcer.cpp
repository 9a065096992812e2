// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvel developers
#include "toolkit/announcer.h"

#include "toolkit/accessiblefactory.h"

#include <QAccessible>

#ifdef Q_OS_WASM
#include <QTimer>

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
#ifdef Q_OS_WASM
    m_write = new QTimer(this);
    m_write->setSingleShot(true);
    m_write->setInterval(RegionWriteDelayMilliseconds);
    connect(m_write, &QTimer::timeout, this, [this] {
        emscripten::val region = newsRegion();
        if (!region.isNull())
            region.set("textContent", m_pending.toStdString());
    });
#endif
}

void Announcer::say(const QString &sentence)
{
    setAccessibleName(sentence);
#ifdef Q_OS_WASM
    // In the page a screen reader hears the page's own live region. Emptied
    // first and written a moment later, the same sentence again is news too.
    emscripten::val region = newsRegion();
    if (region.isNull())
        return;
    region.set("textContent", std::string());
    m_pending = sentence;
    m_write->start();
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
