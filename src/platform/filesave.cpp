#include "platform/filesave.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>
#include <cerrno>
#include <cstring>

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

} // namespace

std::optional<SaveFailure> saveWholeFile(const QString &path, const QByteArray &bytes) {
    // QFileInfo follows links: a link to /dev/null is a device here, and is never renamed over.
    const QFileInfo target(path);
    if (target.isDir())
        return failure(SaveProblem::IsAFolder);
    if (target.exists() && !target.isFile())
        return failure(SaveProblem::NotAFile);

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
