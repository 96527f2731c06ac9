#include "platform/barpaint.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

namespace {

// The application's style, with a progress bar drawn inside a clip of its own rectangle.
class ClippedBarStyle : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override {
        if (element != CE_ProgressBar || painter->hasClipping()) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        painter->save();
        painter->setClipRect(option->rect);
        QProxyStyle::drawControl(element, option, painter, widget);
        painter->restore();
    }
};

// One for all bars, made from the application's style (a style given on the command line
// included) and deleted with the application.
QStyle *clippedBarStyle() {
    static QPointer<ClippedBarStyle> shared;
    if (shared.isNull()) {
        QStyle *base = QStyleFactory::create(QApplication::style()->name());
        if (base == nullptr)
            return nullptr;
        shared = new ClippedBarStyle(base);
        shared->setParent(qApp);
    }
    return shared.data();
}

} // namespace

void paintBarWithinItsRectangle(QProgressBar *bar) {
    if (QStyle *style = clippedBarStyle())
        bar->setStyle(style);
}
