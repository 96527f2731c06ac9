/*
 * Routes the values of long work to up to three progress bars, mostly through the next-frame
 * helpers, and builds a per-file callback for the total bar. Each bar is held by QPointer, and
 * each method checks for null first, so a bar never given or already destroyed is skipped.
 */
#include "platform/progressbars.h"

#include "platform/framepaint.h"
#include "platform/longoperation.h"
#include "platform/yield.h"

#include <QProgressBar>

#include <algorithm>
#include <initializer_list>

namespace {

// A QPointer whose widget is gone converts to null here and is skipped like a bar never given.
template <typename Action> void forEach(std::initializer_list<QProgressBar *> bars, Action action) {
    for (QProgressBar *bar : bars)
        if (bar != nullptr)
            action(bar);
}

} // namespace

ProgressBars::ProgressBars(QProgressBar *total, QProgressBar *file, QProgressBar *fileWhenShown)
    : total_(total), file_(file), fileWhenShown_(fileWhenShown) {}

void ProgressBars::startTotal(int maximum) {
    if (total_ != nullptr)
        setBarMaximumAtNextFrame(total_, maximum);
}

void ProgressBars::setTotal(int value) {
    if (total_ != nullptr)
        setBarValueAtNextFrame(total_, std::min(value, total_->maximum()));
}

void ProgressBars::startFile(int maximum) {
    // Through a maximum of 0 first, so a bar left full by the last file shows empty.
    forEach({file_, fileWhenShown_}, [maximum](QProgressBar *bar) {
        setBarMaximumAtNextFrame(bar, 0);
        setBarMaximumAtNextFrame(bar, maximum);
    });
    // This 0 reaches fileWhenShown_ only while it is visible; a hidden one is emptied only by the
    // maximum-0 step above.
    setFile(0);
}

void ProgressBars::setFile(int value) {
    if (file_ != nullptr)
        setBarValueAtNextFrame(file_, value);
    if (fileWhenShown_ != nullptr && fileWhenShown_->isVisible())
        setBarValueAtNextFrame(fileWhenShown_, value);
}

void ProgressBars::fillFile() {
    forEach({file_, fileWhenShown_},
            [](QProgressBar *bar) { setBarValueAtNextFrame(bar, bar->maximum()); });
}

void ProgressBars::emptyFile() {
    forEach({file_, fileWhenShown_}, [](QProgressBar *bar) { setBarValueAtNextFrame(bar, 0); });
}

void ProgressBars::reset() {
    // setValue bypasses the next-frame helpers, so nothing deferred is left to paint after the
    // operation.
    forEach({total_, file_, fileWhenShown_}, [](QProgressBar *bar) { bar->setValue(0); });
}

std::function<bool(int file, int files)> countFilesOnTotalBar(ProgressBars bars) {
    // The lambda holds its own copy of the bars and is mutable because their setters are
    // non-const. File 1 sets the total bar's maximum to files, and every call then sets the bar to
    // file, yields and returns UserCancelled()'s answer. For example, with files 1, 2 and 3 of 3,
    // the maximum is 3 and the values are 1, 2 and 3.
    return [bars](int file, int files) mutable {
        if (file == 1)
            bars.startTotal(files);
        bars.setTotal(file);
        yieldToEvents();
        return UserCancelled();
    };
}
