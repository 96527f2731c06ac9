#pragma once

#include <functional>

class QCloseEvent;
class QWidget;

// What happens on Escape, a close or Quit while work runs, in one place.
//
// A long operation (a trace, a calibration, a preview load, a test scan, a run) runs inside the
// handler that started it and yields to the event loop as it goes. The handler holds one
// LongOperation for the operation's length:
//
//   LongOperation work(this);          // `this`: the window whose close stops the work
//   if (!work.acquired()) return;      // another operation is under way: the press is refused
//   ... the work, which yields and asks UserCancelled() ...
//   if (!work.finished()) return;      // stopped: the step changes nothing more
//
// Only these stop the work, and only while it runs: the cancel key (Escape, unless it closes a
// menu, popup, dialog or message), Quit, a close of the main window (which quits) and a close of
// the operation's own window. A stop, once asked for, holds until the operation ends: every
// later test in the same operation sees it. Closing any other window (Status, About) closes it
// at once and the work goes on. The closes, the Quit and the menu commands that wait for the
// work are carried out from the event loop after the handler has returned, so no window is
// deleted under a handler that is still on the stack; until then a waiting Quit or close also
// stops any operation that starts.
class LongOperation {
  public:
    explicit LongOperation(const QWidget *ownWindow = nullptr);
    ~LongOperation();
    LongOperation(const LongOperation &) = delete;
    LongOperation &operator=(const LongOperation &) = delete;

    bool acquired() const { return owns_; }
    // Nothing has asked the work to stop: asked at the end, and wherever the step would go on
    // to show or change something after a stop.
    bool finished() const;

    static bool running();
    // The one way a stop is asked for (the cancel key, a close, Quit, tests) and, for tests,
    // taken back. Outside an operation the request is dropped: the next operation starts
    // unstopped unless a Quit or close waits.
    static void requestStop();
    static void clearStopRequest();

  private:
    bool owns_ = false;
};

// The one read of the stop inside the work (the line finder, the model run, the preview loading,
// the steps between traces): true once the running operation has been asked to stop. The handler
// that holds the LongOperation asks work.finished() at the end.
bool UserCancelled();

// The cancel key: installed once at start-up.
void installCancelKeyFilter();

// Called first in a window's close event: true when the window may close now. During work the
// close of the operation's own window is held back (the event is ignored) and stops the work.
bool closeNowOrAfterWork(QWidget *window, QCloseEvent *event);

// True while `window` has a close waiting for the running operation, and while that close is
// carried out.
bool closeWaiting(const QWidget *window);

// Quit, and the close of the main window: every window closed, then the program ends. During a
// long operation it stops the work, and quits once the work has returned.
void quitProgram();

// True while a Quit, or a close that waits for the running work, is still to be carried out.
bool quitOrCloseWaiting();

// True while Quit is closing the windows, until the program's quit takes effect.
bool quitting();

// A command that would change what the running work reads (a unit change) is carried out once
// the work has ended; with no work running it is carried out at once.
void afterWork(std::function<void()> command);

// The cancel flag as the main window names it: no state of its own, only UserCancelled() read
// under that name. A stop is set through LongOperation::requestStop, never through the flag.
class StopFlag {
  public:
    operator bool() const { return UserCancelled(); }
};
