/*
 * Sorts a folder's files into segment photographs. segmentFiles lists the candidates and drops the
 * chosen calibration and model files by canonical path. photographFiles keeps the first pictures
 * among them. checkPhotographs reads headers until the wanted count is reached, stamping each
 * usable file and returning at the first one that stops the run. unusablePhotograph tells, from a
 * decoded shape or a failed read, whether a file stops the run or is just no picture. Each loop
 * reports its file numbers through the optional CheckProgress, whose true answer ends it.
 */
#include "model/segmentphotographs.h"

#include "platform/filenames.h"
#include "platform/imageloader.h"
#include "platform/pictureproblem.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace {

UnusablePhotograph photograph(const QString &path, PictureFault problem, PictureShape shape = {}) {
    return {QDir::toNativeSeparators(path).toStdString(), problem, shape};
}

QString canonical(const QString &path) {
    // An empty path stays empty, so a choice left blank matches no file; canonicalFilePath is also
    // empty for a file that does not exist.
    return path.isEmpty() ? QString() : QFileInfo(path).canonicalFilePath();
}

// How many files a check for `photographs` pictures expects to read: more are read when some are
// no pictures.
int filesToRead(const std::vector<QString> &files, int photographs) {
    // A negative count reads as 0. Example: 10 files and 4 wanted give 4; 3 files and 4 wanted
    // give 3.
    return static_cast<int>(std::min<std::size_t>(files.size(), std::max(photographs, 0)));
}

} // namespace

SegmentFiles segmentFiles(const QString &folder, const ChosenFiles &chosen) {
    const QString centre = canonical(chosen.centre);
    const QString edge = canonical(chosen.edge);
    const QString output = canonical(chosen.output);
    SegmentFiles segment;
    for (QString &path : listSegmentFiles(folder)) {
        const QString file = canonical(path);
        // A file whose canonical path is empty is never taken for a calibration picture or for the
        // model file, so it stays in the list.
        if (!file.isEmpty() && (file == centre || file == edge))
            ++segment.calibrationPictures;
        else if (file.isEmpty() || file != output)
            segment.files.push_back(std::move(path));
    }
    return segment;
}

std::optional<UnusablePhotograph> unusablePhotograph(const QString &path, PictureShape decoded,
                                                     PictureShape centre) {
    if (decoded.known()) {
        // A picture that decodes but differs from the centre's size or orientation stops the run,
        // and its decoded shape goes with the fault.
        if (const std::optional<PictureFault> fault = shapeFault(decoded, centre))
            return photograph(path, *fault, decoded);
        return std::nullopt;
    }
    const PictureProblem problem = pictureProblem(path);
    // A file that fails to read and is no picture at all is left out rather than stopping the run.
    if (problem.kind == PictureFault::NotAPicture)
        return std::nullopt;
    return photograph(path, problem.kind, {problem.size.width(), problem.size.height()});
}

bool isNoPicture(const QString &path) {
    return !pictureSize(path).isValid() && pictureProblem(path).kind == PictureFault::NotAPicture;
}

std::vector<QString> photographFiles(const std::vector<QString> &files, int upTo,
                                     const CheckProgress &fileReached) {
    std::vector<QString> photographs;
    const int expected = filesToRead(files, upTo);
    // The loop ends once `upTo` pictures are found. More files than `expected` are read when some
    // are no pictures, so the reported number can pass it.
    for (std::size_t i = 0; i < files.size() && std::ssize(photographs) < upTo; ++i) {
        if (fileReached && fileReached(static_cast<int>(i) + 1, expected))
            break;
        if (!isNoPicture(files[i]))
            photographs.push_back(files[i]);
    }
    return photographs;
}

PhotographsCheck checkPhotographs(const QString &folder, const ChosenFiles &chosen, int photographs,
                                  PictureShape centre, const CheckProgress &fileReached) {
    PhotographsCheck check;
    const std::vector<QString> files = segmentFiles(folder, chosen).files;
    const int expected = filesToRead(files, photographs);
    for (std::size_t index = 0; index < files.size(); ++index) {
        const QString &path = files[index];
        // Once enough photographs are named, every later file name goes to `past` unread, and the
        // check ends.
        if (std::ssize(check.names) >= photographs) {
            for (std::size_t after = index; after < files.size(); ++after)
                check.past.push_back(QFileInfo(files[after]).fileName().toStdString());
            return check;
        }
        if (fileReached && fileReached(static_cast<int>(index) + 1, expected))
            return check;
        // Stamped before it is read: any change after the stamp shows to the run.
        const std::optional<FileStamp> stamp = fileStamp(path);
        const PictureShape shape = pictureShape(path);
        // The assignment keeps the fault in the result as well as ending the check.
        if ((check.unusable = unusablePhotograph(path, shape, centre)))
            return check;
        // An unknown shape that was not unusable is a file that is no picture: it gets no name and
        // no stamp.
        if (!shape.known())
            continue; // no picture: it takes no angle
        // A header that reads fine but whose data is cut short is still Damaged; its shape is left
        // empty.
        if (pictureDataEndsEarly(path)) {
            check.unusable = photograph(path, PictureFault::Damaged);
            return check;
        }
        // Without a stamp the photograph is still named, but it has no entry in `seen`.
        if (stamp)
            check.seen.emplace(path, *stamp);
        check.names.push_back(QFileInfo(path).fileName().toStdString());
    }
    return check;
}
