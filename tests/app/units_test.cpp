/*
 * Table-driven checks of the length unit functions that need no window: the unit table and its
 * lookup, text conversion between unit codes, reading a typed length's number and unit, Start's
 * refusal of a length in another unit, conversion that keeps a typed unit, the scale readout and
 * scale conversion. Each parameterized suite feeds one array of cases through a single TEST_P.
 */
#include "app/units.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(LengthUnitTable, RowsInMenuOrder) {
    const auto &units = lengthUnits();
    // Exactly three rows, in the order of the Units menu: millimetres, metres, inches.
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
    // Lookup ignores only case: an empty code, an unknown one, a plural and a code with a leading
    // space all return null.
    EXPECT_EQ(findLengthUnit(""), nullptr);
    EXPECT_EQ(findLengthUnit("cm"), nullptr);
    EXPECT_EQ(findLengthUnit("inches"), nullptr);
    EXPECT_EQ(findLengthUnit(" m"), nullptr);
}

// One conversion: the text, the unit codes it goes from and to, and the exact text expected back.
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

// Results are rounded to single precision and held within the largest single, 3.4028235e+38, so
// 1e36 m, which is 1e39 mm, is held there. A code not in the table counts as metres: 2 cm is 2000
// mm and 2 mm is 0.002 yard. A leading number is read from mixed text, so "12abc" mm is 0.012 m.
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
    // 0.2 m goes to 200 mm, then to 7.874016 inches, and comes back to 200 both straight and by
    // way of metres.
    const std::string mm = convertLengthText("0.2", "m", "mm");
    EXPECT_EQ(mm, "200");
    const std::string inches = convertLengthText(mm, "mm", "inch");
    EXPECT_EQ(inches, "7.874016");
    EXPECT_EQ(convertLengthText(inches, "inch", "mm"), "200");
    EXPECT_EQ(convertLengthText(convertLengthText(inches, "inch", "m"), "m", "mm"), "200");
}

// What a typed length names: its number, and the unit after it ("" for none).
struct TypedCase {
    const char *text;
    double value;
    const char *unitName;
};

class ReadTypedLengthTest : public ::testing::TestWithParam<TypedCase> {};

TEST_P(ReadTypedLengthTest, ReadsTheNumberAndTheUnitNamed) {
    const TypedCase &c = GetParam();
    const TypedLength typed = readTypedLength(c.text);
    EXPECT_EQ(typed.value, c.value) << c.text;
    // A length with no unit is compared as the empty name.
    EXPECT_EQ(typed.named ? typed.named->name : "", std::string_view(c.unitName)) << c.text;
}

// Unit words are found after the number with or without a space, in any case and in several
// spellings and marks. Text after a recognised unit is ignored, as in "12 cm tall" and "0.12 mm2".
const TypedCase typedCases[] = {
    {"0.12", 0.12, ""},
    {"0.12 m", 0.12, "metres"},
    {"0,12m", 0.12, "metres"},
    {"120 mm", 120, "millimetres"},
    {"120 MM", 120, "millimetres"},
    {"120 Millimeters", 120, "millimetres"},
    {"4.7 in", 4.7, "inches"},
    {"4.7 inch", 4.7, "inches"},
    {"4.7inches", 4.7, "inches"},
    {"4.7\"", 4.7, "inches"},
    {"4.7''", 4.7, "inches"},
    {"4.7 \xe2\x80\xb3", 4.7, "inches"},
    {"12 cm", 12, "centimetres"},
    {"12 cm tall", 12, "centimetres"},
    {"2 ft", 2, "feet"},
    {"2'", 2, "feet"},
    {"1 yard", 1, "yards"},
    {"0.12 tall", 0.12, ""}, // a word that is no unit names nothing
    {"0.12 mtr", 0.12, ""},
    {"0.12 mm2", 0.12, "millimetres"},
    {"1e3 mm", 1000, "millimetres"},
    {"12em", 12, ""}, // no exponent without digits, and "em" is no unit
    {"mm", 0, ""},    // no number: no unit either
    {"", 0, ""},
    {"-3 m", -3, "metres"},
};

INSTANTIATE_TEST_SUITE_P(Texts, ReadTypedLengthTest, ::testing::ValuesIn(typedCases));

// A null message means typedLengthRefusal accepts the text and returns nullopt.
struct RefusalCase {
    const char *text;
    const char *unitCode;
    const char *message; // nullptr: Start reads it
};

class TypedLengthRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(TypedLengthRefusalTest, RefusesOnlyANumberOfAnotherUnit) {
    const RefusalCase &c = GetParam();
    const std::optional<std::string> refusal =
        typedLengthRefusal("object height", c.text, c.unitCode);
    if (c.message) {
        ASSERT_TRUE(refusal.has_value()) << c.text;
        EXPECT_EQ(*refusal, c.message);
    } else {
        EXPECT_EQ(refusal, std::nullopt) << c.text;
    }
}

// Accepted: a number with no unit, with the code in force in any case, or with a word that is no
// unit. Only units with a menu item add the advice to choose them, so centimetres and feet get
// none. Zero, negative and missing numbers get the greater-than-0 message even when a unit is
// named, as in "0 cm". Worked: 12 cm is 120 mm, 4.7 inches are 119.38 mm, and 2 ft are 0.6096 m.
const RefusalCase refusalCases[] = {
    {"0.12 m", "m", nullptr},
    {"120 mm", "mm", nullptr},
    {"4.7 in", "inch", nullptr},
    {"4.7 inch", "INCH", nullptr},
    {"4.7\"", "inch", nullptr},
    {"0.12", "mm", nullptr},
    {"0.12 tall", "mm", nullptr},
    {"12 cm", "mm",
     "The object height \"12 cm\" is in centimetres, but the unit in force is millimetres (Units "
     "menu). Type it in millimetres: \"120\"."},
    {"0.12 m", "mm",
     "The object height \"0.12 m\" is in metres, but the unit in force is millimetres (Units "
     "menu). Type it in millimetres: \"120\", or choose Metres in the Units menu."},
    {"4.7\"", "mm",
     "The object height \"4.7\"\" is in inches, but the unit in force is millimetres (Units "
     "menu). Type it in millimetres: \"119.38\", or choose Inches in the Units menu."},
    {"200 mm", "inch",
     "The object height \"200 mm\" is in millimetres, but the unit in force is inches (Units "
     "menu). Type it in inches: \"7.874016\", or choose Millimetres in the Units menu."},
    {"2 ft", "m",
     "The object height \"2 ft\" is in feet, but the unit in force is metres (Units menu). Type "
     "it in metres: \"0.6096\"."},
    {"0 cm", "mm", "The object height must be a number greater than 0."},
    {"-12 mm", "mm", "The object height must be a number greater than 0."},
    {"tall", "m", "The object height must be a number greater than 0."},
};

INSTANTIATE_TEST_SUITE_P(Texts, TypedLengthRefusalTest, ::testing::ValuesIn(refusalCases));

class ConvertTypedLengthTest : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(ConvertTypedLengthTest, ConvertsOnlyTheFormerUnitsNumbers) {
    const ConversionCase &c = GetParam();
    EXPECT_EQ(convertTypedLength(c.text, c.from, c.to), c.expected)
        << '"' << c.text << "\" " << c.from << " -> " << c.to;
}

// A bare number converts and stays bare. One named in the former unit converts and is followed by
// the new unit's code, so "0,12 metres" becomes "120 mm". A word that is no unit is dropped, and a
// number named in any other unit stays exactly as typed.
const ConversionCase typedConversionCases[] = {
    {"0.2", "m", "mm", "200"},
    {"120 mm", "mm", "m", "0.12 m"},
    {"0,12 metres", "m", "mm", "120 mm"},
    {"4.7\"", "inch", "mm", "119.38 mm"},
    {"119.38 mm", "mm", "inch", "4.7 inch"},
    {"120 mm", "mm", "mm", "120 mm"},
    {"0.12 tall", "m", "mm", "120"}, // a word that is no unit is not kept
    // A number of another unit than the former one is not the former unit's: it stays as typed.
    {"0.12 m", "mm", "m", "0.12 m"},
    {"0.12 m", "mm", "inch", "0.12 m"},
    {"12 cm", "mm", "m", "12 cm"},
};

INSTANTIATE_TEST_SUITE_P(Texts, ConvertTypedLengthTest, ::testing::ValuesIn(typedConversionCases));

// A unit code, a pixels-per-unit scale and the exact readout expected for them.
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

// A scale of zero, negative zero included, gives the "?" form; any other value is printed with two
// decimals, so 0.125 shows as 0.13, 0.001 as 0.00 and -2.5 as -2.50.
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
    // An empty or unknown code gives no text at all, only an empty optional.
    EXPECT_FALSE(unitReadoutText("cm", 12.5).has_value());
}

TEST(ConvertScale, KeepsPixelsPerLengthTrue) {
    // The scale is multiplied by the new unit's metres per unit and divided by the old one's, so
    // 1000 px/m × 0.0254 gives 25.4 px/inch. Unlike the text conversion, an unknown code leaves
    // the scale as it is: 12.5 from cm stays 12.5.
    EXPECT_DOUBLE_EQ(convertScale(2000.0, "m", "mm"), 2.0);
    EXPECT_DOUBLE_EQ(convertScale(2.0, "mm", "m"), 2000.0);
    EXPECT_DOUBLE_EQ(convertScale(1000.0, "m", "inch"), 25.4);
    EXPECT_DOUBLE_EQ(convertScale(10.0, "mm", "inch"), 254.0);
    EXPECT_EQ(convertScale(0.0, "m", "mm"), 0.0);
    EXPECT_EQ(convertScale(12.5, "m", "m"), 12.5);
    EXPECT_EQ(convertScale(12.5, "cm", "mm"), 12.5);
}

} // namespace
