// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvel developers
#include "toolkit/touchhold.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QStyleHints>

TouchHold::TouchHold(QObject *parent) : QObject(parent)
{
    m_wait.setSingleShot(true);
    connect(&m_wait, &QTimer::timeout, this, [this] { emit held(m_globalPosition, m_position); });
}

bool TouchHold::byFinger(const QMouseEvent *event)
{
    const QPointingDevice *device = event->pointingDevice();
    return device != nullptr && device->type() == QInputDevice::DeviceType::TouchScreen;
}

void TouchHold::press(const QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !byFinger(event)) {
        m_wait.stop();
        return;
    }
    m_globalPosition = event->globalPosition();
    m_position = event->position();
    m_wait.start(QGuiApplication::styleHints()->mousePressAndHoldInterval());
}

void TouchHold::move(const QMouseEvent *event)
{
    if (!m_wait.isActive())
        return;
    // A finger is never quite still; one that slides as far as a drag starts
    // means to drag.
    const QPointF travel = event->globalPosition() - m_globalPosition;
    if (travel.manhattanLength() >= QGuiApplication::styleHints()->startDragDistance())
        m_wait.stop();
}

void TouchHold::release()
{
    m_wait.stop();
}
