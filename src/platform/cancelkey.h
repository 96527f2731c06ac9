#pragma once

// The user's cancel key is Escape. An application-wide filter latches every press;
// UserCancelled() reports the latch and clears it.
void installCancelKeyFilter();
bool UserCancelled();
void setCancelLatch(bool pressed); // tests, and clearing a stale press before a new operation
