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
};

void PrintTo(const DimCase &c, std::ostream *out) { *out << c.name; }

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
        EXPECT_EQ(recorder.messages,
                  QStringList{"The whole segment area counts as lit in most rows of the segment "
                              "images, so the laser line cannot be found in them. In the segment "
                              "images' area selection (step 4), choose the colour channel of your "
                              "laser (every opening of that window selects Red again) or lower "
                              "the Color Range.\nThe run was stopped and no model was saved."});
        EXPECT_EQ(fileBytes(output), earlier);
        std::vector<int> files;
        for (int k = 1; k <= c.stopsAtFile; ++k)
            files.push_back(k);
        files.push_back(0);
        EXPECT_EQ(progress.values, files) << "no photograph traced past the stop";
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

// Every image holds 54 rows with a lit pixel. After two images of which one is lit across,
// exactly half the rows traced are: not most, so the run goes on to the third.
INSTANTIATE_TEST_SUITE_P(
    Cases, DimSegments,
    ::testing::Values(
        DimCase{"EveryImageAtTheDefaultRange", false, false, 100, {true, true, true, true}, 1},
        DimCase{"TheRoomLitAfterTheFirstImage", false, false, 100, {false, true, true, true}, 3},
        DimCase{"ABlackRoomAtTheDefaultRange", false, false, 100, {false, false, false, false}, 0},
        DimCase{"TheRangeLoweredToTheLine", false, false, 40, {true, true, true, true}, 0},
        DimCase{"AGreenLaserTestedInRed", true, false, 40, {true, true, true, true}, 1},
        DimCase{"AGreenLaserTestedInGreen", true, true, 40, {true, true, true, true}, 0}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
