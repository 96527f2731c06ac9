#pragma once

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QString>

// The reader for `path` as every picture is read: the file opened by the bytes of its name,
// turned by its EXIF orientation, within the allocation limit. A file that does not open
// leaves the reader without a device: it reads nothing.
class PictureReader {
  public:
    explicit PictureReader(const QString &path);
    QImageReader &reader() { return reader_; }

    // True for a JPEG whose data stops before its end: a copy cut short. Qt's reader decodes
    // such a file without an error, the missing rows filled with grey, so it is asked here,
    // after the read.
    bool dataEndsEarly();

  private:
    QFile file_; // outlives the reader that reads it
    QImageReader reader_;
};

// Opens a picture file as a 32-bit RGB image with its EXIF orientation applied.
// Large photographs open (Qt's default allocation limit is lifted to a bound that still
// refuses absurd headers); a file that does not decode, or a JPEG whose data ends early, gives a
// null image: "not a picture".
QImage loadPicture(const QString &path);

// The same, for a series of photographs of one size: a picture with the size of `reuse` that
// needs no turning is decoded straight into reuse's pixels when nothing else shares them, which
// spares a fresh allocation (and the page faults of first touching it) for every photograph.
// Any other picture is decoded into a new image and `reuse` is left as it was. The result
// shares reuse's pixels when they were used; a file that does not decode gives a null image and
// may have overwritten part of `reuse`.
QImage loadPicture(const QString &path, QImage &reuse);

// The largest decoded picture accepted, in megabytes.
constexpr int pictureAllocationLimitMb = 1024;

// True when the file is a JPEG whose data ends early (see PictureReader::dataEndsEarly).
bool pictureDataEndsEarly(const QString &path);

// The size loadPicture would give the file, from its header alone (the EXIF orientation
// applied); an empty size when it is no picture that can be read.
QSize pictureSize(const QString &path);
