#pragma once

// Draws a small turntable scan in code: a centre image with the laser on a tilted rotation axis,
// an edge image with the laser at a known distance from the axis, and segment images of a solid
// of revolution whose radius profile is known. The laser is a soft-edged red line on a noisy
// dark background.

#include <QDir>
#include <QImage>
#include <QString>
#include <cmath>
#include <functional>
#include <random>

struct SyntheticScan {
    int width = 480;
    int height = 360;
    double axisTopX = 300.0; // rotation axis x at image row 0
    double axisShift = 0.04; // axis x pixels per image row (tilt)
    int objectTop = 40;      // first and last image rows of the object
    int objectBottom = 320;
    double pixelsPerMetre = 2000.0;
    double edgeDistance = 0.06; // metres from the axis to the edge line
    double objectHeightMetres = 0.14;
    // Radius in metres at a height fraction t (0 at the top row, 1 at the bottom row).
    std::function<double(double)> radius = [](double t) { return 0.05 + 0.02 * std::sin(t * 3.0); };
    double lineSigma = 1.6; // half width of the soft laser line, in pixels
    int lineRed = 215;      // red the laser adds at the line's middle; about 60 for a dim laser
    unsigned seed = 7;
    // An object that is no solid of revolution, so that each photograph belongs to its own
    // angle: segment image i has the radius above plus wobble * cos(i * 360 / wobbleTurn
    // degrees), in metres. 0 for a solid of revolution, whose photographs all look alike.
    double wobble = 0.0;
    int wobbleTurn = 24;

    double axisX(double row) const { return axisTopX + axisShift * row; }
    double heightFraction(int row) const {
        return double(row - objectTop) / double(objectBottom - objectTop);
    }
    double radiusAtRow(int row) const { return radius(heightFraction(row)); }
    // The radius that segment image `index` (from 0) shows at image row `row`.
    double segmentRadiusAtRow(int row, int index) const {
        return radiusAtRow(row) + wobble * std::cos(index * 2.0 * 3.141592653589793 / wobbleTurn);
    }

    // Where exp(-d * d) times any red adds less than 1e-10: nothing after rounding.
    static constexpr double farFromTheLine = 30.0;

    // A picture with the laser at x = lineX(row) on the rows from `top` to `bottom`.
    QImage draw(const std::function<double(int)> &lineX, int top, int bottom, unsigned salt) const {
        QImage image(width, height, QImage::Format_RGB32);
        std::mt19937 random(seed * 7919u + salt);
        std::uniform_int_distribution<int> noise(0, 45);
        for (int y = 0; y < height; ++y) {
            auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
            const bool lit = y >= top && y <= bottom;
            const double centre = lit ? lineX(y) : -1000.0;
            for (int x = 0; x < width; ++x) {
                int r = noise(random), g = noise(random), b = noise(random);
                const double d = (x - centre) / lineSigma;
                // Far from the line the glow rounds to nothing: the exponential is skipped there.
                if (d * d < farFromTheLine) {
                    const double glow = std::exp(-d * d);
                    r = std::min(255, r + int(std::lround(lineRed * glow)));
                    g = std::min(255, g + int(std::lround(30 * glow)));
                }
                row[x] = qRgb(r, g, b);
            }
        }
        return image;
    }

    QImage centreImage() const {
        return draw([this](int y) { return axisX(y); }, objectTop, objectBottom, 1);
    }
    QImage edgeImage() const {
        return draw([this](int y) { return axisX(y) - edgeDistance * pixelsPerMetre; }, 10,
                    height - 10, 2);
    }
    QImage segmentImage(int index) const {
        return draw([this, index](
                        int y) { return axisX(y) - segmentRadiusAtRow(y, index) * pixelsPerMetre; },
                    objectTop, objectBottom, 100u + unsigned(index));
    }

    // A picture saved as PNG without compression: noise does not compress, and packing it
    // would cost more than drawing it, in every test that writes a scan.
    static void savePng(const QImage &picture, const QString &path) {
        picture.save(path, "PNG", 100);
    }

    // Writes centre.png, edge.png and `segments` images into segments/ under `folder`.
    void writeTo(const QString &folder, int segments) const {
        QDir(folder).mkpath("segments");
        savePng(centreImage(), folder + "/centre.png");
        savePng(edgeImage(), folder + "/edge.png");
        for (int i = 0; i < segments; ++i)
            savePng(segmentImage(i),
                    QString("%1/segments/seg%2.png").arg(folder).arg(i, 4, 10, QChar('0')));
    }

    // As a capture script leaves a scan: one folder, segments/ under `folder`, holding the
    // photographs step_num1.png .. step_num<segments>.png, unpadded, beside centre.png and
    // edge.png.
    void writeNumberedTo(const QString &folder, int segments) const {
        QDir(folder).mkpath("segments");
        const QString into = folder + "/segments";
        savePng(centreImage(), into + "/centre.png");
        savePng(edgeImage(), into + "/edge.png");
        for (int i = 0; i < segments; ++i)
            savePng(segmentImage(i), QString("%1/step_num%2.png").arg(into).arg(i + 1));
    }
};
