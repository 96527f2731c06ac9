#include "platform/imageloader.h"

#include "platform/filenames.h"
#include "platform/picturesigns.h"
#include "platform/pictureviews.h"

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

bool PictureReader::dataEndsEarly() {
    // Asked of the file itself: the reader forgets its format once it has read. A complete
    // JPEG nearly always ends with its end marker, and a complete PNG with its end chunk, so a
    // few bytes are read, no more; only a file with bytes after its picture (a camera's trailer,
    // padding) or a cut one is walked. Qt's PNG reader refuses a cut file itself, but a header
    // read alone does not.
    const qint64 size = file_.size();
    if (!file_.isOpen() || size < 2 || !file_.seek(size - 2))
        return false;
    const auto bytesOf = [](const QByteArray &bytes) {
        return std::span(reinterpret_cast<const unsigned char *>(bytes.constData()),
                         static_cast<std::size_t>(bytes.size()));
    };
    if (endsWithJpegEnd(bytesOf(file_.read(2))) || !file_.seek(0))
        return false;
    const QByteArray start = file_.peek(8);
    if (isPng(bytesOf(start))) {
        if (file_.seek(size - 12) && endsWithPngEnd(bytesOf(file_.read(12))))
            return false;
        return !file_.seek(0) || !pngDataComplete(bytesOf(file_.readAll()));
    }
    return isJpeg(bytesOf(start)) && !jpegDataComplete(bytesOf(file_.readAll()));
}

QImage loadPicture(const QString &path) {
    PictureReader picture(path);
    QImageReader &reader = picture.reader();
    QImage image = reader.read();
    if (!image.isNull() && picture.dataEndsEarly())
        return {};
    return asRgb32(image);
}

QImage loadPicture(const QString &path, QImage &reuse) {
    PictureReader picture(path);
    QImageReader &reader = picture.reader();
    if (!decodesInto(reader, reuse)) {
        QImage image = reader.read();
        if (!image.isNull() && picture.dataEndsEarly())
            return {};
        return asRgb32(image);
    }
    if (!reader.read(&reuse) || picture.dataEndsEarly())
        return {};
    return asRgb32(reuse);
}

bool pictureDataEndsEarly(const QString &path) {
    PictureReader picture(path);
    return picture.dataEndsEarly();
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
