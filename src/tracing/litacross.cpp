#include "tracing/litacross.h"

bool areaLitAcross(const ImageView &image, const SelectionRect &rect, const LitTest &lit,
                   std::span<const int> rows) {
    if (image.isNull())
        return false;
    const IndexRange columns = insideIndices(rect.startX, rect.finishX, image.width);
    if (columns.empty())
        return false;
    const int width = columns.last - columns.first + 1;
    int litRows = 0;
    int litAcross = 0;
    for (const int y : rows) {
        if (y < 0 || y >= image.height)
            continue;
        const std::uint32_t *row = image.row(y);
        int count = 0;
        for (int x = columns.first; x <= columns.last; ++x)
            count += lit(row[x]) ? 1 : 0;
        if (count == 0)
            continue;
        ++litRows;
        if (10 * count >= 9 * width)
            ++litAcross;
    }
    return litRows > 0 && 2 * litAcross > litRows;
}
