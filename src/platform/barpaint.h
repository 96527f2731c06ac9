#pragma once

class QProgressBar;

// Has the bar painted with its own rectangle as the painter's clip. That changes no pixel (a
// widget's paint is clipped to the widget anyway), but it keeps Qt's raster painter on its
// direct path for antialiased lines: without a clip of the painter's own, every pixel of such a
// line becomes a span of its own, and a bar's long edges make enough spans for the painter to
// share them out to Qt's thread pool, whose wake-ups cost more than the drawing itself. Bars
// are painted many times a second during a run.
void paintBarWithinItsRectangle(QProgressBar *bar);
