#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// Opens a picture file for a preview, as loadPicture does (32-bit RGB, EXIF orientation
// applied, a file that does not decode or is damaged gives a null image), but where the format can
// decode at a reduced size (JPEG, by scaling its DCT), at the smallest such size that is still at
// least `atLeast` on both axes: a preview of that size looks the same as one made from the full
// decode, at a fraction of its cost. Other formats decode at full size, as they cannot decode
// smaller.
QImage loadPictureForPreview(const QString &path, QSize atLeast);
