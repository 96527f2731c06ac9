#include "platform/previewloader.h"

#include "platform/imageloader.h"
#include "platform/pictureviews.h"
#include "platform/reduceddecode.h"

#include <QImageReader>

QImage loadPictureForPreview(const QString &path, QSize atLeast) {
    PictureReader picture(path);
    QImageReader &reader = picture.reader();
    // JPEG scales while it decodes; other readers scale after a full decode, which would only
    // add a second resampling.
    if (reader.format() == "jpeg") {
        const QSize stored = reader.size();
        const DecodeSize reduced =
            reducedDecodeSize(stored.width(), stored.height(), atLeast.width(), atLeast.height());
        if (stored.isValid() && QSize(reduced.width, reduced.height) != stored)
            reader.setScaledSize(QSize(reduced.width, reduced.height));
    }
    QImage image = reader.read();
    // A damaged photograph shows no preview rather than one half grey or scrambled.
    if (!image.isNull() && picture.damaged())
        return {};
    return asRgb32(image);
}
