#include "areawindowfixture.h"

#include "areaselect/canvasoverlay.h"

#include <QFile>
#include <string>

namespace {

using Rectangle = std::array<int, 4>;

class CanvasMouse : public AreaWindowTest {
  protected:
    void SetUp() override {
        AreaWindowTest::SetUp();
        openOnCentre(codedPicture(1000, 800));
    }

    // Zoomed at canvas (200, 200) of the 1000 x 800 picture: window columns 475 to 524 and rows
    // 375 to 424.
    void zoomAtTheMiddle() {
        click(area->pbArea);
        clickCanvas({200, 200});
        ASSERT_TRUE(area->SelectColour);
    }
};

struct DragCase {
    const char *name;
    QPoint from, to;
    Rectangle rectangle; // after the release
};

class RectangleDrag : public CanvasMouse, public ::testing::WithParamInterface<DragCase> {};

TEST_P(RectangleDrag, ReleasePutsTheCornersInOrder) {
    const DragCase c = GetParam();
    drawRectangle(c.from, c.to);
    EXPECT_EQ(rectangle(), c.rectangle);
    EXPECT_TRUE(area->SelectArea);
}

INSTANTIATE_TEST_SUITE_P(
    Directions, RectangleDrag,
    ::testing::Values(DragCase{"down_right", {100, 100}, {300, 250}, {100, 100, 300, 250}},
                      DragCase{"up_left", {300, 300}, {100, 50}, {100, 50, 300, 300}},
                      DragCase{"up_right", {100, 300}, {300, 100}, {100, 100, 300, 300}},
                      DragCase{"down_left", {300, 100}, {100, 300}, {100, 100, 300, 300}},
                      DragCase{
                          "off_right_and_bottom", {100, 100}, {450, 520}, {100, 100, 399, 399}},
                      DragCase{"off_left_and_top", {200, 150}, {-3, -40}, {0, 0, 200, 150}},
                      DragCase{"off_the_left_only", {200, 150}, {-3, 300}, {0, 150, 200, 300}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(CanvasMouse, WhileDraggingTheEndCornerFollowsThePointer) {
    move({300, 300});
    press({300, 300});
    dragTo({100, 50});
    // Not yet in order: the release does that.
    EXPECT_EQ(rectangle(), (Rectangle{300, 300, 100, 50}));
    dragTo({500, 310});
    EXPECT_EQ(rectangle(), (Rectangle{300, 300, 399, 310}));
    release({500, 310});
    EXPECT_EQ(rectangle(), (Rectangle{300, 300, 399, 310}));
}

TEST_F(CanvasMouse, PressAndReleaseWithoutADragSpanFromTheCanvasCorner) {
    clickCanvas({120, 80});
    EXPECT_EQ(rectangle(), (Rectangle{0, 0, 120, 80}));
}

struct GrabCase {
    const char *name;
    QPoint pointer; // where the pointer rests before the press
    QPoint dragTo;
    Rectangle rectangle;
};

class CornerDrag : public CanvasMouse, public ::testing::WithParamInterface<GrabCase> {};

TEST_P(CornerDrag, AGrabbedCornerFollowsTheDrag) {
    const GrabCase c = GetParam();
    drawRectangle({100, 100}, {200, 150});
    move(c.pointer);
    press(c.pointer);
    dragTo(c.dragTo);
    release(c.dragTo);
    EXPECT_EQ(rectangle(), c.rectangle);
}

INSTANTIATE_TEST_SUITE_P(
    Corners, CornerDrag,
    ::testing::Values(GrabCase{"top_left", {104, 96}, {50, 60}, {50, 60, 200, 150}},
                      GrabCase{"bottom_right", {196, 154}, {300, 500}, {100, 100, 300, 399}},
                      GrabCase{"top_right", {200, 100}, {250, 20}, {100, 20, 250, 150}},
                      GrabCase{"bottom_left", {101, 149}, {-10, 200}, {0, 100, 200, 200}},
                      // Dragged past the opposite corner, the grabbed one ends as the other.
                      GrabCase{
                          "top_left_past_the_end", {100, 100}, {260, 180}, {200, 150, 260, 180}},
                      // Five pixels off grabs nothing: a new rectangle begins there.
                      GrabCase{"too_far", {105, 100}, {150, 300}, {105, 100, 150, 300}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(CanvasMouse, PointerMovementMarksTheGrabbedCorners) {
    drawRectangle({100, 100}, {106, 106});
    move({103, 103});
    EXPECT_TRUE(area->TopLeftAnchor && area->BottomRightAnchor && area->TopRightAnchor &&
                area->BottomLeftAnchor);
    // Each grabbed corner is marked with a cross.
    EXPECT_EQ(colourAt(area->CanvasPic, 100 - 6, 100), 0xFF0900u);
    EXPECT_EQ(colourAt(area->CanvasPic, 106 + 6, 106), 0xFF0900u);
    // The press moves the end corner; the drag steps then move the start corner.
    press({103, 103});
    EXPECT_EQ(rectangle(), (Rectangle{100, 100, 103, 103}));
    dragTo({90, 95});
    EXPECT_EQ(rectangle(), (Rectangle{90, 95, 103, 103}));
    release({90, 95});
    move({300, 300});
    EXPECT_FALSE(area->TopLeftAnchor || area->BottomRightAnchor || area->TopRightAnchor ||
                 area->BottomLeftAnchor);
    EXPECT_EQ(area->BitX, 300);
}

TEST_F(CanvasMouse, ZoomClickZoomsIntoTheFullSizePictureAroundThePointer) {
    const QImage stretched = area->SmallPreviews[1];
    zoomAtTheMiddle();
    EXPECT_FLOAT_EQ(area->LastBitX, 200.0f);
    EXPECT_FLOAT_EQ(area->LastBitY, 200.0f);
    EXPECT_FLOAT_EQ(area->PointX, 475.0f);
    EXPECT_FLOAT_EQ(area->PointY, 375.0f);
    EXPECT_EQ(colourAt(area->SmallPreviews[1], 0, 0), codeOf(475, 375));
    EXPECT_EQ(colourAt(area->SmallPreviews[1], 399, 399), codeOf(524, 424));
    EXPECT_EQ(colourAt(area->SpectralImage, 10, 20), codeOf(485, 395));
    // The view before the zoom is kept for going back.
    EXPECT_EQ(area->LastPicture, stretched);
    // Picking the colour begins: the readout tells the zoomed pixel under the pointer.
    EXPECT_EQ(area->TempCounter->text().toStdString(), colourReadout(codeOf(500, 400)));
}

TEST_F(CanvasMouse, ColourClickTakesTheZoomedPixelNotTheSwatchOverIt) {
    zoomAtTheMiddle();
    // The pointer rests at (100, 100): its swatch frame covers columns 116 to 129 on row 100.
    move({100, 100});
    ASSERT_EQ(colourAt(area->CanvasPic, 120, 100), codeOf(475 + 12, 375 + 12));
    // A click at (120, 100) that comes without a movement there first.
    press({120, 100});
    release({120, 100});
    EXPECT_EQ(area->LineColour, codeOf(475 + 15, 375 + 12));
    EXPECT_EQ(main->CentreColour, codeOf(475 + 15, 375 + 12));
    EXPECT_EQ(main->EdgeColour, 0u);
    EXPECT_EQ(main->ImageColour, 0u);
    EXPECT_TRUE(area->ColourRange);
    EXPECT_TRUE(area->HasBeenSelected);
    EXPECT_EQ(area->TempCounter->text(), "");
}

// The photograph deleted or cut short after its preview was made gives nothing to zoom into:
// the zoom stage stays, the text below the canvas names the file and why, and no click stores
// the canvas's colour (the preview's, or a new picture's white) as the laser's.
struct NoPictureCase {
    const char *name;
    bool deleted; // else cut short
    const char *says;
};

class PhotographGoneAfterLoading : public AreaWindowTest,
                                   public ::testing::WithParamInterface<NoPictureCase> {};

TEST_P(PhotographGoneAfterLoading, ZoomAndColourClickStoreNoColour) {
    openOnSegments({solidPicture(300, 200, 0xFFFFFF), solidPicture(300, 200, 0x808080)});
    main->ImageColour = 0x123456;
    const QString file = dir.filePath("a.png");
    if (GetParam().deleted) {
        ASSERT_TRUE(QFile::remove(file));
    } else {
        QFile cut(file);
        ASSERT_TRUE(cut.open(QIODevice::ReadWrite));
        ASSERT_TRUE(cut.resize(cut.size() / 2));
    }
    click(area->pbArea);
    clickCanvas({200, 200}); // the zoom
    EXPECT_TRUE(area->SelectPixel);
    EXPECT_FALSE(area->SelectColour);
    EXPECT_EQ(area->TempCounter->text(), QString("a.png ") + GetParam().says);
    clickCanvas({200, 200}); // again: still nothing to zoom into
    click(area->pbColour);
    EXPECT_FALSE(area->SelectColour);
    clickCanvas({210, 190});
    EXPECT_EQ(main->ImageColour, 0x123456u);
    EXPECT_FALSE(area->HasBeenSelected);
    EXPECT_FALSE(area->ColourRange);
    EXPECT_EQ(area->TempCounter->text(), QString("a.png ") + GetParam().says);
    // The preview is the photograph's as it was loaded, not a zoom.
    EXPECT_EQ(colourAt(area->SmallPreviews[1], 0, 0), 0xFFFFFFu);
    EXPECT_TRUE(area->LastPicture.isNull());
}

// The zoomed picture dropped while the colour is being picked (the end of a run drops it): the
// click stores nothing and goes back to the zoom.
TEST_F(CanvasMouse, AColourClickWithoutTheZoomedPictureStoresNothing) {
    zoomAtTheMiddle();
    main->CentreColour = 0x123456;
    main->EmptyMemory();
    ASSERT_TRUE(QFile::remove(main->CentreImage));
    clickCanvas({200, 200});
    EXPECT_EQ(main->CentreColour, 0x123456u);
    EXPECT_FALSE(area->HasBeenSelected);
    EXPECT_TRUE(area->SelectPixel);
    EXPECT_EQ(area->TempCounter->text(),
              "centre.png cannot be opened: it was moved or deleted, or you may not read it.");
}

// Select Color after the photograph is gone: nothing to zoom into, so the zoom stage comes back
// instead of the colour stage, saying why, and the colour picked before stays.
TEST_F(CanvasMouse, SelectColorOnAGonePhotographGoesBackToTheZoom) {
    zoomAtTheMiddle();
    clickCanvas({200, 200});
    ASSERT_TRUE(area->ColourRange);
    const Color picked = main->CentreColour;
    ASSERT_TRUE(QFile::remove(main->CentreImage));
    click(area->pbColour);
    EXPECT_TRUE(area->SelectPixel);
    EXPECT_FALSE(area->SelectColour);
    EXPECT_EQ(area->TempCounter->text(),
              "centre.png cannot be opened: it was moved or deleted, or you may not read it.");
    clickCanvas({100, 100});
    EXPECT_EQ(main->CentreColour, picked);
    EXPECT_FALSE(area->SelectColour);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PhotographGoneAfterLoading,
    ::testing::Values(
        NoPictureCase{"Deleted", true,
                      "cannot be opened: it was moved or deleted, or you may not read it."},
        NoPictureCase{"CutShort", false,
                      "is damaged: its picture data ends early or is corrupt, as in a copy that "
                      "was cut short. Copy it again from the camera."}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(CanvasMouse, DragInTheTuningStagePansTheZoomWindow) {
    zoomAtTheMiddle();
    move({200, 200});
    press({200, 200}); // the colour click; its own drag steps already pan
    dragTo({208, 208});
    EXPECT_FLOAT_EQ(area->PointX, 473.0f);
    EXPECT_FLOAT_EQ(area->PointY, 373.0f);
    EXPECT_FLOAT_EQ(area->LastBitX, 199.2f);
    EXPECT_FLOAT_EQ(area->LastBitY, (373.0f + 25.0f) / 800.0f * 400.0f);
    EXPECT_EQ(colourAt(area->SmallPreviews[1], 0, 0), codeOf(473, 373));
    EXPECT_EQ(colourAt(area->SpectralImage, 0, 0), codeOf(473, 373));
    release({208, 208});

    // A slow drag of one canvas pixel per step moves the view as far as one long step would.
    press({100, 100});
    for (int x = 99; x >= 88; --x)
        dragTo({x, 100});
    release({88, 100});
    EXPECT_FLOAT_EQ(area->PointX, 476.0f);
    EXPECT_FLOAT_EQ(area->PointY, 373.0f);
    EXPECT_EQ(colourAt(area->SpectralImage, 0, 0), codeOf(476, 373));

    // A zoom at the panned centre shows the same window.
    click(area->pbColour);
    EXPECT_FLOAT_EQ(area->PointX, 476.0f);
    EXPECT_EQ(colourAt(area->SmallPreviews[1], 0, 0), codeOf(476, 373));
}

TEST_F(CanvasMouse, PanPastTheImageLeavesTheOutsideWhite) {
    zoomAtTheMiddle();
    clickCanvas({200, 200});
    press({10, 10});
    dragTo({390, 390});
    dragTo({390, 9000});
    release({390, 9000});
    EXPECT_FLOAT_EQ(area->PointX, 475.0f - 95.0f);
    EXPECT_FLOAT_EQ(area->PointY, 375.0f - 2247.0f);
    EXPECT_EQ(colourAt(area->SpectralImage, 0, 0), 0xFFFFFFu);
    EXPECT_EQ(colourAt(area->SmallPreviews[1], 0, 0), 0xFFFFFFu);
}

TEST_F(CanvasMouse, WithoutTheSharedPictureThePanIsSkipped) {
    zoomAtTheMiddle();
    clickCanvas({200, 200});
    const QImage sample = area->SpectralImage;
    wPreview::instance()->ThePicture = QImage();
    press({100, 100});
    dragTo({140, 140});
    release({140, 140});
    EXPECT_FLOAT_EQ(area->PointX, 475.0f);
    EXPECT_FLOAT_EQ(area->LastBitX, 200.0f);
    EXPECT_EQ(area->SpectralImage, sample);
}

TEST_F(CanvasMouse, DragsInTheZoomAndColourStagesOnlyRedraw) {
    click(area->pbArea);
    move({50, 50});
    EXPECT_EQ(colourAt(area->CanvasPic, 40, 40), 0xFFF600u); // the zoom cursor
    // A zoom click that leads to stage 3: its drag steps do not pan.
    press({200, 200});
    dragTo({260, 260});
    release({260, 260});
    EXPECT_FLOAT_EQ(area->PointX, 475.0f);
    EXPECT_EQ(rectangle(), (Rectangle{0, 0, 0, 0}));
    EXPECT_EQ(area->DownX, 260);
}

} // namespace
