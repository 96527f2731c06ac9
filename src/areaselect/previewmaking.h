#pragma once

#include "platform/picturefault.h"

#include <QImage>
#include <QSize>
#include <QString>

// The window's 400 x 400 previews: the whole picture stretched over the preview, each axis on its
// own, so that a canvas position divided by 400 is a fraction of the picture.
QImage previewOf(const QImage &picture);

// The preview of a picture file, read at the smallest size that still covers the preview; null
// for a file that is no picture.
QImage previewOfFile(const QString &path);

// What making a file's preview costs, read from the file's header alone. A quick one takes a
// small part of a screen frame, so its preview need not be kept: it can be made again whenever
// it is shown. None is made of a file that is no picture, nor of a picture that cannot stand
// beside a centre image of `centre` (another size, another way up): it is no photograph of the
// scan, and may claim a picture of any size.
enum class PreviewCost { NoPreview, Quick, Slow };
PreviewCost previewCostOf(const QString &path, const PictureShape &centre = {});
