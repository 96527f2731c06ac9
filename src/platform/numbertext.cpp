#include "platform/numbertext.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <optional>

namespace {

// A finite non-zero magnitude, or a rounded one, as decimal digits: value = 0.digits x 10^pointPos.
// At most 17 digits (a double's shortest text), the last one not zero; none for zero.
struct Digits {
    std::array<char, 24> digits{};
    int count = 0;
    int pointPos = 0;
};

// The shortest decimal digits that read back as the same double, written into a fixed buffer:
// Format runs for every coordinate of a model, so it allocates nothing.
Digits shortestDigits(double magnitude) {
    std::array<char, 40> buf{};
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), magnitude,
                                   std::chars_format::scientific);
    Digits out;
    const char *p = buf.data();
    for (; *p != 'e'; ++p)
        if (*p != '.')
            out.digits[static_cast<std::size_t>(out.count++)] = *p;
    ++p;
    if (*p == '+')
        ++p;
    int exponent = 0;
    std::from_chars(p, res.ptr, exponent);
    out.pointPos = exponent + 1;
    while (out.count > 0 && out.digits[static_cast<std::size_t>(out.count - 1)] == '0')
        --out.count;
    return out;
}

// The magnitude rounded half away from zero to `decimals` places, judged on its shortest
// decimal digits; trailing zeros dropped.
Digits roundedDigits(double magnitude, int decimals) {
    if (magnitude == 0.0)
        return {};
    Digits d = shortestDigits(magnitude);
    const int keep = d.pointPos + decimals;
    if (keep < 0)
        return {};
    if (keep >= d.count)
        return d;
    const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.count = keep;
    if (up) {
        // Carry through trailing nines; all nines become a one a place higher.
        while (d.count > 0 && d.digits[static_cast<std::size_t>(d.count - 1)] == '9')
            --d.count;
        if (d.count == 0) {
            d.digits[0] = '1';
            d.count = 1;
            ++d.pointPos;
        } else {
            ++d.digits[static_cast<std::size_t>(d.count - 1)];
        }
    }
    while (d.count > 0 && d.digits[static_cast<std::size_t>(d.count - 1)] == '0')
        --d.count;
    return d;
}

// The same rounding without the decimal digits, for a value whose scaled magnitude stays below
// 2^36 and lies clearly off a half: the scaled double and the scaled shortest text then differ
// by less than 2e-5, so both fall on the same side of every half and round alike. Nothing for
// a value near a half, or too large, which the digits decide.
std::optional<Digits> quickRoundedDigits(double magnitude, int decimals) {
    constexpr double powers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10};
    if (decimals < 0 || decimals >= static_cast<int>(std::size(powers)))
        return std::nullopt;
    const double scaled = magnitude * powers[decimals];
    if (!(scaled < 0x1p36))
        return std::nullopt;
    // Below 2^36 and not negative: the conversion truncates, which is the floor.
    const auto truncated = static_cast<std::uint64_t>(scaled);
    const double above = scaled - static_cast<double>(truncated);
    if (std::fabs(above - 0.5) < 1e-4)
        return std::nullopt;
    const std::uint64_t whole = truncated + (above > 0.5 ? 1u : 0u);
    Digits d;
    if (whole == 0)
        return d;
    const auto end = std::to_chars(d.digits.data(), d.digits.data() + d.digits.size(), whole).ptr;
    d.count = static_cast<int>(end - d.digits.data());
    d.pointPos = d.count - decimals;
    while (d.digits[static_cast<std::size_t>(d.count - 1)] == '0')
        --d.count;
    return d;
}

struct Mask {
    int minDecimals = 0;
    int maxDecimals = 0;
};

// Only the part after the point matters: the integer part always shows at least one digit,
// and a minus sign is shown for every negative value that does not round to zero.
Mask parseMask(std::string_view mask) {
    Mask m;
    const std::size_t point = mask.find('.');
    if (point == std::string_view::npos)
        return m;
    for (char c : mask.substr(point + 1)) {
        if (c == '0') {
            ++m.minDecimals;
            ++m.maxDecimals;
        } else if (c == '#') {
            ++m.maxDecimals;
        }
    }
    return m;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t skipDigits(std::string_view text, std::size_t i) {
    while (i < text.size() && isDigit(text[i]))
        ++i;
    return i;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Where the number that starts a text lies: after leading blanks, an optional sign, digits with
// an optional decimal point, and an exponent only when it has digits.
struct NumberSpan {
    bool found = false;
    bool negative = false;
    std::size_t start = 0; // first character after the sign
    std::size_t end = 0;
};

NumberSpan scanNumber(std::string_view text) {
    NumberSpan span;
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        span.negative = text[i] == '-';
        ++i;
    }
    span.start = i;
    const std::size_t intEnd = skipDigits(text, i);
    std::size_t end = intEnd;
    span.found = intEnd > span.start;
    if (end < text.size() && text[end] == '.') {
        const std::size_t fracEnd = skipDigits(text, end + 1);
        span.found = span.found || fracEnd > end + 1;
        end = fracEnd;
    }
    if (span.found && end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t j = end + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            ++j;
        const std::size_t expEnd = skipDigits(text, j);
        if (expEnd > j)
            end = expEnd;
    }
    span.end = end;
    return span;
}

// Reads the number that starts the text; 0 when there is none. Values beyond the double
// range saturate at the largest finite value, so the result is always finite.
double leadingNumber(std::string_view text) {
    const NumberSpan span = scanNumber(text);
    if (!span.found)
        return 0.0;
    const std::size_t start = span.start;
    const std::size_t end = span.end;
    const bool negative = span.negative;
    double value = 0.0;
    const auto res =
        std::from_chars(text.data() + start, text.data() + end, value, std::chars_format::general);
    if (res.ec == std::errc::result_out_of_range) {
        // Too large or too small for a double; the two lie far apart, so the position of the
        // first significant digit tells them apart.
        const std::string_view number = text.substr(start, end - start);
        const std::size_t expPos = std::min(number.find_first_of("eE"), number.size());
        const std::size_t pointPos = std::min(number.find('.'), expPos);
        const std::size_t firstNonZero = std::min(number.find_first_not_of("0."), expPos);
        if (firstNonZero == expPos) {
            value = 0.0;
        } else {
            // Decimal position of the first significant digit, then shifted by the exponent.
            long long magnitude = firstNonZero < pointPos
                                      ? static_cast<long long>(pointPos - firstNonZero)
                                      : -static_cast<long long>(firstNonZero - pointPos - 1);
            if (expPos < number.size()) {
                std::size_t k = expPos + 1;
                const bool expNegative = number[k] == '-';
                if (number[k] == '+' || number[k] == '-')
                    ++k;
                long long exponent = 0;
                for (; k < number.size() && exponent < 1000000; ++k)
                    exponent = exponent * 10 + (number[k] - '0');
                magnitude += expNegative ? -exponent : exponent;
            }
            value = magnitude > 0 ? std::numeric_limits<double>::max() : 0.0;
        }
    }
    if (value == 0.0)
        return 0.0;
    return negative ? -value : value;
}

// Str for double and float: each type's own shortest text.
template <typename T> std::string plainText(T value) {
    if (!std::isfinite(value) || value == 0)
        return "0";
    std::array<char, 400> buf{};
    const T magnitude = std::fabs(value);
    const auto format = magnitude >= T(1e-6) && magnitude < T(1e15) ? std::chars_format::fixed
                                                                    : std::chars_format::scientific;
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), value, format);
    return std::string(buf.data(), res.ptr);
}

// CDbl's reading: commas count as decimal points when the text has no decimal point.
std::string withDecimalComma(std::string_view text) {
    return text.find('.') == std::string_view::npos ? pointedLength(text) : std::string(text);
}

} // namespace

std::string Str(double value) { return plainText(value); }

std::string Str(float value) { return plainText(value); }

std::string Format(double value, std::string_view mask) {
    std::string text;
    appendFormat(text, value, mask);
    return text;
}

void appendFormat(std::string &out, double value, std::string_view mask) {
    const Mask m = parseMask(mask);
    // Rounding works on the shortest decimal text of the value, so a value that reads as a
    // half ("2.675") rounds away from zero even when the double lies just below it.
    Digits d;
    if (std::isfinite(value)) {
        const double magnitude = std::fabs(value);
        const std::optional<Digits> quick = quickRoundedDigits(magnitude, m.maxDecimals);
        d = quick ? *quick : roundedDigits(magnitude, m.maxDecimals);
    }
    const bool minus = std::signbit(value) && d.count > 0;
    const int whole = d.count > 0 && d.pointPos > 0 ? d.pointPos : 1;
    // The rounding leaves no digit past the last decimal, so the fraction ends with the digits.
    const int fraction = std::max(m.minDecimals, d.count > 0 ? d.count - d.pointPos : 0);
    const std::size_t length = (minus ? 1u : 0u) + static_cast<std::size_t>(whole) +
                               (fraction > 0 ? 1u + static_cast<std::size_t>(fraction) : 0u);
    // Written in place over zeros: the digits the value does not hold stay '0'.
    const std::size_t at = out.size();
    out.resize(at + length, '0');
    char *p = out.data() + at;
    if (minus)
        *p++ = '-';
    for (int i = 0; i < d.count; ++i) {
        // Digit i stands in the whole part, or `i - pointPos` places after the point.
        const int place = i - d.pointPos;
        p[place < 0 ? i : whole + 1 + place] = d.digits[static_cast<std::size_t>(i)];
    }
    if (fraction > 0)
        p[whole] = '.';
}

double Val(std::string_view text) { return leadingNumber(text); }

double CDbl(std::string_view text) { return leadingNumber(withDecimalComma(text)); }

std::string pointedLength(std::string_view text) {
    std::string pointed(text);
    std::replace(pointed.begin(), pointed.end(), ',', '.');
    return pointed;
}

double readLength(std::string_view text) { return Val(pointedLength(text)); }

std::string_view textAfterNumber(std::string_view text) {
    const NumberSpan span = scanNumber(text);
    return span.found ? text.substr(span.end) : std::string_view{};
}

bool isNumberText(std::string_view text) {
    const std::string pointed = withDecimalComma(text);
    const NumberSpan span = scanNumber(pointed);
    if (!span.found)
        return false;
    const std::string_view rest = std::string_view(pointed).substr(span.end);
    return std::all_of(rest.begin(), rest.end(), isBlank);
}
