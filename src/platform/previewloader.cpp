#include "platform/previewloader.h"

#include "platform/imageloader.h"
#include "platform/reduceddecode.h"

#include <QImageReader>

QImage loadPictureForPreview(const QString &path, QSize atLeast) {
    QImageReader::setAllocationLimit(pictureAllocationLimitMb);
    QImageReader reader(path);
    reader.setAutoTransform(true);
    // JPEG scales while it decodes; other readers scale after a full decode, which would only
    // add a second resampling.
    if (reader.format() == "jpeg") {
        const QSize stored = reader.size();
        const DecodeSize reduced =
            reducedDecodeSize(stored.width(), stored.height(), atLeast.width(), atLeast.height());
        if (stored.isValid() && QSize(reduced.width, reduced.height) != stored)
            reader.setScaledSize(QSize(reduced.width, reduced.height));
    }
    const QImage image = reader.read();
    return image.isNull() || image.format() == QImage::Format_RGB32
               ? image
               : image.convertToFormat(QImage::Format_RGB32);
}
