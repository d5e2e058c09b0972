/*
 * Checks the small geometry records: extents joined on a common baseline, rectangles, sizes, and
 * the bytes a size and a rectangle leave in an archive. Table cases carry their expected results
 * beside the input, and each test builds its own values, so order between tests does not matter.
 * The stream test writes through storedBytes and reads the same bytes back through LoadingArchive.
 */
#include "ArchiveTestSupport.h"

#include "MException.h"
#include "MExtent.h"
#include "MRect.h"
#include "MSize.h"

#include <gtest/gtest.h>

namespace {

TEST(RecordsTest, ExtentJoinsOnTheBaseline)
{
    struct Case
    {
        MExtent left, right;
        int width, height, descent;
    };
    // Height includes descent, so the larger ascent and the larger descent are chosen apart and
    // then added. Extents 300/60 and 200/90 have ascents 240 and 110, giving 240 + 90 = 330, more
    // than either height.
    const Case cases[] = {
        {{100, 300, 60}, {50, 200, 90}, 150, 330, 90},
        {{50, 200, 90}, {100, 300, 60}, 150, 330, 90},
        {{}, {40, 120, 30}, 40, 120, 30},
        {{10, 100, 0}, {10, 20, 20}, 20, 120, 20},
    };
    for (const Case& c : cases) {
        const MExtent joined = c.left.joinedHorizontally(c.right);
        EXPECT_EQ(joined.width(), c.width);
        EXPECT_EQ(joined.height(), c.height);
        EXPECT_EQ(joined.descent(), c.descent);

        MExtent inPlace = c.left;
        EXPECT_EQ(&inPlace.joinHorizontally(c.right), &inPlace);
        EXPECT_EQ(inPlace.debugDescription(), joined.debugDescription());
    }
}

TEST(RecordsTest, ExtentFieldsAndDescription)
{
    MExtent e(100, 300, 60);
    EXPECT_EQ(e.ascent(), 240);
    EXPECT_EQ(e.debugDescription(), CString("H:300 (240/60)  W:100"));
    EXPECT_EQ(e.size(), QSize(100, 300));

    e.setAscent(200); // the descent stays, the height follows
    EXPECT_EQ(e.height(), 260);
    // Unlike setAscent, setDescent keeps the height: 260 - 10 leaves an ascent of 250.
    e.setDescent(10);
    EXPECT_EQ(e.ascent(), 250);
    EXPECT_EQ(e.setHeight(50), 50);
    e.setWidth(7);
    // Height 50 with descent 10 grows by 2 and 3, so the ascent drops from 40 to 39.
    e.add(1, 2, 3);
    EXPECT_EQ(e.debugDescription(), CString("H:52 (39/13)  W:8"));
    EXPECT_EQ(MExtent().debugDescription(), CString("H:0 (0/0)  W:0"));
}

TEST(RecordsTest, RectContainsWithExclusiveFarEdges)
{
    struct Case
    {
        MRect rect;
        QPoint point;
        bool inside;
    };
    // Reversed edges count as the same area, so {10, 20, 0, 0} covers x from 0 to 9. Equal edges
    // enclose nothing, not even their own corner.
    const Case cases[] = {
        {{0, 0, 10, 20}, {0, 0}, true},   {{0, 0, 10, 20}, {9, 19}, true},
        {{0, 0, 10, 20}, {10, 5}, false}, {{0, 0, 10, 20}, {5, 20}, false},
        {{0, 0, 10, 20}, {-1, 5}, false}, {{10, 20, 0, 0}, {0, 0}, true},
        {{10, 20, 0, 0}, {10, 5}, false}, {{10, 0, 0, 20}, {5, 19}, true},
        {{0, 20, 10, 0}, {5, 20}, false}, {{5, 5, 5, 5}, {5, 5}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.rect.contains(c.point), c.inside)
            << c.rect.left << "," << c.rect.top << "," << c.rect.right << "," << c.rect.bottom
            << " (" << c.point.x() << "," << c.point.y() << ")";
}

TEST(RecordsTest, RectConversionAndComparison)
{
    // QRect counts its last pixel as inside, so the width must come from right - left; passing the
    // corners straight on would give 11 by 21.
    const QRect q = MRect(0, 0, 10, 20).toQRect();
    EXPECT_EQ(q.width(), 10);
    EXPECT_EQ(q.height(), 20);
    EXPECT_EQ(MRect(3, 4, 13, 24).toQRect(), QRect(3, 4, 10, 20));

    const MRect base(1, 2, 3, 4);
    EXPECT_FALSE(base != MRect(1, 2, 3, 4));
    EXPECT_TRUE(base != MRect(0, 2, 3, 4));
    EXPECT_TRUE(base != MRect(1, 2, 3, 5));
    EXPECT_EQ(base.width(), 2);
    EXPECT_EQ(base.height(), 2);
}

TEST(RecordsTest, SizeOperations)
{
    MSize s;
    s.set(3, 4);
    s.add(MSize(10, 20));
    EXPECT_EQ(s.toQSize(), QSize(13, 24));
    s = QPoint(-5, 7);
    EXPECT_EQ(s.width, -5);
    EXPECT_EQ(s.height, 7);
    EXPECT_EQ(s.toQPointF(), QPointF(-5.0, 7.0));
}

TEST(RecordsTest, SizeAndRectStreamForms)
{
    // Four bytes per field, low byte first, in the order width, height, left, top, right, bottom.
    // Negative values are stored as two's complement.
    const QByteArray bytes =
        storedBytes([](CArchive& ar) { ar << MSize(1, -2) << MRect(3, 4, 5, -6); });
    EXPECT_EQ(bytes, le32(1) + le32(quint32(-2)) + le32(3) + le32(4) + le32(5) + le32(quint32(-6)));

    LoadingArchive in(bytes);
    MSize size;
    MRect rect;
    in.archive >> size >> rect;
    EXPECT_EQ(size.width, 1);
    EXPECT_EQ(size.height, -2);
    EXPECT_FALSE(rect != MRect(3, 4, 5, -6));
    // The two records used up all 24 bytes, so one more read must throw.
    EXPECT_THROW(in.archive >> size, MArchiveEndOfStream);
}

} // namespace
