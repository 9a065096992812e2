// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvel developers
#include "toolkit/indicatoroutlinestyle.h"

#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// The relative luminance of a colour, and the contrast of two, as WCAG
// measures them.
qreal luminance(const QColor &colour)
{
    const auto channel = [](qreal value) {
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

qreal contrast(const QColor &one, const QColor &other)
{
    const qreal lighter = std::max(luminance(one), luminance(other));
    const qreal darker = std::min(luminance(one), luminance(other));
    return (lighter + 0.05) / (darker + 0.05);
}

// A dark desktop's palette, as the dark screenshots use.
QPalette darkPalette()
{
    QPalette palette(QColor(53, 53, 53));
    palette.setColor(QPalette::WindowText, QColor(230, 230, 230));
    palette.setColor(QPalette::Base, QColor(35, 35, 35));
    palette.setColor(QPalette::Text, QColor(230, 230, 230));
    return palette;
}

} // namespace

class TestIndicatorOutlineStyle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void uncheckedIndicatorsStandOutOnDark_data();
    void uncheckedIndicatorsStandOutOnDark();
};

void TestIndicatorOutlineStyle::initTestCase()
{
    // As the program starts on a desktop that gives it Fusion.
    QApplication::setStyle(QStringLiteral("Fusion"));
    IndicatorOutlineStyle::install();
}

void TestIndicatorOutlineStyle::uncheckedIndicatorsStandOutOnDark_data()
{
    QTest::addColumn<bool>("radio");
    QTest::newRow("a radio button") << true;
    QTest::newRow("a check box") << false;
}

void TestIndicatorOutlineStyle::uncheckedIndicatorsStandOutOnDark()
{
    QFETCH(bool, radio);
    QWidget window;
    window.setPalette(darkPalette());
    window.resize(120, 40);
    std::unique_ptr<QAbstractButton> button;
    if (radio)
        button = std::make_unique<QRadioButton>(QStringLiteral("ΠΕ"), &window);
    else
        button = std::make_unique<QCheckBox>(QStringLiteral("Αυτόματα"), &window);
    button->setGeometry(10, 10, 100, 20);
    const QImage shown = window.grab().toImage();

    QStyleOptionButton option;
    option.initFrom(button.get());
    const QRect indicator = button->style()
                                ->subElementRect(radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator,
                                                 &option, button.get())
                                .translated(button->pos());
    // Its outline, the most contrasting pixel in it, stands out from the
    // window as WCAG asks of a control's edge (3:1).
    const QColor background = window.palette().color(QPalette::Window);
    qreal most = 1;
    for (int y = indicator.top(); y <= indicator.bottom(); ++y) {
        for (int x = indicator.left(); x <= indicator.right(); ++x)
            most = std::max(most, contrast(shown.pixelColor(x, y), background));
    }
    QVERIFY2(most >= 3.0, qPrintable(QStringLiteral("contrast %1:1").arg(most)));
}

QTEST_MAIN(TestIndicatorOutlineStyle)
#include "tst_indicatoroutlinestyle.moc"
