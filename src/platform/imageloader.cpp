#include "platform/imageloader.h"

#include <QImageReader>

namespace {

// The reader for `path` as every picture is read: turned by its EXIF orientation, within the
// allocation limit.
void prepare(QImageReader &reader) {
    QImageReader::setAllocationLimit(pictureAllocationLimitMb);
    reader.setAutoTransform(true);
}

QImage asRgb32Picture(QImage image) {
    if (!image.isNull() && image.format() != QImage::Format_RGB32)
        image = image.convertToFormat(QImage::Format_RGB32);
    return image;
}

// True when the reader's picture lands in `reuse` as it is: same size, already 32-bit RGB (so
// no conversion replaces it), no turn (a turned picture is a new image anyway), and pixels that
// nothing else holds (writing shared pixels would copy them first).
bool decodesInto(QImageReader &reader, const QImage &reuse) {
    return !reuse.isNull() && reuse.isDetached() && reuse.format() == QImage::Format_RGB32 &&
           reader.imageFormat() == QImage::Format_RGB32 && reader.size() == reuse.size() &&
           reader.transformation() == QImageIOHandler::TransformationNone;
}

} // namespace

QImage loadPicture(const QString &path) {
    QImageReader reader(path);
    prepare(reader);
    return asRgb32Picture(reader.read());
}

QImage loadPicture(const QString &path, QImage &reuse) {
    QImageReader reader(path);
    prepare(reader);
    if (!decodesInto(reader, reuse))
        return asRgb32Picture(reader.read());
    if (!reader.read(&reuse))
        return {};
    return asRgb32Picture(reuse);
}

QSize pictureSize(const QString &path) {
    QImageReader reader(path);
    prepare(reader);
    const QSize stored = reader.size();
    if (!stored.isValid() || !reader.canRead())
        return {};
    return reader.transformation().testFlag(QImageIOHandler::TransformationRotate90)
               ? stored.transposed()
               : stored;
}
