/*
 * Checks the counts LitRows keeps of rows that are lit, lit wide and lit across, and the majority
 * verdicts drawn from them. add takes a row's leftmost and rightmost lit column and the area
 * width, and counts the row as wide from a quarter of the width and as across from nine tenths.
 * mostRowsLitAcross and mostRowsLitWide ask whether more than half of the lit rows qualify, and +=
 * sums the counts over several photographs. The detection pass fills litRows for the area it
 * scans, and litAcrossText builds the message for each traced area.
 */
#include "tracing/litacross.h"

#include "tracefixtures.h"
#include "tracing/linefinder.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>

// gtest calls this to print LitRows in failure messages; it sits outside the anonymous namespace
// so that it is found alongside LitRows.
void PrintTo(const LitRows &rows, std::ostream *out) {
    *out << "{lit " << rows.lit << ", across " << rows.across << ", wide " << rows.wide << "}";
}

namespace {

// --- one row ---

struct RowCase {
    const char *name;
    // Inclusive columns of the outermost lit pixels, -1 when there are none, and the area width.
    int left, right, width;
    LitRows counted;
};

TEST(LitRowsAdd, CountsARowLitFromAQuarterOfTheWidthAsWideAndFromNineTenthsAsAcross) {
    const RowCase cases[] = {
        {"nothing lit", -1, -1, 100, {0, 0, 0}},
        {"a line 3 pixels wide", 60, 62, 100, {1, 0, 0}},
        {"one pixel short of a quarter (24 of 100)", 10, 33, 100, {1, 0, 0}},
        {"a quarter (25 of 100)", 10, 34, 100, {1, 0, 1}},
        {"lit over most of the area", 1, 80, 100, {1, 0, 1}},
        {"one pixel short of nine tenths (89 of 100)", 5, 93, 100, {1, 0, 1}},
        {"nine tenths (90 of 100)", 5, 94, 100, {1, 1, 1}},
        {"from side to side", 1, 100, 100, {1, 1, 1}},
        {"an area one pixel wide", 7, 7, 1, {1, 1, 1}},
        {"a camera-size row", 100, 3700, 4000, {1, 1, 1}},
        {"a camera-size line, 999 of 4000", 2000, 2998, 4000, {1, 0, 0}},
    };
    for (const RowCase &c : cases) {
        LitRows rows;
        // The lit span is right - left + 1: 10 to 34 is 25 of 100, a quarter, so wide; 5 to 94 is
        // 90, so across; 2000 to 2998 is 999 of 4000, one short of 1000, so only lit. With width 1
        // a single pixel is already across, and -1, -1 counts nothing at all.
        rows.add(c.left, c.right, c.width);
        EXPECT_EQ(rows, c.counted) << c.name;
    }
}

// --- the verdict ---

struct VerdictCase {
    const char *name;
    LitRows rows;
    bool litAcross;
};

TEST(MostRowsLitAcross, WhenMoreThanHalfOfTheLitRowsAreLitAcross) {
    const VerdictCase cases[] = {
        {"nothing lit", {0, 0}, false},
        {"a line in every row", {3000, 0}, false},
        {"a few rows with specks at both ends", {3000, 10}, false},
        {"exactly half", {3000, 1500}, false},
        {"one more than half", {3000, 1501}, true},
        {"every row", {3000, 3000}, true},
        {"a single row lit across", {1, 1}, true},
    };
    // The cases give only lit and across; across must be strictly above half of lit, so 1500 of
    // 3000 fails, 1501 passes, and one row out of one is enough.
    for (const VerdictCase &c : cases)
        EXPECT_EQ(mostRowsLitAcross(c.rows), c.litAcross) << c.name;
}

TEST(MostRowsLitWide, WhenMoreThanHalfOfTheLitRowsAreLitWide) {
    const VerdictCase cases[] = {
        {"nothing lit", {0, 0, 0}, false},
        {"a line in every row", {3000, 0, 0}, false},
        {"a bright band across a few rows", {3000, 150, 150}, false},
        {"exactly half", {3000, 0, 1500}, false},
        {"one more than half", {3000, 0, 1501}, true},
        {"every row", {3000, 0, 3000}, true},
    };
    // The same strict majority decides wide: 1500 of 3000 is not most.
    for (const VerdictCase &c : cases)
        EXPECT_EQ(mostRowsLitWide(c.rows), c.litAcross) << c.name;
}

TEST(LitRowsSum, AddsThePhotographsUp) {
    LitRows total;
    total += {100, 0, 10};
    total += {100, 100, 100};
    EXPECT_EQ(total, (LitRows{200, 100, 110}));
    // After two photographs 100 of 200 rows are across, exactly half, but 110 are wide; a third
    // photograph brings 110 of 210 across, more than 105.
    EXPECT_FALSE(mostRowsLitAcross(total));
    EXPECT_TRUE(mostRowsLitWide(total));
    total += {10, 10, 10};
    EXPECT_TRUE(mostRowsLitAcross(total));
}

// --- through the detection pass ---

const Color dark = rgb(16, 16, 16);
const Color red = rgb(240, 32, 16);
// Laser red 255 with range 127: red above 128 counts as lit.
const LitTest redAbove128(rgb(255, 0, 0), 127, true, false, false);

// A 100 x 20 picture: in rows [0, litRows) the columns [0, litColumns) are lit red, and a
// narrow line at columns 60-62 in every row.
TestPicture litPicture(int litRows, int litColumns) {
    TestPicture picture(100, 20, dark);
    for (int y = 0; y < 20; ++y) {
        picture.fill(y, 60, 62, red);
        if (y < litRows && litColumns > 0)
            picture.fill(y, 0, litColumns - 1, red);
    }
    return picture;
}

// Runs detection with an observer that never cancels and keeps only the lit-row counts.
LitRows detectedRows(const ImageView &image, const SelectionRect &area, const LitTest &lit) {
    NullTraceObserver observer;
    return detectLine(image, area, lit, observer).litRows;
}

struct PictureCase {
    const char *name;
    int litRows, litColumns;
    LitRows counted;
    bool litAcross;
};

// The whole picture is the area: rows 1 to 19 and columns 1 to 99 (row and column 0 are never
// inside).
TEST(DetectionLitRows, CountsTheRowsOfTheAreaLitNearlyAcross) {
    const PictureCase cases[] = {
        {"a narrow line", 0, 0, {19, 0, 0}, false},
        {"every row lit across", 20, 100, {19, 19, 19}, true},
        {"every row lit in nine tenths of the area (90 of 99)", 20, 91, {19, 19, 19}, true},
        {"every row lit in most of it", 20, 80, {19, 0, 19}, false},
        {"most rows lit across", 12, 100, {19, 11, 11}, true},
        {"half the rows lit across", 10, 100, {19, 9, 9}, false},
    };
    // Within columns 1 to 99, a lit block up to column 99 spans all 99; one up to column 90 spans
    // 90, enough for nine tenths; one up to 79 spans 79, wide only. Twelve lit rows leave rows 1
    // to 11 across, 11 of 19 and so most, while ten leave 9, under half.
    for (const PictureCase &c : cases) {
        const LitRows rows =
            detectedRows(litPicture(c.litRows, c.litColumns).view(), {}, redAbove128);
        EXPECT_EQ(rows, c.counted) << c.name;
        EXPECT_EQ(mostRowsLitAcross(rows), c.litAcross) << c.name;
    }
}

TEST(DetectionLitRows, OnlyTheSelectedAreaCounts) {
    const TestPicture picture = litPicture(20, 50); // the left half lit
    // In the left half the lit block reaches both edges of the area; from 0.4 on, only the end of
    // the block and the narrow line are lit, well short of nine tenths.
    EXPECT_TRUE(
        mostRowsLitAcross(detectedRows(picture.view(), {0.0f, 0.0f, 0.5f, 1.0f}, redAbove128)));
    EXPECT_FALSE(
        mostRowsLitAcross(detectedRows(picture.view(), {0.4f, 0.0f, 1.0f, 1.0f}, redAbove128)));
}

// A dim laser: its brightest pixel red 100 on a dark, grainy backdrop (red 0 to 40). The default
// range of 100 tests red above 0, which nearly every pixel passes; a range lowered to 50 finds
// the line. A black backdrop leaves half the pixels at red 0, yet the lit ones still reach from
// side to side in every row.
struct DimCase {
    const char *name;
    int backdropTop; // the backdrop's red is drawn from 0 to this
    bool blackHalf;  // every other pixel of the backdrop red 0
    int colourRange;
    bool litAcross;
};

TEST(DetectionLitRows, ADimLaserWithTheDefaultRangeIsLitAcross) {
    const DimCase cases[] = {
        {"the default range", 40, false, 100, true},
        {"the default range on a black backdrop", 6, true, 100, true},
        {"the range lowered under the backdrop", 40, false, 70, true},
        {"the range lowered to the line", 40, false, 50, false},
        {"the range lowered, black backdrop", 6, true, 50, false},
    };
    for (const DimCase &c : cases) {
        TestPicture picture(400, 120);
        std::mt19937 random(5);
        std::uniform_int_distribution<int> grain(0, c.backdropTop);
        for (int y = 0; y < 120; ++y) {
            for (int x = 0; x < 400; ++x)
                picture.set(x, y, c.blackHalf && x % 2 ? 0 : rgb(grain(random), 8, 8));
            picture.fill(y, 250, 252, rgb(70, 12, 10));
            picture.set(251, y, rgb(100, 14, 12));
        }
        // The threshold is 100 minus the range: 30 with range 70, still under the grain's top of
        // 40, so backdrop pixels reach both sides; 50 with range 50, passed only by the line's 70
        // and 100.
        const LitTest lit(rgb(100, 14, 12), c.colourRange, true, false, false);
        EXPECT_EQ(mostRowsLitAcross(detectedRows(picture.view(), {}, lit)), c.litAcross) << c.name;
    }
}

// Scenes of 400 x 120 on a grainy dark backdrop (red 0 to 30), a laser line of red 240 at
// columns 249-251, red above 128 lit. A lamp or daylight over half the width lights most rows
// wide; the laser's own light, however wide, and a bright rim across a few rows do not.
enum class Extra { None, WideGlow, SmallObjectAndRim, Rim, LampLeft, LampRight, Gradient };

struct SceneCase {
    const char *name;
    Extra extra;
    bool litWide;
};

TestPicture scene(Extra extra) {
    TestPicture picture(400, 120);
    std::mt19937 random(11);
    std::uniform_int_distribution<int> grain(0, 30);
    for (int y = 0; y < 120; ++y) {
        for (int x = 0; x < 400; ++x) {
            int red = grain(random);
            if (extra == Extra::LampLeft && x < 200)
                red += 160;
            else if (extra == Extra::LampRight && x >= 200)
                red += 160;
            else if (extra == Extra::Gradient)
                red += 230 * (399 - x) / 399;
            // A lamp adds 160, so 160 to 190 passes 128 over half the columns; the gradient adds
            // 230 at column 0, fading to 0 at column 399.
            picture.set(x, y, rgb(std::min(red, 255), 10, 8));
        }
        const bool rim = y >= 110 && y <= 114;
        if ((extra == Extra::Rim || extra == Extra::SmallObjectAndRim) && rim)
            picture.fill(y, 0, 399, rgb(235, 228, 220));
        const bool onObject =
            extra == Extra::SmallObjectAndRim ? y >= 50 && y <= 62 : y >= 5 && y <= 104;
        if (!onObject)
            continue;
        if (extra == Extra::WideGlow) // 41 of 399 columns, a tenth
            picture.fill(y, 230, 270, rgb(200, 60, 40));
        picture.fill(y, 249, 251, rgb(255, 255, 250));
    }
    return picture;
}

TEST(DetectionLitRows, ALampOverPartOfTheAreaLightsMostRowsWide) {
    const SceneCase cases[] = {
        {"a narrow line", Extra::None, false},
        {"a saturated line with a wide glow", Extra::WideGlow, false},
        {"a small object over a bright turntable rim", Extra::SmallObjectAndRim, false},
        {"a bright turntable rim below the object", Extra::Rim, false},
        {"a lamp lighting the left half", Extra::LampLeft, true},
        {"a lamp lighting the right half", Extra::LampRight, true},
        {"daylight as a gradient from the left", Extra::Gradient, true},
    };
    for (const SceneCase &c : cases) {
        const LitRows rows = detectedRows(scene(c.extra).view(), {}, redAbove128);
        // The rim rows 110 to 114 are lit from side to side, but those 5 across rows fall short of
        // half of the lit rows, with 13 line rows for the small object and 100 otherwise. A
        // half-width lamp lights every row wide, while a glow of 41 of 399 columns stays under a
        // quarter.
        EXPECT_EQ(mostRowsLitWide(rows), c.litWide)
            << c.name << " " << testing::PrintToString(rows);
        EXPECT_FALSE(mostRowsLitAcross(rows)) << c.name;
    }
}

TEST(DetectionLitRows, NothingLitIsNotLitAcross) {
    const TestPicture black(100, 20, dark);
    // Dark red 16 stays under 128, so no row counts.
    EXPECT_EQ(detectedRows(black.view(), {}, redAbove128), (LitRows{0, 0, 0}));
}

// --- what the user is told ---

TEST(LitAcrossText, NamesTheAreaItsStepAndTheRemedy) {
    struct TextCase {
        TracedArea area;
        const char *opens;
        const char *step;
    };
    const TextCase cases[] = {
        {TracedArea::Centre, "The whole centre area counts as lit", "(step 1)"},
        {TracedArea::Edge, "The whole edge area counts as lit", "(step 3)"},
        {TracedArea::Segments, "The whole segment area counts as lit", "(step 4)"},
    };
    for (const TextCase &c : cases) {
        const std::string text = litAcrossText(c.area);
        // rfind from position 0 checks that the text starts with the expected opening.
        EXPECT_EQ(text.rfind(c.opens, 0), 0u) << text;
        EXPECT_NE(text.find(c.step), std::string::npos) << text;
        EXPECT_NE(text.find("choose the colour channel of your laser"), std::string::npos) << text;
        EXPECT_NE(text.find("or lower the Color Range"), std::string::npos) << text;
    }
}

} // namespace
