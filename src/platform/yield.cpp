#include "platform/yield.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <ctime>

namespace {
constexpr qint64 pumpIntervalNs = 10'000'000;
long pumps = 0;

QElapsedTimer &sinceLastPump() {
    static QElapsedTimer timer;
    if (!timer.isValid())
        timer.start();
    return timer;
}

#if defined(CLOCK_MONOTONIC_COARSE)
// Reading the precise clock costs tens of nanoseconds on some virtual machines, and a run yields
// for every row of every photograph. The kernel's coarse clock costs a few and trails the precise
// one by less than its resolution, so the precise clock is read only once the coarse one says
// the interval may be over: the pumps come when they did. bench_yield on the build machine: 7-8 ns
// a call, against 24 ns with the precise clock alone; a run of 320 webcam frames calls it about
// 300,000 times (each row detected and sampled), so about 5 ms of its 300.
qint64 nanoseconds(const timespec &t) { return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec; }

qint64 coarseNow() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
    return nanoseconds(now);
}

// How long before the interval is over the precise clock is asked: one resolution of the
// coarse clock, or always when that is too coarse to tell. Each coarse reading trails the
// precise time by less than one resolution, so the coarse time between two readings falls
// short of the true time by less than one too: a coarse span below the interval less one
// resolution is a true span below the interval.
qint64 preciseCheckFrom() {
    static const qint64 from = [] {
        timespec resolution{};
        if (clock_getres(CLOCK_MONOTONIC_COARSE, &resolution) != 0)
            return qint64{0};
        return std::max<qint64>(pumpIntervalNs - nanoseconds(resolution), 0);
    }();
    return from;
}

qint64 coarseAtLastPump = 0;

bool intervalMayBeOver() { return coarseNow() - coarseAtLastPump >= preciseCheckFrom(); }
void notePump() { coarseAtLastPump = coarseNow(); }
#else
bool intervalMayBeOver() { return true; }
void notePump() {}
#endif
} // namespace

void yieldNow() {
    ++pumps;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    sinceLastPump().restart();
    notePump();
}

bool pumpDue() { return intervalMayBeOver() && sinceLastPump().nsecsElapsed() >= pumpIntervalNs; }

void yieldToEvents() {
    if (pumpDue())
        yieldNow();
}

long yieldPumpCount() { return pumps; }
