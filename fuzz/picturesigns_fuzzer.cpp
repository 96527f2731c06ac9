#include "fuzzcheck.h"
#include "platform/picturesigns.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

// The signs read files from the user's folders as they are: any bytes, cut anywhere.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::span<const unsigned char> file(data, size);
    const bool complete = jpegDataComplete(file);
    FUZZ_CHECK(!complete || isJpeg(file));
    // Whatever a camera puts after a complete picture (a trailer, padding, a video) leaves it
    // complete.
    if (complete) {
        std::vector<unsigned char> trailed(file.begin(), file.end());
        trailed.insert(trailed.end(), {0x00, 0xFF, 0xD8, 0xFF, 'f', 't', 'y', 'p'});
        FUZZ_CHECK(jpegDataComplete(trailed));
    }
    const int orientation = exifOrientation(file);
    FUZZ_CHECK(orientation >= 0 && orientation <= 8);
    const PixelSize gif = gifPictureSize(file);
    FUZZ_CHECK(gif.width >= 0 && gif.height >= 0 && gif.width <= 2 * 65535 &&
               gif.height <= 2 * 65535);
    FUZZ_CHECK(gif.width == 0 || isGif(file));
    startsLikePicture(file);
    namedLikePicture(std::string_view(reinterpret_cast<const char *>(data), size));
    return 0;
}
