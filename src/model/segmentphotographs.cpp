#include "model/segmentphotographs.h"

#include "model/missingphotographs.h"
#include "platform/filenames.h"
#include "platform/imageloader.h"
#include "platform/pictureproblem.h"

#include <QDir>
#include <QFileInfo>

namespace {

UnusablePhotograph photograph(const QString &path, PhotographProblem problem, QSize size = {}) {
    return {QDir::toNativeSeparators(path).toStdString(), problem, size.width(), size.height()};
}

QString canonical(const QString &path) {
    return path.isEmpty() ? QString() : QFileInfo(path).canonicalFilePath();
}

} // namespace

SegmentFiles segmentFiles(const QString &folder, const ChosenFiles &chosen) {
    const QString centre = canonical(chosen.centre);
    const QString edge = canonical(chosen.edge);
    const QString output = canonical(chosen.output);
    SegmentFiles segment;
    for (QString &path : listSegmentFiles(folder)) {
        const QString file = canonical(path);
        if (!file.isEmpty() && (file == centre || file == edge))
            ++segment.calibrationPictures;
        else if (file.isEmpty() || file != output)
            segment.files.push_back(std::move(path));
    }
    return segment;
}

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
    case PictureProblem::Empty:
        return photograph(path, PhotographProblem::Empty);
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

bool isNoPicture(const QString &path) {
    return !pictureSize(path).isValid() && pictureProblem(path).kind == PictureProblem::NotAPicture;
}

std::vector<QString> photographFiles(const std::vector<QString> &files, int upTo) {
    std::vector<QString> photographs;
    for (std::size_t i = 0; i < files.size() && std::ssize(photographs) < upTo; ++i)
        if (!isNoPicture(files[i]))
            photographs.push_back(files[i]);
    return photographs;
}

PhotographsCheck checkPhotographs(const QString &folder, const ChosenFiles &chosen, int photographs,
                                  QSize centre) {
    PhotographsCheck check;
    std::vector<std::string> names;
    for (const QString &path : segmentFiles(folder, chosen).files) {
        if (check.found >= photographs)
            return check;
        const QSize size = pictureSize(path);
        if ((check.unusable = unusablePhotograph(path, size, centre)))
            return check;
        if (!size.isValid())
            continue; // no picture: it takes no angle
        if (pictureDataEndsEarly(path)) {
            check.unusable = photograph(path, PhotographProblem::Damaged);
            return check;
        }
        ++check.found;
        names.push_back(QFileInfo(path).fileName().toStdString());
    }
    if (check.found < photographs)
        check.missing = missingNumberedNames(names, photographs - check.found);
    return check;
}
