// Whole-figure operations of named shapes: compass arcs and the bisector construction, random
// flips and turns, fitting to a size, signatures, equality and matching of leaves, label
// collisions, and pulling parts out by style, colour or class.
#include "CPtrList.h"
#include "MElementStyle.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MPointElement.h"
#include "MShape.h"
#include "MSimpleArc.h"
#include "MSimpleCircle.h"
#include "MSimpleEllipse.h"
#include "MSimpleLineSegment.h"
#include "MSimplePolyLine.h"
#include "MSimplePolygon.h"
#include "RandomNumbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace {

// The default for expectPoint. Checks whose points come from longer chains of trigonometry pass
// 1e-6 instead.
constexpr double kTolerance = 1e-9;

void expectPoint(const MPoint& actual, double x, double y, double tolerance = kTolerance)
{
    EXPECT_NEAR(actual.x, x, tolerance);
    EXPECT_NEAR(actual.y, y, tolerance);
}

// The caller owns the new segment until it is handed to a shape.
MSimpleLineSegment* segment(double x1, double y1, double x2, double y2)
{
    return new MSimpleLineSegment(x1, y1, x2, y2);
}

// Records a failure when the class is wrong but still returns the null, so a caller that
// dereferences the result needs its own ASSERT.
template <class T> T* childAs(const MShape& shape, int index)
{
    T* child = dynamic_cast<T*>(shape.elementAt(index));
    EXPECT_NE(child, nullptr) << "child " << index;
    return child;
}

// A shape of the children, each owned by it.
std::unique_ptr<MShape> shapeOf(std::initializer_list<MGeometryElement*> children,
                                const char* name = nullptr)
{
    // Children keep the order of the list, so tests can address them by index. A nested shape must
    // be passed with release(), otherwise both its unique_ptr and the new parent would delete it.
    std::unique_ptr<MShape> shape(new MShape(name));
    for (MGeometryElement* child : children)
        shape->addElement(child);
    return shape;
}

// The style is set after the children are in, so that it reaches them as well as the shape. The
// caller takes ownership of the result.
MShape* styledShape(const MElementStyle& style, std::initializer_list<MGeometryElement*> children)
{
    MShape* shape = shapeOf(children).release();
    shape->setStyle(style);
    return shape;
}

// Assigns through the reference that style() returns and gives back the same pointer, so it can be
// used inside a child list and compared by identity later.
MGeometryElement* styled(MGeometryElement* element, const MElementStyle& style)
{
    element->style() = style;
    return element;
}

// ---- compass arcs ----

TEST(ShapeConstructions, CompassArcIsAShortBlueArcAcrossTheDirection)
{
    // The two ends of the arc are random, so several seeds are tried, each with a fresh shape.
    for (quint32 seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        threadSrand(seed);
        MShape shape;
        // Through (0, 300) from (0, -100): direction 90 degrees, radius 400.
        MSimpleArc* arc = shape.addCompassArc(MPoint(0, -100), MPoint(0, 300), "mark");
        ASSERT_NE(arc, nullptr);
        EXPECT_EQ(shape.elementAt(0), arc);
        EXPECT_STREQ(arc->name().text(), "mark");
        EXPECT_TRUE(arc->style().isEqual(MElementStyle(0xFF3232, 10, 0)));
        EXPECT_EQ(arc->style().lineStyle(), 0x2200);
        expectPoint(arc->center(), 0, -100);
        EXPECT_DOUBLE_EQ(arc->radius(), 400);

        // The short way from 90 - (6..8) to 90 + (6..8), whole degrees.
        const double below = 90 - arc->startAngle();
        // For an arc from 83 to 96 degrees, below is 7 and above is 6. The two sides are checked
        // apart because they need not be equal.
        const double above = arc->endAngle() - 90;
        EXPECT_GE(below, 6) << "seed " << seed;
        EXPECT_LE(below, 8) << "seed " << seed;
        EXPECT_GE(above, 6) << "seed " << seed;
        EXPECT_LE(above, 8) << "seed " << seed;
        // Rounding changes nothing when the start lies on a whole degree.
        EXPECT_DOUBLE_EQ(below, std::round(below));
    }
}

// ---- the angle bisector construction ----

TEST(ShapeConstructions, BisectorAloneIsOneSegmentAlongTheBisector)
{
    // The arms have lengths 1000 and 2000 on purpose: the result must halve the angle, not aim at
    // the middle of the arm ends. At 45 degrees and length 500 the end is near (353.6, 353.6).
    MShape shape;
    MLineSegment* bisector = shape.addAngleBisectorConstruction(
        MPoint(1000, 0), MPoint(0, 0), MPoint(0, 2000), 500, 0, "bisector");
    ASSERT_NE(bisector, nullptr);
    ASSERT_EQ(shape.count(), 1);
    EXPECT_EQ(shape.elementAt(0), bisector);
    expectPoint(bisector->startPoint(), 0, 0);
    expectPoint(bisector->endPoint(), 500 / std::sqrt(2.0), 500 / std::sqrt(2.0));
}

TEST(ShapeConstructions, BisectorConstructionMarksTheRhombusOrTheFarPoint)
{
    // The compass opening. It is independent of the arms' lengths, one of which is shorter than it
    // and others longer.
    const double L = 600;
    // The rhombus corner lies 2 * L * cos(half the angle) from the vertex. That is about 459 at
    // 135 degrees, but about 311 at 150 and 0 at 180, where it would fall on the vertex and give
    // no direction. Above 135 degrees the crossing is therefore put at 1.1 * L = 660.
    const struct
    {
        double degrees;  // direction of arm B; arm A points along +x
        double armBLong; // length of arm B
        bool rhombus;
    } cases[] = {
        {60, 900, true},    {90, 300, true},
        {135, 2000, true}, // exactly 135: still the rhombus corner
        {150, 2000, false}, {150, 1000, false},
        {180, 1000, false}, // a straight angle: perpendicular, not collapsed onto the vertex
    };
    for (const auto& c : cases) {
        threadSrand(7);
        // Away from the origin, so that a position computed without adding the vertex would show
        // up.
        const MPoint vertex(100, 200);
        const MPoint armA(vertex.x + 1000, vertex.y);
        const MPoint armB = vertex + MVector(c.degrees) * c.armBLong;
        MShape shape;
        MLineSegment* bisector =
            shape.addAngleBisectorConstruction(armA, vertex, armB, L, 1, "bisector");
        // Four arcs and then the bisector, so the line is drawn after the arcs that justify it.
        ASSERT_EQ(shape.count(), 5) << c.degrees;
        EXPECT_EQ(shape.elementAt(4), bisector);

        // The points at distance L on the two arms. For the arm of length 300, onB lies past the
        // arm's end, since the opening is not cut down to fit.
        const MPoint onA = vertex + MVector(0.0) * L;
        const MPoint onB = vertex + MVector(c.degrees) * L;
        // The crossing point: the rhombus corner, or 1.1 L out along the bisector.
        const MPoint crossing =
            c.rhombus ? onA + MVector(c.degrees) * L : vertex + MVector(c.degrees / 2) * (L * 1.1);

        // In drawing order: two arcs about the vertex that mark onA and onB, then one about each
        // of these through the crossing. At 60 degrees all four radii are 600; at 180 the last two
        // are sqrt(600² + 660²), about 892.
        const MPoint centres[] = {vertex, vertex, onA, onB};
        const double radii[] = {L, L, pointDistance(onA, crossing), pointDistance(onB, crossing)};
        for (int i = 0; i < 4; ++i) {
            const MSimpleArc* arc = childAs<MSimpleArc>(shape, i);
            ASSERT_NE(arc, nullptr);
            expectPoint(arc->center(), centres[i].x, centres[i].y, 1e-6);
            EXPECT_NEAR(arc->radius(), radii[i], 1e-6) << c.degrees << " arc " << i;
            // The name given to the construction goes to the bisector's base segment, checked
            // below, and the arcs stay unnamed.
            EXPECT_TRUE(arc->name().isEmpty());
        }
        // A true bisector: both crossing arcs have the same radius.
        EXPECT_NEAR(radii[2], radii[3], 1e-6) << c.degrees;

        // From the vertex through the crossing point, lengthened by L / 10.
        expectPoint(bisector->startPoint(), vertex.x, vertex.y, 1e-6);
        // At 60 degrees the crossing is about 1039.2 from the vertex, so the bisector is about
        // 1099.2 long; at 150 degrees it is 660 + 60 = 720.
        const double reach = pointDistance(vertex, crossing) + L / 10;
        const MPoint end = vertex + MVector(c.degrees / 2) * reach;
        expectPoint(bisector->endPoint(), end.x, end.y, 1e-6);
        EXPECT_STREQ(bisector->baseSegment()->name().text(), "bisector");
    }
}

// ---- flips and turns ----

TEST(ShapeConstructions, RandomFlipRotateTurnsByWholeStepsOrMirrors)
{
    // The direction of the first point from the origin, in whole degrees. It starts at 0, so the
    // value read afterwards is the turn itself; a turn by 270 reads as -90. Rounding absorbs the
    // error of the rotation, which would otherwise split one turn into several set entries.
    const auto startAngle = [](const MShape& shape) {
        const auto* s = dynamic_cast<const MSimpleLineSegment*>(shape.elementAt(0));
        return std::lround(MVector(s->startPoint()).angle());
    };

    for (quint32 seed : {11u, 12u}) {
        threadSrand(seed);
        std::set<long> turns;
        // Enough draws that all four turns should appear: if they are equally likely, the chance
        // of missing one is below one in a million. The fixed seeds keep the outcome the same from
        // run to run.
        for (int n = 0; n < 60; ++n) {
            std::unique_ptr<MShape> shape = shapeOf({segment(1000, 0, 1000, 500)});
            // With 0 first and 100 second the shape turns and is not mirrored; the swapped values
            // further down mirror it without turning.
            shape->randomFlipRotate(0, 100, 90);
            turns.insert(startAngle(*shape));
        }
        // 90, 180, 270 and a full turn (back at 0).
        EXPECT_EQ(turns, (std::set<long>{-90, 0, 90, 180})) << "seed " << seed;

        for (int n = 0; n < 10; ++n) {
            std::unique_ptr<MShape> full = shapeOf({segment(1000, 0, 1000, 500)});
            // The one positive multiple of 360 up to a full turn is the full turn itself, so the
            // points come back to where they were.
            full->randomFlipRotate(0, 100, 360);
            const auto* s = dynamic_cast<const MSimpleLineSegment*>(full->elementAt(0));
            expectPoint(s->startPoint(), 1000, 0, 1e-9);

            std::unique_ptr<MShape> mirrored = shapeOf({segment(300, 100, 700, 100)});
            mirrored->randomFlipRotate(100, 0, 90);
            const auto* m = dynamic_cast<const MSimpleLineSegment*>(mirrored->elementAt(0));
            const MPoint p = m->startPoint();
            // Either axis may be the mirror, so (-300, 100) and (300, -100) both pass. The
            // unchanged point (300, 100) and the half turn (-300, -100) both fail, which proves
            // exactly one mirroring.
            EXPECT_TRUE((std::abs(p.x + 300) < 1e-9 && std::abs(p.y - 100) < 1e-9) ||
                        (std::abs(p.x - 300) < 1e-9 && std::abs(p.y + 100) < 1e-9))
                << p.x << ", " << p.y << " seed " << seed;
        }
    }

    // A step without whole multiples up to a full turn turns nothing (and does not divide by 0).
    for (int step : {0, -90}) {
        std::unique_ptr<MShape> shape = shapeOf({segment(1000, 0, 1000, 500)});
        shape->randomFlipRotate(0, 100, step);
        EXPECT_EQ(startAngle(*shape), 0) << step;
    }
}

// ---- fitting to a size ----

TEST(ShapeConstructions, RotateToFitTurnsToTheBestFactorAndScales)
{
    // A bar 1000 long on the x axis fits a 600 x 600 box best turned by 45 degrees.
    std::unique_ptr<MShape> bar = shapeOf({segment(0, 0, 1000, 0)});
    // Unturned, the bar would have to shrink by 0.6. At 45 degrees it spans about 707 each way and
    // shrinks by about 0.85, so it stays longer.
    EXPECT_TRUE(bar->rotateToFit(600, 600, true));
    const auto* s = dynamic_cast<const MSimpleLineSegment*>(bar->elementAt(0));
    EXPECT_NEAR(MVector(s->startPoint(), s->endPoint()).angle(), 45, 1e-6);
    // One unit above the box is allowed, since a measured size counts both border units: x from 0
    // to 999 measures 1000.
    EXPECT_LE(bar->size().width(), 601);
    EXPECT_LE(bar->size().height(), 601);
    EXPECT_GT(bar->size().width(), 590);

    // Already fitting with onlyShrink: nothing changes.
    std::unique_ptr<MShape> small = shapeOf({segment(0, 0, 100, 50)});
    // The result tells whether the shape was changed. A 100 by 50 box already fits, so neither a
    // turn nor a scaling is applied.
    EXPECT_FALSE(small->rotateToFit(600, 600, true));
    const auto* unchanged = dynamic_cast<const MSimpleLineSegment*>(small->elementAt(0));
    expectPoint(unchanged->endPoint(), 100, 50);

    // Without onlyShrink a small shape is enlarged to the box.
    std::unique_ptr<MShape> grown = shapeOf({segment(0, 0, 0, 100)});
    // Here the box is larger than the shape, and the factor may exceed 1 because shrinking is not
    // the limit.
    EXPECT_TRUE(grown->rotateToFit(1000, 1000, false));
    EXPECT_GT(grown->size().height(), 900);

    // Nothing to measure: no change, no division by zero.
    MShape empty;
    EXPECT_FALSE(empty.rotateToFit(100, 100, false));
}

TEST(ShapeConstructions, CenterAndPinnedLabels)
{
    std::unique_ptr<MShape> shape = shapeOf({segment(-100, 40, 301, 40), segment(0, -60, 0, 200)});
    // The middle of the box around both segments: x from -100 to 301 gives 100.5, y from -60 to
    // 200 gives 70. The half unit must not be rounded away.
    expectPoint(shape->center(), 100.5, 70);
    // An empty shape has no box, and its centre is the origin.
    expectPoint(MShape().center(), 0, 0);

    MLabel* outer = new MLabel("A", MPoint(10, 20), MLabel::Centred);
    MLabel* inner = new MLabel("B", MPoint(-30, 5), MLabel::Centred);
    std::unique_ptr<MShape> labelled = shapeOf({outer, shapeOf({inner}).release()});
    // Has to reach the label in the nested shape too. Both pointers stay valid for the loop below
    // because labelled owns the labels.
    labelled->pinLabels();
    for (const MLabel* label : {outer, inner}) {
        EXPECT_TRUE(label->hasReferencePosition());
        expectPoint(label->referencePosition(), label->anchor().x, label->anchor().y);
    }
}

// ---- signatures ----

TEST(ShapeMatching, SignaturesSumTheLeaves)
{
    MSimpleLineSegment a(0, 0, 10, 0);
    MSimpleLineSegment b(5, 5, 5, 50);
    MPointElement p(MPoint(7, 3));
    // Clones go into the shape because it deletes its children, and the originals live on the
    // stack. The originals then supply the expected values.
    std::unique_ptr<MShape> shape = shapeOf({a.clone(), shapeOf({b.clone(), p.clone()}).release()});
    EXPECT_EQ(shape->leafCount(), 3);
    // Added as unsigned numbers, where overflow wraps around; signed overflow would be undefined.
    const quint32 sum = quint32(a.positionSignature()) + quint32(b.positionSignature()) +
                        quint32(p.positionSignature());
    EXPECT_EQ(quint32(shape->signatureSum()), sum);
    // The factor and offset are applied once to the flat sum of the leaves. The nested shape adds
    // none of its own, so regrouping leaves does not change the signature.
    EXPECT_EQ(quint32(shape->positionSignature()), 3u + 21u * sum);
    // Without scaling the normalized form is the bare sum of the leaves.
    EXPECT_EQ(quint32(shape->normalizedSignature(false)), sum);
    // An empty shape gives 0, not the offset that the formula above would leave for a sum of 0.
    EXPECT_EQ(MShape().positionSignature(), 0);
}

TEST(ShapeMatching, NormalizedSignatureIgnoresPlaceAndScalesByTheLargerSide)
{
    // 1000 x 2000 units: the copy is scaled by 10000 over its height, 5, not over its width.
    std::unique_ptr<MShape> tall = shapeOf({segment(0, 0, 999, 1999)});
    // The factor is 10000 / 2000 = 5, so the end (999, 1999) becomes (4995, 9995). Scaling by the
    // width would use 10 and give (9990, 19990).
    EXPECT_EQ(tall->normalizedSignature(true),
              MSimpleLineSegment(0, 0, 4995, 9995).positionSignature());
    // The shape itself is not touched.
    expectPoint(dynamic_cast<MSimpleLineSegment*>(tall->elementAt(0))->endPoint(), 999, 1999);

    // A copy is moved so that tall keeps its place and both can be compared.
    std::unique_ptr<MShape> moved(new MShape(*tall));
    moved->translateBy(-3000, 1234);
    EXPECT_EQ(moved->normalizedSignature(true), tall->normalizedSignature(true));
    // Without normalizing, the place still counts, so the moved copy must differ.
    EXPECT_NE(moved->normalizedSignature(false), tall->normalizedSignature(false));
}

// Regression: a polygon's signature once rounded its vertices in place, so asking whether two
// figures matched moved them. Every query here must leave the saved form byte for byte.
TEST(ShapeMatching, SignatureQueriesNeverMoveGeometry)
{
    // The vertices are fractions on purpose: rounding them in place would change the saved bytes.
    auto* triangle = new MSimplePolygon(false, CString("T"));
    triangle->addPointXY(0.4, 0.6);
    triangle->addPointXY(100.5, -0.49);
    triangle->addPointXY(50.25, 80.2);
    // A filled copy one level down, so that nested and filled polygons are covered as well as the
    // plain one at the top.
    auto* filled = new MSimplePolygon(*triangle);
    filled->setFilled(true);
    filled->translateBy(0.3, 0.7);
    std::unique_ptr<MShape> shape = shapeOf({triangle, shapeOf({filled}).release()});
    shape->addArrowhead(MPoint(10.25, 3.75), MVector(1, 0.3), 1.0, CString("Arrow"));

    // Taken once, before the first query. Once a query changes the geometry the later ones fail
    // too, so the first name reported is the one to look at.
    const QByteArray before = shape->serializedBytes(false, -1);
    using Query = std::function<void(MShape&)>;
    const std::pair<const char*, Query> queries[] = {
        {"positionSignature", [](MShape& s) { s.positionSignature(); }},
        {"signatureSum", [](MShape& s) { s.signatureSum(); }},
        {"normalizedSignature(false)", [](MShape& s) { s.normalizedSignature(false); }},
        {"normalizedSignature(true)", [](MShape& s) { s.normalizedSignature(true); }},
        {"leaf signatures",
         [](MShape& s) {
             // Asks each direct child by itself, because a leaf could be altered by its own call
             // even if the shape's sums worked on copies.
             for (int i = 0; i < s.count(); ++i)
                 s.elementAt(i)->positionSignature();
         }},
    };
    for (const auto& query : queries) {
        query.second(*shape);
        EXPECT_EQ(shape->serializedBytes(false, -1), before) << query.first;
    }
    // The signature still sees the vertices snapped to whole units.
    MSimplePolygon snapped(false, CString("S"));
    // The expected rounding: (0.4, 0.6) to (0, 1), (100.5, -0.49) to (101, 0), (50.25, 80.2) to
    // (50, 80). The names T and S differ, so the name has no part in the signature.
    snapped.addPointXY(0, 1);
    snapped.addPointXY(101, 0);
    snapped.addPointXY(50, 80);
    EXPECT_EQ(triangle->positionSignature(), snapped.positionSignature());
}

// ---- equality and matching ----

TEST(ShapeMatching, EqualShapesHoldEqualLeavesInAnyOrder)
{
    // The two shapes differ in leaf order, in nesting and in the direction of each segment. None
    // of these may count.
    std::unique_ptr<MShape> one = shapeOf({segment(0, 0, 10, 0), segment(0, 0, 0, 10)});
    std::unique_ptr<MShape> other =
        shapeOf({shapeOf({segment(0, 10, 0, 0)}).release(), segment(10, 0, 0, 0)});
    EXPECT_TRUE(one->isEqualShape(*other));
    EXPECT_FALSE(one->isNotEqualShape(*other));

    other->addElement(new MPointElement(MPoint(1, 1)));
    EXPECT_FALSE(one->isEqualShape(*other));
    EXPECT_TRUE(one->isNotEqualShape(*other));
    // Mind the direction: the call is true when every leaf of the object it is called on is found
    // in the argument. The smaller shape gives true against the larger one, and an empty shape
    // gives true against any.
    EXPECT_TRUE(one->containsElementsOf(*other));
    EXPECT_FALSE(other->containsElementsOf(*one));
    EXPECT_TRUE(MShape().containsElementsOf(*one));

    // Leaves of different classes never match, even at the same place.
    EXPECT_TRUE(other->hasEqualElement(MPointElement(MPoint(1, 1))));
    // A circle of radius 0 sits at the same place as the dot, so the class alone decides.
    EXPECT_FALSE(other->hasEqualElement(MSimpleCircle(MPoint(1, 1), 0)));
    // An empty shape passed as the element matches nothing, although it is contained in everything
    // above.
    EXPECT_FALSE(other->hasEqualElement(MShape()));
}

// A leaf matches only a leaf of its own class: one leaf of each class at one place, every pair
// of them in shapes of two leaves, in both orders.
TEST(ShapeMatching, LeavesMatchOnlyLeavesOfTheirOwnClass)
{
    // Factories and not objects, because each shape deletes its leaves and so every shape needs
    // new ones. The segment has zero length so that it sits on the same point as the others.
    const std::vector<std::function<MGeometryElement*()>> makers = {
        [] { return new MPointElement(MPoint(3, 4)); },
        [] { return segment(3, 4, 3, 4); },
        [] { return new MSimpleArc(MPoint(3, 4), 5, 10, 80, CString(), false); },
        [] { return new MSimpleCircle(MPoint(3, 4), 5); },
    };
    for (size_t i = 0; i < makers.size(); ++i) {
        // Includes j equal to i, so shapes with two equal leaves are covered too.
        for (size_t j = 0; j < makers.size(); ++j) {
            SCOPED_TRACE(testing::Message() << "leaves " << i << " and " << j);
            std::unique_ptr<MShape> mine = shapeOf({makers[i](), makers[j]()});
            std::unique_ptr<MShape> same = shapeOf({makers[i](), makers[j]()});
            std::unique_ptr<MShape> swapped = shapeOf({makers[j](), makers[i]()});
            EXPECT_TRUE(mine->isEqualShape(*same));
            EXPECT_TRUE(mine->isEqualShape(*swapped));
            for (size_t k = 0; k < makers.size(); ++k) {
                std::unique_ptr<MShape> other = shapeOf({makers[i](), makers[k]()});
                // Equality counts copies: with i = 0, j = 1 and k = 0 the leaves {0, 1} and {0, 0}
                // are not equal, although each leaf of the second occurs in the first.
                EXPECT_EQ(mine->isEqualShape(*other), k == j) << "third leaf " << k;
                // Containment does not count copies: in the same example both leaves of {0, 0}
                // find the one leaf 0 in {0, 1}, so the answer is true.
                EXPECT_EQ(other->containsElementsOf(*mine), k == j || k == i) << "third " << k;
            }
        }
    }
}

TEST(ShapeMatching, RemovingMatchesTakesEveryCopy)
{
    // The first segment appears twice, the second time reversed and one level down, so removal has
    // to search nested shapes and ignore direction.
    std::unique_ptr<MShape> shape = shapeOf(
        {segment(0, 0, 10, 0), segment(5, 5, 6, 6), shapeOf({segment(10, 0, 0, 0)}).release()});
    std::unique_ptr<MShape> other = shapeOf({segment(0, 0, 10, 0), segment(99, 99, 98, 98)});
    // The second leaf of other matches nothing: false, but the first still took both copies.
    EXPECT_FALSE(shape->removeMatchingElements(*other));
    // The leaf left over is the one that other does not mention.
    EXPECT_EQ(shape->leafCount(), 1);
    EXPECT_TRUE(shape->hasEqualElement(MSimpleLineSegment(5, 5, 6, 6)));

    std::unique_ptr<MShape> twice = shapeOf({segment(1, 1, 2, 2), segment(1, 1, 2, 2)});
    // Given with its ends swapped, it still takes out both copies. A second call finds nothing and
    // returns false.
    EXPECT_TRUE(twice->removeEqualElements(MSimpleLineSegment(2, 2, 1, 1)));
    EXPECT_EQ(twice->count(), 0);
    EXPECT_FALSE(twice->removeEqualElements(MSimpleLineSegment(2, 2, 1, 1)));

    // Matching against itself, or against one of its own leaves, is safe.
    std::unique_ptr<MShape> self = shapeOf({segment(1, 1, 2, 2), segment(3, 3, 4, 4)});
    // The argument is one of the leaves to be removed, so it must not be read after it has been
    // deleted.
    EXPECT_TRUE(self->removeEqualElements(*self->elementAt(0)));
    EXPECT_EQ(self->count(), 1);
    // Here the list of leaves to look for shrinks while the shape is being emptied, and still
    // every leaf must go.
    EXPECT_TRUE(self->removeMatchingElements(*self));
    EXPECT_EQ(self->count(), 0);
}

// ---- labels ----

TEST(ShapeLabels, CollisionsBetweenLabelsAndWithSegments)
{
    // Each call makes a new label centred on the point; the shape it is put in owns it.
    const auto label = [](double x, double y) {
        return new MLabel("AB", MPoint(x, y), MLabel::Centred);
    };

    // The second label is in a nested shape, so labels must be compared across levels and not just
    // among siblings.
    std::unique_ptr<MShape> apart = shapeOf({label(0, 0), shapeOf({label(3000, 0)}).release()});
    EXPECT_FALSE(apart->labelsOverlap(0, false));
    // The first argument is a margin. The labels are 3000 apart, and 1500 is enough to make them
    // meet.
    EXPECT_TRUE(apart->labelsOverlap(1500, false));
    EXPECT_FALSE(apart->crosses(0, false));

    // Centres 20 and 10 units apart, so the text boxes overlap without a margin.
    std::unique_ptr<MShape> stacked = shapeOf({label(0, 0), shapeOf({label(20, 10)}).release()});
    EXPECT_TRUE(stacked->labelsOverlap(0, false));
    EXPECT_TRUE(stacked->crosses(0, false));

    // One label is no pair.
    std::unique_ptr<MShape> single = shapeOf({label(0, 0), segment(-2000, 3000, 2000, 3000)});
    // A label must not be compared with itself, or any single label would overlap.
    EXPECT_FALSE(single->labelsOverlap(100, false));
    // The segment runs at y = 3000, far above the label, so it does not cross it.
    EXPECT_FALSE(single->crosses(0, false));
    // A segment through the label's box.
    single->addElement(segment(-2000, 0, 2000, 0));
    EXPECT_TRUE(single->crosses(0, false));

    // Both lists hold plain pointers to parts that the shapes still own, so nothing is deleted
    // through them.
    CPtrList labels;
    CPtrList segments;
    apart->collectLabels(labels);
    single->collectSegments(segments);
    EXPECT_EQ(labels.count(), 2);
    EXPECT_EQ(segments.count(), 2);
    // This form returns a new list that the caller must delete. Deleting the list leaves the
    // labels alone, as they belong to the shape.
    std::unique_ptr<CObList> list(apart->labels());
    EXPECT_EQ(list->count(), 2);
}

// ---- extraction ----

TEST(ShapeExtraction, ByStyleMovesLeavesAndUniformShapesButEntersMixedOnes)
{
    const MElementStyle arc = MElementStyle::arcStyle();
    const MElementStyle plain;
    // The raw pointers are kept so that the checks below can tell a moved element from a copy.
    MGeometryElement* looseArc = styled(segment(0, 0, 1, 1), arc);
    MShape* uniform = styledShape(arc, {segment(2, 2, 3, 3), segment(4, 4, 5, 5)});
    MGeometryElement* nestedArc = styled(segment(6, 6, 7, 7), arc);
    MShape* mixed = styledShape(arc, {segment(8, 8, 9, 9)});
    // The shape still carries the arc style itself, but one leaf no longer does. It must therefore
    // be entered and not moved whole.
    mixed->elementAt(0)->style() = plain;
    mixed->addElement(nestedArc);
    std::unique_ptr<MShape> shape = shapeOf({segment(10, 10, 11, 11), looseArc, uniform, mixed});

    MShape destination;
    shape->extractElementsWithStyle(arc, &destination);
    // Matches arrive in the order they are met going down the tree. The uniform shape counts as
    // one child and keeps its two leaves.
    ASSERT_EQ(destination.count(), 3);
    EXPECT_EQ(destination.elementAt(0), looseArc);
    EXPECT_EQ(destination.elementAt(1), uniform);
    EXPECT_EQ(destination.elementAt(2), nestedArc);
    // The mixed shape stays, with its plain leaf.
    ASSERT_EQ(shape->count(), 2);
    EXPECT_EQ(shape->elementAt(1), mixed);
    // Its matching leaf went to the destination, and the plain one stayed.
    EXPECT_EQ(mixed->count(), 1);

    // Without a destination the matches are deleted.
    std::unique_ptr<MShape> again =
        shapeOf({styled(segment(0, 0, 1, 1), arc), segment(1, 1, 2, 2)});
    // Ownership has nowhere to go without a destination, so the match is destroyed; a pointer to
    // it would dangle after this call.
    again->extractElementsWithStyle(arc, nullptr);
    EXPECT_EQ(again->count(), 1);

    // A destination inside the source would feed itself: refused.
    std::unique_ptr<MShape> source = shapeOf({styled(segment(0, 0, 1, 1), arc)});
    // An empty shape that is already a child of the source.
    MShape* inside = static_cast<MShape*>(source->addElement(new MShape));
    source->extractElementsWithStyle(arc, inside);
    source->extractElementsWithStyle(arc, source.get());
    // The leaf and the empty shape are both still there, so neither the nested destination nor the
    // source itself was accepted.
    EXPECT_EQ(source->count(), 2);
}

TEST(ShapeExtraction, ByColourComparesRedGreenBlueOnly)
{
    // The two styles share the colour 0x0000F0 and differ in their other values, so comparing
    // whole styles would not match both.
    MElementStyle thinRed(0x0000F0, 5, 1);
    MElementStyle thickRed(0x0000F0, 20, 0);
    thickRed.setColor(0x0000F0, 40);
    std::unique_ptr<MShape> shape =
        shapeOf({styled(segment(0, 0, 1, 1), thinRed), segment(1, 1, 2, 2),
                 styledShape(thickRed, {segment(3, 3, 4, 4)})});
    EXPECT_FALSE(shape->hasUniformColor());
    MShape destination;
    shape->extractElementsWithColor(0x0000F0, &destination);
    // The loose segment and the one-leaf shape, which moves as a whole.
    EXPECT_EQ(destination.count(), 2);
    EXPECT_EQ(shape->count(), 1);
    // With one leaf left there is nothing for its colour to differ from. An empty shape counts as
    // uniform too.
    EXPECT_TRUE(shape->hasUniformColor());
    EXPECT_TRUE(MShape().hasUniformStyle());
}

TEST(ShapeExtraction, LabelsComeOutOfEveryLevel)
{
    MLabel* top = new MLabel("A", MPoint(0, 0), MLabel::Centred);
    MLabel* deep = new MLabel("B", MPoint(5, 5), MLabel::Centred);
    // The second label is two shapes down, so a search of the direct children alone would miss it.
    std::unique_ptr<MShape> shape =
        shapeOf({top, segment(0, 0, 1, 1), shapeOf({shapeOf({deep}).release()}).release()});
    MShape destination;
    shape->extractLabels(&destination);
    ASSERT_EQ(destination.count(), 2);
    EXPECT_EQ(destination.elementAt(0), top);
    EXPECT_EQ(destination.elementAt(1), deep);
    // The segment remains. The nested shapes that were emptied hold no leaves and add nothing to
    // the count.
    EXPECT_EQ(shape->leafCount(), 1);
    shape->addElement(new MLabel("C", MPoint(0, 0), MLabel::Centred));
    // With a null destination the label is taken out and deleted, as in extraction by style.
    shape->extractLabels(nullptr);
    EXPECT_EQ(shape->leafCount(), 1);
}

// ---- content tests ----

TEST(ShapeExtraction, ContentTestsLookAtEveryLevel)
{
    // Labels and dots are no linework. This shape also serves as the negative case for each test
    // in the table.
    std::unique_ptr<MShape> text =
        shapeOf({new MLabel("A", MPoint(0, 0), MLabel::Centred), new MPointElement(MPoint(1, 1))});
    EXPECT_FALSE(text->hasLinework());

    const struct
    {
        // Every leaf is created once, in the table, and owned by the shape built from it in the
        // loop, so no entry can be used twice.
        MGeometryElement* leaf;
        // A pointer to the member function under test, so one loop can run all the content tests.
        bool (MShape::*test)() const;
    } cases[] = {
        {new MSimpleArc(MPoint(0, 0), 10, 0, 90, CString(), false), &MShape::containsArc},
        {new MSimpleCircle(MPoint(0, 0), 10), &MShape::containsCircle},
        {new MSimpleEllipse(MPoint(0, 0), 10, 5), &MShape::containsEllipse},
        {segment(0, 0, 1, 1), &MShape::containsSegment},
        {new MSimplePolyLine(), &MShape::containsPolyLine},
        {new MSimplePolygon(), &MShape::containsPolygon},
    };
    for (const auto& c : cases) {
        // The leaf sits three shapes deep, so a test that looks one or two levels down fails. The
        // polyline and the polygon have no points, which shows that the class decides and not the
        // geometry.
        std::unique_ptr<MShape> shape = shapeOf({shapeOf({shapeOf({c.leaf}).release()}).release()});
        EXPECT_TRUE(((*shape).*(c.test))());
        EXPECT_TRUE(shape->hasLinework());
        EXPECT_FALSE(((*text).*(c.test))());
    }
    EXPECT_FALSE(text->containsBezier());
}

} // namespace
