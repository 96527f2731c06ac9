#pragma once

class QCloseEvent;
class QWidget;

// One lifetime rule for every window. A long operation runs inside the handler that started it
// and yields to the event loop as it goes; a window deleted in one of those yields would be
// deleted under that handler. So while the busy guard is held, a close of any window and Quit
// only stop the operation (the cancel key is pressed for it); they are remembered and carried
// out once the operation has returned to the event loop.

// Called first in a window's close event: true when the window may close now. Otherwise the
// event is ignored and the close waits for the running operation.
bool closeNowOrAfterWork(QWidget *window, QCloseEvent *event);

// True from a close or Quit held back until the running operation has ended.
bool stopRequested();

// True while `window` has a close waiting for the running operation, and while that close is
// carried out.
bool closeWaiting(const QWidget *window);

// Quit: every window closed, then the program ends. During a long operation, after it.
void quitProgram();

// True while Quit is closing the windows, until the program's quit takes effect.
bool quitting();

// The busy guard's release: the waiting closes and Quit are carried out from the event loop,
// after the handler that ran the operation has returned.
void longOperationEnded();
