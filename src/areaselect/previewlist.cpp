/*
 * Keeps each element's picture in one of four places: a picture set in front, an exact preview
 * counted against exactBudget_, packed bytes, or a file name to remake it from. Reads go through
 * unpacked, which returns an exact preview directly and otherwise caches one unpacked or remade
 * preview in unpackedIndex_ and unpacked_. Each change to an element's stored preview calls
 * forgetUnpacked, so the cache never shows an old one. exactBytes_ rises in keepPreview and falls
 * in dropPreview, which runs before a slot's preview is replaced.
 */
#include "areaselect/previewlist.h"

#include "areaselect/previewmaking.h"
#include "areaselect/previewpacking.h"

void PreviewList::resize(std::size_t count) {
    // Removed elements' previews are dropped first, so their exact bytes leave exactBytes_ before
    // the slots go.
    for (std::size_t index = count; index < slots_.size(); ++index)
        dropPreview(slots_[index]);
    slots_.resize(count);
    // Clears the cached preview when its element no longer exists.
    if (unpackedIndex_ >= count)
        forgetUnpacked(unpackedIndex_);
}

void PreviewList::assign(std::size_t count, const QImage &picture) {
    // Each element gets the picture in front and no stored preview, so the exact count starts
    // again at 0.
    slots_.assign(count, Slot{picture, {}, {}, {}});
    exactBytes_ = 0;
    forgetUnpacked(unpackedIndex_);
}

const QImage PreviewList::operator[](std::size_t index) const {
    if (index >= slots_.size())
        return {};
    const Slot &slot = slots_[index];
    return slot.picture.isNull() ? unpacked(index) : slot.picture;
}

bool PreviewList::has(std::size_t index) const {
    if (index >= slots_.size())
        return false;
    const Slot &slot = slots_[index];
    return !slot.picture.isNull() || !slot.exact.isNull() || !slot.packed.isEmpty() ||
           !slot.file.isEmpty();
}

void PreviewList::set(std::size_t index, const QImage &picture) {
    if (index >= slots_.size())
        return;
    Slot &slot = slots_[index];
    const bool kept = !slot.exact.isNull() || !slot.packed.isEmpty() || !slot.file.isEmpty();
    // A picture equal to what the stored preview unpacks to is not kept twice: the front picture
    // is cleared and reads fall back to the stored one. The comparison may unpack or remake that
    // preview and cache it.
    if (kept && !picture.isNull() && picture == unpacked(index)) {
        slot.picture = QImage();
        return;
    }
    slot.picture = picture;
}

void PreviewList::keepPreview(std::size_t index, const QImage &preview) {
    if (index >= slots_.size())
        return;
    Slot &slot = slots_[index];
    dropPreview(slot);
    // With the default 40 MB budget and 400 x 400 RGB32 previews of 640,000 bytes each, 65 fit as
    // they are and the 66th is packed.
    if (exactBytes_ + preview.sizeInBytes() <= exactBudget_) {
        slot.exact = preview;
        exactBytes_ += preview.sizeInBytes();
    } else {
        slot.packed = packPreview(preview);
    }
    forgetUnpacked(index);
}

void PreviewList::keepFromFile(std::size_t index, const QString &path, const PictureShape &centre) {
    if (index >= slots_.size())
        return;
    const PreviewCost cost = previewCostOf(path, centre);
    if (cost == PreviewCost::NoPreview)
        return;
    if (cost == PreviewCost::Slow) {
        // A slow file's preview is made now; a null result leaves the element as it was.
        if (const QImage preview = previewOfFile(path); !preview.isNull())
            keepPreview(index, preview);
        return;
    }
    Slot &slot = slots_[index];
    dropPreview(slot);
    slot.file = path;
    forgetUnpacked(index);
}

void PreviewList::dropPreview(Slot &slot) {
    // A null image's sizeInBytes is 0, so an element without an exact preview leaves the count as
    // it was.
    exactBytes_ -= slot.exact.sizeInBytes();
    slot.exact = QImage();
    slot.packed.clear();
    slot.file.clear();
}

void PreviewList::forgetUnpacked(std::size_t index) {
    if (index != unpackedIndex_)
        return;
    unpackedIndex_ = 0;
    unpacked_ = QImage();
}

QImage PreviewList::unpacked(std::size_t index) const {
    if (index == 0 || index >= slots_.size())
        return {};
    const Slot &slot = slots_[index];
    if (!slot.exact.isNull())
        return slot.exact;
    if (slot.packed.isEmpty() && slot.file.isEmpty())
        return {};
    // Only one element is cached: showing another replaces it, and showing the same one again
    // costs nothing.
    if (index != unpackedIndex_) {
        unpacked_ = slot.file.isEmpty() ? unpackPreview(slot.packed) : previewOfFile(slot.file);
        unpackedIndex_ = index;
    }
    return unpacked_;
}

int ubound(const PreviewList &previews) { return static_cast<int>(previews.size()) - 1; }

void redim(PreviewList &previews, int upperBound) {
    // A negative bound gives an empty list; an upper bound of 3 makes four elements, 0 to 3.
    previews.resize(upperBound < 0 ? 0 : static_cast<std::size_t>(upperBound) + 1);
}
