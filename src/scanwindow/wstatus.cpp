#include "scanwindow/wstatus.h"

#include "app/menubar1.h"
#include "platform/controllayout.h"
#include "platform/framepaint.h"
#include "platform/windowregistry.h"
#include "scanwindow/wtolvex.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>

// Paints the thumbnail of the main window's current frame at its own size, or nothing.
class StatusCanvas : public QWidget {
  public:
    using QWidget::QWidget;

  protected:
    void paintEvent(QPaintEvent *) override {
        const wTolvex *main = wTolvex::instance();
        const int frame = main->TheCurrentFrame;
        if (frame < 0 || frame > ubound(main->AnimatedPreview))
            return;
        const QImage &thumbnail = main->AnimatedPreview[static_cast<std::size_t>(frame)];
        if (thumbnail.isNull())
            return;
        QPainter painter(this);
        painter.drawImage(0, 0, thumbnail);
    }
};

namespace {
const ControlSpec statusControls[] = {
    {"GroupBox2", ControlKind::GroupBox, "", 20, 18, 150, 150, "", {}},
    {"stStatus", ControlKind::Label, "GroupBox2", 29, 28, 131, 20, "", {}},
    {"TempCounter", ControlKind::Label, "GroupBox2", 29, 110, 131, 49, "", {}},
};
}

wStatus *wStatus::instance() { return WindowRegistry<wStatus>::instance(); }

wStatus::wStatus() {
    setWindowTitle("Status");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::CustomizeWindowHint);
    setFixedSize(352, 188);
    const ControlMap controls = createControls(this, statusControls);
    GroupBox2 = qobject_cast<QGroupBox *>(controls.at("GroupBox2"));
    stStatus = qobject_cast<QLabel *>(controls.at("stStatus"));
    TempCounter = qobject_cast<QLabel *>(controls.at("TempCounter"));
    QFont small = TempCounter->font();
    small.setPixelSize(10);
    TempCounter->setFont(small);
    TempCounter->setWordWrap(true);
    TempCounter->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A stage text longer than the line (in a font larger than the layout's) goes on a second
    // line instead of being cut off.
    stStatus->setWordWrap(true);
    stStatus->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    stStatus->resize(stStatus->width(), 2 * stStatus->fontMetrics().lineSpacing() + 2);
    // The canvas is created between the group box and the texts, as the layout orders them.
    Canvas1 = new StatusCanvas(this);
    Canvas1->setObjectName("Canvas1");
    Canvas1->setGeometry(182, 18, ThumbnailSize, ThumbnailSize);
    Canvas1->setFocusPolicy(Qt::NoFocus);
    MenuBar1::instance()->offerShortcutsIn(this);
}

void wStatus::placeBesideMainWindow() {
    const wTolvex *main = wTolvex::instance();
    move(main->x() + main->frameGeometry().width() + 20, main->y());
    show();
}

// Labels have no change handlers, so a text the label already shows is left alone: writing it
// again (a ring at a time, a photograph at a time) would only paint it and the group box under
// it once more. A new text is painted at the next screen frame, not at every pump between.
void wStatus::setStage(const QString &text) {
    setLabelTextAtNextFrame(stStatus, text);
    emit stageWritten(text);
}

void wStatus::setTimeRemaining(const QString &text) { setLabelTextAtNextFrame(TempCounter, text); }

void wStatus::closeEvent(QCloseEvent *event) {
    if (!WindowRegistry<wStatus>::closing(this, event))
        return;
    QWidget::closeEvent(event);
}
