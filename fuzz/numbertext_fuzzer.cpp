#include "fuzzcheck.h"
#include "platform/numbertext.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

namespace {

struct MaskCase {
    std::string_view mask;
    int decimals; // the most decimals the mask shows
};

constexpr MaskCase masks[] = {{"#", 0}, {"#.00", 2}, {"#.0#", 2}, {"-####0.0####", 5}};

// A written number that reads as zero carries no sign.
void checkNoNegativeZero(const std::string &text) {
    if (!text.empty() && text.front() == '-')
        FUZZ_CHECK(Val(text) < 0.0);
}

void checkWritten(double value) {
    const std::string plain = Str(value);
    FUZZ_CHECK(isNumberText(plain));
    checkNoNegativeZero(plain);
    // Shortest text: reads back exactly; infinities and NaN are written as zero.
    FUZZ_CHECK(Val(plain) == (std::isfinite(value) ? value : 0.0));
    FUZZ_CHECK(CDbl(plain) == Val(plain));

    for (const MaskCase &m : masks) {
        const std::string text = Format(value, m.mask);
        FUZZ_CHECK(isNumberText(text));
        FUZZ_CHECK(text.find_first_of("eE,") == std::string::npos);
        checkNoNegativeZero(text);
        const double back = Val(text);
        if (!std::isfinite(value)) {
            FUZZ_CHECK(back == 0.0);
            continue;
        }
        // Half a unit of the last decimal shown, and the double's own rounding on either side.
        const double tolerance = 0.5 * std::pow(10.0, -m.decimals) * (1.0 + 1e-9) +
                                 4.0 * std::numeric_limits<double>::epsilon() * std::fabs(value);
        FUZZ_CHECK(std::fabs(back - value) <= tolerance);
        const std::size_t point = text.find('.');
        const std::size_t shown = point == std::string::npos ? 0 : text.size() - point - 1;
        FUZZ_CHECK(shown <= static_cast<std::size_t>(m.decimals));
    }
}

void checkWrittenSingle(float value) {
    const std::string plain = Str(value);
    FUZZ_CHECK(isNumberText(plain));
    checkNoNegativeZero(plain);
    FUZZ_CHECK(static_cast<float>(Val(plain)) == (std::isfinite(value) ? value : 0.0f));
}

template <typename T> T fromBytes(const std::uint8_t *data) {
    T value;
    std::memcpy(&value, data, sizeof value);
    return value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const double value = Val(text);
    const double comma = CDbl(text);
    FUZZ_CHECK(std::isfinite(value) && std::isfinite(comma));
    if (text.find(',') == std::string_view::npos)
        FUZZ_CHECK(comma == value);
    if (isNumberText(text))
        checkWritten(comma);
    checkWritten(value);

    // The same bytes as raw values reach every bit pattern: NaN, infinities, subnormals.
    if (size >= sizeof(double))
        checkWritten(fromBytes<double>(data));
    if (size >= sizeof(float))
        checkWrittenSingle(fromBytes<float>(data));
    return 0;
}
