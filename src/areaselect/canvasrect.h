#pragma once

// The selection rectangle drawn on the 400 x 400 canvas and the corners the pointer can grab.

constexpr int LargestCanvasCoordinate = 399;
// A corner is grabbed when the pointer is less than this far from it on both axes.
constexpr int GrabDistance = 5;

struct CanvasRect {
    int startX = 0;
    int startY = 0;
    int endX = 0;
    int endY = 0;

    // An end corner on the canvas's left or top edge means no rectangle.
    bool exists() const { return endX > 0 && endY > 0; }
    bool operator==(const CanvasRect &) const = default;
};

struct CornerGrab {
    bool topLeft = false;     // (startX, startY)
    bool bottomRight = false; // (endX, endY)
    bool topRight = false;    // (endX, startY)
    bool bottomLeft = false;  // (startX, endY)
};

// A canvas coordinate kept within 0..399.
int clampToCanvas(int coordinate);

// The corners within grabbing distance of the pointer (x, y); none without a rectangle.
CornerGrab cornersNear(const CanvasRect &rect, int x, int y);

// A press at (x, y) moves the grabbed corner, the end corner first; with none grabbed a new
// rectangle begins there, its end corner kept until the first drag step.
void pressCorner(CanvasRect &rect, const CornerGrab &grab, int x, int y);

// A drag step to (x, y) moves the grabbed corner, the start corner first; with none grabbed it
// moves the end corner of a new rectangle.
void dragCorner(CanvasRect &rect, const CornerGrab &grab, int x, int y);

// Exchanges the corners on each axis where the end lies before the start.
void putInOrder(CanvasRect &rect);

// The rectangle as fractions of the image, start before finish on both axes; the whole image
// when there is no rectangle.
struct AreaFractions {
    float startX = 0.0f;
    float startY = 0.0f;
    float finishX = 1.0f;
    float finishY = 1.0f;
};
AreaFractions areaFractions(const CanvasRect &rect);
