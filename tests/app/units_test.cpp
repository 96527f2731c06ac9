#include "app/units.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(LengthUnitTable, RowsInMenuOrder) {
    const auto &units = lengthUnits();
    ASSERT_EQ(units.size(), 3u);
    EXPECT_EQ(units[0].code, "mm");
    EXPECT_EQ(units[0].metresPerUnit, 0.001);
    EXPECT_EQ(units[0].menuItemName, "UnitsMillimetres");
    EXPECT_EQ(units[0].menuCaption, "Millimetres");
    EXPECT_EQ(units[1].code, "m");
    EXPECT_EQ(units[1].metresPerUnit, 1.0);
    EXPECT_EQ(units[1].menuItemName, "UnitsMetres");
    EXPECT_EQ(units[1].menuCaption, "Metres");
    EXPECT_EQ(units[2].code, "inch");
    EXPECT_EQ(units[2].metresPerUnit, 0.0254);
    EXPECT_EQ(units[2].menuItemName, "UnitsInches");
    EXPECT_EQ(units[2].menuCaption, "Inches");
}

TEST(LengthUnitTable, FindsCodesIgnoringCaseOnly) {
    ASSERT_NE(findLengthUnit("mm"), nullptr);
    EXPECT_EQ(findLengthUnit("mm")->code, "mm");
    ASSERT_NE(findLengthUnit("INCH"), nullptr);
    EXPECT_EQ(findLengthUnit("INCH")->code, "inch");
    ASSERT_NE(findLengthUnit("M"), nullptr);
    EXPECT_EQ(findLengthUnit("M")->metresPerUnit, 1.0);
    EXPECT_EQ(findLengthUnit(""), nullptr);
    EXPECT_EQ(findLengthUnit("cm"), nullptr);
    EXPECT_EQ(findLengthUnit("inches"), nullptr);
    EXPECT_EQ(findLengthUnit(" m"), nullptr);
}

struct ConversionCase {
    const char *text;
    const char *from;
    const char *to;
    const char *expected;
};

class ConvertLengthTextTest : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(ConvertLengthTextTest, WritesSingleText) {
    const ConversionCase &c = GetParam();
    EXPECT_EQ(convertLengthText(c.text, c.from, c.to), c.expected)
        << '"' << c.text << "\" " << c.from << " -> " << c.to;
}

const ConversionCase conversionCases[] = {
    {"0.2", "m", "mm", "200"},
    {"0.15", "m", "mm", "150"},
    {"200", "mm", "inch", "7.874016"},
    {"7.874016", "inch", "mm", "200"},
    {"150", "mm", "m", "0.15"},
    {"0.2", "m", "inch", "7.874016"},
    {"7.874016", "inch", "m", "0.2"},
    {"1", "inch", "mm", "25.4"},
    {"0.2", "m", "m", "0.2"},
    {"0.1", "mm", "mm", "0.1"},
    {"", "m", "mm", "0"},
    {"abc", "mm", "inch", "0"},
    {"-0", "m", "mm", "0"},
    {"0,5", "m", "mm", "500"}, // a comma is the decimal mark of a typed length
    {"1,5", "m", "mm", "1500"},
    {"12abc", "mm", "m", "0.012"},
    {"-3", "m", "mm", "-3000"},
    {"0.20000001", "m", "m", "0.2"}, // rounded to single precision
    {"1e30", "m", "mm", "1e+33"},
    {"1e36", "m", "mm", "3.4028235e+38"}, // held at the largest single
    {"-1e39", "m", "m", "-3.4028235e+38"},
    {"2", "cm", "mm", "2000"}, // a code not in the table counts as metres
    {"2", "mm", "yard", "0.002"},
    {"2", "MM", "M", "0.002"},
};

INSTANTIATE_TEST_SUITE_P(Texts, ConvertLengthTextTest, ::testing::ValuesIn(conversionCases));

TEST(ConvertLengthText, ChainThroughUnitsComesBack) {
    const std::string mm = convertLengthText("0.2", "m", "mm");
    EXPECT_EQ(mm, "200");
    const std::string inches = convertLengthText(mm, "mm", "inch");
    EXPECT_EQ(inches, "7.874016");
    EXPECT_EQ(convertLengthText(inches, "inch", "mm"), "200");
    EXPECT_EQ(convertLengthText(convertLengthText(inches, "inch", "m"), "m", "mm"), "200");
}

struct ReadoutCase {
    const char *code;
    double scale;
    const char *expected;
};

class UnitReadoutTest : public ::testing::TestWithParam<ReadoutCase> {};

TEST_P(UnitReadoutTest, GivesExactText) {
    const ReadoutCase &c = GetParam();
    const auto text = unitReadoutText(c.code, c.scale);
    ASSERT_TRUE(text.has_value()) << c.code;
    EXPECT_EQ(*text, c.expected);
}

const ReadoutCase readoutCases[] = {
    {"mm", 0.0, "1 Millimetre = ? Pixels"},
    {"m", 0.0, "1 Metre = ? Pixels"},
    {"inch", 0.0, "1 Inch = ? Pixels"},
    {"mm", 12.5, "1 Millimetre = 12.50 Pixels"},
    {"m", 1234.567, "1 Metre = 1234.57 Pixels"},
    {"inch", 96.0, "1 Inch = 96.00 Pixels"},
    {"mm", 0.125, "1 Millimetre = 0.13 Pixels"},
    {"mm", 0.001, "1 Millimetre = 0.00 Pixels"}, // calibrated, but tiny: not the "?" form
    {"m", -0.0, "1 Metre = ? Pixels"},
    {"m", -2.5, "1 Metre = -2.50 Pixels"},
    {"INCH", 0.0, "1 Inch = ? Pixels"},
};

INSTANTIATE_TEST_SUITE_P(Units, UnitReadoutTest, ::testing::ValuesIn(readoutCases));

TEST(UnitReadout, UnknownCodeLeavesTextAlone) {
    EXPECT_FALSE(unitReadoutText("", 0.0).has_value());
    EXPECT_FALSE(unitReadoutText("cm", 12.5).has_value());
}

TEST(ConvertScale, KeepsPixelsPerLengthTrue) {
    EXPECT_DOUBLE_EQ(convertScale(2000.0, "m", "mm"), 2.0);
    EXPECT_DOUBLE_EQ(convertScale(2.0, "mm", "m"), 2000.0);
    EXPECT_DOUBLE_EQ(convertScale(1000.0, "m", "inch"), 25.4);
    EXPECT_DOUBLE_EQ(convertScale(10.0, "mm", "inch"), 254.0);
    EXPECT_EQ(convertScale(0.0, "m", "mm"), 0.0);
    EXPECT_EQ(convertScale(12.5, "m", "m"), 12.5);
    EXPECT_EQ(convertScale(12.5, "cm", "mm"), 12.5);
}

} // namespace
