// Where the notation sheet puts its rows and cells, shared by the tool and its test.
#pragma once

#include <QRect>

// The sheet is a table: a caption column on the left, then up to kItemColumns cells per row, each
// holding one typeset sample centred in it. Sizes are layout units (1440 per inch); the image is
// 144 dots per inch, so one pixel is exactly 10 units and every box starts and ends on a whole
// pixel. Boxes are given as pixel rectangles (y down, as QImage counts rows); the drawing space is
// y up with the sheet's top-left corner at (0, 0).
namespace NotationSheetLayout {

constexpr int kUnitsPerPixel = 10;
// 144 dots per inch.
constexpr int kDotsPerMeter = 5669;

constexpr int kItemColumns = 4;
// The most rows the sheet has room for; the tool says how many it used.
constexpr int kMaxRows = 28;

constexpr int kCaptionUnits = 2200;
constexpr int kCellWidthUnits = 2600;
constexpr int kRowHeightUnits = 1300;
// Blank border inside every cell; ink here means a sample overran its cell.
constexpr int kCellMarginUnits = 80;

constexpr int kSheetWidthPixels = (kCaptionUnits + kItemColumns * kCellWidthUnits) / kUnitsPerPixel;

inline int sheetHeightPixels(int rows)
{
    return rows * kRowHeightUnits / kUnitsPerPixel;
}

inline QRect captionPixels(int row)
{
    return QRect(0, row * kRowHeightUnits / kUnitsPerPixel, kCaptionUnits / kUnitsPerPixel,
                 kRowHeightUnits / kUnitsPerPixel);
}

inline QRect cellPixels(int row, int column)
{
    return QRect((kCaptionUnits + column * kCellWidthUnits) / kUnitsPerPixel,
                 row * kRowHeightUnits / kUnitsPerPixel, kCellWidthUnits / kUnitsPerPixel,
                 kRowHeightUnits / kUnitsPerPixel);
}

// The part of a cell where its sample may put ink.
inline QRect innerPixels(const QRect& cell)
{
    const int m = kCellMarginUnits / kUnitsPerPixel;
    return cell.adjusted(m, m, -m, -m);
}

} // namespace NotationSheetLayout
