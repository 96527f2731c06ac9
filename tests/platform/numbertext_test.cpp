/*
 * Checks the number text functions against exact expected texts: Format rounds a double through a
 * mask of '#', '0' and '.', appendFormat adds the same text to an existing line, Str gives the
 * shortest text that reads back, and Val, CDbl, readLength and isNumberText read numbers from
 * text. Most tests are tables run through parameterised suites. Two property tests go further: one
 * reads Format's model-coordinate text back with Val, and one compares Format with
 * referenceFormat, a separate decimal-string rounding, over many random and boundary values.
 * Throughout the tables, infinities and NaN write and read as zero, and negative zero never shows
 * a minus sign.
 */
#include "platform/numbertext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace {

// Shared by the Format and Str tables, which expect non-finite values to come out as zero.
const double inf = std::numeric_limits<double>::infinity();
const double nan = std::numeric_limits<double>::quiet_NaN();

struct FormatCase {
    double value;
    const char *mask;
    const char *expected;
};

class FormatTest : public ::testing::TestWithParam<FormatCase> {};

// Str prints the value in the failure message, so a failing case shows its input exactly.
TEST_P(FormatTest, GivesExactText) {
    const FormatCase &c = GetParam();
    EXPECT_EQ(Format(c.value, c.mask), c.expected)
        << "value " << Str(c.value) << " mask " << c.mask;
}

// Added to a text that is already there, as a model line is built, it is the same text.
TEST_P(FormatTest, AppendedGivesTheSameTextAfterWhatIsThere) {
    const FormatCase &c = GetParam();
    // The line is not empty, so appendFormat must add after the text already there and leave that
    // text unchanged.
    std::string line = "v 1.5 ";
    appendFormat(line, c.value, c.mask);
    EXPECT_EQ(line, "v 1.5 " + std::string(c.expected))
        << "value " << Str(c.value) << " mask " << c.mask;
}

// Halves round away from zero, and a result that rounds to zero loses its minus sign (-0.004 with
// "#.00" gives "0.00"). Digits after the point are trimmed down to the count of '0's in the mask.
const FormatCase formatCases[] = {
    // "#": whole numbers.
    {24, "#", "24"},
    {0, "#", "0"},
    {-0.0, "#", "0"},
    {2.5, "#", "3"},
    {-2.5, "#", "-3"},
    {3.5, "#", "4"},
    {0.5, "#", "1"},
    {-0.4, "#", "0"},
    {199.49, "#", "199"},
    {9.5, "#", "10"},
    {123456789012.0, "#", "123456789012"},
    {1e20, "#", "100000000000000000000"},
    {-7, "#", "-7"},
    // "#.00": exactly two decimals.
    {12.3456, "#.00", "12.35"},
    {0, "#.00", "0.00"},
    {5, "#.00", "5.00"},
    {0.125, "#.00", "0.13"},
    {-0.125, "#.00", "-0.13"},
    {2.675, "#.00", "2.68"}, // the double lies just below 2.675; it reads as a half
    {1.005, "#.00", "1.01"},
    {0.994, "#.00", "0.99"},
    {0.995, "#.00", "1.00"},
    {99.999, "#.00", "100.00"},
    {-0.004, "#.00", "0.00"},
    {-0.005, "#.00", "-0.01"},
    {1e-9, "#.00", "0.00"},
    // "#.0#": one or two decimals (degrees per segment).
    {360.0 / 7, "#.0#", "51.43"},
    {360.0 / 11, "#.0#", "32.73"},
    {360.0 / 17, "#.0#", "21.18"},
    {360.0 / 24, "#.0#", "15.0"},
    {360.0 / 10, "#.0#", "36.0"},
    {360.0 / 1, "#.0#", "360.0"},
    {360.0 / 16, "#.0#", "22.5"},
    {360.0 / 32, "#.0#", "11.25"},
    {360.0 / 64, "#.0#", "5.63"},
    {360.0 / 360, "#.0#", "1.0"},
    {360.0 / 720, "#.0#", "0.5"},
    {0.004, "#.0#", "0.0"},
    {-0.004, "#.0#", "0.0"},
    {-1.25, "#.0#", "-1.25"},
    {-1.255, "#.0#", "-1.26"},
    {9.999, "#.0#", "10.0"},
    // "-####0.0####": model coordinates.
    {-0.123456, "-####0.0####", "-0.12346"},
    {1.5, "-####0.0####", "1.5"},
    {0.0000001, "-####0.0####", "0.0"},
    {-0.0000001, "-####0.0####", "0.0"},
    {2, "-####0.0####", "2.0"},
    {0, "-####0.0####", "0.0"},
    {-0.0, "-####0.0####", "0.0"},
    {0.000005, "-####0.0####", "0.00001"},
    {-0.000005, "-####0.0####", "-0.00001"},
    {0.000004999, "-####0.0####", "0.0"},
    {0.1 + 0.2, "-####0.0####", "0.3"},
    {-12345.678901, "-####0.0####", "-12345.6789"},
    {0.999999, "-####0.0####", "1.0"},
    {123456.5, "-####0.0####", "123456.5"},
    {1e-300, "-####0.0####", "0.0"},
    {5e-324, "-####0.0####", "0.0"},
    {999.999995, "-####0.0####", "1000.0"}, // the carry runs through every digit
    {-999999.999996, "-####0.0####", "-1000000.0"},
    {0.0000095, "-####0.0####", "0.00001"},
    {0.00000949, "-####0.0####", "0.00001"},
    {1e20, "-####0.0####", "100000000000000000000.0"},
    {-1.23456789e-3, "-####0.0####", "-0.00123"},
    {0.05, "#", "0"},
    {1.000015, "-####0.0####", "1.00002"}, // reads as a half; the double lies just below it
    {-0.000015, "-####0.0####", "-0.00002"},
    {687194.767355, "-####0.0####", "687194.76736"}, // around 2^36 hundred-thousandths
    {687194.76737, "-####0.0####", "687194.76737"},
    {687194.767375, "-####0.0####", "687194.76738"},
    // Non-finite values read as zero.
    {inf, "#", "0"},
    {-inf, "#.00", "0.00"},
    {nan, "#.0#", "0.0"},
    {inf, "-####0.0####", "0.0"},
    {-nan, "-####0.0####", "0.0"},
};

INSTANTIATE_TEST_SUITE_P(Masks, FormatTest, ::testing::ValuesIn(formatCases));

// The double nearest 1e300 is not exactly a power of ten, so only the leading "10" and the closing
// "0.00" are checked. The 304 characters are 301 whole digits plus ".00". Reading the text back
// must give the same double, so every digit has to be exact.
TEST(FormatTest, HugeValueKeepsAllDigits) {
    const std::string text = Format(1e300, "#.00");
    ASSERT_EQ(text.size(), 301u + 3u);
    EXPECT_EQ(text.substr(0, 2), "10");
    EXPECT_EQ(text.substr(text.size() - 4), "0.00");
    EXPECT_EQ(Val(text), 1e300);
}

// The test runs 4001 values. The tolerance is half of the fifth decimal plus a little slack for
// binary error. The text must never contain a locale comma or an exponent.
TEST(FormatTest, ModelMaskReadsBackWithinHalfOfLastDecimal) {
    for (int i = -2000; i <= 2000; ++i) {
        const double value = i * 0.0123456789;
        const std::string text = Format(value, "-####0.0####");
        EXPECT_NEAR(Val(text), value, 0.000005 + 1e-12) << text;
        EXPECT_EQ(text.find(','), std::string::npos);
        EXPECT_EQ(text.find('e'), std::string::npos);
    }
}

// Format read independently: the shortest fixed text of the value rounded half away from zero
// by decimal string arithmetic, trailing zeros of the fraction trimmed down to the mask's least.
// For magnitudes below 1e15, where the fixed text holds the shortest digits.
std::string referenceFormat(double value, std::size_t minDecimals, std::size_t maxDecimals) {
    char buffer[64];
    // With fixed format and no precision, std::to_chars writes the shortest digits that read back
    // to the value, with no exponent. The magnitude is used, and the sign is added at the end.
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::fixed)
            .ptr;
    const std::string text(buffer, end);
    // find returns npos for a whole number, so point becomes the text's length and the fraction is
    // empty.
    const std::size_t point = std::min(text.find('.'), text.size());
    std::string fraction = point < text.size() ? text.substr(point + 1) : "";
    // The fraction is padded so the digit just after the last kept one always exists. For example,
    // "2.5" with no decimals gives fraction "5" and digits "2", and the 5 rounds them up to "3".
    fraction.resize(std::max(fraction.size(), maxDecimals + 1), '0');
    std::string digits = text.substr(0, point) + fraction.substr(0, maxDecimals);
    // Only the first dropped digit decides. Because the text is already the shortest decimal form,
    // "2.675" rounds up even though the double lies just below it.
    if (fraction[maxDecimals] >= '5') {
        std::size_t i = digits.size();
        // A carry turns trailing 9s into 0s. For 9.999 with two decimals, "999" becomes "000", a
        // leading "1" gives "1000", and that splits into "10" and "00". The "00" is trimmed to "0"
        // for "#.0#", giving "10.0".
        while (i > 0 && digits[i - 1] == '9')
            digits[--i] = '0';
        if (i == 0)
            digits.insert(0, "1");
        else
            ++digits[i - 1];
    }
    // A value that rounds to all zeros gets no minus sign, as Format does for -0.004.
    const bool zero = digits.find_first_not_of('0') == std::string::npos;
    std::string whole = digits.substr(0, digits.size() - maxDecimals);
    fraction = digits.substr(digits.size() - maxDecimals);
    // Only zeros beyond the mask's minimum count of decimals are trimmed.
    while (fraction.size() > minDecimals && fraction.back() == '0')
        fraction.pop_back();
    return (std::signbit(value) && !zero ? "-" : "") + whole +
           (fraction.empty() ? "" : "." + fraction);
}

TEST(FormatTest, AgreesWithDecimalRoundingOfTheShortestText) {
    struct MaskDecimals {
        const char *mask;
        std::size_t minDecimals, maxDecimals;
    };
    // Each mask is paired with the least and most decimals it writes.
    const MaskDecimals masks[] = {
        {"#", 0, 0}, {"#.00", 2, 2}, {"#.0#", 1, 2}, {"-####0.0####", 1, 5}};
    // A fixed seed makes any failing value appear again on every run.
    std::mt19937_64 random(20240611);
    // Integers of up to 11 digits divided by a power of ten up to 10^16 give short decimals.
    // Halving them adds a 5 one place further on, which lands right at a rounding boundary.
    std::uniform_int_distribution<std::int64_t> mantissa(-99'999'999'999, 99'999'999'999);
    std::uniform_int_distribution<int> places(0, 16);
    std::uniform_real_distribution<double> real(-1.0, 1.0);
    int compared = 0;
    // Each value is checked against all four masks. The ASSERT inside the lambda only leaves the
    // lambda, so the count at the end is what shows that every check ran.
    const auto check = [&](double value) {
        for (const MaskDecimals &m : masks) {
            ASSERT_EQ(Format(value, m.mask), referenceFormat(value, m.minDecimals, m.maxDecimals))
                << "value " << Str(value) << " mask " << m.mask;
            ++compared;
        }
    };
    for (int i = 0; i < 50'000; ++i) {
        // Short decimals, many of them halves at some place, and doubles with every digit.
        const double decimal =
            static_cast<double>(mantissa(random)) / std::pow(10.0, places(random));
        check(decimal);
        check(decimal / 2);
        check(real(random) * std::pow(10.0, places(random) - 8));
    }
    for (std::int64_t k = -20'000; k <= 20'000; ++k) {
        // Values of (k + 0.5) / 100000 end in 5 at the sixth decimal, a tie for the five-decimal
        // mask. Divided by 100 instead, they are ties at the third decimal for the two-decimal
        // masks.
        check((static_cast<double>(k) + 0.5) / 100'000);
        check((static_cast<double>(k) + 0.5) / 100);
        check(static_cast<double>(k) * 1e-7);
    }
    // 4 masks times (3 checks for each of 50000 draws plus 3 checks for each of the 40001 values
    // of k).
    EXPECT_EQ(compared, 4 * (3 * 50'000 + 3 * 40'001));
}

struct StrCase {
    double value;
    const char *expected;
};

class StrTest : public ::testing::TestWithParam<StrCase> {};

TEST_P(StrTest, GivesExactText) {
    const StrCase &c = GetParam();
    EXPECT_EQ(Str(c.value), c.expected);
}

// Text is fixed from 1e-6 up to values below 1e15, and uses an exponent with at least two digits
// outside that range. Negative zero prints as "0", and non-finite values print as "0".
const StrCase strCases[] = {
    {24, "24"},
    {-3, "-3"},
    {0, "0"},
    {-0.0, "0"},
    {0.15, "0.15"},
    {0.2, "0.2"},
    {200, "200"},
    {0.001, "0.001"},
    {7.874015748031496, "7.874015748031496"},
    {0.1 + 0.2, "0.30000000000000004"},
    {-2.5, "-2.5"},
    {1e-6, "0.000001"},
    {123456789012345.0, "123456789012345"},
    {999999999999999.9, "999999999999999.9"},
    {16777215, "16777215"},
    {1e15, "1e+15"},
    {1e-7, "1e-07"},
    {-1.5e20, "-1.5e+20"},
    {inf, "0"},
    {-inf, "0"},
    {nan, "0"},
};

INSTANTIATE_TEST_SUITE_P(Values, StrTest, ::testing::ValuesIn(strCases));

// This covers a subnormal value, a value near the largest double and repeating fractions. Each
// text must read back through Val to the identical double.
TEST(StrTest, ReadsBackExactly) {
    const double values[] = {0.1,   1.0 / 3,    2.0 / 3 * 1e10, 0.0254,  -1e-5, 12345.678,
                             1e100, -3.25e-200, 5e-324,         1.7e308, 0.015, 200.0 / 25.4};
    for (double v : values)
        EXPECT_EQ(Val(Str(v)), v) << Str(v);
}

// The float overload gives the shortest text for the float itself, not the longer text of the
// double it widens to.
TEST(StrTest, SingleGivesItsOwnShortestText) {
    EXPECT_EQ(Str(static_cast<float>(200.0 / 1000 / 0.0254)), "7.874016");
    EXPECT_EQ(Str(0.2f), "0.2");
    EXPECT_EQ(Str(0.15f), "0.15");
    EXPECT_EQ(Str(200.0f), "200");
    EXPECT_EQ(Str(-0.0f), "0");
    EXPECT_EQ(Str(-1.5f), "-1.5");
    EXPECT_EQ(Str(1e-7f), "1e-07");
    EXPECT_EQ(Str(std::numeric_limits<float>::infinity()), "0");
    // The double text of the same value would show its binary tail.
    EXPECT_EQ(Str(static_cast<double>(0.2f)), "0.20000000298023224");
}

// Integers print in full over the whole int range, including values a float cannot hold.
TEST(StrTest, IntegersAreWholeNumbers) {
    EXPECT_EQ(Str(24), "24");
    EXPECT_EQ(Str(-3), "-3");
    EXPECT_EQ(Str(0), "0");
    EXPECT_EQ(Str(std::numeric_limits<int>::min()), "-2147483648");
    EXPECT_EQ(Str(std::numeric_limits<int>::max()), "2147483647");
    EXPECT_EQ(Str(16777217), "16777217"); // not representable as a float
}

struct ReadCase {
    const char *text;
    double expected;
};

class ValTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ValTest, ReadsLeadingNumber) {
    const ReadCase &c = GetParam();
    const double got = Val(c.text);
    EXPECT_EQ(got, c.expected) << '"' << c.text << '"';
    // Val must never return negative zero, for example from "-0" or "-1e-400".
    EXPECT_FALSE(std::signbit(got) && got == 0.0) << "negative zero from \"" << c.text << '"';
}

// Val skips leading spaces and tabs and reads the longest leading decimal number. An exponent with
// no digits is ignored ("3e" gives 3). Hex, infinity and NaN texts read as 0. Overflow clamps to
// the largest double with its sign, and underflow gives an unsigned zero.
const ReadCase valCases[] = {
    {"12abc", 12},
    {"abc", 0},
    {"", 0},
    {".5", 0.5},
    {"5.", 5},
    {"0.5", 0.5},
    {"  42", 42},
    {"\t7", 7},
    {"-3.25", -3.25},
    {"+8", 8},
    {"-", 0},
    {".", 0},
    {"-.", 0},
    {"1e3", 1000},
    {"1E-2", 0.01},
    {"2.5e+1x", 25},
    {"3e", 3},
    {"3e+", 3},
    {"4ex", 4},
    {"0x10", 0},
    {"inf", 0},
    {"-inf", 0},
    {"Infinity", 0},
    {"nan", 0},
    {"NaN", 0},
    {"0,5", 0},
    {"1,5", 1},
    {"12 34", 12},
    {"- 5", 0},
    {"--5", 0},
    {"+-5", 0},
    {"-0", 0},
    {"-0.0", 0},
    {"0.001", 0.001},
    {"200\r", 200},
    {"1e-400", 0},
    {"-1e-400", 0},
    {"1e400", std::numeric_limits<double>::max()},
    {"-1e400", -std::numeric_limits<double>::max()},
    {"0.000e999", 0},
    {"0.0001e400", std::numeric_limits<double>::max()},
    {"1e99999999999999999999", std::numeric_limits<double>::max()},
    {"1e-99999999999999999999", 0},
    {"16777215", 16777215},
};

INSTANTIATE_TEST_SUITE_P(Texts, ValTest, ::testing::ValuesIn(valCases));

// Overflow and underflow hold even when the digits alone, with no exponent, carry the size.
TEST(ValTest, HundredsOfDigitsOverflowToLargestValue) {
    EXPECT_EQ(Val(std::string(400, '9')), std::numeric_limits<double>::max());
    EXPECT_EQ(Val("0." + std::string(400, '0') + "1"), 0.0);
}

class CDblTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(CDblTest, ReadsPointOrComma) {
    const ReadCase &c = GetParam();
    EXPECT_EQ(CDbl(c.text), c.expected) << '"' << c.text << '"';
}

// Either a point or a comma starts the fraction, and the next separator ends the number. So
// "1,2,3" gives 1.2 while "1,2.5" gives 1.
const ReadCase cdblCases[] = {
    {"0,5", 0.5},     {"0.5", 0.5},   {"12", 12},
    {"-1,25", -1.25}, {",5", 0.5},    {"3,", 3},
    {"1.5,2", 1.5},   {"1,2.5", 1},   {"1,2,3", 1.2},
    {"abc", 0},       {"", 0},        {"inf", 0},
    {"nan", 0},       {"0x1A", 0},    {"  7,5 mm", 7.5},
    {"1,5e2", 150},   {"360.0", 360}, {"24", 24},
    {"-", 0},         {",", 0},       {"1e400", std::numeric_limits<double>::max()},
};

INSTANTIATE_TEST_SUITE_P(Texts, CDblTest, ::testing::ValuesIn(cdblCases));

class ReadLengthTest : public ::testing::TestWithParam<ReadCase> {};

// A typed length reads a comma wherever it would read a point, whatever else the text holds.
TEST_P(ReadLengthTest, ReadsACommaAsAPoint) {
    const ReadCase &c = GetParam();
    EXPECT_EQ(readLength(c.text), c.expected) << '"' << c.text << '"';
    // The text with its commas turned into points must read the same as the original.
    EXPECT_EQ(readLength(pointedLength(c.text)), c.expected) << '"' << c.text << '"';
}

// Unlike CDbl, "1,2.5" gives 1.2: the comma reads as a point, and the next point ends the number.
const ReadCase lengthCases[] = {
    {"0,12", 0.12}, {"0.12", 0.12}, {"1,5", 1.5},      {",5", 0.5}, {"-0,3", -0.3},
    {"1.5,2", 1.5}, {"1,2.5", 1.2}, {"150", 150},      {"", 0},     {"abc", 0},
    {"1,5e2", 150}, {"inf", 0},     {" 2,25 m", 2.25}, {",", 0},
};

INSTANTIATE_TEST_SUITE_P(Texts, ReadLengthTest, ::testing::ValuesIn(lengthCases));

TEST(PointedLength, MakesEveryCommaAPointAndKeepsTheRest) {
    EXPECT_EQ(pointedLength("0,12"), "0.12");
    EXPECT_EQ(pointedLength("1,2,3"), "1.2.3");
    EXPECT_EQ(pointedLength("0.2"), "0.2");
    EXPECT_EQ(pointedLength("tall"), "tall");
}

struct NumberTextCase {
    const char *text;
    bool isNumber;
};

class IsNumberTextTest : public ::testing::TestWithParam<NumberTextCase> {};

TEST_P(IsNumberTextTest, AcceptsExactlyOneNumber) {
    const NumberTextCase &c = GetParam();
    EXPECT_EQ(isNumberText(c.text), c.isNumber) << '"' << c.text << '"';
}

// Spaces and tabs may surround the number, but "\r" may not. A single comma counts as a decimal
// mark. An exponent needs digits, and any second number or trailing text rejects the whole text.
const NumberTextCase numberTextCases[] = {
    {"100", true},    {" 100 ", true},  {"12\t", true}, {"-3", true},    {"+3", true},
    {"1.5", true},    {"1,5", true},    {".5", true},   {"5.", true},    {"1e3", true},
    {"2.5E-1", true}, {"", false},      {"  ", false},  {"abc", false},  {"100abc", false},
    {"1.5,2", false}, {"1,2,3", false}, {"1e", false},  {"0x10", false}, {"inf", false},
    {"nan", false},   {".", false},     {"1 2", false}, {"- 1", false},  {"1\r", false},
};

INSTANTIATE_TEST_SUITE_P(Texts, IsNumberTextTest, ::testing::ValuesIn(numberTextCases));

} // namespace
