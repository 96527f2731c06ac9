#include "platform/windowclosing.h"

#include "platform/busyguard.h"
#include "platform/cancelkey.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <utility>
#include <vector>

namespace {

std::vector<QPointer<QWidget>> waitingCloses;
bool quitWaiting = false;
bool stopAsked = false;
bool quittingNow = false;
bool carryOutQueued = false;

void carryOut() {
    carryOutQueued = false;
    // Another long operation started first: its end carries them out.
    if (BusyGuard::busy())
        return;
    const bool quit = std::exchange(quitWaiting, false);
    // Each window stays on the list while it closes, so its close event can tell a close that
    // waited from one asked for now.
    while (!waitingCloses.empty()) {
        const QPointer<QWidget> window = waitingCloses.front();
        if (!window.isNull())
            window->close();
        waitingCloses.erase(waitingCloses.begin());
    }
    if (quit)
        quitProgram();
}

} // namespace

bool closeNowOrAfterWork(QWidget *window, QCloseEvent *event) {
    if (!BusyGuard::busy())
        return true;
    event->ignore();
    if (!closeWaiting(window))
        waitingCloses.emplace_back(window);
    stopAsked = true;
    return false;
}

bool stopRequested() { return stopAsked; }

bool closeWaiting(const QWidget *window) {
    return std::any_of(waitingCloses.begin(), waitingCloses.end(),
                       [window](const QPointer<QWidget> &w) { return w.data() == window; });
}

void quitProgram() {
    if (BusyGuard::busy()) {
        quitWaiting = true;
        stopAsked = true;
        return;
    }
    if (quittingNow)
        return;
    quittingNow = true;
    QApplication::closeAllWindows();
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [] {
            quittingNow = false;
            QCoreApplication::quit();
        },
        Qt::QueuedConnection);
}

bool quitting() { return quittingNow; }

void longOperationEnded() {
    if (!stopAsked && waitingCloses.empty() && !quitWaiting)
        return;
    // The stop was asked for by the close itself: nothing of it is left for the next operation.
    stopAsked = false;
    setCancelLatch(false);
    if (!carryOutQueued) {
        carryOutQueued = true;
        QMetaObject::invokeMethod(QCoreApplication::instance(), &carryOut, Qt::QueuedConnection);
    }
}
