#pragma once

#include "platform/imageview.h"

// Pixel-exact drawing on the canvas pictures: what is drawn outside the picture is cut.

// A line with a 1 x 1 pen covering exactly the pixels between its end points, both included.
void drawLine(MutableImageView picture, int x0, int y0, int x1, int y1, Color colour);

// The outline of the rectangle with its top-left pixel at (left, top), `width` x `height`
// pixels, drawn with a pen laid inside it: penWidth columns on the left and right sides,
// penHeight rows on the top and bottom. An empty rectangle draws nothing.
void drawOutline(MutableImageView picture, int left, int top, int width, int height, Color colour,
                 int penWidth = 1, int penHeight = 1);

// The colour of a pixel; black outside the picture.
Color pixelColour(const ImageView &picture, int x, int y);
