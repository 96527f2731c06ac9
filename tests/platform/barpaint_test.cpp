// A bar painted inside its own rectangle looks exactly like one painted the usual way.

#include "platform/barpaint.h"

#include <QImage>
#include <QProgressBar>
#include <QSize>
#include <gtest/gtest.h>

#include <ostream>

namespace {

// One bar configuration. Both bars in a test get the same fixed size, the range 0 to maximum, the
// same text visibility and the same enabled state.
struct BarCase {
    QSize size;
    int maximum;
    bool text;
    bool enabled;
};

// gtest calls this to name a parameter in failure output; the fifth case prints as "293x14 of 480,
// text, disabled".
void PrintTo(const BarCase &c, std::ostream *out) {
    *out << c.size.width() << "x" << c.size.height() << " of " << c.maximum
         << (c.text ? ", text" : "") << (c.enabled ? "" : ", disabled");
}

// The widget is rendered with grab. QImage equality compares size, format and every pixel.
QImage pixelsOf(QProgressBar &bar, int value) {
    bar.setValue(value);
    return bar.grab().toImage();
}

class BarPixels : public ::testing::TestWithParam<BarCase> {};

TEST_P(BarPixels, AreThoseOfAnUnclippedBarAtEveryValue) {
    const BarCase c = GetParam();
    QProgressBar plain;
    QProgressBar clipped;
    paintBarWithinItsRectangle(&clipped);
    // If the call left the style unchanged, both bars would paint the same way and the comparison
    // below would pass trivially.
    ASSERT_NE(clipped.style(), plain.style());
    for (QProgressBar *bar : {&plain, &clipped}) {
        bar->setFixedSize(c.size);
        bar->setRange(0, c.maximum);
        bar->setTextVisible(c.text);
        bar->setEnabled(c.enabled);
    }
    // Every value from 0 to maximum inclusive is checked, so the 480 case compares 481 pairs of
    // images.
    for (int value = 0; value <= c.maximum; ++value) {
        const QImage expected = pixelsOf(plain, value);
        // Two null images would compare equal and prove nothing.
        ASSERT_FALSE(expected.isNull());
        ASSERT_EQ(pixelsOf(clipped, value), expected) << "value " << value;
    }
    // Back from full to empty.
    EXPECT_EQ(pixelsOf(clipped, 0), pixelsOf(plain, 0));
}

// The cases mix steps and pixels: 293 pixels over 480 steps is under one pixel per step, while 120
// pixels over 7 steps is about 17 per step.
INSTANTIATE_TEST_SUITE_P(
    Bars, BarPixels,
    ::testing::Values(BarCase{{293, 14}, 480, false, true}, BarCase{{293, 14}, 320, false, true},
                      BarCase{{800, 14}, 1000, false, true}, BarCase{{120, 24}, 7, true, true},
                      BarCase{{293, 14}, 480, true, false}, BarCase{{3, 3}, 2, false, true}));

TEST(BarPaint, TheFilledPartShowsTheValue) {
    // A guard on the comparison above: different values do give different pixels.
    QProgressBar bar;
    paintBarWithinItsRectangle(&bar);
    bar.setFixedSize(293, 14);
    bar.setRange(0, 100);
    bar.setTextVisible(false);
    EXPECT_NE(pixelsOf(bar, 30), pixelsOf(bar, 70));
}

} // namespace
