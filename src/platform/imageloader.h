#pragma once

#include <QImage>
#include <QString>

// Opens a picture file as a 32-bit RGB image with its EXIF orientation applied.
// Large photographs open (Qt's default allocation limit is lifted to a bound that still
// refuses absurd headers); a file that does not decode gives a null image: "not a picture".
QImage loadPicture(const QString &path);

// The largest decoded picture accepted, in megabytes.
constexpr int pictureAllocationLimitMb = 1024;

// The size loadPicture would give the file, from its header alone (the EXIF orientation
// applied); an empty size when it is no picture that can be read.
QSize pictureSize(const QString &path);
