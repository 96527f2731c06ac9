#pragma once

#include <QImage>

// The About window's backdrop, 300 by 340 pixels: a turned vase in wire frame on its turntable,
// crossed by the laser line, on a pale ground that keeps the window's texts readable. Drawn
// once per run and kept.
const QImage &face();
