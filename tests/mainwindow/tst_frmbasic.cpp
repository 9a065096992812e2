// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvel developers
#include "mainwindow/frmbasic.h"
#include "mainwindowfixture.h"

#include "infowindows/frmabout.h"
#include "infowindows/frmformula.h"
#include "support/captionroom.h"
#include "support/designedfont.h"
#include "support/designedrect.h"
#include "support/fontfound.h"
#include "support/windowevents.h"
#include "toolkit/intervaltimer.h"
#include "toolkit/lineshape.h"
#include "toolkit/textbox.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>

// Drives the real main window through MainWindowFixture, which init() opens and cleanup() closes
// for each test. The expected figures are years, months and days, computed as hours ÷ weekly hours
// × 6 ÷ 25 months. The weekly hours are 21, 22, 28 and 25 for sections 1 to 4; days are the
// fraction of a month times 25, rounded.
class TestFrmBasic : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void startsUp();
    void controlsAsDesigned_data();
    void controlsAsDesigned();
    void captionsAreWhole();
    void typingIsFiltered_data();
    void typingIsFiltered();
    void pastedNonDigitsAreReverted();
    void deletingAllDigitsShowsZeros();
    void leadingZerosStayAsTyped();
    void hoursBeforeASection();
    void automaticCalculationOffAndOn();
    void changingSection_data();
    void changingSection();
    void enterPressesCalculate_data();
    void enterPressesCalculate();
    void tooManyHoursShowNoFigures();
    void tabOrder();
    void infoIconShowsOneFormulaWindow_data();
    void infoIconShowsOneFormulaWindow();
    void formulaWindowIsCreatedAndPlacedAfreshAfterClosing();
    void mainWindowStaysUsableBesideTheFormulaWindow();
    void aboutIconShowsAFreshModalAboutWindow();
    void destroyingTheMainWindowTakesTheFormulaWindowAlong();
    void closingEndsTheProgram();
    void closingWithTheAboutWindowOpenEndsTheProgram();

private:
    // Helpers that pass lookups through to the fixture, so tests name controls by their object
    // names.
    template <typename T> T *control(const char *name) const { return m_main.control<T>(name); }
    TextBox *hours() const { return m_main.hours(); }
    QStringList figures() const { return m_main.figures(); }
    // Section radio buttons are named optSection(1) to optSection(4).
    QRadioButton *section(int index) const
    {
        return control<QRadioButton>(QStringLiteral("optSection(%1)").arg(index).toLatin1().constData());
    }
    // Types into the hours box, characters beyond ASCII (which QTest cannot
    // name as keys) included.
    void type(const QString &keys) const
    {
        // ASCII characters go through keyClick. Any other character, such as the Greek ο, is sent
        // as a press and a release carrying only its text, which is what the hours box filters on.
        for (const QChar c : keys) {
            if (c.unicode() < 128) {
                QTest::keyClick(hours(), c.toLatin1());
            } else {
                QTest::sendKeyEvent(QTest::Press, hours(), Qt::Key_unknown, QString(c), Qt::NoModifier);
                QTest::sendKeyEvent(QTest::Release, hours(), Qt::Key_unknown, QString(c), Qt::NoModifier);
            }
        }
    }

    // The formula window has no parent, so only a scan of the top-level widgets finds it. The scan
    // returns all of them, so tests can count how many exist.
    static QList<frmFormula *> formulaWindows()
    {
        QList<frmFormula *> found;
        const auto windows = QApplication::topLevelWidgets();
        for (QWidget *window : windows) {
            if (auto *formula = qobject_cast<frmFormula *>(window))
                found.append(formula);
        }
        return found;
    }
    // The icons are 345 twips, that is 23 pixels, square, so (11, 11) is about their centre.
    void clickIcon(const char *name) const { WindowMouse::click(control<QLabel>(name), QPointF(11, 11)); }
    // A window's _NET_WM_STATE as taskbars and pagers read it, from the
    // window manager, on X11; empty elsewhere.
    static QStringList windowManagerStates(const QWidget *window)
    {
        // Other platforms have no _NET_WM_STATE to read, so the list is empty there.
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            return {};
        QProcess xprop;
        // xprop takes the native window id in hexadecimal.
        xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QStringLiteral("0x%1").arg(window->winId(), 0, 16),
                                              QStringLiteral("_NET_WM_STATE")});
        // After ten seconds without an answer, no states are reported.
        if (!xprop.waitForFinished(10000))
            return {};
        // _NET_WM_STATE(ATOM) = _NET_WM_STATE_MODAL, _NET_WM_STATE_SKIP_TASKBAR
        const QString states = QString::fromLatin1(xprop.readAllStandardOutput()).section(QLatin1Char('='), 1);
        return states.simplified().split(QStringLiteral(", "), Qt::SkipEmptyParts);
    }
    // Clicks the about icon and, once the about window is up, runs onAbout on
    // it from inside its modal loop; returns when the click handler returns.
    void withAboutWindow(const std::function<void(frmAbout *)> &onAbout);

    MainWindowFixture m_main;
};

// The click opens the about window modally, so clickIcon() does not return until that window
// closes. A 10 ms timer keeps firing inside the modal loop until the about window is the active
// modal widget. It then stops, runs onAbout once, and closes the window if onAbout left it open,
// which lets the click return.
void TestFrmBasic::withAboutWindow(const std::function<void(frmAbout *)> &onAbout)
{
    // Set only when onAbout ran. It stays false if the click returned without any about window
    // appearing.
    bool ran = false;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        auto *about = qobject_cast<frmAbout *>(QApplication::activeModalWidget());
        if (!about)
            return;
        poll.stop();
        ran = true;
        onAbout(about);
        if (about->isVisible())
            about->close();
    });
    poll.start(10);
    // Polling stops after ten seconds at most. The single shot is tied to the timer, so it dies
    // with it when this function returns.
    QTimer::singleShot(10000, &poll, &QTimer::stop);
    clickIcon("imgAbout");
    QVERIFY2(ran, "no about window came up");
}

// Runs once before all tests, so every window built afterwards formats with this locale. 2730
// years, for example, must show without a grouping point.
void TestFrmBasic::initTestCase()
{
    // A Greek locale groups thousands with a point: no figure may show one.
    QLocale::setDefault(QLocale(QLocale::Greek, QLocale::Greece));
}

void TestFrmBasic::init()
{
    m_main.open();
}

void TestFrmBasic::cleanup()
{
    m_main.close();
}

// At start no section is chosen, the hours box is empty and the figures are blank rather than
// zeros. Automatic calculation is on, which keeps Calculate disabled.
void TestFrmBasic::startsUp()
{
    QCOMPARE(m_main.window()->objectName(), QStringLiteral("frmBasic"));
    QCOMPARE(m_main.window()->windowTitle(), QStringLiteral("Quorvel"));
    QCOMPARE(m_main.window()->size(), QSize(298, 225));
    QCOMPARE(m_main.window()->minimumSize(), m_main.window()->maximumSize());
    QVERIFY(m_main.window()->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!m_main.window()->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    const QList<QSize> iconSizes = m_main.window()->windowIcon().availableSizes();
    for (const int size : {16, 24, 32, 48, 64})
        QVERIFY(iconSizes.contains(QSize(size, size)));

    for (int index = 1; index <= 4; ++index)
        QVERIFY(!section(index)->isChecked());
    QCOMPARE(hours()->text(), QString());
    QCOMPARE(figures(), QStringList({QString(), QString(), QString()}));
    QVERIFY(control<QCheckBox>("chkAlwaysCalculate")->isChecked());
    QVERIFY(!control<QPushButton>("cmdCalculate")->isEnabled());
    QCOMPARE(control<IntervalTimer>("tmrBar")->interval(), 0);

    // The marker and the centre mark stand together at the centre of the track.
    for (const char *name : {"linBar", "linBar2"}) {
        const LineShape *line = control<LineShape>(name);
        // Twips within the hours frame: the track lblBar starts at 1560 and is 2295 wide, so its
        // centre is 1560 + 1147.5 = 2707.5. 390 and 645 = 390 + 255 are its top and bottom.
        QCOMPARE(line->x1(), 2707.5F);
        QCOMPARE(line->x2(), 2707.5F);
        QCOMPARE(line->y1(), 390.0F);
        QCOMPARE(line->y2(), 645.0F);
        // Drawn from the track's top edge to its bottom edge, no further.
        const QRect track = control<QWidget>("lblBar")->geometry();
        QCOMPARE(line->geometry().top(), track.top());
        QCOMPARE(line->geometry().bottom(), track.bottom());
    }
    // The three unit captions can be dragged sideways, as their tooltips say, so they show a
    // horizontal resize cursor.
    for (const char *name : {"lblYears2", "lblMonths2", "lblDays2"})
        QCOMPARE(control<QLabel>(name)->cursor().shape(), Qt::SizeHorCursor);
}

// One row per control: the object name of its direct parent, its caption, its rectangle in twips,
// its designed point size and its tooltip.
void TestFrmBasic::controlsAsDesigned_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<qreal>("points");
    QTest::addColumn<QString>("toolTip");

    const QString window = QStringLiteral("frmBasic");
    const QString previous = QStringLiteral("frmPreviousEmployment");
    const QString hoursFrame = QStringLiteral("lblHours");
    const QString sections = QStringLiteral("frmSection");
    // The row tag and the object name are the same text. The tooltip defaults to empty for
    // controls that have none.
    auto row = [](const char *name, const QString &container, const QString &caption, QRect geometry, qreal points,
                  const QString &toolTip = QString()) {
        QTest::newRow(name) << QString::fromLatin1(name) << container << caption << geometry << points << toolTip;
    };
    // Shared start of the three dragging tooltips; each one ends with its own unit.
    const QString drag = QStringLiteral("Με πατημένο το κουμπί μετακινήστε το ποντίκι προς τα δεξιά ή αριστερά για να "
                                        "αυξήσετε ή να μειώσετε ");

    row("chkAlwaysCalculate", window, QStringLiteral("Αυτόματα"), twipsRect(3240, 2940, 1095, 300), 8.25,
        QStringLiteral("Με ενεργοποιημένη την επιλογή αυτή ο υπολογισμός εκτελείται με κάθε αλλαγή που κάνετε "
                       "χωρίς το πάτημα του κουμπιού"));
    row("cmdCalculate", window, QStringLiteral("Υπολογισμός"), twipsRect(1320, 2880, 1815, 375), 8.25);
    row("frmPreviousEmployment", window, QStringLiteral("Προϋπηρεσία"), twipsRect(120, 2040, 4215, 735), 8.25);
    row("lblDays2", previous, QStringLiteral("μέρες"), twipsRect(3240, 240, 855, 375), 12,
        drag + QStringLiteral("τις μέρες"));
    // The figure labels have no caption as designed; the calculation fills them in.
    row("lblDays", previous, QString(), twipsRect(2760, 240, 375, 375), 12);
    row("lblMonths2", previous, QStringLiteral("μήνες"), twipsRect(1800, 240, 975, 375), 12,
        drag + QStringLiteral("τους μήνες"));
    row("lblMonths", previous, QString(), twipsRect(1440, 240, 375, 375), 12);
    row("lblYears2", previous, QStringLiteral("χρόνια"), twipsRect(480, 240, 975, 375), 12,
        drag + QStringLiteral("τα χρόνια"));
    row("lblYears", previous, QString(), twipsRect(120, 240, 375, 375), 12);
    row("lblHours", window, QStringLiteral("Διδακτικές ώρες"), twipsRect(120, 1080, 4215, 855), 8.25);
    // The hours box sits inside the frame named lblHours, so its rectangle is relative to that
    // frame.
    row("txtHours", hoursFrame, QString(), twipsRect(240, 300, 855, 405), 12);
    row("lblMinus", hoursFrame, QStringLiteral("-"), twipsRect(1320, 360, 255, 255), 12,
        QStringLiteral("Πατήστε για να μειωθούν οι διδακτικές ώρες κατά μία ώρα"));
    row("lblPlus", hoursFrame, QStringLiteral("+"), twipsRect(3840, 360, 255, 255), 12,
        QStringLiteral("Πατήστε για να αυξηθούν οι διδακτικές ώρες κατά μία ώρα"));
    row("lblBar", hoursFrame, QString(), twipsRect(1560, 390, 2295, 255), 8.25,
        QStringLiteral("Με πατημένο το ποντίκι αυξάνονται ή μειώνονται οι διδακτικές ώρες με ρυθμό ανάλογο με την "
                       "απόσταση από το κέντρο"));
    row("frmSection", window, QStringLiteral("Κλάδος"), twipsRect(120, 120, 4215, 855), 8.25);
    row("optSection(4)", sections, QStringLiteral("1βάθμια"), twipsRect(3120, 360, 975, 255), 8.25);
    row("optSection(3)", sections, QStringLiteral("ΔΕ"), twipsRect(2160, 360, 615, 255), 8.25);
    row("optSection(2)", sections, QStringLiteral("ΤΕ"), twipsRect(1200, 360, 615, 255), 8.25);
    row("optSection(1)", sections, QStringLiteral("ΠΕ"), twipsRect(240, 360, 615, 255), 8.25);
    row("imgAbout", window, QString(), twipsRect(600, 2880, 345, 345), 12,
        QStringLiteral("Πληροφορίες για το πρόγραμμα"));
    row("imgInfo", window, QString(), twipsRect(120, 2880, 345, 345), 12,
        QStringLiteral("Πατήστε στο εικονίδιο για να εμφανιστεί ο τύπος υπολογισμού"));
}

// The caption is checked through whichever accessor the control's type has. Controls of other
// types, such as the hours box, have their caption left unchecked.
void TestFrmBasic::controlsAsDesigned()
{
    QFETCH(QString, name);
    QFETCH(QString, container);
    QFETCH(QString, caption);
    QFETCH(QRect, geometry);
    QFETCH(qreal, points);
    QFETCH(QString, toolTip);

    const QWidget *widget = control<QWidget>(name.toLatin1().constData());
    QCOMPARE(widget->parentWidget()->objectName(), container);
    QCOMPARE(widget->geometry(), geometry);
    QCOMPARE(widget->font().family(), designedFamilyAskedFor());
    QVERIFY2(pointSizeAsDesigned(widget, points), qPrintable(QString::number(widget->font().pointSizeF())));
    QCOMPARE(widget->toolTip(), toolTip);
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        QCOMPARE(label->text(), caption);
    else if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        QCOMPARE(button->text(), caption);
    else if (const auto *frame = qobject_cast<const QGroupBox *>(widget))
        QCOMPARE(frame->title(), caption);
    // Every control, captionless ones included, needs an accessible name.
    QVERIFY(!widget->accessibleName().isEmpty());
    // The accessible description must begin with the tooltip. With no tooltip this holds for any
    // description.
    QVERIFY(widget->accessibleDescription().startsWith(toolTip));
}

// Every caption fits its control in the font the system finds, and no control
// is set smaller than its own captions need, but where the design shows
// controls side by side in one size.
void TestFrmBasic::captionsAreWhole()
{
    // Same environment checks as in the formula window's test: they apply only when a family or
    // style is required.
    if (!fontFamilyRequired().isEmpty())
        QCOMPARE(fontFamilyFound(m_main.window()), fontFamilyRequired());
    if (!styleRequired().isEmpty())
        QCOMPARE(m_main.window()->style()->name(), styleRequired());
    // The service frame's words and figures, each figure at its widest; the
    // four sections.
    const QList<QList<std::pair<const char *, QString>>> sameSize{{{"lblYears", QStringLiteral("95")},
                                                                   {"lblYears2", QStringLiteral("χρόνια")},
                                                                   {"lblMonths", QStringLiteral("11")},
                                                                   {"lblMonths2", QStringLiteral("μήνες")},
                                                                   {"lblDays", QStringLiteral("25")},
                                                                   {"lblDays2", QStringLiteral("μέρες")}},
                                                                  {{"optSection(1)", QStringLiteral("ΠΕ")},
                                                                   {"optSection(2)", QStringLiteral("ΤΕ")},
                                                                   {"optSection(3)", QStringLiteral("ΔΕ")},
                                                                   {"optSection(4)", QStringLiteral("1βάθμια")}}};
    // Grouped controls are checked here against their group and skipped in the per-control loop
    // below.
    QSet<const QWidget *> grouped;
    for (const auto &group : sameSize) {
        // The whole group must share the first member's size.
        const qreal size = control<QWidget>(group.first().first)->font().pointSizeF();
        // Starts at the largest value so that std::min leaves the size that fits the group's
        // tightest member.
        qreal largest = std::numeric_limits<qreal>::max();
        for (const auto &[name, caption] : group) {
            auto *member = control<QWidget>(name);
            grouped.insert(member);
            QCOMPARE(member->font().pointSizeF(), size);
            QVERIFY2(captionFits(member, caption), name);
            // The ceiling is the designed size: 12 for a group set above 10 points, 8.25
            // otherwise.
            largest = std::min(largest, largestFittingSize(member, {caption}, size > 10 ? 12.0 : 8.25));
        }
        // The shared size must be exactly the largest one that every member's caption fits.
        // Smaller would waste room; larger would clip one member.
        QCOMPARE(size, largest);
    }
    // findChildren searches recursively, so controls inside the frames are checked too.
    const auto controls = m_main.window()->findChildren<QWidget *>();
    for (QWidget *widget : controls) {
        QString caption;
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            caption = label->text();
        else if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            caption = button->text();
        else if (const auto *frame = qobject_cast<const QGroupBox *>(widget))
            caption = frame->title();
        // Captionless controls have nothing to fit. Grouped ones were measured above against their
        // widest figures.
        if (caption.isEmpty() || grouped.contains(widget))
            continue;
        QVERIFY2(captionFits(widget, caption), qPrintable(widget->objectName()));
        // Designed in the window's 12 points or the small 8.25; none of the
        // window's own is set below 8.25 by a stand-in of ordinary width.
        const qreal designed = widget->font().pointSizeF() > 8.25 ? 12.0 : 8.25;
        QCOMPARE(widget->font().pointSizeF(), largestFittingSize(widget, {caption}, designed));
    }
    // A dragging caption is set smaller only while it shows, where it needs to be.
    const std::pair<const char *, QString> dragging[] = {{"lblYears2", QStringLiteral("-χρόνια+")},
                                                         {"lblMonths2", QStringLiteral("-μήνες+")},
                                                         {"lblDays2", QStringLiteral("-μέρες+")}};
    for (const auto &[name, caption] : dragging) {
        auto *label = control<QLabel>(name);
        const QFont resting = label->font();
        // The press must change the caption and font at once, since both are compared right after
        // it.
        WindowMouse::press(label, QPointF(10, 10), Qt::LeftButton);
        QCOMPARE(label->text(), caption);
        QVERIFY2(captionFits(label, caption), name);
        QCOMPARE(label->font().pointSizeF(), largestFittingSize(label, {caption}, resting.pointSizeF()));
        WindowMouse::release(label, QPointF(10, 10), Qt::LeftButton);
        QCOMPARE(label->font(), resting);
    }
}

// Every row uses section 1, 21 weekly hours. For 175: 175 / 21 × 6 / 25 = 2 months.
void TestFrmBasic::typingIsFiltered_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("shown");

    QTest::newRow("a letter") << QStringLiteral("17a5") << QStringLiteral("175")
                              << QStringList{QStringLiteral("0"), QStringLiteral("2"), QStringLiteral("0")};
    // The minus sign is dropped. 88 / 21 × 6 / 25 ≈ 1.006 months gives 1 month, and 0.006 × 25
    // rounds to 0 days.
    QTest::newRow("a minus sign") << QStringLiteral("-88") << QStringLiteral("88")
                                  << QStringList{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0")};
    // 1050 / 21 × 6 / 25 = 12 months, that is 1 year.
    QTest::newRow("a blank") << QStringLiteral("10 50") << QStringLiteral("1050")
                             << QStringList{QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0")};
    // The box keeps five digits at most. 12345 gives about 141.09 months: 11 years, 9 months and
    // 0.086 × 25 ≈ 2 days.
    QTest::newRow("a sixth digit") << QStringLiteral("123456") << QStringLiteral("12345")
                                   << QStringList{QStringLiteral("11"), QStringLiteral("9"), QStringLiteral("2")};
    // Both the Greek letter and the point are dropped. 86 gives about 0.983 months: 0 months and
    // 24.57 days, rounded to 25.
    QTest::newRow("a Greek letter and a point")
        << QStringLiteral("8ο6.") << QStringLiteral("86")
        << QStringList{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("25")};
}

void TestFrmBasic::typingIsFiltered()
{
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(QStringList, shown);
    // A section is chosen first; without one, the figures stay blank (see hoursBeforeASection).
    QTest::mouseClick(section(1), Qt::LeftButton);
    type(keys);
    QCOMPARE(hours()->text(), text);
    QCOMPARE(figures(), shown);
}

void TestFrmBasic::pastedNonDigitsAreReverted()
{
    QTest::mouseClick(section(1), Qt::LeftButton);
    type(QStringLiteral("175"));
    hours()->selectAll();
    QApplication::clipboard()->setText(QStringLiteral("12a"));
    // The paste goes through the box's own context menu, the same path a user's paste takes. The
    // menu is kept alive while its action is used.
    std::unique_ptr<QMenu> menu(hours()->createContextMenu());
    const QList<QAction *> actions = menu->actions();
    const auto paste = std::find_if(actions.begin(), actions.end(),
                                    [](const QAction *action) { return action->text() == QStringLiteral("&Paste"); });
    QVERIFY(paste != actions.end());
    (*paste)->trigger();
    QCOMPARE(hours()->text(), QStringLiteral("175"));
    QCOMPARE(figures(), QStringList({QStringLiteral("0"), QStringLiteral("2"), QStringLiteral("0")}));

    // Digits only, so this paste is accepted and recomputed.
    QApplication::clipboard()->setText(QStringLiteral("88"));
    hours()->selectAll();
    (*paste)->trigger();
    QCOMPARE(hours()->text(), QStringLiteral("88"));
    QCOMPARE(figures(), QStringList({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0")}));
}

// An empty box with a section chosen shows zeros, unlike the blank figures shown before any
// section.
void TestFrmBasic::deletingAllDigitsShowsZeros()
{
    QTest::mouseClick(section(1), Qt::LeftButton);
    type(QStringLiteral("175"));
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(hours(), Qt::Key_Backspace);
    QCOMPARE(hours()->text(), QString());
    QCOMPARE(figures(), QStringList({QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")}));
}

// The text keeps the zeros while the value computed from it is 88.
void TestFrmBasic::leadingZerosStayAsTyped()
{
    QTest::mouseClick(section(1), Qt::LeftButton);
    type(QStringLiteral("0088"));
    QCOMPARE(hours()->text(), QStringLiteral("0088"));
    QCOMPARE(figures(), QStringList({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0")}));
}

// Hours typed before a section leave the figures blank. Choosing the section computes them at
// once.
void TestFrmBasic::hoursBeforeASection()
{
    type(QStringLiteral("175"));
    QCOMPARE(figures(), QStringList({QString(), QString(), QString()}));
    QTest::mouseClick(section(1), Qt::LeftButton);
    QCOMPARE(figures(), QStringList({QStringLiteral("0"), QStringLiteral("2"), QStringLiteral("0")}));
}

void TestFrmBasic::automaticCalculationOffAndOn()
{
    auto *always = control<QCheckBox>("chkAlwaysCalculate");
    auto *calculate = control<QPushButton>("cmdCalculate");
    QTest::mouseClick(section(1), Qt::LeftButton);
    type(QStringLiteral("175"));

    // Turning automatic calculation off enables Calculate and keeps the figures shown.
    QTest::mouseClick(always, Qt::LeftButton);
    QVERIFY(!always->isChecked());
    QVERIFY(calculate->isEnabled());
    QCOMPARE(figures(), QStringList({QStringLiteral("0"), QStringLiteral("2"), QStringLiteral("0")}));

    // With automatic calculation off, the figures keep showing 175's result until Calculate is
    // clicked. 1750 / 21 × 6 / 25 = 20 months: 1 year 8 months.
    type(QStringLiteral("0"));
    QCOMPARE(hours()->text(), QStringLiteral("1750"));
    QCOMPARE(figures(), QStringList({QStringLiteral("0"), QStringLiteral("2"), QStringLiteral("0")}));
    QTest::mouseClick(calculate, Qt::LeftButton);
    QCOMPARE(figures(), QStringList({QStringLiteral("1"), QStringLiteral("8"), QStringLiteral("0")}));

    hours()->setFocus();
    // The box now holds 175 again, but the figures stay those of 1750.
    QTest::keyClick(hours(), Qt::Key_Backspace);
    QCOMPARE(figures(), QStringList({QStringLiteral("1"), QStringLiteral("8"), QStringLiteral("0")}));
    // Turning automatic calculation back on recomputes at once and disables the button again.
    QTest::mouseClick(always, Qt::LeftButton);
    QVERIFY(always->isChecked());
    QVERIFY(!calculate->isEnabled());
    QCOMPARE(figures(), QStringList({QStringLiteral("0"), QStringLiteral("2"), QStringLiteral("0")}));
}

void TestFrmBasic::changingSection_data()
{
    QTest::addColumn<bool>("automatic");
    QTest::addColumn<QStringList>("afterChange");
    // Section 2, 22 weekly hours: 1050 / 22 × 6 / 25 ≈ 11.45 months, that is 11 months and 0.45 ×
    // 25 ≈ 11 days.
    QTest::newRow("automatic: recomputed at once")
        << true << QStringList{QStringLiteral("0"), QStringLiteral("11"), QStringLiteral("11")};
    QTest::newRow("by hand: the old section's figures stay")
        << false << QStringList{QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0")};
}

// The final check holds in both modes. Section 3, 28 weekly hours: 1050 / 28 × 6 / 25 = 9 months.
void TestFrmBasic::changingSection()
{
    QFETCH(bool, automatic);
    QFETCH(QStringList, afterChange);
    QTest::mouseClick(section(1), Qt::LeftButton);
    type(QStringLiteral("1050"));
    QCOMPARE(figures(), QStringList({QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0")}));
    if (!automatic)
        QTest::mouseClick(control<QCheckBox>("chkAlwaysCalculate"), Qt::LeftButton);
    QTest::mouseClick(section(2), Qt::LeftButton);
    QCOMPARE(figures(), afterChange);
    QTest::mouseClick(section(3), Qt::LeftButton);
    if (!automatic)
        QTest::mouseClick(control<QPushButton>("cmdCalculate"), Qt::LeftButton);
    QCOMPARE(figures(), QStringList({QStringLiteral("0"), QStringLiteral("9"), QStringLiteral("0")}));
}

void TestFrmBasic::enterPressesCalculate_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("from");
    QTest::newRow("Return in the hours box") << int(Qt::Key_Return) << QStringLiteral("txtHours");
    QTest::newRow("keypad Enter in the hours box") << int(Qt::Key_Enter) << QStringLiteral("txtHours");
    QTest::newRow("Return on a section") << int(Qt::Key_Return) << QStringLiteral("optSection(1)");
    QTest::newRow("Return on the check box") << int(Qt::Key_Return) << QStringLiteral("chkAlwaysCalculate");
}

// Enter must reach Calculate from the hours box, a section and the check box alike, but only while
// the button is enabled.
void TestFrmBasic::enterPressesCalculate()
{
    QFETCH(int, key);
    QFETCH(QString, from);
    auto *calculate = control<QPushButton>("cmdCalculate");
    QSignalSpy clicks(calculate, &QPushButton::clicked);
    auto *focus = control<QWidget>(from.toLatin1().constData());

    // While automatic calculation is on the button is disabled and Enter does nothing.
    QTest::keyClick(focus, Qt::Key(key));
    QCOMPARE(clicks.count(), 0);

    // Choosing the section while automatic calculation is on computes zeros for the empty box.
    // Once calculation is off, typing 88 leaves those zeros until Enter.
    QTest::mouseClick(section(1), Qt::LeftButton);
    QTest::mouseClick(control<QCheckBox>("chkAlwaysCalculate"), Qt::LeftButton);
    type(QStringLiteral("88"));
    QCOMPARE(figures(), QStringList({QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")}));
    focus->setFocus();
    QTest::keyClick(focus, Qt::Key(key));
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(figures(), QStringList({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0")}));
}

// Hours of more than 32767 whole months (only a program's write can bring
// them) show no figures rather than stale ones, and the window goes on.
void TestFrmBasic::tooManyHoursShowNoFigures()
{
    QTest::mouseClick(section(1), Qt::LeftButton);
    type(QStringLiteral("175"));
    // setText bypasses the five-digit limit. 2867200 / 21 × 6 / 25 = 32768 months, one over the
    // limit.
    hours()->setText(QStringLiteral("2867200"));
    QCOMPARE(figures(), QStringList({QString(), QString(), QString()}));
    hours()->setText(QStringLiteral("2867199"));
    // 2867199 gives about 32767.99 months: 32760 / 12 = 2730 years, 7 months, and 0.99 × 25
    // rounded to 25 days.
    QCOMPARE(figures(), QStringList({QStringLiteral("2730"), QStringLiteral("7"), QStringLiteral("25")}));
    // After the blank figures, typing still recomputes normally.
    hours()->selectAll();
    type(QStringLiteral("88"));
    QCOMPARE(figures(), QStringList({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0")}));
}

void TestFrmBasic::tabOrder()
{
    const QStringList expected{QStringLiteral("optSection(1)"), QStringLiteral("txtHours"),
                               QStringLiteral("cmdCalculate"), QStringLiteral("chkAlwaysCalculate")};
    // With automatic calculation off every control in the chain takes the focus.
    QTest::mouseClick(control<QCheckBox>("chkAlwaysCalculate"), Qt::LeftButton);
    section(1)->setFocus();
    QStringList visited{QApplication::focusWidget()->objectName()};
    for (int step = 1; step < expected.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(visited, expected);
    // One more Tab wraps back to the first control of the chain.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), expected.first());
}

// On the offscreen screen the windows have a frame of 2 pixels: the main
// window's outer size is 302 × 229 pixels, the formula window's 287 × 245, and
// 150 twips are 10 pixels.
void TestFrmBasic::infoIconShowsOneFormulaWindow_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("the information icon") << false;
    QTest::newRow("F1, from the hours box") << true;
}

// The F1 row shows the same window can be opened from the keyboard as from the icon.
void TestFrmBasic::infoIconShowsOneFormulaWindow()
{
    QFETCH(bool, byKey);
    const auto showFormula = [this, byKey] {
        if (byKey)
            QTest::keyClick(hours(), Qt::Key_F1);
        else
            clickIcon("imgInfo");
    };
    // The expected position depends on the main window being settled at (20, 100) first.
    m_main.window()->move(20, 100);
    QTRY_COMPARE(m_main.window()->frameGeometry().topLeft(), QPoint(20, 100));
    showFormula();
    QCOMPARE(formulaWindows().size(), 1);
    const QPointer<frmFormula> formula = formulaWindows().constFirst();
    QVERIFY(QTest::qWaitForWindowExposed(formula.data()));
    QCOMPARE(formula->parentWidget(), nullptr);
    QVERIFY(!formula->isModal());
    // 20 + 302 + 10 = 332 and 100 + (229 − 245) / 2 = 92.
    QCOMPARE(formula->frameGeometry(), QRect(332, 92, 287, 245));
    QTRY_COMPARE(QApplication::activeWindow(), formula.data());

    // The user moves it aside and minimizes it; a second click brings the same
    // window back to the front where the user left it.
    formula->move(400, 300);
    formula->showMinimized();
    m_main.window()->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), m_main.window());
    showFormula();
    QCOMPARE(formulaWindows(), QList<frmFormula *>{formula.data()});
    QVERIFY(!formula->isMinimized());
    QVERIFY(formula->isVisible());
    QCOMPARE(formula->frameGeometry().topLeft(), QPoint(400, 300));
    QTRY_COMPARE(QApplication::activeWindow(), formula.data());
}

// A window that was closed is destroyed, so the next request builds a new one, placed from where
// the main window is then.
void TestFrmBasic::formulaWindowIsCreatedAndPlacedAfreshAfterClosing()
{
    m_main.window()->move(20, 100);
    QTRY_COMPARE(m_main.window()->frameGeometry().topLeft(), QPoint(20, 100));
    clickIcon("imgInfo");
    const QPointer<frmFormula> first = formulaWindows().constFirst();
    QVERIFY(QTest::qWaitForWindowExposed(first.data()));
    QVERIFY(first->close());
    QTRY_VERIFY(first.isNull());
    QCOMPARE(formulaWindows().size(), 0);

    // Closed, it is placed again beside where the main window is now: on its
    // left, as there is no room on the right.
    m_main.window()->move(480, 200);
    QTRY_COMPARE(m_main.window()->frameGeometry().topLeft(), QPoint(480, 200));
    clickIcon("imgInfo");
    QCOMPARE(formulaWindows().size(), 1);
    frmFormula *second = formulaWindows().constFirst();
    QVERIFY(QTest::qWaitForWindowExposed(second));
    // 480 + 302 + 10 + 287 exceeds 800, so left = 480 − 10 − 287 = 183. Top = 200 + (229 − 245) /
    // 2 = 192.
    QCOMPARE(second->frameGeometry(), QRect(183, 192, 287, 245));
}

void TestFrmBasic::mainWindowStaysUsableBesideTheFormulaWindow()
{
    clickIcon("imgInfo");
    QCOMPARE(formulaWindows().size(), 1);
    QVERIFY(QTest::qWaitForWindowExposed(formulaWindows().constFirst()));
    // The formula window is not modal, so the main window still takes clicks and typing while it
    // is open.
    WindowMouse::click(section(1), QPointF(8, 8));
    QVERIFY(section(1)->isChecked());
    hours()->setFocus();
    type(QStringLiteral("175"));
    QCOMPARE(figures(), QStringList({QStringLiteral("0"), QStringLiteral("2"), QStringLiteral("0")}));
    QVERIFY(formulaWindows().constFirst()->isVisible());
}

void TestFrmBasic::aboutIconShowsAFreshModalAboutWindow()
{
    QPointer<frmAbout> first;
    QString productLine;
    QPoint offset;
    // −1 marks that the callback never got as far as counting.
    int formulaWindowsWhileOpen = -1;
    QStringList states;
    withAboutWindow([&](frmAbout *about) {
        first = about;
        productLine = about->findChild<QLabel *>(QStringLiteral("lblProductName"))->text();
        // The outer frames, title bars included, share their centre; under a
        // window manager the frame is known once the window is mapped.
        QVERIFY(QTest::qWaitForWindowExposed(about));
        const auto centreOffset = [&] {
            return about->frameGeometry().center() - m_main.window()->frameGeometry().center();
        };
        // The frame may need time under a window manager. The result is unused because the offset
        // is verified outside the callback.
        const bool centred = QTest::qWaitFor([&] { return centreOffset().manhattanLength() <= 2; });
        offset = centreOffset();
        Q_UNUSED(centred); // the offset is checked below, where it is reported
        // Once the window manager has taken the window in; checked below.
        const bool managed = QGuiApplication::platformName() != QLatin1String("xcb") || QTest::qWaitFor([&] {
                                 states = windowManagerStates(about);
                                 return states.contains(QStringLiteral("_NET_WM_STATE_MODAL"));
                             });
        Q_UNUSED(managed);
        // The main window takes no input meanwhile.
        clickIcon("imgInfo");
        formulaWindowsWhileOpen = int(formulaWindows().size());
        // Nothing of this window may reach the next one.
        about->findChild<QLabel *>(QStringLiteral("lblProductName"))->setText(QStringLiteral("changed"));
    });
    // The first about window must be destroyed once closed.
    QVERIFY(first.isNull());
    QCOMPARE(formulaWindowsWhileOpen, 0);
    QVERIFY(productLine.startsWith(QStringLiteral("Quorvel ")));
    // Centred on the main window, to the pixel.
    QVERIFY2(offset.manhattanLength() <= 2, qPrintable(QStringLiteral("%1, %2").arg(offset.x()).arg(offset.y())));
    // Neither in the taskbar nor in the pager, and still modal to the window
    // manager; KWin and openbox add neither state to a modal dialog.
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        const QString shown = states.join(QStringLiteral(", "));
        QVERIFY2(states.contains(QStringLiteral("_NET_WM_STATE_SKIP_TASKBAR")), qPrintable(shown));
        QVERIFY2(states.contains(QStringLiteral("_NET_WM_STATE_SKIP_PAGER")), qPrintable(shown));
        QVERIFY2(states.contains(QStringLiteral("_NET_WM_STATE_MODAL")), qPrintable(shown));
    }

    QString secondLine;
    bool owned = false;
    bool modal = false;
    // A second about window, again parented to the main window and application modal, must show
    // the original product line.
    withAboutWindow([&](frmAbout *about) {
        secondLine = about->findChild<QLabel *>(QStringLiteral("lblProductName"))->text();
        owned = about->parentWidget() == m_main.window();
        modal = about->windowModality() == Qt::ApplicationModal;
    });
    QCOMPARE(secondLine, productLine);
    QVERIFY(owned);
    QVERIFY(modal);
    // The main window takes input again.
    clickIcon("imgInfo");
    QCOMPARE(formulaWindows().size(), 1);
}

void TestFrmBasic::destroyingTheMainWindowTakesTheFormulaWindowAlong()
{
    clickIcon("imgInfo");
    const QPointer<frmFormula> formula = formulaWindows().constFirst();
    QVERIFY(formula);
    // Checked immediately, without waiting for events: the formula window must be gone as soon as
    // the main window is destroyed.
    m_main.close();
    QVERIFY(formula.isNull());
}

void TestFrmBasic::closingEndsTheProgram()
{
    // The formula window, a separate top-level window, must not keep it alive.
    clickIcon("imgInfo");
    const QPointer<frmFormula> formula = formulaWindows().constFirst();
    QVERIFY(QTest::qWaitForWindowExposed(formula.data()));
    // Queued so that the close runs inside the event loop started below.
    QTimer::singleShot(0, m_main.window(), &QWidget::close);
    // Watchdog: if the program does not end within ten seconds, exec() returns 1 and the test
    // fails instead of hanging.
    QTimer::singleShot(10000, qApp, [] { QCoreApplication::exit(1); });
    // exec() returns 0 only when the application quits because its windows closed, the formula
    // window included.
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(formula.isNull() || !formula->isVisible());
}

void TestFrmBasic::closingWithTheAboutWindowOpenEndsTheProgram()
{
    QPointer<frmAbout> about;
    // Queued so that the modal about window opens inside the application's event loop started
    // below. The main window is then closed from within the about window's own loop.
    QTimer::singleShot(0, this, [&] {
        withAboutWindow([&](frmAbout *open) {
            about = open;
            // As when the session ends: the main window is closed from outside.
            m_main.window()->close();
        });
    });
    QTimer::singleShot(10000, qApp, [] { QCoreApplication::exit(1); });
    QCOMPARE(QApplication::exec(), 0);
    // The about window must have been destroyed along the way.
    QVERIFY(about.isNull());
}

// Supplies main() and the application object; the .moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(TestFrmBasic)
#include "tst_frmbasic.moc"
