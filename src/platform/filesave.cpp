#include "platform/filesave.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

SaveFailure failure(SaveProblem problem, const QString &otherwise = {}) {
    const std::string text = saveProblemText(problem);
    return {problem, text.empty() ? otherwise : QString::fromStdString(text)};
}

// Qt's own error text is often "Unknown error" (a short write on a full disk), so the system's
// error number is read at the failing step; when it tells nothing, the folder and the room left
// on its disk do.
SaveFailure failureOf(int errorNumber, const QSaveFile &file, qint64 size) {
    SaveProblem problem = saveProblemOf(errorNumber);
    if (problem == SaveProblem::Other) {
        const QString folder = QFileInfo(file.fileName()).absolutePath();
        if (!QFileInfo(folder).isDir())
            problem = SaveProblem::MissingFolder;
        else if (const QStorageInfo disk(folder); disk.isValid() && disk.bytesAvailable() < size)
            problem = SaveProblem::DiskFull;
    }
    // Qt's text is the last resort: the system's words for its error number come first.
    const QString systemWords =
        errorNumber != 0 ? QString::fromLocal8Bit(std::strerror(errorNumber)) : QString();
    return failure(problem, systemWords.isEmpty() ? file.errorString() : systemWords);
}

// What stands at the path itself: a folder or a device is never written over.
std::optional<SaveFailure> targetProblem(const QFileInfo &target) {
    // QFileInfo follows links: a link to /dev/null is a device here, and is never renamed over.
    if (target.isDir())
        return failure(SaveProblem::IsAFolder);
    if (target.exists() && !target.isFile())
        return failure(SaveProblem::NotAFile);
    return std::nullopt;
}

} // namespace

std::optional<SaveFailure> writeProblem(const QString &path) {
    const QFileInfo target(path);
    if (auto problem = targetProblem(target))
        return problem;
    // The new text is written beside the file and renamed over it: the folder must take a new
    // file. Asked with the rights this program runs with, as the writing will be.
    const QString folder =
        QFileInfo(target.canonicalFilePath().isEmpty() ? target.absoluteFilePath()
                                                       : target.canonicalFilePath())
            .absolutePath();
    if (!QFileInfo(folder).isDir())
        return failure(SaveProblem::MissingFolder);
    errno = 0;
    if (::faccessat(AT_FDCWD, QFile::encodeName(folder).constData(), W_OK | X_OK, AT_EACCESS) !=
        0) {
        const int error = errno;
        return failure(saveProblemOf(error), QString::fromLocal8Bit(std::strerror(error)));
    }
    return std::nullopt;
}

std::optional<SaveFailure> saveWholeFile(const QString &path, const QByteArray &bytes) {
    const QFileInfo target(path);
    if (auto problem = targetProblem(target))
        return problem;

    QSaveFile file(path);
    errno = 0;
    // Unbuffered: a write that a full disk cuts short must show here. Buffered, the cut comes in
    // commit's flush, and commit then puts the shortened file in place of the earlier one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failureOf(errno, file, bytes.size());
    errno = 0;
    if (file.write(bytes) != bytes.size() || file.error() != QFileDevice::NoError) {
        const SaveFailure failed = failureOf(errno, file, bytes.size());
        file.cancelWriting();
        return failed;
    }
    errno = 0;
    if (!file.commit())
        return failureOf(errno, file, bytes.size());
    return std::nullopt;
}
