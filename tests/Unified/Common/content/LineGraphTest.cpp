// Number lines and their intervals: the tick step, the extent, where ticks, arrows and end
// circles land, order-free comparison, reversed intervals, the saved forms and the holder's kind
// 708.
#include "ArchiveTestSupport.h"
#include "Fonts.h"
#include "RecordingPaintDevice.h"

#include "CArchive.h"
#include "CRuntimeClass.h"
#include "MException.h"
#include "MInterval.h"
#include "MLineGraph.h"
#include "MMathObject.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace {

QByteArray body(CObject& object)
{
    return storedBytes([&](CArchive& ar) { object.serialize(ar); });
}

template <class T> void loadBody(T& object, const QByteArray& bytes)
{
    LoadingArchive in(bytes);
    object.serialize(in.archive);
}

QByteArray doubleBytes(double v)
{
    quint64 bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    return le32(quint32(bits & 0xFFFFFFFFu)) + le32(quint32(bits >> 32));
}

// Draws the line at the pen (0, 0) on a recording device.
void drawOn(RecordingPaintDevice& device, const MLineGraph& line)
{
    QPainter painter(&device);
    QPoint pen(0, 0);
    MExtent out;
    line.draw(out, &painter, pen, false);
    EXPECT_EQ(pen.x(), out.width());
}

int countVerticalLines(const RecordingPaintDevice& device, double fromY, double toY)
{
    int n = 0;
    for (const QLineF& l : device.lines())
        n += l.x1() == l.x2() && l.y1() == fromY && l.y2() == toY;
    return n;
}

} // namespace

TEST(IntervalTest, ReversedEndsSwapWithTheirFlags)
{
    const MInterval reversed(1, 5.0, 2.0, 0); // [5 ... 2) : the closed end is 5
    int lowClosed = -1;
    int highClosed = -1;
    double low = 0;
    double high = 0;
    reversed.ends(lowClosed, low, high, highClosed);
    EXPECT_EQ(low, 2.0);
    EXPECT_EQ(lowClosed, 0);
    EXPECT_EQ(high, 5.0);
    EXPECT_EQ(highClosed, 1);
    EXPECT_TRUE(reversed.isEqual(MInterval(0, 2.0, 5.0, 1)));

    const MInterval fresh;
    EXPECT_EQ(fresh.low(), 20.0);
    EXPECT_EQ(fresh.high(), 20.0);
    EXPECT_FALSE(fresh.isLowClosed() || fresh.isHighClosed());

    // Flags compare as truth values, ends exactly.
    EXPECT_TRUE(MInterval(2, 1.0, 3.0, 0).isEqual(MInterval(1, 1.0, 3.0, 0)));
    EXPECT_FALSE(MInterval(1, 1.0, 3.0, 0).isEqual(MInterval(1, 1.0, 3.0, 1)));
    EXPECT_FALSE(MInterval(1, 1.0, 3.0, 0).isEqual(MInterval(1, 1.0, 3.0000001, 0)));
}

TEST(LineGraphTest, TickStepAndExtent)
{
    struct Case
    {
        int min;
        int max;
        double length;
        int step;
    };
    const Case cases[] = {
        {-10, 10, 2.0, 2}, // 1 gives 0.1 inch, 10 gives 1 inch, a fifth of it suffices
        {0, 5, 2.0, 1},    // 0.4 inch at once
        {0, 100, 2.0, 10}, // 0.2 inch: neither a fifth nor a half is enough
        {0, 100, 3.0, 5},  // 0.3 inch: a half (0.15) is
        {-1000, 1000, 4.0, 100}, {3, 3, 2.0, 1}, // an empty range counts as 1
    };
    for (const Case& c : cases)
        EXPECT_EQ(MLineGraph(c.min, c.max, c.length).tickStep(), c.step) << c.min << ".." << c.max;
    // A line with no length never reaches the spacing: the search stops at its bound.
    EXPECT_GT(MLineGraph(0, 10, 0.0).tickStep(), 0);

    const MLineGraph line;
    const MExtent extent = line.measure(nullptr);
    // Tick labels are 140-pixel Symbol text: ascent 140, descent 140 * 53 / 240 = 30.
    EXPECT_EQ(extent.width(), 3380);
    EXPECT_EQ(extent.height(), 170 + 104);
    EXPECT_EQ(extent.descent(), 3 * 170 / 4);
}

TEST(LineGraphTest, TicksArrowsAndEndCircles)
{
    MLineGraph line; // -10 .. 10, two inches: ticks 2 apart, 288 units
    line.addInterval(MInterval(0, -20.0, 3.0, 1));
    line.addInterval(MInterval(1, -30.0, -20.0, 1)); // both ends off the left: not drawn
    RecordingPaintDevice device;
    drawOn(device, line);

    // The line, eleven tick marks and one interval segment.
    int axis = 0;
    int segment = 0;
    for (const QLineF& l : device.lines()) {
        if (l.y1() == -72 && l.y2() == -72 && l.x1() == 0 && l.x2() == 3380)
            ++axis;
        if (l.y1() == -72 && l.y2() == -72 && l.x1() == 0 && l.x2() == 250 + 13 * 2880 / 20)
            ++segment;
    }
    EXPECT_EQ(axis, 1);
    EXPECT_EQ(segment, 1);
    EXPECT_EQ(countVerticalLines(device, -24, -120), 11);
    bool tickAtZero = false;
    for (const QLineF& l : device.lines())
        tickAtZero = tickAtZero || (l.x1() == 250 + 1440 && l.y1() == -24);
    EXPECT_TRUE(tickAtZero);

    // Two arrows of the line and the interval's left arrow; one closed circle at 3.
    int leftArrows = 0;
    for (const auto& p : device.polygons())
        leftArrows += p.points.size() == 3 && p.points[1] == QPointF(-20, -72);
    EXPECT_EQ(leftArrows, 2);
    ASSERT_EQ(device.ellipses().size(), 1);
    const QRectF circle = device.ellipses().front();
    EXPECT_EQ(circle.center(), QPointF(2122, -72));
    EXPECT_EQ(circle.width(), 144);

    // Labels on every k-th tick, k the smallest power of two keeping them 4/3 of the widest
    // label apart.
    QPoint at(0, 0);
    const int widest = std::max(drawTextRun(nullptr, smallSymbolFont(), "-10", at, true).width(),
                                drawTextRun(nullptr, smallSymbolFont(), "10", at, true).width());
    int k = 1;
    while (k * 288 < 4 * widest / 3)
        k *= 2;
    int labelled = 0;
    for (int t = -10; t <= 10; t += 2)
        labelled += t % (2 * k) == 0;
    EXPECT_EQ(device.texts().size(), labelled);
}

TEST(LineGraphTest, ComparesIntervalsInAnyOrder)
{
    MLineGraph a;
    a.addInterval(MInterval(1, -2, 3, 0));
    a.addInterval(MInterval(0, 5, 8, 1));
    MLineGraph b(0, 20, 5.0);
    b.addInterval(MInterval(0, 5, 8, 1));
    b.addInterval(MInterval(1, -2, 3, 0));
    EXPECT_EQ(a, b);
    b.addInterval(MInterval(1, -2, 3, 0));
    EXPECT_NE(a, b);
    MLineGraph c;
    c.addInterval(MInterval(1, -2, 3, 1));
    c.addInterval(MInterval(0, 5, 8, 1));
    EXPECT_NE(a, c);

    const MLineGraph copy(a);
    EXPECT_EQ(copy, a);
    EXPECT_NE(copy.intervalAt(0), a.intervalAt(0));
    EXPECT_EQ(a.intervalAt(2), nullptr);
}

// The answer line gets the question line's intervals on top of its own, copied, in order.
TEST(LineGraphTest, AddFeaturesOfAppendsCopiesOfTheOthersIntervals)
{
    MLineGraph answer(0, 20, 3.0);
    answer.setColorMode(2);
    answer.addInterval(MInterval(1, 2, 4, 1));
    MLineGraph other(-5, 5, 1.0);
    other.addInterval(MInterval(0, -2, 3, 1));
    other.addInterval(MInterval(1, 4, 6, 0));

    answer.addFeaturesOf(other);
    ASSERT_EQ(answer.intervalCount(), 3);
    EXPECT_TRUE(answer.intervalAt(0)->isEqual(MInterval(1, 2, 4, 1)));
    EXPECT_TRUE(answer.intervalAt(1)->isEqual(MInterval(0, -2, 3, 1)));
    EXPECT_TRUE(answer.intervalAt(2)->isEqual(MInterval(1, 4, 6, 0)));
    EXPECT_NE(answer.intervalAt(1), other.intervalAt(0));
    EXPECT_EQ(other.intervalCount(), 2);
    EXPECT_EQ(answer.min(), 0);
    EXPECT_EQ(answer.max(), 20);
    EXPECT_EQ(answer.length(), 3.0);
    EXPECT_EQ(answer.colorMode(), 2);

    // From itself: each interval once more, and the loop ends.
    answer.addFeaturesOf(answer);
    ASSERT_EQ(answer.intervalCount(), 6);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(answer.intervalAt(i + 3)->isEqual(*answer.intervalAt(i))) << i;

    answer.addFeaturesOf(MLineGraph());
    EXPECT_EQ(answer.intervalCount(), 6);
}

TEST(LineGraphTest, SavedFormsAndHolder)
{
    MInterval interval(1, -2.5, 4.0, 0);
    EXPECT_EQ(hexOf(body(interval)),
              hexOf(le32(1) + doubleBytes(-2.5) + doubleBytes(4.0) + le32(1) + le32(0)));

    MLineGraph line(-5, 5, 3.0);
    line.setColorMode(2);
    line.addInterval(interval);
    line.addInterval(MInterval(0, 1, 2, 1));
    const QByteArray bytes = body(line);
    EXPECT_EQ(hexOf(bytes.left(24)),
              hexOf(le32(1) + le32(quint32(-5)) + le32(5) + doubleBytes(3.0) + le32(2)));
    MLineGraph loaded;
    loadBody(loaded, bytes);
    EXPECT_EQ(loaded, line);
    EXPECT_EQ(loaded.min(), -5);
    EXPECT_EQ(loaded.length(), 3.0);
    EXPECT_EQ(loaded.colorMode(), 2);
    for (int cut = 0; cut < bytes.size(); ++cut) {
        MLineGraph damaged;
        EXPECT_THROW(loadBody(damaged, bytes.left(cut)), MArchiveException) << cut;
    }
    // A count far beyond the bytes left is refused before anything is read.
    MLineGraph huge;
    EXPECT_THROW(loadBody(huge, bytes.left(24) + hexBytes("FFFF FFFFFFFF")), MArchiveException);
    QByteArray future = bytes;
    future[0] = 2;
    EXPECT_THROW(loadBody(loaded, future), MLoadingFutureVersionException);
    EXPECT_EQ(findRuntimeClass("MLineGraph"), &MLineGraph::classRecord);
    EXPECT_EQ(findRuntimeClass("MInterval"), &MInterval::classRecord);

    MMathObject holder(line);
    EXPECT_EQ(holder.kind(), MMathObject::KindLineGraph);
    EXPECT_EQ(holder.hashValue(), 708);
    EXPECT_FALSE(holder.hasInputText());
    EXPECT_FALSE(holder.hasText(MPrintable::FormatLatex));
    EXPECT_EQ(holder.debugText(), CString("(LINE GRAPH)"));
    MMathObject stored;
    LoadingArchive in(storedBytes([&](CArchive& ar) { holder.serialize(ar); }));
    stored.serialize(in.archive);
    ASSERT_NE(stored.lineGraph(), nullptr);
    EXPECT_TRUE(stored.isEqual(holder));
    EXPECT_EQ(stored.lineGraph()->colorMode(), 2);
    MMathObject copy(holder);
    copy.colorAsAnswer();
    EXPECT_EQ(copy.lineGraph()->colorMode(), 1);
    EXPECT_EQ(holder.lineGraph()->colorMode(), 2);
    EXPECT_EQ(holder.measure(nullptr).width(), 3 * 1440 + 500);
}
