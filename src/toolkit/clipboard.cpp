// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvel developers
#include "toolkit/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QWidget>

#ifdef Q_OS_WASM
#include <QPointer>

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <map>

namespace {

struct Reading
{
    QPointer<QWidget> widget;
    std::function<void(const QString &)> arrived;
    std::function<void()> refused;
};

// The reads the browser has not answered yet, by number.
std::map<int, Reading> &readings()
{
    static std::map<int, Reading> pending;
    return pending;
}

void textRead(int number, const std::string &text)
{
    auto answered = readings().extract(number);
    // The browser's question may have taken the page's focus for a while:
    // what counts is that nothing else in the window took it since.
    const QWidget *widget = answered.empty() ? nullptr : answered.mapped().widget.data();
    if (widget != nullptr && widget->isVisible() && widget->window()->focusWidget() == widget)
        answered.mapped().arrived(QString::fromStdString(text));
}

void readRefused(int number, const emscripten::val & /*error*/)
{
    auto answered = readings().extract(number);
    if (!answered.empty() && answered.mapped().widget)
        answered.mapped().refused();
}

} // namespace

EMSCRIPTEN_BINDINGS(quorvel_clipboard)
{
    emscripten::function("quorvelClipboardTextRead", &textRead);
    emscripten::function("quorvelClipboardReadRefused", &readRefused);
}
#endif

void Clipboard::clear()
{
    QGuiApplication::clipboard()->clear();
}

void Clipboard::setText(const QString &text)
{
    // Offered as text/plain only.
    QGuiApplication::clipboard()->setText(text);
}

bool Clipboard::mayHoldText()
{
#ifdef Q_OS_WASM
    return true;
#else
    return !QGuiApplication::clipboard()->text().isEmpty();
#endif
}

void Clipboard::readText(QWidget *widget, std::function<void(const QString &)> arrived, std::function<void()> refused)
{
#ifdef Q_OS_WASM
    // Qt's own clipboard in the page holds what the page last saw pasted, not
    // what the clipboard holds now: the browser's asynchronous clipboard is
    // asked instead, while the user's click that asked for the paste is
    // still the page's to use.
    const emscripten::val clipboard = emscripten::val::global("navigator")["clipboard"];
    if (clipboard.isUndefined() || clipboard["readText"].isUndefined()) {
        refused();
        return;
    }
    static int lastNumber = 0;
    const int number = ++lastNumber;
    readings()[number] = {widget, std::move(arrived), std::move(refused)};
    const auto answer = [number](const char *name) {
        return emscripten::val::module_property(name).call<emscripten::val>("bind", emscripten::val::null(), number);
    };
    clipboard.call<emscripten::val>("readText")
        .call<emscripten::val>("then", answer("quorvelClipboardTextRead"), answer("quorvelClipboardReadRefused"));
#else
    Q_UNUSED(widget);
    Q_UNUSED(refused);
    arrived(QGuiApplication::clipboard()->text());
#endif
}
