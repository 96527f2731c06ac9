#pragma once

#include "platform/imageview.h"

#include <QImage>

// The window's pictures are 32-bit RGB images; the core sees them through these views.

// A new picture, filled white as every new picture is.
QImage newPicture(int width, int height);

// The picture as a 32-bit RGB image (shared, not copied, when it already is one).
QImage asRgb32(const QImage &picture);

// Views of a 32-bit RGB picture; a null view for a null picture.
ImageView viewOf(const QImage &picture);
MutableImageView mutableViewOf(QImage &picture);
