#pragma once

#include <QImage>

// Pictures of the scan: 80 x 60 pixels, rotation axis at x = 60 in every row, a red laser line
// 3 pixels wide on rows 3 to 56 on a dark background.
constexpr int scanWidth = 80;
constexpr int scanHeight = 60;
constexpr double axisX = 60.0;
constexpr int gridRows = 10; // 6 image rows per grid row

inline QImage segmentPicture(int lineX, int width = scanWidth, int height = scanHeight) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(qRgb(20, 12, 16));
    for (int y = 3; y <= height - 4; ++y)
        for (int x = lineX - 1; x <= lineX + 1; ++x)
            picture.setPixel(x, y, qRgb(250, 40, 30));
    return picture;
}
