// Measures where an area starts to count as "lit across" or "lit wide" on photographs as people
// take them: a turntable scan of a dark object in a dim room, the laser line dim (its brightest
// pixel near R = 100) or bright, sensor noise, a few bright dots of dust, saved as JPEG and read
// back. Sound scans besides: a wide saturated line, a small object in a wide area, a turntable's
// bright rim in every photograph; and scans spoiled by a lamp or daylight over half the area's
// width, from one side or as a gradient. For each colour range from 0 to 100 it prints, over the
// traced rows of the segment area:
//
//   span%   rows lit across as the program counts them: their first and last lit pixels lie nine
//           tenths of the area's width apart or more (the line finder's own left and right scans)
//   wide%   rows lit wide as the program counts them: first to last lit pixel a quarter of the
//           area's width or more
//   count%  rows with nine tenths of the area's pixels lit (a second pass over every pixel)
//   medspan the median width from the first to the last lit pixel, as a part of the area's width
//   p99     the same width that 99 in 100 traced rows stay below, and the widest
//   err     the mean distance in pixels from the traced position to the true line, object rows
//
// Under each table: the first range at which most rows count as lit across (the run refuses),
// the largest share of one photograph's rows lit across among the ranges that trace the line,
// and the margin of the lit-wide test: the largest share of rows lit wide in one photograph whose
// trace finds the line (19 of 20 of its rows within 2 px of it, a few dots of dust aside), and the
// smallest in one whose trace misses it (most rows more than 5 px off) without being lit across
// (the run refuses a photograph from a half). A range a step short of lighting the area across
// falls between the two: it is neither.
//
//   measure_litacross [width=1600] [height=1200] [quality=90]

#include "platform/imageview.h"
#include "tracing/linefinder.h"
#include "tracing/litacross.h"
#include "tracing/littest.h"
#include "tracing/selectionrect.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

// Light besides the laser and the room's over the segment area, in every photograph.
enum class Lamp {
    None,
    FromLeft,  // a lamp beside the turntable: its light over the area's left half
    FromRight, // the same from the right
    Gradient,  // daylight from a window: brightest at the area's left, gone at its right
};

struct Scene {
    const char *name;
    double ambient;   // red of the lit backdrop, the room's light
    double linePeak;  // red the laser adds at the line's middle, before the camera's noise
    double lineSigma; // the line's half width in pixels
    bool dust;        // dust and glints: small bright spots
    Lamp lamp = Lamp::None;
    double lampRed = 0.0;        // red the lamp adds where it is brightest
    double objectScale = 1.0;    // the vase's radius against the usual one
    bool turntableRim = false;   // a bright band across the picture where the rim catches light
    bool wholeWidthArea = false; // the area drawn over the picture's whole width
};

// The segment area as users draw it: the object's side of the axis with a margin, the object's
// height and some backdrop above and below; or, for a small object, the whole width.
SelectionRect areaOf(const Scene &scene) {
    return scene.wholeWidthArea ? SelectionRect{0.02f, 0.05f, 0.98f, 0.95f}
                                : SelectionRect{0.12f, 0.05f, 0.55f, 0.95f};
}

// What the lamp adds at x, as a part of its brightest, over an area from `left` to `right`.
double lampShare(Lamp lamp, double x, double left, double right) {
    const double at = (x - left) / (right - left); // 0 at the area's left, 1 at its right
    const double soft = 0.04;                      // the edge of its light, as a part of the area
    switch (lamp) {
    case Lamp::None:
        return 0.0;
    case Lamp::FromLeft:
        return std::clamp((0.5 - at) / soft + 0.5, 0.0, 1.0);
    case Lamp::FromRight:
        return std::clamp((at - 0.5) / soft + 0.5, 0.0, 1.0);
    case Lamp::Gradient:
        return std::clamp(1.0 - at, 0.0, 1.0);
    }
    return 0.0;
}

struct Photograph {
    QImage picture;
    std::vector<double> lineX; // the true line per row, 0 off the object
};

double objectRadius(double t) { return 0.20 + 0.05 * std::sin(3.0 * t) - 0.04 * t; }

// A dark vase on a turntable before a backdrop, lit by the room, with the laser line on its
// left flank; `turn` turns the vase a little so each photograph differs.
Photograph photograph(const Scene &scene, int width, int height, int turn, int quality) {
    std::mt19937 random(1234u + 97u * unsigned(turn));
    std::normal_distribution<double> noise(0.0, 2.5);
    const double axis = width * 0.5;
    const int top = height / 8;
    const int bottom = height - height / 6;
    const SelectionRect area = areaOf(scene);
    const double areaLeft = width * double(area.startX);
    const double areaRight = width * double(area.finishX);
    Photograph shot;
    shot.lineX.assign(std::size_t(height), 0.0);
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        const bool onObject = y >= top && y <= bottom;
        const double t = double(y - top) / (bottom - top);
        const double radius =
            width * scene.objectScale * objectRadius(t) * (1.0 + 0.03 * std::sin(turn * 0.7));
        const double line = axis - radius * 0.97;
        if (onObject)
            shot.lineX[std::size_t(y)] = line;
        for (int x = 0; x < width; ++x) {
            const double dx = (x - width * 0.5) / width;
            const double dy = (y - height * 0.5) / height;
            const double vignette = 1.0 - 0.9 * (dx * dx + dy * dy);
            double r = scene.ambient * vignette;
            double g = r * 0.92;
            double b = r * 0.85;
            if (scene.turntableRim && y > bottom && y <= bottom + height / 40) {
                r = 235.0;
                g = 228.0;
                b = 220.0;
            } else if (y > bottom) { // the turntable, a little lighter
                r *= 1.25;
                g *= 1.25;
                b *= 1.2;
            } else if (onObject && std::abs(x - axis) < radius) {
                const double shade = std::sqrt(1.0 - std::pow((x - axis) / radius, 2.0));
                r = scene.ambient * (0.45 + 0.5 * shade);
                g = r * 0.95;
                b = r * 0.9;
            }
            if (const double lamp = scene.lampRed * lampShare(scene.lamp, x, areaLeft, areaRight);
                lamp > 0.0) {
                r += lamp;
                g += 0.85 * lamp;
                b += 0.6 * lamp;
            }
            if (onObject) {
                const double d = (x - line) / scene.lineSigma;
                const double glow = std::exp(-0.5 * d * d);
                r += scene.linePeak * glow;
                g += 0.12 * scene.linePeak * glow;
                b += 0.08 * scene.linePeak * glow;
            }
            const double grain = noise(random);
            auto level = [&](double v) {
                return std::clamp(int(std::lround(v + grain + 0.6 * noise(random))), 0, 255);
            };
            row[x] = qRgb(level(r), level(g), level(b));
        }
    }
    if (scene.dust) {
        std::uniform_int_distribution<int> atX(0, width - 1), atY(0, height - 1), size(0, 2);
        for (int s = 0; s < 14; ++s) {
            const int cx = atX(random), cy = atY(random), radius = size(random);
            for (int y = std::max(0, cy - radius); y <= std::min(height - 1, cy + radius); ++y)
                for (int x = std::max(0, cx - radius); x <= std::min(width - 1, cx + radius); ++x)
                    image.setPixel(x, y, qRgb(235, 225, 215));
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", quality);
    shot.picture.loadFromData(bytes, "JPEG");
    shot.picture = shot.picture.convertToFormat(QImage::Format_RGB32);
    return shot;
}

ImageView viewOf(const QImage &picture) {
    return {reinterpret_cast<const std::uint32_t *>(picture.constBits()), picture.width(),
            picture.height(), int(picture.bytesPerLine() / 4)};
}

// The colour a user picks: the brightest red on the line halfway down the object, as the zoom
// and click give it.
Color pickedColour(const Photograph &shot) {
    const int y = shot.picture.height() / 2;
    const int line = int(std::lround(shot.lineX[std::size_t(y)]));
    QRgb best = 0;
    for (int x = line - 6; x <= line + 6; ++x)
        if (qRed(shot.picture.pixel(x, y)) > qRed(best))
            best = shot.picture.pixel(x, y);
    return rgb(qRed(best), qGreen(best), qBlue(best));
}

struct Tally {
    LitRows rows;           // the program's own count, from the first and last lit pixels
    long countAcross = 0;   // rows with nine tenths of their pixels lit
    double mostOfOne = 0.0; // the largest share of rows lit across in one photograph
    std::vector<double> spans;
    double error = 0.0;
    long errorRows = 0;
    // The lit-wide test: the largest share of rows lit wide in one photograph traced right (19 of
    // 20 rows within 2 px), the smallest in one traced wrong (most rows 5 px off) but not lit
    // across; -1 for none.
    double mostWideRight = -1.0;
    double leastWideWrong = -1.0;
};

void measure(const Photograph &shot, const LitTest &lit, const SelectionRect &area, Tally &tally) {
    const ImageView view = viewOf(shot.picture);
    const IndexRange rows = insideIndices(area.startY, area.finishY, view.height);
    const IndexRange columns = insideIndices(area.startX, area.finishX, view.width);
    const int width = columns.last - columns.first + 1;
    LitRows photograph;
    long tracedRows = 0; // the object's rows where something is lit
    long nearRows = 0;   // of them, rows traced within 2 px of the line
    long offRows = 0;    // and rows traced more than 5 px off it
    for (int y = rows.first; y <= rows.last; ++y) {
        const std::uint32_t *row = view.row(y);
        const LitStretch stretch = litStretch(row, columns, lit);
        photograph.add(stretch.left, stretch.right, width);
        if (stretch.left < 0)
            continue;
        int count = 0;
        for (int x = columns.first; x <= columns.last; ++x)
            count += lit(row[x]) ? 1 : 0;
        tally.countAcross += 10 * count >= 9 * width ? 1 : 0;
        tally.spans.push_back(double(stretch.right - stretch.left + 1) / width);
        if (const double truth = shot.lineX[std::size_t(y)]; truth > 0.0) {
            const double off = std::abs(stretchPosition(stretch) - truth);
            tally.error += off;
            ++tally.errorRows;
            ++tracedRows;
            nearRows += off <= 2.0 ? 1 : 0;
            offRows += off > 5.0 ? 1 : 0;
        }
    }
    tally.rows += photograph;
    if (tracedRows == 0)
        return;
    tally.mostOfOne = std::max(tally.mostOfOne, double(photograph.across) / photograph.lit);
    const double wide = double(photograph.wide) / photograph.lit;
    if (20 * nearRows >= 19 * tracedRows)
        tally.mostWideRight = std::max(tally.mostWideRight, wide);
    else if (2 * offRows > tracedRows && !mostRowsLitAcross(photograph))
        tally.leastWideWrong =
            tally.leastWideWrong < 0.0 ? wide : std::min(tally.leastWideWrong, wide);
}

double percent(long part, long whole) { return whole > 0 ? 100.0 * double(part) / whole : 0.0; }

// The value that `part` of `values` stay at or below.
double quantile(std::vector<double> values, double part) {
    if (values.empty())
        return 0.0;
    const auto at = std::min(values.size() - 1, std::size_t(part * double(values.size())));
    std::nth_element(values.begin(), values.begin() + long(at), values.end());
    return values[at];
}

int argument(int argc, char **argv, int index, int fallback) {
    return argc > index ? std::max(1, std::atoi(argv[index])) : fallback;
}

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const int width = argument(argc, argv, 1, 1600);
    const int height = argument(argc, argv, 2, 1200);
    const int quality = argument(argc, argv, 3, 90);
    constexpr int photographs = 4;

    const Scene scenes[] = {
        {"dim laser, black backdrop (R 2)", 2.0, 112.0, 1.6, true},
        {"dim laser, dark room (backdrop R 6)", 6.0, 110.0, 1.6, true},
        {"dim laser, dim room (backdrop R 16)", 16.0, 104.0, 1.6, true},
        {"dim laser, lamp on (backdrop R 32)", 32.0, 92.0, 1.6, true},
        {"dim laser, lit room (backdrop R 55)", 55.0, 78.0, 1.6, true},
        {"bright laser, lit room (backdrop R 55)", 55.0, 230.0, 1.6, true},
        {"bright laser, saturated and wide, dark room", 6.0, 600.0, 5.0, true},
        {"bright laser, small object in a wide area", 6.0, 230.0, 1.6, true, Lamp::None, 0.0, 0.3,
         false, true},
        {"bright laser, turntable rim bright in every photograph", 6.0, 230.0, 1.6, true,
         Lamp::None, 0.0, 1.0, true},
        {"bright laser, lamp lighting the left half", 6.0, 230.0, 1.6, true, Lamp::FromLeft, 200.0},
        {"bright laser, lamp lighting the right half", 6.0, 230.0, 1.6, true, Lamp::FromRight,
         200.0},
        {"bright laser, daylight as a gradient", 6.0, 230.0, 1.6, true, Lamp::Gradient, 240.0},
        {"dim laser, lamp lighting the left half", 6.0, 110.0, 1.6, true, Lamp::FromLeft, 90.0},
        {"dim laser, daylight as a gradient", 6.0, 110.0, 1.6, true, Lamp::Gradient, 120.0},
    };
    struct Channel {
        const char *name;
        bool red, green, blue;
    };
    const Channel channels[] = {{"red", true, false, false}, {"green", false, true, false}};

    for (const Scene &scene : scenes) {
        std::vector<Photograph> shots;
        for (int turn = 0; turn < photographs; ++turn)
            shots.push_back(photograph(scene, width, height, turn, quality));
        const Color colour = pickedColour(shots[0]);
        const SelectionRect area = areaOf(scene);
        std::printf("\n%s: %dx%d JPEG %d, picked colour R %d G %d B %d\n", scene.name, width,
                    height, quality, redOf(colour), greenOf(colour), blueOf(colour));
        for (const Channel &channel : channels) {
            std::printf(
                "  channel %-5s range threshold  traced   span%%   wide%%  count%%  medspan   "
                "p99  widest   err\n",
                channel.name);
            int refusedFrom = -1;
            double mostWhenRight = 0.0;
            double mostWideRight = -1.0;
            double leastWideWrong = -1.0;
            for (int range = 0; range <= 100; range += channel.red ? 5 : 25) {
                const LitTest lit(colour, range, channel.red, channel.green, channel.blue);
                Tally tally;
                for (const Photograph &shot : shots)
                    measure(shot, lit, area, tally);
                const int threshold = (channel.red ? redOf(colour) : greenOf(colour)) - range;
                const double error = tally.errorRows ? tally.error / double(tally.errorRows) : 0.0;
                std::printf("                %5d %9d %7lld %7.1f %7.1f %7.1f %8.3f %5.3f %6.3f "
                            "%6.1f\n",
                            range, threshold, tally.rows.lit,
                            percent(tally.rows.across, tally.rows.lit),
                            percent(tally.rows.wide, tally.rows.lit),
                            percent(tally.countAcross, tally.rows.lit), quantile(tally.spans, 0.5),
                            quantile(tally.spans, 0.99), quantile(tally.spans, 1.0), error);
                if (refusedFrom < 0 && mostRowsLitAcross(tally.rows))
                    refusedFrom = range;
                if (error > 0.0 && error < 2.0)
                    mostWhenRight = std::max(mostWhenRight, tally.mostOfOne);
                mostWideRight = std::max(mostWideRight, tally.mostWideRight);
                if (tally.leastWideWrong >= 0.0)
                    leastWideWrong = leastWideWrong < 0.0
                                         ? tally.leastWideWrong
                                         : std::min(leastWideWrong, tally.leastWideWrong);
            }
            const std::string refused = refusedFrom < 0
                                            ? "never refused"
                                            : "refused from range " + std::to_string(refusedFrom);
            std::printf("  %s: %s; where the trace finds the line (error under 2 px) at most "
                        "%.1f%% of one photograph's rows lit across\n",
                        channel.name, refused.c_str(), 100.0 * mostWhenRight);
            const auto share = [](double part) {
                char text[16];
                std::snprintf(text, sizeof text, "%.1f%%", 100.0 * part);
                return part < 0.0 ? std::string("none") : std::string(text);
            };
            std::printf("  %s lit wide, of one photograph's rows: at most %s where it is traced "
                        "right, at least %s where it is traced wrong and not lit across\n",
                        channel.name, share(mostWideRight).c_str(), share(leastWideWrong).c_str());
        }
    }
    return 0;
}
