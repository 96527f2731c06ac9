#pragma once

class QProgressBar;

// Progress bars as long operations drive them. QProgressBar paints itself at once when its
// value or range changes, which costs more than the step it reports; here a change is painted
// at a pump of the event loop instead, and a bar is painted no more often than the screen it
// is on shows a new frame: a paint between two frames is never seen. The last change of an
// operation is always painted.

// Sets the value without painting it now.
void setBarValueQuietly(QProgressBar *bar, int value);

// Sets the maximum without painting it now.
void setBarMaximumQuietly(QProgressBar *bar, int maximum);

// Has the bar painted at a pump, no sooner than one frame after its last paint was asked for.
void repaintBarAtNextFrame(QProgressBar *bar);
