/*
 * Fills a QImage with the traced picture row by row as detection scans, only while the wanted
 * callback allows; copiedRows_ counts the rows copied, so a late start catches up from row 0, and
 * drawDots acts only after completeRows has marked the copy made.
 */
#include "tracing/tracedcopy.h"

#include "platform/pictureviews.h"
#include "tracing/tracedots.h"

#include <algorithm>
#include <utility>

TracedCopyFill::TracedCopyFill(QImage &copy, const ImageView &picture, std::function<bool()> wanted)
    : copy_(copy), picture_(picture), wanted_(std::move(wanted)) {}

void TracedCopyFill::rowScanned(int row) {
    if (wanted_())
        copyRowsUpTo(row);
}

bool TracedCopyFill::completeRows() {
    if (wanted_()) {
        copyRowsUpTo(picture_.height - 1); // the rows below a stop
        made_ = true;
    }
    return made_;
}

void TracedCopyFill::drawDots(std::span<const TraceDot> dots, Color colour) {
    if (made_)
        drawTraceDots(mutableViewOf(copy_), dots, colour);
}

void TracedCopyFill::copyRowsUpTo(int last) {
    const MutableImageView copy = mutableViewOf(copy_);
    if (copy.width != picture_.width || copy.height != picture_.height) {
        // A size mismatch copies nothing but still advances the count.
        copiedRows_ = std::max(copiedRows_, last + 1);
        return;
    }
    for (; copiedRows_ <= last; ++copiedRows_)
        std::copy_n(picture_.row(copiedRows_), picture_.width, copy.row(copiedRows_));
}
