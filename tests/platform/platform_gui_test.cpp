/*
 * Exercises the program's platform layer under a running Qt application: yielding to events inside
 * long loops, the Escape key as a stop request tied to the LongOperation guard, picture loading
 * with and without pixels offered for reuse, and the preferences folder under Qt's test mode. The
 * stop request is process-wide, so each cancel case clears it first, and the order in which an
 * operation is created, the key is pressed and the operation ends decides what UserCancelled
 * reports. Picture tests write their inputs into a temporary folder per test, and check each reuse
 * load against a plain loadPicture of the same file.
 */
#include "platform/imageloader.h"
#include "platform/longoperation.h"
#include "platform/prefsfolder.h"
#include "platform/yield.h"
#include "support/filebytes.h"
#include "support/hugepng.h"
#include "support/pictureedits.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

TEST(Yield, PendingEventsRunDuringTheYieldOfALongLoop) {
    bool ran = false;
    // A zero-delay timer only fires when events are processed, so it can run only if yieldToEvents
    // lets the event loop in; the loop stops as soon as it has, and its bound merely keeps a
    // failure from hanging.
    QTimer::singleShot(0, [&] { ran = true; });
    for (int i = 0; !ran && i < 50'000'000; ++i)
        yieldToEvents();
    EXPECT_TRUE(ran);
}

// Where an Escape is pressed, and whether it is the cancel key there.
enum class EscapeTarget { Field, ModalMessage, Menu, FieldMenu };

// One row of the cancel table: where the Escape lands, whether an operation is held while it is
// pressed, and whether UserCancelled should then report a stop.
struct EscapeCase {
    const char *name;
    bool duringOperation;
    EscapeTarget target;
    bool latched;
};

class CancelKey : public ::testing::TestWithParam<EscapeCase> {};

// Escape must latch a stop only while an operation runs and the key reaches a plain field; where
// it closes a message or a menu it is spent on the closing and latches nothing.
TEST_P(CancelKey, EscapeStopsWorkOnlyWhileItRunsAndNothingIsClosedByIt) {
    const EscapeCase &c = GetParam();
    installCancelKeyFilter();
    // The stop request outlives any single test, so a press left from an earlier case is cleared
    // before this one starts.
    LongOperation::clearStopRequest();
    QLineEdit field;
    field.show();
    QMessageBox message(QMessageBox::NoIcon, "Tolvex", "A message", QMessageBox::Ok);
    QMenu menu;
    menu.addAction("Millimetres");
    // Held in an optional so the operation exists only in the during-operation cases and can be
    // ended at a chosen point before the last check.
    std::optional<LongOperation> operation;
    if (c.duringOperation)
        operation.emplace();
    QWidget *target = &field;
    QWidget *closedByTheEscape = nullptr;
    switch (c.target) {
    case EscapeTarget::Field:
        break;
    case EscapeTarget::ModalMessage:
        // Application-modal, so the message rather than the field is the window the key is meant
        // for.
        message.setWindowModality(Qt::ApplicationModal);
        message.show();
        closedByTheEscape = &message;
        break;
    case EscapeTarget::Menu:
        menu.popup(field.mapToGlobal(QPoint(0, 0)));
        closedByTheEscape = &menu;
        break;
    case EscapeTarget::FieldMenu: // the field's own right-click menu, opened below
        break;
    }
    if (c.target == EscapeTarget::FieldMenu) {
        // A synthetic right-click on the field makes it open its own menu, which is then found as
        // the active popup rather than through a pointer the test holds.
        QContextMenuEvent opening(QContextMenuEvent::Mouse, QPoint(2, 2),
                                  field.mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(&field, &opening);
        closedByTheEscape = QApplication::activePopupWidget();
        ASSERT_NE(closedByTheEscape, nullptr) << "the field's menu is open";
    }
    // When something is open, the keys go to it, since it is what the Escape should close.
    if (closedByTheEscape != nullptr) {
        ASSERT_TRUE(closedByTheEscape->isVisible());
        target = closedByTheEscape;
    }
    // An ordinary key first, to show that only Escape sets the stop.
    QTest::keyClick(target, Qt::Key_A);
    EXPECT_FALSE(UserCancelled());
    QTest::keyClick(target, Qt::Key_Escape);
    EXPECT_EQ(UserCancelled(), c.latched);
    // A second read gives the same answer, so asking does not consume the stop.
    EXPECT_EQ(UserCancelled(), c.latched) << "a stop holds for the rest of the operation";
    if (closedByTheEscape != nullptr) {
        EXPECT_FALSE(closedByTheEscape->isVisible()) << "the Escape closed it";
    }
    // Ending the operation first, so the last check sees the state the next operation would start
    // from.
    operation.reset();
    EXPECT_FALSE(UserCancelled()) << "nothing of the stop is left for the next operation";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CancelKey,
    ::testing::Values(EscapeCase{"between_operations", false, EscapeTarget::Field, false},
                      EscapeCase{"closing_a_message", false, EscapeTarget::ModalMessage, false},
                      EscapeCase{"during_an_operation", true, EscapeTarget::Field, true},
                      EscapeCase{"closing_a_message_during_an_operation", true,
                                 EscapeTarget::ModalMessage, false},
                      EscapeCase{"closing_a_menu_during_an_operation", true, EscapeTarget::Menu,
                                 false},
                      EscapeCase{"closing_a_fields_menu_during_an_operation", true,
                                 EscapeTarget::FieldMenu, false}),
    [](const auto &info) { return std::string(info.param.name); });

// A stop requested before an operation starts does not carry into it; a stop requested during it
// survives a second operation that is refused, since the refused one neither starts nor clears the
// press.
TEST(CancelKeyLatch, EveryOperationStartsWithItClear) {
    LongOperation::requestStop();
    LongOperation operation;
    EXPECT_FALSE(UserCancelled());
    LongOperation::requestStop(); // the key pressed during the operation
    const LongOperation refused;  // a second operation does not start, nor clear the press
    EXPECT_FALSE(refused.acquired());
    EXPECT_TRUE(UserCancelled());
}

// Operations do not nest: while one is held, another does not acquire, and once the outer one ends
// a new one acquires again.
TEST(LongOperation, OnlyTheOutermostLongOperationRuns) {
    EXPECT_FALSE(LongOperation::running());
    {
        LongOperation outer;
        ASSERT_TRUE(outer.acquired());
        EXPECT_TRUE(LongOperation::running());
        LongOperation inner;
        EXPECT_FALSE(inner.acquired());
    }
    EXPECT_FALSE(LongOperation::running());
    LongOperation again;
    EXPECT_TRUE(again.acquired());
}

class ImageLoader : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    QString path(const char *name) const { return dir.filePath(name); }
    // The ASSERT returns only from this helper, not from the calling test.
    void writeBytes(const char *name, const QByteArray &bytes) const {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
};

// A 24-bit RGB source comes back as 32-bit RGB of the same size and colour, checked at a pixel
// inside the picture.
TEST_F(ImageLoader, OpensAPictureAs32BitRgb) {
    QImage source(7, 5, QImage::Format_RGB888);
    source.fill(QColor(200, 40, 10));
    ASSERT_TRUE(source.save(path("a.png")));
    const QImage loaded = loadPicture(path("a.png"));
    ASSERT_FALSE(loaded.isNull());
    EXPECT_EQ(loaded.format(), QImage::Format_RGB32);
    EXPECT_EQ(loaded.size(), QSize(7, 5));
    EXPECT_EQ(loaded.pixel(3, 2), qRgb(200, 40, 10));
}

TEST_F(ImageLoader, AppliesTheExifOrientation) {
    QImage source(40, 20, QImage::Format_RGB32);
    source.fill(Qt::black);
    source.setPixel(0, 0, qRgb(255, 255, 255));
    // EXIF orientation 6 turns the picture a quarter turn, so the stored 40 x 20 loads as 20 x 40.
    writeBytes("turned.jpg", withExifOrientation(jpegBytes(source, 100), 6));
    const QImage loaded = loadPicture(path("turned.jpg"));
    ASSERT_FALSE(loaded.isNull());
    EXPECT_EQ(loaded.size(), QSize(20, 40));
}

// Four ways a file fails to be a picture: no bytes, text, the first half of a valid PNG, and a
// file never written.
TEST_F(ImageLoader, FilesThatDoNotDecodeAreNotPictures) {
    writeBytes("empty.png", {});
    writeBytes("text.jpg", "not a picture at all\n");
    QImage good(10, 10, QImage::Format_RGB32);
    good.fill(Qt::red);
    ASSERT_TRUE(good.save(path("good.png")));
    QFile full(path("good.png"));
    ASSERT_TRUE(full.open(QIODevice::ReadOnly));
    writeBytes("truncated.png", full.read(full.size() / 2));
    for (const char *name : {"empty.png", "text.jpg", "truncated.png", "missing.png"})
        EXPECT_TRUE(loadPicture(path(name)).isNull()) << name;
}

TEST_F(ImageLoader, AHeaderClaimingAHugePictureIsRefused) {
    writeBytes("huge.png", hugePngHeader());
    EXPECT_TRUE(loadPicture(path("huge.png")).isNull());
}

// A picture with a different colour in every pixel, so any pixel out of place shows.
QImage patternPicture(int width, int height, int shade) {
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y,
                             qRgb((x * 7 + shade) & 255, (y * 5) & 255, (x + y + shade) & 255));
    return picture;
}

// Same size and format as the given image, so the loader decodes straight into its pixels: the
// result shares the same buffer, holds what a plain load gives, and a PNG reports orientation 1.
TEST_F(ImageLoader, APictureOfTheSameSizeIsDecodedIntoTheGivenPixels) {
    ASSERT_TRUE(patternPicture(12, 9, 40).save(path("next.png")));
    QImage reuse = patternPicture(12, 9, 0);
    const uchar *pixels = reuse.constBits();
    int orientation = 0;
    const QImage loaded = loadPicture(path("next.png"), reuse, orientation);
    EXPECT_EQ(orientation, 1);
    EXPECT_EQ(loaded.constBits(), pixels);
    EXPECT_EQ(loaded, loadPicture(path("next.png")));
    EXPECT_EQ(loaded.format(), QImage::Format_RGB32);
}

// Where the given pixels cannot take the picture, it is decoded into a new image and the given
// one keeps its pixels: shared pixels, another size, another format, a turned photograph.
TEST_F(ImageLoader, APictureThatDoesNotFitTheGivenPixelsLeavesThemAsTheyWere) {
    ASSERT_TRUE(patternPicture(12, 9, 40).save(path("next.png")));
    ASSERT_TRUE(patternPicture(8, 9, 40).save(path("narrow.png")));
    writeBytes("turned.jpg", withExifOrientation(jpegBytes(patternPicture(12, 9, 40)), 6));
    const QImage earlier = patternPicture(12, 9, 0);
    struct Case {
        const char *file;
        QImage reuse;
        bool shared;
        int orientation;
    };
    // Each case is one reason reuse is impossible: a second holder shares the pixels, the width
    // differs, the format is ARGB32, or the JPEG is turned, which still reports orientation 6.
    const Case cases[] = {{"next.png", earlier.copy(), true, 1},
                          {"narrow.png", earlier.copy(), false, 1},
                          {"next.png", earlier.convertToFormat(QImage::Format_ARGB32), false, 1},
                          {"turned.jpg", earlier.copy(), false, 6}};
    for (const Case &c : cases) {
        QImage reuse = c.reuse;
        // Holding a second reference makes the pixels shared, and the check below shows that this
        // holder also keeps its old pixels.
        const QImage holder = c.shared ? reuse : QImage();
        const QImage before = c.reuse.copy();
        int orientation = 0;
        const QImage loaded = loadPicture(path(c.file), reuse, orientation);
        EXPECT_EQ(orientation, c.orientation) << c.file;
        EXPECT_NE(loaded.constBits(), reuse.constBits()) << c.file;
        EXPECT_EQ(loaded, loadPicture(path(c.file))) << c.file;
        EXPECT_EQ(reuse, before) << c.file;
        if (c.shared) {
            EXPECT_EQ(holder, before) << c.file;
        }
    }
}

// Files that fail to decode give a null image even when pixels of a fitting size are offered.
TEST_F(ImageLoader, AFileThatDoesNotDecodeIntoGivenPixelsIsNotAPicture) {
    writeBytes("text.jpg", "not a picture at all\n");
    ASSERT_TRUE(patternPicture(12, 9, 40).save(path("whole.png")));
    QFile whole(path("whole.png"));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    // Half of a PNG of the same 12 x 9 size keeps a header that matches the offered pixels, so the
    // failure comes after the size is known.
    writeBytes("truncated.png", whole.read(whole.size() / 2)); // a header of the right size
    QImage reuse = patternPicture(12, 9, 0);
    int orientation = 0;
    for (const char *name : {"text.jpg", "truncated.png", "missing.png"})
        EXPECT_TRUE(loadPicture(path(name), reuse, orientation).isNull()) << name;
}

TEST(PreferencesFolder, LivesInTheTestLocationUnderTestMode) {
    // Test mode must be on so that the preferences path resolves under Qt's test locations, not
    // under the user's real folders.
    ASSERT_TRUE(QStandardPaths::isTestModeEnabled());
    EXPECT_TRUE(preferencesFolder().endsWith("/Tolvex"));
    EXPECT_TRUE(preferencesFilePath().endsWith("/Tolvex/TVXPrefs"));
    EXPECT_TRUE(preferencesFolder().contains("qttest"));
    ASSERT_TRUE(ensurePreferencesFolder());
    EXPECT_TRUE(QFileInfo(preferencesFolder()).isDir());
}

} // namespace
