#pragma once

#include "areaselect/wareaselect.h"
#include "scanwindow/wtolvex.h"
#include "support/scripteddialogs.h"

#include <QApplication>
#include <QColor>
#include <QImage>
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
