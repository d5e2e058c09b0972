// The page-flow cursor that lays a worksheet's items down the pages in rows of equal cells.
#pragma once

#include "MRect.h"
#include "MSize.h"

#include <QPoint>
#include <QtGlobal>

#include <cstdint>

class MAnswerKeyRows;

// A plain record copied by value; units are 1/1440 inch with y up, and every page's top margin
// line lies at y = -marginTop. The document makes one from its page settings for each layout
// pass; question sets place their directions, questions and answer-key entries with it, and
// trial placements run on copies so the real cursor is never disturbed.
class MLayoutCursor
{
public:
    // 8 x 10.5 inch paper with half-inch margins, at the top of page 1.
    MLayoutCursor();

    // Refused (false, nothing changes) for a negative width or height; otherwise stores the
    // paper size and margins (left, top, right, bottom) and goes to the top of page 1.
    bool setPage(const MSize& size, const MRect& margins);

    // Places one item of the given size and writes the width of its cell back into size.
    // columns: 1, 2 or 3 give the content width divided by that; anything else shares the row
    // in as many equal cells of the item's width (4320 when not positive) as fit. pos receives
    // the item's top-left corner. True when the item had to start a new page. blankBelow is the
    // part of the item's foot that prints nothing (a question's trailing space): only that part
    // may reach into the footer's clearance.
    static constexpr qint32 kAllBlank = INT32_MAX;
    bool place(MSize& size, QPoint& pos, int columns, qint32 blankBelow = kAllBlank);
    void newPage();
    // Places an item on a grid of equal cells counted from the left margin, the cells an item of
    // narrowestWidth gets with columns 0: the row's next x moves up to the grid, and the item
    // takes as many whole cells as its width needs (the whole row at most), whose width is
    // written back into size. Items of any width then stand in the same columns row after row.
    // Otherwise as place.
    bool placeOnGrid(MSize& size, QPoint& pos, qint32 narrowestWidth,
                     qint32 blankBelow = kAllBlank);

    int currentPage() const { return m_page; }
    int page() const { return m_page; }

    // Whether place would keep the item on the current page; the cursor is not moved.
    bool fitsOnPage(const MSize& size, int columns, qint32 blankBelow = kAllBlank) const;
    // Whether the item (width 0 and height 180 without a size), placed with columns 0, would
    // share the current row; the cursor is not moved.
    bool staysInRow(const MSize* size) const;
    bool rowIsFull() const { return !staysInRow(nullptr); }

    // Pages filled so far as a fraction: whole pages before this one plus the part of this
    // one's usable height that lies above the current row's bottom.
    double pagesUsed() const;

    qint32 pageWidth() const { return m_pageWidth; }
    qint32 pageHeight() const { return m_pageHeight; }
    qint32 marginLeft() const { return m_marginLeft; }
    qint32 marginTop() const { return m_marginTop; }
    qint32 marginRight() const { return m_marginRight; }
    qint32 marginBottom() const { return m_marginBottom; }
    // Items stop this much above the bottom margin line; the pages counted stay the same.
    void setFootReserve(qint32 height) { m_footReserve = height; }
    // What prints of an item stays this much above the bottom margin line, where the footer's
    // lines stand; blank space below it may still run down to the line.
    void setFooterClearance(qint32 height) { m_footerClearance = qMax<qint32>(0, height); }
    qint32 rowTop() const { return m_rowTop; }
    qint32 rowBottom() const { return m_rowBottom; }
    qint32 nextX() const { return m_nextX; }

    // The answer key's rows while the page routine lays the key out; null otherwise. Lent.
    MAnswerKeyRows* answerKeyRows() const { return m_answerKeyRows; }
    void setAnswerKeyRows(MAnswerKeyRows* rows) { m_answerKeyRows = rows; }

    qint32 contentWidth() const { return m_pageWidth - m_marginLeft - m_marginRight; }
    qint32 rightEdge() const { return m_pageWidth - m_marginRight; }
    // The y of the bottom margin line.
    qint32 bottomLine() const
    {
        return qint32(qBound<qint64>(
            INT32_MIN, qint64(m_marginBottom) + m_footReserve - m_pageHeight, INT32_MAX));
    }

private:
    qint32 cellWidth(qint32 requestedWidth, int columns) const;
    // place with the cell's width given.
    bool placeInCell(MSize& size, QPoint& pos, qint32 cell, qint32 blankBelow);

    qint32 m_pageWidth = 11520;
    qint32 m_pageHeight = 15120;
    qint32 m_marginLeft = 720;
    qint32 m_marginTop = 720;
    qint32 m_marginRight = 720;
    qint32 m_marginBottom = 720;
    qint32 m_page = 1;
    qint32 m_rowTop = -720;
    qint32 m_rowBottom = -720;
    qint32 m_nextX = 720;
    qint32 m_footReserve = 0;
    qint32 m_footerClearance = 0;
    MAnswerKeyRows* m_answerKeyRows = nullptr;
};
