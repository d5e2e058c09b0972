// A grid of math lists with margins, alignment, backgrounds and borders, laid out into a figure
// that a math list holds as one item (the braced pieces of a piecewise function, any other grid).
#pragma once

#include "MElementStyle.h"
#include "MMathList.h"
#include "MPoint.h"
#include "MTableEntry.h"
#include "MTableEntryList.h"

#include <vector>

class MShape;
class MSimpleLineSegment;

// Owns its rows, top row first; each row owns its cells. Built in memory by the caller and never
// saved: buildShape makes a fresh figure each time, which the caller owns.
//
// Rows may hold different numbers of cells; taking a column (columnAt, and so buildShape) first
// pads every row to reach it. Borders are stored on the cells: the line between two cells is the
// wider of the two borders that meet there, the right or lower cell's on equal widths.
class MTable
{
public:
    // Where buildShape puts the table against the text baseline (y = 0 of the figure).
    enum Placement
    {
        CentredOnBaseline = -20,
        BottomOnBaseline = -30,
        FirstRowOnBaseline = -40,
        CentredOnMathAxis = -50
    };

    MTable();
    MTable(const MTable&) = delete;
    MTable& operator=(const MTable&) = delete;
    ~MTable();

    int rowCount() const { return int(m_rows.size()); }
    // The largest number of cells in a row; 0 without rows.
    int columnCount() const;
    int placement() const { return m_placement; }
    void setPlacement(int code) { m_placement = code; }

    // Appends empty rows up to rows, then pads every row to columns cells.
    void ensureSize(int rows, int columns);
    // Null for a negative row or column; else the table grows to hold the cell, whose content
    // becomes a copy of the list.
    MTableEntry* setEntry(int row, int column, const MMathList& content);
    MTableEntry* entryAt(int row, int column) const;
    // A view of the row's cells; an empty row when there is no such row.
    MTableRow rowAt(int row) const;
    // Pads every row to column + 1 cells, then a view of that column, top to bottom.
    MTableColumn columnAt(int column);

    // The line above row boundary (0 = top edge, rowCount = bottom edge) for count columns from
    // column; the line left of column boundary (0 = left edge, columnCount = right edge) for
    // count rows from row. Out-of-range starts and counts below 1 do nothing; counts are cut at
    // the table's edge.
    void setHorizontalBorder(int column, int boundary, int count, const MElementStyle& style);
    void setVerticalBorder(int boundary, int row, int count, const MElementStyle& style);
    void setAllBorders(const MElementStyle& style);
    // The style drawn between rows row - 1 and row in the column, and between columns
    // column - 1 and column in the row.
    MElementStyle horizontalBorderStyle(int row, int column) const;
    MElementStyle verticalBorderStyle(int row, int column) const;

    // The figure of the table (Placement says where its y = 0 lies), or null without rows.
    MShape* buildShape();
    // One item holding the built figure; "<Table Empty>" as plain text without rows.
    MMathList toMathList();

    // The border pieces of the cell at (row, column) whose top-left corner is at corner, for
    // column width and row height; null when the style there is narrower than 1. The bottom
    // piece belongs to the last row and the right piece to the last column; vertical pieces
    // reach past the corner where no vertical line continues, to close it.
    MSimpleLineSegment* topBorderSegment(int row, int column, MPoint corner, int width) const;
    MSimpleLineSegment* bottomBorderSegment(int row, int column, MPoint corner, int width,
                                            int height) const;
    MSimpleLineSegment* leftBorderSegment(int row, int column, MPoint corner, int height) const;
    MSimpleLineSegment* rightBorderSegment(int row, int column, MPoint corner, int width,
                                           int height) const;

private:
    MTableRow* row(int index) const;
    // A vertical piece at x from top to top - height on boundary k of the row.
    MSimpleLineSegment* verticalPiece(int row, int boundary, double x, double top,
                                      int height) const;

    std::vector<MTableRow*> m_rows;
    int m_placement = FirstRowOnBaseline;
};
