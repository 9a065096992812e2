// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvel developers
#pragma once

#include <QObject>
#include <QPointF>
#include <QTimer>

class QMouseEvent;

// A finger held still on a widget: a touch screen's right click. Qt hands a
// widget a touch it does not take as the mouse's left press, moves and
// release, told from the mouse's only by the device they come from. A finger
// pressed and kept short of the distance that starts a drag for the
// platform's press-and-hold interval is held; a finger that lifts or slides
// before then is not.
class TouchHold : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(TouchHold)

public:
    explicit TouchHold(QObject *parent = nullptr);

    // Whether a mouse event is a finger's, made by Qt from a touch.
    static bool byFinger(const QMouseEvent *event);

    // Fed each mouse event the widget gets: a finger's left press starts the
    // wait, a move too far or any release ends it.
    void press(const QMouseEvent *event);
    void move(const QMouseEvent *event);
    void release();
    bool isWaiting() const { return m_wait.isActive(); }

signals:
    // Where the finger went down, on the screen and in the widget.
    void held(QPointF globalPosition, QPointF position);

private:
    QTimer m_wait;
    QPointF m_globalPosition;
    QPointF m_position;
};
