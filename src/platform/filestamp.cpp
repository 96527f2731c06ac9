/*
 * Reads a file's device, inode, size and nanosecond write time with stat, which follows links, so
 * that two reads of one path can be compared to tell whether the file changed.
 */
#include "platform/filestamp.h"

#include "platform/filenames.h"

#include <sys/stat.h>

std::optional<FileStamp> fileStamp(const QString &path) {
    struct stat status {};
    if (::stat(nativeFileName(path).constData(), &status) != 0)
        return std::nullopt;
    return FileStamp{static_cast<unsigned long long>(status.st_dev),
                     static_cast<unsigned long long>(status.st_ino),
                     static_cast<long long>(status.st_size),
                     static_cast<long long>(status.st_mtim.tv_sec),
                     static_cast<long long>(status.st_mtim.tv_nsec)};
}
