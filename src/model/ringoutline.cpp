/*
 * Paints one ring's outline into a new white square picture of side outlineSize, drawing each line
 * with a two-pixel pen and filling a line whose ends coincide as a small square.
 */
#include "model/ringoutline.h"

#include <QPainter>
#include <QPen>

QImage ringOutlinePicture(std::span<const OutlineLine> outline) {
    QImage picture(outlineSize, outlineSize, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // With no lines, the picture is returned plain white, and no painter is opened on it.
    if (outline.empty())
        return picture;
    const QColor colour = QColor::fromRgb(ringOutlineColour);
    QPainter painter(&picture);
    painter.setPen(QPen(colour, 2, Qt::SolidLine, Qt::SquareCap));
    for (const OutlineLine &line : outline) {
        if (line.from == line.to)
            painter.fillRect(line.from.x, line.from.y, 2, 2, colour);
        else
            painter.drawLine(line.from.x, line.from.y, line.to.x, line.to.y);
    }
    return picture;
}
