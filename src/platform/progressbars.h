#pragma once

#include <QPointer>

#include <functional>

class QProgressBar;

// Every value the progress bars of long work take goes through here: the total bar (the files
// of a run) and the file bars (the rows of the picture being traced, or the previews being
// loaded). A trace moves two file bars, the main window's and the area-selection window's; the
// second is a bar `fileWhenShown`, which takes a file's steps only while it is shown. Either
// window may go away during a yield, so each bar is held weakly and skipped once it is gone; a
// bar not given is skipped too. The values are painted at the next frame, not at once: a trace
// moves them far more often than a screen shows a frame. Only reset(), the end of an operation,
// paints at once.
class ProgressBars {
  public:
    ProgressBars(QProgressBar *total, QProgressBar *file, QProgressBar *fileWhenShown = nullptr);

    // The total bar: its maximum, then its steps. A step past the maximum leaves the bar full.
    void startTotal(int maximum);
    void setTotal(int value);

    // The file bars emptied and given a new maximum, painted at the next frame.
    void startFile(int maximum);
    // The steps between a file's first and last value are left out on `fileWhenShown` while it
    // is hidden (the area-selection window's bar shows only during a test scan or preview
    // loading): nobody sees them, and each costs the bar its own text. Its maximum and its full
    // bar at the end are set all the same.
    void setFile(int value);
    void fillFile();
    // Both file bars back to empty at the next frame: between the photographs of a run.
    void emptyFile();

    // Every bar back to empty, painted at once: the end of an operation.
    void reset();

  private:
    QPointer<QProgressBar> total_;
    QPointer<QProgressBar> file_;
    QPointer<QProgressBar> fileWhenShown_;
};

// A check of many files (Start's, the folder step's) counted on the total bar of `bars`: told each
// file's number (from 1) and how many are expected, it moves the bar, lets the window take its
// events, and answers with the running operation's stop.
std::function<bool(int file, int files)> countFilesOnTotalBar(ProgressBars bars);
