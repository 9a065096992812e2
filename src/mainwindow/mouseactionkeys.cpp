// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvel developers
#include "mainwindow/mouseactionkeys.h"

#include "conversion/servicetohours.h"
#include "mainwindow/frmbasic.h"
#include "toolkit/mouselabel.h"
#include "toolkit/textbox.h"
#include "toolkit/twips.h"

#include <QAccessible>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QPushButton>

#include <algorithm>
#include <limits>

namespace {
// Where a press beside the track's centre steps by one hour.
constexpr float OneHourOffset = 7.5F;
} // namespace

MouseActionKeys::MouseActionKeys(frmBasic &window)
    : QObject(&window),
      m_window(window), m_words{{
                            {window.lblDays2, &frmBasic::lblDays2_MouseDown, &frmBasic::lblDays2_MouseMove,
                             &frmBasic::lblDays2_MouseUp, &Service::days, &adjustedDays},
                            {window.lblMonths2, &frmBasic::lblMonths2_MouseDown, &frmBasic::lblMonths2_MouseMove,
                             &frmBasic::lblMonths2_MouseUp, &Service::months, &adjustedMonths},
                            {window.lblYears2, &frmBasic::lblYears2_MouseDown, &frmBasic::lblYears2_MouseMove,
                             &frmBasic::lblYears2_MouseUp, &Service::years, &adjustedYears},
                        }}
{
    // Before the box and the words: the box would take Ctrl+Up and Ctrl+Down
    // for moves of its cursor.
    window.txtHours->installEventFilter(this);
    for (const WordDrag &drag : m_words)
        drag.word->installEventFilter(this);
    addActions();
    addValues();
}

const MouseActionKeys::WordDrag &MouseActionKeys::dragOf(const MouseLabel *word) const
{
    return *std::find_if(m_words.begin(), m_words.end(), [word](const WordDrag &drag) { return drag.word == word; });
}

bool MouseActionKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && stepForKey(static_cast<QKeyEvent *>(event)))
        return true;
    return QObject::eventFilter(watched, event);
}

bool MouseActionKeys::stepForKey(const QKeyEvent *event)
{
    // In the hours box, and on a word that took the focus from an assistive
    // technology: these keys step the hours as the signs do, and the service
    // as the words' drags do.
    const auto *const focused =
        std::find_if(m_words.begin(), m_words.end(), [](const WordDrag &drag) { return drag.word->hasFocus(); });
    const WordDrag *focusedWord = focused != m_words.end() ? focused : nullptr;
    if (!m_window.txtHours->hasFocus() && focusedWord == nullptr)
        return false;
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool plain = modifiers == Qt::NoModifier;
    const bool control = modifiers == Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const int direction = event->key() == Qt::Key_Up ? 1 : -1;
        if (plain)
            stepHours(direction);
        else if (control)
            stepWord(dragOf(m_window.lblDays2), direction);
        else
            return false;
        return true;
    }
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        const int direction = event->key() == Qt::Key_PageUp ? 1 : -1;
        // Browsers keep Ctrl+Page Up and Down for their tabs: Shift with them
        // steps the years too, so that one table of keys holds everywhere.
        const bool years = control || modifiers == Qt::ShiftModifier;
        if (!plain && !years)
            return false;
        stepWord(dragOf(years ? m_window.lblYears2 : m_window.lblMonths2), direction);
        return true;
    }
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (focusedWord == nullptr || !plain)
            return false;
        stepWord(*focusedWord, event->key() == Qt::Key_Right ? 1 : -1);
        return true;
    default:
        return false;
    }
}

void MouseActionKeys::addActions()
{
    frmBasic &window = m_window;
    window.lblPlus->setAccessibleRole(QAccessible::Button);
    window.lblPlus->addAccessibleAction(
        QAccessibleActionInterface::pressAction(), [this] { stepHours(1); }, QStringList{QStringLiteral("Up")});
    window.lblMinus->setAccessibleRole(QAccessible::Button);
    window.lblMinus->addAccessibleAction(
        QAccessibleActionInterface::pressAction(), [this] { stepHours(-1); }, QStringList{QStringLiteral("Down")});
    window.lblBar->setAccessibleRole(QAccessible::Slider);
    window.lblBar->addAccessibleAction(QAccessibleActionInterface::increaseAction(), [this] { stepTrack(1); });
    window.lblBar->addAccessibleAction(QAccessibleActionInterface::decreaseAction(), [this] { stepTrack(-1); });
    const std::array<QStringList, 3> upKeys{
        QStringList{QStringLiteral("Ctrl+Up")}, QStringList{QStringLiteral("Page Up")},
        QStringList{QStringLiteral("Ctrl+Page Up"), QStringLiteral("Shift+Page Up")}};
    for (std::size_t index = 0; index < m_words.size(); ++index) {
        const WordDrag *drag = &m_words.at(index);
        MouseLabel *word = drag->word;
        const QStringList &up = upKeys.at(index);
        QStringList down = up;
        down.replaceInStrings(QStringLiteral("Up"), QStringLiteral("Down"));
        word->addAccessibleAction(
            QAccessibleActionInterface::increaseAction(), [this, drag] { stepWord(*drag, 1); }, up);
        word->addAccessibleAction(
            QAccessibleActionInterface::decreaseAction(), [this, drag] { stepWord(*drag, -1); }, down);
        // Focused, a word steps with Left and Right too; it is no tab stop.
        word->addAccessibleAction(QAccessibleActionInterface::setFocusAction(),
                                  [word] { word->setFocus(Qt::OtherFocusReason); });
        QStringList pairs;
        for (qsizetype pair = 0; pair < up.size(); ++pair)
            pairs.append(up.at(pair) + QStringLiteral(" και ") + down.at(pair));
        word->setAccessibleDescription(word->toolTip() + QStringLiteral(". Βέλη αριστερά και δεξιά, ή ") +
                                       pairs.join(QStringLiteral(", ή ")) + QStringLiteral(", ±1."));
    }
    // The windows open once the action has answered: the about window's own
    // event loop would hold the answer until it closes.
    window.imgInfo->setAccessibleRole(QAccessible::Button);
    window.imgInfo->addAccessibleAction(
        QAccessibleActionInterface::pressAction(),
        [&window] { QMetaObject::invokeMethod(&window, &frmBasic::imgInfo_Click, Qt::QueuedConnection); },
        QStringList{QStringLiteral("F1")});
    window.imgAbout->setAccessibleRole(QAccessible::Button);
    window.imgAbout->addAccessibleAction(
        QAccessibleActionInterface::pressAction(),
        [&window] { QMetaObject::invokeMethod(&window, &frmBasic::imgAbout_Click, Qt::QueuedConnection); },
        QStringList{QStringLiteral("F2")});
}

void MouseActionKeys::addValues()
{
    frmBasic &window = m_window;
    // The track's value is the hours, over all it can reach.
    window.lblBar->setAccessibleValue([&window] {
        return MouseLabel::AccessibleRange{0, barSteppedHours(std::numeric_limits<std::int32_t>::max() / 2, 1),
                                           window.hoursInBox().value_or(0)};
    });
    // A word's is its figure, over what its drag can reach from the service
    // shown; with no section there is none to step.
    for (const WordDrag &drag : m_words) {
        drag.word->setAccessibleValue([&window, &drag] {
            const Service shown = window.serviceShown();
            if (window.weeklyHours == 0)
                return MouseLabel::AccessibleRange{shown.*drag.field, shown.*drag.field, shown.*drag.field};
            constexpr std::int32_t Far = std::numeric_limits<std::int32_t>::max() / 2;
            return MouseLabel::AccessibleRange{drag.adjusted(-Far, shown, window.ceiling()),
                                               drag.adjusted(Far, shown, window.ceiling()), shown.*drag.field};
        });
    }
    // The hours and the figures change with the box, the section and Calculate.
    connect(window.txtHours, &QLineEdit::textChanged, this, &MouseActionKeys::tellValuesLater);
    connect(window.optSectionGroup, &QButtonGroup::idToggled, this, &MouseActionKeys::tellValuesLater);
    connect(window.cmdCalculate, &QPushButton::clicked, this, &MouseActionKeys::tellValuesLater);
}

void MouseActionKeys::tellValuesLater()
{
    if (m_valuesToTell || !QAccessible::isActive())
        return;
    m_valuesToTell = true;
    // After the window's own handlers, which write the figures.
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_valuesToTell = false;
            const frmBasic &window = m_window;
            for (MouseLabel *label : {window.lblBar, window.lblYears2, window.lblMonths2, window.lblDays2}) {
                const auto value = label->accessibleValue();
                QAccessibleValueChangeEvent event(label, value ? value->current : 0);
                QAccessible::updateAccessibility(&event);
            }
        },
        Qt::QueuedConnection);
}

void MouseActionKeys::stepHours(int direction)
{
    // Beside a drag the mouse holds, a step of its own would be lost or would
    // move the drag's starting point.
    if (m_window.mouseHoldsDrag())
        return;
    if (direction > 0)
        m_window.lblPlus_MouseDown(1, 0, 0, 0);
    else
        m_window.lblMinus_MouseDown(1, 0, 0, 0);
}

void MouseActionKeys::stepTrack(int direction)
{
    if (m_window.mouseHoldsDrag())
        return;
    const std::optional<std::int32_t> hours = m_window.hoursInBox();
    // Six-digit hours that a word drag wrote would fall to the track's limit.
    if (!hours || (direction > 0 && barSteppedHours(*hours, 1) < *hours))
        return;
    // A press just beside the centre, held for one tick.
    frmBasic &window = m_window;
    const float X =
        window.barCenterX - twipsFromPixels(window.lblBar->x()) + OneHourOffset * static_cast<float>(direction);
    window.lblBar_MouseDown(1, 0, X, 0);
    window.tmrBar_Timer();
    window.lblBar_MouseUp(1, 0, X, 0);
}

void MouseActionKeys::stepWord(const WordDrag &drag, int units)
{
    frmBasic &window = m_window;
    // With no section there is no service to step, and the hours typed stay.
    if (m_window.mouseHoldsDrag() || window.weeklyHours == 0)
        return;
    // The hours the drag would write, from the service shown, as the press
    // reads it; at the ceiling or at 0 they would go the wrong way.
    const Service start = window.serviceShown();
    Service next = start;
    next.*drag.field = drag.adjusted(start.*drag.field + units, start, window.ceiling());
    const std::optional<std::int32_t> stepped = ServiceToHours(next.years, next.months, next.days, window.weeklyHours);
    const std::optional<std::int32_t> hours = window.hoursInBox();
    if (!stepped || !hours || (units > 0 ? *stepped <= *hours : *stepped >= *hours))
        return;
    // A press, a move of the units' travel and a release, as a drag makes them.
    const float travel = TwipsPerUnit * static_cast<float>(units);
    (window.*drag.down)(1, 0, 0, 0);
    (window.*drag.move)(1, 0, travel, 0);
    (window.*drag.up)(1, 0, travel, 0);
}
