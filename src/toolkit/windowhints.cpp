// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvel developers
#include "toolkit/windowhints.h"

namespace WindowHints {

Qt::WindowFlags mainWindow(Qt::WindowFlags designed)
{
#ifdef Q_OS_WASM
    return designed & ~Qt::WindowCloseButtonHint;
#else
    return designed;
#endif
}

} // namespace WindowHints
