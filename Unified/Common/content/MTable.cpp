// Tables: growing the grid, borders between cells and the layout into a figure.
#include "MTable.h"

#include "MExpression.h"
#include "MMathObject.h"
#include "MShape.h"
#include "MSimpleLineSegment.h"

#include <algorithm>

namespace {

// Colour 0, width 0, line style 0: the style where no cell is.
MElementStyle emptyStyle()
{
    // Width 0 does double duty: it fails the width tests that decide whether a segment is made,
    // and verticalPiece reads it as "no line continues here".
    return MElementStyle(0, 0, 0);
}

// The text baseline of the shape is its own y = 0 (inline-alignment mode 3).
constexpr int kBaselineAtOrigin = 3;

} // namespace

MTable::MTable() = default;

// Deleting a row also deletes its cells, since rows made here own them. Views from rowAt and
// columnAt hold bare pointers to the same cells, so they must not be used after the table is gone.
MTable::~MTable()
{
    for (MTableRow* r : m_rows)
        delete r;
}

// Null for an index outside the grid is relied on: the border lookups ask for row -1 and row
// rowCount at the edges and take null as "no cell there".
MTableRow* MTable::row(int index) const
{
    if (index < 0 || index >= rowCount())
        return nullptr;
    return m_rows[size_t(index)];
}

int MTable::columnCount() const
{
    int n = 0;
    for (const MTableRow* r : m_rows)
        n = std::max(n, r->count());
    return n;
}

void MTable::ensureSize(int rows, int columns)
{
    // Rows are appended before the padding so that new rows get their cells in the same call.
    // Nothing is ever removed: a smaller size leaves the table as it is.
    while (rowCount() < rows)
        m_rows.push_back(new MTableRow);
    for (MTableRow* r : m_rows)
        r->ensureEntries(columns);
}

MTableEntry* MTable::setEntry(int row, int column, const MMathList& content)
{
    if (row < 0 || column < 0)
        return nullptr;
    // Sizes are one more than indexes: on an empty table, setEntry(2, 3, ...) makes 3 rows of 4
    // cells. An existing cell keeps its margins, alignment and borders; only its content changes.
    ensureSize(row + 1, column + 1);
    MTableEntry* entry = entryAt(row, column);
    entry->setContent(content);
    return entry;
}

MTableEntry* MTable::entryAt(int rowIndex, int column) const
{
    const MTableRow* r = row(rowIndex);
    return r ? r->entryAt(column) : nullptr;
}

MTableRow MTable::rowAt(int rowIndex) const
{
    const MTableRow* r = row(rowIndex);
    // Copying a row drops ownership, so the returned view shares the cells without deleting them,
    // and its ensureEntries does nothing.
    return r ? MTableRow(*r) : MTableRow();
}

MTableColumn MTable::columnAt(int column)
{
    MTableColumn out;
    if (column < 0)
        return out;
    for (MTableRow* r : m_rows) {
        // The padding makes entryAt non-null here, so position i in the view is always row i;
        // setVerticalBorder depends on that match.
        r->ensureEntries(column + 1);
        out.addEntry(r->entryAt(column));
    }
    return out;
}

// L = (row, column - 1), R = (row, column): L.right when R is missing or R.left is narrower,
// else R.left; the empty style when both are missing.
MElementStyle MTable::verticalBorderStyle(int rowIndex, int column) const
{
    const MTableEntry* left = entryAt(rowIndex, column - 1);
    const MTableEntry* right = entryAt(rowIndex, column);
    if (left) {
        // Only a strictly narrower right cell gives way: left 2 against right 1 draws the left
        // style, 2 against 2 the right one.
        if (!right || right->borders.left.width() < left->borders.right.width())
            return left->borders.right;
        return right->borders.left;
    }
    return right ? right->borders.left : emptyStyle();
}

// A = (row - 1, column), B = (row, column): A.bottom when B is missing or B.top is narrower,
// else B.top; the empty style when both are missing.
MElementStyle MTable::horizontalBorderStyle(int rowIndex, int column) const
{
    const MTableEntry* above = entryAt(rowIndex - 1, column);
    const MTableEntry* below = entryAt(rowIndex, column);
    if (above) {
        if (!below || below->borders.top.width() < above->borders.bottom.width())
            return above->borders.bottom;
        return below->borders.top;
    }
    return below ? below->borders.top : emptyStyle();
}

// Writes one side of the boundary only: the top of the row below, or the bottom of the last row at
// the lower edge. A wider bottom border already stored on the cell above still wins in
// horizontalBorderStyle.
void MTable::setHorizontalBorder(int column, int boundary, int count, const MElementStyle& style)
{
    if (column < 0 || boundary < 0 || count < 1)
        return;
    // With 4 columns, column 3 and count 5 leave 1. A column past the end gives a count of 0 or
    // less, so the loop below does not run.
    count = std::min(count, columnCount() - column);
    const bool bottomEdge = boundary == rowCount();
    // At the lower edge no row lies below the line, so the last row is taken instead. A table
    // without rows asks for row -1 and stops at the null.
    const MTableRow* r = row(bottomEdge ? boundary - 1 : boundary);
    if (!r)
        return;
    for (int j = column; j < column + count; ++j) {
        MTableEntry* entry = r->entryAt(j);
        if (!entry)
            continue;
        if (bottomEdge)
            entry->borders.bottom = style;
        else
            entry->borders.top = style;
    }
}

void MTable::setVerticalBorder(int boundary, int rowIndex, int count, const MElementStyle& style)
{
    if (boundary < 0 || rowIndex < 0 || count < 1)
        return;
    count = std::min(count, rowCount() - rowIndex);
    if (count < 1)
        return;
    // No column starts at the right edge, so the line there is kept as the right border of the
    // last column.
    const bool rightEdge = boundary == columnCount();
    const MTableColumn cells = columnAt(rightEdge ? boundary - 1 : boundary);
    for (int i = rowIndex; i < rowIndex + count; ++i) {
        MTableEntry* entry = cells.entryAt(i);
        if (!entry)
            continue;
        if (rightEdge)
            entry->borders.right = style;
        else
            entry->borders.left = style;
    }
}

void MTable::setAllBorders(const MElementStyle& style)
{
    const int columns = columnCount();
    // Both loops run one past the last index, because n rows or columns have n + 1 boundaries,
    // outer edges included.
    for (int i = 0; i <= rowCount(); ++i)
        setHorizontalBorder(0, i, columns, style);
    for (int j = 0; j <= columns; ++j)
        setVerticalBorder(j, 0, rowCount(), style);
}

MSimpleLineSegment* MTable::topBorderSegment(int rowIndex, int column, MPoint corner,
                                             int width) const
{
    const MElementStyle style = horizontalBorderStyle(rowIndex, column);
    if (style.width() < 1)
        return nullptr;
    MSimpleLineSegment* piece =
        new MSimpleLineSegment(corner.x, corner.y, corner.x + width, corner.y);
    piece->style() = style;
    return piece;
}

MSimpleLineSegment* MTable::bottomBorderSegment(int rowIndex, int column, MPoint corner, int width,
                                                int height) const
{
    // The line under a row is the boundary above the next one. For the last row no cell lies
    // below, so the cell's own bottom border is used.
    const MElementStyle style = horizontalBorderStyle(rowIndex + 1, column);
    if (style.width() < 1)
        return nullptr;
    const double y = corner.y - height;
    MSimpleLineSegment* piece = new MSimpleLineSegment(corner.x, y, corner.x + width, y);
    piece->style() = style;
    return piece;
}

// Corner joins on boundary k: with no vertical line above, the top end rises by half the wider
// horizontal line meeting there (columns k - 1 and k); likewise below, with the line under the
// row. Halves are integer halves.
MSimpleLineSegment* MTable::verticalPiece(int rowIndex, int boundary, double x, double top,
                                          int height) const
{
    const MElementStyle style = verticalBorderStyle(rowIndex, boundary);
    if (style.width() < 1)
        return nullptr;
    double upper = top;
    double lower = top - height;
    if (verticalBorderStyle(rowIndex - 1, boundary).width() == 0)
        upper += std::max(horizontalBorderStyle(rowIndex, boundary).width(),
                          horizontalBorderStyle(rowIndex, boundary - 1).width()) /
                 2;
    if (verticalBorderStyle(rowIndex + 1, boundary).width() == 0)
        lower -= std::max(horizontalBorderStyle(rowIndex + 1, boundary).width(),
                          horizontalBorderStyle(rowIndex + 1, boundary - 1).width()) /
                 2;
    MSimpleLineSegment* piece = new MSimpleLineSegment(x, upper, x, lower);
    piece->style() = style;
    return piece;
}

MSimpleLineSegment* MTable::leftBorderSegment(int rowIndex, int column, MPoint corner,
                                              int height) const
{
    return verticalPiece(rowIndex, column, corner.x, corner.y, height);
}

MSimpleLineSegment* MTable::rightBorderSegment(int rowIndex, int column, MPoint corner, int width,
                                               int height) const
{
    return verticalPiece(rowIndex, column + 1, corner.x + width, corner.y, height);
}

// Top-left corner at (0, 0), rows downwards (y up): the cells, then the horizontal border
// pieces, then the vertical ones, then the whole figure moved by the placement code:
//   -20 total / 2;  -30 total;  -40 first row's ascent;  -50 a * 11 / 30 + total / 2, a the
//   ascent of an "x";  anything else 0 (top edge on the baseline).
MShape* MTable::buildShape()
{
    if (m_rows.empty())
        return nullptr;
    const int columns = columnCount();
    std::vector<int> widths;
    // This loop must come before the row extents are read: columnAt pads the short rows, so
    // entryAt(i, j) below is never null and the added cells' margins count towards row heights.
    for (int j = 0; j < columns; ++j)
        widths.push_back(columnAt(j).width().width());

    MShape* shape = new MShape("");
    std::vector<MExtent> rowExtents;
    std::vector<int> rowTops;
    int y = 0;
    int totalHeight = 0;
    for (int i = 0; i < rowCount(); ++i) {
        const MExtent extent = m_rows[size_t(i)]->extent();
        int x = 0;
        for (int j = 0; j < columns; ++j) {
            // The row's height and ascent are shared by its cells; only the width differs by
            // column. The common ascent is what lines up baseline-aligned content across the row.
            MExtent cell = extent;
            cell.setWidth(widths[size_t(j)]);
            shape->addElement(entryAt(i, j)->makeShape(MPoint(x, y), cell));
            x += widths[size_t(j)];
        }
        rowTops.push_back(y);
        rowExtents.push_back(extent);
        // Rows 100 and 80 high get tops 0 and -100, and a total height of 180.
        y -= extent.height();
        totalHeight += extent.height();
    }

    const int last = rowCount() - 1;
    for (int i = 0; i <= last; ++i) {
        int x = 0;
        for (int j = 0; j < columns; ++j) {
            const MPoint corner(x, rowTops[size_t(i)]);
            shape->addElement(topBorderSegment(i, j, corner, widths[size_t(j)]));
            // Each cell adds only its top line, and its left line in the next pass, so a shared
            // line is made once. The last row and last column close the outer edges.
            if (i == last)
                shape->addElement(bottomBorderSegment(i, j, corner, widths[size_t(j)],
                                                      rowExtents[size_t(i)].height()));
            x += widths[size_t(j)];
        }
    }
    for (int i = 0; i <= last; ++i) {
        const int height = rowExtents[size_t(i)].height();
        int x = 0;
        for (int j = 0; j < columns; ++j) {
            const MPoint corner(x, rowTops[size_t(i)]);
            shape->addElement(leftBorderSegment(i, j, corner, height));
            if (j == columns - 1)
                shape->addElement(rightBorderSegment(i, j, corner, widths[size_t(j)], height));
            x += widths[size_t(j)];
        }
    }

    int shift = 0;
    // For a total height of 180, centring shifts by 90, so the figure spans 90 to -90;
    // BottomOnBaseline shifts by 180, which puts its lower edge at 0.
    switch (m_placement) {
    case CentredOnBaseline:
        shift = totalHeight / 2;
        break;
    case BottomOnBaseline:
        shift = totalHeight;
        break;
    case FirstRowOnBaseline:
        // Moving up by the first row's ascent brings the baseline of its baseline-aligned cells to
        // y = 0.
        shift = rowExtents.front().ascent();
        break;
    case CentredOnMathAxis: {
        const int ascent = MMathList(MMathObject(MExpression("x"))).measure(nullptr).ascent();
        // Multiplying before dividing keeps precision in integers: an ascent of 40 gives 440 / 30
        // = 14, where dividing first would give 11.
        shift = ascent * 11 / 30 + totalHeight / 2;
        break;
    }
    default:
        break;
    }
    if (shift != 0)
        shape->translateBy(0, shift);
    // This mode takes y = 0 as the text baseline, so the shift above alone decides how high the
    // table sits in its line.
    shape->setInlineAlignment(kBaselineAtOrigin);
    return shape;
}

// Not const, because building pads short rows. Each call builds a new figure.
MMathList MTable::toMathList()
{
    MMathList list;
    MShape* shape = buildShape();
    if (!shape)
        list.append(MMathObject("<Table Empty>"));
    else
        list.appendOwned(new MMathObject(shape));
    return list;
}
