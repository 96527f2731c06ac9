#pragma once

#include <QFile>
#include <QString>
#include <string>
#include <vector>

// File names as the file system gives them. A name that is not valid UTF-8 (a byte such as 0xff
// from another system) has no QString of its own: each byte that does not decode is kept as one
// unpaired surrogate U+DC80..U+DCFF, which valid UTF-8 never gives, so the name goes back to
// the same bytes and the file opens.
QString fileNameFromNative(const std::string &bytes);
QByteArray nativeFileName(const QString &name);

// Opens a regular file for reading by the bytes of its name (through links). A pipe, a socket or
// a device is not opened, and opening never waits.
bool openForReading(QFile &file, const QString &path);

// True for a pipe, a socket or a device (through links): a file that holds no picture, whatever
// its name.
bool isPipeOrDevice(const QString &path);

// The segment images of a folder (the folder listing's rule), each named as above.
std::vector<QString> listSegmentFiles(const QString &folder);
