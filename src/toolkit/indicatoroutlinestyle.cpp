// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvel developers
#include "toolkit/indicatoroutlinestyle.h"

#include <QApplication>
#include <QStyleOptionButton>

IndicatorOutlineStyle::IndicatorOutlineStyle() : QProxyStyle(QStringLiteral("Fusion")) {}

void IndicatorOutlineStyle::install()
{
    if (QApplication::style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0)
        QApplication::setStyle(new IndicatorOutlineStyle);
}

void IndicatorOutlineStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                          const QWidget *widget) const
{
    const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
    const bool indicator = element == PE_IndicatorRadioButton || element == PE_IndicatorCheckBox;
    const QPalette &palette = option->palette;
    const bool dark = palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
    if (button == nullptr || !indicator || !dark) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // Fusion draws the outline a shade darker than the window colour it is
    // given: given the text's, the shade stands out from a dark window.
    QStyleOptionButton outlined(*button);
    outlined.palette.setColor(QPalette::Window, palette.color(QPalette::WindowText));
    QProxyStyle::drawPrimitive(element, &outlined, painter, widget);
}
