#include "areawindowfixture.h"

#include "platform/longoperation.h"
#include "platform/numberfield.h"
#include "support/kindvalues.h"

#include <QFile>
#include <QProgressBar>
#include <algorithm>

namespace {

// A pixel of `colour` within four pixels of (x, y).
bool colourNear(const QImage &picture, int x, int y, Color colour) {
    for (int v = y - 4; v <= y + 4; ++v)
        for (int u = x - 4; u <= x + 4; ++u)
            if (picture.valid(u, v) && colourAt(picture, u, v) == colour)
                return true;
    return false;
}

class TestScan : public AreaWindowTest {
  protected:
    void SetUp() override {
        AreaWindowTest::SetUp();
        for (int kind : {ProcessCentre, ProcessSegments})
            setKindValues(*main, kind, {100, 40, 0});
        main->TraceColour = 0x00FF00;
    }

    // A 200 x 100 picture with its line down column 120 (canvas x 240), tuned to stage 4:
    // the zoom at canvas (240, 200) puts the line in the middle of the view.
    void tunedOnALine(QPoint from = {2, 2}, QPoint to = {398, 398}) {
        openTestImage(linePicture(200, 100, 120));
        drawRectangle(from, to);
        pickColour({240, 200}, {203, 203});
        ASSERT_EQ(main->ImageColour, 0xFF0000u);
    }

    // The traced rows: the samples of the line that found it, and where.
    std::vector<double> tracedSamples() const {
        std::vector<double> found;
        for (std::size_t i = 1; i < main->Line.size(); ++i)
            if (main->Line[i] != 0.0)
                found.push_back(main->Line[i]);
        return found;
    }
    bool everySampleAt(double x) const {
        const std::vector<double> found = tracedSamples();
        return !found.empty() &&
               std::all_of(found.begin(), found.end(), [x](double v) { return v == x; });
    }

    void scan() { click(area->pbScan); }
};

TEST_F(TestScan, TracesTheWholeShownImageAndReturnsToTheZoomStage) {
    tunedOnALine();
    const QImage stretched = area->LastPicture;
    bool barShownDuringTheTrace = false;
    QObject::connect(area->ProgFile, &QProgressBar::valueChanged, area,
                     [&] { barShownDuringTheTrace |= !area->ProgFile->isHidden(); });
    scan();
    EXPECT_TRUE(barShownDuringTheTrace);
    EXPECT_TRUE(area->ProgFile->isHidden());
    EXPECT_EQ(main->ProgFile->value(), 0);
    EXPECT_EQ(main->ThePicture.size(), QSize(200, 100));
    EXPECT_EQ(main->Process, ProcessPreview);
    EXPECT_FALSE(main->Cancelled);
    EXPECT_TRUE(everySampleAt(120.0));
    EXPECT_EQ(tracedSamples().size(), 99u); // rows 1 to 99 lie inside 0.5 .. 99.5
    EXPECT_TRUE(colourNear(main->BigBuffer, 120, 50, 0x00FF00));

    EXPECT_TRUE(area->SelectPixel);
    EXPECT_FALSE(area->pbArea->isEnabled());
    EXPECT_EQ(area->pbZoom->text(), "Select");
    EXPECT_FALSE(area->pbColour->isEnabled());
    EXPECT_FALSE(area->Slider1->isHidden());
    EXPECT_EQ(area->StaticText1->text(), "Click to zoom into image to select laser line colour");
    EXPECT_TRUE(area->pbScan->isDefault());
    EXPECT_TRUE(area->pbClose->isEnabled());
    // The zoom is undone in the preview; the canvas shows the trace until the pointer moves.
    EXPECT_EQ(area->SmallPreviews[1], stretched);
    EXPECT_TRUE(colourNear(area->Canvas1->grab().toImage(), 240, 200, 0x00FF00));
    move({100, 300});
    EXPECT_FALSE(colourNear(area->Canvas1->grab().toImage(), 240, 200, 0x00FF00));
    EXPECT_EQ(colourAt(area->Canvas1->grab().toImage(), 240, 200), 0xFF0000u);
}

TEST_F(TestScan, SegmentKindTracesTheImageTheSliderShowsReadAgain) {
    openOnSegments({linePicture(200, 100, 60), linePicture(200, 100, 150)});
    drawRectangle({2, 2}, {398, 398});
    pickColour({120, 200}, {203, 203});
    // Another image's photograph in the shared picture: the scan reads the shown one again.
    wPreview::instance()->ThePicture = linePicture(200, 100, 150);
    scan();
    EXPECT_TRUE(everySampleAt(60.0));

    // Scan stays the Default: Return in the zoom stage scans again, now the second image.
    QTest::keyClick(area->Slider1, Qt::Key_Right);
    ASSERT_EQ(area->Slider1->value(), 2);
    main->Line.assign(1, 0.0);
    QTest::keyClick(area, Qt::Key_Return);
    EXPECT_TRUE(everySampleAt(150.0));
}

TEST_F(TestScan, UndoesItsZoomAlsoOfAnImageOtherThanTheOneLastZoomed) {
    openOnSegments({linePicture(200, 100, 60), linePicture(200, 100, 150)});
    drawRectangle({2, 2}, {398, 398});
    pickColour({120, 200}, {203, 203}); // the zoom on the first image
    click(area->pbArea);                // back to the area: the first image's preview again
    QTest::keyClick(area->Slider1, Qt::Key_Right);
    ASSERT_EQ(area->Slider1->value(), 2);
    const QImage second = area->SmallPreviews[2];
    scan();
    EXPECT_TRUE(everySampleAt(150.0));
    EXPECT_EQ(area->SmallPreviews[2], second);
    move({100, 300});
    EXPECT_EQ(colourAt(area->Canvas1->grab().toImage(), 300, 300), 0xFF0000u);
}

TEST_F(TestScan, UsesTheRectangleLastConfirmedWithSelect) {
    tunedOnALine({2, 2}, {398, 98}); // rows 1 to 24
    click(area->pbArea);             // back to the area; a new rectangle is drawn, not selected
    drawRectangle({2, 2}, {398, 398});
    scan();
    EXPECT_TRUE(everySampleAt(120.0));
    EXPECT_EQ(tracedSamples().size(), 24u);
}

TEST_F(TestScan, ACancelledScanDoesNotStopTheNextOne) {
    tunedOnALine();
    bool cancelOnce = true;
    QObject::connect(area->ProgFile, &QProgressBar::valueChanged, area, [&](int value) {
        if (value > 0 && cancelOnce) {
            cancelOnce = false;
            LongOperation::requestStop(); // the user presses the cancel key during the trace
        }
    });
    scan();
    EXPECT_FALSE(main->Cancelled) << "the stop ended with the scan";
    EXPECT_TRUE(tracedSamples().empty());
    EXPECT_TRUE(area->ColourRange) << "a stopped scan leaves the stage as it was";

    scan();
    EXPECT_FALSE(main->Cancelled);
    EXPECT_TRUE(everySampleAt(120.0));

    // Nor does a press of the key left over from before the scan.
    main->Line.assign(1, 0.0);
    LongOperation::requestStop();
    scan();
    EXPECT_TRUE(everySampleAt(120.0));
}

// The shown photograph deleted, or cut short, after its preview was made: Scan names the file and
// says why, and traces nothing.
struct GoneCase {
    const char *name;
    bool segments; // a segment photograph, else the centre image
    bool deleted;  // else cut short
    const char *why;
};

class ImageThatNoLongerOpens : public TestScan, public ::testing::WithParamInterface<GoneCase> {};

TEST_P(ImageThatNoLongerOpens, IsNotScannedAndNamed) {
    const GoneCase &c = GetParam();
    main->CentreColourRange = 100;
    if (c.segments)
        openOnSegments({linePicture(400, 400, 100), linePicture(400, 400, 300)});
    else
        openOnCentre(linePicture(400, 400, 300));
    drawRectangle({2, 2}, {398, 398});
    pickColour({300, 200}, {203, 203});
    const QString file = dir.filePath(c.segments ? "a.png" : "centre.png");
    if (c.deleted) {
        ASSERT_TRUE(QFile::remove(file));
    } else {
        QFile cut(file);
        ASSERT_TRUE(cut.open(QIODevice::ReadWrite));
        ASSERT_TRUE(cut.resize(cut.size() / 2));
    }
    scan();
    EXPECT_EQ(dialogs.messages, QStringList{"The image \"" + file + "\" " + c.why +
                                            "\nSo there is nothing to scan."});
    EXPECT_TRUE(main->BigBuffer.isNull());
    EXPECT_TRUE(main->ThePicture.isNull());
    EXPECT_TRUE(area->ColourRange);
    EXPECT_TRUE(area->ProgFile->isHidden());
}

const char *const gone = "cannot be opened: it was moved or deleted, or you may not read it.";
const char *const cutShort = "is damaged: its picture data ends early or is corrupt, as in a copy "
                             "that was cut short. Copy it again from the camera.";

INSTANTIATE_TEST_SUITE_P(Cases, ImageThatNoLongerOpens,
                         ::testing::Values(GoneCase{"CentreDeleted", false, true, gone},
                                           GoneCase{"CentreCutShort", false, false, cutShort},
                                           GoneCase{"SegmentDeleted", true, true, gone},
                                           GoneCase{"SegmentCutShort", true, false, cutShort}),
                         [](const auto &info) { return std::string(info.param.name); });

class VerticalDivisions : public TestScan, public ::testing::WithParamInterface<const char *> {};

TEST_P(VerticalDivisions, ThatMakeNoGridAreRefused) {
    tunedOnALine();
    main->efVertical->setText(GetParam());
    scan();
    EXPECT_EQ(dialogs.messages,
              QStringList{"Vertical Segments must be at least 1 for a test scan"});
    EXPECT_TRUE(main->BigBuffer.isNull());
    EXPECT_TRUE(area->ColourRange);
}

INSTANTIATE_TEST_SUITE_P(Texts, VerticalDivisions, ::testing::Values("0", "-5", "0.4", "abc", ""));

TEST_F(TestScan, ADivisionCountAboveThePictureHeightStillScans) {
    tunedOnALine();
    main->efVertical->setText("5000");
    scan();
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_TRUE(everySampleAt(120.0));
}

// A Color Range wide enough to light the backdrop (red 16) lights every row across: the trace
// would be the area's middle. The scan says so under the canvas and shows no line; a range that
// finds the line says nothing there.
TEST_F(TestScan, AnAreaLitAcrossIsToldUnderTheCanvasAndNotDrawnAsTheLine) {
    const struct {
        const char *range;
        const char *note;
        bool traceShown;
    } cases[] = {
        {"100", "", true},
        {"250",
         "The whole area counts as lit in most rows, so no laser line can be found: choose your "
         "laser's colour channel or lower the Color Range.",
         false},
        {"40", "", true},
    };
    tunedOnALine();
    for (const auto &c : cases) {
        area->efRedRange->setText(c.range);
        scan();
        EXPECT_EQ(area->TempCounter->text(), c.note) << c.range;
        // The trace of the line (canvas x 240), or of the area's middle (canvas x 200).
        const QImage canvas = area->Canvas1->grab().toImage();
        EXPECT_EQ(colourNear(canvas, 240, 200, 0x00FF00) || colourNear(canvas, 200, 200, 0x00FF00),
                  c.traceShown)
            << c.range;
        EXPECT_TRUE(area->SelectPixel) << c.range;
    }
}

TEST_F(TestScan, IsIgnoredWhileAnotherLongOperationRuns) {
    tunedOnALine();
    {
        LongOperation other;
        ASSERT_TRUE(other.acquired());
        scan();
        EXPECT_TRUE(main->BigBuffer.isNull());
        EXPECT_TRUE(area->ColourRange);
    }
    EXPECT_FALSE(LongOperation::running());
    scan();
    EXPECT_FALSE(main->BigBuffer.isNull());
}

} // namespace
