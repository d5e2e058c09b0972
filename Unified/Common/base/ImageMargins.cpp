/*
 * Counts blank bands from the outside in: rows first, then columns within the rows that remain.
 * The row pass also settles the image without ink, which the later loops rely on.
 */
#include "ImageMargins.h"

#include <QImage>

void findImageMargins(const QImage& source, int* top, int* bottom, int* left, int* right,
                      QRgb background)
{
    const QImage image =
        source.depth() == 32 ? source : source.convertToFormat(QImage::Format_ARGB32);
    const int width = image.width();
    const int height = image.height();
    auto pixel = [&image](int x, int y) {
        return reinterpret_cast<const QRgb*>(image.constScanLine(y))[x];
    };
    auto rowBlank = [&](int y) {
        for (int x = 0; x < width; ++x) {
            if (pixel(x, y) != background)
                return false;
        }
        return true;
    };
    int t = 0;
    while (t < height && rowBlank(t))
        ++t;
    if (t == height) {
        *top = *bottom = height;
        *left = *right = width;
        return;
    }
    // Row t holds ink, so this loop stops there at the latest and needs no bound; the column loops
    // end for the same reason. With ink in rows 3 to 6 of 10, t and b are both 3.
    int b = 0;
    while (rowBlank(height - 1 - b))
        ++b;
    // Only the rows between the blank bands can hold ink.
    auto columnBlank = [&](int x) {
        for (int y = t; y < height - b; ++y) {
            if (pixel(x, y) != background)
                return false;
        }
        return true;
    };
    int l = 0;
    while (columnBlank(l))
        ++l;
    int r = 0;
    while (columnBlank(width - 1 - r))
        ++r;
    *top = t;
    *bottom = b;
    *left = l;
    *right = r;
}
