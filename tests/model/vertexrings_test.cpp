#include "model/vertexrings.h"

#include "model/modelfixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace {

constexpr double pi = 3.141592653589793;

// A cloud of `segments` x `rows` with every traced position at axis - radius (left of the axis).
struct Scene {
    Array2D cloud;
    std::vector<double> axis;
    RingParameters p;

    Scene(int segments, int rows)
        : cloud(segments, rows), axis(rows + 1, 500.0),
          p(millimetreRings(rows, segments, 360.0 / segments)) {
        p.metresPerUnit = 1.0;
        p.imageSpan = 300.0;
    }
    void setRow(int row, double radiusPixels) {
        for (int s = 1; s <= cloud.ubound1(); ++s)
            cloud(s, row) = axis[static_cast<std::size_t>(row)] - radiusPixels;
    }
    KeptModel build(RingObserver *observer = nullptr) const {
        return buildVertexRings(cloud, axis, p, observer);
    }
};

double angleOf(const ParsedVertex &v) { return std::atan2(v.z, v.x) * 180.0 / pi; }

// Difference of two angles in degrees, folded into (-180, 180].
double angleDifference(double a, double b) {
    double d = std::fmod(a - b, 360.0);
    if (d > 180)
        d -= 360;
    if (d <= -180)
        d += 360;
    return d;
}

struct AngleCase {
    const char *name;
    int ringSize;
    double step;
    bool lathe;
    double firstAngle, lastAngle;
};

class RingAngleTest : public ::testing::TestWithParam<AngleCase> {};

TEST_P(RingAngleTest, SegmentsLieStepApartFromNinetyDegreesDown) {
    const AngleCase &c = GetParam();
    // Lathe: only segment 1 was traced; every segment takes its profile.
    Scene scene(c.lathe ? 1 : c.ringSize, 1);
    scene.p.ringSize = c.ringSize;
    scene.p.step = c.step;
    scene.p.lathe = c.lathe;
    scene.setRow(1, 100);
    const KeptModel model = scene.build();
    ASSERT_EQ(model.count(), c.ringSize);
    const auto vertices = parseVertexLines(model.vertexLines);
    ASSERT_EQ(static_cast<int>(vertices.size()), c.ringSize);
    for (int s = 1; s <= c.ringSize; ++s) {
        const ParsedVertex &v = vertices[static_cast<std::size_t>(s - 1)];
        EXPECT_NEAR(std::hypot(v.x, v.z), 100.0, 1e-4) << "segment " << s;
        const double expected = 90.0 - c.step * (s - 1);
        EXPECT_NEAR(angleDifference(angleOf(v), expected), 0.0, 1e-3) << "segment " << s;
        EXPECT_TRUE(model.valid[static_cast<std::size_t>(s - 1)]);
    }
    EXPECT_NEAR(angleDifference(angleOf(vertices.front()), c.firstAngle), 0.0, 1e-3);
    EXPECT_NEAR(angleDifference(angleOf(vertices.back()), c.lastAngle), 0.0, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Scans, RingAngleTest,
    ::testing::Values(AngleCase{"full24", 24, 15, false, 90, -255},
                      AngleCase{"incomplete10at5", 10, 5, false, 90, 45},
                      AngleCase{"lathe10", 36, 10, true, 90, -260},
                      AngleCase{"lathe7", 51, 360.0 / (360.0 / 7), true, 90, -260}),
    [](const ::testing::TestParamInfo<AngleCase> &info) { return std::string(info.param.name); });

TEST(VertexRingsTest, SegmentOneLiesOnTheZAxis) {
    Scene scene(24, 1);
    scene.setRow(1, 40);
    const auto vertices = parseVertexLines(scene.build().vertexLines);
    ASSERT_EQ(vertices.size(), 24u);
    EXPECT_EQ(vertices[0].xText, "0.0"); // r * cos 90 degrees, about 6e-17 * r
    EXPECT_EQ(vertices[0].zText, "40.0");
    EXPECT_EQ(vertices[6].xText, "40.0");   // segment 7 at 90 - 6 * 15 = 0 degrees
    EXPECT_EQ(vertices[12].zText, "-40.0"); // segment 13 at -90 degrees
}

TEST(VertexRingsTest, CoordinatesAreWrittenInMetres) {
    struct Case {
        double metresPerUnit;
        double radius;
        const char *text;
    };
    for (const Case &c : {Case{0.001, 250, "0.25"}, Case{0.0254, 10, "0.254"}, Case{1, 2, "2.0"}}) {
        Scene scene(4, 1);
        scene.p.metresPerUnit = c.metresPerUnit;
        scene.p.heightScale = c.radius; // the one row lies one height scale up
        scene.setRow(1, c.radius);
        const auto vertices = parseVertexLines(scene.build().vertexLines);
        ASSERT_EQ(vertices.size(), 4u);
        EXPECT_EQ(vertices[0].zText, c.text);
        EXPECT_EQ(vertices[0].yText, c.text);
        EXPECT_EQ(vertices[1].xText, c.text);
    }
}

TEST(VertexRingsTest, RadiusIsPixelsOverUnit) {
    Scene scene(4, 1);
    scene.p.unit = 4.0; // pixels per display unit
    scene.p.metresPerUnit = 0.001;
    scene.setRow(1, 100); // 25 display units
    const auto vertices = parseVertexLines(scene.build().vertexLines);
    ASSERT_EQ(vertices.size(), 4u);
    EXPECT_EQ(vertices[0].zText, "0.025");
}

// A cone whose axis leans: the radius of every vertex must follow its own row's axis.
TEST(VertexRingsTest, ConeAroundLeaningAxisKeepsEachRowsRadius) {
    const int segments = 36, rows = 12;
    Scene scene(segments, rows);
    scene.p.unit = 2.5;
    scene.p.metresPerUnit = 0.001;
    scene.p.heightScale = 0.75;
    for (int l = 1; l <= rows; ++l) {
        scene.axis[static_cast<std::size_t>(l)] = 480.0 + 3.7 * l;
        scene.setRow(l, 20.0 + 6.0 * l);
    }
    const KeptModel model = scene.build();
    ASSERT_EQ(model.count(), segments * rows);
    const auto vertices = parseVertexLines(model.vertexLines);
    for (int l = 1; l <= rows; ++l) {
        const double radius = (20.0 + 6.0 * l) / 2.5 * 0.001;
        const double y = (rows - l + 1) * 0.75 * 0.001;
        for (int s = 1; s <= segments; ++s) {
            const ParsedVertex &v = vertices[static_cast<std::size_t>((l - 1) * segments + s - 1)];
            EXPECT_NEAR(std::hypot(v.x, v.z), radius, 1.5e-5) << "row " << l << " segment " << s;
            EXPECT_NEAR(v.y, y, 1e-9) << "row " << l;
        }
    }
}

TEST(VertexRingsTest, CylinderFromATracedProfileInLatheMode) {
    Scene scene(1, 5);
    scene.p.lathe = true;
    scene.p.ringSize = 20;
    scene.p.step = 18;
    scene.p.unit = 10;
    scene.p.metresPerUnit = 0.01;
    for (int l = 1; l <= 5; ++l)
        scene.setRow(l, 150);
    const KeptModel model = scene.build();
    ASSERT_EQ(model.count(), 100);
    for (const ParsedVertex &v : parseVertexLines(model.vertexLines))
        EXPECT_NEAR(std::hypot(v.x, v.z), 0.15, 1.5e-5);
}

TEST(VertexRingsTest, TopRowHighestBottomRowOneScaleUp) {
    Scene scene(3, 4);
    scene.p.heightScale = 2.5;
    for (int l = 1; l <= 4; ++l)
        scene.setRow(l, 10);
    const auto vertices = parseVertexLines(scene.build().vertexLines);
    ASSERT_EQ(vertices.size(), 12u);
    EXPECT_EQ(vertices[0].yText, "10.0");
    EXPECT_EQ(vertices[11].yText, "2.5");
}

TEST(VertexRingsTest, VertexValidityByWhereTheLineLies) {
    Scene scene(4, 1);
    scene.setRow(1, 30);
    scene.cloud(2, 1) = 0;        // no line: on the axis, invalid
    scene.cloud(3, 1) = 500 + 30; // right of the axis: mirrored, invalid
    scene.cloud(4, 1) = 500;      // on the axis: radius 0, valid
    const KeptModel model = scene.build();
    ASSERT_EQ(model.count(), 4);
    EXPECT_EQ(model.valid, (std::vector<bool>{true, false, false, true}));
    const auto vertices = parseVertexLines(model.vertexLines);
    EXPECT_EQ(vertices[1].xText, "0.0");
    EXPECT_EQ(vertices[1].zText, "0.0");
    EXPECT_EQ(vertices[1].yText, "1.0");
    // Segment 3 lies at -90 degrees; mirrored, it lands at +90.
    EXPECT_EQ(vertices[2].xText, "0.0");
    EXPECT_EQ(vertices[2].zText, "30.0");
    EXPECT_EQ(vertices[3].xText, "0.0");
    EXPECT_EQ(vertices[3].zText, "0.0");
}

TEST(VertexRingsTest, RingsWithoutShapeAreDroppedAndTheRestRenumbered) {
    Scene scene(4, 6);
    scene.p.metresPerUnit = 0.001;
    scene.setRow(1, 40);
    // Row 2: no line in any image. Row 3: every line on the axis.
    scene.setRow(3, 0);
    // Row 4: some images show no line; the ring stays with those vertices invalid.
    scene.setRow(4, 25);
    scene.cloud(2, 4) = 0;
    scene.cloud(4, 4) = 0;
    // Row 5: radii that round to zero in metres, on both sides of zero.
    scene.setRow(5, 0.004);
    // Row 6: one line far off, so the ring is not all equal.
    scene.cloud(3, 6) = 400;

    const KeptModel model = scene.build();
    ASSERT_EQ(model.ringSize, 4);
    ASSERT_EQ(model.count(), 12);
    const auto vertices = parseVertexLines(model.vertexLines);
    ASSERT_EQ(vertices.size(), 12u);
    EXPECT_EQ(vertices[0].yText, "0.006"); // row 1 of 6
    EXPECT_EQ(vertices[4].yText, "0.003"); // row 4
    EXPECT_EQ(vertices[8].yText, "0.001"); // row 6
    EXPECT_EQ(model.valid, (std::vector<bool>{true, true, true, true, true, false, true, false,
                                              false, false, true, false}));
}

TEST(VertexRingsTest, AllZeroRingIsDroppedEvenWhenRoundingLeavesTinyNegatives) {
    Scene scene(8, 1);
    scene.p.metresPerUnit = 0.001;
    scene.setRow(1, 0.002); // 2e-6 m: every coordinate rounds to zero, some from below
    const KeptModel model = scene.build();
    EXPECT_EQ(model.count(), 0);
    EXPECT_TRUE(model.vertexLines.empty());
}

TEST(VertexRingsTest, ReadsNothingPastTheCloudOrTheAxis) {
    Scene scene(3, 2);
    scene.setRow(1, 10);
    scene.setRow(2, 20);
    scene.p.gridRows = 5; // the last image had more grid rows than the cloud
    scene.p.ringSize = 6; // and the ring is larger than the cloud's segments
    scene.axis.resize(2); // axis only for row 1
    const KeptModel model = scene.build();
    // Row 1 is kept: segments 4 to 6 have no line. Row 2 has no axis, rows 3 to 5 no cloud.
    ASSERT_EQ(model.count(), 6);
    EXPECT_EQ(model.valid, (std::vector<bool>{true, true, true, false, false, false}));
}

TEST(VertexRingsTest, NoScaleOrNoHeightGivesNoSurfaceInsteadOfNonNumbers) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const auto &[unit, height] :
         {std::pair{0.0, 1.0}, std::pair{1.0, inf}, std::pair{1.0, nan}, std::pair{nan, 1.0}}) {
        Scene scene(4, 3);
        scene.p.unit = unit;
        scene.p.heightScale = height;
        scene.setRow(1, 10);
        scene.setRow(2, 0); // on the axis: 0 / 0 with no scale
        const KeptModel model = scene.build();
        EXPECT_EQ(model.count(), 0) << "unit " << unit << " height " << height;
    }
}

TEST(VertexRingsTest, VertexWhoseRadiusOverflowsCarriesNoFaces) {
    Scene scene(2, 1);
    scene.p.step = 90;
    scene.p.unit = 1e-308;
    scene.cloud(1, 1) = 500 - 1e-13; // a finite, if vast, radius
    scene.cloud(2, 1) = 1;           // 499 / 1e-308 is no finite number
    const KeptModel model = scene.build();
    ASSERT_EQ(model.count(), 2);
    EXPECT_EQ(model.valid, (std::vector<bool>{true, false}));
    const auto vertices = parseVertexLines(model.vertexLines);
    EXPECT_EQ(vertices[1].xText, "0.0");
    EXPECT_EQ(vertices[1].zText, "0.0");
}

// The angle passes through single precision before it becomes radians. 90 - 1/3 degrees is
// 89.66666412353515625 in single precision, which puts a vertex 10000 units out at
// (58.17776, 9999.83077); the exact angle would put it at x = 58.17731. Both worked out apart
// from the program, to many more places.
TEST(VertexRingsTest, AngleIsRoundedToSinglePrecision) {
    Scene scene(2, 1);
    scene.p.step = 1.0 / 3.0;
    scene.axis[1] = 20000;
    scene.setRow(1, 10000);
    const auto vertices = parseVertexLines(scene.build().vertexLines);
    ASSERT_EQ(vertices.size(), 2u);
    EXPECT_NEAR(vertices[1].x, 58.17776, 1e-5);
    EXPECT_NEAR(vertices[1].z, 9999.83077, 1e-5);
}

TEST(VertexRingsTest, RingSizeBelowOneBuildsNoVertex) {
    Scene scene(4, 3);
    scene.p.ringSize = 0;
    scene.setRow(1, 10);
    EXPECT_EQ(scene.build().count(), 0);
}

struct RecordingObserver : RingObserver {
    std::vector<int> rows;
    std::vector<std::vector<OutlineLine>> outlines;
    void ringBuilt(int row, std::span<const OutlineLine> outline) override {
        rows.push_back(row);
        outlines.emplace_back(outline.begin(), outline.end());
    }
};

TEST(RingOutlineTest, EveryRowFromTheTopIsReportedAlsoDroppedOnes) {
    Scene scene(4, 3);
    scene.setRow(1, 10);
    RecordingObserver observer;
    scene.build(&observer);
    EXPECT_EQ(observer.rows, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(observer.outlines[0].empty());
    EXPECT_TRUE(observer.outlines[1].empty());
    EXPECT_TRUE(observer.outlines[2].empty());
}

TEST(RingOutlineTest, PointsScaledIntoThePictureAndNotClosed) {
    Scene scene(4, 1);
    scene.p.imageSpan = 300; // half a preview pixel per image pixel
    scene.setRow(1, 100);
    RecordingObserver observer;
    scene.build(&observer);
    ASSERT_EQ(observer.outlines.size(), 1u);
    const OutlinePoint s1{75, 125}, s2{125, 75}, s3{75, 25}, s4{25, 75};
    EXPECT_EQ(observer.outlines[0],
              (std::vector<OutlineLine>{{s1, s1}, {s1, s2}, {s2, s3}, {s3, s4}}));
}

TEST(RingOutlineTest, MissingLineInterruptsAndMirroredPointCrossesCentre) {
    Scene scene(4, 1);
    scene.p.imageSpan = 300;
    scene.setRow(1, 100);
    scene.cloud(3, 1) = 0;         // no line
    scene.cloud(4, 1) = 500 + 100; // right of the axis: drawn on the opposite side
    RecordingObserver observer;
    scene.build(&observer);
    const OutlinePoint s1{75, 125}, s2{125, 75}, s4mirrored{125, 75};
    EXPECT_EQ(observer.outlines[0], (std::vector<OutlineLine>{{s1, s1}, {s1, s2}}));
    // After a gap the next point starts a new run without a line of its own.
    scene.cloud(2, 1) = 0;
    scene.cloud(3, 1) = 500 - 100;
    RecordingObserver second;
    scene.build(&second);
    const OutlinePoint s3{75, 25};
    EXPECT_EQ(second.outlines[0], (std::vector<OutlineLine>{{s1, s1}, {s3, s4mirrored}}));
}

TEST(RingOutlineTest, NoPictureSpanMeansNoOutlineButTheVerticesStay) {
    Scene scene(4, 1);
    scene.p.imageSpan = 0;
    scene.setRow(1, 100);
    RecordingObserver observer;
    const KeptModel model = scene.build(&observer);
    EXPECT_EQ(model.count(), 4);
    ASSERT_EQ(observer.outlines.size(), 1u);
    EXPECT_TRUE(observer.outlines[0].empty());
}

} // namespace

// Which way the turntable must turn. The camera looks at the axis from the front, its picture's
// x to the right; the laser lights the object on a plane through the axis, seen left of it. Seen
// from above, with the camera to the south, the model is the object itself (turned, not
// mirrored) when the table turns clockwise: north, east, south, west. The object's cross-section
// here has no mirror symmetry, so a mirrored model cannot be turned to match it.
namespace {

// Radius of the object's cross-section at a compass bearing (degrees clockwise from north).
double objectRadius(double bearing) {
    const double b = bearing * pi / 180.0;
    return 100.0 + 20.0 * std::cos(b) + 12.0 * std::sin(2.0 * b);
}

// The radii a model's ring gives, by the bearing each vertex lies at when the model's -z points
// north and +x east, as a 3D program with y up shows it from above.
std::vector<std::pair<double, double>> ringByBearing(const KeptModel &model) {
    std::vector<std::pair<double, double>> ring;
    for (const ParsedVertex &v : parseVertexLines(model.vertexLines))
        ring.emplace_back(std::atan2(v.x, -v.z) * 180.0 / pi, std::hypot(v.x, v.z));
    return ring;
}

// The largest error of the model against the object turned by some angle, tried in steps of
// one degree: small only where the model is the object, not its mirror image.
double bestTurnError(const std::vector<std::pair<double, double>> &ring, bool mirrored) {
    double best = 1e9;
    for (int turn = 0; turn < 360; ++turn) {
        double worst = 0.0;
        for (const auto &[bearing, radius] : ring) {
            const double objectBearing = mirrored ? turn - bearing : bearing - turn;
            worst = std::max(worst, std::fabs(radius - objectRadius(objectBearing)));
        }
        best = std::min(best, worst);
    }
    return best;
}

} // namespace

TEST(TurningDirection, ATableTurningClockwiseSeenFromAboveGivesTheObjectNotItsMirror) {
    constexpr int segments = 36;
    constexpr double step = 10.0;
    // The laser's plane meets the object south-west of the axis, between the camera (south) and
    // the laser (west): in the picture its line lies left of the axis by radius x sin 45 degrees.
    constexpr double laserBearing = 225.0;
    const double pixelsPerUnit = std::sin(45.0 * pi / 180.0); // the edge image's calibration
    for (const bool clockwise : {true, false}) {
        Scene scene(segments, 1);
        scene.p.unit = pixelsPerUnit;
        scene.p.metresPerUnit = 1.0;
        for (int s = 1; s <= segments; ++s) {
            // After s - 1 steps the object's bearing that faces the laser has moved against the
            // table's turn.
            const double turned = (clockwise ? 1.0 : -1.0) * step * (s - 1);
            const double lit = objectRadius(laserBearing - turned);
            scene.cloud(s, 1) = scene.axis[1] - lit * pixelsPerUnit;
        }
        const std::vector<std::pair<double, double>> ring = ringByBearing(scene.build());
        ASSERT_EQ(ring.size(), std::size_t(segments));
        const bool mirrored = !clockwise;
        EXPECT_LT(bestTurnError(ring, mirrored), 0.5) << (clockwise ? "clockwise" : "anticlockwise");
        EXPECT_GT(bestTurnError(ring, !mirrored), 5.0) << (clockwise ? "clockwise" : "anticlockwise");
    }
}
