#pragma once

#include "platform/imageview.h"

#include <optional>
#include <string>

// What the overlay of each set-up stage needs to know, in canvas pixels.
struct CanvasStage {
    bool selectArea = false;   // stage 1: the selection rectangle and its grabbed corners
    bool selectPixel = false;  // stage 2: the zoom cursor
    bool selectColour = false; // stage 3: the colour swatch under the pointer
    int startX = 0, startY = 0, endX = 0, endY = 0;
    bool topLeftAnchor = false, bottomRightAnchor = false;
    bool bottomLeftAnchor = false, topRightAnchor = false;
    int bitX = 0, bitY = 0; // the pointer, within the canvas
};

constexpr Color SelectionColour = 0x00FFFF;
constexpr Color CornerColour = 0xFF0900;
constexpr Color ZoomCursorColour = 0xFFF600;
constexpr int CornerArm = 6;
constexpr int ZoomCursorHalf = 10;
constexpr int SwatchHalf = 30;
constexpr int SwatchPen = 14;

// Draws the stage's overlay onto `canvas`, which already holds the shown preview. In stage 3
// it returns the colour under the pointer, read before the swatch is drawn round it.
std::optional<Color> drawStageOverlay(MutableImageView canvas, const CanvasStage &stage);

// "Red = 255 Green = 0 Blue = 0".
std::string colourReadout(Color colour);
