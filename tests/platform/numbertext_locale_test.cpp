// Number text under a process locale whose decimal separator is a comma: the texts must be
// exactly those of the "C" locale.
#include "platform/numbertext.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <locale>
#include <stdexcept>
#include <string>

namespace {

// Tried in order. A name is used only if setlocale accepts it, its decimal point is really a
// comma, and the C++ library can also build it.
const char *const commaLocales[] = {
    "de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "nl_NL.UTF-8", "nl_NL.utf8",
    "it_IT.UTF-8", "it_IT.utf8", "es_ES.UTF-8", "es_ES.utf8", "ru_RU.UTF-8", "ru_RU.utf8",
    "pt_BR.UTF-8", "pt_BR.utf8", "de_DE",       "fr_FR",      "de_DE@euro",
};

// Switches the C and C++ global locales to the first installed comma locale; "" when none.
std::string useCommaLocale() {
    for (const char *name : commaLocales) {
        // setlocale returns null for a locale that is not installed, and the name is skipped.
        if (!std::setlocale(LC_ALL, name))
            continue;
        // An installed locale that still uses a point would make the tests prove nothing, so it is
        // skipped too.
        if (std::strcmp(std::localeconv()->decimal_point, ",") != 0)
            continue;
        try {
            // std::locale throws std::runtime_error for a name it cannot build, even when
            // setlocale took it. In that case the next name is tried.
            std::locale::global(std::locale(name));
        } catch (const std::runtime_error &) {
            continue;
        }
        std::setlocale(LC_ALL, name); // std::locale::global may reset the C locale's name
        return name;
    }
    // When no candidate is left, the C locale is restored so that a skipped test changes nothing.
    // The empty name tells SetUp to skip.
    std::setlocale(LC_ALL, "C");
    return {};
}

class CommaLocale : public ::testing::Test {
  protected:
    void SetUp() override {
        localeName = useCommaLocale();
        if (localeName.empty())
            GTEST_SKIP() << "no locale with a decimal comma is installed";
    }
    void TearDown() override {
        // Both global locales go back to "C" so that later tests in the same process run as usual.
        std::locale::global(std::locale::classic());
        std::setlocale(LC_ALL, "C");
    }
    std::string localeName;
};

TEST_F(CommaLocale, LocaleReallyUsesComma) {
    // Guards the other tests: if the switch did not take, their passing would show nothing.
    EXPECT_STREQ(std::localeconv()->decimal_point, ",") << localeName;
}

TEST_F(CommaLocale, FormatWritesDecimalPoint) {
    EXPECT_EQ(Format(360.0 / 7, "#.0#"), "51.43");
    EXPECT_EQ(Format(360.0 / 24, "#.0#"), "15.0");
    EXPECT_EQ(Format(12.3456, "#.00"), "12.35");
    EXPECT_EQ(Format(-0.123456, "-####0.0####"), "-0.12346");
    EXPECT_EQ(Format(1234567.5, "#"), "1234568");
    EXPECT_EQ(Format(1e20, "#.00"), "100000000000000000000.00");
}

TEST_F(CommaLocale, StrWritesDecimalPoint) {
    EXPECT_EQ(Str(0.15), "0.15");
    EXPECT_EQ(Str(-2.5), "-2.5");
    EXPECT_EQ(Str(1234567), "1234567");
    EXPECT_EQ(Str(1.5e20), "1.5e+20");
}

TEST_F(CommaLocale, ValReadsDecimalPointOnly) {
    EXPECT_EQ(Val("0.5"), 0.5);
    // Val stops at the comma whatever the locale, so "0,5" reads as the "0" before it.
    EXPECT_EQ(Val("0,5"), 0.0);
    EXPECT_EQ(Val("1.25e2"), 125.0);
}

TEST_F(CommaLocale, CDblReadsPointAndComma) {
    EXPECT_EQ(CDbl("0.5"), 0.5);
    EXPECT_EQ(CDbl("0,5"), 0.5);
    // CDbl takes the first separator as the decimal mark and stops at the second, so "1.5,2" gives
    // 1.5.
    EXPECT_EQ(CDbl("1.5,2"), 1.5);
}

} // namespace
