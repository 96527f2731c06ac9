#include "platform/busyguard.h"

namespace {
bool running = false;
}

BusyGuard::BusyGuard() {
    if (!running) {
        running = true;
        owns_ = true;
    }
}

BusyGuard::~BusyGuard() {
    if (owns_)
        running = false;
}

bool BusyGuard::busy() { return running; }
