#include "platform/yield.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace {
constexpr qint64 pumpIntervalNs = 10'000'000;
long pumps = 0;

QElapsedTimer &sinceLastPump() {
    static QElapsedTimer timer;
    if (!timer.isValid())
        timer.start();
    return timer;
}
} // namespace

void yieldNow() {
    ++pumps;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    sinceLastPump().restart();
}

void yieldToEvents() {
    if (sinceLastPump().nsecsElapsed() >= pumpIntervalNs)
        yieldNow();
}

long yieldPumpCount() { return pumps; }
