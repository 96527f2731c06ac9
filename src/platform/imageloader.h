#pragma once

#include "platform/jpegdecode.h"
#include "platform/picturefault.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QString>

#include <optional>
#include <span>

// The reader for `path` as every picture is read: the file opened by the bytes of its name, its
// format told by its content (never by its name alone), turned by its EXIF orientation, within
// the allocation limit. A file that does not open leaves the reader without a device: it reads
// nothing.
class PictureReader {
  public:
    explicit PictureReader(const QString &path);
    QImageReader &reader() { return reader_; }

    // The file starts as a JPEG does: it is read by libjpeg itself (see jpegdecode.h), not by
    // Qt's reader.
    bool isJpeg() const { return jpeg_; }

    // The file's EXIF orientation as EXIF numbers it (1 without one).
    int orientation();

    // The size the picture decodes to, before any turn, from its header alone: nothing is
    // decoded and nothing allocated for the picture. Invalid when the header gives none.
    QSize storedSize();

    // True for a file whose picture data stops before its end: a JPEG cut short, a BMP shorter
    // than its header says, a GIF without its trailer, an X bitmap short of its bytes. Qt's
    // readers decode such a file without an error, the missing rows filled with grey or left
    // blank, so it is asked here, after the read.
    bool dataEndsEarly();

    // The same, and nothing for a format whose end tells nothing without decoding it.
    std::optional<bool> endsEarly();

    // True when the file can hold a picture of `size` (see fileCanHoldPicture).
    bool fitsFile(QSize size) const;

    // The picture as 32-bit RGB, turned by its EXIF orientation; null when it does not decode
    // or its data is damaged (cut short, or picture data lost in the decoder). A JPEG is
    // decoded at the smallest eighth of its size that is at least `atLeast`; with `reuse`, see
    // loadPicture.
    QImage read(QImage *reuse = nullptr, QSize atLeast = {});

  private:
    std::span<const unsigned char> wholeFile();
    QImage readByQt(QImage *reuse);
    const JpegHeader &jpegHeader(); // read once
    JpegHeader headerFromStart();

    QFile file_; // outlives the reader that reads it
    QImageReader reader_;
    bool jpeg_ = false;
    bool gif_ = false;
    bool xbm_ = false;
    QByteArray bytes_; // a JPEG's bytes, read once
    std::optional<JpegHeader> jpegHeader_;
    std::optional<QImage> decoded_; // read to learn its size, for read() to hand over
};

// Opens a picture file as a 32-bit RGB image with its EXIF orientation applied.
// Large photographs open (Qt's default allocation limit is lifted to a bound that still
// refuses absurd headers); a file that does not decode or is damaged (see PictureReader::read)
// gives a null image: "not a picture".
QImage loadPicture(const QString &path);

// The same, for a series of photographs of one size: a picture with the size of `reuse` that
// needs no turning is decoded straight into reuse's pixels when nothing else shares them, which
// spares a fresh allocation (and the page faults of first touching it) for every photograph.
// Any other picture is decoded into a new image and `reuse` is left as it was. The result
// shares reuse's pixels when they were used; a file that does not decode gives a null image and
// may have overwritten part of `reuse`. `orientation` is set to the file's EXIF orientation.
QImage loadPicture(const QString &path, QImage &reuse, int &orientation);

// The largest decoded picture accepted, in megabytes.
constexpr int pictureAllocationLimitMb = 1024;

// True when the file's picture data ends early (see PictureReader::dataEndsEarly).
bool pictureDataEndsEarly(const QString &path);

// How loadPicture would read the file, from its header alone: its size with the EXIF
// orientation applied, and that orientation; an empty shape when it is no picture that can be
// read.
PictureShape pictureShape(const QString &path);

// The size of pictureShape.
QSize pictureSize(const QString &path);
