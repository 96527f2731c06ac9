#include "model/runfixture.h"

#include <ostream>
#include <random>

// Runs over segment images of a dim laser: the line's brightest pixel 100 in the laser's
// channel. With the default range of 100 that channel counts as lit above 0, which a grainy
// backdrop passes nearly everywhere; a channel that is not the laser's is lit everywhere.

namespace {

// A segment image with a dim red (or green) line 3 pixels wide at x on rows 3 to 56; on those
// rows the backdrop is grainy (red 0 to 40) or black, as a room with or without its light on.
QImage dimPicture(int lineX, bool green, bool grainy, unsigned seed) {
    QImage picture(scanWidth, scanHeight, QImage::Format_RGB32);
    picture.fill(qRgb(0, 0, 0));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> grain(0, 40);
    for (int y = 3; y <= scanHeight - 4; ++y) {
        for (int x = 0; grainy && x < scanWidth; ++x)
            picture.setPixel(x, y, qRgb(grain(random), 10, 12));
        for (int x = lineX - 1; x <= lineX + 1; ++x) {
            const int laser = x == lineX ? 100 : 80;
            picture.setPixel(x, y, green ? qRgb(14, laser, 12) : qRgb(laser, 14, 12));
        }
    }
    return picture;
}

struct DimCase {
    const char *name;
    bool greenLaser;
    bool greenTested; // the channel tested; red otherwise
    int colourRange;
    std::vector<bool> grainy; // one image each
    int stopsAtFile;          // 0: the model is written
    bool namesTheFile;        // the stop names the photograph lit across, not the whole series
};

void PrintTo(const DimCase &c, std::ostream *out) { *out << c.name; }

QString litPhotographMessage(const QString &path) {
    return "The whole segment area counts as lit in most rows of the segment image \"" + path +
           "\", so the laser line cannot be found in it. If a lamp or daylight lit the object for "
           "this photograph, take it again at its angle in the dark, as the others were taken; "
           "otherwise, in the segment images' area selection (step 4), choose the colour channel "
           "of your laser (every opening of that window selects Red again) or lower the Color "
           "Range.\nThe run was stopped and no model was saved.";
}

// The files a run stopped at file `last` reached: each up to it, then the end.
std::vector<int> filesUpTo(int last) {
    std::vector<int> files;
    for (int k = 1; k <= last; ++k)
        files.push_back(k);
    files.push_back(0);
    return files;
}

class DimSegments : public ModelRunTest, public ::testing::WithParamInterface<DimCase> {};

TEST_P(DimSegments, StopTheRunOnceMostRowsTracedAreLitAcross) {
    const DimCase &c = GetParam();
    const int lines[] = {40, 42, 44, 46};
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(dimPicture(lines[i], c.greenLaser, c.grainy[std::size_t(i)], unsigned(i))
                        .save(folder + QString("/seg%1.png").arg(i + 1)));
    // The line's brightest pixel, as a click picks it.
    main->ImageColour = c.greenLaser ? 0x0e640c : 0x640e0c;
    main->SegmentsColourRange = c.colourRange;
    main->RedRecog = !c.greenTested;
    main->GreenRecog = c.greenTested;
    const QByteArray earlier = "# an earlier model\nv 1 2 3\n";
    writeFile(output, earlier);
    ProgressRecorder progress(main->ProgTotal);

    const Outcome outcome = main->CreateModel();

    if (c.stopsAtFile > 0) {
        EXPECT_EQ(outcome, Outcome::Failed);
        const QString series = "The whole segment area counts as lit in most rows of the segment "
                               "images, so the laser line cannot be found in them. In the segment "
                               "images' area selection (step 4), choose the colour channel of "
                               "your laser (every opening of that window selects Red again) or "
                               "lower the Color Range.\nThe run was stopped and no model was "
                               "saved.";
        EXPECT_EQ(recorder.messages,
                  QStringList{c.namesTheFile
                                  ? litPhotographMessage(
                                        QString("%1/seg%2.png").arg(folder).arg(c.stopsAtFile))
                                  : series});
        EXPECT_EQ(fileBytes(output), earlier);
        EXPECT_EQ(progress.values, filesUpTo(c.stopsAtFile)) << "no photograph traced past it";
        return;
    }
    EXPECT_EQ(outcome, Outcome::Written);
    EXPECT_TRUE(recorder.messages.isEmpty()) << recorder.messages.join("|").toStdString();
    const ModelFile model = readModelFile(output);
    ASSERT_EQ(model.vertices.size(), 36u);
    for (int s = 1; s <= 4; ++s)
        expectTopRingVertex(model.vertices[std::size_t(s - 1)], s, (axisX - lines[s - 1]) * 0.001,
                            90);
}

// Every image holds 54 rows with a lit pixel. The first image lit across tips the series too;
// a later one stops the run on its own, though the rows traced so far are not mostly lit across.
INSTANTIATE_TEST_SUITE_P(
    Cases, DimSegments,
    ::testing::Values(
        DimCase{
            "EveryImageAtTheDefaultRange", false, false, 100, {true, true, true, true}, 1, false},
        DimCase{
            "TheRoomLitAfterTheFirstImage", false, false, 100, {false, true, true, true}, 2, true},
        DimCase{"TheRoomLitForTheLastImageOnly",
                false,
                false,
                100,
                {false, false, false, true},
                4,
                true},
        DimCase{"ABlackRoomAtTheDefaultRange",
                false,
                false,
                100,
                {false, false, false, false},
                0,
                false},
        DimCase{"TheRangeLoweredToTheLine", false, false, 40, {true, true, true, true}, 0, false},
        DimCase{"AGreenLaserTestedInRed", true, false, 40, {true, true, true, true}, 1, false},
        DimCase{"AGreenLaserTestedInGreen", true, true, 40, {true, true, true, true}, 0, false}),
    [](const auto &info) { return std::string(info.param.name); });

// A lamp left on for one photograph: its backdrop lit to 190 lights every row across at the
// default range, among photographs that trace their line. The run stops at it, naming it, and
// the earlier model stays byte for byte.
TEST_F(ModelRunTest, OnePhotographLitByALampStopsTheRunNamingIt) {
    main->efSegments->setText("6");
    for (int s = 1; s <= 6; ++s) {
        QImage picture = segmentPicture(38 + s);
        if (s == 4)
            for (int y = 0; y < scanHeight; ++y)
                for (int x = 0; x < scanWidth; ++x)
                    if (std::abs(x - (38 + s)) > 1)
                        picture.setPixel(x, y, qRgb(190, 190, 190));
        ASSERT_TRUE(picture.save(folder + QString("/seg%1.png").arg(s)));
    }
    const QByteArray earlier = "# an earlier model\nv 1 2 3\n";
    writeFile(output, earlier);
    ProgressRecorder progress(main->ProgTotal);

    EXPECT_EQ(main->CreateModel(), Outcome::Failed);

    EXPECT_EQ(recorder.messages, QStringList{litPhotographMessage(folder + "/seg4.png")});
    EXPECT_EQ(fileBytes(output), earlier);
    EXPECT_EQ(progress.values, (std::vector<int>{1, 2, 3, 4, 0})) << "nothing traced past it";
}

// Light besides the laser over part of the area. A lamp or daylight over half the width in one
// photograph stops the run there, naming it; the laser's own wide glow and a bright rim in every
// photograph give the model.
enum class Light { WideGlow, RimInEvery, LampLeft, LampRight, Gradient };

// Segment picture `s` (from 1) with its line at x = 38 + s, and the light of the case.
QImage litPicture(Light light, int s, bool lit) {
    const int line = 38 + s;
    QImage picture = segmentPicture(line);
    for (int y = 0; y < scanHeight && lit; ++y) {
        for (int x = 0; x < scanWidth; ++x) {
            const bool onLine = std::abs(x - line) <= 1;
            const int lamp = light == Light::LampLeft    ? (x < scanWidth / 2 ? 210 : 0)
                             : light == Light::LampRight ? (x >= scanWidth / 2 ? 210 : 0)
                             : light == Light::Gradient
                                 ? 230 * (scanWidth - 1 - x) / (scanWidth - 1)
                                 : 0;
            if (lamp > 0 && !onLine)
                picture.setPixel(x, y, qRgb(std::min(255, 20 + lamp), 12 + lamp * 8 / 10, 16));
        }
        if (light == Light::WideGlow && y >= 3 && y <= scanHeight - 4) // 11 of 80 columns
            for (int x = line - 5; x <= line + 5; ++x)
                picture.setPixel(x, y,
                                 std::abs(x - line) <= 1 ? qRgb(255, 255, 250) : qRgb(220, 70, 50));
        if (light == Light::RimInEvery && y >= scanHeight - 3) // below the object
            for (int x = 0; x < scanWidth; ++x)
                picture.setPixel(x, y, qRgb(235, 228, 220));
    }
    return picture;
}

struct LightCase {
    const char *name;
    Light light;
    int litPhotograph; // the one photograph lit, or 0 for every one
    bool stops;        // at the lit photograph, naming it
};

void PrintTo(const LightCase &c, std::ostream *out) { *out << c.name; }

class PartLit : public ModelRunTest, public ::testing::WithParamInterface<LightCase> {};

TEST_P(PartLit, StopsTheRunOnAPhotographLitOverPartOfTheAreaNamingIt) {
    const LightCase &c = GetParam();
    main->efSegments->setText("6");
    for (int s = 1; s <= 6; ++s)
        ASSERT_TRUE(litPicture(c.light, s, c.litPhotograph == 0 || c.litPhotograph == s)
                        .save(folder + QString("/seg%1.png").arg(s)));
    const QByteArray earlier = "# an earlier model\nv 1 2 3\n";
    writeFile(output, earlier);
    ProgressRecorder progress(main->ProgTotal);

    const Outcome outcome = main->CreateModel();

    if (c.stops) {
        EXPECT_EQ(outcome, Outcome::Failed);
        const QString path = QString("%1/seg%2.png").arg(folder).arg(c.litPhotograph);
        EXPECT_EQ(recorder.messages,
                  QStringList{
                      "Part of the segment area counts as lit in most rows of the segment image "
                      "\"" +
                      path +
                      "\", as a lamp or daylight lights it, so the laser line cannot be found in "
                      "it. Turn off or cover the lamp, or shade the window, and take this "
                      "photograph again at its angle in the dark, as the others were taken; if the "
                      "laser alone lit it, in the segment images' area selection (step 4), choose "
                      "the colour channel of your laser (every opening of that window selects Red "
                      "again) or lower the Color Range.\nThe run was stopped and no model was "
                      "saved."});
        EXPECT_EQ(fileBytes(output), earlier);
        EXPECT_EQ(progress.values, filesUpTo(c.litPhotograph)) << "nothing traced past it";
        return;
    }
    ASSERT_EQ(outcome, Outcome::Written);
    EXPECT_EQ(recorder.messages, QStringList{});
    const ModelFile model = readModelFile(output);
    ASSERT_GE(model.vertices.size(), 6u);
    for (int s = 1; s <= 6; ++s)
        expectTopRingVertex(model.vertices[std::size_t(s - 1)], s, (axisX - (38 + s)) * 0.001, 60);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PartLit,
    ::testing::Values(LightCase{"ALampLightingTheLeftHalf", Light::LampLeft, 4, true},
                      LightCase{"ALampLightingTheRightHalf", Light::LampRight, 2, true},
                      LightCase{"DaylightAsAGradient", Light::Gradient, 5, true},
                      LightCase{"ALampForTheFirstPhotograph", Light::LampLeft, 1, true},
                      LightCase{"ASaturatedLineWithAWideGlowInEvery", Light::WideGlow, 0, false},
                      LightCase{"ABrightRimBelowTheObjectInEvery", Light::RimInEvery, 0, false}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
