// Parallel lines and a transversal: the layout, the numbered angles, the marks and labels, and
// the line count kept across copies, saving and loading.
#include "PrimitivesTestSupport.h"

#include "MException.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MParallelAndTransversal.h"
#include "MSimplePolygon.h"

#include <memory>

using namespace PrimitivesTesting;

namespace {

int markCount(const MLineSegment& line)
{
    int n = 0;
    for (int i = 0; i < line.count(); ++i) {
        const MGeometryElement* e = line.elementAt(i);
        if (dynamic_cast<const MSimplePolygon*>(e) &&
            e->name().left(line.name().length() + 5) == line.name() + " Mark")
            ++n;
    }
    return n;
}

} // namespace

TEST(ParallelAndTransversalTest, LayoutOfTwoLinesAtNinetyDegrees)
{
    const MParallelAndTransversal figure(2, 600, 0, 2000, 90, CString("P"));
    EXPECT_STREQ(figure.name().text(), "P Group");
    ASSERT_EQ(figure.count(), 3);
    EXPECT_EQ(figure.lineCount(), 2);
    EXPECT_EQ(figure.transversal(), figure.elementAt(0));
    EXPECT_EQ(figure.parallelLine(1), figure.elementAt(1));
    EXPECT_EQ(figure.parallelLine(2), figure.elementAt(2));
    expectPoint(figure.parallelLine(1)->startPoint(), 0, 0);
    expectPoint(figure.parallelLine(1)->endPoint(), 2000, 0);
    expectPoint(figure.parallelLine(2)->startPoint(), 0, -600);
    expectPoint(figure.parallelLine(2)->endPoint(), 2000, -600);
    expectPoint(figure.transversal()->startPoint(), 1000, -1100, 1e-9);
    expectPoint(figure.transversal()->endPoint(), 1000, 500, 1e-9);
    expectPoint(figure.crossing(2), 1000, -600, 1e-9);
    expectPoint(figure.crossingPoint(1), 1000, 0, 1e-9);
    EXPECT_STREQ(figure.transversal()->name().text(), "P Transversal Group");
    // Arrowheads at both ends of every line.
    for (int i = 0; i < 3; ++i) {
        const auto* line = dynamic_cast<const MLineSegment*>(figure.elementAt(i));
        ASSERT_NE(line, nullptr);
        EXPECT_NE(line->findElement(line->name() + " Point 1 Arrow", false), nullptr);
        EXPECT_NE(line->findElement(line->name() + " Point 2 Arrow", false), nullptr);
    }
    EXPECT_EQ(figure.parallelLine(0), nullptr);
    EXPECT_EQ(figure.parallelLine(3), nullptr);
    expectPoint(figure.crossing(3), 0, 0);
}

TEST(ParallelAndTransversalTest, OutOfRangeArgumentsAndOneLine)
{
    struct Case
    {
        int count;
        double angle;
        int lines;
        double measure2;
    };
    const Case cases[] = {{0, 0, 2, 70}, {4, 180, 2, 70}, {3, 45, 3, 45}, {1, 179, 1, 179}};
    for (const Case& c : cases) {
        const MParallelAndTransversal figure(c.count, 300, 200, 2000, c.angle, CString("P"));
        EXPECT_EQ(figure.lineCount(), c.lines) << c.count;
        EXPECT_EQ(figure.count(), c.lines + 1);
        EXPECT_NEAR(figure.angleAt(2).measure(), c.measure2, 1e-9) << c.angle;
    }
    const MParallelAndTransversal one(1, 600, 0, 2000, 90, CString("P"));
    EXPECT_NEAR(one.transversal()->length(), 1000, 1e-9);
    expectPoint(one.transversal()->midpoint(), 1000, 0, 1e-9);
}

TEST(ParallelAndTransversalTest, NumberedAngles)
{
    const MParallelAndTransversal figure(2, 600, 0, 2000, 70, CString("P"));
    struct Case
    {
        int code;
        double measure;
    };
    // Corresponding (1, 5) ... (4, 8), vertical (2, 3), linear pairs (1, 2).
    const Case cases[] = {{1, 110}, {2, 70}, {3, 70}, {4, 110},
                          {5, 110}, {6, 70}, {7, 70}, {8, 110}};
    for (const Case& c : cases)
        EXPECT_NEAR(figure.angleAt(c.code).measure(), c.measure, 1e-9) << c.code;
    // Code 2 is the upper right angle at line 1: its arms point right and up the transversal.
    const MThreePointAngle upperRight = figure.angleAt(2);
    EXPECT_GT(upperRight.armA.y, upperRight.vertex.y);
    EXPECT_GT(upperRight.armB.x, upperRight.vertex.x);
    for (int code : {0, -1, 9, 12}) {
        const MThreePointAngle none = figure.angleAt(code);
        expectPoint(none.vertex, 0, 0);
        expectPoint(none.armA, 0, 0);
        EXPECT_EQ(none.reflex, 0);
    }
}

TEST(ParallelAndTransversalTest, MarksAndLabels)
{
    struct Case
    {
        double angle;
        double expectedT;
    };
    const Case cases[] = {{70, 0.15}, {30, 0.5}, {150, 0.5}};
    for (const Case& c : cases) {
        MParallelAndTransversal figure(2, 600, 0, 2000, c.angle, CString("P"));
        EXPECT_EQ(figure.markParallels(2, -1, 1.0, 0), 2);
        for (int n = 1; n <= 2; ++n) {
            const MLineSegment* line = figure.parallelLine(n);
            EXPECT_EQ(markCount(*line), 2);
            // The two chevrons sit around the chosen position along the line.
            const auto* first = dynamic_cast<const MSimplePolygon*>(
                line->findElement(line->name() + " Mark 1", false));
            ASSERT_NE(first, nullptr);
            Extent e = boundsOf(*first, false);
            EXPECT_NEAR((e.minX + e.maxX) / 2.0, 2000 * c.expectedT, 60) << c.angle;
        }
    }

    MParallelAndTransversal figure(2, 600, 0, 2000, 70, CString("P"));
    const MLabel labelTemplate;
    MLabel* label = figure.addLineLabel(2, labelTemplate, 20, 0);
    ASSERT_NE(label, nullptr);
    EXPECT_STREQ(label->name().text(), "P Group Parallel Line 2 Label");
    EXPECT_EQ(figure.addLineLabel(3, labelTemplate, 20, 0), nullptr);
    EXPECT_EQ(figure.addLineLabel(0, labelTemplate, 20, 0), nullptr);
}

TEST(ParallelAndTransversalTest, LineCountSurvivesCopiesSavingAndLoading)
{
    MParallelAndTransversal figure(3, 400, 300, 2000, 60, CString("P"));
    figure.markParallels(1, -1, 1.0, 0);

    const std::unique_ptr<MParallelAndTransversal> copy(figure.clone());
    EXPECT_EQ(copy->lineCount(), 3);
    EXPECT_STREQ(copy->name().text(), "P Group");

    // Through the class table, as a child of a saved shape would be.
    const QByteArray stored = storeTagged(figure);
    std::unique_ptr<CObject> object = loadTagged(stored);
    auto* loaded = dynamic_cast<MParallelAndTransversal*>(object.get());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->lineCount(), 3);
    ASSERT_NE(loaded->parallelLine(3), nullptr);
    expectPoint(loaded->crossing(3), figure.crossing(3).x, figure.crossing(3).y, 1e-9);
    EXPECT_EQ(loaded->markParallels(1, 0.5, 1.0, 0), 3);
    EXPECT_EQ(storeTagged(figure), stored);

    // The saved form is the MShape form alone.
    MShape plain(static_cast<const MShape&>(figure));
    EXPECT_EQ(figure.serializedBytes(false, -1), plain.serializedBytes(false, -1));

    // A figure without lines (name only) loads without lines.
    MParallelAndTransversal empty(CString("E"));
    MParallelAndTransversal emptyBack;
    loadInto(emptyBack, empty.serializedBytes(false, -1));
    EXPECT_EQ(emptyBack.lineCount(), 0);
    EXPECT_EQ(emptyBack.markParallels(1, -1, 1.0, 0), 0);

    const QByteArray own = figure.serializedBytes(false, -1);
    for (int cut = 0; cut < own.size(); cut += 11) {
        MParallelAndTransversal damaged;
        EXPECT_THROW(loadInto(damaged, own.left(cut)), MArchiveException) << cut;
    }
}

// A label is ambiguous unless it stands clearly nearest to the crossing of its own line: about
// as near to two crossings, or nearer to another line's crossing than to its own.
TEST(ParallelAndTransversalTest, ALabelNotClearlyNearestItsOwnCrossingIsAmbiguous)
{
    const MParallelAndTransversal two(2, 600, 0, 2000, 90, CString("P"));
    const MParallelAndTransversal three(3, 600, 600, 2000, 90, CString("P"));
    const MParallelAndTransversal one(1, 600, 0, 2000, 90, CString("P"));
    const struct
    {
        const MParallelAndTransversal* figure;
        double x;
        double y;
        int ownLine;
        bool ambiguous;
    } cases[] = {
        {&two, 1150, 150, 1, false},   // beside crossing 1, far from crossing 2
        {&two, 1150, 150, 2, true},    // the same place names no angle at line 2
        {&two, 1150, -300, 1, true},   // halfway between the two crossings
        {&two, 1150, -750, 2, false},  // beside crossing 2
        {&three, 1150, -900, 2, true}, // between crossings 2 and 3
        {&three, 1150, -1350, 3, false},
        {&three, 1150, -1350, 2, true}, // nearest to crossing 3, clear of the others
        {&one, 1150, -300, 1, false},
        {&one, 1150, -300, 2, true}, // no such line
    };
    for (const auto& c : cases) {
        const MLabel label("y", MPoint(c.x, c.y), 0x44);
        EXPECT_EQ(c.ambiguous, c.figure->isLabelAmbiguous(label, c.ownLine, 115))
            << c.x << "," << c.y << " line " << c.ownLine;
    }
}
