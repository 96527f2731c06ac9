#include "platform/longoperation.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

struct Running {
    bool busy = false;
    bool stopAsked = false;
    QPointer<const QWidget> ownWindow;
};
Running work;

// What waits for the running work, carried out after its handler has returned.
std::vector<QPointer<QWidget>> waitingCloses;
std::vector<std::function<void()>> waitingCommands;
bool quitWaiting = false;
bool carryOutQueued = false;
bool quittingNow = false;

void carryOut() {
    carryOutQueued = false;
    // Another operation started first: its end carries them out.
    if (work.busy)
        return;
    const std::vector<std::function<void()>> commands = std::exchange(waitingCommands, {});
    for (const std::function<void()> &command : commands)
        command();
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

void carryOutLater() {
    if (carryOutQueued || (waitingCloses.empty() && waitingCommands.empty() && !quitWaiting))
        return;
    carryOutQueued = true;
    QMetaObject::invokeMethod(QCoreApplication::instance(), &carryOut, Qt::QueuedConnection);
}

// Escape is the cancel key only when it closes nothing: a menu or popup (a field's menu, a
// popup list) or a modal dialog or message receives the Escape that closes it. A menu closed
// with Escape leaves its menu bar holding the keyboard, and the next Escape ends that: the menu
// bar takes it too.
bool isCancelKey(const QEvent *event) {
    return event->type() == QEvent::KeyPress &&
           static_cast<const QKeyEvent *>(event)->key() == Qt::Key_Escape &&
           QApplication::activePopupWidget() == nullptr &&
           QApplication::activeModalWidget() == nullptr &&
           qobject_cast<QMenuBar *>(QApplication::focusWidget()) == nullptr;
}

// A Quit or a close waiting to be carried out stops whatever runs until then.
bool stopWaiting() { return quitWaiting || !waitingCloses.empty(); }

class CancelKeyFilter : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (work.busy && isCancelKey(event))
            LongOperation::requestStop();
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

LongOperation::LongOperation(const QWidget *ownWindow) {
    if (work.busy)
        return;
    owns_ = true;
    // A press or a request from before the work never stops it; a Quit or close still waiting
    // does.
    work = Running{true, stopWaiting(), ownWindow};
}

LongOperation::~LongOperation() {
    if (!owns_)
        return;
    // Nothing of this stop is left for the next operation but what still waits.
    work = Running{};
    carryOutLater();
}

bool LongOperation::finished() const { return owns_ && !work.stopAsked; }
bool LongOperation::running() { return work.busy; }
void LongOperation::requestStop() { work.stopAsked = true; }
void LongOperation::clearStopRequest() { work.stopAsked = false; }

bool UserCancelled() { return work.stopAsked; }

void installCancelKeyFilter() {
    static CancelKeyFilter *filter = nullptr;
    if (filter == nullptr && QCoreApplication::instance() != nullptr) {
        filter = new CancelKeyFilter(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(filter);
    }
}

bool closeNowOrAfterWork(QWidget *window, QCloseEvent *event) {
    if (!work.busy || window == nullptr || window != work.ownWindow)
        return true;
    event->ignore();
    if (!closeWaiting(window))
        waitingCloses.emplace_back(window);
    LongOperation::requestStop();
    return false;
}

bool closeWaiting(const QWidget *window) {
    return std::any_of(waitingCloses.begin(), waitingCloses.end(),
                       [window](const QPointer<QWidget> &w) { return w.data() == window; });
}

void quitProgram() {
    if (work.busy) {
        quitWaiting = true;
        LongOperation::requestStop();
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

bool quitOrCloseWaiting() { return stopWaiting(); }

bool quitting() { return quittingNow; }

void afterWork(std::function<void()> command) {
    if (!work.busy) {
        command();
        return;
    }
    waitingCommands.push_back(std::move(command));
}
