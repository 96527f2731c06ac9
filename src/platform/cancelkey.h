#pragma once

// The user's cancel key is Escape, and only while a long operation runs: an application-wide
// filter latches a press while the busy guard is held, but not one that a message box or other
// modal dialog receives (the Escape that closes it). Taking the busy guard clears the latch.
// UserCancelled() reports the latch, or a close or Quit waiting for the operation, and clears
// the latch.
void installCancelKeyFilter();
bool UserCancelled();
void setCancelLatch(bool pressed); // tests, and the busy guard clearing a stale press
