/*
 * Builds and runs the About window. The constructor fixes its size and flags, then CreateControls
 * lays labels on a painted backdrop and fills in the version from the application's version
 * string. eventFilter turns Enter, Leave and presses on the two link labels into the StaticText3
 * and StaticText4 handlers. A press hides the window and opens a mail or web address through
 * QDesktopServices. hideEvent resets both link colours, and closeEvent lets WindowRegistry decide
 * whether the close goes on.
 */
#include "app/wabout.h"

#include "app/aboutface.h"
#include "app/menubar1.h"
#include "app/versionlabel.h"
#include "platform/controllayout.h"
#include "platform/windowregistry.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QLabel>
#include <QPainter>
#include <QUrl>
#include <QVersionNumber>
#include <algorithm>

namespace {

// The link colour at rest and the one while the pointer is over a link; setTextColour applies them
// to the label's WindowText role.
const QColor linkColour(0x00, 0x15, 0xff);
const QColor linkHoverColour(0xa1, 0xa1, 0xa1);

// Paints the backdrop under the window's texts.
class BackdropCanvas : public QWidget {
  public:
    using QWidget::QWidget;

  protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        // Draws the image face() returns, unscaled, at the canvas's top-left; CreateControls sizes
        // the canvas to the window.
        painter.drawImage(0, 0, face());
    }
};

// Changes only the WindowText role on a copy of the label's palette, so the label's other roles
// stay as they were.
void setTextColour(QLabel *label, const QColor &colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

QLabel *makeLabel(QWidget *parent, const char *name, QRect geometry, const QString &text,
                  int pixelSize, bool bold) {
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    // applyControlFont chooses the font first; the pixel size is then set on the resulting font,
    // replacing whatever size it had.
    applyControlFont(label, bold);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextColour(label, Qt::black);
    return label;
}

QLabel *makeLink(QWidget *parent, const char *name, QRect geometry, const QString &text) {
    // Links are 12-pixel, non-bold labels, underlined, coloured and given a hand cursor; hover
    // colouring comes from eventFilter.
    QLabel *link = makeLabel(parent, name, geometry, text, 12, false);
    QFont font = link->font();
    font.setUnderline(true);
    link->setFont(font);
    // The whole address stays readable whatever the system font's width.
    link->resize(std::max(link->width(), link->sizeHint().width()), link->height());
    setTextColour(link, linkColour);
    link->setCursor(Qt::PointingHandCursor);
    return link;
}

QString withoutScheme(const QString &address) {
    const QUrl url(address);
    return url.host() + (url.path() == "/" ? QString() : url.path());
}

} // namespace

// Callers reach the window through WindowRegistry, which can call the private constructor as a
// friend.
wAbout *wAbout::instance() { return WindowRegistry<wAbout>::instance(); }

wAbout::wAbout() {
    setWindowTitle("About");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::CustomizeWindowHint);
    // The same 300 x 340 as the canvas built in CreateControls, so the backdrop covers the whole
    // window.
    setFixedSize(300, 340);
    CreateControls();
    MenuBar1::instance()->offerShortcutsIn(this);
}

void wAbout::CreateControls() {
    Canvas1 = new BackdropCanvas(this);
    Canvas1->setObjectName("Canvas1");
    Canvas1->setGeometry(0, 0, 300, 340);
    Canvas1->setFocusPolicy(Qt::NoFocus);

    // Word wrap lets a long product text break inside its 218 x 74 box.
    StaticText2 = makeLabel(Canvas1, "StaticText2", {22, 21, 218, 74}, "Tolvex Version", 12, true);
    StaticText2->setWordWrap(true);
    StaticText3 =
        makeLink(Canvas1, "StaticText3", {22, 102, 170, 20}, QString("email: ") + MailAddress);
    // The window handles the link's events itself, in eventFilter.
    StaticText3->installEventFilter(this);
    StaticText4 =
        makeLink(Canvas1, "StaticText4", {22, 122, 170, 20}, "web: " + withoutScheme(WebAddress));
    StaticText4->installEventFilter(this);
    // Unlike the other labels, StaticText1 is parented to the window, not the canvas.
    StaticText1 =
        makeLabel(this, "StaticText1", {22, 205, 258, 136},
                  "Feel free to report any bugs or suggestions to me via e-mail.\n\n", 11, false);
    StaticText1->setWordWrap(true);
    // Starts empty at (118, 20); the lines below move it, and StaticText7_Open sets its text.
    StaticText7 = makeLabel(Canvas1, "StaticText7", {118, 20, 60, 17}, "", 12, true);
    // The version ends the product line, on its baseline; a wider system font moves it along,
    // never over it.
    const int lineEnd =
        StaticText2->x() + StaticText2->fontMetrics().horizontalAdvance(StaticText2->text() + " ");
    StaticText7->move(std::max(StaticText7->x(), lineEnd), StaticText2->y());
    StaticText7_Open();
}

void wAbout::StaticText7_Open() {
    // An empty or unparsable application version gives an empty QVersionNumber whose parts read as
    // 0, so the label then shows "0.0".
    const QVersionNumber version = QVersionNumber::fromString(QApplication::applicationVersion());
    StaticText7->setText(QString::fromStdString(
        versionLabelText(version.majorVersion(), version.minorVersion(), version.microVersion())));
}

// Entering a link gives it the hover colour; leaving it restores the link colour.
void wAbout::StaticText3_MouseEnter() { setTextColour(StaticText3, linkHoverColour); }
void wAbout::StaticText3_MouseExit() { setTextColour(StaticText3, linkColour); }
void wAbout::StaticText4_MouseEnter() { setTextColour(StaticText4, linkHoverColour); }
void wAbout::StaticText4_MouseExit() { setTextColour(StaticText4, linkColour); }

bool wAbout::StaticText3_MouseDown() {
    // The window is hidden before the mailto address goes to the desktop's handler.
    wAbout::instance()->hide();
    QDesktopServices::openUrl(QUrl(QString("mailto:") + MailAddress));
    return false;
}

bool wAbout::StaticText4_MouseDown() {
    wAbout::instance()->hide();
    QDesktopServices::openUrl(QUrl(WebAddress));
    return false;
}

bool wAbout::eventFilter(QObject *watched, QEvent *event) {
    // Only the two link labels are handled here; mail picks which label's handlers run, and all
    // other objects go to the base filter.
    const bool mail = watched == StaticText3;
    if (!mail && watched != StaticText4)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Enter:
        mail ? StaticText3_MouseEnter() : StaticText4_MouseEnter();
        break;
    case QEvent::Leave:
        mail ? StaticText3_MouseExit() : StaticText4_MouseExit();
        break;
    case QEvent::MouseButtonPress:
        mail ? StaticText3_MouseDown() : StaticText4_MouseDown();
        // A press is consumed, so the label sees none of its own; Enter and Leave still go on to
        // the base filter.
        return true;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

// A window hidden by a click on a link gets no Leave for that link; it comes back blue.
void wAbout::hideEvent(QHideEvent *event) {
    // Both are reset, since either link may have been the one clicked.
    StaticText3_MouseExit();
    StaticText4_MouseExit();
    QWidget::hideEvent(event);
}

void wAbout::closeEvent(QCloseEvent *event) {
    // When WindowRegistry declines the close, the method returns without the base handler.
    if (!WindowRegistry<wAbout>::closing(this, event))
        return;
    QWidget::closeEvent(event);
}
