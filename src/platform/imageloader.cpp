#include "platform/imageloader.h"

#include "platform/filenames.h"

#include <QFile>
#include <QImageReader>

namespace {

// The reader for `path` as every picture is read: the file opened by the bytes of its name,
// turned by its EXIF orientation, within the allocation limit. A file that does not open
// leaves the reader without a device: it reads nothing.
class PictureReader {
  public:
    explicit PictureReader(const QString &path) {
        QImageReader::setAllocationLimit(pictureAllocationLimitMb);
        if (openForReading(file_, path))
            reader_.setDevice(&file_);
        reader_.setAutoTransform(true);
    }
    QImageReader &reader() { return reader_; }

  private:
    QFile file_; // outlives the reader that reads it
    QImageReader reader_;
};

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
