#include "model/segmentphotographs.h"

#include "platform/filenames.h"
#include "platform/imageloader.h"
#include "platform/pictureproblem.h"

#include <QDir>
#include <QFileInfo>

namespace {

UnusablePhotograph photograph(const QString &path, PictureFault problem, PictureShape shape = {}) {
    return {QDir::toNativeSeparators(path).toStdString(), problem, shape};
}

} // namespace

std::optional<UnusablePhotograph> unusablePhotograph(const QString &path, PictureShape decoded,
                                                     PictureShape centre) {
    if (decoded.known()) {
        if (const std::optional<PictureFault> fault = shapeFault(decoded, centre))
            return photograph(path, *fault, decoded);
        return std::nullopt;
    }
    const PictureProblem problem = pictureProblem(path);
    if (problem.kind == PictureFault::NotAPicture)
        return std::nullopt;
    return photograph(path, problem.kind, {problem.size.width(), problem.size.height()});
}

std::optional<UnusablePhotograph> firstUnusablePhotograph(const QString &folder,
                                                          const QString &output, int photographs,
                                                          PictureShape centre) {
    int taken = 0;
    for (const QString &path : listSegmentFiles(folder)) {
        if (taken >= photographs)
            break;
        if (isModelFile(path, output))
            continue;
        const PictureShape shape = pictureShape(path);
        if (auto unusable = unusablePhotograph(path, shape, centre))
            return unusable;
        if (!shape.known())
            continue; // no picture: it takes no angle
        if (pictureDataEndsEarly(path))
            return photograph(path, PictureFault::Damaged);
        ++taken;
    }
    return std::nullopt;
}

bool isModelFile(const QString &path, const QString &output) {
    const QString model = QFileInfo(output).canonicalFilePath();
    return !model.isEmpty() && QFileInfo(path).canonicalFilePath() == model;
}
