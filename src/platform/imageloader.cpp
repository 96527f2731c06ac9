#include "platform/imageloader.h"

#include "platform/filenames.h"

#include <QFile>
#include <QImageReader>

namespace {

// True when the reader's picture lands in `reuse` as it is: same size, already 32-bit RGB (so
// no conversion replaces it), no turn (a turned picture is a new image anyway), and pixels that
// nothing else holds (writing shared pixels would copy them first).
bool decodesInto(QImageReader &reader, const QImage &reuse) {
    return !reuse.isNull() && reuse.isDetached() && reuse.format() == QImage::Format_RGB32 &&
           reader.imageFormat() == QImage::Format_RGB32 && reader.size() == reuse.size() &&
           reader.transformation() == QImageIOHandler::TransformationNone;
}

} // namespace

PictureReader::PictureReader(const QString &path) {
    QImageReader::setAllocationLimit(pictureAllocationLimitMb);
    if (openForReading(file_, path))
        reader_.setDevice(&file_);
    reader_.setAutoTransform(true);
}

QImage asRgb32Picture(QImage image) {
    if (!image.isNull() && image.format() != QImage::Format_RGB32)
        image = image.convertToFormat(QImage::Format_RGB32);
    return image;
}

QImage loadPicture(const QString &path) {
    PictureReader picture(path);
    QImageReader &reader = picture.reader();
    return asRgb32Picture(reader.read());
}

QImage loadPicture(const QString &path, QImage &reuse) {
    PictureReader picture(path);
    QImageReader &reader = picture.reader();
    if (!decodesInto(reader, reuse))
        return asRgb32Picture(reader.read());
    if (!reader.read(&reuse))
        return {};
    return asRgb32Picture(reuse);
}

QSize pictureSize(const QString &path) {
    PictureReader picture(path);
    QImageReader &reader = picture.reader();
    const QSize stored = reader.size();
    if (!stored.isValid() || !reader.canRead())
        return {};
    return reader.transformation().testFlag(QImageIOHandler::TransformationRotate90)
               ? stored.transposed()
               : stored;
}
