#include "areaselect/previewpacking.h"

#include "areaselect/pictureviews.h"

#include <QBuffer>
#include <QDataStream>
#include <QImageWriter>

namespace {

// Above this an exact copy would cost more than the photograph's JPEG.
constexpr qsizetype ExactLimit = 64 * 1024;
constexpr int JpegQuality = 95;
constexpr char ExactTag = 'E';
constexpr char JpegTag = 'J';

QByteArray exactPacking(const QImage &picture) {
    QByteArray packed;
    QDataStream out(&packed, QIODevice::WriteOnly);
    out << qint8(ExactTag) << qint32(picture.width()) << qint32(picture.height());
    const QByteArray pixels = qCompress(picture.constBits(), picture.sizeInBytes(), 1);
    out.writeRawData(pixels.constData(), static_cast<int>(pixels.size()));
    return packed;
}

QByteArray jpegPacking(const QImage &picture) {
    QByteArray packed(1, JpegTag);
    QBuffer buffer(&packed);
    buffer.open(QIODevice::WriteOnly | QIODevice::Append);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(JpegQuality);
    return writer.write(picture) ? packed : QByteArray();
}

QImage exactUnpacking(const QByteArray &packed) {
    QDataStream in(packed);
    qint8 tag = 0;
    qint32 width = 0, height = 0;
    in >> tag >> width >> height;
    const qsizetype header = static_cast<qsizetype>(in.device()->pos());
    const QByteArray pixels = qUncompress(
        reinterpret_cast<const uchar *>(packed.constData() + header), packed.size() - header);
    QImage picture(width, height, QImage::Format_RGB32);
    if (picture.isNull() || pixels.size() != picture.sizeInBytes())
        return {};
    std::copy(pixels.cbegin(), pixels.cend(), reinterpret_cast<char *>(picture.bits()));
    return picture;
}

} // namespace

QByteArray packPreview(const QImage &preview) {
    const QImage picture = asRgb32(preview);
    if (picture.isNull())
        return {};
    QByteArray exact = exactPacking(picture);
    if (exact.size() <= ExactLimit)
        return exact;
    QByteArray jpeg = jpegPacking(picture);
    // Without a JPEG writer the exact copy is still a copy.
    return jpeg.isEmpty() ? exact : jpeg;
}

QImage unpackPreview(const QByteArray &packed) {
    if (packed.isEmpty())
        return {};
    if (packed.front() == ExactTag)
        return exactUnpacking(packed);
    if (packed.front() != JpegTag)
        return {};
    return asRgb32(
        QImage::fromData(QByteArrayView(packed.constData() + 1, packed.size() - 1), "JPEG"));
}
