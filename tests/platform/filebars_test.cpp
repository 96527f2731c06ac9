// The file bars of a long operation: the area-selection window's bar takes the steps only while
// it is shown, but its maximum and its end all the same; a bar whose window went away is
// skipped.

#include "platform/filebars.h"
#include "support/eventloop.h"

#include <QProgressBar>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

class FileBarsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        main->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    }

    std::unique_ptr<QProgressBar> main = std::make_unique<QProgressBar>();
    std::unique_ptr<QProgressBar> area = std::make_unique<QProgressBar>();
};

TEST_F(FileBarsTest, TheHiddenBarTakesTheMaximumAndTheEndButNoStep) {
    FileBars bars(main.get(), area.get());
    bars.setMaximum(480);
    bars.setValue(0);
    bars.setValue(200);
    EXPECT_EQ(main->maximum(), 480);
    EXPECT_EQ(area->maximum(), 480);
    EXPECT_EQ(main->value(), 200);
    EXPECT_EQ(area->value(), -1); // never set: a fresh bar's value

    area->show();
    bars.setValue(300);
    EXPECT_EQ(area->value(), 300);
    area->hide();
    bars.setValue(400);
    EXPECT_EQ(area->value(), 300);

    bars.fill();
    EXPECT_EQ(main->value(), 480);
    EXPECT_EQ(area->value(), 480);
    untilPaintsDone();

    bars.reset();
    EXPECT_EQ(main->value(), 0);
    EXPECT_EQ(area->value(), 0);
}

TEST_F(FileBarsTest, ABarThatWentAwayIsSkipped) {
    FileBars bars(main.get(), area.get());
    area.reset();
    bars.setMaximum(10);
    bars.setValue(5);
    bars.fill();
    bars.refresh();
    bars.reset();
    EXPECT_EQ(main->maximum(), 10);
    EXPECT_EQ(main->value(), 0);
    untilPaintsDone();
}

} // namespace
