/*
 * Paints the About window's backdrop into a 300 by 340 image: a gradient ground with a soft glow,
 * a turntable, a wire-frame vase and a laser line with its beam. drawFace calls the painters in
 * that order on one QPainter, so each layer draws over the ones before it. The vase and the laser
 * share vaseRadius for their shape and are given the same foot point and height. face keeps the
 * result in a function-local static, so the painting happens on the first call only.
 */
#include "app/aboutface.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr int faceWidth = 300;
constexpr int faceHeight = 340;

// The vase's profile: its radius at a height fraction 0 (foot) to 1 (lip), eased between a few
// points of a turned shape: foot, belly, neck and a flared lip.
double vaseRadius(double t) {
    constexpr std::array<std::pair<double, double>, 5> profile{
        {{0.0, 18.0}, {0.32, 34.0}, {0.62, 22.0}, {0.82, 11.0}, {1.0, 19.0}}};
    for (std::size_t i = 1; i < profile.size(); ++i) {
        const auto [t1, r1] = profile[i];
        const auto [t0, r0] = profile[i - 1];
        if (t <= t1) {
            const double eased = (1.0 - std::cos((t - t0) / (t1 - t0) * std::numbers::pi)) / 2.0;
            return r0 + (r1 - r0) * eased;
        }
    }
    return profile.back().second;
}

void drawGround(QPainter &painter) {
    QLinearGradient ground(0, 0, 0, faceHeight);
    ground.setColorAt(0.0, QColor(0xfb, 0xfc, 0xfe));
    ground.setColorAt(0.55, QColor(0xec, 0xf1, 0xf7));
    ground.setColorAt(1.0, QColor(0xd9, 0xe2, 0xee));
    painter.fillRect(0, 0, faceWidth, faceHeight, ground);

    QRadialGradient glow(QPointF(236, 120), 90);
    glow.setColorAt(0.0, QColor(255, 255, 255, 200));
    glow.setColorAt(1.0, QColor(255, 255, 255, 0));
    // The rectangle covers the whole part of the glow's circle that lies inside the image (x 146
    // to 300, y 30 to 210), so the fade is never cut short.
    painter.fillRect(140, 20, 160, 200, glow);
}

// A darker ellipse 5 pixels lower gives the turntable its rim, then the lit top, shaded from left
// to right, is drawn over it; both have radii 52 by 12.
void drawTurntable(QPainter &painter, QPointF centre) {
    QLinearGradient top(centre.x() - 50, 0, centre.x() + 50, 0);
    top.setColorAt(0.0, QColor(0x9a, 0xa8, 0xb8));
    top.setColorAt(0.5, QColor(0xc8, 0xd2, 0xde));
    top.setColorAt(1.0, QColor(0x8a, 0x98, 0xa8));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x6f, 0x7c, 0x8c));
    painter.drawEllipse(centre + QPointF(0, 5), 52, 12);
    painter.setBrush(top);
    painter.drawEllipse(centre, 52, 12);
}

void drawVase(QPainter &painter, QPointF foot, double height) {
    constexpr int rings = 9;
    constexpr int meridians = 12;
    constexpr double tilt = 0.22; // ellipse height per radius: the view from a little above
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0x3c, 0x5a, 0x80, 150), 1.0));
    // Ten rings for i from 0 to 9, from foot to lip, each squashed to tilt times its radius; the
    // one at the foot has radius 18.
    for (int i = 0; i <= rings; ++i) {
        const double t = static_cast<double>(i) / rings;
        const double r = vaseRadius(t);
        painter.drawEllipse(QPointF(foot.x(), foot.y() - t * height), r, r * tilt);
    }
    // Each meridian traces 41 points from foot to lip; y grows downward on screen, so a positive
    // sine puts a point below the ring's centre, on the near side.
    for (int m = 0; m < meridians; ++m) {
        const double angle = 2.0 * std::numbers::pi * m / meridians;
        if (std::sin(angle) < 0) // back half hidden behind the front
            continue;
        QPainterPath meridian;
        for (int step = 0; step <= 40; ++step) {
            const double t = step / 40.0;
            const double r = vaseRadius(t);
            const QPointF point(foot.x() + r * std::cos(angle),
                                foot.y() - t * height + r * tilt * std::sin(angle));
            if (step == 0)
                meridian.moveTo(point);
            else
                meridian.lineTo(point);
        }
        painter.drawPath(meridian);
    }
}

// The laser: a beam from the upper right and the bright line it draws down the vase's front.
void drawLaser(QPainter &painter, QPointF foot, double height) {
    const double frontTilt = 0.22;
    QPainterPath line;
    for (int step = 0; step <= 40; ++step) {
        const double t = step / 40.0;
        const QPointF point(foot.x(), foot.y() - t * height + vaseRadius(t) * frontTilt);
        if (step == 0)
            line.moveTo(point);
        else
            line.lineTo(point);
    }
    // A wide translucent stroke under a thin solid one gives the line its glow.
    painter.setPen(QPen(QColor(255, 40, 40, 70), 5.0, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(line);
    painter.setPen(QPen(QColor(230, 20, 20), 1.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(line);

    // The fan joins a point near the top right corner to the vase's axis over its whole height;
    // its gradient fades towards the vase's middle, so the beam is faint where it meets the vase.
    QLinearGradient beam(292, 8, foot.x(), foot.y() - height / 2);
    beam.setColorAt(0.0, QColor(255, 60, 60, 90));
    beam.setColorAt(1.0, QColor(255, 60, 60, 0));
    QPainterPath fan;
    fan.moveTo(292, 8);
    fan.lineTo(foot.x(), foot.y() - height);
    fan.lineTo(foot.x(), foot.y());
    fan.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(beam);
    painter.drawPath(fan);
}

// The image format has no alpha; drawGround fills every pixel first, so later layers always blend
// onto the ground.
QImage drawFace() {
    QImage image(faceWidth, faceHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    drawGround(painter);
    const QPointF foot(236, 182);
    const double height = 130;
    drawTurntable(painter, foot);
    drawVase(painter, foot, height);
    drawLaser(painter, foot, height);
    return image;
}

} // namespace

// Drawn on the first call; each later call returns the same image.
const QImage &face() {
    static const QImage picture = drawFace();
    return picture;
}
