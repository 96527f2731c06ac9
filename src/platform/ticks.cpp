/*
 * Ticks counts sixtieths of a second on the steady clock since its own first call.
 */
#include "platform/ticks.h"

int Ticks() {
    using namespace std::chrono;
    static const auto start = steady_clock::now();
    return ticksIn(duration_cast<microseconds>(steady_clock::now() - start));
}

int ticksIn(std::chrono::microseconds span) {
    // Integer division truncates: 25000 µs is 1.5 ticks and gives 1.
    return static_cast<int>(span.count() * 60 / 1000000);
}
