#pragma once

#include <QSize>
#include <QString>

// Why a picture file gave no image. Asked only after the loader failed, so the loading itself
// stays as fast as it is.
struct PictureProblem {
    enum Kind {
        Unreadable,    // the file cannot be opened: gone, its folder gone, or no permission
        Empty,         // named like a picture, and 0 bytes long
        TooLarge,      // more pixels than the loader may hold
        Damaged,       // its header reads, its picture data ends early or is corrupt
        UnknownFormat, // named or made like a picture, but no reader reads it
        NotAPicture,
    };
    Kind kind = NotAPicture;
    QSize size; // the size the file claims, when it tells one
};

PictureProblem pictureProblem(const QString &path);

// The message that refuses a picture chosen to open: its size when it is too large to open, that
// it is damaged or empty when it is, otherwise "Unable to open image".
QString pictureRefusalText(const QString &path);
