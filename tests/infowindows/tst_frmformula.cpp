// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvel developers
#include "infowindows/frmformula.h"

#include "support/captionroom.h"
#include "support/designedfont.h"
#include "support/designedrect.h"
#include "support/fontfound.h"
#include "toolkit/lineshape.h"

#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTest>

#include <memory>

using WindowTwips = frmFormula::WindowTwips;

// Qt Test runs each private slot below as a test. init() and cleanup() run around every one of
// them, so each test gets a fresh main window and leaves no formula window behind.
class TestFrmFormula : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void placeBeside_data();
    void placeBeside();
    void windowAsDesigned();
    void labelsAsDesigned_data();
    void labelsAsDesigned();
    void linesAsDesigned_data();
    void linesAsDesigned();
    void captionsAreWhole();
    void wordsOverTheFractionDrawNothing();
    void placedBesideTheMainWindowOnCreation_data();
    void placedBesideTheMainWindowOnCreation();
    void closingDestroysIt();

private:
    // Stands in for the main window: the formula window reads only its
    // position and outer size.
    std::unique_ptr<QWidget> m_main;
    // Guarded pointer: it turns null by itself when the formula window deletes itself on close, so
    // tests can wait for that and cleanup() can delete it without a double delete.
    QPointer<frmFormula> m_window;
};

void TestFrmFormula::init()
{
    m_main = std::make_unique<QWidget>();
    m_main->setFixedSize(298, 225);
    m_main->move(20, 100);
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
}

// The formula window goes first, while the window it was built from still exists. m_window may
// already be null, and deleting null does nothing.
void TestFrmFormula::cleanup()
{
    delete m_window;
    m_main.reset();
}

// Every value is in twips, at 15 twips to a pixel. The formula window goes 150 twips to the right
// of the main window's outer right edge if it fits there, otherwise 150 twips to its left. It is
// vertically centred on the main window, without rounding.
void TestFrmFormula::placeBeside_data()
{
    // The main window's outer rectangle as {left, top, width, height}, in the same order as the
    // lambda below builds it.
    QTest::addColumn<WindowTwips>("main");
    QTest::addColumn<WindowTwips>("own");
    QTest::addColumn<float>("screenWidth");
    QTest::addColumn<float>("left");
    QTest::addColumn<float>("top");

    // Outer sizes of the main window and the formula window with a thin frame.
    const float mainWidth = 4530;
    const float mainHeight = 3435;
    // The formula window's outer size: 4305 × 3675 twips, that is 287 × 245 pixels. Its left is
    // used only when no side has room.
    const WindowTwips own{0, 0, 4305, 3675};
    // Only the main window's position changes between rows; its outer size stays 4530 × 3435, that
    // is 302 × 229 pixels.
    auto main = [&](float left, float top) {
        return WindowTwips{left, top, mainWidth, mainHeight};
    };

    // Left: 600 + 4530 + 150 = 5280, and 5280 + 4305 = 9585 fits in 15360. Top: 1500 + (3435 −
    // 3675) / 2 = 1380.
    QTest::newRow("room on the right: 150 twips right of the main window")
        << main(600, 1500) << own << 15360.0F << 5280.0F << 1380.0F;
    // 6374 + 4530 + 150 = 11054, and 11054 + 4305 = 15359, one twip short of the width.
    QTest::newRow("one twip of room to spare on the right: still right")
        << main(6374, 1500) << own << 15360.0F << 11054.0F << 1380.0F;
    // 6375 + 4680 + 4305 = 15360 counts as no room, so left = 6375 − 150 − 4305 = 1920.
    QTest::newRow("right sum exactly the screen width is no room: 150 twips left of it")
        << main(6375, 1500) << own << 15360.0F << 1920.0F << 1380.0F;
    // 10000 − 150 − 4305 = 5545.
    QTest::newRow("far right: left of the main window") << main(10000, 1500) << own << 15360.0F << 5545.0F << 1380.0F;
    // The right side needs 13441 of 12000 twips, so the window goes left: 4456 − 4455 = 1, which
    // is still above 0.
    QTest::newRow("one twip of room on the left: left of it") << main(4456, 1500) << own << 12000.0F << 1.0F << 1380.0F;
    // 4455 − 4455 = 0 is not accepted as a position on the left, so the own left, here 0, is kept.
    QTest::newRow("computed left exactly 0: the screen's left edge")
        << main(4455, 1500) << own << 12000.0F << 0.0F << 1380.0F;
    // 3000 − 4455 = −1455. The right side would need 11985 of 9000. The own left, 0, is kept.
    QTest::newRow("computed left negative: the screen's left edge")
        << main(3000, 1500) << own << 9000.0F << 0.0F << 1380.0F;
    // Same as the row before, but the own left of −45 shows that the window's existing left is
    // returned, not the screen's edge.
    QTest::newRow("no room on either side keeps the window's own left")
        << main(3000, 1500) << WindowTwips{-45, 0, 4305, 3675} << 9000.0F << -45.0F << 1380.0F;
    // 0 − 120 = −120. The top is not clamped to the screen.
    QTest::newRow("main window at the top, formula taller: above the screen's top")
        << main(600, 0) << own << 15360.0F << 5280.0F << -120.0F;
    // 1000 + (3435 − 3000) / 2 = 1217.5. The fractional twip is kept, not rounded.
    QTest::newRow("formula shorter: below the main window's top, half a twip kept")
        << main(600, 1000) << WindowTwips{0, 0, 4305, 3000} << 15360.0F << 5280.0F << 1217.5F;
}

// Checks the static placement rule alone: no window is built, so the screen width is the one from
// the row, not the real screen's.
void TestFrmFormula::placeBeside()
{
    QFETCH(WindowTwips, main);
    QFETCH(WindowTwips, own);
    QFETCH(float, screenWidth);
    QFETCH(float, left);
    QFETCH(float, top);
    // Printed with 9 significant digits so that a failure shows the exact float, including any
    // half twip.
    const frmFormula::Position position = frmFormula::placeBeside(main, own, screenWidth);
    // Exactly, not QCOMPARE's fuzzy comparison of floats.
    QVERIFY2(position.left == left, qPrintable(QString::number(position.left, 'g', 9)));
    QVERIFY2(position.top == top, qPrintable(QString::number(position.top, 'g', 9)));
}

// Built from the main window but left without a parent, so it is a top-level window of its own.
// Equal minimum and maximum sizes make it fixed at 283 × 241, with a minimize button but no
// maximize button.
void TestFrmFormula::windowAsDesigned()
{
    m_window = new frmFormula(*m_main);
    QCOMPARE(m_window->objectName(), QStringLiteral("frmFormula"));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Τύπος υπολογισμού"));
    QVERIFY(m_window->isWindow());
    QCOMPARE(m_window->parentWidget(), nullptr);
    QCOMPARE(m_window->size(), QSize(283, 241));
    QCOMPARE(m_window->minimumSize(), m_window->maximumSize());
    QVERIFY(m_window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!m_window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    // WA_DeleteOnClose makes closing destroy the window; closingDestroysIt relies on this.
    QVERIFY(m_window->testAttribute(Qt::WA_DeleteOnClose));
    const QList<QSize> iconSizes = m_window->windowIcon().availableSizes();
    // The window icon must carry each of these square sizes, so no platform has to scale a single
    // image.
    for (const int size : {16, 24, 32, 48, 64})
        QVERIFY(iconSizes.contains(QSize(size, size)));
}

// Rectangles are given in twips as designed, through twipsRect, and compared with the labels'
// pixel geometry. The captions are the Greek text the labels must show exactly.
void TestFrmFormula::labelsAsDesigned_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<bool>("wrapped");

    // Only horizontal alignment is compared; the test masks out the vertical flags.
    const int centred = Qt::AlignHCenter;
    const int left = Qt::AlignLeft;
    QTest::newRow("Label1, hours over") << QStringLiteral("Label1") << QStringLiteral("Διδακτικές ώρες")
                                        << twipsRect(360, 90, 2655, 255) << centred << false;
    QTest::newRow("Label2, weekly hours under")
        << QStringLiteral("Label2") << QStringLiteral("Υποχρεωτικό εβδομαδιαίο ωράριο")
        << twipsRect(360, 420, 2655, 255) << centred << false;
    QTest::newRow("Label3, times 6") << QStringLiteral("Label3") << QStringLiteral("6")
                                     << twipsRect(3720, 240, 255, 255) << left << false;
    QTest::newRow("Label4, all over 25") << QStringLiteral("Label4") << QStringLiteral("25")
                                         << twipsRect(120, 840, 3975, 255) << centred << false;
    QTest::newRow("Label6, the explanation")
        << QStringLiteral("Label6")
        << QStringLiteral("Η τελευταία διαίρεση με το 25 δίνει τους μήνες στο ακέραιο μέρος της και τις μέρες αν "
                          "πάρουμε μόνο το δεκαδικό της μέρος, το πολλαπλασιάσουμε με το 25 και το "
                          "στρογγυλοποιήσουμε. Τα χρόνια προκύπτουν από τους μήνες (κάθε 12 μήνες έχουμε ένα έτος).")
        << twipsRect(120, 1320, 4095, 975) << left << true;
    // Label5 keeps Windows line breaks, \r\n, between its five lines.
    QTest::newRow("Label5, the weekly hours")
        << QStringLiteral("Label5")
        << QStringLiteral("Υποχρεωτικό εβδομαδιαίο ωράριο :\r\nΚλάδος ΠΕ : 21\r\nΚλάδος ΤΕ : 22\r\n"
                          "Κλάδος ΔΕ : 28\r\nΠρωτοβάθμια εκπαίδευση : 25")
        << twipsRect(120, 2520, 2895, 975) << left << false;
}

// One row per label. Each label must be a direct child of the window, not of a frame, and its
// accessible name must match its caption so a screen reader reads what is shown.
void TestFrmFormula::labelsAsDesigned()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QRect, geometry);
    QFETCH(int, alignment);
    QFETCH(bool, wrapped);
    m_window = new frmFormula(*m_main);
    const auto *label = m_window->findChild<QLabel *>(name);
    QVERIFY(label);
    QCOMPARE(label->parentWidget(), m_window.data());
    QCOMPARE(label->text(), caption);
    QCOMPARE(label->geometry(), geometry);
    // Masking keeps the check independent of whatever vertical alignment the label has.
    QCOMPARE(int(label->alignment() & Qt::AlignHorizontal_Mask), alignment);
    QCOMPARE(label->wordWrap(), wrapped);
    QCOMPARE(label->font().family(), designedFamilyAskedFor());
    QVERIFY2(pointSizeAsDesigned(label, 8.25), qPrintable(QString::number(label->font().pointSizeF())));
    QVERIFY(!label->font().bold());
    QCOMPARE(label->accessibleName(), caption);
}

// End points are in twips; the pixel rectangles follow at 15 twips to a pixel.
void TestFrmFormula::linesAsDesigned_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QLineF>("points");
    // The pixels drawn, from the first end point's to the one before the last end point's.
    QTest::addColumn<QRect>("pixels");
    // Line1 runs from 360/15 = 24 to 3000/15 = 200 at row 360/15 = 24. The last end pixel is not
    // drawn, so it covers 24..199.
    QTest::newRow("Line1, bar of the inner fraction")
        << QStringLiteral("Line1") << QLineF(360, 360, 3000, 360) << QRect(QPoint(24, 24), QPoint(199, 24));
    // Line2 runs from (216, 16) to (232, 32), drawn through (231, 31).
    QTest::newRow("Line2, one stroke of the cross")
        << QStringLiteral("Line2") << QLineF(3240, 240, 3480, 480) << QRect(QPoint(216, 16), QPoint(231, 31));
    // Line3 goes upward from (216, 32) towards (232, 16), so the pixels drawn span rows 17..32 and
    // columns 216..231.
    QTest::newRow("Line3, the other stroke")
        << QStringLiteral("Line3") << QLineF(3240, 480, 3480, 240) << QRect(QPoint(216, 17), QPoint(231, 32));
    // Line4 runs from 120/15 = 8 to 4080/15 = 272 at row 48, drawn 8..271.
    QTest::newRow("Line4, bar of the main fraction")
        << QStringLiteral("Line4") << QLineF(120, 720, 4080, 720) << QRect(QPoint(8, 48), QPoint(271, 48));
}

// Compares both the twip end points the line keeps and the pixel rectangle it occupies.
void TestFrmFormula::linesAsDesigned()
{
    QFETCH(QString, name);
    QFETCH(QLineF, points);
    QFETCH(QRect, pixels);
    m_window = new frmFormula(*m_main);
    const auto *line = m_window->findChild<LineShape *>(name);
    QVERIFY(line);
    QCOMPARE(QLineF(line->x1(), line->y1(), line->x2(), line->y2()), points);
    QCOMPARE(line->geometry(), pixels);
}

// Every caption fits its label in the font the system finds, so no text is
// clipped.
void TestFrmFormula::captionsAreWhole()
{
    // If the environment names a required font family or style, a mismatch fails here. Without
    // one, the check runs in whatever font and style the system provides.
    m_window = new frmFormula(*m_main);
    if (!fontFamilyRequired().isEmpty())
        QCOMPARE(fontFamilyFound(m_window.data()), fontFamilyRequired());
    if (!styleRequired().isEmpty())
        QCOMPARE(m_window->style()->name(), styleRequired());
    const auto labels = m_window->findChildren<QLabel *>();
    // Label1 to Label6: a missing or extra label fails here before the size checks.
    QCOMPARE(labels.size(), 6);
    for (QLabel *label : labels) {
        // Each label as large as its own caption allows.
        QCOMPARE(label->font().pointSizeF(), largestFittingSize(label, {label->text()}, 8.25));
        const QFontMetrics metrics = label->fontMetrics();
        // A wrapped label fits when the height it needs at its own width is no more than its
        // height.
        if (label->wordWrap()) {
            QVERIFY2(label->heightForWidth(label->width()) <= label->height(), qPrintable(label->objectName()));
            continue;
        }
        // Splitting on '\n' also splits Label5's \r\n lines. A trailing \r is left on each line.
        const QStringList lines = label->text().split(QLatin1Char('\n'));
        for (const QString &line : lines)
            QVERIFY2(metrics.horizontalAdvance(line) <= label->width(), qPrintable(line));
        // n lines need n − 1 line spacings plus one line height. Label5's five lines need 4 ×
        // lineSpacing + height.
        QVERIFY2(metrics.lineSpacing() * (lines.size() - 1) + metrics.height() <= label->height(),
                 qPrintable(label->objectName()));
    }
}

// What a screen reader hears of the fraction lies over its labels and lines,
// focused when the window opens, and hides none of them.
void TestFrmFormula::wordsOverTheFractionDrawNothing()
{
    // The window must be shown and active before focus can be checked.
    m_window = new frmFormula(*m_main);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.data()));
    // "Fraction" is a widget laid over the fraction's labels and lines; it carries what a screen
    // reader hears of it.
    auto *words = m_window->findChild<QWidget *>(QStringLiteral("Fraction"));
    QVERIFY(words);
    // QTRY_VERIFY waits, because focus reaches a new window only after events are processed.
    QTRY_VERIFY(words->hasFocus());
    const QImage withWords = m_window->grab().toImage();
    words->hide();
    // The same image with the widget hidden proves that it paints nothing over the labels and
    // lines below it.
    QCOMPARE(m_window->grab().toImage(), withWords);
}

void TestFrmFormula::placedBesideTheMainWindowOnCreation_data()
{
    // On the offscreen screen, 800 pixels wide, the windows have a frame of 2
    // pixels: the main window's outer size is 302 × 229, the formula
    // window's 287 × 245, and the gap is 10 pixels.
    QTest::addColumn<QPoint>("mainPosition");
    // Each row gives the main window's outer top left and the expected outer top left of the
    // formula window, both in pixels.
    QTest::addColumn<QPoint>("formulaPosition");
    // 20 + 302 + 10 = 332. 100 + (229 − 245) / 2 = 92.
    QTest::newRow("room on the right") << QPoint(20, 100) << QPoint(332, 92);
    // 480 + 302 + 10 + 287 = 1079 exceeds 800, so 480 − 10 − 287 = 183.
    QTest::newRow("no room on the right: on the left") << QPoint(480, 100) << QPoint(183, 92);
    // 297 − 10 − 287 = 0, which keeps the window's own left, here 0.
    QTest::newRow("left of the main window exactly at 0: the screen's left edge") << QPoint(297, 300) << QPoint(0, 292);
    // 0 − 8 = −8, above the screen's top.
    QTest::newRow("main window at the top: the formula window above the screen") << QPoint(20, 0) << QPoint(332, -8);
}

// Exercises the placement through a real window on the offscreen platform, whose outer sizes the
// data rows assume.
void TestFrmFormula::placedBesideTheMainWindowOnCreation()
{
    QFETCH(QPoint, mainPosition);
    QFETCH(QPoint, formulaPosition);
    // All expected positions assume an 800 × 800 screen at the origin.
    QCOMPARE(m_main->screen()->geometry(), QRect(0, 0, 800, 800));
    m_main->move(mainPosition);
    // Moving a window takes effect asynchronously, so the test waits until the frame reports the
    // new position.
    QTRY_COMPARE(m_main->frameGeometry().topLeft(), mainPosition);
    QCOMPARE(m_main->frameGeometry().size(), QSize(302, 229));

    // Placement happens as the window is built and shown, from where the main window is at that
    // moment.
    m_window = new frmFormula(*m_main);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.data()));
    QCOMPARE(m_window->frameGeometry(), QRect(formulaPosition, QSize(287, 245)));

    // Placed once: moving the main window afterwards leaves it where it is.
    m_main->move(mainPosition + QPoint(40, 40));
    QTRY_COMPARE(m_main->frameGeometry().topLeft(), mainPosition + QPoint(40, 40));
    // Checked at once after the main window's move has landed: the formula window did not follow
    // it.
    QCOMPARE(m_window->frameGeometry().topLeft(), formulaPosition);
}

void TestFrmFormula::closingDestroysIt()
{
    m_window = new frmFormula(*m_main);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.data()));
    // close() returns true once the window accepts the close. Deletion follows later through
    // WA_DeleteOnClose.
    QVERIFY(m_window->close());
    // The deletion is deferred, so the test waits for the guarded pointer to clear.
    QTRY_VERIFY(m_window.isNull());
}

// QTEST_MAIN supplies main(), creating the application object the widgets need. The .moc include
// is needed because this Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestFrmFormula)
#include "tst_frmformula.moc"
