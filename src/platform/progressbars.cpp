#include "platform/progressbars.h"

#include "platform/yield.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace {

// Asks for the paint of changed bars at most once a frame: the changes made before one pump
// of the event loop are painted in it together, so the windows behind the bars are painted
// once for all. A change within a frame waits for a timer at the frame's end, so the latest
// values are painted.
class RepaintPacer {
  public:
    RepaintPacer() {
        timer_.setSingleShot(true);
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, [this] { repaintWaiting(); });
    }

    void request(QProgressBar *bar) {
        if (std::find(waiting_.begin(), waiting_.end(), bar) == waiting_.end())
            waiting_.emplace_back(bar);
        const qint64 frame = frameNanoseconds();
        if (!lastRepaint_.isValid() || lastRepaint_.nsecsElapsed() >= frame ||
            yieldPumpCount() == pumpAtLastRepaint_) {
            repaintWaiting();
        } else if (!timer_.isActive()) {
            const qint64 left = frame - lastRepaint_.nsecsElapsed();
            timer_.start(static_cast<int>((left + 999'999) / 1'000'000));
        }
    }

  private:
    void repaintWaiting() {
        timer_.stop();
        for (const QPointer<QProgressBar> &bar : waiting_)
            if (bar != nullptr)
                bar->update();
        waiting_.clear();
        if (yieldPumpCount() != pumpAtLastRepaint_) {
            lastRepaint_.restart();
            pumpAtLastRepaint_ = yieldPumpCount();
        }
    }

    // The frame of the main screen: the fastest a change can be seen.
    static qint64 frameNanoseconds() {
        const QScreen *screen = QGuiApplication::primaryScreen();
        const double hertz = screen != nullptr ? screen->refreshRate() : 0.0;
        return static_cast<qint64>(1e9 / (hertz >= 1.0 ? hertz : 60.0));
    }

    QTimer timer_;
    QElapsedTimer lastRepaint_;
    long pumpAtLastRepaint_ = -1;
    std::vector<QPointer<QProgressBar>> waiting_;
};

RepaintPacer &pacer() {
    static RepaintPacer *shared = new RepaintPacer; // lives as long as the application
    return *shared;
}

// Runs `change` with the bar's own immediate paints switched off. Unlike setUpdatesEnabled,
// switching them back on asks for no paint of its own.
template <typename Change> void withoutPainting(QProgressBar *bar, Change &&change) {
    const bool wasOff = bar->testAttribute(Qt::WA_UpdatesDisabled);
    bar->setAttribute(Qt::WA_UpdatesDisabled, true);
    change();
    bar->setAttribute(Qt::WA_UpdatesDisabled, wasOff);
}

} // namespace

void setBarValueQuietly(QProgressBar *bar, int value) {
    if (bar->value() == value)
        return;
    withoutPainting(bar, [&] { bar->setValue(value); });
    repaintBarAtNextFrame(bar);
}

void setBarMaximumQuietly(QProgressBar *bar, int maximum) {
    if (bar->maximum() == maximum)
        return;
    withoutPainting(bar, [&] { bar->setMaximum(maximum); });
    repaintBarAtNextFrame(bar);
}

void repaintBarAtNextFrame(QProgressBar *bar) { pacer().request(bar); }
