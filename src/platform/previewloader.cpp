#include "platform/previewloader.h"

#include "platform/imageloader.h"
#include "platform/reduceddecode.h"

QImage loadPictureForPreview(const QString &path, QSize atLeast) {
    // JPEG scales while it decodes; other readers scale after a full decode, which would only
    // add a second resampling. A damaged photograph shows no preview rather than one half grey
    // or scrambled.
    PictureReader picture(path);
    if (!picture.isJpeg())
        return picture.read();
    const QSize stored = picture.storedSize();
    const DecodeSize reduced =
        reducedDecodeSize(stored.width(), stored.height(), atLeast.width(), atLeast.height());
    return picture.read(nullptr, QSize(reduced.width, reduced.height));
}
