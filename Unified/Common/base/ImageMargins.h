// Counting the blank rows and columns around the ink of a rendered image.
// Part of the object base library's image helpers; the rest of them arrive with that shelf.
#pragma once

#include <QRgb>

class QImage;

// The rows above and below and the columns left and right that hold only the background (all
// 32 bits compared). An image of background only (or a null image) gives top = bottom = height
// and left = right = width. Images of another depth are read as 32-bit ARGB.
void findImageMargins(const QImage& image, int* top, int* bottom, int* left, int* right,
                      QRgb background);
