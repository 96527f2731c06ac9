#pragma once

#include "areaselect/wareaselect.h"
#include "scanwindow/wtolvex.h"
#include "support/scripteddialogs.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <cstdlib>
#include <gtest/gtest.h>

// Each test starts from a fresh area-selection window and counts the preferences saves that
// its settings changes ask for.
class AreaSelectTest : public ::testing::Test {
  protected:
    ScriptedDialogs dialogs;
    wTolvex *main = nullptr;
    wAreaSelect *area = nullptr;
    int saves = 0;

    void SetUp() override {
        for (QWidget *w : QApplication::topLevelWidgets())
            w->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        wAreaSelect::savePrefs = [this] { ++saves; };
        main = wTolvex::instance();
        area = wAreaSelect::instance();
    }

    void TearDown() override { wAreaSelect::savePrefs = nullptr; }
};

// A picture of one colour.
inline QImage solidPicture(int width, int height, QRgb colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor::fromRgb(colour));
    return image;
}

inline Color colourAt(const QImage &image, int x, int y) { return image.pixel(x, y) & 0xffffffu; }

// The mean difference of two pictures of one size, per pixel and channel, in levels of 255.
inline double meanDifference(const QImage &a, const QImage &b) {
    double sum = 0.0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * a.width() * a.height());
}

// Each pixel's colour says where it came from: column in the upper twelve bits, row in the
// lower twelve.
constexpr Color codeOf(int x, int y) {
    return (static_cast<Color>(x) << 12) | static_cast<Color>(y);
}

inline QImage codedPicture(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            row[x] = 0xff000000u | codeOf(x, y);
    }
    return image;
}
