/*
 * Draws a QFrame as a plain one-pixel box with a black border. Its fill is held in the palette's
 * Window role and painted by autoFillBackground, and presses go to onMouseDown.
 */
#include "platform/rectanglecontrol.h"

#include <QMouseEvent>

RectangleControl::RectangleControl(QWidget *parent) : QFrame(parent) {
    setFrameShape(QFrame::Box);
    setFrameShadow(QFrame::Plain);
    setLineWidth(1);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
    setFillColor(Qt::white);
}

void RectangleControl::setFillColor(const QColor &colour) {
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colour);
    setPalette(colours);
    // Schedules a repaint so the new fill shows.
    update();
}

QColor RectangleControl::fillColor() const { return palette().color(QPalette::Window); }

void RectangleControl::mousePressEvent(QMouseEvent *event) {
    // Without a callback the press is dropped.
    if (onMouseDown) {
        const QPoint at = event->position().toPoint();
        onMouseDown(at.x(), at.y());
    }
}
