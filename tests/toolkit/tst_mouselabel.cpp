// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvel developers
#include "toolkit/mouselabel.h"

#include "support/windowevents.h"
#include "toolkit/touchhold.h"

#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>

#include <memory>

// Drives a MouseLabel inside a 300 by 200 window with WindowMouse's synthetic mouse events and
// QTest touch events, and checks what its mouseDown, mouseUp, mouseMove, click and dblClick
// signals carry. Each case gets a fresh window and label from init, and cleanup releases any
// button WindowMouse still reports as held before deleting the window, so no held mouse carries
// into the next case. The expected numbers show the label's conventions: buttons as 1 left, 2
// right and 4 middle, ORed when several are held; modifiers as 1 Shift, 2 Ctrl and 4 Alt; and
// positions as label-local pixels times 15, so 10 pixels read as 150.
class TestMouseLabel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void pressReportsButtonShiftAndTwips_data();
    void pressReportsButtonShiftAndTwips();
    void moveReportsTheButtonsHeld();
    void keepsTheMouseUntilTheLastButtonIsUp();
    void aModalWindowTakesTheMouse();
    void doubleClickIsNoSecondPress_data();
    void doubleClickIsNoSecondPress();
    void clickIsALeftPressAndReleaseOnTheLabel_data();
    void clickIsALeftPressAndReleaseOnTheLabel();
    void aFingerIsToldOnceKnown_data();
    void aFingerIsToldOnceKnown();

private:
    // Owns the window; resetting it also deletes the label and any neighbour a case adds, since
    // they are its children.
    std::unique_ptr<QWidget> m_window;
    // Points at a child of m_window, so it is valid only between init and cleanup.
    MouseLabel *m_label = nullptr;
};

void TestMouseLabel::init()
{
    m_window = std::make_unique<QWidget>();
    m_window->resize(300, 200);
    // The label spans window x 100 to 200 and y 80 to 120; the double-click case puts its
    // neighbour in the space to the left.
    m_label = new MouseLabel(m_window.get());
    m_label->setGeometry(100, 80, 100, 40);
    m_window->show();
    // Waiting for exposure lets the window take synthetic mouse and touch events before the case
    // starts.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestMouseLabel::cleanup()
{
    // Leave no button held for the next case.
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        // Only buttons WindowMouse tracks as still down are released, each at a point inside the
        // label.
        if (WindowMouse::heldButtons().testFlag(button))
            WindowMouse::release(m_label, QPointF(1, 1), button);
    }
    // Reset only after the releases, because releasing needs m_label, which the window deletes
    // with itself.
    m_window.reset();
}

void TestMouseLabel::pressReportsButtonShiftAndTwips_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("buttonCode");
    QTest::addColumn<int>("shiftCode");

    // No modifiers give shift code 0; the left button is code 1.
    QTest::newRow("left") << Qt::LeftButton << Qt::KeyboardModifiers() << 1 << 0;
    QTest::newRow("right with Shift") << Qt::RightButton << Qt::KeyboardModifiers(Qt::ShiftModifier) << 2 << 1;
    // The shift code is a sum of flags: Ctrl 2 plus Alt 4 gives 6, as Shift alone gives 1.
    QTest::newRow("middle with Ctrl and Alt")
        << Qt::MiddleButton << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::AltModifier) << 4 << 6;
    // Code 0: the label reports neither the press nor the release.
    QTest::newRow("back: nothing") << Qt::BackButton << Qt::KeyboardModifiers() << 0 << 0;
    QTest::newRow("forward: nothing") << Qt::ForwardButton << Qt::KeyboardModifiers() << 0 << 0;
}

void TestMouseLabel::pressReportsButtonShiftAndTwips()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, buttonCode);
    QFETCH(int, shiftCode);

    QSignalSpy downs(m_label, &MouseLabel::mouseDown);
    QSignalSpy ups(m_label, &MouseLabel::mouseUp);
    // A fractional position checks that the twips keep fractions rather than rounding to whole
    // pixels.
    WindowMouse::sendDirect(m_label, QEvent::MouseButtonPress, QPointF(10.5, 3.25), button, button, modifiers);
    if (buttonCode == 0) {
        // For back and forward, a double click and a release follow as well, so none of the three
        // kinds of event may make the label report these buttons.
        WindowMouse::sendDirect(m_label, QEvent::MouseButtonDblClick, QPointF(10.5, 3.25), button, button);
        WindowMouse::sendDirect(m_label, QEvent::MouseButtonRelease, QPointF(20, 4), button, Qt::NoButton);
        QCOMPARE(downs.count() + ups.count(), 0);
        return;
    }
    QCOMPARE(downs.count(), 1);
    QCOMPARE(downs.at(0).at(0).toInt(), buttonCode);
    QCOMPARE(downs.at(0).at(1).toInt(), shiftCode);
    // 10.5 × 15 = 157.5 and, below, 3.25 × 15 = 48.75.
    QCOMPARE(downs.at(0).at(2).toFloat(), 157.5F);
    QCOMPARE(downs.at(0).at(3).toFloat(), 48.75F);

    // The release carries no buttons still held, since the only one was just let go.
    WindowMouse::sendDirect(m_label, QEvent::MouseButtonRelease, QPointF(20, 4), button, Qt::NoButton, modifiers);
    QCOMPARE(ups.count(), 1);
    QCOMPARE(ups.at(0).at(0).toInt(), buttonCode);
    // Released at X 20: 20 × 15 = 300; the release's shift argument is not checked here.
    QCOMPARE(ups.at(0).at(2).toFloat(), 300.0F);
}

void TestMouseLabel::moveReportsTheButtonsHeld()
{
    QSignalSpy moves(m_label, &MouseLabel::mouseMove);
    // With nothing held a move inside the label is still reported, with buttons 0.
    WindowMouse::move(m_label, QPointF(5, 5));
    QVERIFY(!moves.isEmpty());
    QCOMPARE(moves.last().at(0).toInt(), 0);

    WindowMouse::press(m_label, QPointF(5, 5), Qt::LeftButton);
    WindowMouse::press(m_label, QPointF(5, 5), Qt::MiddleButton);
    WindowMouse::move(m_label, QPointF(6, 5));
    // Left 1 and middle 4 held together read as 5.
    QCOMPARE(moves.last().at(0).toInt(), 1 | 4);
}

void TestMouseLabel::keepsTheMouseUntilTheLastButtonIsUp()
{
    QSignalSpy moves(m_label, &MouseLabel::mouseMove);
    QSignalSpy ups(m_label, &MouseLabel::mouseUp);
    WindowMouse::press(m_label, QPointF(50, 20), Qt::LeftButton);
    WindowMouse::press(m_label, QPointF(50, 20), Qt::RightButton);

    // Left of the label and past its right edge: X below 0 and beyond the width.
    WindowMouse::move(m_label, QPointF(-20, 20));
    // -20 × 15 = -300: a point left of the label goes negative rather than being clamped to the
    // edge.
    QCOMPARE(moves.last().at(2).toFloat(), -300.0F);
    WindowMouse::move(m_label, QPointF(150, -30));
    // 150 × 15 = 2250, past the label's 100-pixel width, and below -30 × 15 = -450, above its top.
    QCOMPARE(moves.last().at(2).toFloat(), 2250.0F);
    QCOMPARE(moves.last().at(3).toFloat(), -450.0F);

    WindowMouse::release(m_label, QPointF(150, -30), Qt::LeftButton);
    QCOMPARE(ups.count(), 1);
    // With the right button still down the label keeps the mouse: the move off it is reported,
    // carrying right alone (2), at -40 × 15 = -600.
    WindowMouse::move(m_label, QPointF(-40, 20));
    QCOMPARE(moves.last().at(0).toInt(), 2);
    QCOMPARE(moves.last().at(2).toFloat(), -600.0F);
    WindowMouse::release(m_label, QPointF(-40, 20), Qt::RightButton);
    QCOMPARE(ups.count(), 2);

    // With every button up, the mouse outside belongs to the label no more.
    const qsizetype movesSoFar = moves.count();
    WindowMouse::move(m_label, QPointF(-60, 20));
    QCOMPARE(moves.count(), movesSoFar);
}

// A window turning modal (from a key) gets the release the label waited for:
// the label reports it at once, where the mouse last was.
void TestMouseLabel::aModalWindowTakesTheMouse()
{
    QSignalSpy ups(m_label, &MouseLabel::mouseUp);
    WindowMouse::press(m_label, QPointF(50, 20), Qt::RightButton);
    WindowMouse::move(m_label, QPointF(-20, 20));
    // isHeld reports the hold the press began, still true after the mouse left the label.
    QVERIFY(m_label->isHeld());
    QWidget modal;
    modal.setWindowModality(Qt::ApplicationModal);
    modal.show();
    QVERIFY(QTest::qWaitForWindowExposed(&modal));
    // Only showing the modal window makes the label emit one mouseUp for the right button (2), at
    // the last X it saw, -20 × 15 = -300.
    QCOMPARE(ups.count(), 1);
    QCOMPARE(ups.at(0).at(0).toInt(), 2);
    QCOMPARE(ups.at(0).at(2).toFloat(), -300.0F);
    QVERIFY(!m_label->isHeld());
    // The real release that follows finds the label no longer holding and reports nothing more.
    WindowMouse::release(m_label, QPointF(-20, 20), Qt::RightButton);
    QCOMPARE(ups.count(), 1);
}

void TestMouseLabel::doubleClickIsNoSecondPress_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<int>("code");
    // Whether the first press lands on a neighbouring label 4 pixels away,
    // which Qt pairs with the second all the same.
    QTest::addColumn<bool>("firstOnNeighbour");
    QTest::newRow("left") << Qt::LeftButton << 1 << false;
    QTest::newRow("right") << Qt::RightButton << 2 << false;
    QTest::newRow("middle") << Qt::MiddleButton << 4 << false;
    QTest::newRow("left, first press on the neighbour: a press") << Qt::LeftButton << 1 << true;
    QTest::newRow("right, first press on the neighbour: a press") << Qt::RightButton << 2 << true;
}

void TestMouseLabel::doubleClickIsNoSecondPress()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(int, code);
    QFETCH(bool, firstOnNeighbour);
    // The neighbour spans window x 50 to 98, ending two pixels short of the label at 100.
    auto *neighbour = new MouseLabel(m_window.get());
    neighbour->setGeometry(50, 80, 48, 40);
    neighbour->show();
    QSignalSpy neighbourDowns(neighbour, &MouseLabel::mouseDown);
    QSignalSpy downs(m_label, &MouseLabel::mouseDown);
    QSignalSpy ups(m_label, &MouseLabel::mouseUp);
    QSignalSpy clicks(m_label, &MouseLabel::click);
    QSignalSpy doubleClicks(m_label, &MouseLabel::dblClick);
    QSignalSpy moves(m_label, &MouseLabel::mouseMove);

    // With firstOnNeighbour the second press is at label x 1 (window 101), and the first 4 pixels
    // left of it, window 97, which maps to neighbour x 47.
    const QPointF second(firstOnNeighbour ? 1 : 30, 10);
    QWidget *first = firstOnNeighbour ? static_cast<QWidget *>(neighbour) : m_label;
    const QPointF firstAt =
        first->mapFrom(m_window.get(), m_label->mapTo(m_window.get(), second - QPointF(firstOnNeighbour ? 4 : 0, 0)));
    WindowMouse::press(first, firstAt, button);
    WindowMouse::release(first, firstAt, button);
    WindowMouse::press(m_label, second, button, Qt::NoModifier, 1);
    QCOMPARE(neighbourDowns.count(), firstOnNeighbour ? 1 : 0);
    // Either way the label gets one mouseDown: when both presses land on it, the second is
    // reported as dblClick instead of a press.
    QCOMPARE(downs.count(), 1);
    QCOMPARE(doubleClicks.count(), firstOnNeighbour ? 0 : 1);
    if (firstOnNeighbour)
        QCOMPARE(downs.at(0).at(0).toInt(), code);
    // The second press holds the mouse as a press does.
    WindowMouse::move(m_label, QPointF(-10, 10));
    QCOMPARE(moves.last().at(0).toInt(), code);
    // -10 × 15 = -150, reported with the pressed button's own code as held.
    QCOMPARE(moves.last().at(2).toFloat(), -150.0F);
    WindowMouse::release(m_label, QPointF(-10, 10), button);
    // Two mouseUps when both clicks were on the label, one when only the second was.
    QCOMPARE(ups.count(), firstOnNeighbour ? 1 : 2);
    // Only the left button's first press and release make a click.
    QCOMPARE(clicks.count(), button == Qt::LeftButton && !firstOnNeighbour ? 1 : 0);
}

void TestMouseLabel::clickIsALeftPressAndReleaseOnTheLabel_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPointF>("releaseAt");
    QTest::addColumn<int>("clicks");

    QTest::newRow("left, released on the label") << Qt::LeftButton << QPointF(40, 10) << 1;
    // X 140 lies past the label's 100-pixel width, so this release falls off it.
    QTest::newRow("left, released off the label") << Qt::LeftButton << QPointF(140, 10) << 0;
    QTest::newRow("right") << Qt::RightButton << QPointF(40, 10) << 0;
    QTest::newRow("middle") << Qt::MiddleButton << QPointF(40, 10) << 0;
}

void TestMouseLabel::clickIsALeftPressAndReleaseOnTheLabel()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPointF, releaseAt);
    QFETCH(int, clicks);
    QSignalSpy spy(m_label, &MouseLabel::click);
    WindowMouse::press(m_label, QPointF(40, 10), button);
    WindowMouse::release(m_label, releaseAt, button);
    QCOMPARE(spy.count(), clicks);
}

void TestMouseLabel::aFingerIsToldOnceKnown_data()
{
    QTest::addColumn<bool>("waitsForTap");
    // "tap", "hold" (still past the press-and-hold interval) or "slide" (as
    // far as a drag starts, before it).
    QTest::addColumn<QString>("gesture");
    // What the label reports while the finger is down, and once it lifts.
    QTest::addColumn<QStringList>("whileDown");
    QTest::addColumn<QStringList>("onLift");

    const QStringList nothing;
    QTest::newRow("a link's tap: a left click where it landed, as it lifts")
        << true << QStringLiteral("tap") << nothing
        << QStringList{QStringLiteral("down 1 at 150"), QStringLiteral("up 1"), QStringLiteral("click")};
    QTest::newRow("a link held: a right press where it landed")
        << true << QStringLiteral("hold") << QStringList{QStringLiteral("down 2 at 150")}
        << QStringList{QStringLiteral("up 2")};
    QTest::newRow("a link slid over: nothing") << true << QStringLiteral("slide") << nothing << nothing;
    // Not waiting for a tap, the finger is a left press the moment it lands and a click when it
    // lifts.
    QTest::newRow("a track's touch: a left press as it lands")
        << false << QStringLiteral("hold") << QStringList{QStringLiteral("down 1 at 150")}
        << QStringList{QStringLiteral("up 1"), QStringLiteral("click")};
}

void TestMouseLabel::aFingerIsToldOnceKnown()
{
    QFETCH(bool, waitsForTap);
    QFETCH(QString, gesture);
    QFETCH(QStringList, whileDown);
    QFETCH(QStringList, onLift);
    m_label->setFingerWaitsForTap(waitsForTap);
    QStringList told;
    // Each signal appends a line to told, so the order of all reports can be compared with the
    // rows' lists.
    connect(m_label, &MouseLabel::mouseDown, this,
            [&](int button, int, float x, float) { told.append(QStringLiteral("down %1 at %2").arg(button).arg(x)); });
    connect(m_label, &MouseLabel::mouseUp, this, [&](int button) { told.append(QStringLiteral("up %1").arg(button)); });
    connect(m_label, &MouseLabel::click, this, [&] { told.append(QStringLiteral("click")); });
    // The TouchHold child is only read, to check that no hold is left pending when the gesture
    // ends.
    const TouchHold *hold = m_label->findChild<TouchHold *>();
    QVERIFY(hold);

    // Static, so one touch device serves every row instead of a new one being registered each
    // time.
    static QPointingDevice *const finger = QTest::createTouchDevice();
    // 10 pixels into the label: 150 twips.
    const QPoint landing = m_label->mapTo(m_window.get(), QPoint(10, 20));
    QPoint lifting = landing;
    QTest::touchEvent(m_window.get(), finger).press(0, landing, m_window.get());
    if (gesture == QStringLiteral("hold")) {
        // QTRY_COMPARE keeps polling until the press-and-hold interval passes and the held report
        // arrives.
        QTRY_COMPARE(told, whileDown);
    } else if (gesture == QStringLiteral("slide")) {
        // One pixel past the drag distance is the smallest move that counts as a slide.
        lifting += QPoint(QGuiApplication::styleHints()->startDragDistance() + 1, 0);
        QTest::touchEvent(m_window.get(), finger).move(0, lifting, m_window.get());
        // No longer waiting: the hold can come no more.
        QVERIFY(!hold->isWaiting());
    }
    // For tap and slide nothing may have come yet; for a hold, only what whileDown lists.
    QCOMPARE(told, whileDown);
    QTest::touchEvent(m_window.get(), finger).release(0, lifting, m_window.get());
    // Lifting appends onLift after whatever came while the finger was down.
    QCOMPARE(told, whileDown + onLift);
    QVERIFY(!hold->isWaiting());
}

QTEST_MAIN(TestMouseLabel)
#include "tst_mouselabel.moc"
