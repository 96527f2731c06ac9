#pragma once

#include <QString>
#include <functional>

class QLabel;
class QProgressBar;
class QWidget;

// Paints during long operations. A widget that a long operation changes again and again (a
// progress bar, a label, a canvas) would paint itself at once, or at every pump of the event
// loop, which costs more than the step it reports. Here a change is painted at a pump, all
// waiting widgets together, and no more often than the screen shows a new frame: a paint
// between two frames is never seen. The last change is always painted.

// Has the widget painted at a pump, no sooner than one frame after the last paint asked for.
void repaintAtNextFrame(QWidget *widget);

// Set the value, maximum or text now (its signals are sent as usual) and have it painted at
// the next frame as above, not at once.
void setBarValueAtNextFrame(QProgressBar *bar, int value);
void setBarMaximumAtNextFrame(QProgressBar *bar, int maximum);
void setLabelTextAtNextFrame(QLabel *label, const QString &text);

// True while a change waits for its paint (for tests, which run the event loop until it is
// false instead of waiting on the clock).
bool paintsWaiting();

// Calls `watcher` with every widget asked to be repainted, at the moment it is asked, until it is
// replaced (an empty function stops it). For tests: the paints themselves come at the pace of
// the screen, so which of an operation's states were put up to be shown is only seen here.
void watchRepaintRequests(std::function<void(QWidget *)> watcher);
