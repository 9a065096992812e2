// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvel developers
#include "infowindows/frmabout.h"

#include "support/captionroom.h"
#include "support/designedfont.h"
#include "support/fontfound.h"
#include "support/linkrecorder.h"
#include "support/windowevents.h"
#include "toolkit/mouselabel.h"
#include "toolkit/versioninfo.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {
// The address the e-mail link shows. Copying it from the link's menu puts this alone on the
// clipboard, and mailLink builds its link from it.
const QString Email = QStringLiteral("quorvel@example.org");
const QString WebSite = QStringLiteral("https://quorvel.example.org/");
// Prefix of the link the e-mail link opens. mailLinkAsSent appends the application's file
// description to it as the subject.
const QString MailLink = QStringLiteral("mailto:quorvel@example.org?subject=");
} // namespace

// Each test gets a fresh about window from init, together with a LinkRecorder and a clipboard
// seeded with two formats. Comparing the recorded links and the clipboard against that known start
// shows what a press, key or menu item did.
class TestFrmAbout : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void productLine_data();
    void productLine();
    void mailLink_data();
    void mailLink();
    void windowAsDesigned();
    void labelsAsDesigned_data();
    void labelsAsDesigned();
    void captionsAreWhole();
    void linksStayLegibleInADarkPalette();
    void handPointerOverTheLinksOnly();
    void leftPressOpensTheLinkOnThePress_data();
    void leftPressOpensTheLinkOnThePress();
    void rightPressPopsUpTheMenu_data();
    void rightPressPopsUpTheMenu();
    void defaultItemOpensTheSameLink_data();
    void defaultItemOpensTheSameLink();
    void copyPutsOnlyTheAddressOnTheClipboard_data();
    void copyPutsOnlyTheAddressOnTheClipboard();
    void closingTheMenuOrOtherButtonsDoNothing_data();
    void closingTheMenuOrOtherButtonsDoNothing();
    void middlePressDoesNothing_data();
    void middlePressDoesNothing();

private:
    // Looks the link up by object name among the window's MouseLabel children, and gives null when
    // none has that name.
    MouseLabel *link(const QString &name) const { return m_window->findChild<MouseLabel *>(name); }
    // Right-presses the link and, once its menu is up, runs onMenu on it from
    // inside the menu's own event loop; returns after the menu has closed.
    // With heldOn, the right button stays down when the menu comes up, for
    // onMenu to release.
    // With keys, those keys on the focused link instead of the right press.
    void onPopUpMenu(MouseLabel *label, const std::function<void(QMenu *)> &onMenu, bool heldOn = false,
                     const QKeySequence &keys = {});
    // Clicks at the centre of the named item's geometry in the menu. When the menu has no QAction
    // child of that name, it records a failure and returns without clicking.
    static void choose(QMenu *menu, const QString &itemName);
    // What a left press on the e-mail link is expected to open: the mail link with the
    // application's file description as its subject.
    static QString mailLinkAsSent() { return MailLink + VersionInfo::application().fileDescription; }

    // Made anew in each init and destroyed in each cleanup, so no test sees another's focus, menus
    // or cursor state.
    std::unique_ptr<frmAbout> m_window;
    // Created in init before the window and reset in cleanup after it. Each test therefore starts
    // with an empty list of opened links.
    std::unique_ptr<LinkRecorder> m_links;
};

// The clipboard is seeded with both HTML and plain text. A later check that it still holds two
// formats, with the text "earlier", then proves that nothing was copied.
void TestFrmAbout::init()
{
    m_links = std::make_unique<LinkRecorder>();
    // QClipboard::setMimeData takes ownership of this object, so the test never deletes it.
    auto *before = new QMimeData;
    before->setHtml(QStringLiteral("<i>earlier</i>"));
    before->setText(QStringLiteral("earlier"));
    QApplication::clipboard()->setMimeData(before);
    m_window = std::make_unique<frmAbout>();
    m_window->show();
    // This waits only for exposure, not activation. Tests that need keyboard focus activate the
    // window themselves.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestFrmAbout::cleanup()
{
    // A test that stops between a press and its release would leave that button down in
    // WindowMouse. Releasing every held button here keeps the next test's mouse state clear.
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        if (WindowMouse::heldButtons().testFlag(button))
            WindowMouse::release(m_window.get(), QPointF(1, 1), button);
    }
    // The window goes first, then the recorder it may have been sending links to.
    m_window.reset();
    m_links.reset();
}

// The right press or key opens the menu in its own event loop, so the press does not return until
// the menu closes. The poll timer runs inside that loop, and it is the only way onMenu gets to act
// on the open menu.
void TestFrmAbout::onPopUpMenu(MouseLabel *label, const std::function<void(QMenu *)> &onMenu, bool heldOn,
                               const QKeySequence &keys)
{
    bool ran = false;
    QTimer poll;
    // Every 10 ms the timer checks for a pop-up; until a QMenu is the active pop-up, each tick
    // returns and does nothing else.
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, this, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        // Stopping at the first menu found makes onMenu run once, even if the menu stays up for
        // several more ticks.
        poll.stop();
        ran = true;
        // The right button comes up where it went down, at the menu's corner:
        // that chooses nothing.
        if (!heldOn && keys.isEmpty())
            WindowMouse::release(label, QPointF(4, 4), Qt::RightButton);
        QVERIFY(menu->isVisible());
        onMenu(menu);
        // If onMenu left the menu up, closing it ends the menu's loop, so the press or key that
        // opened it can return.
        if (menu->isVisible())
            menu->close();
    });
    poll.start();
    // Polling stops after 10 seconds at most, whether or not a menu came up.
    QTimer::singleShot(10000, &poll, &QTimer::stop);
    if (keys.isEmpty()) {
        // The press lands at (4, 4), the point where the polling lambda later releases the right
        // button, so the release chooses nothing.
        WindowMouse::press(label, QPointF(4, 4), Qt::RightButton);
    } else {
        // The key goes to the label itself, so it needs the focus for the label to act on it as
        // the focused link.
        label->setFocus();
        QTest::keySequence(label, keys);
    }
    // Only the timer sets ran. If it is still false, the press or key returned without any menu
    // having been up.
    QVERIFY2(ran, "no pop-up menu came up");
    // Whichever way the menu closed, no pop-up may be left active for the next step.
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
}

void TestFrmAbout::choose(QMenu *menu, const QString &itemName)
{
    const auto *item = menu->findChild<QAction *>(itemName);
    QVERIFY(item);
    WindowMouse::click(menu, menu->actionGeometry(const_cast<QAction *>(item)).center());
}

// Each row gives a name and three version numbers, with the expected line of the form "name
// major.minor.revision".
void TestFrmAbout::productLine_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("revision");
    QTest::addColumn<QString>("line");
    QTest::newRow("minor number 0 shows as 0")
        << QStringLiteral("Quorvel") << 1 << 0 << 3 << QStringLiteral("Quorvel 1.0.3");
    QTest::newRow("all zero") << QStringLiteral("Quorvel") << 0 << 0 << 0 << QStringLiteral("Quorvel 0.0.0");
    QTest::newRow("two-digit numbers, no padding")
        << QStringLiteral("Quorvel") << 2 << 10 << 7 << QStringLiteral("Quorvel 2.10.7");
    // Formatted through the Greek default set below, 65535 would gain a group separator; the
    // expected line has none.
    QTest::newRow("largest 16-bit numbers, no separators")
        << QStringLiteral("Quorvel") << 65535 << 65535 << 65535 << QStringLiteral("Quorvel 65535.65535.65535");
    QTest::newRow("a Greek product name")
        << QStringLiteral("Προϋπηρεσία") << 3 << 1 << 0 << QStringLiteral("Προϋπηρεσία 3.1.0");
}

void TestFrmAbout::productLine()
{
    QFETCH(QString, name);
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(int, revision);
    QFETCH(QString, line);
    // A locale that groups thousands must not reach the numbers.
    QLocale::setDefault(QLocale(QLocale::Greek, QLocale::Greece));
    VersionInfo version;
    version.productName = name;
    // The casts to std::uint16_t keep every row's value, since all rows stay within 0 to 65535.
    version.versionMajor = static_cast<std::uint16_t>(major);
    version.versionMinor = static_cast<std::uint16_t>(minor);
    version.versionRevision = static_cast<std::uint16_t>(revision);
    QCOMPARE(frmAbout::productLine(version), line);
    // The C locale is restored so later tests format numbers as before.
    QLocale::setDefault(QLocale::c());
}

// The subject is appended as given, with no percent-encoding. So "100% & more" stays as typed, and
// an empty description leaves the link ending at "subject=".
void TestFrmAbout::mailLink_data()
{
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("link");
    QTest::newRow("the product's title") << QStringLiteral("Quorvel")
                                         << QStringLiteral("mailto:quorvel@example.org?subject=Quorvel");
    QTest::newRow("blanks and Greek letters stay as they are")
        << QStringLiteral("Υπολογισμός προϋπηρεσίας")
        << QStringLiteral("mailto:quorvel@example.org?subject=Υπολογισμός προϋπηρεσίας");
    QTest::newRow("percent sign and ampersand stay as they are")
        << QStringLiteral("100% & more") << QStringLiteral("mailto:quorvel@example.org?subject=100% & more");
    QTest::newRow("an empty description") << QString() << QStringLiteral("mailto:quorvel@example.org?subject=");
}

void TestFrmAbout::mailLink()
{
    QFETCH(QString, subject);
    QFETCH(QString, link);
    QCOMPARE(frmAbout::mailLink(Email, subject), link);
}

// Equal minimum and maximum sizes fix the window at 233 by 89. As a dialog it has a close button
// but neither minimise nor maximise, and its icon offers every size from 16 to 64.
void TestFrmAbout::windowAsDesigned()
{
    QCOMPARE(m_window->objectName(), QStringLiteral("frmAbout"));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Πληροφορίες"));
    QCOMPARE(m_window->size(), QSize(233, 89));
    QCOMPARE(m_window->minimumSize(), m_window->maximumSize());
    QCOMPARE(m_window->windowType(), Qt::Dialog);
    QVERIFY(!m_window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!m_window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(m_window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    const QList<QSize> iconSizes = m_window->windowIcon().availableSizes();
    for (const int size : {16, 24, 32, 48, 64})
        QVERIFY(iconSizes.contains(QSize(size, size)));

    const auto *picture = m_window->findChild<QLabel *>(QStringLiteral("imgCursorPoint"));
    QVERIFY(picture);
    // The pointer picture exists at its designed place but is never shown.
    QVERIFY(!picture->isVisible());
    QCOMPARE(picture->geometry(), QRect(192, 48, 32, 32));

    // Menus and titles are paired by index, so the two lists must stay the same length and in the
    // same order.
    const QStringList menus{QStringLiteral("M_Email"), QStringLiteral("M_WebSite")};
    const QStringList titles{QStringLiteral("Email"), QStringLiteral("WebSite")};
    for (int i = 0; i < menus.size(); ++i) {
        const auto *menu = m_window->findChild<QMenu *>(menus.at(i));
        QVERIFY(menu);
        QCOMPARE(menu->title(), titles.at(i));
        QVERIFY(!menu->isVisible());
    }
}

void TestFrmAbout::labelsAsDesigned_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("top");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("toolTip");

    // Plain labels take the palette's window text colour, while both links are the pure blue (0,
    // 0, 255).
    const QColor text = QApplication::palette().color(QPalette::WindowText);
    const QColor blue(0, 0, 255);
    QTest::newRow("lblProductName, from the version information")
        << QStringLiteral("lblProductName") << frmAbout::productLine(VersionInfo::application()) << 8 << true << text
        << QString();
    QTest::newRow("lblName, the maker") << QStringLiteral("lblName") << QStringLiteral("Οι δημιουργοί του Quorvel")
                                        << 32 << false << text << QString();
    QTest::newRow("lblEmail, a blue link") << QStringLiteral("lblEmail") << Email << 48 << false << blue
                                           << QStringLiteral("Αποστολή ηλεκτρονικού μηνύματος");
    QTest::newRow("lblWebSite, a blue link")
        << QStringLiteral("lblWebSite") << WebSite << 64 << false << blue << QStringLiteral("Μετάβαση");
}

void TestFrmAbout::labelsAsDesigned()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(int, top);
    QFETCH(bool, bold);
    QFETCH(QColor, colour);
    QFETCH(QString, toolTip);
    const auto *label = m_window->findChild<QLabel *>(name);
    QVERIFY(label);
    QCOMPARE(label->text(), caption);
    QCOMPARE(label->y(), top);
    QCOMPARE(label->height(), 13);
    // Centred text in a box centred 1732.5 twips (115.5 pixels) from the left.
    QCOMPARE(int(label->alignment() & Qt::AlignHorizontal_Mask), int(Qt::AlignHCenter));
    // The box's centre lies 115.5 pixels from the left, so x + width / 2 = 115.5, which gives 2x +
    // width = 231. For example, x = 10 needs a width of 211.
    QCOMPARE(2 * label->x() + label->width(), 231);
    QCOMPARE(label->font().family(), designedFamilyAskedFor());
    // The size may not be exactly 8.25 points, so pointSizeAsDesigned decides the match; on
    // failure the size actually found is printed.
    QVERIFY2(pointSizeAsDesigned(label, 8.25), qPrintable(QString::number(label->font().pointSizeF())));
    QCOMPARE(label->font().bold(), bold);
    QCOMPARE(label->palette().color(QPalette::WindowText), colour);
    QCOMPARE(label->toolTip(), toolTip);
    // Assistive technology hears the caption as the name and the tooltip as the description. For
    // the two labels with no tooltip, the description is empty.
    QCOMPARE(label->accessibleName(), caption);
    QCOMPARE(label->accessibleDescription(), toolTip);
}

void TestFrmAbout::captionsAreWhole()
{
    // The family and style are checked only when a required one is set, since the fit below
    // depends on the font actually found.
    if (!fontFamilyRequired().isEmpty())
        QCOMPARE(fontFamilyFound(m_window.get()), fontFamilyRequired());
    if (!styleRequired().isEmpty())
        QCOMPARE(m_window->style()->name(), styleRequired());
    for (const char *name : {"lblProductName", "lblName", "lblEmail", "lblWebSite"}) {
        const auto *label = m_window->findChild<QLabel *>(QLatin1String(name));
        QVERIFY(label);
        // Each caption must fit its contents rectangle both in width and in line height, and each
        // label must lie wholly inside the window.
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width(), name);
        QVERIFY2(label->fontMetrics().height() <= label->contentsRect().height(), name);
        QVERIFY2(m_window->rect().contains(label->geometry()), name);
    }
}

void TestFrmAbout::linksStayLegibleInADarkPalette()
{
    const QPalette light = QApplication::palette();
    QPalette dark = light;
    dark.setColor(QPalette::Window, QColor(53, 53, 53));
    dark.setColor(QPalette::WindowText, Qt::white);
    QApplication::setPalette(dark);
    // The window is built while the dark palette is the application's, and the light one is
    // restored right after. So the checks see only the colours the constructor chose from the dark
    // palette.
    const frmAbout darkWindow;
    QApplication::setPalette(light);
    for (const char *name : {"lblEmail", "lblWebSite"}) {
        const QColor colour =
            darkWindow.findChild<QLabel *>(QLatin1String(name))->palette().color(QPalette::WindowText);
        // Still a blue, and far lighter than the ground.
        QVERIFY2(colour.blue() > colour.red() && colour.blue() > colour.green(), name);
        // The ground (53, 53, 53) has lightness 53, so each link needs a lightness above 153.
        QVERIFY2(colour.lightness() - dark.color(QPalette::Window).lightness() > 100, name);
    }
}

void TestFrmAbout::handPointerOverTheLinksOnly()
{
    for (const char *name : {"lblEmail", "lblWebSite"}) {
        const QCursor cursor = link(QLatin1String(name))->cursor();
        // The cursor is a 32 by 32 bitmap with its hot spot at (5, 1), rather than a standard
        // shape.
        QCOMPARE(cursor.shape(), Qt::BitmapCursor);
        QCOMPARE(cursor.hotSpot(), QPoint(5, 1));
        const QImage hand = cursor.pixmap().toImage();
        QCOMPARE(hand.size(), QSize(32, 32));
        // The fingertip at the hot spot is the black outline, on a transparent ground.
        QCOMPARE(hand.pixelColor(5, 1), QColor(Qt::black));
        QCOMPARE(hand.pixelColor(0, 0).alpha(), 0);
    }
    // The window keeps the arrow, and the two plain labels never had a cursor set, so the hand
    // shows over the links only.
    QCOMPARE(m_window->cursor().shape(), Qt::ArrowCursor);
    for (const char *name : {"lblProductName", "lblName"})
        QVERIFY(!m_window->findChild<QLabel *>(QLatin1String(name))->testAttribute(Qt::WA_SetCursor));
}

void TestFrmAbout::leftPressOpensTheLinkOnThePress_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("sent");
    // The key that does what the press does on the link with the focus, or
    // none for the mouse.
    QTest::addColumn<int>("key");
    QTest::newRow("e-mail: the mail link") << QStringLiteral("lblEmail") << mailLinkAsSent() << 0;
    QTest::newRow("web site: the address as shown") << QStringLiteral("lblWebSite") << WebSite << 0;
    QTest::newRow("Enter on the e-mail link") << QStringLiteral("lblEmail") << mailLinkAsSent() << int(Qt::Key_Return);
    QTest::newRow("Space on the web link") << QStringLiteral("lblWebSite") << WebSite << int(Qt::Key_Space);
}

void TestFrmAbout::leftPressOpensTheLinkOnThePress()
{
    QFETCH(QString, name);
    QFETCH(QString, sent);
    QFETCH(int, key);
    MouseLabel *label = link(name);
    if (key != 0) {
        // Tab reaches the links, the e-mail first.
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        // The focus starts on the e-mail link, and one Tab moves it to the web link.
        if (name == QStringLiteral("lblWebSite"))
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), label);
        QTest::keyClick(label, Qt::Key(key));
        QCOMPARE(m_links->opened(), QStringList{sent});
    } else {
        WindowMouse::press(label, QPointF(3, 3), Qt::LeftButton);
        // The link is already opened on the press, before any release.
        QCOMPARE(m_links->opened(), QStringList{sent});
        WindowMouse::release(label, QPointF(3, 3), Qt::LeftButton);
    }
    // Checked once more after the release or the key, to prove that nothing opened a second time.
    QCOMPARE(m_links->opened(), QStringList{sent});
    // The window stays open and unchanged.
    QVERIFY(m_window->isVisible());
    QCOMPARE(label->text(), name == QStringLiteral("lblEmail") ? Email : WebSite);
}

void TestFrmAbout::rightPressPopsUpTheMenu_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("menuName");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QStringList>("captions");
    // Keys on the focused link that do what the right press does, or none.
    QTest::addColumn<QKeySequence>("keys");
    const QStringList email{QStringLiteral("M_SendEMail"), QStringLiteral("M_CopyEMail")};
    const QStringList emailCaptions{QStringLiteral("Αποστολή μηνύματος"), QStringLiteral("Αντιγραφή διεύθυνσης")};
    const QStringList web{QStringLiteral("M_GotoWebSite"), QStringLiteral("M_CopyWebSite")};
    const QStringList webCaptions{QStringLiteral("Μετάβαση στη διεύθυνση"), QStringLiteral("Αντιγραφή διεύθυνσης")};
    QTest::newRow("e-mail") << QStringLiteral("lblEmail") << QStringLiteral("M_Email") << email << emailCaptions
                            << QKeySequence();
    QTest::newRow("web site") << QStringLiteral("lblWebSite") << QStringLiteral("M_WebSite") << web << webCaptions
                              << QKeySequence();
    QTest::newRow("e-mail, the Menu key") << QStringLiteral("lblEmail") << QStringLiteral("M_Email") << email
                                          << emailCaptions << QKeySequence(Qt::Key_Menu);
    QTest::newRow("web site, Shift+F10") << QStringLiteral("lblWebSite") << QStringLiteral("M_WebSite") << web
                                         << webCaptions << QKeySequence(Qt::SHIFT | Qt::Key_F10);
}

void TestFrmAbout::rightPressPopsUpTheMenu()
{
    QFETCH(QString, name);
    QFETCH(QString, menuName);
    QFETCH(QStringList, items);
    QFETCH(QStringList, captions);
    QFETCH(QKeySequence, keys);
    MouseLabel *label = link(name);
    QString shownName;
    QStringList shownItems;
    QStringList shownCaptions;
    QString defaultItem;
    QPoint shownAt;
    onPopUpMenu(
        label,
        [&](QMenu *menu) {
            shownName = menu->objectName();
            const QList<QAction *> actions = menu->actions();
            for (const QAction *action : actions) {
                shownItems.append(action->objectName());
                shownCaptions.append(action->text());
            }
            defaultItem = menu->defaultAction() ? menu->defaultAction()->objectName() : QString();
            shownAt = menu->pos();
        },
        false, keys);
    QCOMPARE(shownName, menuName);
    QCOMPARE(shownItems, items);
    QCOMPARE(shownCaptions, captions);
    // The first item is the default, which the menu draws in bold.
    QCOMPARE(defaultItem, items.first());
    // Its left edge at the mouse; from the keyboard, under the link.
    QCOMPARE(shownAt, label->mapToGlobal(keys.isEmpty() ? QPoint(4, 4) : QPoint(0, label->height())));
    // Showing the menu opened nothing and copied nothing.
    QCOMPARE(m_links->opened(), QStringList());
    // Only the text is checked here; copyPutsOnlyTheAddressOnTheClipboard checks the formats.
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("earlier"));
}

void TestFrmAbout::defaultItemOpensTheSameLink_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("item");
    QTest::newRow("Αποστολή μηνύματος") << QStringLiteral("lblEmail") << QStringLiteral("M_SendEMail");
    QTest::newRow("Μετάβαση στη διεύθυνση") << QStringLiteral("lblWebSite") << QStringLiteral("M_GotoWebSite");
}

void TestFrmAbout::defaultItemOpensTheSameLink()
{
    QFETCH(QString, name);
    QFETCH(QString, item);
    MouseLabel *label = link(name);
    // A left click first records what the link sends, so the menu item can be compared against it.
    WindowMouse::click(label, QPointF(3, 3));
    const QStringList byPress = m_links->opened();
    QCOMPARE(byPress.size(), 1);

    QStringList whileMenuOpen;
    onPopUpMenu(label, [&](QMenu *menu) {
        choose(menu, item);
        whileMenuOpen = m_links->opened();
    });
    // The item's action ran before the press that showed the menu returned,
    // and it sent what the left press sent.
    QCOMPARE(whileMenuOpen, QStringList({byPress.first(), byPress.first()}));
    QCOMPARE(m_links->opened(), whileMenuOpen);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("earlier"));
}

void TestFrmAbout::copyPutsOnlyTheAddressOnTheClipboard_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("copied");
    QTest::newRow("e-mail: no mailto, no subject")
        << QStringLiteral("lblEmail") << QStringLiteral("M_CopyEMail") << Email;
    QTest::newRow("web site") << QStringLiteral("lblWebSite") << QStringLiteral("M_CopyWebSite") << WebSite;
}

void TestFrmAbout::copyPutsOnlyTheAddressOnTheClipboard()
{
    QFETCH(QString, name);
    QFETCH(QString, item);
    QFETCH(QString, copied);
    // The clipboard still holds the two formats seeded by init, so the single format checked below
    // can only come from the copy.
    QCOMPARE(QApplication::clipboard()->mimeData()->formats().size(), 2);
    onPopUpMenu(link(name), [&](QMenu *menu) { choose(menu, item); });
    const QMimeData *data = QApplication::clipboard()->mimeData();
    QVERIFY(data);
    // The copy replaces the earlier HTML and text with plain text alone, and the text is the bare
    // address.
    QCOMPARE(data->formats(), QStringList{QStringLiteral("text/plain")});
    QCOMPARE(data->text(), copied);
    QCOMPARE(m_links->opened(), QStringList());
}

void TestFrmAbout::closingTheMenuOrOtherButtonsDoNothing_data()
{
    // "escape", "right click" on the copy item, or "right held" from the
    // press on the link onto the copy item and released there.
    QTest::addColumn<QString>("way");
    QTest::newRow("Escape") << QStringLiteral("escape");
    QTest::newRow("a right click on an item") << QStringLiteral("right click");
    QTest::newRow("the right button held onto an item and released") << QStringLiteral("right held");
}

void TestFrmAbout::closingTheMenuOrOtherButtonsDoNothing()
{
    QFETCH(QString, way);
    bool stayedOpen = false;
    // For "right held", heldOn leaves the right button down from the press on the link, and onMenu
    // moves it onto the copy item and releases it there.
    onPopUpMenu(
        link(QStringLiteral("lblEmail")),
        [&](QMenu *menu) {
            if (way == QStringLiteral("escape")) {
                QTest::keyClick(menu, Qt::Key_Escape);
                return;
            }
            auto *copy = menu->findChild<QAction *>(QStringLiteral("M_CopyEMail"));
            QVERIFY(copy);
            const QPoint at = menu->actionGeometry(copy).center();
            WindowMouse::move(menu, at);
            if (way == QStringLiteral("right click"))
                WindowMouse::press(menu, at, Qt::RightButton, Qt::NoModifier, 1);
            WindowMouse::release(menu, at, Qt::RightButton);
            // This is read before onPopUpMenu closes the menu, so it records whether the right
            // button alone had closed it.
            stayedOpen = menu->isVisible();
        },
        way == QStringLiteral("right held"));
    QCOMPARE(m_links->opened(), QStringList());
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("earlier"));
    QVERIFY(m_window->isVisible());
    // Only the left button chooses: the menu waits for it.
    QCOMPARE(stayedOpen, way != QStringLiteral("escape"));
}

void TestFrmAbout::middlePressDoesNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("e-mail") << QStringLiteral("lblEmail");
    QTest::newRow("web site") << QStringLiteral("lblWebSite");
}

void TestFrmAbout::middlePressDoesNothing()
{
    QFETCH(QString, name);
    bool menuShown = false;
    QTimer watch;
    // The watcher closes any pop-up it finds. A wrongly shown menu therefore cannot hold the test
    // in its loop, and the test notes that it appeared.
    connect(&watch, &QTimer::timeout, this, [&] {
        if (QWidget *popUp = QApplication::activePopupWidget()) {
            menuShown = true;
            popUp->close();
        }
    });
    watch.start(10);
    WindowMouse::press(link(name), QPointF(3, 3), Qt::MiddleButton);
    // The 50 ms wait gives the 10 ms watcher several ticks to catch a menu that would come up on
    // the middle press.
    QTest::qWait(50);
    WindowMouse::release(link(name), QPointF(3, 3), Qt::MiddleButton);
    QVERIFY(!menuShown);
    QCOMPARE(m_links->opened(), QStringList());
    // The clipboard still holds the two formats from init, so the middle press copied nothing.
    QCOMPARE(QApplication::clipboard()->mimeData()->formats().size(), 2);
}

QTEST_MAIN(TestFrmAbout)
#include "tst_frmabout.moc"
