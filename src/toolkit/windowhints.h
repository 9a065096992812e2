// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvel developers
#pragma once

#include <QtCore/qnamespace.h>

// The buttons a window's title bar offers where the platform differs.
namespace WindowHints {

// The main window's. In the browser the page is the program: a closed main
// window would leave a page with nothing in it, so there it cannot be closed.
Qt::WindowFlags mainWindow(Qt::WindowFlags designed);

} // namespace WindowHints
