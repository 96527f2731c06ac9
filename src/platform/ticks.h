#pragma once

#include <chrono>

// A tick counter of 60 ticks per second, counted from an arbitrary fixed start.
int Ticks();

// The whole ticks in a span of time (60 a second, the part of a tick left over dropped).
int ticksIn(std::chrono::microseconds span);
