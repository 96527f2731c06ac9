#include "areaselect/previewpacking.h"

#include "platform/pictureviews.h"

#include <QBuffer>
#include <QDataStream>
#include <QImageWriter>

namespace {

// Above this an exact copy would cost more than the photograph's JPEG planes.
constexpr qsizetype ExactLimit = 64 * 1024;
// Drawn pictures repeat most pixels from their left neighbour, photographs hardly any; only
// the former are worth compressing exactly (compressing a photograph's noise would cost several
// times its decoding).
constexpr double DrawnShare = 0.75;
// Each channel is its own greyscale JPEG: a colour JPEG halves the colour resolution, which
// would pale a laser line one preview pixel wide.
constexpr int PlaneQuality = 90;
constexpr qint8 ExactTag = 'E';
constexpr qint8 PlanesTag = 'P';
constexpr int Channels = 3;

int channelOf(QRgb pixel, int channel) {
    return channel == 0 ? qRed(pixel) : channel == 1 ? qGreen(pixel) : qBlue(pixel);
}

// The loops below read the size once: QImage's accessors are calls into Qt that the compiler
// cannot lift out of a loop, and took as long as the loops' own work.
bool looksDrawn(const QImage &picture) {
    const int width = picture.width(), height = picture.height();
    qint64 repeated = 0;
    for (int y = 0; y < height; ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        for (int x = 1; x < width; ++x)
            repeated += row[x] == row[x - 1];
    }
    return repeated >= DrawnShare * height * (width - 1);
}

void writeBytes(QDataStream &out, const QByteArray &bytes) {
    out << qint32(bytes.size());
    out.writeRawData(bytes.constData(), static_cast<int>(bytes.size()));
}

QByteArray readBytes(QDataStream &in) {
    qint32 size = 0;
    in >> size;
    if (size < 0 || in.status() != QDataStream::Ok)
        return {};
    QByteArray bytes(size, Qt::Uninitialized);
    return in.readRawData(bytes.data(), size) == size ? bytes : QByteArray();
}

QByteArray exactPacking(const QImage &picture) {
    QByteArray packed;
    QDataStream out(&packed, QIODevice::WriteOnly);
    out << ExactTag << qint32(picture.width()) << qint32(picture.height());
    writeBytes(out, qCompress(picture.constBits(), static_cast<int>(picture.sizeInBytes()), 1));
    return packed;
}

QByteArray planesPacking(const QImage &picture) {
    QByteArray packed;
    QDataStream out(&packed, QIODevice::WriteOnly);
    out << PlanesTag;
    const int width = picture.width(), height = picture.height();
    for (int channel = 0; channel < Channels; ++channel) {
        QImage plane(picture.size(), QImage::Format_Grayscale8);
        for (int y = 0; y < height; ++y) {
            const auto *from = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
            uchar *to = plane.scanLine(y);
            for (int x = 0; x < width; ++x)
                to[x] = static_cast<uchar>(channelOf(from[x], channel));
        }
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpeg");
        writer.setQuality(PlaneQuality);
        if (!writer.write(plane))
            return {};
        writeBytes(out, jpeg);
    }
    return packed;
}

QImage exactUnpacking(QDataStream &in) {
    qint32 width = 0, height = 0;
    in >> width >> height;
    const QByteArray pixels = qUncompress(readBytes(in));
    QImage picture(width, height, QImage::Format_RGB32);
    if (picture.isNull() || pixels.size() != picture.sizeInBytes())
        return {};
    std::copy(pixels.cbegin(), pixels.cend(), reinterpret_cast<char *>(picture.bits()));
    return picture;
}

QImage planesUnpacking(QDataStream &in) {
    QImage planes[Channels];
    for (QImage &plane : planes) {
        plane = QImage::fromData(readBytes(in), "JPEG").convertToFormat(QImage::Format_Grayscale8);
        if (plane.isNull() || plane.size() != planes[0].size())
            return {};
    }
    QImage picture(planes[0].size(), QImage::Format_RGB32);
    const int width = picture.width(), height = picture.height();
    for (int y = 0; y < height; ++y) {
        auto *to = reinterpret_cast<QRgb *>(picture.scanLine(y));
        const uchar *red = planes[0].constScanLine(y);
        const uchar *green = planes[1].constScanLine(y);
        const uchar *blue = planes[2].constScanLine(y);
        for (int x = 0; x < width; ++x)
            to[x] = qRgb(red[x], green[x], blue[x]);
    }
    return picture;
}

} // namespace

QByteArray packPreview(const QImage &preview) {
    const QImage picture = asRgb32(preview);
    if (picture.isNull())
        return {};
    if (looksDrawn(picture)) {
        QByteArray exact = exactPacking(picture);
        if (exact.size() <= ExactLimit)
            return exact;
    }
    QByteArray planes = planesPacking(picture);
    // Without a JPEG writer an exact copy is still a copy.
    return planes.isEmpty() ? exactPacking(picture) : planes;
}

QImage unpackPreview(const QByteArray &packed) {
    QDataStream in(packed);
    qint8 tag = 0;
    in >> tag;
    if (tag == ExactTag)
        return exactUnpacking(in);
    if (tag == PlanesTag)
        return planesUnpacking(in);
    return {};
}
