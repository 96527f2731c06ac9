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

int PictureReader::orientation() {
    // Qt's turns, in the order of their flags, as EXIF numbers them.
    static constexpr int exifOrientation[8] = {1, 2, 4, 3, 6, 7, 5, 8};
    return exifOrientation[reader_.transformation() & 7];
}

bool PictureReader::dataEndsEarly() {
    // Asked of the file itself: the reader forgets its format once it has read. A complete
    // JPEG nearly always ends with its end marker, and a complete PNG with its end chunk, so a
    // few bytes are read, no more; only a file with bytes after its picture (a camera's trailer,
    // padding) or a cut one is walked. Qt's PNG reader refuses a cut file itself, but a header
    // read alone does not.
    const qint64 size = file_.size();
    if (!file_.isOpen() || size < 2 || !file_.seek(0))
        return false;
    const auto bytesOf = [](const QByteArray &bytes) {
        return std::span(reinterpret_cast<const unsigned char *>(bytes.constData()),
                         static_cast<std::size_t>(bytes.size()));
    };
    const QByteArray start = file_.peek(bmpHeaderBytes);
    if (isBmp(bytesOf(start)))
        return !bmpDataComplete(bytesOf(start), static_cast<std::uint64_t>(size));
    if (isPng(bytesOf(start))) {
        if (size >= 12 && file_.seek(size - 12) && endsWithPngEnd(bytesOf(file_.read(12))))
            return false;
        return !file_.seek(0) || !pngDataComplete(bytesOf(file_.readAll()));
    }
    if (!isJpeg(bytesOf(start)) || !file_.seek(size - 2) ||
        endsWithJpegEnd(bytesOf(file_.read(2))) || !file_.seek(0))
        return false;
    return !jpegDataComplete(bytesOf(file_.readAll()));
}

QImage loadPicture(const QString &path) {
    PictureReader picture(path);
    QImageReader &reader = picture.reader();
    QImage image = reader.read();
    if (!image.isNull() && picture.damaged())
        return {};
    return asRgb32(image);
}

QImage loadPicture(const QString &path, QImage &reuse, int &orientation) {
    PictureReader picture(path);
    QImageReader &reader = picture.reader();
    orientation = picture.orientation();
    if (!decodesInto(reader, reuse)) {
        QImage image = reader.read();
        if (!image.isNull() && picture.damaged())
            return {};
        return asRgb32(image);
    }
    if (!reader.read(&reuse) || picture.damaged())
        return {};
    return asRgb32(reuse);
}

bool pictureDataEndsEarly(const QString &path) {
    PictureReader picture(path);
    return picture.dataEndsEarly();
}

PictureShape pictureShape(const QString &path) {
    PictureReader picture(path);
    QImageReader &reader = picture.reader();
    const QSize stored = reader.size();
    if (!stored.isValid() || !reader.canRead())
        return {};
    const int orientation = picture.orientation();
    const QSize size = reader.transformation().testFlag(QImageIOHandler::TransformationRotate90)
                           ? stored.transposed()
                           : stored;
    return {size.width(), size.height(), orientation};
}

QSize pictureSize(const QString &path) {
    const PictureShape shape = pictureShape(path);
    return shape.known() ? QSize(shape.width, shape.height) : QSize();
}
