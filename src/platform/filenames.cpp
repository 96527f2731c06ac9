#include "platform/filenames.h"

#include "platform/folderlisting.h"

#include <QByteArrayView>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char16_t escapeBase = 0xDC00;

bool isEscape(const QString &name, qsizetype i) {
    const QChar c = name[i];
    const bool pairedLow = c.isLowSurrogate() && i > 0 && name[i - 1].isHighSurrogate();
    return c.unicode() >= escapeBase + 0x80 && c.unicode() <= escapeBase + 0xFF && !pairedLow;
}

} // namespace

QString fileNameFromNative(const std::string &bytes) {
    const QByteArrayView all(bytes.data(), static_cast<qsizetype>(bytes.size()));
    if (all.isValidUtf8())
        return QFile::decodeName(all.toByteArray());
    QString name;
    qsizetype i = 0;
    while (i < all.size()) {
        // The shortest prefix that is valid UTF-8 is one character; none up to four bytes is a
        // byte that does not decode.
        qsizetype length = 0;
        for (qsizetype k = 1; k <= 4 && i + k <= all.size() && length == 0; ++k)
            if (all.sliced(i, k).isValidUtf8())
                length = k;
        if (length > 0) {
            name += QString::fromUtf8(all.sliced(i, length));
            i += length;
        } else {
            name += QChar(char16_t(escapeBase + static_cast<unsigned char>(all[i])));
            ++i;
        }
    }
    return name;
}

QByteArray nativeFileName(const QString &name) {
    QByteArray bytes;
    qsizetype start = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (!isEscape(name, i))
            continue;
        bytes += QFile::encodeName(name.sliced(start, i - start));
        bytes += char(name[i].unicode() - escapeBase);
        start = i + 1;
    }
    return bytes + QFile::encodeName(name.sliced(start));
}

bool openForReading(QFile &file, const QString &path) {
    // Opened without waiting, so a pipe (which would wait for a writer for good) or a device is
    // refused before anything is read; the regular file then reads as usual.
    const int descriptor =
        ::open(nativeFileName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0)
        return false;
    struct stat status {};
    const bool regular = ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
    if (regular && ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK) == 0 &&
        file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return true;
    ::close(descriptor);
    return false;
}

bool isPipeOrDevice(const QString &path) {
    struct stat status {};
    return ::stat(nativeFileName(path).constData(), &status) == 0 && !S_ISREG(status.st_mode) &&
           !S_ISDIR(status.st_mode);
}

std::vector<QString> listSegmentFiles(const QString &folder) {
    std::vector<QString> paths;
    for (const std::string &path : listSegmentFiles(nativeFileName(folder).toStdString()))
        paths.push_back(fileNameFromNative(path));
    return paths;
}
