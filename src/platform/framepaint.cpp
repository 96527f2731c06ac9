#include "platform/framepaint.h"

#include "platform/yield.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QGuiApplication>
#include <QPointer>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace {

// Asks for the paint of changed widgets at most once a frame: the changes made before one pump
// of the event loop are painted in it together, so the windows behind them are painted once
// for all. A change within a frame waits for a timer at the frame's end, so the latest state
// is painted.
class RepaintPacer {
  public:
    RepaintPacer() {
        timer_.setSingleShot(true);
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, [this] { repaintWaiting(); });
    }

    void request(QWidget *widget) {
        if (std::find(waiting_.begin(), waiting_.end(), widget) == waiting_.end())
            waiting_.emplace_back(widget);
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
        for (const QPointer<QWidget> &widget : waiting_)
            if (widget != nullptr)
                widget->update();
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
    std::vector<QPointer<QWidget>> waiting_;
};

RepaintPacer &pacer() {
    static RepaintPacer *shared = new RepaintPacer; // lives as long as the application
    return *shared;
}

// Runs `change` with the widget's own paints switched off. Unlike setUpdatesEnabled,
// switching them back on asks for no paint of its own.
template <typename Change> void withoutPainting(QWidget *widget, Change &&change) {
    const bool wasOff = widget->testAttribute(Qt::WA_UpdatesDisabled);
    widget->setAttribute(Qt::WA_UpdatesDisabled, true);
    change();
    widget->setAttribute(Qt::WA_UpdatesDisabled, wasOff);
}

} // namespace

void setBarValueQuietly(QProgressBar *bar, int value) {
    if (bar->value() == value)
        return;
    withoutPainting(bar, [&] { bar->setValue(value); });
    repaintAtNextFrame(bar);
}

void setBarMaximumQuietly(QProgressBar *bar, int maximum) {
    if (bar->maximum() == maximum)
        return;
    withoutPainting(bar, [&] { bar->setMaximum(maximum); });
    repaintAtNextFrame(bar);
}

void setLabelTextQuietly(QLabel *label, const QString &text) {
    if (label->text() == text)
        return;
    withoutPainting(label, [&] { label->setText(text); });
    repaintAtNextFrame(label);
}

void repaintAtNextFrame(QWidget *widget) { pacer().request(widget); }
