// The progress bars of long work: the area-selection window's file bar takes the steps only
// while it is shown, but its maximum and its end all the same; the total bar stays full past its
// maximum; a new file starts from an empty bar; a bar whose window went away, or one not given,
// is skipped.

#include "platform/progressbars.h"
#include "support/eventloop.h"

#include <QProgressBar>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

class ProgressBarsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        file->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(file.get()));
    }

    std::unique_ptr<QProgressBar> total = std::make_unique<QProgressBar>();
    std::unique_ptr<QProgressBar> file = std::make_unique<QProgressBar>();
    std::unique_ptr<QProgressBar> area = std::make_unique<QProgressBar>();
};

TEST_F(ProgressBarsTest, TheHiddenBarTakesTheMaximumAndTheEndButNoStep) {
    ProgressBars bars(total.get(), file.get(), area.get());
    bars.startFile(480);
    bars.setFile(200);
    EXPECT_EQ(file->maximum(), 480);
    EXPECT_EQ(area->maximum(), 480);
    EXPECT_EQ(file->value(), 200);
    EXPECT_EQ(area->value(), -1); // never set: a fresh bar's value

    area->show();
    bars.setFile(300);
    EXPECT_EQ(area->value(), 300);
    area->hide();
    bars.setFile(400);
    EXPECT_EQ(area->value(), 300);

    bars.fillFile();
    EXPECT_EQ(file->value(), 480);
    EXPECT_EQ(area->value(), 480);
    EXPECT_EQ(total->value(), -1); // the file's steps leave the total alone
    untilPaintsDone();
}

TEST_F(ProgressBarsTest, ANewFileStartsFromAnEmptyBarWhateverTheLastOneLeft) {
    ProgressBars bars(total.get(), file.get(), area.get());
    for (const int rows : {480, 480, 120}) {
        bars.startFile(rows);
        EXPECT_EQ(file->maximum(), rows);
        EXPECT_EQ(file->value(), 0) << rows;
        EXPECT_LT(area->value(), 1) << rows; // hidden: emptied, though no step is set on it
        bars.fillFile();
        EXPECT_EQ(area->value(), rows);
    }
    bars.emptyFile();
    EXPECT_EQ(file->value(), 0);
    EXPECT_EQ(area->value(), 0);
    untilPaintsDone();
}

TEST_F(ProgressBarsTest, TheTotalStaysFullPastItsMaximumAndResetEmptiesEveryBar) {
    ProgressBars bars(total.get(), file.get(), area.get());
    bars.startTotal(24);
    bars.setTotal(3);
    EXPECT_EQ(total->maximum(), 24);
    EXPECT_EQ(total->value(), 3);
    bars.setTotal(26); // files that take no segment carry the count past the maximum
    EXPECT_EQ(total->value(), 24);
    bars.startFile(100);
    bars.fillFile();

    bars.reset();
    EXPECT_EQ(total->value(), 0);
    EXPECT_EQ(file->value(), 0);
    EXPECT_EQ(area->value(), 0);
    untilPaintsDone();
}

TEST_F(ProgressBarsTest, ABarThatWentAwayOrWasNotGivenIsSkipped) {
    ProgressBars bars(nullptr, file.get(), area.get());
    area.reset();
    bars.startTotal(10);
    bars.setTotal(5);
    bars.startFile(10);
    bars.setFile(5);
    bars.fillFile();
    bars.emptyFile();
    bars.reset();
    EXPECT_EQ(file->maximum(), 10);
    EXPECT_EQ(file->value(), 0);
    EXPECT_EQ(total->value(), -1);
    untilPaintsDone();
}

} // namespace
