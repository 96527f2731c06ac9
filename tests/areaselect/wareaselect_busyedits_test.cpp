/*
 * Starts a test scan or a preview load in the area window. As soon as its progress bar first moves
 * off zero, it types new colour range and smoothing values, moves the gap slider and picks the
 * green channel. The test expects every such edit to be undone: the fields, the sliders, the main
 * window's segment settings and its channel flags stay as they were, nothing is saved and no
 * message appears. Once the work has ended, the same kinds of edit take effect again and reach the
 * main window.
 */
#include "areawindowfixture.h"

#include "platform/longoperation.h"
#include "platform/numberfield.h"
#include "support/kindvalues.h"

#include <QProgressBar>
#include <QRadioButton>
#include <QSlider>

namespace {

// The window's own work: a test scan, or loading the segment previews.
enum class Work { TestScan, PreviewLoading };

class EditDuringWork : public AreaWindowTest, public ::testing::WithParamInterface<Work> {
  protected:
    void SetUp() override {
        AreaWindowTest::SetUp();
        // Known starting values of 100, 40 and 0, which expectSettingsAsBefore checks against.
        setKindValues(*main, ProcessSegments, {100, 40, 0});
    }

    // Once the work has begun on its bar: what a user does in the settings while it runs.
    void editOnceTheWorkRuns() {
        // The handler runs inside the work's own progress updates, so the edits land while the
        // work runs. The edited flag keeps this to one round, since the bar changes many times.
        QObject::connect(area->ProgFile, &QProgressBar::valueChanged, area, [this](int value) {
            if (value == 0 || edited)
                return;
            edited = true;
            // Records whether LongOperation reported running at that moment. This shows the edits
            // came during the work and not after it.
            editedWhileWorking = LongOperation::running();
            area->efRedRange->selectAll();
            QTest::keyClicks(area->efRedRange, "20");
            area->slGap->setValue(70);
            QTest::keyClicks(area->efSmoothing, "5");
            area->rbGreen->click();
        });
    }

    void expectSettingsAsBefore() {
        EXPECT_EQ(area->efRedRange->text(), "100");
        EXPECT_EQ(area->slRedRange->value(), 100);
        EXPECT_EQ(area->efGap->text(), "40");
        EXPECT_EQ(area->slGap->value(), 40);
        EXPECT_EQ(area->efSmoothing->text(), "0");
        EXPECT_EQ(area->slSmoothing->value(), 0);
        EXPECT_EQ(main->SegmentsColourRange, 100);
        EXPECT_EQ(main->SegmentsGapValue, 40);
        EXPECT_EQ(main->SegmentsSmoothing, 0);
        EXPECT_TRUE(area->rbRed->isChecked());
        EXPECT_TRUE(main->RedRecog);
        EXPECT_FALSE(main->GreenRecog);
        EXPECT_FALSE(area->ComputerControlled);
    }

    bool edited = false;
    bool editedWhileWorking = false;
};

TEST_P(EditDuringWork, IsPutBackAndNeitherStoredNorSaved) {
    const QImage picture = linePicture(200, 100, 120);
    if (GetParam() == Work::TestScan) {
        openTestImage(picture);
        drawRectangle({2, 2}, {398, 398});
        pickColour({240, 200}, {203, 203});
    } else {
        openOnSegments({}); // opened on an empty folder: the settings are loaded, nothing else
        for (const char *name : {"a.png", "b.png", "c.png"})
            save(name, picture);
        // Three files are saved after opening, and the count is set to 3, so LoadPreviews has
        // three pictures to load.
        main->efSegments->setText("3");
    }
    expectSettingsAsBefore();
    const int savesBefore = saves;

    editOnceTheWorkRuns();
    if (GetParam() == Work::TestScan)
        click(area->pbScan);
    else
        area->LoadPreviews();
    // ASSERT stops here if the bar never moved past zero and no edit was made.
    ASSERT_TRUE(edited);
    EXPECT_TRUE(editedWhileWorking);
    expectSettingsAsBefore();
    EXPECT_EQ(saves, savesBefore);
    EXPECT_TRUE(dialogs.messages.isEmpty());

    // Once the work is over, an edit is the user's again.
    area->efGap->setText("55");
    EXPECT_EQ(area->slGap->value(), 55);
    EXPECT_EQ(main->SegmentsGapValue, 55);
    area->slRedRange->setValue(90);
    EXPECT_EQ(area->efRedRange->text(), "90");
    EXPECT_EQ(main->SegmentsColourRange, 90);
    area->rbBlue->click();
    EXPECT_TRUE(main->BlueRecog);
    EXPECT_EQ(saves, savesBefore + 2);
}

INSTANTIATE_TEST_SUITE_P(OwnWork, EditDuringWork,
                         ::testing::Values(Work::TestScan, Work::PreviewLoading),
                         [](const auto &info) {
                             return info.param == Work::TestScan ? "TestScan" : "PreviewLoading";
                         });

} // namespace
