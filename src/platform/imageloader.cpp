#include "platform/imageloader.h"

#include "platform/filenames.h"
#include "platform/jpegdecode.h"
#include "platform/picturesigns.h"
#include "platform/pictureviews.h"

#include <QFile>
#include <QImageReader>
#include <QTransform>

#include <algorithm>
#include <utility>

namespace {

// Enough of a GIF's start to find its first frame behind the colour table and a few extensions,
// where its logical screen gives no size; and of an X bitmap's, for its defines.
constexpr qint64 gifHeadBytes = 64 * 1024;

// The first read of a JPEG's header: its EXIF segment holds at most 64 KiB.
constexpr qint64 jpegHeadBytes = 80 * 1024;

std::span<const unsigned char> bytesOf(const QByteArray &bytes) {
    return std::span(reinterpret_cast<const unsigned char *>(bytes.constData()),
                     static_cast<std::size_t>(bytes.size()));
}

// The picture turned by its EXIF orientation, as Qt's reader turns it.
QImage turned(QImage picture, int orientation) {
    static constexpr QImageIOHandler::Transformation turns[8] = {
        QImageIOHandler::TransformationNone,
        QImageIOHandler::TransformationMirror,
        QImageIOHandler::TransformationRotate180,
        QImageIOHandler::TransformationFlip,
        QImageIOHandler::TransformationFlipAndRotate90,
        QImageIOHandler::TransformationRotate90,
        QImageIOHandler::TransformationMirrorAndRotate90,
        QImageIOHandler::TransformationRotate270};
    if (orientation < 2 || orientation > 8 || picture.isNull())
        return picture;
    const QImageIOHandler::Transformations turn = turns[orientation - 1];
    if (turn == QImageIOHandler::TransformationRotate270)
        return picture.transformed(QTransform().rotate(270));
    picture = std::move(picture).mirrored(turn.testFlag(QImageIOHandler::TransformationMirror),
                                          turn.testFlag(QImageIOHandler::TransformationFlip));
    if (turn.testFlag(QImageIOHandler::TransformationRotate90))
        picture = picture.transformed(QTransform().rotate(90));
    return picture;
}

// True when the reader's picture lands in `reuse` as it is: same size, already 32-bit RGB (so
// no conversion replaces it), no turn (a turned picture is a new image anyway), and pixels that
// nothing else holds (writing shared pixels would copy them first).
bool decodesInto(QImageReader &reader, const QImage &reuse) {
    return !reuse.isNull() && reuse.isDetached() && reuse.format() == QImage::Format_RGB32 &&
           reader.imageFormat() == QImage::Format_RGB32 && reader.size() == reuse.size() &&
           reader.transformation() == QImageIOHandler::TransformationNone;
}

// Qt's readers allocate no more than this file can hold (see fileCanHoldPicture), in pixels of
// up to 64 bits, while the guard lives: also a reader that decodes another format inside (an
// icon's PNG) stays within it.
class AllocationLimit {
  public:
    explicit AllocationLimit(qint64 fileBytes) : before_(QImageReader::allocationLimit()) {
        const std::uint64_t bytes =
            mostPixelsOfFile(std::uint64_t(std::max<qint64>(fileBytes, 0))) * 8;
        const std::uint64_t megabytes = (bytes + (1 << 20) - 1) >> 20;
        QImageReader::setAllocationLimit(
            int(std::min<std::uint64_t>(megabytes, pictureAllocationLimitMb)));
    }
    ~AllocationLimit() { QImageReader::setAllocationLimit(before_); }
    AllocationLimit(const AllocationLimit &) = delete;
    AllocationLimit &operator=(const AllocationLimit &) = delete;

  private:
    int before_;
};

} // namespace

PictureReader::PictureReader(const QString &path) {
    QImageReader::setAllocationLimit(pictureAllocationLimitMb);
    // By its name Qt would give a file its format's reader whatever it holds, and some readers
    // decode the picture to tell whether they can read it at all (a 50-byte ".gif" allocated
    // hundreds of megabytes).
    reader_.setDecideFormatFromContent(true);
    reader_.setAutoTransform(true);
    if (!openForReading(file_, path))
        return;
    const QByteArray start = file_.peek(7);
    jpeg_ = ::isJpeg(bytesOf(start));
    gif_ = isGif(bytesOf(start));
    xbm_ = isXbm(bytesOf(start));
    reader_.setDevice(&file_);
}

int PictureReader::orientation() {
    if (jpeg_)
        return jpegHeader().orientation;
    if (gif_ || xbm_)
        return 1; // no tag, and their readers decode to answer
    // Qt's turns, in the order of their flags, as EXIF numbers them.
    static constexpr int exifOrientation[8] = {1, 2, 4, 3, 6, 7, 5, 8};
    return exifOrientation[reader_.transformation() & 7];
}

const JpegHeader &PictureReader::jpegHeader() {
    if (!jpegHeader_)
        jpegHeader_ = bytes_.isEmpty() ? headerFromStart() : readJpegHeader(wholeFile());
    return *jpegHeader_;
}

bool PictureReader::fitsFile(QSize size) const {
    return fileCanHoldPicture(std::uint64_t(std::max<qint64>(file_.size(), 0)), size.width(),
                              size.height());
}

JpegHeader PictureReader::headerFromStart() {
    // The segments before the picture data (the EXIF data with its thumbnail, colour profiles)
    // take a few kilobytes to some hundreds: the start is read, more of it only when the header
    // runs past it, and never the picture data of a camera's megabytes.
    const qint64 size = file_.size();
    for (qint64 length = jpegHeadBytes; length < size && file_.seek(0); length *= 4)
        if (const JpegHeader header = readJpegHeader(bytesOf(file_.read(length))); header.width > 0)
            return header;
    return readJpegHeader(wholeFile());
}

QSize PictureReader::storedSize() {
    // Qt's GIF reader tells the first frame's size but decodes the logical screen; its X bitmap
    // reader allocates the picture to tell its size.
    if (gif_ || xbm_) {
        const qint64 at = file_.pos();
        const QByteArray head = file_.seek(0) ? file_.read(gifHeadBytes) : QByteArray();
        file_.seek(at);
        const PixelSize size = gif_ ? gifPictureSize(bytesOf(head)) : xbmPictureSize(bytesOf(head));
        return size.width > 0 ? QSize(size.width, size.height) : QSize();
    }
    if (jpeg_) {
        const JpegHeader &header = jpegHeader();
        return header.width > 0 ? QSize(header.width, header.height) : QSize();
    }
    const QSize size = reader_.size();
    if (size.isValid() && reader_.canRead())
        return size;
    // An icon's reader tells its size and then will not say it can read it: it is read, from its
    // start (icons are small), and the picture kept for read(). A file no reader knows reads
    // nothing.
    if (!decoded_ && file_.seek(0)) {
        reader_.setDevice(&file_);
        const AllocationLimit limit(file_.size());
        decoded_ = readByQt(nullptr);
    }
    return decoded_ && !decoded_->isNull() ? decoded_->size() : QSize();
}

std::span<const unsigned char> PictureReader::wholeFile() {
    // Read, not mapped: unmapping a file costs more than copying a photograph's few megabytes.
    if (bytes_.isEmpty() && file_.seek(0))
        bytes_ = file_.readAll();
    return bytesOf(bytes_);
}

QImage PictureReader::read(QImage *reuse, QSize atLeast) {
    if (jpeg_) {
        JpegDecoding decoding = decodeJpeg(wholeFile(), atLeast, reuse);
        jpegHeader_ = decoding.header;
        return turned(std::move(decoding.picture), decoding.header.orientation);
    }
    if (decoded_)
        return std::exchange(decoded_, std::nullopt).value();
    // A header that claims more than the file can hold is not decoded (see fileCanHoldPicture).
    if (!fitsFile(gif_ || xbm_ ? storedSize() : reader_.size()))
        return {};
    const AllocationLimit limit(file_.size());
    return readByQt(reuse);
}

QImage PictureReader::readByQt(QImage *reuse) {
    if (reuse != nullptr && decodesInto(reader_, *reuse))
        return reader_.read(reuse) && !dataEndsEarly() ? asRgb32(*reuse) : QImage();
    const QImage image = reader_.read();
    if (!image.isNull() && dataEndsEarly())
        return {};
    return asRgb32(image);
}

bool PictureReader::dataEndsEarly() { return endsEarly().value_or(false); }

std::optional<bool> PictureReader::endsEarly() {
    // Asked of the file itself: the reader forgets its format once it has read. A complete
    // JPEG nearly always ends with its end marker, and a complete PNG with its end chunk, so a
    // few bytes are read, no more; only a file with bytes after its picture (a camera's trailer,
    // padding) or a cut one is walked. Qt's PNG reader refuses a cut file itself, but a header
    // read alone does not.
    const qint64 size = file_.size();
    if (!file_.isOpen() || size < 2 || !file_.seek(0))
        return false;
    const QByteArray start = file_.peek(bmpHeaderBytes);
    if (isBmp(bytesOf(start)))
        return !bmpDataComplete(bytesOf(start), static_cast<std::uint64_t>(size));
    // GIFs and X bitmaps are small: walked whole.
    if (isGif(bytesOf(start)))
        return !gifDataComplete(bytesOf(file_.readAll()));
    if (isXbm(bytesOf(start)))
        return !xbmDataComplete(bytesOf(file_.readAll()));
    if (isPng(bytesOf(start))) {
        if (size >= 12 && file_.seek(size - 12) && endsWithPngEnd(bytesOf(file_.read(12))))
            return false;
        return !file_.seek(0) || !pngDataComplete(bytesOf(file_.readAll()));
    }
    if (!::isJpeg(bytesOf(start)))
        return std::nullopt;
    if (!file_.seek(size - 2) || endsWithJpegEnd(bytesOf(file_.read(2))) || !file_.seek(0))
        return false;
    return !jpegDataComplete(bytesOf(file_.readAll()));
}

QImage loadPicture(const QString &path) { return PictureReader(path).read(); }

QImage loadPicture(const QString &path, QImage &reuse, int &orientation) {
    PictureReader picture(path);
    // A JPEG's orientation comes with its decode; Qt's readers tell it before they read.
    if (!picture.isJpeg())
        orientation = picture.orientation();
    QImage read = picture.read(&reuse);
    if (picture.isJpeg())
        orientation = picture.orientation();
    return read;
}

bool pictureDataEndsEarly(const QString &path) {
    PictureReader picture(path);
    const QSize stored = picture.storedSize();
    if (!stored.isValid())
        return false;
    if (!picture.fitsFile(stored))
        return true;
    // Formats whose end tells nothing (X pixmaps, PNM, icons) are read whole, as the run reads
    // them: their readers refuse a file cut short.
    if (const std::optional<bool> early = picture.endsEarly())
        return *early;
    return PictureReader(path).read().isNull();
}

PictureShape pictureShape(const QString &path) {
    PictureReader picture(path);
    const QSize stored = picture.storedSize();
    if (!stored.isValid())
        return {};
    const int orientation = picture.orientation();
    const QSize size = orientation >= 5 ? stored.transposed() : stored;
    return {size.width(), size.height(), orientation};
}

QSize pictureSize(const QString &path) {
    const PictureShape shape = pictureShape(path);
    return shape.known() ? QSize(shape.width, shape.height) : QSize();
}
