#include "platform/framepaint.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace {

// Paints the changed widgets at most once a frame. Every change waits for one timer, which
// fires at the first pump of the event loop a frame or more after the last paint and paints all
// waiting widgets there and then, together, so the windows behind them are painted once for
// all and the paints fall a frame apart, not a pump late. The latest state is what is painted.
class RepaintPacer {
  public:
    RepaintPacer() {
        timer_.setSingleShot(true);
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, [this] { paintWaiting(); });
    }

    void request(QWidget *widget) {
        if (std::find(waiting_.begin(), waiting_.end(), widget) == waiting_.end())
            waiting_.emplace_back(widget);
        if (timer_.isActive())
            return;
        const qint64 left =
            lastPaint_.isValid() ? frameNanoseconds() - lastPaint_.nsecsElapsed() : 0;
        timer_.start(static_cast<int>(std::max<qint64>(left, 0) / 1'000'000));
    }

    bool anyWaiting() const { return !waiting_.empty(); }

  private:
    void paintWaiting() {
        for (const QPointer<QWidget> &widget : waiting_)
            if (widget != nullptr)
                widget->update();
        waiting_.clear();
        // The paint requests just made, carried out in this pump.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        lastPaint_.restart();
    }

    // The frame of the main screen: the fastest a change can be seen.
    static qint64 frameNanoseconds() {
        const QScreen *screen = QGuiApplication::primaryScreen();
        const double hertz = screen != nullptr ? screen->refreshRate() : 0.0;
        return static_cast<qint64>(1e9 / (hertz >= 1.0 ? hertz : 60.0));
    }

    QTimer timer_;
    QElapsedTimer lastPaint_;
    std::vector<QPointer<QWidget>> waiting_;
};

std::function<void(QWidget *)> &repaintWatcher() {
    static std::function<void(QWidget *)> watcher;
    return watcher;
}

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

void setBarValueAtNextFrame(QProgressBar *bar, int value) {
    if (bar->value() == value)
        return;
    withoutPainting(bar, [&] { bar->setValue(value); });
    repaintAtNextFrame(bar);
}

void setBarMaximumAtNextFrame(QProgressBar *bar, int maximum) {
    if (bar->maximum() == maximum)
        return;
    withoutPainting(bar, [&] { bar->setMaximum(maximum); });
    repaintAtNextFrame(bar);
}

void setLabelTextAtNextFrame(QLabel *label, const QString &text) {
    if (label->text() == text)
        return;
    withoutPainting(label, [&] { label->setText(text); });
    repaintAtNextFrame(label);
}

void repaintAtNextFrame(QWidget *widget) {
    if (const auto &watcher = repaintWatcher())
        watcher(widget);
    pacer().request(widget);
}

void watchRepaintRequests(std::function<void(QWidget *)> watcher) {
    repaintWatcher() = std::move(watcher);
}

bool paintsWaiting() { return pacer().anyWaiting(); }
