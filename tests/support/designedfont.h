// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvel developers
#pragma once

#include "toolkit/classicfont.h"

#include <QFont>
#include <QFontInfo>
#include <QString>

// The family the windows are designed in. Windows has "MS Sans Serif" only as a
// bitmap font, so there the windows ask for its outline successor.
#ifdef Q_OS_WIN
inline const QString DesignedFontFamily = QStringLiteral("Microsoft Sans Serif");
#else
inline const QString DesignedFontFamily = QStringLiteral("MS Sans Serif");
#endif

// The face Qt itself settles on for the designed family, given the stand-ins
// as its substitutes: the face every control shows.
inline QString designedFace()
{
    static const QString face = [] {
        QFont::insertSubstitutions(DesignedFontFamily, classicFontStandIns());
        QFont designed(DesignedFontFamily);
        designed.setStyleHint(QFont::SansSerif);
        return QFontInfo(designed).family();
    }();
    return face;
}

// The family a control's font asks for. Windows has the designed family.
// Elsewhere the controls ask for the designed face by its own name: asked for
// a family it lacks, Qt would first have fontconfig sort every font as its
// fallbacks, at each start.
inline QString designedFamilyAskedFor()
{
#ifdef Q_OS_WIN
    return DesignedFontFamily;
#else
    return designedFace();
#endif
}
