// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvel developers
#include "toolkit/mouselabel.h"

#include "toolkit/accessiblefactory.h"
#include "toolkit/touchhold.h"
#include "toolkit/twips.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include <algorithm>
#include <utility>

namespace {
// Only the left, right and middle buttons are reported; other buttons' presses and releases are
// dropped by the handlers that call this.
bool reportedButton(Qt::MouseButton button)
{
    return button == Qt::LeftButton || button == Qt::RightButton || button == Qt::MiddleButton;
}
} // namespace

// The touch-hold helper is parented to the label, so Qt deletes it with the label.
MouseLabel::MouseLabel(QWidget *parent) : QLabel(parent), m_touchHold(new TouchHold(this))
{
    AccessibleFactory::install();
    // Moves with no button held are reported too, with button code 0.
    setMouseTracking(true);
    // TouchHold::held passes the screen position first and the position in the widget second; only
    // the widget position is kept, because twips are measured from the label's top-left corner.
    connect(m_touchHold, &TouchHold::held, this, [this](QPointF, QPointF position) { fingerHeld(position); });
}

// The bits combine, so left and middle held together give 1 | 4 = 5. A single button gives 1, 2 or
// 4.
int MouseLabel::buttonCode(Qt::MouseButtons buttons)
{
    return (buttons.testFlag(Qt::LeftButton) ? 1 : 0) | (buttons.testFlag(Qt::RightButton) ? 2 : 0) |
           (buttons.testFlag(Qt::MiddleButton) ? 4 : 0);
}

// Shift and Ctrl together give 1 | 2 = 3. Other modifiers, such as Meta, add nothing.
int MouseLabel::shiftCode(Qt::KeyboardModifiers modifiers)
{
    return (modifiers.testFlag(Qt::ShiftModifier) ? 1 : 0) | (modifiers.testFlag(Qt::ControlModifier) ? 2 : 0) |
           (modifiers.testFlag(Qt::AltModifier) ? 4 : 0);
}

void MouseLabel::addAccessibleAction(const QString &name, std::function<void()> action, const QStringList &keys)
{
    m_accessibleActions.append({name, std::move(action), keys});
}

QStringList MouseLabel::accessibleActionNames() const
{
    QStringList names;
    for (const AccessibleAction &action : m_accessibleActions)
        names.append(action.name);
    return names;
}

QStringList MouseLabel::accessibleActionKeys(const QString &name) const
{
    // If several actions share a name, the keys come from the first one; an unknown name gives an
    // empty list.
    const auto found = std::find_if(m_accessibleActions.begin(), m_accessibleActions.end(),
                                    [&name](const AccessibleAction &action) { return action.name == name; });
    return found != m_accessibleActions.end() ? found->keys : QStringList();
}

void MouseLabel::triggerAccessibleAction(const QString &name) const
{
    // Every action registered under the name runs, in the order it was added.
    for (const AccessibleAction &action : m_accessibleActions) {
        if (action.name == name)
            action.action();
    }
}

std::optional<MouseLabel::AccessibleRange> MouseLabel::accessibleValue() const
{
    // With no value function set, the label offers no value.
    if (!m_accessibleValue)
        return std::nullopt;
    return m_accessibleValue();
}

bool MouseLabel::event(QEvent *event)
{
    // A modal window opened while a button is held here (from a key) gets the
    // release, which would never reach the label: the press ends now instead.
    if (event->type() == QEvent::WindowBlocked && m_finger != Finger::None) {
        // A finger's touch not yet told is forgotten.
        m_touchHold->release();
        m_finger = Finger::None;
    }
    // The release is reported with the buttons Qt still sees as down. If none are down, it is
    // reported as the left button, code 1, so a handler always gets a button. The last known
    // position is used because the blocked label gets no further moves.
    if (event->type() == QEvent::WindowBlocked && m_held) {
        m_held = false;
        m_clickPending = false;
        const int button = buttonCode(QGuiApplication::mouseButtons());
        emit mouseUp(button != 0 ? button : 1, 0, twipsFromPixels(m_lastPosition.x()),
                     twipsFromPixels(m_lastPosition.y()));
    }
    return QLabel::event(event);
}

void MouseLabel::press(const QMouseEvent *event)
{
    // Qt grabs the mouse for the pressed widget until the last button is up.
    m_clickPending = event->button() == Qt::LeftButton;
    // Set for every reported button, so isHeld() is true from the first press of any of them.
    m_held = true;
    m_lastPosition = event->position();
    emit mouseDown(buttonCode(event->button()), shiftCode(event->modifiers()), twipsFromPixels(event->position().x()),
                   twipsFromPixels(event->position().y()));
}

bool MouseLabel::fingerPress(const QMouseEvent *event)
{
    // A mouse event, or any event on a label that does not wait for a tap, falls through to the
    // ordinary press path.
    if (!m_fingerWaitsForTap || !TouchHold::byFinger(event))
        return false;
    m_finger = Finger::Landed;
    m_fingerLanding = event->position();
    // Nothing has been reported yet, so the label is not held until the touch is known as a hold.
    m_held = false;
    m_touchHold->press(event);
    return true;
}

bool MouseLabel::fingerMove(const QMouseEvent *event)
{
    if (m_finger == Finger::None)
        return false;
    m_touchHold->move(event);
    // The helper stops its timer once the finger travels the drag distance. A finger still marked
    // Landed whose timer has stopped has therefore slid away, and its release will report nothing.
    if (m_finger == Finger::Landed && !m_touchHold->isWaiting())
        m_finger = Finger::SlidAway;
    return true;
}

void MouseLabel::fingerHeld(QPointF position)
{
    // A hold that ends after the finger slid away, or after the touch was dropped, is ignored.
    if (m_finger != Finger::Landed)
        return;
    m_finger = Finger::Held;
    m_held = true;
    emit mouseDown(buttonCode(Qt::RightButton), 0, twipsFromPixels(position.x()), twipsFromPixels(position.y()));
}

bool MouseLabel::fingerRelease(const QMouseEvent *event)
{
    if (m_finger == Finger::None)
        return false;
    m_touchHold->release();
    // Reads the touch's last state and resets it in one step, so the branches below see what the
    // touch was.
    const Finger finger = std::exchange(m_finger, Finger::None);
    m_held = false;
    const float x = twipsFromPixels(event->position().x());
    const float y = twipsFromPixels(event->position().y());
    if (finger == Finger::Held) {
        emit mouseUp(buttonCode(Qt::RightButton), 0, x, y);
    } else if (finger == Finger::Landed) {
        // The press is placed where the finger landed and the release where it lifted. This
        // mirrors a mouse press followed by a move.
        emit mouseDown(buttonCode(Qt::LeftButton), 0, twipsFromPixels(m_fingerLanding.x()),
                       twipsFromPixels(m_fingerLanding.y()));
        emit mouseUp(buttonCode(Qt::LeftButton), 0, x, y);
        // As with a mouse, the click counts only if the lift happens inside the label.
        if (rect().contains(event->position().toPoint()))
            emit click();
    }
    return true;
}

void MouseLabel::mousePressEvent(QMouseEvent *event)
{
    if (fingerPress(event) || !reportedButton(event->button()))
        return;
    // Recorded so that a later double-click event can be checked against this label's own first
    // press.
    m_firstPressKept = true;
    m_firstPressTime = event->timestamp();
    m_firstPressPosition = event->globalPosition();
    press(event);
}

void MouseLabel::mouseMoveEvent(QMouseEvent *event)
{
    if (fingerMove(event))
        return;
    m_lastPosition = event->position();
    emit mouseMove(buttonCode(event->buttons()), shiftCode(event->modifiers()), twipsFromPixels(event->position().x()),
                   twipsFromPixels(event->position().y()));
}

void MouseLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (fingerRelease(event) || !reportedButton(event->button()))
        return;
    const bool clicked =
        m_clickPending && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_clickPending = false;
    // The label stays held while another button is still down. For example, releasing left while
    // right is held leaves m_held true.
    m_held = (event->buttons() & (Qt::LeftButton | Qt::RightButton | Qt::MiddleButton)) != Qt::NoButton;
    m_lastPosition = event->position();
    emit mouseUp(buttonCode(event->button()), shiftCode(event->modifiers()), twipsFromPixels(event->position().x()),
                 twipsFromPixels(event->position().y()));
    if (clicked)
        emit click();
}

bool MouseLabel::secondPressOfOwnDoubleClick(const QMouseEvent *event) const
{
    // Qt pairs two presses by time and distance alone, wherever each lands;
    // the pair is this label's only if its first press was this label's own.
    if (!m_firstPressKept)
        return false;
    const QStyleHints *hints = QGuiApplication::styleHints();
    const QPointF travel = event->globalPosition() - m_firstPressPosition;
    const qreal distance = hints->mouseDoubleClickDistance();
    // Timestamps are in milliseconds. With, say, a 400 ms interval and a 5-pixel distance, a
    // second press 300 ms later and 3 pixels away pairs with the first; a press 500 ms later does
    // not. The distance is checked on each axis separately.
    return event->timestamp() - m_firstPressTime <= static_cast<quint64>(hints->mouseDoubleClickInterval()) &&
           qAbs(travel.x()) <= distance && qAbs(travel.y()) <= distance;
}

void MouseLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    // A second tap is a tap of its own.
    if (fingerPress(event) || !reportedButton(event->button()))
        return;
    const bool ownDoubleClick = secondPressOfOwnDoubleClick(event);
    // Qt pairs no later press with this one.
    m_firstPressKept = false;
    if (!ownDoubleClick) {
        press(event);
        return;
    }
    // QWidget's default treats the second press as another press; here it is
    // a double click only, whichever button made it, and its release is no
    // click.
    m_clickPending = false;
    // The label is held so that the coming release clears it and reports a mouseUp, even though no
    // mouseDown was sent.
    m_held = true;
    m_lastPosition = event->position();
    emit dblClick();
}

void MouseLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    // The focus frame is drawn on top of what QLabel painted, only while the label has focus.
    if (!hasFocus())
        return;
    QStylePainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}
