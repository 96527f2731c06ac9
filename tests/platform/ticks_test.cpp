#include "platform/ticks.h"

#include <gtest/gtest.h>

namespace {

using std::chrono::microseconds;

struct TicksCase {
    microseconds span;
    int ticks;
};

class TicksIn : public ::testing::TestWithParam<TicksCase> {};

// The run's time remaining is counted in sixtieths of a second.
TEST_P(TicksIn, SixtyWholeTicksASecond) { EXPECT_EQ(ticksIn(GetParam().span), GetParam().ticks); }

INSTANTIATE_TEST_SUITE_P(
    Spans, TicksIn,
    ::testing::Values(TicksCase{microseconds(0), 0}, TicksCase{microseconds(16'666), 0},
                      TicksCase{microseconds(16'667), 1}, TicksCase{microseconds(1'000'000), 60},
                      TicksCase{microseconds(1'500'000), 90},
                      // A day of running: 5,184,000 ticks, far inside the counter.
                      TicksCase{std::chrono::hours(24), 5'184'000}));

} // namespace
