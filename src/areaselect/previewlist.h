#pragma once

#include <QByteArray>
#include <QImage>

#include <cstddef>
#include <vector>

// The window's 400 x 400 previews, counted from 1 as the window counts them (element 0 stays
// empty). A folder can hold hundreds of photographs, so a segment image's preview is kept
// packed: exactly where that is small, otherwise as a high-quality JPEG that looks the same.
// Only the preview being shown is unpacked, once, and kept until another is shown. A picture
// put in as it is (a zoomed view, a calibration image's preview) stays as it is.
class PreviewList {
  public:
    PreviewList() : slots_(1) {}

    std::size_t size() const { return slots_.size(); }
    // Elements past the old size start empty.
    void resize(std::size_t count);
    void assign(std::size_t count, const QImage &picture);

    // The picture at `index`; null where there is none, also past the end. Const, so that a
    // change cannot be made to a copy by mistake: `set` and `keepPacked` change an element.
    const QImage operator[](std::size_t index) const;
    bool has(std::size_t index) const;

    // Puts `picture` in as it is, in front of any packed preview of the element. A picture that
    // is that packed preview itself drops back to it.
    void set(std::size_t index, const QImage &picture);
    // Packs `preview` as the element's preview; a picture put in front of it stays in front.
    void keepPacked(std::size_t index, const QImage &preview);

  private:
    struct Slot {
        QImage picture; // in front of `packed` while set
        QByteArray packed;
    };
    void forgetUnpacked(std::size_t index);
    QImage unpacked(std::size_t index) const;

    std::vector<Slot> slots_;
    mutable std::size_t unpackedIndex_ = 0; // 0: none
    mutable QImage unpacked_;
};

// The upper bound and the resize of the window's arrays (platform/arrays.h) for the previews.
int ubound(const PreviewList &previews);
void redim(PreviewList &previews, int upperBound);
