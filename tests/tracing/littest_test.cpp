/*
 * Checks LitTest, which compares a pixel with the laser colour: a switched-on channel passes when
 * its value is strictly above the laser's channel minus the range, and a pixel is lit when any
 * switched-on channel passes. firstLit and lastLit scan a row between inclusive bounds and return
 * the first or last lit index, or -1. Both scans must agree with the single-pixel test.
 */
#include "tracing/littest.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <random>
#include <vector>

namespace {

struct LitCase {
    const char *what;
    Color laser;
    int range;
    bool red, green, blue;
    Color pixel;
    bool lit;
};

// Laser 200 with range 100 gives threshold 100, so 101 passes and 100 does not. A threshold can
// fall below zero, as 20 - 21 = -1 lets a black pixel pass; INT_MAX must pass every pixel and
// INT_MIN none.
const LitCase litCases[] = {
    {"red just above threshold", rgb(200, 40, 40), 100, true, false, false, rgb(101, 0, 0), true},
    {"red at threshold", rgb(200, 40, 40), 100, true, false, false, rgb(100, 255, 255), false},
    {"channel at 255, range 0", rgb(255, 0, 0), 0, true, false, false, rgb(255, 0, 0), false},
    {"black laser passes zero", rgb(0, 0, 0), 100, true, false, false, rgb(0, 0, 0), true},
    {"negative threshold, green", rgb(0, 20, 0), 21, false, true, false, rgb(0, 0, 0), true},
    {"threshold 0 is not negative", rgb(0, 20, 0), 20, false, true, false, rgb(0, 0, 0), false},
    {"no channel on", rgb(0, 0, 0), 100, false, false, false, rgb(255, 255, 255), false},
    {"lit channel switched off", rgb(200, 200, 200), 0, true, false, true, rgb(0, 255, 0), false},
    {"green lit", rgb(200, 200, 200), 10, false, true, false, rgb(0, 191, 0), true},
    {"blue lit", rgb(200, 200, 200), 10, false, false, true, rgb(0, 0, 191), true},
    {"any of the channels", rgb(200, 200, 200), 10, true, true, true, rgb(0, 0, 191), true},
    {"huge range passes all", rgb(255, 255, 255), INT_MAX, true, false, false, rgb(0, 0, 0), true},
    {"most negative range passes none", rgb(0, 0, 0), INT_MIN, true, true, true, rgb(255, 255, 255),
     false},
};

class LitTestTable : public ::testing::TestWithParam<LitCase> {};

TEST_P(LitTestTable, TestsEachSwitchedOnChannelAgainstItsThreshold) {
    const LitCase &c = GetParam();
    const LitTest lit(c.laser, c.range, c.red, c.green, c.blue);
    const std::uint32_t pixel = 0xff000000u | c.pixel;
    EXPECT_EQ(lit(pixel), c.lit) << c.what;
    // The row scans must agree with the single-pixel test, inside a block and in the tail.
    std::vector<std::uint32_t> row(40, 0xff000000u | rgb(0, 0, 0));
    // When black itself is lit, every pixel is, so the scans must return the row's ends, 0 and 39;
    // otherwise only the pixel at 20 can be found.
    const bool backgroundLit = lit(row[0]);
    row[20] = pixel;
    if (!backgroundLit) {
        EXPECT_EQ(lit.firstLit(row.data(), 0, 39), c.lit ? 20 : -1) << c.what;
        EXPECT_EQ(lit.lastLit(row.data(), 0, 39), c.lit ? 20 : -1) << c.what;
    } else {
        EXPECT_EQ(lit.firstLit(row.data(), 0, 39), 0) << c.what;
        EXPECT_EQ(lit.lastLit(row.data(), 0, 39), 39) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, LitTestTable, ::testing::ValuesIn(litCases));

// Reference scan that applies the single-pixel test one index at a time, returning -1 when nothing
// is lit.
int firstByPixel(const LitTest &lit, const std::vector<std::uint32_t> &row, int first, int last) {
    for (int k = first; k <= last; ++k)
        if (lit(row[static_cast<std::size_t>(k)]))
            return k;
    return -1;
}

int lastByPixel(const LitTest &lit, const std::vector<std::uint32_t> &row, int first, int last) {
    for (int k = last; k >= first; --k)
        if (lit(row[static_cast<std::size_t>(k)]))
            return k;
    return -1;
}

// The scans work a block of pixels at a time; every block boundary, range and channel mix must
// give the pixel-by-pixel answer.
TEST(LitScan, AgreesWithThePixelTestOnRandomRows) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> level(0, 255);
    const LitTest tests[] = {
        LitTest(rgb(230, 90, 90), 30, true, false, false),
        LitTest(rgb(90, 230, 90), 30, false, true, false),
        LitTest(rgb(90, 90, 230), 30, false, false, true),
        LitTest(rgb(250, 250, 250), 10, true, true, true),
        LitTest(rgb(255, 255, 255), 0, true, true, true),
    };
    for (const LitTest &lit : tests) {
        for (int length = 0; length <= 70; ++length) {
            for (int trial = 0; trial < 20; ++trial) {
                // Two extra pixels leave index 0 and index length + 1 outside the scanned range 1
                // to length; length 0 makes the range empty, so the scans must return -1.
                std::vector<std::uint32_t> row(static_cast<std::size_t>(length) + 2);
                for (auto &px : row)
                    px = 0xff000000u | rgb(level(random) / 2, level(random) / 2, level(random) / 2);
                // A few bright pixels, one channel at a time, at random places.
                for (int spot = 0; spot < trial % 3; ++spot) {
                    const auto at = static_cast<std::size_t>(level(random)) % row.size();
                    row[at] = 0xff000000u |
                              (static_cast<Color>(level(random) | 0x80) << (8 * (spot % 3)));
                }
                const int first = 1;
                const int last = length;
                ASSERT_EQ(lit.firstLit(row.data(), first, last),
                          firstByPixel(lit, row, first, last))
                    << "length " << length;
                ASSERT_EQ(lit.lastLit(row.data(), first, last), lastByPixel(lit, row, first, last))
                    << "length " << length;
            }
        }
    }
}

TEST(LitScan, IgnoresPixelsOutsideTheRange) {
    const LitTest lit(rgb(255, 0, 0), 50, true, false, false);
    std::vector<std::uint32_t> row(64, 0xff000000u);
    row[3] = 0xffff0000u;
    row[60] = 0xffff0000u;
    // The lit pixels at 3 and 60 sit just outside 4 to 59, so both scans find nothing; widening
    // the bounds to 3 and 60 finds each of them.
    EXPECT_EQ(lit.firstLit(row.data(), 4, 59), -1);
    EXPECT_EQ(lit.lastLit(row.data(), 4, 59), -1);
    EXPECT_EQ(lit.firstLit(row.data(), 3, 60), 3);
    EXPECT_EQ(lit.lastLit(row.data(), 3, 60), 60);
}

} // namespace
