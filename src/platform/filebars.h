#pragma once

#include <QPointer>
#include <array>

class QProgressBar;

// The file progress bars of a long operation: the main window's, then the area-selection
// window's. Either window may go away during a yield, so each bar is held weakly and skipped
// once it is gone. The values are painted at the next frame, not at once: a trace moves them
// far more often than a screen shows a frame.
class FileBars {
  public:
    FileBars(QProgressBar *main, QProgressBar *areaSelection);

    void setMaximum(int maximum);
    // The steps between an operation's first and last value are left out on the
    // area-selection window's bar while it is hidden (it shows only during a test scan or
    // preview loading): nobody sees them, and each costs the bar its own text. Its maximum and
    // its full bar at the end are set all the same.
    void setValue(int value);
    void fill();
    // Both bars painted at the next frame, whatever changed.
    void refresh();
    // Both bars back to empty, painted at once: the end of an operation.
    void reset();

  private:
    std::array<QPointer<QProgressBar>, 2> bars_;
};
