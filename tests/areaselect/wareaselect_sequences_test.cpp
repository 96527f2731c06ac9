// The user works on the canvas while the previews load and while a test scan runs: every
// action must work on the photograph of the preview it shows, and no preview may be left
// zoomed or blank afterwards.

#include "areawindowfixture.h"

#include "platform/longoperation.h"

#include <QProgressBar>
#include <functional>

namespace {

// Dark pictures with the red line down columns 100, 300, 100 and 300; the previews are the
// pictures themselves (400 x 400), so preview column x is image column x.
constexpr int LineOfImage[] = {0, 100, 300, 100, 300};

class WorkingMeanwhile : public AreaWindowTest {
  protected:
    QImage stretched[5]; // each image's preview, as the loading makes it

    void SetUp() override {
        AreaWindowTest::SetUp();
        main->SegmentsColourRange = 100;
        main->SegmentsGapValue = 40;
        main->SegmentsSmoothing = 0;
        main->TraceColour = 0x00FF00;
        for (int i = 1; i <= 4; ++i)
            stretched[i] = linePicture(400, 400, LineOfImage[i]);
    }

    // `work` runs once from inside the long operation, when the window's bar first reaches
    // `value`: for the preview loading, with images 1 to value - 1 loaded.
    void whenTheBarReaches(int value, std::function<void()> work) {
        QObject::connect(area->ProgFile, &QProgressBar::valueChanged, area,
                         [value, work, done = false](int now) mutable {
                             if (!done && now >= value && LongOperation::running()) {
                                 done = true;
                                 work();
                             }
                         });
    }

    void openOnTheFourImages() {
        openOnSegments({stretched[1], stretched[2], stretched[3], stretched[4]});
    }

    void expectPreviewsAsLoaded() {
        for (int i = 1; i <= 4; ++i)
            EXPECT_EQ(area->SmallPreviews[static_cast<std::size_t>(i)], stretched[i])
                << "preview " << i;
    }

    // Tuned on image 1 and scanned once: back in the zoom stage with the slider on offer.
    void scannedOnce() {
        openOnTheFourImages();
        drawRectangle({2, 2}, {398, 398});
        pickColour({100, 200}, {203, 203});
        click(area->pbScan);
        ASSERT_TRUE(area->SelectPixel);
        ASSERT_FALSE(area->Slider1->isHidden());
        expectPreviewsAsLoaded();
    }

    // The red columns of the zoomed view's row 200.
    std::vector<int> redColumnsOfTheZoom(int position) const {
        const QImage view = area->SmallPreviews[static_cast<std::size_t>(position)];
        std::vector<int> columns;
        for (int x = 0; x < view.width(); ++x)
            if (colourAt(view, x, 200) == 0xFF0000u)
                columns.push_back(x);
        return columns;
    }
};

std::vector<int> columnsFrom(int first, int count) {
    std::vector<int> columns(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        columns[static_cast<std::size_t>(i)] = first + i;
    return columns;
}

TEST_F(WorkingMeanwhile, APanAfterTheLoadingCutsTheZoomFromTheImageShown) {
    whenTheBarReaches(2, [this] {
        click(area->pbArea);
        clickCanvas({100, 200}); // the line of image 1 in the middle of the zoom
        clickCanvas({203, 203});
    });
    openOnTheFourImages();
    ASSERT_TRUE(area->ColourRange);
    EXPECT_EQ(main->ImageColour, 0xFF0000u);
    // The window starts at column 75: the line lies at zoomed columns 200 to 207.
    EXPECT_EQ(redColumnsOfTheZoom(1), columnsFrom(200, 8));

    // A drag 40 canvas pixels to the right moves the window 10 image pixels left.
    press({200, 300});
    dragTo({240, 300});
    release({240, 300});
    EXPECT_FLOAT_EQ(area->PointX, 65.0f);
    EXPECT_EQ(redColumnsOfTheZoom(1), columnsFrom(280, 8));
    EXPECT_EQ(colourAt(area->SpectralImage, 35, 25), 0xFF0000u);

    click(area->pbZoom);
    expectPreviewsAsLoaded();
}

TEST_F(WorkingMeanwhile, AZoomOnAnImageNotYetLoadedKeepsItsViewAndIsUndoneToItsPreview) {
    whenTheBarReaches(2, [this] {
        click(area->pbArea);
        QTest::keyClick(area->Slider1, Qt::Key_Right);
        QTest::keyClick(area->Slider1, Qt::Key_Right);
        ASSERT_EQ(area->Slider1->value(), 3);
        clickCanvas({100, 200}); // image 3, whose preview is not there yet
    });
    openOnTheFourImages();
    ASSERT_TRUE(area->SelectColour);
    // The loading made image 3's preview meanwhile; the zoomed view is still shown.
    EXPECT_EQ(redColumnsOfTheZoom(3), columnsFrom(200, 8));
    clickCanvas({203, 203});
    EXPECT_EQ(main->ImageColour, 0xFF0000u);

    click(area->pbZoom);
    expectPreviewsAsLoaded();
    move({10, 10});
    EXPECT_EQ(colourAt(area->CanvasPic, 100, 300), 0xFF0000u);
}

// Zoomed, coloured and undone (with "Select Area" or "Select Zoom") before the loading reaches
// the image: the copy taken at the zoom is a blank, and must not stand in for the preview.
class UndoneBeforeItsPreviewLoads
    : public WorkingMeanwhile,
      public ::testing::WithParamInterface<QPushButton * wAreaSelect::*> {};

TEST_P(UndoneBeforeItsPreviewLoads, TheImageShowsItsPreviewOnceLoaded) {
    QPushButton *wAreaSelect::*undo = GetParam();
    bool undone = false;
    whenTheBarReaches(2, [&] {
        click(area->pbArea);
        QTest::keyClick(area->Slider1, Qt::Key_Right);
        QTest::keyClick(area->Slider1, Qt::Key_Right);
        ASSERT_EQ(area->Slider1->value(), 3);
        ASSERT_FALSE(area->SmallPreviews.has(3));
        clickCanvas({100, 200}); // zoom
        clickCanvas({203, 203}); // colour
        ASSERT_TRUE(area->ColourRange);
        click(area->*undo);
        ASSERT_FALSE(area->SmallPreviews.has(4)); // the loading has not reached it yet
        undone = true;
    });
    openOnTheFourImages();
    ASSERT_TRUE(undone);
    EXPECT_EQ(main->ImageColour, 0xFF0000u);
    EXPECT_EQ(area->Slider1->value(), 3);
    expectPreviewsAsLoaded();
    EXPECT_TRUE(area->LastPicture.isNull());
    move({10, 10});
    EXPECT_EQ(colourAt(area->CanvasPic, 100, 300), 0xFF0000u);
    EXPECT_EQ(colourAt(area->CanvasPic, 250, 300), 0x101010u);
    // Zoomed again and undone, the image still shows its preview.
    if (area->SelectArea)
        click(area->pbArea);
    clickCanvas({100, 200});
    click(area->pbZoom);
    expectPreviewsAsLoaded();
}

INSTANTIATE_TEST_SUITE_P(SelectAreaOrZoom, UndoneBeforeItsPreviewLoads,
                         ::testing::Values(&wAreaSelect::pbArea, &wAreaSelect::pbZoom),
                         [](const auto &info) {
                             return info.param == &wAreaSelect::pbArea ? "SelectArea"
                                                                       : "SelectZoom";
                         });

TEST_F(WorkingMeanwhile, TheSliderMovedDuringATestScanLeavesNoPreviewZoomed) {
    scannedOnce();
    // The next scan zooms image 1 again; the slider moves on while it traces.
    whenTheBarReaches(1, [this] { QTest::keyClick(area->Slider1, Qt::Key_Right); });
    click(area->pbScan);
    ASSERT_EQ(area->Slider1->value(), 2);
    expectPreviewsAsLoaded();
    EXPECT_TRUE(area->LastPicture.isNull());
}

TEST_F(WorkingMeanwhile, AZoomClickDuringATestScanCopiesThePreviewNotTheZoomedView) {
    scannedOnce();
    int clicks = 0;
    whenTheBarReaches(1, [&] {
        clickCanvas({100, 200});
        ++clicks;
    });
    click(area->pbScan);
    ASSERT_EQ(clicks, 1);
    click(area->pbZoom);
    expectPreviewsAsLoaded();
}

} // namespace
