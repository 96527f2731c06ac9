#include "fuzzcheck.h"
#include "platform/doubletoint.h"
#include "tracing/heightgrid.h"
#include "tracing/linefinder.h"
#include "tracing/rotationaxis.h"
#include "tracing/scalecalibration.h"
#include "tracing/selectionrect.h"
#include "tracing/tracedots.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

namespace {

constexpr int maxSide = 64;
// Fills the pixels between the end of one row and the start of the next: bright, so a scan
// that strays past a row's end would find a line there, and a dot drawn there would show.
constexpr std::uint32_t padding = 0xffffffffu;

// Reads the fuzz input front to back as raw values; bytes past the end read as zero. Raw bit
// patterns reach every Integer and every Single: NaN, infinities, huge and negative values.
class InputReader {
  public:
    InputReader(const std::uint8_t *data, std::size_t size) : data_(data), size_(size) {}

    template <typename T> T next() {
        unsigned char bytes[sizeof(T)] = {};
        const std::size_t n = std::min(sizeof(T), size_ - used_);
        std::memcpy(bytes, data_ + used_, n);
        used_ += n;
        return std::bit_cast<T>(bytes);
    }

    std::span<const std::uint8_t> rest() const { return {data_ + used_, size_ - used_}; }

  private:
    const std::uint8_t *data_;
    std::size_t size_;
    std::size_t used_ = 0;
};

struct Picture {
    int width = 1;
    int height = 1;
    int stride = 1;
    std::vector<std::uint32_t> pixels; // exactly up to the last pixel of the last row

    ImageView view() const { return {pixels.data(), width, height, stride}; }
    MutableImageView mutableView() { return {pixels.data(), width, height, stride}; }
    bool paddingIntact() const {
        for (int y = 0; y + 1 < height; ++y)
            for (int x = width; x < stride; ++x)
                if (pixels[static_cast<std::size_t>(y) * stride + x] != padding)
                    return false;
        return true;
    }
};

// Each pixel byte chooses one of four colours; missing bytes choose the first.
Picture makePicture(int width, int height, int stride, std::span<const std::uint8_t> indices,
                    const std::uint32_t (&palette)[4]) {
    Picture p{width, height, stride, {}};
    p.pixels.assign(static_cast<std::size_t>(height - 1) * stride + width, padding);
    std::size_t next = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x, ++next)
            p.pixels[static_cast<std::size_t>(y) * stride + x] =
                palette[next < indices.size() ? indices[next] & 3 : 0];
    return p;
}

struct CheckingObserver final : TraceObserver {
    int height = 0;
    int cancelAfter = -1; // cancel tests answered before the cancel; negative: never
    int asked = 0;
    int traced = 0;

    bool cancelRequested() override { return cancelAfter >= 0 && asked++ >= cancelAfter; }
    void rowDone(int row) override { FUZZ_CHECK(row >= 0 && row < height); }
    void progress(int row) override { FUZZ_CHECK(row >= 0 && row < height && row % 100 == 0); }
    void lineTraced(const LineTrace &) override { ++traced; }
};

// A position is 0 (no line) or lies between columns 1 and width - 1. A joined row is reached
// by adding the slope row by row, so it may stray from them by the rounding of those sums.
bool isPosition(double x, int width) {
    constexpr double rounding = 1e-9;
    return x == 0.0 || (x >= 1.0 - rounding && x <= width - 1 + rounding);
}

void checkTrace(const LineTrace &t, const Picture &p, const HeightGridLayout &grid,
                const SelectionRect &rect, bool heightMode, const CheckingObserver &observer) {
    FUZZ_CHECK(observer.traced == 1);
    if (observer.cancelAfter < 0)
        FUZZ_CHECK(t.stop == TraceStop::Finished);
    FUZZ_CHECK(t.positions.size() == static_cast<std::size_t>(p.height));
    for (double x : t.positions)
        FUZZ_CHECK(isPosition(x, p.width));

    // Lit rows are rows of the rectangle, and rows lit across are among them; without a lit row
    // nothing is traced.
    const IndexRange inside = insideIndices(rect.startY, rect.finishY, p.height);
    FUZZ_CHECK(t.litRows.across >= 0 && t.litRows.across <= t.litRows.lit);
    FUZZ_CHECK(t.litRows.lit <= (inside.empty() ? 0 : inside.last - inside.first + 1));
    if (t.litRows.lit == 0)
        FUZZ_CHECK(
            std::all_of(t.positions.begin(), t.positions.end(), [](double x) { return x == 0.0; }));

    // The line holds its samples and no more: element 0 and anything past them stay 0.
    FUZZ_CHECK(t.line.size() == static_cast<std::size_t>(grid.heightGrid) + 2);
    FUZZ_CHECK(t.line[0] == 0.0);
    const std::vector<int> rows = sampledRows(p.height, grid.gap, rect.startY, rect.finishY);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        FUZZ_CHECK(rows[i] >= 0 && rows[i] < p.height);
        FUZZ_CHECK(i == 0 || rows[i] > rows[i - 1]);
    }
    for (std::size_t i = 1; i < t.line.size(); ++i) {
        FUZZ_CHECK(isPosition(t.line[i], p.width));
        if (t.stop == TraceStop::Finished)
            FUZZ_CHECK(t.line[i] == (i <= rows.size() ? t.positions[rows[i - 1]] : 0.0));
    }

    FUZZ_CHECK(heightMode != t.markers.empty());
    for (std::size_t i = 0; i < t.markers.size(); ++i) {
        const HeightMarker &m = t.markers[i];
        FUZZ_CHECK(m.row >= 0 && m.row < p.height && m.x >= 0 && m.x < p.width);
        FUZZ_CHECK(i == 0 || m.row >= t.markers[i - 1].row);
    }
    FUZZ_CHECK(objectHeight(t.markers) >= 0.0);

    const int dotSize = toInteger(p.width / 150.0);
    for (const TraceDot &d : t.dots) {
        FUZZ_CHECK(d.row >= 0 && d.row < p.height && t.positions[d.row] > 0.0);
        FUZZ_CHECK(d.size == dotSize);
    }
}

// Values for the calibrations, a stray dot and a grid that does not fit the picture.
struct Extras {
    int topMarker = 0;
    int bottomMarker = 0;
    RotationAxis axis;
    int axisGridRows = 0;
    double distance = 0.0;
    TraceDot strayDot;
    HeightGridLayout oddGrid;
};

Extras readExtras(InputReader &in) {
    Extras e;
    e.topMarker = in.next<std::int8_t>();
    e.bottomMarker = in.next<std::int8_t>();
    e.axis.topMark = in.next<std::int32_t>();
    e.axis.shift = in.next<float>();
    e.axisGridRows = in.next<std::int32_t>();
    e.distance = in.next<double>();
    e.strayDot.left = in.next<std::int32_t>();
    e.strayDot.top = in.next<std::int32_t>();
    e.strayDot.size = in.next<std::uint16_t>() % 301 - 2;
    e.oddGrid.heightGrid = in.next<std::uint8_t>() % (2 * maxSide + 3) - 2;
    e.oddGrid.gap = in.next<std::int32_t>();
    return e;
}

// The calibrations that read a trace: no input, however odd, takes them out of their arrays.
void calibrateFrom(const LineTrace &t, const Picture &p, const HeightGridLayout &grid,
                   const SelectionRect &rect, const Extras &e) {
    RotationAxis axis = e.axis;
    if (const auto chosen = axisFromMarkers(t.markers, e.topMarker, e.bottomMarker, p.height))
        axis = chosen->axis;
    const std::vector<int> rows = sampledRows(p.height, grid.gap, rect.startY, rect.finishY);
    const std::vector<double> centre = centreCalibration(axis, grid.heightGrid, rows);
    FUZZ_CHECK(centre.size() == static_cast<std::size_t>(grid.heightGrid) + 1);
    if (const auto mean = meanLinePosition(t.line, grid.heightGrid))
        FUZZ_CHECK(*mean >= 0 && *mean <= p.width);
    const ScaleResult scale =
        calibrateScale(t.line, grid.heightGrid, rows, axis, e.axisGridRows, e.distance);
    if (!scale.ok())
        FUZZ_CHECK(scale.unit == 0.0);
}

} // namespace

// The input: width - 1, height - 1 and extra stride (one byte each, taken modulo 64, 64 and
// 4), a switch byte (bits: red, green, blue, height mode, cancel), four palette colours, the
// laser colour, colour range, gap value, smoothing, the rectangle (startX, startY, finishX,
// finishY as Singles), vertical divisions, the cancel test that cancels, the Extras in order,
// and last one byte per pixel.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    InputReader in(data, size);
    const int width = in.next<std::uint8_t>() % maxSide + 1;
    const int height = in.next<std::uint8_t>() % maxSide + 1;
    const int stride = width + in.next<std::uint8_t>() % 4;
    const unsigned switches = in.next<std::uint8_t>();
    std::uint32_t palette[4];
    for (std::uint32_t &colour : palette)
        colour = 0xff000000u | in.next<std::uint32_t>();
    RecognitionSettings settings;
    settings.laserColour = in.next<std::uint32_t>() & 0xffffffu;
    settings.colourRange = in.next<std::int32_t>();
    settings.gapValue = in.next<std::int32_t>();
    settings.smoothing = in.next<std::int32_t>();
    settings.red = switches & 1u;
    settings.green = switches & 2u;
    settings.blue = switches & 4u;
    const bool heightMode = switches & 8u;
    SelectionRect rect;
    rect.startX = in.next<float>();
    rect.startY = in.next<float>();
    rect.finishX = in.next<float>();
    rect.finishY = in.next<float>();
    const int divisions = in.next<std::int32_t>();
    CheckingObserver observer;
    const int cancelAfter = in.next<std::int32_t>();
    observer.cancelAfter = switches & 16u ? std::max(cancelAfter, 0) : -1;
    observer.height = height;
    const Extras extras = readExtras(in);
    Picture picture = makePicture(width, height, stride, in.rest(), palette);

    const HeightGridLayout grid = layHeightGrid(divisions, picture.height);
    FUZZ_CHECK(grid.gap >= 1 && grid.heightGrid >= 1 && grid.heightGrid <= picture.height);

    const LineTrace trace = traceLine(picture.view(), settings, rect, grid, heightMode, observer);
    checkTrace(trace, picture, grid, rect, heightMode, observer);
    calibrateFrom(trace, picture, grid, rect, extras);

    // Dots are clipped to the picture: the pixels between rows never change.
    drawTraceDots(picture.mutableView(), trace.dots, settings.laserColour);
    drawTraceDots(picture.mutableView(), std::span(&extras.strayDot, 1), settings.laserColour);
    FUZZ_CHECK(picture.paddingIntact());

    // A grid that does not fit the picture: samples beyond the line's end are dropped, the
    // others kept in order.
    const HeightGridLayout &odd = extras.oddGrid;
    NullTraceObserver quiet;
    const LineTrace other = traceLine(picture.view(), settings, rect, odd, false, quiet);
    FUZZ_CHECK(other.line.size() == static_cast<std::size_t>(std::max(odd.heightGrid, 0)) + 2);
    const std::vector<int> rows = sampledRows(picture.height, odd.gap, rect.startY, rect.finishY);
    for (std::size_t i = 1; i < other.line.size(); ++i)
        FUZZ_CHECK(other.line[i] == (i <= rows.size() ? other.positions[rows[i - 1]] : 0.0));
    return 0;
}
