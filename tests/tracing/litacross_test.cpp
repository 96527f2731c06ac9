#include "tracing/litacross.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr std::uint32_t dark = 0xff101010;
constexpr std::uint32_t red = 0xfff02010;

// A 100 x 20 picture: in rows [0, litRows) the columns [0, litColumns) are lit red, and a
// narrow line at columns 60-62 in every row.
struct Picture {
    std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(100 * 20, dark);
    Picture(int litRows, int litColumns) {
        for (int y = 0; y < 20; ++y) {
            for (int x = 60; x <= 62; ++x)
                pixels[std::size_t(y * 100 + x)] = red;
            for (int x = 0; x < litColumns && y < litRows; ++x)
                pixels[std::size_t(y * 100 + x)] = red;
        }
    }
    ImageView view() const { return {pixels.data(), 100, 20, 100}; }
};

const LitTest redAbove128(0xff0000, 127, true, false, false);
const std::vector<int> everyRow = {0, 2, 4, 6, 8, 10, 12, 14, 16, 18};

struct LitCase {
    const char *name;
    int litRows, litColumns;
    bool across;
};

TEST(AreaLitAcross, WhenMostRowsAreLitNearlyFromSideToSide) {
    const LitCase cases[] = {
        {"a narrow line", 0, 0, false},
        {"every row lit across", 20, 100, true},
        {"every row lit in nine tenths of the area (90 of 99)", 20, 91, true},
        {"every row lit in most of it", 20, 80, false},
        {"most rows lit across", 12, 100, true},
        {"half the rows lit across", 10, 100, false},
    };
    for (const LitCase &c : cases) {
        const Picture picture(c.litRows, c.litColumns);
        // The area is the whole picture but its first column (never inside).
        EXPECT_EQ(areaLitAcross(picture.view(), {}, redAbove128, everyRow), c.across) << c.name;
    }
}

TEST(AreaLitAcross, OnlyTheSelectedAreaCounts) {
    const Picture picture(20, 50); // the left half lit
    EXPECT_TRUE(areaLitAcross(picture.view(), {0.0f, 0.0f, 0.5f, 1.0f}, redAbove128, everyRow));
    EXPECT_FALSE(areaLitAcross(picture.view(), {0.4f, 0.0f, 1.0f, 1.0f}, redAbove128, everyRow));
}

TEST(AreaLitAcross, NothingLitIsNotLitAcross) {
    const std::vector<std::uint32_t> black(100 * 20, dark);
    EXPECT_FALSE(areaLitAcross({black.data(), 100, 20, 100}, {}, redAbove128, everyRow));
}

} // namespace
