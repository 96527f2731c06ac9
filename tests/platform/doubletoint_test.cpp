/*
 * Checks that toInteger rounds halves away from zero, clamps anything beyond the int range to the
 * int limits, and turns NaN of either sign into 0. Each row of the table below becomes one
 * instance of the parameterised test, and the value is printed on failure.
 */
#include "platform/doubletoint.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct ToIntegerCase {
    double value;
    int expected;
};

class ToIntegerTest : public ::testing::TestWithParam<ToIntegerCase> {};

TEST_P(ToIntegerTest, RoundsHalvesAwayAndSaturates) {
    const ToIntegerCase &c = GetParam();
    EXPECT_EQ(toInteger(c.value), c.expected) << "value " << c.value;
}

constexpr int intMax = std::numeric_limits<int>::max();
constexpr int intMin = std::numeric_limits<int>::min();
const double inf = std::numeric_limits<double>::infinity();

// 0.49999999999999994 is the largest double below 0.5, so adding 0.5 and truncating would wrongly
// give 1. At the edges, 2147483646.5 rounds away to 2147483647, which is intMax. Likewise
// -2147483647.6 rounds to -2147483648, which is intMin.
const ToIntegerCase toIntegerCases[] = {
    {0.0, 0},
    {-0.0, 0},
    {0.4, 0},
    {0.5, 1},
    {1.5, 2},
    {2.5, 3},
    {-0.5, -1},
    {-1.5, -2},
    {-2.5, -3},
    {-0.49999999999999994, 0},
    {0.49999999999999994, 0},
    {2.4999999, 2},
    {-2.5000001, -3},
    {199.99, 200},
    {1e-300, 0},
    {2147483646.4, 2147483646},
    {2147483646.5, intMax},
    {2147483647.0, intMax},
    {2147483648.0, intMax},
    {1e300, intMax},
    {-2147483648.0, intMin},
    {-2147483647.6, intMin},
    {-2147483647.4, -2147483647},
    {-2147483649.0, intMin},
    {-1e300, intMin},
    {inf, intMax},
    {-inf, intMin},
    {std::numeric_limits<double>::quiet_NaN(), 0},
    {-std::numeric_limits<double>::quiet_NaN(), 0},
};

INSTANTIATE_TEST_SUITE_P(Values, ToIntegerTest, ::testing::ValuesIn(toIntegerCases));

} // namespace
