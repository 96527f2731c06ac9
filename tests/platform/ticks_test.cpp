#include "platform/ticks.h"

#include <gtest/gtest.h>

namespace {

// Elapsed-time sums such as the run's time remaining need a counter that never goes back.
TEST(TicksTest, NeverNegativeAndNeverGoesBack) {
    int previous = Ticks();
    EXPECT_GE(previous, 0);
    for (int i = 0; i < 100000; ++i) {
        const int now = Ticks();
        ASSERT_GE(now, previous);
        previous = now;
    }
}

} // namespace
