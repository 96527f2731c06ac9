#pragma once

#include "platform/imageview.h"

// The 50 x 50 square of the full-size image that the zoom shows 8 times enlarged on the
// 400 x 400 canvas and that the live recognition samples 1:1.
constexpr int ZoomWindowSize = 50;
constexpr int ZoomFactor = 8;
constexpr int CanvasSize = 400;

struct ZoomWindow {
    float pointX = 0.0f; // top-left corner in image pixels, not kept inside the image
    float pointY = 0.0f;
    int x0 = 0; // the corner as whole pixels
    int y0 = 0;
};

// The window centred on the image point under canvas point (lastBitX, lastBitY) of a
// `width` x `height` image stretched onto the canvas.
ZoomWindow zoomWindowAt(float lastBitX, float lastBitY, int width, int height);

// The window whose corner is (pointX, pointY), as the pan leaves it.
ZoomWindow zoomWindowFromCorner(float pointX, float pointY);

// The pan moves the zoom window one image pixel for every PanDivisor canvas pixels of pointer
// movement, against the pointer, so that the image follows it.
constexpr int PanDivisor = 4;

struct PanStep {
    int imagePixels; // whole image pixels to move
    int carried;     // canvas pixels left over, counted into the next step
};

// One drag step of `movement` canvas pixels on one axis, with what the earlier steps of the
// same drag left over: a slow drag of one canvas pixel per step still moves the view.
PanStep panStep(int carried, int movement);

// The zoom centre on the canvas of the window whose corner lies at `point` on an image axis
// `size` pixels long, so that a later zoom rebuilds the same window.
float zoomCentreOf(float point, int size);

// Copies the window at (x0, y0) of `image` into `dest`, each image pixel repeated over a
// factor x factor block: image pixel (x0 + u, y0 + v) covers dest pixels factor*u .. and
// factor*v ... Pixels of the window outside the image are not read and their blocks keep
// what dest held; blocks past dest's own edges are cut.
void copyZoomWindow(const ImageView &image, int x0, int y0, int factor, MutableImageView dest);
