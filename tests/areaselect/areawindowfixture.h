#pragma once

#include "areaselectfixture.h"

#include "platform/canvascontrol.h"
#include "platform/longoperation.h"
#include "platform/numberfield.h"
#include "tracing/wpreview.h"

#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

// The area-selection window shown and worked with the mouse and keys, as a user does.
class AreaWindowTest : public AreaSelectTest {
  protected:
    QTemporaryDir dir;

    void SetUp() override {
        AreaSelectTest::SetUp();
        LongOperation::clearStopRequest();
    }
    void TearDown() override {
        LongOperation::clearStopRequest();
        AreaSelectTest::TearDown();
    }

    QString save(const QString &name, const QImage &picture) const {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(picture.save(path, "PNG"));
        return path;
    }

    // As the main window's Centre Image, Edge Image and Segment Images open it.
    void openOn(int kind) {
        area->Process = kind;
        area->kindShown = false;
        area->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(area));
        area->LoadPreviews();
    }
    // The folder holding the pictures as a.png, b.png, ..., one segment image each.
    void openOnSegments(std::initializer_list<QImage> pictures) {
        char name = 'a';
        for (const QImage &picture : pictures)
            save(QString("%1.png").arg(QChar(name++)), picture);
        main->ImageFolder = dir.path();
        main->efSegments->setText(QString::number(pictures.size()));
        openOn(ProcessSegments);
    }
    void openOnCentre(const QImage &picture) {
        main->CentreImage = save("centre.png", picture);
        openOn(ProcessCentre);
    }

    // As Calibrate opens it, then Select Image with `picture`.
    void openTestImage(const QImage &picture) {
        area->kindShown = false;
        area->Process = ProcessPreview;
        area->pbSelectImage->setEnabled(true);
        area->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(area));
        dialogs.files.push_back(save("test.png", picture));
        click(area->pbSelectImage);
    }

    // The pointer over the canvas with no button held. It is nudged first, so that a move to
    // where it already stands still reaches the canvas.
    void move(QPoint at) {
        QTest::mouseMove(area->Canvas1, at + QPoint(at.x() < 200 ? 1 : -1, 0));
        QTest::mouseMove(area->Canvas1, at);
    }
    void press(QPoint at) { QTest::mousePress(area->Canvas1, Qt::LeftButton, {}, at); }
    // A drag step: the pointer moved with the button held, also outside the canvas.
    void dragTo(QPoint at) { QTest::mouseMove(area->Canvas1, at); }
    void release(QPoint at) { QTest::mouseRelease(area->Canvas1, Qt::LeftButton, {}, at); }
    void clickCanvas(QPoint at) {
        move(at);
        press(at);
        release(at);
    }
    void drawRectangle(QPoint from, QPoint to) {
        move(from);
        press(from);
        dragTo((from + to) / 2);
        dragTo(to);
        release(to);
    }
    void click(QPushButton *button) { QTest::mouseClick(button, Qt::LeftButton); }

    // Select, a zoom click and a colour click: the window then tunes the recognition.
    void pickColour(QPoint zoomAt, QPoint colourAt) {
        ASSERT_TRUE(area->SelectArea);
        click(area->pbArea);
        clickCanvas(zoomAt);
        ASSERT_TRUE(area->SelectColour);
        clickCanvas(colourAt);
        ASSERT_TRUE(area->ColourRange);
    }

    // The rectangle on the canvas as {CanvasStartX, CanvasStartY, CanvasEndX, CanvasEndY}.
    std::array<int, 4> rectangle() const {
        return {area->CanvasStartX, area->CanvasStartY, area->CanvasEndX, area->CanvasEndY};
    }
};

// A dark picture with a bright red line down column `lineX`.
inline QImage linePicture(int width, int height, int lineX) {
    QImage picture = solidPicture(width, height, 0x101010);
    for (int y = 0; y < height; ++y)
        picture.setPixel(lineX, y, 0xffff0000);
    return picture;
}
