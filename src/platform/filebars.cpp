/*
 * Passes progress updates to two progress bars, either of which may be gone, and skips any that
 * are. Value and maximum changes go through the frame-paint helpers, so they are painted at the
 * next frame; reset alone sets its values directly.
 */
#include "platform/filebars.h"

#include "platform/framepaint.h"

#include <QProgressBar>

FileBars::FileBars(QProgressBar *main, QProgressBar *areaSelection) : bars_{main, areaSelection} {}

void FileBars::setMaximum(int maximum) {
    for (QProgressBar *bar : bars_)
        if (bar != nullptr)
            setBarMaximumAtNextFrame(bar, maximum);
}

void FileBars::setValue(int value) {
    if (bars_[0] != nullptr)
        setBarValueAtNextFrame(bars_[0], value);
    // Steps reach the second bar only while it is visible, while fill still brings it to its
    // maximum.
    if (bars_[1] != nullptr && bars_[1]->isVisible())
        setBarValueAtNextFrame(bars_[1], value);
}

void FileBars::fill() {
    for (QProgressBar *bar : bars_)
        if (bar != nullptr)
            setBarValueAtNextFrame(bar, bar->maximum());
}

void FileBars::refresh() {
    for (QProgressBar *bar : bars_)
        if (bar != nullptr)
            repaintAtNextFrame(bar);
}

void FileBars::reset() {
    for (QProgressBar *bar : bars_)
        if (bar != nullptr)
            bar->setValue(0);
}
