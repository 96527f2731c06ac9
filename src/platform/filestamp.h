#pragma once

#include <QString>
#include <optional>

// What tells one version of a file from another without reading it: the file itself (its device
// and inode, which a new file of the same name or one renamed over it does not share), its size,
// and the time of its last write to the nanosecond (which a write in place changes).
struct FileStamp {
    unsigned long long device = 0;
    unsigned long long inode = 0;
    long long size = 0;
    long long modifiedSeconds = 0;
    long long modifiedNanoseconds = 0;

    bool operator==(const FileStamp &) const = default;
};

// The stamp of the file at `path`, through any symbolic links; nothing when it cannot be read.
std::optional<FileStamp> fileStamp(const QString &path);
