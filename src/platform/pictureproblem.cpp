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
        return {PictureProblem::Unreadable, {}};
    // An empty file named like a picture is a copy that never got its bytes; an empty file of
    // another name is no picture.
    if (file.size() == 0 && hasPictureName(path))
        return {PictureProblem::Empty, {}};
    const QSize size = pictureSize(path);
    // Pictures are held as 32-bit pixels.
    const qint64 bytes = qint64(size.width()) * size.height() * 4;
    if (size.isValid() && bytes > qint64(pictureAllocationLimitMb) * 1024 * 1024)
        return {PictureProblem::TooLarge, size};
    // A header that reads, with a picture that does not decode (or a JPEG cut short).
    if (size.isValid())
        return {PictureProblem::Damaged, size};
    if (looksLikePicture(path, file))
        return {PictureProblem::UnknownFormat, {}};
    return {PictureProblem::NotAPicture, {}};
}

QString pictureRefusalText(const QString &path) {
    const PictureProblem problem = pictureProblem(path);
    if (problem.kind == PictureProblem::Empty)
        return "This picture is empty: the file holds no bytes, as in a copy that was never "
               "finished. Copy it again from the camera.";
    if (problem.kind == PictureProblem::Damaged)
        return "This picture is damaged: its picture data ends early or is corrupt, as in a copy "
               "that was cut short. Copy it again from the camera.";
    if (problem.kind != PictureProblem::TooLarge)
        return "Unable to open image";
    return QString("This picture is too large to open: %1 x %2 pixels.")
        .arg(problem.size.width())
        .arg(problem.size.height());
}
