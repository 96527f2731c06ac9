/*
 * Makes and converts the window's pictures as 32-bit RGB and hands the core raw pixel views of
 * them. A view is made only for an RGB32 or ARGB32 picture, so the core can read each pixel as one
 * 32-bit word.
 */
#include "platform/pictureviews.h"

#include <cstdint>

QImage newPicture(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::white);
    return picture;
}

QImage asRgb32(const QImage &picture) {
    if (picture.isNull() || picture.format() == QImage::Format_RGB32)
        return picture;
    return picture.convertToFormat(QImage::Format_RGB32);
}

namespace {
bool isRgb32(const QImage &picture) {
    return !picture.isNull() &&
           (picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32);
}
} // namespace

ImageView viewOf(const QImage &picture) {
    if (!isRgb32(picture))
        return {};
    // The stride is given in pixels, bytesPerLine divided by four, as the view steps from row to
    // row by whole 32-bit words.
    return {reinterpret_cast<const std::uint32_t *>(picture.constBits()), picture.width(),
            picture.height(), static_cast<int>(picture.bytesPerLine() / 4)};
}

MutableImageView mutableViewOf(QImage &picture) {
    if (!isRgb32(picture))
        return {};
    return {reinterpret_cast<std::uint32_t *>(picture.bits()), picture.width(), picture.height(),
            static_cast<int>(picture.bytesPerLine() / 4)};
}
