#include "platform/pictureproblem.h"

#include "platform/filenames.h"
#include "platform/imageloader.h"
#include "platform/picturesigns.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Enough of the start of a file to tell the common picture formats by.
constexpr qint64 signatureBytes = 32;

bool hasPictureName(const QString &path) {
    return namedLikePicture(QFileInfo(path).fileName().toStdString());
}

bool looksLikePicture(const QString &path, QFile &file) {
    const QByteArray start = file.read(signatureBytes);
    const auto bytes = std::span(reinterpret_cast<const unsigned char *>(start.constData()),
                                 static_cast<std::size_t>(start.size()));
    return hasPictureName(path) || startsLikePicture(bytes);
}

} // namespace

PictureProblem pictureProblem(const QString &path) {
    QFile file;
    if (!openForReading(file, path))
        return {isPipeOrDevice(path) ? PictureFault::NotAPicture : PictureFault::CannotOpen, {}};
    // An empty file named like a picture is a copy that never got its bytes; an empty file of
    // another name is no picture.
    if (file.size() == 0 && hasPictureName(path))
        return {PictureFault::Empty, {}};
    const QSize size = pictureSize(path);
    // Pictures are held as 32-bit pixels.
    const qint64 bytes = qint64(size.width()) * size.height() * 4;
    if (size.isValid() && bytes > qint64(pictureAllocationLimitMb) * 1024 * 1024)
        return {PictureFault::TooLarge, size};
    // A header that reads, with a picture that does not decode (or a JPEG cut short).
    if (size.isValid())
        return {PictureFault::Damaged, size};
    if (looksLikePicture(path, file))
        return {PictureFault::UnknownFormat, {}};
    return {PictureFault::NotAPicture, {}};
}

QString pictureRefusalText(const QString &path) {
    const PictureProblem problem = pictureProblem(path);
    if (problem.kind == PictureFault::NotAPicture)
        return "Unable to open image";
    // A file that holds a picture Tolvex cannot use is "this picture"; one it cannot read at all
    // is only a file.
    const bool holdsPicture = problem.kind == PictureFault::TooLarge ||
                              problem.kind == PictureFault::Damaged ||
                              problem.kind == PictureFault::Empty;
    const PictureShape shape{problem.size.width(), problem.size.height()};
    return (holdsPicture ? "This picture " : "This file ") +
           QString::fromStdString(pictureFaultReason(problem.kind, shape, {}));
}
