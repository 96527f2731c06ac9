#pragma once

#include "platform/framepaint.h"

#include <QCoreApplication>
#include <QTimer>

// What the event loop does once a handler has returned: queued calls, window system events,
// then deferred deletes.
inline void backToTheEventLoop() {
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Runs the program's event loop as main() does, until the program quits, and returns its exit
// status. The watchdog only turns a quit that never comes into a failure (-1) instead of a hung
// test; a quit that comes returns long before it.
inline int runUntilQuit() {
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
    watchdog.start(60'000);
    return QCoreApplication::exec();
}

// Runs the event loop until every change waiting for its paint has been painted: the paints
// come at the pacer's timer, which the loop waits for instead of a guess of the time.
inline void untilPaintsDone() {
    while (paintsWaiting())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}
