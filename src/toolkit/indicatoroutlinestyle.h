// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvel developers
#pragma once

#include <QProxyStyle>

// Fusion, but for the indicators of radio buttons and check boxes on a dark
// palette. Fusion (the browser's style, and Linux's without a desktop theme)
// outlines them a shade darker than the window, which on a dark window leaves
// an unchecked one all but invisible; here the shade is taken from the text's
// colour instead, and stands out as clearly as on a light window.
class IndicatorOutlineStyle : public QProxyStyle
{
    Q_OBJECT
    Q_DISABLE_COPY(IndicatorOutlineStyle)

public:
    IndicatorOutlineStyle();

    // In place of the application's style where that is Fusion.
    static void install();

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
};
