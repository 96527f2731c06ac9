#include "platform/numbertext.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

// The shortest decimal digits that read back as the same double, for a finite non-zero
// magnitude: value = 0.digits x 10^pointPos.
struct Digits {
    std::string digits;
    int pointPos = 0;
};

Digits shortestDigits(double magnitude) {
    std::array<char, 64> buf{};
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), magnitude,
                                   std::chars_format::scientific);
    const std::string_view text(buf.data(), static_cast<std::size_t>(res.ptr - buf.data()));
    Digits out;
    const std::size_t e = text.find('e');
    for (std::size_t i = 0; i < e; ++i)
        if (text[i] != '.')
            out.digits.push_back(text[i]);
    int exponent = 0;
    const char *expBegin = text.data() + e + 1;
    if (*expBegin == '+')
        ++expBegin;
    std::from_chars(expBegin, text.data() + text.size(), exponent);
    out.pointPos = exponent + 1;
    return out;
}

// Adds one to a string of decimal digits that begins with a '0' to take the last carry.
void incrementDigits(std::string &digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
}

// The magnitude times 10^decimals rounded half away from zero to a whole number, as digits
// (possibly with leading zeros).
std::string scaledDigits(double magnitude, int decimals) {
    std::string scaled = "0";
    if (magnitude == 0.0)
        return scaled;
    const Digits d = shortestDigits(magnitude);
    const int keep = d.pointPos + decimals;
    if (keep < 0)
        return scaled;
    scaled.append(d.digits, 0, static_cast<std::size_t>(keep));
    scaled.resize(static_cast<std::size_t>(keep) + 1, '0');
    if (static_cast<std::size_t>(keep) < d.digits.size() && d.digits[keep] >= '5')
        incrementDigits(scaled);
    return scaled;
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
    std::string pointed(text);
    if (text.find('.') == std::string_view::npos)
        std::replace(pointed.begin(), pointed.end(), ',', '.');
    return pointed;
}

} // namespace

std::string Str(double value) { return plainText(value); }

std::string Str(float value) { return plainText(value); }

std::string Format(double value, std::string_view mask) {
    const Mask m = parseMask(mask);
    // Rounding works on the shortest decimal text of the value, so a value that reads as a
    // half ("2.675") rounds away from zero even when the double lies just below it.
    const bool negative = std::signbit(value);
    std::string scaled = std::isfinite(value) ? scaledDigits(std::fabs(value), m.maxDecimals) : "0";
    const std::size_t firstNonZero = scaled.find_first_not_of('0');
    const bool zero = firstNonZero == std::string::npos;
    scaled.erase(0, zero ? scaled.size() : firstNonZero);
    const std::size_t decimals = static_cast<std::size_t>(m.maxDecimals);
    if (scaled.size() < decimals + 1)
        scaled.insert(0, decimals + 1 - scaled.size(), '0');
    std::string integerPart = scaled.substr(0, scaled.size() - decimals);
    std::string fraction = scaled.substr(scaled.size() - decimals);
    while (fraction.size() > static_cast<std::size_t>(m.minDecimals) && fraction.back() == '0')
        fraction.pop_back();
    std::string out = negative && !zero ? "-" : "";
    out += integerPart;
    if (!fraction.empty())
        out += "." + fraction;
    return out;
}

double Val(std::string_view text) { return leadingNumber(text); }

double CDbl(std::string_view text) { return leadingNumber(withDecimalComma(text)); }

std::string pointedLength(std::string_view text) {
    std::string pointed(text);
    std::replace(pointed.begin(), pointed.end(), ',', '.');
    return pointed;
}

double readLength(std::string_view text) { return Val(pointedLength(text)); }

bool isNumberText(std::string_view text) {
    const std::string pointed = withDecimalComma(text);
    const NumberSpan span = scanNumber(pointed);
    if (!span.found)
        return false;
    const std::string_view rest = std::string_view(pointed).substr(span.end);
    return std::all_of(rest.begin(), rest.end(), isBlank);
}
