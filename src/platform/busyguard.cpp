/*
 * A file-level flag marks whether a guard is held; only the guard that set it clears it on
 * destruction and then calls longOperationEnded, so nested guards do nothing.
 */
#include "platform/busyguard.h"

#include "platform/cancelkey.h"
#include "platform/windowclosing.h"

namespace {
bool running = false;
}

BusyGuard::BusyGuard() {
    if (!running) {
        running = true;
        owns_ = true;
        setCancelLatch(false);
    }
}

BusyGuard::~BusyGuard() {
    if (owns_) {
        running = false;
        longOperationEnded();
    }
}

bool BusyGuard::busy() { return running; }
