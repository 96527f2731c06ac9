#include "platform/pictureproblem.h"

#include "platform/filenames.h"
#include "platform/imageloader.h"

#include <QFile>

PictureProblem pictureProblem(const QString &path) {
    if (QFile file; !openForReading(file, path))
        return {PictureProblem::Unreadable, {}};
    const QSize size = pictureSize(path);
    // Pictures are held as 32-bit pixels.
    const qint64 bytes = qint64(size.width()) * size.height() * 4;
    if (size.isValid() && bytes > qint64(pictureAllocationLimitMb) * 1024 * 1024)
        return {PictureProblem::TooLarge, size};
    return {PictureProblem::NotAPicture, size};
}

QString pictureRefusalText(const QString &path) {
    const PictureProblem problem = pictureProblem(path);
    if (problem.kind != PictureProblem::TooLarge)
        return "Unable to open image";
    return QString("This picture is too large to open: %1 x %2 pixels.")
        .arg(problem.size.width())
        .arg(problem.size.height());
}
