#pragma once

#include "platform/picturefault.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <cstddef>
#include <vector>

// The window's 400 x 400 previews, counted from 1 as the window counts them (element 0 stays
// empty). A folder can hold thousands of photographs, so memory stays flat however many there
// are: a photograph small enough to make its preview within a fraction of a screen frame (a
// webcam frame) keeps only its file name, and its preview is made again when shown. Of larger
// photographs the first previews are kept as they are, up to a budget, and the rest packed:
// exactly where that is small, otherwise as a high-quality JPEG that looks the same. Only the
// preview being shown is made or unpacked, once, and kept until another is shown. A picture put
// in as it is (a zoomed view, a calibration image's preview) stays as it is.
class PreviewList {
  public:
    // What the previews kept as they are may take together: a folder of a few dozen photographs
    // costs no packing at all.
    static constexpr qsizetype defaultExactBytes = 40 * 1024 * 1024;

    explicit PreviewList(qsizetype exactBytes = defaultExactBytes)
        : slots_(1), exactBudget_(exactBytes) {}

    std::size_t size() const { return slots_.size(); }
    // Elements past the old size start empty.
    void resize(std::size_t count);
    void assign(std::size_t count, const QImage &picture);

    // The picture at `index`; null where there is none, also past the end. Const, so that a
    // change cannot be made to a copy by mistake: `set` and `keepPreview` change an element.
    const QImage operator[](std::size_t index) const;
    bool has(std::size_t index) const;

    // Puts `picture` in as it is, in front of any packed preview of the element. A picture that
    // is that packed preview itself drops back to it.
    void set(std::size_t index, const QImage &picture);
    // Keeps `preview` as the element's preview, packed once the budget for previews kept as
    // they are is spent; a picture put in front of it stays in front.
    void keepPreview(std::size_t index, const QImage &preview);
    // Keeps the preview of the picture file `path`: by its name where it is quick to make again,
    // otherwise made now and kept as keepPreview keeps it. A file that is no picture, or not one
    // that can stand beside a centre image of `centre` (see previewCostOf), leaves the element
    // as it was. A picture put in front stays in front.
    void keepFromFile(std::size_t index, const QString &path, const PictureShape &centre = {});

  private:
    struct Slot {
        QImage picture; // in front of the preview while set
        QImage exact;   // the preview as it is, or
        QByteArray packed;
        QString file; // the picture file it is made from when shown
    };
    void dropPreview(Slot &slot);
    void forgetUnpacked(std::size_t index);
    QImage unpacked(std::size_t index) const;

    std::vector<Slot> slots_;
    qsizetype exactBudget_;
    qsizetype exactBytes_ = 0;
    mutable std::size_t unpackedIndex_ = 0; // 0: none
    mutable QImage unpacked_;               // made from its file or unpacked
};

// The upper bound and the resize of the window's arrays (platform/arrays.h) for the previews.
int ubound(const PreviewList &previews);
void redim(PreviewList &previews, int upperBound);
