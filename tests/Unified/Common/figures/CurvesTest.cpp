// Curves, spirals and broken lines: their bases, arrowheads, control-point aids and labels, and
// the saved form that keeps exactly the saved children.
#include "PrimitivesTestSupport.h"

#include "MBezierFigure.h"
#include "MException.h"
#include "MLabel.h"
#include "MMathObject.h"
#include "MPointElement.h"
#include "MPolyLine.h"
#include "MSimpleBezierFigure.h"
#include "MSimpleLineSegment.h"
#include "MSimplePolyLine.h"
#include "MSimplePolygon.h"
#include "MSpiral.h"
#include "PointPrimitives.h"

#include <cmath>
#include <memory>

using namespace PrimitivesTesting;

namespace {

MPoint polar(double radius, double degrees)
{
    const double a = degrees * M_PI / 180;
    return MPoint(radius * std::cos(a), radius * std::sin(a));
}

MPoint pieceAt(const MSimpleBezierFigure& curve, int piece, double t)
{
    MPoint q0, q1, q2, q3;
    EXPECT_TRUE(curve.curve(piece, q0, q1, q2, q3));
    double x = 0;
    double y = 0;
    bezierPoint(q0, q1, q2, q3, t, &x, &y);
    return MPoint(x, y);
}

// The tip of an arrowhead is the point of its outline farthest along its direction.
MVector arrowDirection(const MSimplePolygon& arrow, const MPoint& tip)
{
    MVector sum(0, 0);
    for (int i = 0; i < arrow.pointCount(); ++i) {
        MPoint p;
        arrow.pointAt(i, p);
        sum += MVector(p, tip);
    }
    return sum.normalized();
}

} // namespace

// Each piece must pass through the spiral's own point at its middle angle and mean radius, and
// start and end on it: checked from polar coordinates, not from the fit.
TEST(CurvesTest, SpiralPiecesFollowTheSpiral)
{
    struct Case
    {
        double startAngle, endAngle, startRadius, endRadius;
        int pieces;
        bool clockwise;
    };
    const Case cases[] = {
        {0, 360, 0, 400, 4, false},   {0, 100, 100, 200, 2, false}, {90, 0, 200, 100, 1, true},
        {30, 300, 50, 500, 3, false}, {0, -450, 400, 100, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.endAngle);
        const MSpiral spiral(c.startAngle, c.endAngle, c.startRadius, c.endRadius, CString("S"));
        ASSERT_TRUE(spiral.hasBase());
        const MSimpleBezierFigure& curve = *spiral.baseCurve();
        ASSERT_EQ(spiral.curveCount(), c.pieces);
        const double span = std::fabs(c.endAngle - c.startAngle);
        const double perDegree = (c.endRadius - c.startRadius) / span;
        const double step = c.clockwise ? -90 : 90;
        double a = c.startAngle;
        for (int i = 0; i < c.pieces; ++i) {
            const double next = i + 1 < c.pieces ? a + step : c.endAngle;
            const double r0 = c.startRadius + perDegree * std::fabs(a - c.startAngle);
            const double r1 = c.startRadius + perDegree * std::fabs(next - c.startAngle);
            const MPoint start = pieceAt(curve, i, 0);
            const MPoint middle = pieceAt(curve, i, 0.5);
            const MPoint end = pieceAt(curve, i, 1);
            expectPoint(start, polar(r0, a).x, polar(r0, a).y, 1e-9);
            expectPoint(middle, polar((r0 + r1) / 2, (a + next) / 2).x,
                        polar((r0 + r1) / 2, (a + next) / 2).y, 1e-6);
            expectPoint(end, polar(r1, next).x, polar(r1, next).y, 1e-9);
            // The turn from the start to the middle has the spiral's sense.
            const double cross =
                MVector(start).x * MVector(middle).y - MVector(start).y * MVector(middle).x;
            if (r0 > 0) {
                EXPECT_EQ(cross > 0, !c.clockwise) << i;
            }
            a = next;
        }
    }

    // The anchors of a full turn from radius 0 to 400.
    const MSpiral turn(0, 360, 0, 400, CString("T"));
    const double anchors[][2] = {{0, 0}, {0, 100}, {-200, 0}, {0, -300}, {400, 0}};
    ASSERT_EQ(turn.baseCurve()->anchorCount(), 5);
    for (int k = 0; k < 5; ++k)
        expectPoint(turn.baseCurve()->controlPoint(3 * k), anchors[k][0], anchors[k][1], 1e-9);
}

TEST(CurvesTest, SpiralsThatCannotBeBuiltHaveNoPoints)
{
    const double cases[][4] = {
        {30, 30, 0, 100}, {0, 90, -1, 100},     {0, 90, 100, -1},
        {0, NAN, 0, 100}, {0, 90, 0, INFINITY},
    };
    for (const auto& c : cases) {
        const MSpiral spiral(c[0], c[1], c[2], c[3], CString("S"));
        ASSERT_TRUE(spiral.hasBase());
        EXPECT_EQ(spiral.baseCurve()->pointCount(), 0) << c[0] << ' ' << c[1];
    }
    // An absurd span is cut off at a bounded number of pieces instead of running away.
    const MSpiral huge(0, 1e12, 0, 100, CString("H"));
    EXPECT_GT(huge.curveCount(), 0);
    EXPECT_LE(huge.curveCount(), 4001);
}

TEST(CurvesTest, BezierPiecesArrowsAndControlPoints)
{
    MBezierFigure figure(CString("B"));
    EXPECT_STREQ(figure.name().text(), "B Group");
    ASSERT_TRUE(figure.hasBase());
    EXPECT_STREQ(figure.baseCurve()->name().text(), "B");
    figure.continueCurve(MPoint(1, 1), MPoint(2, 2), MPoint(3, 3));
    EXPECT_EQ(figure.baseCurve()->pointCount(), 0);
    EXPECT_EQ(figure.addStartArrow(1), nullptr);
    EXPECT_EQ(figure.addEndArrow(1), nullptr);

    // First control point on the start: the arrow points back along -B'(0.1).
    const MPoint p0(0, 0), c1(0, 0), c2(300, 300), p1(600, 0);
    figure.addCurve(p0, c1, c2, p1);
    figure.addCurve(MPoint(9, 9), MPoint(700, -100), MPoint(800, -100), MPoint(900, 0));
    EXPECT_EQ(figure.curveCount(), 2);
    expectPoint(figure.baseCurve()->controlPoint(3), 600, 0);
    MSimplePolygon* start = figure.addStartArrow(1);
    ASSERT_NE(start, nullptr);
    EXPECT_STREQ(start->name().text(), "B Group Start Arrow");
    double dx = 0, dy = 0;
    bezierDerivative(p0, c1, c2, p1, 0.1, &dx, &dy);
    const MVector expected = (-MVector(dx, dy)).normalized();
    const MVector found = arrowDirection(*start, p0);
    EXPECT_NEAR(found.x, expected.x, 1e-9);
    EXPECT_NEAR(found.y, expected.y, 1e-9);
    MSimplePolygon* end = figure.addEndArrow(1);
    ASSERT_NE(end, nullptr);
    EXPECT_STREQ(end->name().text(), "B Group End Arrow");
    bezierDerivative(MPoint(600, 0), MPoint(700, -100), MPoint(800, -100), MPoint(900, 0), 0.8, &dx,
                     &dy);
    const MVector endFound = arrowDirection(*end, MPoint(900, 0));
    EXPECT_NEAR(endFound.x, MVector(dx, dy).normalized().x, 1e-9);
    EXPECT_NEAR(endFound.y, MVector(dx, dy).normalized().y, 1e-9);

    // One piece: two black dots of width 90, two green dots of width 60, two dashed green
    // handles, in the order anchor, controls, handles, last anchor.
    MBezierFigure one(CString("One"));
    one.addCurve(MPoint(0, 0), MPoint(0, 100), MPoint(200, 100), MPoint(200, 0));
    one.showControlPoints();
    ASSERT_EQ(one.count(), 7);
    const int widths[] = {90, 60, 60, -1, -1, 90};
    for (int i = 1; i < 7; ++i) {
        MGeometryElement* aid = one.elementAt(i);
        EXPECT_TRUE(aid->name().isEmpty());
        const bool green = i >= 2 && i <= 5;
        EXPECT_EQ(aid->style().colorRef() & 0xFFFFFF, green ? 0x00FF00 : 0) << i;
        if (widths[i - 1] > 0) {
            ASSERT_NE(dynamic_cast<MPointElement*>(aid), nullptr) << i;
            EXPECT_EQ(aid->style().width(), widths[i - 1]) << i;
        } else {
            ASSERT_NE(dynamic_cast<MSimpleLineSegment*>(aid), nullptr) << i;
            EXPECT_EQ(aid->style().lineStyle() & 0xF, 1) << i;
        }
    }
    expectPoint(dynamic_cast<MPointElement*>(one.elementAt(6))->location(), 200, 0);

    MBezierFigure three(CString("Three"));
    three.baseCurve()->addPoint(MPoint(0, 0));
    three.baseCurve()->addPoint(MPoint(1, 0));
    three.baseCurve()->addPoint(MPoint(2, 0));
    three.showControlPoints();
    EXPECT_EQ(three.count(), 1);

    figure.clear();
    EXPECT_EQ(figure.curveCount(), 0);
    EXPECT_EQ(figure.baseCurve()->pointCount(), 0);
}

TEST(CurvesTest, LabelsBesideAnchorsAndPieces)
{
    const MLabel labelTemplate(MMathObject("P"), MPoint(0, 0), MLabel::Centred);
    MBezierFigure straight(CString("L"));
    straight.addCurve(MPoint(0, 0), MPoint(100, 0), MPoint(200, 0), MPoint(300, 0));
    // A straight piece: the right side of the direction of travel, here -y.
    MLabel* below = straight.addCurveLabel(0, 0.5, labelTemplate, 20, 0, CString("M"));
    ASSERT_NE(below, nullptr);
    EXPECT_NEAR(below->direction().x, 0, 1e-12);
    EXPECT_NEAR(below->direction().y, -1, 1e-12);
    EXPECT_NEAR(below->anchor().x, 150, 1e-9);
    EXPECT_LT(below->anchor().y, 0);
    EXPECT_EQ(straight.addCurveLabel(0, 1.5, labelTemplate, 20, 0, CString()), nullptr);
    EXPECT_EQ(straight.addCurveLabel(0, -0.1, labelTemplate, 20, 0, CString()), nullptr);
    EXPECT_EQ(straight.addCurveLabel(1, 0.5, labelTemplate, 20, 0, CString()), nullptr);

    // An arch bending down: the label goes up, out of the bend.
    MBezierFigure arch(CString("A"));
    arch.addCurve(MPoint(0, 0), MPoint(0, 300), MPoint(300, 300), MPoint(300, 0));
    MLabel* top = arch.addCurveLabel(0, 0.5, labelTemplate, 20, 0, CString());
    ASSERT_NE(top, nullptr);
    EXPECT_NEAR(top->direction().y, 1, 1e-12);

    // Anchors: the ends away from their handles; a corner out of it; a smooth anchor across.
    arch.addCurve(MPoint(), MPoint(300, -300), MPoint(600, -300), MPoint(600, 0));
    EXPECT_EQ(arch.baseCurve()->anchorCount(), 3);
    EXPECT_EQ(arch.addAnchorLabel(3, labelTemplate, 20, 0, CString()), nullptr);
    MLabel* first = arch.addAnchorLabel(0, labelTemplate, 20, 0, CString());
    EXPECT_NEAR(first->direction().y, -1, 1e-12);
    MLabel* last = arch.addEndLabel(labelTemplate, 20, 0, CString());
    EXPECT_NEAR(last->direction().y, 1, 1e-12);
    // At (300, 0) the curve comes down and goes down again: a corner opening downward... the
    // handles point up (300, 300) and down (300, -300), so the anchor is smooth: across the
    // incoming handle turned by 90 degrees, to -x.
    MLabel* middle = arch.addAnchorLabel(1, labelTemplate, 20, 0, CString());
    EXPECT_NEAR(middle->direction().x, -1, 1e-12);

    MBezierFigure corner(CString("C"));
    corner.addCurve(MPoint(0, 0), MPoint(0, 100), MPoint(100, 100), MPoint(100, 0));
    corner.addCurve(MPoint(), MPoint(200, 100), MPoint(200, 100), MPoint(200, 0));
    // Handles at (100, 100) and (200, 100) from (100, 0): out of the corner is straight down.
    MLabel* out = corner.addAnchorLabel(1, labelTemplate, 20, 0, CString());
    EXPECT_LT(out->direction().y, 0);

    MBezierFigure empty(CString("E"));
    EXPECT_EQ(empty.addEndLabel(labelTemplate, 20, 0, CString()), nullptr);
}

TEST(CurvesTest, BrokenLinesPointsAndArrows)
{
    MPolyLine line(CString("P"));
    EXPECT_STREQ(line.name().text(), "P Group");
    EXPECT_STREQ(line.baseLine()->name().text(), "P");
    MPoint out(7, 7);
    EXPECT_FALSE(line.firstPoint(out));
    line.addPoint(MPoint(0, 0));
    EXPECT_EQ(line.addStartArrow(1), nullptr);
    EXPECT_EQ(line.addEndArrow(1), nullptr);
    line.appendOwnedPoint(new MPoint(100, 0));
    line.addPoint(MPoint(200, 0));
    line.addPoint(MPoint(200, 100));
    EXPECT_EQ(line.pointCount(), 4);
    line.removeNearlyStraightPoints(179);
    ASSERT_EQ(line.pointCount(), 3);
    MPoint p;
    line.baseLine()->pointAt(1, p);
    expectPoint(p, 200, 0);
    EXPECT_TRUE(line.firstPoint(out));
    expectPoint(out, 0, 0);
    EXPECT_TRUE(line.lastPoint(out));
    expectPoint(out, 200, 100);

    line.baseLine()->style().setWidth(20);
    MSimplePolygon* start = line.addStartArrow(1);
    ASSERT_NE(start, nullptr);
    EXPECT_TRUE(start->name().isEmpty());
    // The tip stands 1.75 widths beyond the first point, away from the second.
    const Extent box = boundsOf(*start, false);
    EXPECT_EQ(box.minX, -35);
    MSimplePolygon* end = line.addEndArrow(1);
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(boundsOf(*end, false).maxY, 135);

    MPolyLine orphan;
    orphan.deleteElementAt(0);
    ASSERT_FALSE(orphan.hasBase());
    orphan.appendOwnedPoint(new MPoint(1, 1)); // deleted, not leaked
    EXPECT_EQ(orphan.pointCount(), 0);
}

TEST(CurvesTest, LoadedCurvesHoldExactlyTheSavedChildren)
{
    MBezierFigure figure(CString("B"));
    figure.addCurve(MPoint(0, 0), MPoint(0, 100), MPoint(200, 100), MPoint(200, 0));
    figure.addArrows(1);
    MSpiral spiral(0, 200, 10, 300, CString("S"));
    spiral.addEndArrow(1);
    MPolyLine line(CString("P"));
    line.addPoint(MPoint(0, 0));
    line.addPoint(MPoint(50, 80));
    line.addEndArrow(1);
    MShape* figures[] = {&figure, &spiral, &line};
    const int counts[] = {3, 2, 2};
    for (int f = 0; f < 3; ++f) {
        MShape* source = figures[f];
        SCOPED_TRACE(source->runtimeClass()->className().text());
        const QByteArray stored = storeTagged(*source);
        std::unique_ptr<CObject> object = loadTagged(stored);
        auto* loaded = dynamic_cast<MShape*>(object.get());
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->runtimeClass(), source->runtimeClass());
        EXPECT_EQ(loaded->count(), counts[f]);
        EXPECT_EQ(storeTagged(*loaded), stored);

        const QByteArray own = source->serializedBytes(false, -1);
        QByteArray newer = own;
        newer.replace(own.size() - 4, 4, le32(2));
        std::unique_ptr<CObject> fresh(source->runtimeClass()->createObject());
        EXPECT_THROW(loadInto(*dynamic_cast<MShape*>(fresh.get()), newer),
                     MLoadingFutureVersionException);
        for (int cut = 0; cut < own.size(); cut += 7) {
            std::unique_ptr<CObject> damaged(source->runtimeClass()->createObject());
            EXPECT_THROW(loadInto(*dynamic_cast<MShape*>(damaged.get()), own.left(cut)),
                         MArchiveException)
                << cut;
        }

        // Copies keep the class and a base of their own.
        std::unique_ptr<MShape> copy(source->clone());
        EXPECT_EQ(copy->runtimeClass(), source->runtimeClass());
        EXPECT_EQ(copy->count(), counts[f]);
        EXPECT_NE(copy->elementAt(0), source->elementAt(0));
        EXPECT_EQ(storeTagged(*copy), stored);
    }

    // The spiral's newer schema of its own (the last four bytes) is refused too, and its
    // MBezierFigure part before it.
    const QByteArray own = spiral.serializedBytes(false, -1);
    QByteArray newerBezier = own;
    newerBezier.replace(own.size() - 8, 4, le32(2));
    MSpiral target;
    EXPECT_THROW(loadInto(target, newerBezier), MLoadingFutureVersionException);

    MSpiral loadedSpiral;
    loadInto(loadedSpiral, own);
    ASSERT_TRUE(loadedSpiral.hasBase());
    EXPECT_TRUE(loadedSpiral.baseCurve()->isSameCurve(*spiral.baseCurve()));
    MPolyLine loadedLine;
    loadInto(loadedLine, line.serializedBytes(false, -1));
    ASSERT_TRUE(loadedLine.hasBase());
    EXPECT_EQ(loadedLine.pointCount(), 2);

    // A saved figure whose first child is not its base kind loads without a base.
    MShape plain("X Group");
    plain.addElement(new MSimplePolyLine(CString("X")));
    QByteArray asBezier = plain.serializedBytes(false, -1) + le32(1);
    MBezierFigure foreign;
    loadInto(foreign, asBezier);
    EXPECT_FALSE(foreign.hasBase());
    EXPECT_EQ(foreign.curveCount(), 0);
    EXPECT_EQ(foreign.addArrows(1), nullptr);
}
