#include "platform/previewloader.h"

#include "platform/imageloader.h"
#include "platform/reduceddecode.h"

#include <QImageIOHandler>
#include <QImageReader>

QImage loadPictureForPreview(const QString &path, QSize atLeast) {
    QImageReader::setAllocationLimit(pictureAllocationLimitMb);
    QImageReader reader(path);
    reader.setAutoTransform(true);
    // Readers that only scale after a full decode would add a second resampling for nothing.
    if (reader.supportsOption(QImageIOHandler::ScaledSize)) {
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
