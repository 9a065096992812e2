// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvel developers
#include "toolkit/classicfont.h"

#include <QStringList>

#if defined(Q_OS_WASM) || !defined(Q_OS_WIN)
#include <QFontDatabase>
#endif

namespace {
#ifdef Q_OS_WIN
// Windows' own "MS Sans Serif" is a bitmap font: a few pixel sizes, none of
// them 8.25 points, no growth with the display's scale, and Greek only on
// Greek editions. Microsoft Sans Serif, its outline successor in every
// Windows, keeps its widths, carries Greek and scales.
const QString DesignFamily = QStringLiteral("Microsoft Sans Serif");
#else
const QString DesignFamily = QStringLiteral("MS Sans Serif");
#endif
#ifdef Q_OS_WASM
// A browser offers a page none of the system's fonts, and the page's Qt is
// built without its own: the program brings Liberation Sans, cut to the
// characters it shows and so renamed, and DejaVu Sans, cut likewise, Qt's
// default font in a page, in which its menus and tooltips are drawn.
const QString BundledFamily = QStringLiteral("Quorvel Sans");
constexpr const char *BundledFaces[] = {"QuorvelSans-Regular.ttf", "QuorvelSans-Bold.ttf", "DejaVuSans.ttf"};
#endif

void installSubstitutes()
{
    static const bool installed = [] {
#ifdef Q_OS_WASM
        for (const char *face : BundledFaces)
            QFontDatabase::addApplicationFont(QStringLiteral(":/pagefonts/") + QLatin1String(face));
        QFont::insertSubstitution(DesignFamily, BundledFamily);
#endif
        QFont::insertSubstitutions(DesignFamily, classicFontStandIns());
        return true;
    }();
    Q_UNUSED(installed);
}

#if !defined(Q_OS_WIN) && !defined(Q_OS_WASM)
// The first stand-in the font database holds: the face Qt settles on when
// asked for the designed family, found without the search it makes first
// (fontconfig sorting every font as fallbacks of that family, and again of
// the stand-in, for each script). Empty where none is installed.
QString installedStandIn()
{
    static const QString found = [] {
        const QStringList installed = QFontDatabase::families();
        for (const QString &standIn : classicFontStandIns()) {
            for (const QString &listed : installed) {
                // A family that several foundries make is listed once for
                // each, as "Family [Foundry]".
                const qsizetype foundry = listed.indexOf(QLatin1String(" ["));
                QString family = foundry < 0 ? listed : listed.left(foundry);
                if (family.compare(standIn, Qt::CaseInsensitive) == 0)
                    return family;
            }
        }
        return QString();
    }();
    return found;
}
#endif
} // namespace

QStringList classicFontStandIns()
{
    // Microsoft Sans Serif is its outline successor on Windows; Liberation
    // Sans and Arimo share Arial's widths, which are close to it.
    return {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
            QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")};
}

QFont classicFont(qreal pointSize, bool bold)
{
#if !defined(Q_OS_WIN) && !defined(Q_OS_WASM)
    const QString standIn = installedStandIn();
    // With none installed, Qt's search ends in fontconfig's own choice.
    if (standIn.isEmpty())
        installSubstitutes();
    QFont font(standIn.isEmpty() ? DesignFamily : standIn);
#else
    installSubstitutes();
    QFont font(DesignFamily);
#endif
    font.setPointSizeF(pointSize);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setStyleHint(QFont::SansSerif);
    return font;
}
