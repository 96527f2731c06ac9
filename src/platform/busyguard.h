#pragma once

// One application-wide guard against starting a long operation (a trace, a calibration, a
// preview load, a test scan, a run) while another one is running inside its yields. Taking it
// clears the cancel key, so a press from before the operation never stops it; releasing it
// carries out the window closes and the Quit that waited for the operation (windowclosing.h).
//
//   BusyGuard guard;
//   if (!guard.acquired()) return;   // another long operation is under way
class BusyGuard {
  public:
    BusyGuard();
    ~BusyGuard();
    BusyGuard(const BusyGuard &) = delete;
    BusyGuard &operator=(const BusyGuard &) = delete;

    bool acquired() const { return owns_; }
    static bool busy();

  private:
    bool owns_ = false;
};
