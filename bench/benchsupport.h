#pragma once

// What the benchmarks share: an offscreen application and the timing.

#include "platform/imageloader.h"

#include <QStandardPaths>
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

// Before the QApplication: offscreen unless a platform is asked for, and preferences kept in the
// test location, never the user's.
inline void prepareOffscreenApplication() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
}

// The shortest wall time of `repetitions` runs of `run`, in seconds.
template <typename F> double bestSeconds(int repetitions, F &&run) {
    double best = 1e300;
    for (int i = 0; i < repetitions; ++i) {
        const auto start = std::chrono::steady_clock::now();
        run();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        best = std::min(best, took.count());
    }
    return best;
}

// Decoding every file in full with the program's own loader, the best of `repetitions` passes,
// in seconds; 0 when a file does not decode.
inline double fullDecodeSeconds(const std::vector<std::string> &files, int repetitions) {
    bool decoded = true;
    const double seconds = bestSeconds(repetitions, [&] {
        for (const std::string &file : files)
            decoded = !loadPicture(QString::fromStdString(file)).isNull() && decoded;
    });
    return decoded ? seconds : 0.0;
}
