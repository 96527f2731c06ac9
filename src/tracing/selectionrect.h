#pragma once

// The selected area of an image, as fractions of its width (X) and height (Y).
struct SelectionRect {
    float startX = 0.0f;
    float startY = 0.0f;
    float finishX = 1.0f;
    float finishY = 1.0f;
};

// A run of consecutive columns or rows, first to last inclusive; empty when first > last.
struct IndexRange {
    int first = 0;
    int last = -1;

    bool empty() const { return first > last; }
    bool contains(int index) const { return index >= first && index <= last; }
};

// The indices 0 to size - 1 strictly between start * size and finish * size, each product
// formed in Double from the Single fraction. With 0 and 1, index 0 is never inside.
IndexRange insideIndices(float start, float finish, int size);
