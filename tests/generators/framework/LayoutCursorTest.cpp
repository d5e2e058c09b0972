// The page-flow cursor: cell widths, rows, page breaks, trial placements and the page count; and
// the placed-box record's hit tests.
#include "MLayoutCursor.h"
#include "MPlacedBox.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// One call of place on the running cursor and what it must give.
struct Step
{
    qint32 width;
    qint32 height;
    int columns;
    qint32 cellWidth;
    QPoint pos;
    bool newPage;
    int page;
};

void runSteps(MLayoutCursor& cursor, const std::vector<Step>& steps)
{
    for (size_t i = 0; i < steps.size(); ++i) {
        const Step& s = steps[i];
        SCOPED_TRACE(testing::Message() << "step " << i);
        MSize size(s.width, s.height);
        QPoint pos;
        EXPECT_EQ(cursor.place(size, pos, s.columns), s.newPage);
        EXPECT_EQ(size.width, s.cellWidth);
        EXPECT_EQ(size.height, s.height);
        EXPECT_EQ(pos, s.pos);
        EXPECT_EQ(cursor.currentPage(), s.page);
    }
}

bool sameState(const MLayoutCursor& a, const MLayoutCursor& b)
{
    return a.currentPage() == b.currentPage() && a.rowTop() == b.rowTop() &&
           a.rowBottom() == b.rowBottom() && a.nextX() == b.nextX() &&
           a.pageWidth() == b.pageWidth() && a.pageHeight() == b.pageHeight() &&
           a.marginLeft() == b.marginLeft() && a.marginTop() == b.marginTop() &&
           a.marginRight() == b.marginRight() && a.marginBottom() == b.marginBottom();
}

} // namespace

// Default cursor: content width 10080, rows start at y = -720, bottom line at -14400.
TEST(LayoutCursorTest, CellWidths)
{
    const struct
    {
        qint32 width;
        int columns;
        qint32 cell;
    } cases[] = {
        {3000, 0, 3360},   {6000, 0, 10080}, {0, 0, 5040},     {-50, 0, 5040},
        {20000, 0, 10080}, {100, 1, 10080},  {100, 2, 5040},   {100, 3, 3360},
        {3000, 7, 3360},   {5040, 0, 5040},  {5041, 0, 10080}, {1, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " in columns " << c.columns);
        MLayoutCursor cursor;
        MSize size(c.width, 100);
        QPoint pos;
        cursor.place(size, pos, c.columns);
        EXPECT_EQ(size.width, c.cell);
    }
}

TEST(LayoutCursorTest, RowsOfCellsDownThePages)
{
    const struct
    {
        const char* what;
        std::vector<Step> steps;
    } cases[] = {
        {"three cells share a row, the fourth opens a row below the tallest",
         {{3000, 1000, 0, 3360, {720, -720}, false, 1},
          {3000, 1500, 0, 3360, {4080, -720}, false, 1},
          {3000, 500, 0, 3360, {7440, -720}, false, 1},
          {3000, 200, 0, 3360, {720, -2220}, false, 1}}},
        {"a full-width item after a narrow one goes below it",
         {{3000, 1000, 0, 3360, {720, -720}, false, 1},
          {0, 400, 1, 10080, {720, -1720}, false, 1}}},
        {"an item exactly as high as the space left stays on the page",
         {{0, 13680, 1, 10080, {720, -720}, false, 1}, {0, 0, 1, 10080, {720, -14400}, false, 1}}},
        {"one unit higher starts a new page",
         {{0, 13681, 1, 10080, {720, -720}, true, 2}, {0, 100, 1, 10080, {720, -720}, true, 3}}},
        {"a new row that reaches below the bottom line starts a page",
         {{0, 13000, 1, 10080, {720, -720}, false, 1},
          {0, 680, 1, 10080, {720, -13720}, false, 1},
          {0, 1, 1, 10080, {720, -720}, true, 2}}},
        {"a cell beside others that is too tall starts a page",
         {{3000, 13000, 0, 3360, {720, -720}, false, 1},
          {3000, 13681, 0, 3360, {720, -720}, true, 2},
          {3000, 10, 0, 3360, {4080, -720}, false, 2}}},
        {"an item taller than the page goes at the top of the next page",
         {{0, 100, 1, 10080, {720, -720}, false, 1},
          {0, 99999, 1, 10080, {720, -720}, true, 2},
          {0, 10, 1, 10080, {720, -720}, true, 3}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MLayoutCursor cursor;
        runSteps(cursor, c.steps);
    }
}

TEST(LayoutCursorTest, SetPageAndNewPage)
{
    MLayoutCursor cursor;
    MSize size(0, 1000);
    QPoint pos;
    cursor.place(size, pos, 1);
    const MLayoutCursor before(cursor);

    EXPECT_FALSE(cursor.setPage(MSize(-1, 15840), MRect(720, 720, 720, 720)));
    EXPECT_FALSE(cursor.setPage(MSize(12240, -1), MRect(720, 720, 720, 720)));
    EXPECT_TRUE(sameState(cursor, before));

    // Letter paper with uneven margins: rows start at -marginTop, items at marginLeft.
    ASSERT_TRUE(cursor.setPage(MSize(12240, 15840), MRect(576, 432, 864, 1000)));
    EXPECT_EQ(cursor.currentPage(), 1);
    EXPECT_EQ(cursor.contentWidth(), 12240 - 576 - 864);
    EXPECT_EQ(cursor.bottomLine(), 1000 - 15840);
    runSteps(cursor, {{0, 100, 2, 5400, {576, -432}, false, 1},
                      {0, 100, 2, 5400, {5976, -432}, false, 1},
                      {0, 14308, 1, 10800, {576, -532}, false, 1},
                      {0, 1, 1, 10800, {576, -432}, true, 2}});

    cursor.newPage();
    EXPECT_EQ(cursor.currentPage(), 3);
    EXPECT_EQ(cursor.rowTop(), -432);
    EXPECT_EQ(cursor.rowBottom(), -432);
    EXPECT_EQ(cursor.nextX(), 576);
}

TEST(LayoutCursorTest, TrialPlacementsLeaveTheCursorAlone)
{
    MLayoutCursor cursor;
    MSize size(3000, 13000);
    QPoint pos;
    cursor.place(size, pos, 0);
    const MLayoutCursor before(cursor);

    EXPECT_TRUE(cursor.fitsOnPage(MSize(3000, 13680), 0));
    EXPECT_FALSE(cursor.fitsOnPage(MSize(3000, 13681), 0));
    EXPECT_FALSE(cursor.fitsOnPage(MSize(0, 681), 1)) << "a new row below 13000 of 13680";
    const MSize narrow(3000, 100);
    const MSize wide(8000, 100);
    EXPECT_TRUE(cursor.staysInRow(&narrow));
    EXPECT_FALSE(cursor.staysInRow(&wide));
    EXPECT_FALSE(cursor.rowIsFull()) << "the probe's 5040 cell fits beside a 3360 one";
    EXPECT_TRUE(sameState(cursor, before));

    MSize second(6000, 100);
    cursor.place(second, pos, 0);
    EXPECT_TRUE(cursor.rowIsFull());
}

// At the top of a page an item that starts the next page leaves rowTop where it was; that must
// not read as staying in the row.
TEST(LayoutCursorTest, StaysInRowFalseWhenTheItemStartsAPage)
{
    MLayoutCursor cursor;
    const MSize tall(3000, 20000);
    EXPECT_FALSE(cursor.staysInRow(&tall));
    EXPECT_FALSE(cursor.fitsOnPage(tall, 0));
}

TEST(LayoutCursorTest, PagesUsed)
{
    MLayoutCursor cursor;
    EXPECT_DOUBLE_EQ(cursor.pagesUsed(), 0.0);
    MSize half(0, 6840);
    QPoint pos;
    cursor.place(half, pos, 1);
    EXPECT_DOUBLE_EQ(cursor.pagesUsed(), 0.5);
    cursor.newPage();
    EXPECT_DOUBLE_EQ(cursor.pagesUsed(), 1.0);
    MSize quarter(0, 3420);
    cursor.place(quarter, pos, 1);
    EXPECT_DOUBLE_EQ(cursor.pagesUsed(), 1.25);

    // Margins that leave no height do not divide by zero.
    ASSERT_TRUE(cursor.setPage(MSize(1000, 1000), MRect(0, 500, 0, 500)));
    cursor.newPage();
    EXPECT_DOUBLE_EQ(cursor.pagesUsed(), 1.0);
}

TEST(LayoutCursorTest, PlacedBox)
{
    MPlacedBox box;
    EXPECT_EQ(box.rect().left + box.rect().top + box.rect().right + box.rect().bottom, 0);
    box.x = 100;
    box.y = -200;
    box.page = 2;
    box.setSize(MExtent(300, 400, 50));
    EXPECT_EQ(box.width, 300);
    EXPECT_EQ(box.height, 400);
    EXPECT_EQ(box.bottomRight(), QPoint(400, -600));
    const MRect r = box.rect();
    EXPECT_EQ(r.left, 100);
    EXPECT_EQ(r.top, -200);
    EXPECT_EQ(r.right, 400);
    EXPECT_EQ(r.bottom, -600);

    const struct
    {
        int page;
        QPoint point;
        bool inside;
    } cases[] = {
        {2, {100, -200}, true},  {2, {400, -600}, true},  {2, {250, -400}, true},
        {1, {250, -400}, false}, {2, {99, -400}, false},  {2, {401, -400}, false},
        {2, {250, -199}, false}, {2, {250, -601}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.page << " " << c.point.x() << "," << c.point.y());
        EXPECT_EQ(box.contains(c.page, c.point), c.inside);
    }

    const MPlacedBox mouse(3, QPoint(7, -8));
    EXPECT_EQ(mouse.page, 3);
    EXPECT_EQ(mouse.x, 7);
    EXPECT_EQ(mouse.y, -8);
    EXPECT_EQ(mouse.width, 0);
    box.reset();
    EXPECT_EQ(box.page + box.x + box.width, 0);
}

// With a footer clearance, what an item prints (its height less the blank below it) must end
// that far above the bottom line; the blank part may still run down to the line, and the rows
// keep their real heights.
TEST(LayoutCursorTest, FooterClearanceHoldsThePrintedPartOnly)
{
    // The row starts 1000 above the bottom line (-14400).
    const struct
    {
        qint32 clearance;
        qint32 height;
        qint32 blankBelow;
        bool newPage;
    } cases[] = {
        {0, 1000, 0, false},                          // no clearance: down to the line
        {600, 1000, 0, true},                         // prints into the clearance
        {600, 1000, 599, true},                       // one unit into it
        {600, 1000, 600, false},                      // blank exactly over the clearance
        {600, 1000, 2000, false},                     // more blank than height: all blank
        {600, 1000, MLayoutCursor::kAllBlank, false}, // directions, headings, key entries
        {600, 1001, 900, true},                       // the whole still stops at the line
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.clearance << " " << c.height << " " << c.blankBelow);
        MLayoutCursor cursor;
        MSize filler(0, 14400 - 720 - 1000);
        QPoint pos;
        cursor.place(filler, pos, 1);
        cursor.setFooterClearance(c.clearance);
        EXPECT_EQ(cursor.fitsOnPage(MSize(0, c.height), 1, c.blankBelow), !c.newPage);
        MSize size(0, c.height);
        EXPECT_EQ(cursor.place(size, pos, 1, c.blankBelow), c.newPage);
        EXPECT_EQ(cursor.rowBottom(), c.newPage ? -720 - c.height : -13400 - c.height);
    }
}
