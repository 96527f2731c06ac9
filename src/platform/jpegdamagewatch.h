#pragma once

// Listens, for as long as it lives, for the damage Qt's JPEG reader reports on this thread. The
// reader decodes a JPEG whose data is corrupt (extraneous bytes before a marker, a bad Huffman
// code, data that ends early) without an error, the damaged blocks filled with whatever the
// decoder made of them; it only logs the decoder's warning, in its logging category. Watches
// nest: the innermost one hears.
class JpegDamageWatch {
  public:
    JpegDamageWatch();
    ~JpegDamageWatch();
    JpegDamageWatch(const JpegDamageWatch &) = delete;
    JpegDamageWatch &operator=(const JpegDamageWatch &) = delete;

    bool damageReported() const { return damaged_; }
    void reportDamage() { damaged_ = true; }

  private:
    JpegDamageWatch *outer_;
    bool damaged_ = false;
};
