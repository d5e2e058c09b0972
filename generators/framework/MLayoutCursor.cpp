#include "MLayoutCursor.h"

#include <algorithm>
#include <limits>

namespace {
// The cell an item of no stated width asks for: three inches.
constexpr qint32 kDefaultCellWidth = 4320;
// The height staysInRow tries when it is given no item.
constexpr qint32 kProbeHeight = 180;

qint32 clamped32(qint64 value)
{
    return qint32(std::clamp<qint64>(value, std::numeric_limits<qint32>::min(),
                                     std::numeric_limits<qint32>::max()));
}
} // namespace

MLayoutCursor::MLayoutCursor() = default;

bool MLayoutCursor::setPage(const MSize& size, const MRect& margins)
{
    if (size.width < 0 || size.height < 0)
        return false;
    m_pageWidth = size.width;
    m_pageHeight = size.height;
    // Each margin within its side of the paper, so -marginTop and the content width stay in
    // range whatever the caller hands over.
    m_marginLeft = std::clamp(margins.left, 0, size.width);
    m_marginTop = std::clamp(margins.top, 0, size.height);
    m_marginRight = std::clamp(margins.right, 0, size.width);
    m_marginBottom = std::clamp(margins.bottom, 0, size.height);
    m_page = 1;
    m_rowTop = m_rowBottom = -m_marginTop;
    m_nextX = m_marginLeft;
    return true;
}

qint32 MLayoutCursor::cellWidth(qint32 requestedWidth, int columns) const
{
    const qint32 content = contentWidth();
    switch (columns) {
    case 1:
        return content;
    case 2:
        return content / 2;
    case 3:
        return content / 3;
    default:
        break;
    }
    if (requestedWidth <= 0)
        requestedWidth = kDefaultCellWidth;
    // Narrow items share the row in as many equal cells as fit, but a wide one still gets a
    // cell: content / 0 must never happen, and a negative content width gives one cell.
    qint32 cells = content / requestedWidth;
    if (cells < 1)
        cells = 1;
    return content / cells;
}

bool MLayoutCursor::place(MSize& size, QPoint& pos, int columns, qint32 blankBelow)
{
    return placeInCell(size, pos, cellWidth(size.width, columns), blankBelow);
}

bool MLayoutCursor::placeInCell(MSize& size, QPoint& pos, qint32 cell, qint32 blankBelow)
{
    size.width = cell;
    const qint32 height = size.height;
    const qint32 bottom = bottomLine();
    // The height the item needs below its top to fit: all of it down to the bottom line, and
    // its printed part down to the footer's clearance above that line.
    const qint64 printed = qint64(height) - std::clamp<qint64>(blankBelow, 0, qMax(height, 0));
    const qint64 needed = std::max<qint64>(height, printed + m_footerClearance);

    // 64-bit sums: page sizes come from files and settings, so they may be anything.
    if (qint64(m_nextX) + cell <= rightEdge()) {
        if (qint64(m_rowTop) - needed >= bottom) {
            pos = QPoint(m_nextX, m_rowTop);
            m_nextX = clamped32(qint64(m_nextX) + cell);
            m_rowBottom = qMin(m_rowBottom, clamped32(qint64(m_rowTop) - height));
            return false;
        }
    } else if (qint64(m_rowBottom) - needed >= bottom) {
        pos = QPoint(m_marginLeft, m_rowBottom);
        m_nextX = clamped32(qint64(m_marginLeft) + cell);
        m_rowTop = m_rowBottom;
        m_rowBottom = clamped32(qint64(m_rowTop) - height);
        return false;
    }

    // An item taller than the page still goes at the top of the new page.
    pos = QPoint(m_marginLeft, -m_marginTop);
    m_nextX = clamped32(qint64(m_marginLeft) + cell);
    m_rowTop = -m_marginTop;
    m_rowBottom = clamped32(-qint64(m_marginTop) - height);
    ++m_page;
    return true;
}

bool MLayoutCursor::placeOnGrid(MSize& size, QPoint& pos, qint32 narrowestWidth, qint32 blankBelow)
{
    const qint64 cell = cellWidth(narrowestWidth, 0);
    // A content too narrow for a cell has no grid to keep.
    if (cell <= 0)
        return place(size, pos, 0, blankBelow);
    const qint64 offset = qint64(m_nextX) - m_marginLeft;
    if (offset > 0)
        m_nextX =
            qint32(qMin<qint64>(m_marginLeft + (offset + cell - 1) / cell * cell, rightEdge()));
    const qint64 perRow = std::max<qint64>(1, contentWidth() / cell);
    const qint64 cells = std::clamp<qint64>((qint64(size.width) + cell - 1) / cell, 1, perRow);
    // An item of the whole row takes the row, the few units the cells leave over included.
    const qint64 span = cells == perRow ? std::max<qint64>(contentWidth(), cell) : cells * cell;
    return placeInCell(size, pos, clamped32(span), blankBelow);
}

void MLayoutCursor::newPage()
{
    ++m_page;
    m_nextX = m_marginLeft;
    m_rowTop = m_rowBottom = -m_marginTop;
}

bool MLayoutCursor::fitsOnPage(const MSize& size, int columns, qint32 blankBelow) const
{
    MLayoutCursor trial(*this);
    MSize trialSize(size);
    QPoint pos;
    return !trial.place(trialSize, pos, columns, blankBelow);
}

bool MLayoutCursor::staysInRow(const MSize* size) const
{
    MLayoutCursor trial(*this);
    MSize trialSize = size ? *size : MSize(0, kProbeHeight);
    QPoint pos;
    trial.place(trialSize, pos, 0);
    // At the top of a page an item that starts the next one leaves rowTop as it was; it did not
    // go into this row all the same.
    return trial.m_rowTop == m_rowTop && trial.m_page == m_page;
}

double MLayoutCursor::pagesUsed() const
{
    const double usable = double(m_pageHeight) - m_marginBottom - m_marginTop;
    const double used = -(double(m_marginTop) + m_rowBottom);
    // Margins that leave no usable height would divide by zero: count whole pages only.
    if (usable <= 0)
        return m_page - 1;
    return (m_page - 1) + used / usable;
}
