/*
 * Checks modelFileText, which turns a KeptModel's vertex lines, ring size and per-vertex validity
 * into OBJ text: a header, the vertices, then a "usemtl Surface" group of four-sided faces with a
 * "g" line between each two, plus whether any face was written. Each face joins vertex k and k+1
 * of one ring to the same places on the next ring, and on a closed model the last wraps to the
 * ring's first vertex. A face touching an invalid vertex is left out. The last two tests build the
 * rings from a point cloud with buildVertexRings first.
 */
#include "model/objwriter.h"

#include "model/modelfixtures.h"
#include "model/vertexrings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// A kept model of `rings` rings of `size` vertices with numbered placeholder vertex lines.
KeptModel keptModel(int size, int rings, std::vector<int> invalid = {}) {
    // Vertex k's line carries k as its x, so face indices can be matched to lines by eye; invalid
    // holds 1-based numbers, hence k - 1 as the index into valid.
    KeptModel model;
    model.ringSize = size;
    for (int k = 1; k <= size * rings; ++k) {
        model.vertexLines += "v " + std::to_string(k) + ".0 0.0 0.0\n";
        model.valid.push_back(true);
    }
    for (int k : invalid)
        model.valid[static_cast<std::size_t>(k - 1)] = false;
    return model;
}

// The lines after "usemtl Surface".
std::vector<std::string> faceLines(const std::string &text) {
    const std::vector<std::string> lines = splitLines(text);
    std::vector<std::string> faces;
    // The flag turns on only after the marker line is passed, so the marker is left out while
    // every later line, "g" separators included, is kept.
    bool after = false;
    for (const std::string &line : lines) {
        if (after)
            faces.push_back(line);
        if (line == "usemtl Surface")
            after = true;
    }
    return faces;
}

// With 4 vertices a ring, face k is k, k+4, k+5, k+1; the fourth wraps to 4 8 5 1.
TEST(ModelFileTest, ExactTextOfATinyClosedModel) {
    const ModelFileText file = modelFileText(keptModel(4, 2), true);
    EXPECT_TRUE(file.hasFaces);
    EXPECT_EQ(file.text, "# Object created by Tolvex\n"
                         "\n"
                         "o Tolvex Object\n"
                         "\n"
                         "v 1.0 0.0 0.0\n"
                         "v 2.0 0.0 0.0\n"
                         "v 3.0 0.0 0.0\n"
                         "v 4.0 0.0 0.0\n"
                         "v 5.0 0.0 0.0\n"
                         "v 6.0 0.0 0.0\n"
                         "v 7.0 0.0 0.0\n"
                         "v 8.0 0.0 0.0\n"
                         "\n"
                         "g\n"
                         "usemtl Surface\n"
                         "f 1 5 6 2\n"
                         "g\n"
                         "f 2 6 7 3\n"
                         "g\n"
                         "f 3 7 8 4\n"
                         "g\n"
                         "f 4 8 5 1\n");
}

struct FaceCase {
    const char *name;
    int size, rings;
    bool closed;
    // 1-based vertex numbers to mark invalid.
    std::vector<int> invalid;
    std::vector<std::string> faces;
};

class FaceTableTest : public ::testing::TestWithParam<FaceCase> {};

TEST_P(FaceTableTest, Faces) {
    const FaceCase &c = GetParam();
    const ModelFileText file = modelFileText(keptModel(c.size, c.rings, c.invalid), c.closed);
    EXPECT_EQ(faceLines(file.text), c.faces);
    // hasFaces is false exactly when no face line follows the marker.
    EXPECT_EQ(file.hasFaces, !c.faces.empty());
}

// In threeRings each of the two bands closes on its own ring's first vertices: 3 6 4 1, then 6 9 7
// 4.
INSTANTIATE_TEST_SUITE_P(
    Models, FaceTableTest,
    ::testing::Values(
        FaceCase{"open", 4, 2, false, {}, {"f 1 5 6 2", "g", "f 2 6 7 3", "g", "f 3 7 8 4"}},
        FaceCase{"closedInvalidSix", 4, 2, true, {6}, {"f 3 7 8 4", "g", "f 4 8 5 1"}},
        FaceCase{"openInvalidSix", 4, 2, false, {6}, {"f 3 7 8 4"}},
        // The closing face uses the first vertex of both rings.
        FaceCase{"closedInvalidFive", 4, 2, true, {5}, {"f 2 6 7 3", "g", "f 3 7 8 4"}},
        FaceCase{"threeRings",
                 3,
                 3,
                 true,
                 {},
                 {"f 1 4 5 2", "g", "f 2 5 6 3", "g", "f 3 6 4 1", "g", "f 4 7 8 5", "g",
                  "f 5 8 9 6", "g", "f 6 9 7 4"}},
        FaceCase{"oneRing", 4, 1, true, {}, {}}, FaceCase{"noRing", 4, 0, true, {}, {}},
        // No face may repeat a vertex or lie back to back with another.
        FaceCase{"ringOfOne", 1, 3, true, {}, {}},
        FaceCase{"ringOfTwo", 2, 2, true, {}, {"f 1 3 4 2"}},
        FaceCase{"allInvalid", 3, 2, true, {1, 2, 3, 4, 5, 6}, {}}),
    [](const ::testing::TestParamInfo<FaceCase> &info) { return std::string(info.param.name); });

// Header, blank, object line, blank, the blank ending the empty vertex block, "g", "usemtl
// Surface".
TEST(ModelFileTest, EmptyModelIsSevenLines) {
    const ModelFileText file = modelFileText(keptModel(4, 0), true);
    EXPECT_FALSE(file.hasFaces);
    EXPECT_EQ(file.text, "# Object created by Tolvex\n\no Tolvex Object\n\n\ng\nusemtl Surface\n");
}

// Nine vertices at 4 a ring make two whole rings; the ninth starts no band, so the faces are those
// of the tiny closed model.
TEST(ModelFileTest, IncompleteTrailingRingGetsNoFace) {
    KeptModel model = keptModel(4, 2);
    model.valid.push_back(true); // one vertex more than whole rings
    model.vertexLines += "v 9.0 0.0 0.0\n";
    EXPECT_EQ(faceLines(modelFileText(model, true).text),
              (std::vector<std::string>{"f 1 5 6 2", "g", "f 2 6 7 3", "g", "f 3 7 8 4", "g",
                                        "f 4 8 5 1"}));
}

// From cloud to file: a dropped middle ring joins its neighbours without a gap in the numbers.
TEST(ModelFileTest, DroppedMiddleRingJoinsItsNeighbours) {
    // Row 2 is left unset, so only rows 1 and 3 give rings, numbered 1 to 4 and 5 to 8.
    Array2D cloud(4, 3);
    std::vector<double> axis(4, 300.0);
    for (int s = 1; s <= 4; ++s) {
        cloud(s, 1) = 250;
        cloud(s, 3) = 260;
    }
    const ModelFileText file =
        modelFileText(buildVertexRings(cloud, axis, millimetreRings(3, 4, 90), nullptr), true);
    const std::vector<std::string> lines = splitLines(file.text);
    // 4 header lines, 8 vertices, a blank, "g" and the marker, then 4 faces and 3 separators.
    ASSERT_EQ(lines.size(), 4u + 8u + 3u + 7u);
    // Row 1's radius is (300 - 250) * 0.001 = 0.05, at height 0.003; row 3 gives 0.04 at 0.001.
    EXPECT_EQ(lines[4], "v 0.0 0.003 0.05");
    EXPECT_EQ(lines[8], "v 0.0 0.001 0.04");
    EXPECT_EQ(faceLines(file.text), (std::vector<std::string>{"f 1 5 6 2", "g", "f 2 6 7 3", "g",
                                                              "f 3 7 8 4", "g", "f 4 8 5 1"}));
}

// A lathe model at 7 degrees: rings of 51, the closing face spanning the last 10 degrees.
TEST(ModelFileTest, LatheAtSevenDegreesClosesEachRing) {
    Array2D cloud(51, 2);
    cloud(1, 1) = 100;
    cloud(1, 2) = 120;
    const std::vector<double> axis(3, 200.0);
    // A 7-degree step; with lathe on, only column 1's profile is swept round, 51 times a ring.
    RingParameters p = millimetreRings(2, 51, 360.0 / (360.0 / 7.0));
    p.lathe = true;
    const KeptModel model = buildVertexRings(cloud, axis, p, nullptr);
    ASSERT_EQ(model.count(), 102);
    const std::vector<std::string> faces = faceLines(modelFileText(model, true).text);
    // One band of 51 faces plus the 50 "g" lines between them.
    ASSERT_EQ(faces.size(), 2u * 51u - 1u);
    EXPECT_EQ(faces.front(), "f 1 52 53 2");
    EXPECT_EQ(faces.back(), "f 51 102 52 1");
    const auto vertices = parseVertexLines(model.vertexLines);
    // The last and the first vertex of a ring lie 10 degrees apart (-260 and 90).
    const ParsedVertex &last = vertices[50], &first = vertices[0];
    // Only x and z enter the cosine, since the angle is taken around y, the axis the rings stack
    // along.
    const double cosine = (last.x * first.x + last.z * first.z) /
                          (std::hypot(last.x, last.z) * std::hypot(first.x, first.z));
    EXPECT_NEAR(std::acos(cosine) * 180.0 / 3.141592653589793, 10.0, 0.01);
}

} // namespace
