/*
 * Maps canvas points to and from the 50 x 50 zoom window of the full-size image, splits pan drags
 * into whole image pixels plus a carried remainder, and copies the window, enlarged, into a
 * destination image. zoomWindowAt and zoomCentreOf run in opposite directions, and both round each
 * step to float as the stored values are. copyZoomWindow reads from the whole-pixel corner that
 * zoomWindowFromCorner pairs with the float one.
 */
#include "areaselect/zoomwindow.h"

#include "platform/doubletoint.h"

#include <algorithm>
#include <cstdint>

ZoomWindow zoomWindowAt(float lastBitX, float lastBitY, int width, int height) {
    // Each step is kept at single precision, as the corner is stored.
    const float fractionX = static_cast<float>(lastBitX / static_cast<double>(CanvasSize));
    const float fractionY = static_cast<float>(lastBitY / static_cast<double>(CanvasSize));
    const double half = ZoomWindowSize / 2;
    // The window is centred on the point, so its corner sits half a window back: canvas x 200 of
    // 400 on a 1000-wide image gives fraction 0.5, point 500 and corner 475.
    return zoomWindowFromCorner(static_cast<float>(static_cast<double>(fractionX) * width - half),
                                static_cast<float>(static_cast<double>(fractionY) * height - half));
}

ZoomWindow zoomWindowFromCorner(float pointX, float pointY) {
    return {pointX, pointY, toInteger(pointX), toInteger(pointY)};
}

PanStep panStep(int carried, int movement) {
    const long long total = static_cast<long long>(carried) + movement;
    // Integer division truncates toward zero, so the remainder keeps the sign of the drag: carried
    // 3 and movement 2 give 1 pixel and 1 carried; carried 0 and movement -5 give -1 pixel and -1
    // carried. The sum is taken in long long so two ints cannot overflow.
    const long long pixels = total / PanDivisor;
    return {static_cast<int>(pixels), static_cast<int>(total - pixels * PanDivisor)};
}

float zoomCentreOf(float point, int size) {
    // Each step is kept at single precision, as the centre is stored.
    const float corner = point + static_cast<float>(ZoomWindowSize / 2);
    // This inverts zoomWindowAt: corner 475 plus 25 gives 500, which over 1000 is 0.5, and 0.5 of
    // 400 gives canvas 200.
    const float share = static_cast<float>(static_cast<double>(corner) / size);
    return static_cast<float>(static_cast<double>(share) * CanvasSize);
}

void copyZoomWindow(const ImageView &image, int x0, int y0, int factor, MutableImageView dest) {
    if (image.isNull() || factor < 1 || dest.bits == nullptr)
        return;
    // The window's columns and rows that lie inside the image; 64 bits, since a corner
    // saturated near the Integer limits must not wrap round into the image.
    const std::int64_t left = x0, top = y0;
    // With x0 = -10 on a 100-wide image, columns 10 to 49 are read. With x0 = 80, columns 0 to 19
    // are read. A window wholly right of the image gives lastU -1, and one wholly left gives
    // firstU 50, so the loop is empty either way.
    const int firstU = static_cast<int>(std::clamp<std::int64_t>(-left, 0, ZoomWindowSize));
    const int lastU =
        static_cast<int>(std::clamp<std::int64_t>(image.width - 1 - left, -1, ZoomWindowSize - 1));
    const int firstV = static_cast<int>(std::clamp<std::int64_t>(-top, 0, ZoomWindowSize));
    const int lastV =
        static_cast<int>(std::clamp<std::int64_t>(image.height - 1 - top, -1, ZoomWindowSize - 1));
    for (int v = firstV; v <= lastV; ++v) {
        const std::uint32_t *source = image.row(static_cast<int>(top + v));
        for (int dy = 0; dy < factor; ++dy) {
            const int y = v * factor + dy;
            // Later rows lie lower still, so nothing more fits.
            if (y >= dest.height)
                return;
            std::uint32_t *out = dest.row(y);
            for (int u = firstU; u <= lastU; ++u) {
                const std::uint32_t pixel = source[left + u];
                const int x = u * factor;
                // Columns past dest's width are cut; a block starting beyond it is skipped whole.
                const int end = std::min(x + factor, dest.width);
                for (int k = x; k < end; ++k)
                    out[k] = pixel;
            }
        }
    }
}
