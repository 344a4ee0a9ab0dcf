#pragma once
// A stopped timer named like the window's timer control.

#include "stmcourse/topics/TickPeriod.h"

#include <QTimer>

inline QTimer* CreateAnimationTimer(const char* name, QObject* owner,
                                    int periodMs = topics::kAnimationTickMs) {
    auto* timer = new QTimer(owner);
    timer->setObjectName(QString::fromLatin1(name));
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(periodMs);
    return timer;
}
