// Times the core line trace of a large photograph against one plain read of its pixels, and the
// main window's trace (dots, progress bars, yields, thumbnail) against the core trace.

#include "benchsupport.h"

#include "platform/imageview.h"
#include "platform/numberfield.h"
#include "scanwindow/wtolvex.h"
#include "tracing/heightgrid.h"
#include "tracing/linefinder.h"

#include <QApplication>
#include <QImage>
#include <QStandardPaths>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

constexpr int width = 4000;
constexpr int height = 3000;
constexpr int repetitions = 9;

// A soft red laser line wandering across a noisy dark background, lit from row 300 to 2700.
std::vector<std::uint32_t> makePicture() {
    // Sized in std::size_t before multiplying. The row pointer below takes y times width from the
    // start, so the view's stride is width pixels.
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    std::uint32_t seed = 12345u;
    // A xorshift generator with a fixed seed gives the same picture on every run. Its values run
    // from 0 to 40, and green and blue get half of that, so the background stays a dim red.
    auto noise = [&seed]() {
        seed ^= seed << 13;
        seed ^= seed >> 17;
        seed ^= seed << 5;
        return static_cast<int>(seed % 41u);
    };
    for (int y = 0; y < height; ++y) {
        // The line's centre moves between x 1500 and 2100 as y goes down.
        const double centre = 1800.0 + 300.0 * std::sin(y / 500.0);
        std::uint32_t *row = pixels.data() + static_cast<std::size_t>(y) * width;
        for (int x = 0; x < width; ++x) {
            int r = noise();
            int g = noise() / 2;
            int b = noise() / 2;
            if (y >= 300 && y <= 2700) {
                const double d = x - centre;
                // A Gaussian glow: at d=0 the pixel is (255, 90, 90), the laser colour set below;
                // at d=3, exp(-0.5)≈0.61 gives red 155.
                const double glow = std::exp(-d * d / 18.0);
                r = std::max(r, static_cast<int>(255.0 * glow));
                g = std::max(g, static_cast<int>(90.0 * glow));
                b = std::max(b, static_cast<int>(90.0 * glow));
            }
            // The top byte is 0xff, as QImage::Format_RGB32 expects for the window's image below.
            row[x] = 0xff000000u | rgb(r, g, b);
        }
    }
    return pixels;
}

} // namespace

int main(int argc, char **argv) {
    prepareOffscreenApplication();
    QApplication application(argc, argv);

    const std::vector<std::uint32_t> pixels = makePicture();
    const ImageView image{pixels.data(), width, height, width};

    std::uint64_t checksum = 0;
    // The baseline sums one byte of every pixel. The sum goes into checksum, which is printed, so
    // the loop's work is used.
    const double read = bestSeconds(repetitions, [&] {
        std::uint64_t sum = 0;
        for (int y = 0; y < height; ++y) {
            const std::uint32_t *row = image.row(y);
            for (int x = 0; x < width; ++x)
                sum += (row[x] >> 16) & 0xff;
        }
        checksum += sum;
    });

    RecognitionSettings settings;
    settings.laserColour = rgb(255, 90, 90);
    settings.colourRange = 60;
    settings.gapValue = 10;
    settings.smoothing = 2;
    settings.red = true;
    // 200 rows, the same count the window's efVertical gets below, so both traces sample alike.
    const HeightGridLayout grid = layHeightGrid(200, height);
    NullTraceObserver observer;
    std::size_t traced = 0;
    const double trace = bestSeconds(repetitions, [&] {
        // Dots add up over every pass; the printout divides them by repetitions.
        const LineTrace result = traceLine(image, settings, SelectionRect{}, grid, true, observer);
        traced += result.dots.size();
    });

    // The same trace as the main window runs it for a segment image of a model run.
    wTolvex *scan = wTolvex::instance();
    // The QImage wraps pixels without copying, four bytes a pixel. pixels lives until main
    // returns, so the image stays valid.
    scan->ThePicture = QImage(reinterpret_cast<const uchar *>(pixels.data()), width, height,
                              width * 4, QImage::Format_RGB32);
    scan->StartX[ProcessSegments] = 0.0f;
    scan->StartY[ProcessSegments] = 0.0f;
    scan->FinishX[ProcessSegments] = 1.0f;
    scan->FinishY[ProcessSegments] = 1.0f;
    scan->ImageColour = settings.laserColour;
    scan->SegmentsColourRange = settings.colourRange;
    scan->SegmentsGapValue = settings.gapValue;
    scan->SegmentsSmoothing = settings.smoothing;
    scan->RedRecog = true;
    scan->GreenRecog = false;
    scan->BlueRecog = false;
    scan->TraceColour = rgb(0, 255, 0);
    scan->efVertical->setText("200");
    // Image index 0. The printout reads AnimatedPreview[0] for the thumbnail this trace leaves.
    const double window = bestSeconds(repetitions, [&] { scan->FindLine(0, ProcessSegments); });

    std::printf("picture %dx%d, best of %d\n", width, height, repetitions);
    std::printf("read:   %.3f ms (checksum %llu)\n", read * 1e3,
                static_cast<unsigned long long>(checksum));
    std::printf("trace:  %.3f ms (%zu dots)\n", trace * 1e3, traced / repetitions);
    std::printf("window: %.3f ms (%d samples, thumbnail %dx%d)\n", window * 1e3, scan->HeightGrid,
                scan->AnimatedPreview[0].width(), scan->AnimatedPreview[0].height());
    // trace/read is what the trace costs in plain reads of the picture; window/trace is what the
    // window adds on top of the core trace.
    std::printf("trace/read=%.2f window/trace=%.2f\n", trace / read, window / trace);
    return 0;
}
