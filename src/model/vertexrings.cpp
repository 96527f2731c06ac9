/*
 * Turns the traced cloud into the model's vertex text, ring by ring. buildVertexRings checks the
 * ring count against maxModelCells, reserves the text, then has one RingBuilder build each grid
 * row from 1 downward. The builder works out a cosine and sine per segment once. It turns each
 * cloud value's distance from the axis into x and z, writes one "v" line per segment, and adds the
 * ring to the KeptModel unless all its lines are equal. An observer gets each ring's outline and
 * may cancel between rings.
 */
#include "model/vertexrings.h"

#include "model/runplan.h"
#include "platform/angles.h"
#include "platform/doubletoint.h"
#include "platform/numbertext.h"

#include <cfloat>
#include <cmath>
#include <string_view>

namespace {

constexpr std::string_view coordinateMask = "-####0.0####";

struct Vertex {
    double x = 0.0; // display units
    double z = 0.0;
    bool valid = false;
    OutlinePoint preview; // (0, 0): no point
};

// Lines of the outline: a segment without a point interrupts it, and the last point is not
// joined back to the first.
void traceOutline(std::span<const OutlinePoint> points, std::vector<OutlineLine> &outline) {
    outline.clear();
    if (points.empty())
        return;
    const OutlinePoint none{};
    // Starting from the first point makes the first line join that point to itself. Example:
    // points a, none, b, c give lines a-a and b-c.
    OutlinePoint previous = points.front();
    for (const OutlinePoint &point : points) {
        if (point == none) {
            previous = none;
            continue;
        }
        if (previous != none)
            outline.push_back({previous, point});
        previous = point;
    }
}

class RingBuilder {
  public:
    RingBuilder(const Array2D &cloud, std::span<const double> axis, const RingParameters &p)
        : cloud_(cloud), axis_(axis), p_(p), size_(p.ringSize > 0 ? p.ringSize : 0),
          previewScale_(outlineSize / p.imageSpan), zeroText_(Format(0.0, coordinateMask)) {
        cosines_.resize(static_cast<std::size_t>(size_));
        sines_.resize(static_cast<std::size_t>(size_));
        // The angles depend only on the segment, so they are worked out once here and reused for
        // every row.
        for (int s = 1; s <= size_; ++s) {
            const double theta = radiansOfSingle(segmentAngleDegrees(p.step, s));
            cosines_[static_cast<std::size_t>(s - 1)] = std::cos(theta);
            sines_[static_cast<std::size_t>(s - 1)] = std::sin(theta);
        }
        points_.resize(static_cast<std::size_t>(size_));
        starts_.reserve(static_cast<std::size_t>(size_));
        ringValid_.reserve(static_cast<std::size_t>(size_));
    }

    void build(int row, KeptModel &model, RingObserver *observer) {
        // Row 1 lies highest. Example: 10 grid rows at scale 2 put row 1 at y 20 and row 10 at y
        // 2.
        const double y = (p_.gridRows - row + 1) * p_.heightScale;
        // A row the axis does not hold, or a non-finite height, writes every vertex at the origin
        // with the zero text.
        const bool rowUsable = std::isfinite(y) && row < static_cast<int>(axis_.size());
        const double a = rowUsable ? axis_[static_cast<std::size_t>(row)] : 0.0;
        const std::string yText =
            rowUsable ? Format(y * p_.metresPerUnit, coordinateMask) : zeroText_;
        ring_.clear();
        starts_.clear();
        ringValid_.clear();
        for (int s = 1; s <= size_; ++s) {
            const Vertex v = rowUsable ? vertex(row, s, a, model) : Vertex{};
            // The start of each line is recorded so that allLinesEqual can compare lines inside
            // the one ring text.
            starts_.push_back(ring_.size());
            ring_ += "v ";
            appendCoordinate(v.x);
            ring_ += ' ';
            ring_ += yText;
            ring_ += ' ';
            appendCoordinate(v.z);
            ring_ += '\n';
            ringValid_.push_back(v.valid);
            points_[static_cast<std::size_t>(s - 1)] = v.preview;
        }
        // A ring whose lines all match, such as one with every vertex on the axis, is dropped
        // whole. Its validity flags are dropped with it, so vertexLines and valid stay line for
        // line.
        if (!allLinesEqual()) {
            model.vertexLines += ring_;
            model.valid.insert(model.valid.end(), ringValid_.begin(), ringValid_.end());
        }
        // The observer also sees rings that were just dropped.
        if (observer) {
            traceOutline(points_, outline_);
            observer->ringBuilt(row, outline_);
        }
    }

  private:
    Vertex vertex(int row, int s, double a, KeptModel &model) const {
        // In a lathe model every segment reads the profile of column 1.
        const int column = p_.lathe ? 1 : s;
        const double c = cloud_.contains(column, row) ? cloud_(column, row) : 0.0;
        Vertex v;
        // The negated test also turns NaN into a vertex with no line: at the origin and never
        // valid.
        if (!(c > 0.0))
            return v;
        ++model.tracedPoints;
        // Points are counted before the finiteness check, so a point that is then discarded is
        // still counted.
        if (a < c)
            ++model.pointsRightOfAxis;
        const std::size_t i = static_cast<std::size_t>(s - 1);
        const double r = (a - c) / p_.unit;
        const double x = r * cosines_[i];
        const double z = r * sines_[i];
        if (!std::isfinite(x) || !std::isfinite(z))
            return v;
        v.x = x;
        v.z = z;
        // A line right of the axis lands mirrored on the far side and carries no faces.
        v.valid = !(a < c);
        const double d = (a - c) * previewScale_;
        // The outline's centre, 75, is the axis; the preview distance is in outline pixels, not
        // display units.
        const double px = outlineSize / 2 + cosines_[i] * d;
        const double py = outlineSize / 2 + sines_[i] * d;
        if (std::isfinite(px) && std::isfinite(py))
            v.preview = {toInteger(px), toInteger(py)};
        return v;
    }

    void appendCoordinate(double displayValue) {
        appendFormat(ring_, displayValue * p_.metresPerUnit, coordinateMask);
    }

    bool allLinesEqual() const {
        if (starts_.empty())
            return true;
        const std::string_view all(ring_);
        const auto lineAt = [&](std::size_t i) {
            // A line ends where the next one starts, and the last one ends at the end of the ring
            // text.
            const std::size_t end = i + 1 < starts_.size() ? starts_[i + 1] : all.size();
            return all.substr(starts_[i], end - starts_[i]);
        };
        const std::string_view first = lineAt(0);
        for (std::size_t i = 1; i < starts_.size(); ++i)
            if (lineAt(i) != first)
                return false;
        return true;
    }

    const Array2D &cloud_;
    std::span<const double> axis_;
    const RingParameters &p_;
    int size_;
    double previewScale_;
    std::string zeroText_;
    std::vector<double> cosines_, sines_;
    std::vector<OutlinePoint> points_;
    std::vector<OutlineLine> outline_;
    std::string ring_;
    std::vector<std::size_t> starts_;
    std::vector<bool> ringValid_;
};

} // namespace

KeptModel buildVertexRings(const Array2D &cloud, std::span<const double> axis,
                           const RingParameters &parameters, RingObserver *observer) {
    KeptModel model;
    model.ringSize = parameters.ringSize > 0 ? parameters.ringSize : 0;
    const int rows = parameters.gridRows > 0 ? parameters.gridRows : 0;
    // The product is taken in double so that it cannot overflow int. Past the limit an empty model
    // comes back.
    if (static_cast<double>(model.ringSize) * rows > maxModelCells)
        return model;
    // Room for each vertex's face lines is reserved too, so the model text can grow in place.
    model.vertexLines.reserve(static_cast<std::size_t>(model.ringSize) * rows * textBytesPerVertex);
    RingBuilder builder(cloud, axis, parameters);
    for (int row = 1; row <= rows; ++row) {
        builder.build(row, model, observer);
        // The ring of this row is already kept when a cancel ends the loop.
        if (observer != nullptr && observer->cancelRequested())
            break;
    }
    return model;
}
