#pragma once

#include "platform/imageview.h"
#include "tracing/linefinder.h"

#include <QImage>
#include <functional>
#include <span>

// The traced copy: the traced picture with its dots, in the main window's BigBuffer, which the
// area-selection canvas shows. It is filled row by row as the detection pass finishes each row,
// while the row's pixels are still at hand: a separate copy would read the whole picture once
// more.
class TracedCopyFill {
  public:
    // `copy` must already have the picture's size; it is looked at afresh at every row, since a
    // yield may replace it. `wanted` is asked at every row: a copy left out while it was not
    // wanted catches up from the first row once it is.
    TracedCopyFill(QImage &copy, const ImageView &picture, std::function<bool()> wanted);

    // During detection, after the row is scanned.
    void rowScanned(int row);
    // Detection is over (or was stopped): when the copy is wanted, the rows not yet copied are
    // copied and the copy is made; true when it is.
    bool completeRows();
    // The dots drawn on the made copy; nothing when it was not made.
    void drawDots(std::span<const TraceDot> dots, Color colour);

    bool made() const { return made_; }

  private:
    void copyRowsUpTo(int last);

    QImage &copy_;
    ImageView picture_;
    std::function<bool()> wanted_;
    int copiedRows_ = 0;
    bool made_ = false;
};
