// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvel developers
#include "toolkit/textbox.h"

#include "toolkit/touchhold.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>

#include <algorithm>
#include <memory>

// Exercises TextBox, a line edit with a key-press filter and a user length limit, through key
// clicks, context menu actions, touch events and program writes. init installs a filter that
// records each character code in m_codes and sets it to 0 for anything but a digit or Backspace
// (8), which the box then drops, and sets a user limit of five. The cases check which keys reach
// the filter, that clipboard shortcuts and middle-click paste change nothing, that the limit binds
// typing, pasting and deleting but not setText, and that a program write emits a single
// textChanged. Each case gets a fresh, shown and focused box from init.
class TestTextBox : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void filterSeesCharacterCodes_data();
    void filterSeesCharacterCodes();
    void droppedKeysDoNotReachTheBox();
    void editingKeysAreNotFiltered();
    void clipboardShortcutsDoNothing_data();
    void clipboardShortcutsDoNothing();
    void returnIsLeftToTheWindow();
    void userLengthLimit();
    void programWritesAreKeptWhole();
    void userEditsOfALongerTextStayWithinTheLimit_data();
    void userEditsOfALongerTextStayWithinTheLimit();
    void contextMenuPasteIsLimited();
#ifndef Q_OS_WIN
    // Windows has no primary selection.
    void middleButtonPastesNothing();
#endif
    void contextMenuNamesNoShortcuts();
    void contextMenuUndoesTyping();
    void aFingerHeldStillOffersTheMenu_data();
    void aFingerHeldStillOffersTheMenu();
    void programWriteIsOneChange_data();
    void programWriteIsOneChange();

private:
    // Owns the top-level box under test; cleanup deletes it.
    std::unique_ptr<TextBox> m_box;
    // Every character code the filter saw since init, in order, including those it dropped.
    QList<int> m_codes;
};

void TestTextBox::init()
{
    m_codes.clear();
    m_box = std::make_unique<TextBox>();
    // The filter gets the code by reference; setting it to 0 drops the key, so "1a-2 .3" types
    // only 123.
    m_box->setKeyPressFilter([this](int &keyAscii) {
        m_codes.append(keyAscii);
        const bool digit = keyAscii >= '0' && keyAscii <= '9';
        if (!digit && keyAscii != 8)
            keyAscii = 0;
    });
    // Five binds only the user's edits; setText is not bound by it, as programWritesAreKeptWhole
    // shows.
    m_box->setUserMaxLength(5);
    m_box->show();
    m_box->activateWindow();
    m_box->setFocus();
    // Exposed, not active: under an X server with no window manager nothing
    // activates it, and the keys here go straight to the box.
    QVERIFY(QTest::qWaitForWindowExposed(m_box.get()));
}

void TestTextBox::cleanup()
{
    m_box.reset();
}

void TestTextBox::filterSeesCharacterCodes_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code");

    // The code is that of the character typed: '7' is 55, 'a' 97, and λ its Unicode value 0x3bb
    // although Qt has no key for it.
    QTest::newRow("a digit") << int(Qt::Key_7) << Qt::KeyboardModifiers() << QStringLiteral("7") << 55;
    QTest::newRow("a letter") << int(Qt::Key_A) << Qt::KeyboardModifiers() << QStringLiteral("a") << 97;
    QTest::newRow("a Greek letter") << int(Qt::Key_unknown) << Qt::KeyboardModifiers() << QStringLiteral("λ") << 0x3bb;
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << Qt::KeyboardModifiers() << QStringLiteral("\b") << 8;
    // Ctrl+Backspace carries no text yet still gives 127.
    QTest::newRow("Ctrl+Backspace") << int(Qt::Key_Backspace) << Qt::KeyboardModifiers(Qt::ControlModifier) << QString()
                                    << 127;
    // With Control a letter gives its place in the alphabet, A 1 and H 8, with or without text in
    // the event, so Ctrl+H gives the same 8 as Backspace.
    QTest::newRow("Ctrl+A") << int(Qt::Key_A) << Qt::KeyboardModifiers(Qt::ControlModifier) << QStringLiteral("a") << 1;
    QTest::newRow("Ctrl+H") << int(Qt::Key_H) << Qt::KeyboardModifiers(Qt::ControlModifier) << QString() << 8;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << Qt::KeyboardModifiers() << QStringLiteral("\x1b") << 27;
}

void TestTextBox::filterSeesCharacterCodes()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, text);
    QFETCH(int, code);
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    // characterCode is static and reads only the event, so no box is involved.
    QCOMPARE(TextBox::characterCode(&press), code);
}

void TestTextBox::droppedKeysDoNotReachTheBox()
{
    QTest::keyClicks(m_box.get(), QStringLiteral("1a-2 .3"));
    QCOMPARE(m_box->text(), QStringLiteral("123"));
    // The dropped keys reached the filter all the same, in the order typed.
    QCOMPARE(m_codes, (QList<int>{'1', 'a', '-', '2', ' ', '.', '3'}));
    QTest::keyClick(m_box.get(), Qt::Key_Backspace);
    QCOMPARE(m_box->text(), QStringLiteral("12"));
    // Character code 8 is Backspace whichever key made it.
    QTest::keyClick(m_box.get(), Qt::Key_H, Qt::ControlModifier);
    // Ctrl+H erased the 2 just as Backspace erased the 3.
    QCOMPARE(m_box->text(), QStringLiteral("1"));
}

void TestTextBox::editingKeysAreNotFiltered()
{
    QTest::keyClicks(m_box.get(), QStringLiteral("1234"));
    m_codes.clear();
    // Home, Delete, the arrows and End never call the filter yet still edit: Delete at the start
    // removes the 1, and after End and Left removes the last 4.
    QTest::keyClick(m_box.get(), Qt::Key_Home);
    QTest::keyClick(m_box.get(), Qt::Key_Delete);
    QCOMPARE(m_box->text(), QStringLiteral("234"));
    QTest::keyClick(m_box.get(), Qt::Key_Right);
    QTest::keyClick(m_box.get(), Qt::Key_End);
    QTest::keyClick(m_box.get(), Qt::Key_Left);
    QTest::keyClick(m_box.get(), Qt::Key_Delete);
    QCOMPARE(m_box->text(), QStringLiteral("23"));
    QCOMPARE(m_codes, QList<int>());
}

void TestTextBox::clipboardShortcutsDoNothing_data()
{
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::newRow("Ctrl+V") << QKeySequence(Qt::CTRL | Qt::Key_V);
    QTest::newRow("Shift+Insert") << QKeySequence(Qt::SHIFT | Qt::Key_Insert);
    QTest::newRow("Ctrl+X") << QKeySequence(Qt::CTRL | Qt::Key_X);
    QTest::newRow("Shift+Delete") << QKeySequence(Qt::SHIFT | Qt::Key_Delete);
    QTest::newRow("Ctrl+Z") << QKeySequence(Qt::CTRL | Qt::Key_Z);
}

void TestTextBox::clipboardShortcutsDoNothing()
{
    QFETCH(QKeySequence, shortcut);
    // The clipboard holds 99, so a paste would show in the box and a cut would overwrite it.
    QApplication::clipboard()->setText(QStringLiteral("99"));
    QTest::keyClicks(m_box.get(), QStringLiteral("12"));
    // With all selected, cut, paste and undo would each change the text if they acted.
    m_box->selectAll();
    QTest::keySequence(m_box.get(), shortcut);
    QCOMPARE(m_box->text(), QStringLiteral("12"));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("99"));
}

void TestTextBox::returnIsLeftToTheWindow()
{
    for (const int key : {int(Qt::Key_Return), int(Qt::Key_Enter)}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(m_box.get(), &press);
        // Unaccepted, the press goes on to the window; the filter never saw it either.
        QVERIFY(!press.isAccepted());
    }
    QVERIFY(m_codes.isEmpty());
}

void TestTextBox::userLengthLimit()
{
    QTest::keyClicks(m_box.get(), QStringLiteral("123456"));
    // The sixth digit is refused at five.
    QCOMPARE(m_box->text(), QStringLiteral("12345"));
}

void TestTextBox::programWritesAreKeptWhole()
{
    m_box->setText(QStringLiteral("100012"));
    QCOMPARE(m_box->text(), QStringLiteral("100012"));
    // The user still cannot make it longer, and once shorter, five is the limit again.
    m_box->end(false);
    QTest::keyClicks(m_box.get(), QStringLiteral("7"));
    // The seventh digit is refused, since the text is already past five.
    QCOMPARE(m_box->text(), QStringLiteral("100012"));
    QTest::keyClick(m_box.get(), Qt::Key_Backspace);
    QCOMPARE(m_box->text(), QStringLiteral("10001"));
    QTest::keyClicks(m_box.get(), QStringLiteral("7"));
    // Back at five characters, the limit refuses a sixth.
    QCOMPARE(m_box->text(), QStringLiteral("10001"));
}

void TestTextBox::userEditsOfALongerTextStayWithinTheLimit_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<int>("selectionStart");
    QTest::addColumn<int>("selectionLength");
    // "type D", "paste TEXT" (through the context menu), "backspace" or "delete".
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("after");
    // Where an accepted edit leaves the cursor; -1 where nothing is accepted.
    QTest::addColumn<int>("cursor");

    const QString six = QStringLiteral("100012");
    // In every row an edit of a six- or seven-character text is accepted only where its result has
    // at most five characters; otherwise the text stays exactly as written.
    QTest::newRow("overtyping a selected digit: refused whole")
        << six << 0 << 1 << QStringLiteral("type 9") << six << -1;
    QTest::newRow("pasting over a selected digit: refused whole")
        << six << 1 << 1 << QStringLiteral("paste 77") << six << -1;
    QTest::newRow("pasting over two selected digits: refused whole")
        << six << 4 << 2 << QStringLiteral("paste 777") << six << -1;
    QTest::newRow("typing over all of it") << six << 0 << 6 << QStringLiteral("type 7") << QStringLiteral("7") << 1;
    QTest::newRow("pasting five over all of it")
        << six << 0 << 6 << QStringLiteral("paste 12345") << QStringLiteral("12345") << 5;
    // Seven characters pasted over the whole text are refused rather than shortened, while into an
    // empty box contextMenuPasteIsLimited keeps the first five.
    QTest::newRow("pasting seven over all of it, cut to six: refused whole")
        << six << 0 << 6 << QStringLiteral("paste 1234567") << six << -1;
    // Replacing "00012" of 100012 with 7 leaves 17, the cursor after the 7 at 2.
    QTest::newRow("typing over five selected digits leaves two")
        << six << 1 << 5 << QStringLiteral("type 7") << QStringLiteral("17") << 2;
    QTest::newRow("Backspace from six leaves five")
        << six << 6 << 0 << QStringLiteral("backspace") << QStringLiteral("10001") << 5;
    QTest::newRow("Backspace from seven would leave six: refused")
        << QStringLiteral("1000123") << 7 << 0 << QStringLiteral("backspace") << QStringLiteral("1000123") << -1;
    // Delete at 1 removes the first 0, giving 10012 with the cursor still at 1.
    QTest::newRow("Delete after the first digit leaves five, the cursor in place")
        << six << 1 << 0 << QStringLiteral("delete") << QStringLiteral("10012") << 1;
}

void TestTextBox::userEditsOfALongerTextStayWithinTheLimit()
{
    QFETCH(QString, written);
    QFETCH(int, selectionStart);
    QFETCH(int, selectionLength);
    QFETCH(QString, edit);
    QFETCH(QString, after);
    QFETCH(int, cursor);
    m_box->setText(written);
    m_box->setSelection(selectionStart, selectionLength);
    // section(' ', 1) takes what follows the first space, such as 77 from "paste 77"; it is empty
    // for backspace and delete.
    const QString argument = edit.section(QLatin1Char(' '), 1);
    if (edit.startsWith(QStringLiteral("type"))) {
        QTest::keyClicks(m_box.get(), argument);
    } else if (edit.startsWith(QStringLiteral("paste"))) {
        QApplication::clipboard()->setText(argument);
        // The menu is built without being shown, and the unique_ptr deletes it at the end of this
        // branch.
        std::unique_ptr<QMenu> menu(m_box->createContextMenu());
        const QList<QAction *> actions = menu->actions();
        const auto paste = std::find_if(actions.begin(), actions.end(), [](const QAction *action) {
            // Matched by its full text, mnemonic ampersand included.
            return action->text() == QStringLiteral("&Paste");
        });
        QVERIFY(paste != actions.end());
        (*paste)->trigger();
    } else {
        QTest::keyClick(m_box.get(), edit == QStringLiteral("delete") ? Qt::Key_Delete : Qt::Key_Backspace);
    }
    QCOMPARE(m_box->text(), after);
    // A cursor of -1 marks a refused edit, whose cursor and undo state are not checked.
    if (cursor >= 0) {
        // Accepted, the edit keeps its cursor and can be undone.
        QCOMPARE(m_box->cursorPosition(), cursor);
        QVERIFY(m_box->isUndoAvailable());
    }
}

void TestTextBox::contextMenuPasteIsLimited()
{
    // Seven digits pasted into the empty box: only the first five are kept.
    QApplication::clipboard()->setText(QStringLiteral("1234567"));
    std::unique_ptr<QMenu> menu(m_box->createContextMenu());
    QAction *paste = nullptr;
    for (QAction *action : menu->actions()) {
        if (action->text() == QStringLiteral("&Paste"))
            paste = action;
    }
    QVERIFY(paste);
    // Paste stays enabled, since the clipboard holds text.
    QVERIFY(paste->isEnabled());
    paste->trigger();
    QCOMPARE(m_box->text(), QStringLiteral("12345"));
}

#ifndef Q_OS_WIN
void TestTextBox::middleButtonPastesNothing()
{
    if (!QApplication::clipboard()->supportsSelection())
        QSKIP("No primary selection on this platform; tst_textbox_openbox runs this under X11");
    // The primary selection holds 99, so a middle-click paste would show in the box.
    QApplication::clipboard()->setText(QStringLiteral("99"), QClipboard::Selection);
    QTest::keyClicks(m_box.get(), QStringLiteral("12"));
    // A middle click inside the box near its left edge, where X11 would paste the primary
    // selection.
    QTest::mouseClick(m_box.get(), Qt::MiddleButton, Qt::NoModifier, QPoint(4, m_box->height() / 2));
    QCOMPARE(m_box->text(), QStringLiteral("12"));
}
#endif

void TestTextBox::contextMenuNamesNoShortcuts()
{
    std::unique_ptr<QMenu> menu(m_box->createContextMenu());
    // More than four actions makes sure the loop checks a full menu and not an empty one.
    QVERIFY(menu->actions().size() > 4);
    // A tab in an action's text would set a shortcut beside its name.
    for (const QAction *action : menu->actions())
        QVERIFY2(!action->text().contains(QLatin1Char('\t')), qPrintable(action->text()));
}

void TestTextBox::contextMenuUndoesTyping()
{
    // Returns the action with exactly that text, or null when none has it.
    const auto menuAction = [](QMenu *menu, const QString &text) -> QAction * {
        for (QAction *action : menu->actions()) {
            if (action->text() == text)
                return action;
        }
        return nullptr;
    };
    QTest::keyClicks(m_box.get(), QStringLiteral("12"));
    QTest::keyClick(m_box.get(), Qt::Key_Left);
    // The 9 goes in between 1 and 2, giving 192.
    QTest::keyClicks(m_box.get(), QStringLiteral("9"));
    QCOMPARE(m_box->text(), QStringLiteral("192"));

    std::unique_ptr<QMenu> menu(m_box->createContextMenu());
    QAction *undo = menuAction(menu.get(), QStringLiteral("&Undo"));
    QVERIFY(undo);
    QVERIFY(undo->isEnabled());
    // One undo removes only the inserted 9, so typing 12 and typing 9 are separate steps.
    undo->trigger();
    QCOMPARE(m_box->text(), QStringLiteral("12"));

    // A fresh menu, so Redo's enabled state reflects the undo just done.
    menu.reset(m_box->createContextMenu());
    QAction *redo = menuAction(menu.get(), QStringLiteral("&Redo"));
    QVERIFY(redo);
    QVERIFY(redo->isEnabled());
    redo->trigger();
    QCOMPARE(m_box->text(), QStringLiteral("192"));
    // The user's limit still holds after the history was replayed.
    m_box->end(false);
    QTest::keyClicks(m_box.get(), QStringLiteral("345"));
    // From 192 only 3 and 4 fit before five characters: 19234.
    QCOMPARE(m_box->text(), QStringLiteral("19234"));
}

void TestTextBox::aFingerHeldStillOffersTheMenu_data()
{
    // "tap", "hold" (still past the press-and-hold interval), "tap, hold"
    // (a second tap at once, held) or "slide" (as far as a drag starts,
    // before it).
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<bool>("offered");
    QTest::newRow("held still: the menu, with its paste") << QStringLiteral("hold") << true;
    QTest::newRow("a second tap held, a double click: the menu") << QStringLiteral("tap, hold") << true;
    QTest::newRow("a tap: no menu") << QStringLiteral("tap") << false;
    QTest::newRow("slid, as to select: no menu") << QStringLiteral("slide") << false;
}

void TestTextBox::aFingerHeldStillOffersTheMenu()
{
    QFETCH(QString, gesture);
    QFETCH(bool, offered);
    const TouchHold *hold = m_box->findChild<TouchHold *>();
    QVERIFY(hold);
    static QPointingDevice *const finger = QTest::createTouchDevice();
    // Ten pixels into the box, at half its height.
    const QPoint landing(10, m_box->height() / 2);
    QPoint lifting = landing;
    // A first tap, already lifted, so the press that follows is the second of a double tap.
    if (gesture == QStringLiteral("tap, hold")) {
        QTest::touchEvent(m_box.get(), finger).press(0, landing, m_box.get());
        QTest::touchEvent(m_box.get(), finger).release(0, landing, m_box.get());
    }
    QTest::touchEvent(m_box.get(), finger).press(0, landing, m_box.get());
    if (gesture.endsWith(QStringLiteral("hold"))) {
        // QTRY_VERIFY waits past the press-and-hold interval for the menu to open while the finger
        // is still down.
        QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
    } else if (gesture == QStringLiteral("slide")) {
        lifting += QPoint(QGuiApplication::styleHints()->startDragDistance() + 1, 0);
        QTest::touchEvent(m_box.get(), finger).move(0, lifting, m_box.get());
    }
    QTest::touchEvent(m_box.get(), finger).release(0, lifting, m_box.get());
    // Nothing waits to come later.
    QVERIFY(!hold->isWaiting());
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QCOMPARE(menu != nullptr, offered);
    if (menu == nullptr)
        return;
    // Lifting the finger chose nothing; the menu is the box's own.
    QVERIFY(menu->isVisible());
    const QList<QAction *> actions = menu->actions();
    QVERIFY(std::any_of(actions.begin(), actions.end(),
                        [](const QAction *action) { return action->text() == QStringLiteral("&Paste"); }));
    // Closed here so the popup does not stay open into the next row.
    menu->close();
}

void TestTextBox::programWriteIsOneChange_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QStringList>("seen");
    QTest::newRow("a write") << QString() << QStringLiteral("42") << QStringList{QStringLiteral("42")};
    // As in QLineEdit.
    QTest::newRow("the same text again: no change") << QStringLiteral("42") << QStringLiteral("42") << QStringList();
    QTest::newRow("six digits over five")
        << QStringLiteral("99999") << QStringLiteral("100012") << QStringList{QStringLiteral("100012")};
    // The handler must read 99924 alone, with no shorter or cut text reported before it.
    QTest::newRow("five digits over six: no cut six first")
        << QStringLiteral("100012") << QStringLiteral("99924") << QStringList{QStringLiteral("99924")};
    QTest::newRow("one digit over seven")
        << QStringLiteral("1000123") << QStringLiteral("7") << QStringList{QStringLiteral("7")};
}

void TestTextBox::programWriteIsOneChange()
{
    QFETCH(QString, before);
    QFETCH(QString, written);
    QFETCH(QStringList, seen);
    // Written before connecting, so this first write is not recorded.
    m_box->setText(before);
    QStringList changes;
    // What each change's handler reads in the box, inside the write.
    connect(m_box.get(), &QLineEdit::textChanged, this, [&] { changes.append(m_box->text()); });
    m_box->setText(written);
    // One entry per write that changes the text, and none where the text stays the same.
    QCOMPARE(changes, seen);
    QCOMPARE(m_box->text(), written);
}

QTEST_MAIN(TestTextBox)
#include "tst_textbox.moc"
