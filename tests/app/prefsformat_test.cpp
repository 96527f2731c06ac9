#include "app/prefsformat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

std::string joined(const std::vector<std::string> &lines, const std::string &end) {
    std::string text;
    for (const std::string &line : lines)
        text += line + end;
    return text;
}

const std::vector<std::string> defaultLines = {
    "Tolvex Version 1.6 Preferences",
    "m",
    "0.2",
    "0.15",
    "100",
    "100",
    "100",
    "40",
    "40",
    "40",
    "0",
    "0",
    "0",
    "24",
    "255",
    "255",
    "255",
};

Preferences sample() {
    Preferences p;
    p.UnitText = "inch";
    p.HeightText = "7,5";
    p.CalDistanceText = "5.905512";
    p.CentreColourRange = 1;
    p.EdgeColourRange = 2;
    p.SegmentsColourRange = 255;
    p.CentreGapValue = 4;
    p.EdgeGapValue = 999;
    p.SegmentsGapValue = 6;
    p.CentreSmoothing = 7;
    p.EdgeSmoothing = 8;
    p.SegmentsSmoothing = 10;
    p.SegmentsText = "36";
    p.TraceColour = 0x00ff00;
    return p;
}

void expectAllFromFile(const PrefsReading &r, bool expected) {
    for (int i = 0; i < prefsItemCount; ++i)
        EXPECT_EQ(r.fromFile[i], expected) << "item " << i;
}

TEST(PreferencesText, DefaultsWriteTheFreshStartFile) {
    EXPECT_EQ(preferencesText(Preferences{}), joined(defaultLines, "\n"));
}

TEST(PreferencesText, WritesEveryValueInItsLine) {
    const std::string text = preferencesText(sample());
    EXPECT_EQ(text, "Tolvex Version 1.6 Preferences\ninch\n7,5\n5.905512\n1\n2\n255\n4\n999\n6\n"
                    "7\n8\n10\n36\n0\n255\n0\n");
}

TEST(PreferencesText, LineBreaksInAFieldCannotShiftTheLayout) {
    Preferences p = sample();
    p.HeightText = "1\n2\r3\x01";
    p.CalDistanceText = "a\tb";
    const std::string text = preferencesText(p);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 17);
    EXPECT_NE(text.find("\n1 2 3 \na\tb\n"), std::string::npos);
    // The height reads as Start reads the field, 1; the distance is no length and reads as its
    // default; every line after them is in its place.
    const PrefsReading r = readPreferences(text);
    Preferences rest = sample();
    rest.HeightText = "1 2 3 ";
    rest.CalDistanceText = "0.15";
    EXPECT_EQ(r.values, rest);
    EXPECT_EQ(r.TotalSegments, 36);
    for (int i = 0; i < prefsItemCount; ++i)
        EXPECT_EQ(r.fromFile[i], i != int(PrefsItem::CalDistanceText)) << "item " << i;
}

class RoundTripPerUnit : public ::testing::TestWithParam<const char *> {};

TEST_P(RoundTripPerUnit, ReadsBackWhatWasWritten) {
    Preferences p = sample();
    p.UnitText = GetParam();
    const PrefsReading r = readPreferences(preferencesText(p));
    EXPECT_EQ(r.layout, PrefsLayout::Version16);
    EXPECT_EQ(r.values, p);
    EXPECT_EQ(r.TotalSegments, 36);
    expectAllFromFile(r, true);
}

INSTANTIATE_TEST_SUITE_P(Units, RoundTripPerUnit, ::testing::Values("mm", "m", "inch"));

TEST(ReadPreferences, DefaultsFileReadsAsDefaults) {
    const PrefsReading r = readPreferences(joined(defaultLines, "\n"));
    EXPECT_EQ(r.values, Preferences{});
    EXPECT_EQ(r.TotalSegments, 24);
    expectAllFromFile(r, true);
}

TEST(ReadPreferences, DecimalSegmentTextGivesRoundedCount) {
    std::vector<std::string> lines = defaultLines;
    lines[13] = "7.5";
    PrefsReading r = readPreferences(joined(lines, "\n"));
    EXPECT_EQ(r.TotalSegments, 8);
    EXPECT_EQ(r.values.SegmentsText, "7.5");
    lines[13] = "2,4";
    r = readPreferences(joined(lines, "\n"));
    EXPECT_EQ(r.TotalSegments, 2);
}

// A count typed with a word after it is the count Start reads, not the default.
TEST(ReadPreferences, SegmentTextWithWordsGivesTheCountStartReads) {
    const std::pair<const char *, int> cases[] = {
        {"36 photos", 36}, {"36photos", 36}, {" 12 images of the jug", 12}, {"7,5 turns", 8}};
    for (const auto &[text, count] : cases) {
        std::vector<std::string> lines = defaultLines;
        lines[13] = text;
        const PrefsReading r = readPreferences(joined(lines, "\n"));
        EXPECT_EQ(r.TotalSegments, count) << text;
        EXPECT_EQ(r.values.SegmentsText, text);
        EXPECT_TRUE(r.isFromFile(PrefsItem::TotalSegments)) << text;
    }
}

TEST(ReadPreferences, GreenTraceColourReadsAndWritesBack) {
    std::vector<std::string> lines = defaultLines;
    lines[14] = "0";
    lines[15] = "255";
    lines[16] = "0";
    const PrefsReading r = readPreferences(joined(lines, "\n"));
    EXPECT_EQ(r.values.TraceColour, 0x00ff00u);
    EXPECT_EQ(preferencesText(r.values), joined(lines, "\n"));
}

// The older layouts: the first keeps the segment count on line 8, the second one's count and
// recognition values are not taken. Neither has a trace colour; what a layout does not give
// keeps its default, and the file is rewritten in the current layout.
struct OlderLayoutCase {
    const char *name;
    const char *file;
    PrefsLayout layout;
    const char *unit, *height, *calDistance;
    const char *segments; // nullptr: not taken from the file
    int totalSegments;
};

class OlderLayout : public ::testing::TestWithParam<OlderLayoutCase> {};

TEST_P(OlderLayout, ReadsWhatItKeptAndIsRewrittenInTheCurrentLayout) {
    const OlderLayoutCase &c = GetParam();
    const PrefsReading r = readPreferences(c.file);
    EXPECT_EQ(r.layout, c.layout);
    Preferences expected;
    expected.UnitText = c.unit;
    expected.HeightText = c.height;
    expected.CalDistanceText = c.calDistance;
    if (c.segments)
        expected.SegmentsText = c.segments;
    EXPECT_EQ(r.values, expected);
    EXPECT_EQ(r.TotalSegments, c.totalSegments);
    for (int i = 0; i < prefsItemCount; ++i) {
        const auto item = static_cast<PrefsItem>(i);
        const bool taken = item == PrefsItem::UnitText || item == PrefsItem::HeightText ||
                           item == PrefsItem::CalDistanceText ||
                           (c.segments && item == PrefsItem::TotalSegments);
        EXPECT_EQ(r.isFromFile(item), taken) << "item " << i;
    }
    std::vector<std::string> rewritten = defaultLines;
    rewritten[1] = c.unit;
    rewritten[2] = c.height;
    rewritten[3] = c.calDistance;
    if (c.segments)
        rewritten[13] = c.segments;
    EXPECT_EQ(preferencesText(r.values), joined(rewritten, "\n"));
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, OlderLayout,
    ::testing::Values(
        OlderLayoutCase{"Version1",
                        "Tolvex Version 1 Preferences\nmm\n200\n150\n5\n6\n7\n36\n1\n2\n3\n4\n5\n"
                        "6\n7\n8\n9\n",
                        PrefsLayout::Version1, "mm", "200", "150", "36", 36},
        OlderLayoutCase{"Version15",
                        "Tolvex Version 1.5 Preferences\ninch\n7.874016\n5.905512\n1\n2\n3\n4\n5\n"
                        "6\n7\n8\n9\n36\n0\n0\n0\n",
                        PrefsLayout::Version15, "inch", "7.874016", "5.905512", nullptr, 24}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ReadPreferences, HeadersIgnoreLetterCase) {
    EXPECT_EQ(readPreferences("TOLVEX VERSION 1 PREFERENCES\n").layout, PrefsLayout::Version1);
    EXPECT_EQ(readPreferences("tolvex version 1.5 preferences\n").layout, PrefsLayout::Version15);
}

TEST(ReadPreferences, HeadersIgnoreBlanksAroundThem) {
    std::vector<std::string> lines = defaultLines;
    lines[4] = "77";
    const std::pair<const char *, PrefsLayout> headers[] = {
        {" Tolvex Version 1.6 Preferences\t", PrefsLayout::Version16},
        {"tolvex version 1.6 preferences", PrefsLayout::Version16},
        {"Tolvex Version 1 Preferences ", PrefsLayout::Version1},
    };
    for (const auto &[header, layout] : headers) {
        lines[0] = header;
        const PrefsReading r = readPreferences(joined(lines, "\n"));
        EXPECT_EQ(r.layout, layout) << header;
        EXPECT_EQ(r.values.CentreColourRange, layout == PrefsLayout::Version16 ? 77 : 100)
            << header;
        EXPECT_TRUE(r.isFromFile(PrefsItem::HeightText)) << header;
    }
}

// A file whose first line is no header of ours is not read as settings, however well the lines
// after it would read: random bytes would otherwise give a blank line's colour range of 0.
TEST(ReadPreferences, AnyOtherFirstLineReadsNothing) {
    std::vector<std::string> withHeader = [] {
        std::vector<std::string> lines = defaultLines;
        lines[4] = "77";
        lines[13] = "12";
        return lines;
    }();
    const auto headed = [&withHeader](const char *header) {
        withHeader[0] = header;
        return joined(withHeader, "\n");
    };
    for (const std::string &text :
         {std::string(), headed(""), headed("Something else"),
          headed("Tolvex Version 2 Preferences"), headed("Tolvex Version 1.6"), headed("\x01\x02"),
          std::string("\x00\xff\xfe\x01garbage\x00\x80\x81", 14),
          std::string("\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR\x00\x01\n\xff\xd8\xff\xe0\n", 24),
          std::string("\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n")}) {
        SCOPED_TRACE(text);
        const PrefsReading r = readPreferences(text);
        EXPECT_EQ(r.layout, PrefsLayout::Unknown);
        EXPECT_EQ(r.values, Preferences{});
        EXPECT_EQ(r.TotalSegments, 24);
        expectAllFromFile(r, false);
    }
}

TEST(UnreadablePreferences, NamesTheFileAndWhatBecomesOfIt) {
    EXPECT_EQ(unreadablePreferencesText("/home/ann/.config/Tolvex/TVXPrefs"),
              "The preferences file\n/home/ann/.config/Tolvex/TVXPrefs\nis not a Tolvex "
              "preferences file, so Tolvex starts with its default settings. The file will be "
              "replaced by one that holds them.");
}

TEST(ReadPreferences, LineEndsLfCrlfCrAndBomAllRead) {
    const Preferences p = sample();
    const std::string lf = preferencesText(p);
    std::string crlf, cr;
    for (char c : lf) {
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
        cr += c == '\n' ? '\r' : c;
    }
    for (const std::string &text :
         {lf, crlf, cr, "\xEF\xBB\xBF" + crlf, crlf.substr(0, crlf.size() - 2)}) {
        const PrefsReading r = readPreferences(text);
        EXPECT_EQ(r.layout, PrefsLayout::Version16);
        EXPECT_EQ(r.values, p);
        expectAllFromFile(r, true);
    }
}

TEST(ReadPreferences, EmptyLinesInTheMiddleKeepTheirPlace) {
    // A blank number line is 0 (older writers left 0 as an empty line): a colour range of 0, a
    // gap join of 0 (an emptied gap field stores it). A blank length is no length. The lines
    // after each blank one stay where they are.
    std::vector<std::string> lines = defaultLines;
    lines[5] = "";
    lines[8] = "";
    lines[3] = "";
    lines[9] = "41";
    lines[13] = "25";
    for (const char *end : {"\n", "\r\n", "\r"}) {
        const PrefsReading r = readPreferences(joined(lines, end));
        EXPECT_EQ(r.values.EdgeColourRange, 0);
        EXPECT_TRUE(r.isFromFile(PrefsItem::EdgeColourRange));
        EXPECT_EQ(r.values.EdgeGapValue, 0);
        EXPECT_TRUE(r.isFromFile(PrefsItem::EdgeGapValue));
        EXPECT_EQ(r.values.CalDistanceText, "0.15");
        EXPECT_FALSE(r.isFromFile(PrefsItem::CalDistanceText));
        EXPECT_EQ(r.values.SegmentsGapValue, 41);
        EXPECT_EQ(r.TotalSegments, 25);
        EXPECT_EQ(r.values.TraceColour, 0xffffffu);
        EXPECT_TRUE(r.isFromFile(PrefsItem::TraceColour));
    }
}

// A table of broken files: each names the settings that must fall back to their default;
// every other setting must hold the value of the file.
struct BrokenCase {
    const char *name;
    std::string text;
    std::vector<PrefsItem> defaulted;
};

const std::vector<PrefsItem> everything = {
    PrefsItem::UnitText,          PrefsItem::HeightText,      PrefsItem::CalDistanceText,
    PrefsItem::CentreColourRange, PrefsItem::EdgeColourRange, PrefsItem::SegmentsColourRange,
    PrefsItem::CentreGapValue,    PrefsItem::EdgeGapValue,    PrefsItem::SegmentsGapValue,
    PrefsItem::CentreSmoothing,   PrefsItem::EdgeSmoothing,   PrefsItem::SegmentsSmoothing,
    PrefsItem::TotalSegments,     PrefsItem::TraceColour,
};

std::string withLine(int index, const std::string &value) {
    std::string text;
    const std::string base = preferencesText(sample());
    std::size_t start = 0;
    for (int i = 0; start < base.size(); ++i) {
        const std::size_t end = base.find('\n', start);
        text += (i == index ? value : base.substr(start, end - start)) + "\n";
        start = end + 1;
    }
    return text;
}

std::string firstLines(int count) {
    const std::string base = preferencesText(sample());
    std::size_t end = 0;
    for (int i = 0; i < count; ++i)
        end = base.find('\n', end) + 1;
    return base.substr(0, end);
}

std::vector<BrokenCase> brokenCases() {
    using I = PrefsItem;
    return {
        {"header only", firstLines(1), everything},
        {"short after unit", firstLines(2),
         std::vector<PrefsItem>(everything.begin() + 1, everything.end())},
        {"short after height", firstLines(3),
         std::vector<PrefsItem>(everything.begin() + 2, everything.end())},
        {"short in the ranges", firstLines(6),
         std::vector<PrefsItem>(everything.begin() + 5, everything.end())},
        {"short before blue", firstLines(16), {I::TraceColour}},
        {"unknown unit", withLine(1, "cm"), {I::UnitText}},
        {"empty unit", withLine(1, ""), {I::UnitText}},
        {"unit with a number", withLine(1, "25.4"), {I::UnitText}},
        {"height with control bytes",
         withLine(2, std::string("1\x00"
                                 "5",
                                 3)),
         {I::HeightText}},
        {"height with broken UTF-8", withLine(2, "12\xc3"), {I::HeightText}},
        {"distance with overlong UTF-8", withLine(3, "\xc0\xaf"), {I::CalDistanceText}},
        // Texts kept as the file holds them are well-formed UTF-8: no half a character or lone
        // surrogate (U+D800, U+DC00); and their number is one Start reads, so no character past
        // ASCII that looks like a digit or a blank.
        {"height with a lone surrogate", withLine(2, "0.2\xed\xa0\x80"), {I::HeightText}},
        {"distance after a lone surrogate", withLine(3, "\xed\xb0\x80 0.15"), {I::CalDistanceText}},
        {"segments with a lone surrogate", withLine(13, "24\xed\xa0\x80"), {I::TotalSegments}},
        {"height in full-width digits", withLine(2, "\xef\xbc\x91\xef\xbc\x92"), {I::HeightText}},
        {"segments with a no-break space",
         withLine(13, "\xc2\xa0"
                      "36"),
         {I::TotalSegments}},
        {"range not a number", withLine(5, "lots"), {I::EdgeColourRange}},
        {"range with trailing text", withLine(6, "100px"), {I::SegmentsColourRange}},
        {"negative smoothing", withLine(12, "-0.6"), {I::SegmentsSmoothing}},
        {"range with a fraction above 255", withLine(4, "255.6"), {I::CentreColourRange}},
        {"range of two numbers", withLine(5, "-20 1"), {I::EdgeColourRange}},
        {"segments zero", withLine(13, "0"), {I::TotalSegments}},
        {"segments negative", withLine(13, "-24"), {I::TotalSegments}},
        {"segments empty", withLine(13, ""), {I::TotalSegments}},
        {"segments not a number", withLine(13, "many"), {I::TotalSegments}},
        {"segments below one half", withLine(13, "0.4"), {I::TotalSegments}},
        {"red above 255", withLine(14, "256"), {I::TraceColour}},
        {"green negative", withLine(15, "-1"), {I::TraceColour}},
        {"blue not a number", withLine(16, "blue"), {I::TraceColour}},
        {"hex colour", withLine(14, "0xff"), {I::TraceColour}},
        // Lengths that Start does not read as a number above 0.
        {"height a shell command", withLine(2, "echo hello world"), {I::HeightText}},
        {"height zero", withLine(2, "0"), {I::HeightText}},
        {"height negative", withLine(2, "-0.2"), {I::HeightText}},
        {"height infinite", withLine(2, "inf"), {I::HeightText}},
        {"distance empty", withLine(3, ""), {I::CalDistanceText}},
        {"distance blanks", withLine(3, "   "), {I::CalDistanceText}},
        {"distance after a unit", withLine(3, "mm 0.1"), {I::CalDistanceText}},
        {"height with a unit and a control byte", withLine(2, "0.2 m\x7f"), {I::HeightText}},
        {"segments with a word and a control byte",
         withLine(13, "36 photos\x1b"),
         {I::TotalSegments}},
        // Values that the area-selection window cannot store.
        {"range above 255", withLine(4, "300"), {I::CentreColourRange}},
        {"range of the largest integer", withLine(6, "2147483647"), {I::SegmentsColourRange}},
        {"gap with a unit", withLine(9, "1000px"), {I::SegmentsGapValue}},
        {"smoothing above 10", withLine(10, "11"), {I::CentreSmoothing}},
        {"smoothing of the largest integer", withLine(11, "2147483647"), {I::EdgeSmoothing}},
        // Segment counts no run can build.
        {"segments a billion", withLine(13, "1e9"), {I::TotalSegments}},
        {"segments above 3600", withLine(13, "3601"), {I::TotalSegments}},
        {"segments below one", withLine(13, "0.6"), {I::TotalSegments}},
    };
}

// The sample's values with the named settings at their defaults.
PrefsReading expectedReading(const std::vector<PrefsItem> &defaulted) {
    PrefsReading r;
    r.values = sample();
    r.TotalSegments = 36;
    r.fromFile.fill(true);
    const Preferences d;
    for (PrefsItem item : defaulted) {
        r.fromFile[static_cast<int>(item)] = false;
        Preferences &v = r.values;
        switch (item) {
        case PrefsItem::UnitText:
            v.UnitText = d.UnitText;
            break;
        case PrefsItem::HeightText:
            v.HeightText = d.HeightText;
            break;
        case PrefsItem::CalDistanceText:
            v.CalDistanceText = d.CalDistanceText;
            break;
        case PrefsItem::CentreColourRange:
            v.CentreColourRange = d.CentreColourRange;
            break;
        case PrefsItem::EdgeColourRange:
            v.EdgeColourRange = d.EdgeColourRange;
            break;
        case PrefsItem::SegmentsColourRange:
            v.SegmentsColourRange = d.SegmentsColourRange;
            break;
        case PrefsItem::CentreGapValue:
            v.CentreGapValue = d.CentreGapValue;
            break;
        case PrefsItem::EdgeGapValue:
            v.EdgeGapValue = d.EdgeGapValue;
            break;
        case PrefsItem::SegmentsGapValue:
            v.SegmentsGapValue = d.SegmentsGapValue;
            break;
        case PrefsItem::CentreSmoothing:
            v.CentreSmoothing = d.CentreSmoothing;
            break;
        case PrefsItem::EdgeSmoothing:
            v.EdgeSmoothing = d.EdgeSmoothing;
            break;
        case PrefsItem::SegmentsSmoothing:
            v.SegmentsSmoothing = d.SegmentsSmoothing;
            break;
        case PrefsItem::TotalSegments:
            v.SegmentsText = d.SegmentsText;
            r.TotalSegments = 24;
            break;
        case PrefsItem::TraceColour:
            v.TraceColour = d.TraceColour;
            break;
        }
    }
    return r;
}

TEST(ReadPreferences, BrokenInputsGiveDefaultsSettingBySetting) {
    for (const BrokenCase &c : brokenCases()) {
        SCOPED_TRACE(c.name);
        const PrefsReading expected = expectedReading(c.defaulted);
        const PrefsReading r = readPreferences(c.text);
        EXPECT_EQ(r.layout, PrefsLayout::Version16);
        EXPECT_EQ(r.values, expected.values);
        EXPECT_EQ(r.TotalSegments, expected.TotalSegments);
        EXPECT_EQ(r.fromFile, expected.fromFile);
    }
}

// Values at the very ends of what each setting allows are taken as they stand: a colour range or
// gap join is stored as typed, beyond its slider's ends too.
struct AcceptedCase {
    int line;
    const char *text;
};

class AcceptedLine : public ::testing::TestWithParam<AcceptedCase> {};

TEST_P(AcceptedLine, IsTakenFromTheFile) {
    const AcceptedCase &c = GetParam();
    std::vector<std::string> lines = defaultLines;
    lines[static_cast<std::size_t>(c.line)] = c.text;
    const PrefsReading r = readPreferences(joined(lines, "\n"));
    expectAllFromFile(r, true);
    EXPECT_EQ(preferencesText(r.values), joined(lines, "\n"));
}

INSTANTIATE_TEST_SUITE_P(
    Ends, AcceptedLine,
    ::testing::Values(AcceptedCase{2, "0.001"}, AcceptedCase{2, "0,12"}, AcceptedCase{3, "1e-6"},
                      AcceptedCase{3, " 150 "}, AcceptedCase{4, "0"}, AcceptedCase{5, "255"},
                      AcceptedCase{6, "-20"}, AcceptedCase{4, "-2147483648"}, AcceptedCase{7, "1"},
                      AcceptedCase{9, "999"}, AcceptedCase{7, "0"}, AcceptedCase{8, "1000"},
                      AcceptedCase{9, "-40"}, AcceptedCase{7, "2147483647"},
                      AcceptedCase{8, "-2147483648"}, AcceptedCase{10, "0"}, AcceptedCase{12, "10"},
                      AcceptedCase{13, "1"}, AcceptedCase{13, "3600"},
                      // What Start reads as a length or a count, with the text after its number.
                      AcceptedCase{2, "0.12 m"}, AcceptedCase{2, "12 cm"},
                      AcceptedCase{3, "4.7\xe2\x80\xb3"}, AcceptedCase{3, "0.1 0.2"},
                      AcceptedCase{3, "0.15\xc2\xa0"}, AcceptedCase{2, "0,12 metres"},
                      AcceptedCase{13, "36 photos"}, AcceptedCase{13, "36\xc2\xa0photos"}),
    [](const auto &info) { return std::to_string(info.index); });

TEST(ReadPreferences, ForeignTextFileGivesTheDefaultsAndTheNextSaveASoundFile) {
    for (const char *foreign : {"# my notes\nbuy milk\nremember the laser\n\nhello\n300\nthe end\n",
                                "#!/bin/sh\necho hello world\necho hello world\n\nexit 0\n"}) {
        SCOPED_TRACE(foreign);
        const PrefsReading r = readPreferences(foreign);
        EXPECT_EQ(r.values, Preferences{});
        EXPECT_EQ(r.TotalSegments, 24);
        expectAllFromFile(r, false);
        EXPECT_EQ(preferencesText(r.values), joined(defaultLines, "\n"));
    }
}

// The values a window could never hold, written by hand or by another program: every one
// gives its setting's default, and writing back gives the file of a fresh start.
TEST(ReadPreferences, OutOfRangeValuesAllGiveTheirDefaults) {
    const PrefsReading r = readPreferences(
        joined({"Tolvex Version 1.6 Preferences", "m", "echo hello world", "", "300", "2147483647",
                "256", "40 gaps", "x", "-", "11", "2147483647", "-3", "1e9", "255", "255", "255"},
               "\n"));
    EXPECT_EQ(r.values, Preferences{});
    EXPECT_EQ(r.TotalSegments, 24);
    EXPECT_EQ(preferencesText(r.values), joined(defaultLines, "\n"));
}

} // namespace
