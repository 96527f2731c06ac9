// The model file under a process locale whose decimal separator is a comma.
#include "model/objwriter.h"

#include "model/modelfixtures.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <locale>
#include <stdexcept>
#include <string>

namespace {

// Tries each name until both the C locale and the C++ global locale accept it and its decimal
// point is a comma. The C locale is set again after the C++ one is installed, so both end up on
// the same name. If no name works, the C locale is set back to "C" and the function returns false.
bool useCommaLocale() {
    for (const char *name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8",
                             "nl_NL.UTF-8", "it_IT.UTF-8", "es_ES.UTF-8", "de_DE"}) {
        if (!std::setlocale(LC_ALL, name) ||
            std::strcmp(std::localeconv()->decimal_point, ",") != 0)
            continue;
        try {
            std::locale::global(std::locale(name));
        } catch (const std::runtime_error &) {
            continue;
        }
        std::setlocale(LC_ALL, name);
        return true;
    }
    std::setlocale(LC_ALL, "C");
    return false;
}

// The model text is written while the comma locale is active.
TEST(ModelFileLocaleTest, CoordinatesKeepADecimalPoint) {
    if (!useCommaLocale())
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    Array2D cloud(4, 2);
    for (int s = 1; s <= 4; ++s) {
        cloud(s, 1) = 250;
        cloud(s, 2) = 237.5;
    }
    const std::vector<double> axis(3, 500.0);
    RingParameters p = millimetreRings(2, 4, 90);
    p.heightScale = 12.5;
    const std::string text = modelFileText(buildVertexRings(cloud, axis, p, nullptr), true).text;
    // Both locales are reset before the checks, so a failing check cannot leave later tests
    // running under a decimal comma.
    std::setlocale(LC_ALL, "C");
    std::locale::global(std::locale::classic());
    EXPECT_EQ(text.find(','), std::string::npos);
    EXPECT_NE(text.find("v 0.0 0.025 0.25\n"), std::string::npos);
    EXPECT_NE(text.find("v 0.2625 0.0125 0.0\n"), std::string::npos);
}

} // namespace
