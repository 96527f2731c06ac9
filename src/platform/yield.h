#pragma once

// Lets the event loop run during a long operation. Cheap enough to call per row or per column:
// it pumps pending events only when about 10 ms have passed since the last pump.
void yieldToEvents();

// Pumps at once, whatever the time (before a long pause, or to show a final state).
void yieldNow();

// True when yieldToEvents would pump now: a picture that only a pump shows can be drawn for
// this step and skipped for the steps between pumps.
bool pumpDue();

// How many times the event loop has been pumped so far (for tests and benchmarks).
long yieldPumpCount();
