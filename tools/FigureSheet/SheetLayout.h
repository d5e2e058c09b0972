// Where the figure sheet puts its cells, figures and captions, shared by the tool and its test.
#pragma once

#include <QRect>

// The sheet is a grid of square cells, each holding one sample figure above its caption. Sizes
// are layout units (1440 per inch). The image is 144 dots per inch, so one pixel is exactly
// 10 units and every box below starts and ends on a whole pixel: the test can then say which
// pixel belongs to which box without rounding.
//
// Boxes are given as pixel rectangles (y down, as QImage counts rows); the drawing space of the
// figures is y up with the sheet's top-left corner at (0, 0), so a pixel row r covers the units
// -10 r down to -10 (r + 1).
namespace SheetLayout {

constexpr int kColumns = 4;
constexpr int kRows = 19;

constexpr int kUnitsPerPixel = 10;
// 144 dots per inch.
constexpr int kDotsPerMeter = 5669;

constexpr int kCellUnits = 3600;
// Blank border inside every cell; ink here means a figure or caption overran its box.
constexpr int kCellMarginUnits = 150;
constexpr int kCaptionUnits = 400;
// Blank band between a figure and its caption.
constexpr int kCaptionGapUnits = 50;
// A figure is fitted this far inside its box: bounds leave out half the pen of some lines and the
// antialiasing fringe, and a label is measured on another device than the sheet's.
constexpr int kFitPaddingUnits = 60;

constexpr int kCellPixels = kCellUnits / kUnitsPerPixel;
constexpr int kSheetWidthPixels = kColumns * kCellPixels;
constexpr int kSheetHeightPixels = kRows * kCellPixels;

// Cells count row by row from the top-left one.
constexpr int kCellCount = kColumns * kRows;

inline QRect cellPixels(int cell)
{
    return QRect((cell % kColumns) * kCellPixels, (cell / kColumns) * kCellPixels, kCellPixels,
                 kCellPixels);
}

inline QRect figurePixels(int cell)
{
    const int margin = kCellMarginUnits / kUnitsPerPixel;
    const QRect c = cellPixels(cell);
    const int height =
        (kCellUnits - 2 * kCellMarginUnits - kCaptionUnits - kCaptionGapUnits) / kUnitsPerPixel;
    return QRect(c.left() + margin, c.top() + margin, c.width() - 2 * margin, height);
}

inline QRect captionPixels(int cell)
{
    const int margin = kCellMarginUnits / kUnitsPerPixel;
    const QRect c = cellPixels(cell);
    const int height = kCaptionUnits / kUnitsPerPixel;
    return QRect(c.left() + margin, c.bottom() + 1 - margin - height, c.width() - 2 * margin,
                 height);
}

} // namespace SheetLayout
