#pragma once

#include <QImage>
#include <random>

// A 32-bit picture of random colours: every pixel differs from its neighbours, so a pixel taken
// from the wrong place shows.
inline QImage noisePicture(int width, int height, unsigned seed) {
    std::mt19937 random(seed);
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto *row = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < width; ++x)
            row[x] = 0xff000000u | (random() & 0xffffffu);
    }
    return picture;
}
