#pragma once

#include "platform/picturefault.h"

#include <QSize>
#include <QString>

// Why a picture file gave no image. Asked only after the loader failed, so the loading itself
// stays as fast as it is.
struct PictureProblem {
    PictureFault kind = PictureFault::NotAPicture; // one of the faults of the file itself
    QSize size;                                    // the size the file claims, when it tells one
};

PictureProblem pictureProblem(const QString &path);

// The message that refuses a picture chosen to open: the sentence of its fault, or "Unable to
// open image" for a file that is no picture at all.
QString pictureRefusalText(const QString &path);
