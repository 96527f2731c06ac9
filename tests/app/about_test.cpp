/*
 * Checks the About window through its singleton: its labels, size and version text, the link
 * colours under the pointer, a link press that hides the window before the address is opened, and
 * the backdrop picture cached by face(). A recorder takes the place of the desktop URL handlers,
 * so no real mail or web program starts.
 */
#include "app/aboutface.h"
#include "app/app.h"
#include "app/wabout.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QSet>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// Takes the place of the system's mail and web handlers and records what they were asked.
class UrlRecorder : public QObject {
    Q_OBJECT
  public:
    // QDesktopServices calls the slot named "open" for these schemes, so open must stay a slot of
    // this Q_OBJECT class, built by the moc include at the end.
    UrlRecorder() {
        for (const char *scheme : {"mailto", "http", "https"})
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    // Unregistering on destruction keeps later opens from reaching a deleted recorder.
    ~UrlRecorder() override {
        for (const char *scheme : {"mailto", "http", "https"})
            QDesktopServices::unsetUrlHandler(scheme);
    }
    QList<QUrl> opened;
    // Starts true, so a press that never reaches open fails the hidden-window check.
    bool windowVisibleWhenOpened = true;

  public slots:
    void open(const QUrl &url) {
        windowVisibleWhenOpened = wAbout::instance()->isVisible();
        opened << url;
    }
};

QColor textColour(const QLabel *label) { return label->palette().color(QPalette::WindowText); }

void press(QLabel *label) {
    // A left-button press at (5, 5) inside the label with its matching global point, delivered
    // synchronously by sendEvent.
    QMouseEvent event(QEvent::MouseButtonPress, QPointF(5, 5), label->mapToGlobal(QPointF(5, 5)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(label, &event);
}

class About : public ::testing::Test {
  protected:
    void SetUp() override {
        // Any open About window is closed, so a test starts without the window the last one left.
        QApplication::setApplicationVersion("1.6.0");
        if (auto *open = wAbout::instance())
            open->close();
        QApplication::processEvents();
    }
};

TEST_F(About, ShowsTheProductLineLinksAndDisclaimer) {
    wAbout *about = wAbout::instance();
    EXPECT_TRUE(about->isVisible());
    EXPECT_EQ(about->windowTitle(), "About");
    EXPECT_EQ(about->size(), QSize(300, 340));
    EXPECT_EQ(about->StaticText2->text(), "Tolvex Version");
    // The 1.6.0 set in SetUp reads as "1.6", its trailing ".0" dropped, while 1.6.2 in the next
    // test is shown whole.
    EXPECT_EQ(about->StaticText7->text(), "1.6");
    EXPECT_EQ(about->StaticText3->text(), "email: support@tolvex.invalid");
    EXPECT_EQ(about->StaticText4->text(), "web: tolvex.invalid");
    EXPECT_TRUE(about->StaticText1->text().startsWith(
        "Feel free to report any bugs or suggestions to me via e-mail."));
    EXPECT_EQ(textColour(about->StaticText3), QColor(0x00, 0x15, 0xff));
    EXPECT_TRUE(about->StaticText4->font().underline());
    // The version reads as the end of the product line.
    EXPECT_GE(about->StaticText7->x(),
              about->StaticText2->x() +
                  about->StaticText2->fontMetrics().horizontalAdvance("Tolvex Version"));
}

TEST_F(About, TheVersionLabelFollowsTheApplicationsVersion) {
    wAbout::instance()->close();
    QApplication::setApplicationVersion("1.6.2");
    EXPECT_EQ(wAbout::instance()->StaticText7->text(), "1.6.2");
}

TEST_F(About, LinksTurnGreyUnderThePointerAndBlueAgain) {
    wAbout *about = wAbout::instance();
    for (QLabel *link : {about->StaticText3, about->StaticText4}) {
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(link, &enter);
        EXPECT_EQ(textColour(link), QColor(0xa1, 0xa1, 0xa1));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(link, &leave);
        EXPECT_EQ(textColour(link), QColor(0x00, 0x15, 0xff));
    }
}

TEST_F(About, AClickOnALinkHidesTheWindowThenOpensTheAddress) {
    UrlRecorder handler;
    QPointer<wAbout> about = wAbout::instance();
    QEvent enter(QEvent::Enter);
    // The pointer is over the link, so it is grey at the press; the colour check below shows the
    // press alone turns it blue again.
    QApplication::sendEvent(about->StaticText3, &enter);
    press(about->StaticText3);
    EXPECT_FALSE(about->isVisible());
    EXPECT_FALSE(handler.windowVisibleWhenOpened);
    ASSERT_EQ(handler.opened.size(), 1);
    EXPECT_EQ(handler.opened[0], QUrl("mailto:support@tolvex.invalid"));
    EXPECT_EQ(textColour(about->StaticText3), QColor(0x00, 0x15, 0xff));

    // Only hidden: the same window comes back with its contents.
    App::instance()->_AppleAbout_Action();
    // The QPointer would read null had hiding deleted the window.
    EXPECT_EQ(wAbout::instance(), about.data());
    EXPECT_TRUE(about->isVisible());

    press(about->StaticText4);
    EXPECT_FALSE(about->isVisible());
    ASSERT_EQ(handler.opened.size(), 2);
    EXPECT_EQ(handler.opened[1], QUrl("https://tolvex.invalid"));
}

TEST_F(About, TheBackdropIsAPictureOfItsOwnDrawnOnce) {
    const QImage &picture = face();
    // Both calls give the same address: face() keeps one picture rather than drawing a new one.
    EXPECT_EQ(&picture, &face());
    ASSERT_EQ(picture.size(), QSize(300, 340));
    QSet<QRgb> colours;
    // Every fourth pixel each way gives 75 by 85 samples of the 300 by 340 picture; more than 50
    // colours rules out a flat fill.
    for (int y = 0; y < picture.height(); y += 4)
        for (int x = 0; x < picture.width(); x += 4)
            colours.insert(picture.pixel(x, y));
    EXPECT_GT(colours.size(), 50);
    // The texts stand on a pale ground.
    EXPECT_GT(qGray(picture.pixel(30, 30)), 200);
    EXPECT_GT(qGray(picture.pixel(30, 300)), 180);
}

} // namespace

#include "about_test.moc"
