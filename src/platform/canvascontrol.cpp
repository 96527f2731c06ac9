/*
 * Qt's paint and mouse events are forwarded to the owner's callbacks, with tracking_ linking an
 * accepted press to its later drag steps and its release.
 */
#include "platform/canvascontrol.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
QPoint positionOf(const QMouseEvent *event) { return event->position().toPoint(); }
} // namespace

CanvasControl::CanvasControl(QWidget *parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    setAutoFillBackground(true);
}

// Without an onPaint handler only the auto-filled background shows.
void CanvasControl::paintEvent(QPaintEvent *) {
    if (!onPaint)
        return;
    QPainter painter(this);
    onPaint(painter);
}

void CanvasControl::mousePressEvent(QMouseEvent *event) {
    const QPoint at = positionOf(event);
    tracking_ = onMouseDown && onMouseDown(at.x(), at.y());
}

void CanvasControl::mouseMoveEvent(QMouseEvent *event) {
    const QPoint at = positionOf(event);
    // buttons() holds the buttons still down during the move, so NoButton means a plain hover.
    if (event->buttons() == Qt::NoButton) {
        if (onMouseMove)
            onMouseMove(at.x(), at.y());
    } else if (tracking_ && onMouseDrag) {
        onMouseDrag(at.x(), at.y());
    }
}

void CanvasControl::mouseReleaseEvent(QMouseEvent *event) {
    // Releases of presses that the handler declined, or that had no handler, are dropped.
    if (!tracking_)
        return;
    tracking_ = false;
    const QPoint at = positionOf(event);
    if (onMouseUp)
        onMouseUp(at.x(), at.y());
}
