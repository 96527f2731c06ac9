// Times yieldToEvents, which the trace calls for every row of every photograph, against the same
// test made with the precise clock alone (the code before the coarse clock was read first), and
// counts its pumps: at most one each 10 ms, however often it is called.

#include "benchsupport.h"

#include "platform/yield.h"

#include <QApplication>
#include <QElapsedTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr long calls = 20'000'000;
constexpr int repetitions = 5;

// yieldToEvents as it was before the coarse clock: the precise clock read at every call.
bool preciseOnlyDue(QElapsedTimer &sinceLastPump) {
    return sinceLastPump.nsecsElapsed() >= 10'000'000;
}

} // namespace

int main(int argc, char **argv) {
    prepareOffscreenApplication();
    QApplication application(argc, argv);

    long pumps = 0;
    double elapsed = 0;
    const double coarse = bestSeconds(repetitions, [&] {
        const long before = yieldPumpCount();
        const auto start = std::chrono::steady_clock::now();
        for (long i = 0; i < calls; ++i)
            yieldToEvents();
        elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        pumps = yieldPumpCount() - before;
    });
    QElapsedTimer timer;
    timer.start();
    long due = 0;
    const double precise = bestSeconds(repetitions, [&] {
        for (long i = 0; i < calls; ++i)
            if (preciseOnlyDue(timer)) {
                ++due;
                timer.restart();
            }
    });
    const double coarseNs = coarse / calls * 1e9;
    const double preciseNs = precise / calls * 1e9;
    std::printf("calls=%ld coarse_ns_per_call=%.2f precise_ns_per_call=%.2f pumps_per_s=%.0f "
                "(due %ld)\n",
                calls, coarseNs, preciseNs, pumps / elapsed, due);
    std::printf("yield/precise=%.2f\n", coarseNs / preciseNs);
    return pumps / elapsed <= 110 ? EXIT_SUCCESS : EXIT_FAILURE;
}
