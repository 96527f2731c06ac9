#pragma once

// A tick counter of 60 ticks per second, counted from an arbitrary fixed start.
int Ticks();
