#include "model/segmentphotographs.h"

#include "platform/filenames.h"
#include "platform/imageloader.h"
#include "platform/pictureproblem.h"

#include <QDir>
#include <QFileInfo>

namespace {

UnusablePhotograph photograph(const QString &path, PhotographProblem problem, QSize size = {}) {
    return {QDir::toNativeSeparators(path).toStdString(), problem, size.width(), size.height()};
}

} // namespace

std::optional<UnusablePhotograph> unusablePhotograph(const QString &path, QSize decoded,
                                                     QSize centre) {
    if (decoded.isValid())
        return centre.isEmpty() || decoded == centre
                   ? std::nullopt
                   : std::optional(photograph(path, PhotographProblem::OtherSize, decoded));
    const PictureProblem problem = pictureProblem(path);
    switch (problem.kind) {
    case PictureProblem::Unreadable:
        return photograph(path, PhotographProblem::CannotOpen);
    case PictureProblem::TooLarge:
        return photograph(path, PhotographProblem::TooLarge, problem.size);
    case PictureProblem::Damaged:
        return photograph(path, PhotographProblem::Damaged);
    case PictureProblem::UnknownFormat:
        return photograph(path, PhotographProblem::UnknownFormat);
    case PictureProblem::NotAPicture:
        break;
    }
    return std::nullopt;
}

std::optional<UnusablePhotograph> firstUnusablePhotograph(const QString &folder,
                                                          const QString &output, int photographs,
                                                          QSize centre) {
    int taken = 0;
    for (const QString &path : listSegmentFiles(folder)) {
        if (taken >= photographs)
            break;
        if (isModelFile(path, output))
            continue;
        const QSize size = pictureSize(path);
        if (auto unusable = unusablePhotograph(path, size, centre))
            return unusable;
        if (!size.isValid())
            continue; // no picture: it takes no angle
        if (pictureDataEndsEarly(path))
            return photograph(path, PhotographProblem::Damaged);
        ++taken;
    }
    return std::nullopt;
}

bool isModelFile(const QString &path, const QString &output) {
    const QString model = QFileInfo(output).canonicalFilePath();
    return !model.isEmpty() && QFileInfo(path).canonicalFilePath() == model;
}
