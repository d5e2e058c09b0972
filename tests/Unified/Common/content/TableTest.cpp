// Tables: growing the grid, the border between two cells, row extents, the cell figure and the
// placement of the built figure on the baseline. Metrics are fixed by margins around empty
// cells, or read from the measured content, never from pixel widths of text.
#include "MElementStyle.h"
#include "MExpression.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MShape.h"
#include "MSimpleLineSegment.h"
#include "MSimplePolygon.h"
#include "MTable.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The width comes first here because it is what the tests vary, while the constructor takes the
// colour first.
MElementStyle styleOf(int width, int rgb = 0)
{
    return MElementStyle(rgb, width, 0);
}

// A cell without content whose outer extent is set by its margins alone.
MTableEntry* marginCell(MTable& table, int row, int column, int top, int bottom, int width = 0)
{
    // The table keeps the entry; the returned pointer lets a test go on to set alignment, borders
    // or background on it.
    MTableEntry* entry = table.setEntry(row, column, MMathList());
    // This replaces the default margins of 36. The left margin is 0 and the whole width sits on
    // the right, so a call with 100, 0, 200 gives a cell 200 wide that rises 100 above its
    // baseline and has nothing below it.
    entry->margins = MRect(0, top, width, bottom);
    return entry;
}

// Looks at the top level of the figure and does not descend into the nested shapes of the cells.
// The pointers are borrowed, so the figure must outlive the vector.
std::vector<const MSimpleLineSegment*> segmentsOf(const MShape& shape)
{
    std::vector<const MSimpleLineSegment*> out;
    for (int i = 0; i < shape.count(); ++i)
        if (auto* s = dynamic_cast<const MSimpleLineSegment*>(shape.elementAt(i)))
            out.push_back(s);
    return out;
}

// The cell number is an index into the top-level elements, which relies on the cell figures coming
// before the border segments. Null means either that the element is not a nested shape or that it
// holds no polygon.
const MSimplePolygon* backgroundOf(const MShape& shape, int cell)
{
    auto* cellShape = dynamic_cast<const MShape*>(shape.elementAt(cell));
    if (!cellShape)
        return nullptr;
    for (int i = 0; i < cellShape->count(); ++i)
        if (auto* p = dynamic_cast<const MSimplePolygon*>(cellShape->elementAt(i)))
            return p;
    return nullptr;
}

// Indexes cells as backgroundOf does and returns the first label of that cell, borrowed from the
// figure.
const MLabel* labelOf(const MShape& shape, int cell)
{
    auto* cellShape = dynamic_cast<const MShape*>(shape.elementAt(cell));
    if (!cellShape)
        return nullptr;
    for (int i = 0; i < cellShape->count(); ++i)
        if (auto* l = dynamic_cast<const MLabel*>(cellShape->elementAt(i)))
            return l;
    return nullptr;
}

// Reads the polygon's first point, so the result is the top edge as long as a background starts at
// one of its upper corners. Values of y grow upwards: rows further down have smaller ones.
double topOf(const MSimplePolygon& polygon)
{
    MPoint p;
    polygon.pointAt(0, p);
    return p.y;
}

MMathList textList(const char* text)
{
    return MMathList(MMathObject(text));
}

} // namespace

TEST(TableTest, EmptyTableGivesTextAndNoFigure)
{
    MTable table;
    // With no cells there is nothing to draw, so buildShape gives null and toMathList has to fall
    // back to a text item.
    EXPECT_EQ(table.buildShape(), nullptr);
    const MMathList list = table.toMathList();
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.itemAt(0)->kind(), MMathObject::KindPlainText);
    EXPECT_EQ(*list.itemAt(0)->plainText(), CString("<Table Empty>"));
}

TEST(TableTest, SetEntryGrowsTheGrid)
{
    MTable table;
    // A negative row or column is refused before the grid grows, which is why the row count is
    // still 0 afterwards.
    EXPECT_EQ(table.setEntry(-1, 0, textList("a")), nullptr);
    EXPECT_EQ(table.setEntry(0, -2, textList("a")), nullptr);
    EXPECT_EQ(table.rowCount(), 0);

    // Row 2 and column 1 are indices, so the grid becomes 3 rows by 2 columns, and the rows above
    // are padded to the same length.
    MTableEntry* entry = table.setEntry(2, 1, textList("a"));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(table.rowCount(), 3);
    EXPECT_EQ(table.columnCount(), 2);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(table.rowAt(i).count(), 2) << i;
    EXPECT_EQ(table.entryAt(2, 1), entry);
    EXPECT_EQ(entry->content(), textList("a"));
    EXPECT_GT(entry->contentExtent().width(), 0);
    // Reading outside the grid gives an empty row or a null entry and does not enlarge the table.
    EXPECT_EQ(table.rowAt(7).count(), 0);
    EXPECT_EQ(table.entryAt(3, 0), nullptr);

    // Defaults of a new cell.
    const MTableEntry* fresh = table.entryAt(0, 0);
    EXPECT_EQ(fresh->margins.left, 36);
    EXPECT_EQ(fresh->margins.bottom, 36);
    EXPECT_EQ(fresh->verticalAlignment, 1);
    EXPECT_EQ(fresh->horizontalAlignment, 1);
    EXPECT_EQ(fresh->backgroundColor, 0xffffff);
    EXPECT_EQ(fresh->borders.left.width(), 0);
    EXPECT_EQ(fresh->borders.bottom.colorRef(), 0);

    // A column pads the rows that are too short; its copy is a view that deletes nothing.
    MTableColumn column = table.columnAt(3);
    // Unlike entryAt, columnAt enlarges the grid: asking for column 3 turns 2 columns into 4.
    EXPECT_EQ(column.count(), 3);
    EXPECT_FALSE(column.owns());
    EXPECT_EQ(table.columnCount(), 4);
    {
        // The inner scope ends the view's life before the cell is read again. The check after it
        // shows both that the colour went through to the table's own cell and that the view's
        // destructor left that cell in place.
        MTableRow view = table.rowAt(1);
        EXPECT_FALSE(view.owns());
        view.setBackground(0x00ff00);
    }
    EXPECT_EQ(table.entryAt(1, 3)->backgroundColor, 0x00ff00);
}

TEST(TableTest, SharedBorderIsTheWiderOneAndTheLaterCellsOnATie)
{
    struct Case
    {
        int first;  // left cell's right border / upper cell's bottom border
        int second; // right cell's left border / lower cell's top border
        int width;
        int rgb;
    };
    // The last two rows are ties, and the later cell's colour 0x22 wins both, even where neither
    // border has a width.
    const Case cases[] = {
        {10, 30, 30, 0x22},
        {30, 10, 30, 0x11},
        {20, 20, 20, 0x22},
        {0, 0, 0, 0x22},
    };
    for (const Case& c : cases) {
        MTable table;
        table.ensureSize(2, 2);
        table.entryAt(0, 0)->borders.right = styleOf(c.first, 0x11);
        table.entryAt(0, 1)->borders.left = styleOf(c.second, 0x22);
        table.entryAt(0, 0)->borders.bottom = styleOf(c.first, 0x11);
        table.entryAt(1, 0)->borders.top = styleOf(c.second, 0x22);
        // Both calls take the row first. For the vertical border the second number is the line, 1
        // being the one between columns 0 and 1; for the horizontal border the first number is the
        // line, 1 being the one between rows 0 and 1.
        const MElementStyle vertical = table.verticalBorderStyle(0, 1);
        const MElementStyle horizontal = table.horizontalBorderStyle(1, 0);
        EXPECT_EQ(vertical.width(), c.width) << c.first << " " << c.second;
        EXPECT_EQ(vertical.colorRef(), c.rgb) << c.first << " " << c.second;
        EXPECT_EQ(horizontal.width(), c.width) << c.first << " " << c.second;
        EXPECT_EQ(horizontal.colorRef(), c.rgb) << c.first << " " << c.second;
    }
    MTable table;
    table.ensureSize(1, 1);
    table.entryAt(0, 0)->borders.left = styleOf(7);
    table.entryAt(0, 0)->borders.right = styleOf(8);
    EXPECT_EQ(table.verticalBorderStyle(0, 0).width(), 7);
    EXPECT_EQ(table.verticalBorderStyle(0, 1).width(), 8);
    EXPECT_EQ(table.verticalBorderStyle(3, 3).width(), 0);
}

TEST(TableTest, SettingBordersReachesTheEdgesAndIgnoresBadRanges)
{
    MTable table;
    table.ensureSize(2, 3);
    // The first two numbers are column and row for both setters, so here the line is the second
    // one, 2, below the last row. The run reaches past the grid and is cut off at the last column.
    table.setHorizontalBorder(1, 2, 9, styleOf(5)); // bottom edge, columns 1 and 2
    EXPECT_EQ(table.entryAt(1, 0)->borders.bottom.width(), 0);
    EXPECT_EQ(table.entryAt(1, 1)->borders.bottom.width(), 5);
    EXPECT_EQ(table.entryAt(1, 2)->borders.bottom.width(), 5);
    // For a vertical border the line is the first number: 3 lies to the right of the last of three
    // columns. No cell follows it, so the style goes into the right border of column 2.
    table.setVerticalBorder(3, 1, 4, styleOf(6)); // right edge, row 1
    EXPECT_EQ(table.entryAt(0, 2)->borders.right.width(), 0);
    EXPECT_EQ(table.entryAt(1, 2)->borders.right.width(), 6);
    // An inner line is stored in the cell after it, as the left border of column 1.
    table.setVerticalBorder(1, 0, 1, styleOf(4));
    EXPECT_EQ(table.entryAt(0, 1)->borders.left.width(), 4);

    // The four refused calls have a negative column, an empty run, a negative row and a line far
    // below the grid. None of them may touch cell (0, 0).
    table.setHorizontalBorder(-1, 0, 1, styleOf(9));
    table.setHorizontalBorder(0, 0, 0, styleOf(9));
    table.setVerticalBorder(0, -1, 1, styleOf(9));
    table.setHorizontalBorder(0, 7, 1, styleOf(9));
    EXPECT_EQ(table.entryAt(0, 0)->borders.top.width(), 0);
    EXPECT_EQ(table.entryAt(0, 0)->borders.left.width(), 0);
}

TEST(TableTest, AllBordersCloseTheCornersOutsideOnly)
{
    MTable table;
    // Columns of 200 and 300 and rows of 100 and 150 put the grid lines at x = 0, 200, 500 and y =
    // 0, -100, -250.
    marginCell(table, 0, 0, 100, 0, 200);
    marginCell(table, 0, 1, 100, 0, 300);
    marginCell(table, 1, 0, 150, 0, 200);
    marginCell(table, 1, 1, 150, 0, 300);
    table.setAllBorders(styleOf(20));
    table.setPlacement(0); // top edge on the baseline: the figure keeps its own coordinates

    std::unique_ptr<MShape> shape(table.buildShape());
    ASSERT_TRUE(shape);
    const auto segments = segmentsOf(*shape);
    // 3 horizontal lines of 2 pieces, 3 vertical lines of 2 pieces.
    ASSERT_EQ(segments.size(), 12u);
    int vertical = 0;
    for (const MSimpleLineSegment* s : segments) {
        EXPECT_EQ(s->style().width(), 20);
        const MPoint a = s->startPoint();
        const MPoint b = s->endPoint();
        if (a.y == b.y) {
            EXPECT_TRUE(a.y == 0 || a.y == -100 || a.y == -250) << a.y;
            // Horizontal pieces span exactly their column and are not lengthened; a piece starts
            // at x = 0 or x = 200.
            EXPECT_EQ(b.x - a.x, a.x == 0 ? 200 : 300);
            continue;
        }
        ++vertical;
        EXPECT_TRUE(a.x == 0 || a.x == 200 || a.x == 500) << a.x;
        if (a.y > -100) {
            // First row: 10 above the top edge, meeting the second row's piece at -100.
            EXPECT_EQ(a.y, 10);
            EXPECT_EQ(b.y, -100);
        } else {
            // The second row's piece starts at the shared line without overlap and runs half the
            // border width, 10, past the bottom edge at -250.
            EXPECT_EQ(a.y, -100);
            EXPECT_EQ(b.y, -260);
        }
    }
    EXPECT_EQ(vertical, 6);
}

TEST(TableTest, RowExtentCentresBaselineCellsInTallerRows)
{
    MTable table;
    marginCell(table, 0, 0, 150, 150);
    // The centred cell is 500 high against 300 for the baseline cell. The extra 200 is split
    // evenly, 100 above and 100 below.
    MTableEntry* centred = marginCell(table, 0, 1, 250, 250);
    centred->verticalAlignment = MTableEntry::AlignMiddle;
    const MExtent row = MTableRow(table.rowAt(0)).extent();
    EXPECT_EQ(row.height(), 500);
    EXPECT_EQ(row.descent(), 250); // 150 below the baseline plus 100 of the extra 200
    EXPECT_EQ(row.width(), 0);

    MTable baselineOnly;
    marginCell(baselineOnly, 0, 0, 100, 20);
    marginCell(baselineOnly, 0, 1, 50, 60);
    // Baseline cells join by the largest ascent and the largest descent, which may come from
    // different cells: 100 and 60 make a row of 160, although the taller cell has 120.
    const MExtent joined = baselineOnly.rowAt(0).extent();
    EXPECT_EQ(joined.ascent(), 100);
    EXPECT_EQ(joined.descent(), 60);
}

TEST(TableTest, PlacementMovesTheFigureOntoTheBaseline)
{
    // Rows of ascent 216 (height 300) and height 200; total 500.
    struct Case
    {
        int code;
        double top;
    };
    // The axis placement depends on the measured ascent of an x, so the expected value is computed
    // from it. The division is in whole numbers: an ascent of 216 would give 79, not 79.2, and a
    // top of 329.
    const int axis = MMathList(MMathObject(MExpression("x"))).measure(nullptr).ascent();
    // The expected top is how far the figure's upper edge lies above the baseline: 216 puts the
    // first row's baseline on it, 500 the bottom edge, 250 the middle. An unknown code such as 7
    // leaves the top at 0.
    const Case cases[] = {
        {-40, 216}, {-30, 500}, {-20, 250}, {-50, double(axis * 11 / 30 + 250)}, {7, 0},
    };
    for (const Case& c : cases) {
        MTable table;
        // The coloured background gives the first cell a polygon from which the position can be
        // read.
        marginCell(table, 0, 0, 216, 84)->backgroundColor = 0x0000ff;
        marginCell(table, 1, 0, 200, 0);
        EXPECT_EQ(table.placement(), -40);
        table.setPlacement(c.code);
        std::unique_ptr<MShape> shape(table.buildShape());
        ASSERT_TRUE(shape);
        EXPECT_EQ(shape->inlineAlignment(), 3);
        const MSimplePolygon* background = backgroundOf(*shape, 0);
        ASSERT_NE(background, nullptr);
        EXPECT_EQ(topOf(*background), c.top) << c.code;
        EXPECT_EQ(backgroundOf(*shape, 1), nullptr) << "0xffffff draws no background";
    }
}

TEST(TableTest, CellContentFollowsItsAlignment)
{
    MTable table;
    MTableEntry* cell = table.setEntry(0, 0, textList("ab"));
    marginCell(table, 1, 0, 10, 10, 3000); // widens the column to 3000
    marginCell(table, 0, 1, 400, 100);     // makes the first row taller than the text
    table.setPlacement(0);
    // The expected positions are built from these two extents. They are taken once, before the
    // loop changes the alignment.
    const MExtent e = cell->contentExtent();
    const MExtent row = table.rowAt(0).extent();
    // The text must fit into 3000 with its two margins of 36; otherwise it would set the column
    // width itself and the expected x values would not hold.
    ASSERT_GT(e.width(), 0);
    ASSERT_LT(e.width() + 72, 3000);

    struct Case
    {
        int horizontal;
        int vertical;
        double x;
        double y;
    };
    // The expected y is the top edge of the text. With a text of 216 above and 58 below the
    // baseline in a row of 400 and 100, baseline alignment gives 216 - 400 = -184, top -36, middle
    // -(36 + 154 / 2) = -113 and bottom 36 - 500 + 274 = -190.
    const Case cases[] = {
        {1, 1, 36, double(e.ascent() - row.ascent())},
        {3, 1, double(3000 - 36 - e.width()), double(e.ascent() - row.ascent())},
        {2, 3, double(36 + (3000 - 72 - e.width()) / 2), -36},
        {1, 2, 36, -double(36 + (row.height() - 72 - e.height()) / 2)},
        {1, 4, 36, double(36 - row.height() + e.height())},
    };
    for (const Case& c : cases) {
        cell->horizontalAlignment = c.horizontal;
        cell->verticalAlignment = c.vertical;
        // The text is lower than the margin cell beside it, so the row keeps its extent
        // whichever way the text is aligned.
        std::unique_ptr<MShape> shape(table.buildShape());
        const MLabel* label = labelOf(*shape, 0);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->placement(), 9);
        EXPECT_EQ(label->anchor().x, c.x) << c.horizontal << "/" << c.vertical;
        EXPECT_EQ(label->anchor().y, c.y) << c.horizontal << "/" << c.vertical;
        EXPECT_EQ(label->content(), textList("ab"));
    }
}

TEST(TableTest, MathListHoldsTheFigure)
{
    MTable table;
    table.setEntry(0, 0, textList("1"));
    table.setEntry(0, 1, MMathList(MMathObject(MExpression("x^2"))));
    table.setAllBorders(styleOf(10));
    const MMathList list = table.toMathList();
    ASSERT_EQ(list.count(), 1);
    ASSERT_EQ(list.itemAt(0)->kind(), MMathObject::KindShape);
    EXPECT_EQ(list.itemAt(0)->shape()->inlineAlignment(), 3);
    const MExtent drawn = list.measure(nullptr);
    // The size depends on the font's metrics, so it is enough that the figure takes up room in the
    // line.
    EXPECT_GT(drawn.width(), 0);
    EXPECT_GT(drawn.height(), 0);
}
