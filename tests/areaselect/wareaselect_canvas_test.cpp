/*
 * Drives the area window's canvas composition directly by setting its stage flags and fields, then
 * checks pixels of CanvasPic or of the grabbed canvas widget. DrawCanvas draws the preview at the
 * slider position and lays the current stage over it: the selection rectangle, the zoom cursor,
 * the colour readout with its swatch, or, in the tuning stage, the live recognition of
 * SpectralImage enlarged eight times. LoadZoom reads the source picture again. It puts an
 * eight-times window around the last pointer position into the shown preview, and a 50 × 50 sample
 * into SpectralImage. keepShownPreview and restorePreview save the preview that the zoom
 * overwrites and put it back into its own slot.
 */
#include "areaselectfixture.h"

#include "platform/arrays.h"
#include "platform/canvascontrol.h"
#include "platform/numberfield.h"
#include "support/kindvalues.h"
#include "tracing/wpreview.h"

#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>

namespace {

class CanvasComposition : public AreaSelectTest {
  protected:
    QTemporaryDir dir;

    // One preview per slider position, each of its own colour.
    void givePreviews(std::initializer_list<QRgb> colours) {
        // Slot 0 is left empty, so slider positions 1 to n index the previews directly.
        area->SmallPreviews.assign(colours.size() + 1, QImage());
        std::size_t position = 1;
        for (QRgb colour : colours)
            area->SmallPreviews.set(position++, solidPicture(400, 400, colour));
        // The slider maximum equals the number of previews, so every position has one.
        area->Slider1->setMaximum(static_cast<int>(colours.size()));
    }

    // grab renders the widget itself, showing what a repaint would show rather than the stored
    // CanvasPic.
    QImage shownOnCanvas() const { return area->Canvas1->grab().toImage(); }

    // Saves a coded picture whose colours, given by codeOf, show which source pixel ended up where
    // in the zoom.
    QString savedCodedPicture(const char *name, int width, int height) const {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(codedPicture(width, height).save(path, "PNG"));
        return path;
    }
};

// No stage flag is set, so only the preview at slider position 2 is drawn.
TEST_F(CanvasComposition, WithoutAStageTheShownPreviewIsDrawnAlone) {
    givePreviews({0x102030, 0x405060});
    area->Slider1->setValue(2);
    area->DrawCanvas();
    EXPECT_EQ(area->CanvasPic.size(), QSize(400, 400));
    EXPECT_EQ(colourAt(area->CanvasPic, 0, 0), 0x405060u);
    EXPECT_EQ(colourAt(area->CanvasPic, 399, 399), 0x405060u);
    EXPECT_EQ(colourAt(shownOnCanvas(), 200, 200), 0x405060u);
}

TEST_F(CanvasComposition, SliderPositionWithoutAPreviewGivesABlankCanvas) {
    givePreviews({0x102030});
    // Resizing to 3 leaves slot 2 empty, and a maximum of 5 puts positions 3 to 5 past the end.
    // Both cases give a white canvas.
    area->SmallPreviews.resize(3); // position 2 holds no picture
    area->Slider1->setMaximum(5);
    for (int position : {2, 5}) {
        area->Slider1->setValue(position);
        // Setting the slider alone recomposes the canvas here, since no DrawCanvas call follows.
        EXPECT_EQ(colourAt(area->CanvasPic, 200, 200), 0xFFFFFFu) << position;
    }
}

TEST_F(CanvasComposition, SelectionStageDrawsTheRectangleOverThePreview) {
    givePreviews({0x102030});
    area->SelectArea = true;
    area->CanvasStartX = 10;
    area->CanvasStartY = 20;
    area->CanvasEndX = 110;
    area->CanvasEndY = 70;
    area->TopRightAnchor = true;
    // The rectangle runs from (10, 20) to (110, 70): its edges are drawn in cyan while the inside
    // keeps the preview. With TopRightAnchor, the corner pixels (104, 20) and (110, 26) show
    // 0xFF0900, and that marker ends before (110, 27).
    area->DrawCanvas();
    EXPECT_EQ(colourAt(area->CanvasPic, 10, 45), 0x00FFFFu);
    EXPECT_EQ(colourAt(area->CanvasPic, 60, 70), 0x00FFFFu);
    EXPECT_EQ(colourAt(area->CanvasPic, 60, 45), 0x102030u);
    EXPECT_EQ(colourAt(area->CanvasPic, 104, 20), 0xFF0900u);
    EXPECT_EQ(colourAt(area->CanvasPic, 110, 26), 0xFF0900u);
    EXPECT_EQ(colourAt(area->CanvasPic, 110, 27), 0x00FFFFu);
}

TEST_F(CanvasComposition, ZoomStageDrawsTheCursorAtThePointer) {
    givePreviews({0x102030});
    area->SelectPixel = true;
    area->BitX = 100;
    area->BitY = 200;
    area->DrawCanvas();
    // The cursor reaches 10 pixels either way from the pointer at (100, 200), while the pointer
    // pixel itself keeps the preview colour.
    EXPECT_EQ(colourAt(area->CanvasPic, 90, 190), 0xFFF600u);
    EXPECT_EQ(colourAt(area->CanvasPic, 109, 209), 0xFFF600u);
    EXPECT_EQ(colourAt(area->CanvasPic, 100, 200), 0x102030u);
}

TEST_F(CanvasComposition, ColourStageShowsTheReadoutAndTheSwatch) {
    givePreviews({0x102030});
    QImage preview = area->SmallPreviews[1];
    preview.setPixel(150, 160, 0xffff0000);
    area->SmallPreviews.set(1, preview);
    area->SelectColour = true;
    area->BitX = 150;
    area->BitY = 160;
    area->DrawCanvas();
    // The readout gives the preview pixel under (BitX, BitY) in decimal, and the swatch at (120,
    // 160) shows the same colour.
    EXPECT_EQ(area->TempCounter->text(), "Red = 255 Green = 0 Blue = 0");
    EXPECT_EQ(colourAt(area->CanvasPic, 120, 160), 0xFF0000u);
    EXPECT_EQ(colourAt(area->CanvasPic, 150, 160), 0xFF0000u);
    EXPECT_EQ(colourAt(area->CanvasPic, 149, 160), 0x102030u);

    area->BitX = 10;
    area->DrawCanvas();
    // Moving BitX to 10 reads the plain preview colour 0x102030, which is 16, 32 and 48 in
    // decimal.
    EXPECT_EQ(area->TempCounter->text(), "Red = 16 Green = 32 Blue = 48");
}

TEST_F(CanvasComposition, TuningStageShowsTheLiveRecognitionInsteadOfThePreview) {
    givePreviews({0x102030});
    main->ImageColour = 0xFF0000;
    setKindValues(*main, ProcessSegments, {100, 40, 0});
    main->TraceColour = 0x00FF00;
    // Process 3 selects the segment settings set above, and the ColourRange flag turns on the
    // tuning stage.
    area->Process = 3;
    QImage sample = solidPicture(50, 50, 0x203040);
    for (int x = 10; x <= 20; ++x)
        sample.setPixel(x, 5, 0xffff0000);
    area->SpectralImage = sample;
    area->ColourRange = true;
    area->DrawCanvas();
    // Sample pixel (x, y) covers the canvas block from (8x, 8y).
    EXPECT_EQ(colourAt(area->CanvasPic, 0, 0), 0x200000u);
    EXPECT_EQ(colourAt(area->CanvasPic, 8 * 10, 8 * 5), 0x00FF00u);
    EXPECT_EQ(colourAt(area->CanvasPic, 8 * 20 + 7, 8 * 5 + 7), 0x00FF00u);
    // The span runs from column 10 to 20, so its centre is 15, drawn in the inverse colour
    // 0xFF00FF.
    EXPECT_EQ(colourAt(area->CanvasPic, 8 * 15 + 3, 8 * 5 + 3), 0xFF00FFu);
    // Column 21 is past the span and falls back to the red channel alone.
    EXPECT_EQ(colourAt(area->CanvasPic, 8 * 21, 8 * 5), 0x200000u);
    EXPECT_EQ(area->SpectralCanvas.size(), QSize(50, 50));

    // The channel chosen here decides, and a settings change shows at once.
    area->rbBlue->click();
    // With blue chosen, the unlit pixel shows its blue channel, 0x40.
    EXPECT_EQ(colourAt(area->CanvasPic, 0, 0), 0x000040u);
    EXPECT_NE(colourAt(area->CanvasPic, 8 * 15, 8 * 5), 0xFF00FFu);
    area->rbRed->click();
    area->efRedRange->setText("0");
    // With a range of 0 the span is no longer marked, and its pixels show their plain red channel.
    EXPECT_EQ(colourAt(area->CanvasPic, 8 * 15, 8 * 5), 0xFF0000u);
}

TEST_F(CanvasComposition, TraceIsShownUntilTheNextComposition) {
    givePreviews({0x102030});
    area->DrawCanvas();
    QImage traced = solidPicture(1000, 800, 0x0000FF);
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 500; ++x)
            traced.setPixel(x, y, 0xffff0000);
    main->BigBuffer = traced;
    // BigBuffer is 1000 × 800 with a red block over its top-left 500 × 400. Scaled to the
    // 400-pixel canvas, red covers x and y below 200, so (300, 100) and (100, 300) are blue.
    area->showTrace();
    const QImage trace = shownOnCanvas();
    EXPECT_EQ(colourAt(trace, 100, 100), 0xFF0000u);
    EXPECT_EQ(colourAt(trace, 300, 100), 0x0000FFu);
    EXPECT_EQ(colourAt(trace, 100, 300), 0x0000FFu);

    // A composition replaces it; a repaint shows the composition, not the old trace.
    area->DrawCanvas();
    EXPECT_EQ(colourAt(shownOnCanvas(), 100, 100), 0x102030u);
    main->BigBuffer = QImage();
    // With an empty BigBuffer, showTrace still replaces the composition on screen.
    area->showTrace();
    EXPECT_NE(colourAt(shownOnCanvas(), 100, 100), 0x102030u);
}

TEST_F(CanvasComposition, ZoomReadsTheImageAgainAndShowsItsWindowEightTimes) {
    main->CentreImage = savedCodedPicture("centre.png", 1000, 800);
    area->Process = 1;
    givePreviews({0x102030});
    // Cleared, so the size check below proves that LoadZoom read the file again.
    wPreview::instance()->ThePicture = QImage();
    area->LastBitX = 200;
    area->LastBitY = 200;
    area->LoadZoom();
    EXPECT_EQ(wPreview::instance()->ThePicture.size(), QSize(1000, 800));
    // Pointer (200, 200) on the 400-pixel canvas maps to image (500, 400), since 200 × 1000 / 400
    // = 500 and 200 × 800 / 400 = 400. The 50-pixel window starts 25 pixels before that, at (475,
    // 375).
    EXPECT_FLOAT_EQ(area->PointX, 475.0f);
    EXPECT_FLOAT_EQ(area->PointY, 375.0f);
    const QImage &zoomed = area->SmallPreviews[1];
    EXPECT_EQ(colourAt(zoomed, 0, 0), codeOf(475, 375));
    EXPECT_EQ(colourAt(zoomed, 7, 7), codeOf(475, 375));
    // Each image pixel fills an 8 × 8 block, so preview (8, 399) is image (475 + 1, 375 + 49).
    EXPECT_EQ(colourAt(zoomed, 8, 399), codeOf(476, 424));
    EXPECT_EQ(area->SpectralImage.size(), QSize(50, 50));
    EXPECT_EQ(colourAt(area->SpectralImage, 49, 0), codeOf(524, 375));
    EXPECT_EQ(area->TempCounter->text(), "");

    // At the canvas corner the window reaches past the image; a new picture's white stays.
    area->LastBitX = 0;
    area->LastBitY = 0;
    area->LoadZoom();
    // From pointer (0, 0) the window starts at (-25, -25). Preview pixels below 25 × 8 = 200 and
    // sample pixels below 25 stay white.
    EXPECT_EQ(colourAt(area->SmallPreviews[1], 199, 300), 0xFFFFFFu);
    EXPECT_EQ(colourAt(area->SmallPreviews[1], 200, 200), codeOf(0, 0));
    EXPECT_EQ(colourAt(area->SpectralImage, 24, 24), 0xFFFFFFu);
    EXPECT_EQ(colourAt(area->SpectralImage, 25, 25), codeOf(0, 0));
}

TEST_F(CanvasComposition, SegmentZoomReadsOnlyTheShownFile) {
    // Filenames are indexed by slider position, with slot 0 empty.
    area->Filenames = {QString(), savedCodedPicture("a.png", 100, 100),
                       savedCodedPicture("b.png", 200, 120)};
    area->Process = 3;
    givePreviews({0x111111, 0x222222, 0x333333});
    area->Slider1->setValue(2);
    area->LastBitX = 200;
    area->LastBitY = 200;
    area->LoadZoom();
    EXPECT_EQ(wPreview::instance()->ThePicture.size(), QSize(200, 120));
    // Slider position 2 reads b.png at 200 × 120. Pointer (200, 200) maps to (100, 60), so the
    // window starts at (75, 35), and only slot 2 changes.
    EXPECT_EQ(colourAt(area->SmallPreviews[2], 0, 0), codeOf(75, 35));
    EXPECT_EQ(colourAt(area->SmallPreviews[1], 0, 0), 0x111111u);
    EXPECT_EQ(colourAt(area->SmallPreviews[3], 0, 0), 0x333333u);

    // Past the listed files there is nothing to read: the view and the corner stay.
    area->Slider1->setValue(3);
    area->LastBitX = 0;
    area->LoadZoom();
    // Position 3 has no file: ThePicture is left empty, while the preview, PointX and the white
    // sample stay as they were.
    EXPECT_TRUE(wPreview::instance()->ThePicture.isNull());
    EXPECT_EQ(colourAt(area->SmallPreviews[3], 0, 0), 0x333333u);
    EXPECT_FLOAT_EQ(area->PointX, 75.0f);
    EXPECT_EQ(colourAt(area->SpectralImage, 0, 0), 0xFFFFFFu);
    EXPECT_EQ(area->TempCounter->text(), "");
}

TEST_F(CanvasComposition, TestImageIsZoomedWithoutReadingAFile) {
    area->Process = 4;
    givePreviews({0x102030});
    wPreview::instance()->ThePicture = codedPicture(400, 400);
    area->LastBitX = 100;
    area->LastBitY = 300;
    area->LoadZoom();
    // Process 4 zooms the 400 × 400 ThePicture already held, so pointer (100, 300) maps to itself
    // and the window starts at (75, 275).
    EXPECT_EQ(colourAt(area->SmallPreviews[1], 0, 0), codeOf(75, 275));
    EXPECT_EQ(area->TempCounter->text(), "");
}

TEST_F(CanvasComposition, KeptCopyGoesBackIntoItsOwnPreviewWhicheverIsShown) {
    area->Process = 3;
    givePreviews({0x111111, 0x222222});
    area->Slider1->setValue(1);
    // keepShownPreview copies the preview at the slider position and remembers its slot.
    // restorePreview writes the copy back into that slot, not the one now shown, and then clears
    // LastPicture.
    area->keepShownPreview();
    area->SmallPreviews.set(1, solidPicture(400, 400, 0xAAAAAA)); // the zoomed view
    area->Slider1->setValue(2);
    area->restorePreview();
    EXPECT_EQ(colourAt(area->SmallPreviews[1], 0, 0), 0x111111u);
    EXPECT_EQ(colourAt(area->SmallPreviews[2], 0, 0), 0x222222u);
    EXPECT_TRUE(area->LastPicture.isNull());
}

TEST_F(CanvasComposition, KeepingACopyFirstPutsBackTheOneStillOut) {
    area->Process = 3;
    givePreviews({0x111111, 0x222222});
    area->Slider1->setValue(1);
    area->keepShownPreview();
    area->SmallPreviews.set(1, solidPicture(400, 400, 0xAAAAAA)); // the zoomed view
    // Taken again of the same preview: the copy is of the preview, not of its zoomed view.
    area->keepShownPreview();
    EXPECT_EQ(colourAt(area->LastPicture, 0, 0), 0x111111u);
    EXPECT_EQ(colourAt(area->SmallPreviews[1], 0, 0), 0x111111u);
    area->SmallPreviews.set(1, solidPicture(400, 400, 0xAAAAAA));
    area->Slider1->setValue(2);
    // Keeping a copy at position 2 first writes the outstanding copy back into slot 1, replacing
    // 0xAAAAAA with 0x111111, and then copies slot 2.
    area->keepShownPreview();
    EXPECT_EQ(colourAt(area->SmallPreviews[1], 0, 0), 0x111111u);
    EXPECT_EQ(area->LastPictureSlot, 2);
    EXPECT_EQ(colourAt(area->LastPicture, 0, 0), 0x222222u);
}

TEST_F(CanvasComposition, RestoreWithoutACopyOrPreviewChangesNothing) {
    givePreviews({0x111111, 0x222222});
    // No copy: a zoomed-looking view stays, nothing is written anywhere.
    area->SmallPreviews.set(1, solidPicture(400, 400, 0xAAAAAA));
    // With no copy kept, restorePreview leaves every slot as it is.
    area->restorePreview();
    EXPECT_EQ(colourAt(area->SmallPreviews[1], 0, 0), 0xAAAAAAu);
    EXPECT_EQ(colourAt(area->SmallPreviews[2], 0, 0), 0x222222u);

    // A copy whose preview has gone meanwhile: no preview is made where there is none.
    area->Slider1->setValue(2);
    area->keepShownPreview();
    area->SmallPreviews.set(2, QImage());
    // Restoring into a slot that is now empty leaves it empty but still drops the copy. Slot 1
    // keeps its zoomed-looking content, since the copy was of slot 2.
    area->restorePreview();
    EXPECT_FALSE(area->SmallPreviews.has(2));
    EXPECT_TRUE(area->LastPicture.isNull());
    EXPECT_EQ(colourAt(area->SmallPreviews[1], 0, 0), 0xAAAAAAu);
}

} // namespace
