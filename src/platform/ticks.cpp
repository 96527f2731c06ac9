#include "platform/ticks.h"

#include <chrono>

int Ticks() {
    using namespace std::chrono;
    static const auto start = steady_clock::now();
    const auto elapsed = duration_cast<microseconds>(steady_clock::now() - start).count();
    return static_cast<int>(elapsed * 60 / 1000000);
}
