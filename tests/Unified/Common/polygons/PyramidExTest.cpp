// Pyramids built from their measurements: children and names, the random turn, tilt and mirror
// image, side labels and dimension lines, scaling, copies and the saved form; then the altitude,
// apothem and slant-height overlays.
#include "PrimitivesTestSupport.h"
#include "SolidTestSupport.h"

#include "MBezierFigure.h"
#include "MException.h"
#include "MLabel.h"
#include "MPointElement.h"
#include "MPolygonPyramidEx.h"
#include "MRectangularPyramidEx.h"
#include "MSimpleBezierFigure.h"
#include "MSimpleLineSegment.h"
#include "MTriangularPyramidEx.h"
#include "RandomNumbers.h"

#include <cmath>
#include <memory>

using namespace PrimitivesTesting;
using namespace SolidTesting;

namespace {

// Builds seeded pyramids and checks what their constructors, copies, archives and drawing calls
// leave behind. The constructors draw their turn, tilt or mirror image from the generator that
// threadSrand seeds, so where a result depends on those draws the seed is set just before
// construction. Overlay and labelling calls append children to the pyramid, to its drawn base, or
// to both. A test therefore records count() first and uses the old count as the index of the new
// child. The leader helper reads the last child of the drawn base, so it has to run directly after
// the overlay under test.
const MLabel kText("a", MPoint(0, 0), 0x44);

// The leader appended last to the drawn base: its one cubic piece.
void leaderOf(const MPyramid& pyramid, MPoint& q1, MPoint& q2, MPoint& q3, MPoint& q4)
{
    const MShape* base = pyramid.drawnBase();
    auto* leader = dynamic_cast<const MBezierFigure*>(base->elementAt(base->count() - 1));
    // The fatal ASSERT macros need a void function, which is why the points come back through
    // reference parameters. A failure here returns from the helper alone; the calling test carries
    // on with its points unset by it.
    ASSERT_NE(leader, nullptr);
    ASSERT_TRUE(leader->baseCurve()->curve(0, q1, q2, q3, q4));
}

// The sign gives the turn from a to b with y pointing up: positive is counter-clockwise, negative
// is clockwise. For a = (0, -1), downward, and b = (-1, 0), left, the result is 0 * 0 - (-1) *
// (-1) = -1, a clockwise turn.
double crossOf(const MVector& a, const MVector& b)
{
    return a.x * b.y - a.y * b.x;
}

} // namespace

TEST(PyramidExTest, HexagonalPyramidChildrenAndMirrorImage)
{
    threadSrand(6112);
    int flipped = 0;
    for (int trial = 0; trial < 60; ++trial) {
        // Replays the draws (turn, tilt, mirror image) on a plain pyramid.
        const quint32 seed = 500 + trial;
        threadSrand(seed);
        // Turn comes before tilt, as in the constructor. Swapping the two calls would take
        // different numbers from the same seed, and the comparison below would fail.
        const int turn = randomInt(5, 10);
        const int tilt = randomInt(40, 65);
        MPolygon hexagon(6, 600, CString());
        hexagon.rotate(MPoint(0, 0), turn);
        const MPyramid plain(&hexagon, 900, tilt, CString());

        // Reseeding restarts the sequence, so the constructor sees the same turn and tilt that
        // were just replayed. Its further draw, the mirror image, is read back through flipped()
        // instead.
        threadSrand(seed);
        const MPolygonPyramidEx pyramid(6, 600, 900, CString("P"));
        // The base is child 0 and the six lateral edges follow, hence seven. Edges are numbered
        // from 1, both in lateralEdge and in their names.
        ASSERT_EQ(pyramid.count(), 7);
        EXPECT_EQ(pyramid.elementAt(0)->name(), CString("Base"));
        for (int i = 1; i <= 6; ++i)
            EXPECT_EQ(pyramid.lateralEdge(i)->baseSegment()->name(), [&] {
                CString s;
                s.format("P Edge %d", i);
                return s;
            }());
        EXPECT_EQ(pyramid.sideCount(), 6);
        EXPECT_EQ(pyramid.sideLength(), 600);
        EXPECT_EQ(pyramid.pyramidHeight(), 900);
        EXPECT_EQ(pyramid.angleX(), tilt);
        // Mirroring negates x and leaves y alone. The plain pyramid is never mirrored, so its apex
        // needs the sign put on x before the two can be compared.
        const double sx = pyramid.flipped() ? -1 : 1;
        expectPoint(pyramid.apex(), sx * plain.apex().x, plain.apex().y, 1e-9);
        flipped += pyramid.flipped() ? 1 : 0;
    }
    // The seeds are fixed at 500 to 559. An even chance would give about 30 mirrored pyramids in
    // 60, and the test accepts 16 to 44, which catches a flag that is stuck or badly lopsided.
    EXPECT_GT(flipped, 15);
    EXPECT_LT(flipped, 45);
}

TEST(PyramidExTest, NameOnlyConstructorsAddEx)
{
    EXPECT_EQ(MPolygonPyramidEx(CString("P")).name(), CString("P Ex"));
    EXPECT_EQ(MRectangularPyramidEx(CString("P")).name(), CString("P Ex"));
    EXPECT_EQ(MTriangularPyramidEx(CString("P")).name(), CString("P Ex"));
    std::unique_ptr<CObject> made(MPolygonPyramidEx::createObject());
    // With an empty name the suffix stands alone, without the leading space that "P Ex" has.
    EXPECT_EQ(dynamic_cast<MGeometryElement*>(made.get())->name(), CString("Ex"));
    threadSrand(1);
    // The constructor that takes measurements keeps the name as given; the suffix belongs to the
    // name-only form.
    EXPECT_EQ(MPolygonPyramidEx(5, 300, 400, CString("P")).name(), CString("P"));
}

TEST(PyramidExTest, TriangularBaseIsCentredAndPointsUp)
{
    for (quint32 seed : {1u, 2u, 3u, 4u, 5u}) {
        threadSrand(seed);
        const MTriangularPyramidEx pyramid(300, 400, 500, 600, CString("T"));
        const MPolygon& base = pyramid.basePolygon();
        ASSERT_EQ(base.sideCount(), 3);
        EXPECT_NEAR(base.side(1)->length(), 300, 1e-9);
        EXPECT_NEAR(base.side(2)->length(), 400, 1e-9);
        EXPECT_NEAR(base.side(3)->length(), 500, 1e-9);
        expectPoint(base.centroid(), 0, 0, 1e-9);
        // The bisector at vertex 1 points up within a third of the angle (plus rounding).
        const double a = base.angle(1);
        const double up = base.bisectorAt(1).angle();
        // With sides 300, 400 and 500 the angle at vertex 1 has cosine 300 / 500, about 53.13
        // degrees. A third is 17.71, which rounds to 18, so the bisector may lean up to 18.5
        // degrees from straight up. The extra half degree covers a turn rounded to whole degrees.
        EXPECT_LE(std::fabs(up - 90), std::round(a / 3) + 0.5 + 1e-9) << seed;
        EXPECT_GE(pyramid.angleX(), 45);
        EXPECT_LE(pyramid.angleX(), 75);
    }
}

TEST(PyramidExTest, SideLabelsAndDimensionLines)
{
    threadSrand(9);
    MRectangularPyramidEx pyramid(300, 500, 700, CString("R"));
    MPolygon* base = pyramid.drawnBase();
    const int before = base->count();
    const int side4Before = base->side(4)->count();
    // Without a dimension line the label becomes a child of side 4 itself, so the base's own count
    // stays the same while the side's count grows by one.
    ASSERT_NE(pyramid.labelSideB(kText, false), nullptr);
    EXPECT_EQ(base->count(), before);
    EXPECT_EQ(base->side(4)->count(), side4Before + 1);

    MLabel* label = pyramid.labelSideB(kText, true);
    ASSERT_NE(label, nullptr);
    ASSERT_EQ(base->count(), before + 1);
    // The dimension line is a child of the base, not of the side, and sits at the index that
    // equalled the old count.
    auto* line = dynamic_cast<MLineSegment*>(base->elementAt(before));
    ASSERT_NE(line, nullptr);
    const MLineSegment* side = base->side(4);
    // The line is 60 shorter than the side as drawn: a drawn side of 400 would get a line of 340.
    // Both ends lie 80 away from the side, which together with the check on its midpoint makes the
    // line parallel to it.
    EXPECT_NEAR(line->length(), side->length() - 60, 1e-9);
    EXPECT_NEAR(side->distanceTo(line->startPoint()), 80, 1e-9);
    EXPECT_NEAR(side->distanceTo(line->endPoint()), 80, 1e-9);
    // Outside the clockwise base: on the left of the side.
    EXPECT_EQ(side->sideOf(line->midpoint()), 1);
    // Base segment, two arrowheads, the label.
    EXPECT_EQ(line->count(), 4);

    threadSrand(9);
    MTriangularPyramidEx triangular(300, 400, 500, 600, CString("T"));
    const int triangularBefore = triangular.drawnBase()->count();
    // Side numbers run from 1 to 3. A number on either side of that range returns null and must
    // leave the base untouched, with or without a dimension line.
    EXPECT_EQ(triangular.labelBaseSide(4, kText, true), nullptr);
    EXPECT_EQ(triangular.labelBaseSide(0, kText, false), nullptr);
    EXPECT_EQ(triangular.drawnBase()->count(), triangularBefore);
    EXPECT_NE(triangular.labelBaseSide(2, kText, false), nullptr);
}

TEST(PyramidExTest, ScaleKeepsOrScalesTheDimensions)
{
    threadSrand(4);
    MTriangularPyramidEx triangular(300, 400, 500, 600, CString("T"));
    MRectangularPyramidEx rectangular(300, 500, 700, CString("R"));
    MPolygonPyramidEx regular(5, 300, 400, CString("P"));
    triangular.scale(2);
    rectangular.scale(2);
    regular.scale(2);
    // The triangular pyramid scales its stored measurements along with the drawing, so
    // pyramidHeight() and height() still agree at 1200.
    EXPECT_EQ(triangular.side1(), 600);
    EXPECT_EQ(triangular.side2(), 800);
    EXPECT_EQ(triangular.side3(), 1000);
    EXPECT_EQ(triangular.pyramidHeight(), 1200);
    EXPECT_EQ(triangular.height(), 1200);
    // The rectangular and regular pyramids keep the measurements they were built with; height()
    // alone follows the scaling. After scale(2) the rectangular one reports 700 from
    // pyramidHeight() but 1400 from height(), so the two are not interchangeable.
    EXPECT_EQ(rectangular.sideA(), 300);
    EXPECT_EQ(rectangular.sideB(), 500);
    EXPECT_EQ(rectangular.pyramidHeight(), 700);
    EXPECT_EQ(rectangular.height(), 1400);
    EXPECT_EQ(regular.sideLength(), 300);
    EXPECT_EQ(regular.height(), 800);
}

TEST(PyramidExTest, CopiesAndArchivesKeepKindAndFields)
{
    threadSrand(12);
    std::vector<std::unique_ptr<MPyramid>> pyramids;
    pyramids.emplace_back(new MPolygonPyramidEx(6, 600, 900, CString("P")));
    pyramids.emplace_back(new MRectangularPyramidEx(300, 500, 700, CString("R")));
    pyramids.emplace_back(new MTriangularPyramidEx(300, 400, 500, 600, CString("T")));
    // The size of each kind's own block after the MPyramid form.
    const int blockSizes[] = {4 + 4 + 8 + 8 + 4, 4 + 8 * 3 + 4, 4 + 8 * 4};
    for (size_t k = 0; k < pyramids.size(); ++k) {
        MPyramid& pyramid = *pyramids[k];
        SCOPED_TRACE(pyramid.runtimeClass()->className().text());
        // The extra label is something no constructor would recreate, so a copy that merely
        // rebuilt the pyramid from its measurements would not match the stored bytes.
        pyramid.drawnBase()->addElement(new MLabel(kText));
        const QByteArray stored = storeTagged(pyramid);

        // Four ways of copying are compared: clone(), a holder shape that is itself copied, a math
        // list, and a round trip through the archive. Each result must have the same runtime class
        // and store to the same bytes as the source.
        std::unique_ptr<MShape> cloned(pyramid.clone());
        MShape holder("H");
        holder.addCopy(pyramid);
        const MShape heldCopy(holder);
        MMathList list;
        MGeometryElement* listed = mathListCopyOf(pyramid, list);
        std::unique_ptr<CObject> loaded = loadTagged(stored);
        for (MGeometryElement* copy :
             {static_cast<MGeometryElement*>(cloned.get()), heldCopy.elementAt(0), listed,
              dynamic_cast<MGeometryElement*>(loaded.get())}) {
            ASSERT_NE(copy, nullptr);
            EXPECT_EQ(copy->runtimeClass(), pyramid.runtimeClass());
            EXPECT_EQ(storeTagged(*copy), stored);
        }

        const QByteArray own = pyramid.serializedBytes(false, -1);
        // The kind's own block ends the data and opens with its version, so the version is found
        // by counting back from the end. For the regular pyramid that is 28 bytes: version 4, side
        // count 4, side length 8, height 8, mirror flag 4. Adding a saved field means updating
        // blockSizes too.
        const int versionAt = own.size() - blockSizes[k];
        ASSERT_EQ(own.mid(versionAt, 4), le32(1));
        QByteArray newer = own;
        // Version 2 is one above what is written now, and loading must refuse it with its own
        // exception type instead of reading the fields.
        newer.replace(versionAt, 4, le32(2));
        std::unique_ptr<CObject> fresh(pyramid.runtimeClass()->createObject());
        EXPECT_THROW(loadInto(*dynamic_cast<MShape*>(fresh.get()), newer),
                     MLoadingFutureVersionException);
        // Cuts at 0, 11, 22 and so on are all shorter than the full data, starting with empty
        // input. Each load gets a fresh object, so a half-filled one from an earlier cut cannot
        // affect the next.
        for (int cut = 0; cut < own.size(); cut += 11) {
            std::unique_ptr<CObject> damaged(pyramid.runtimeClass()->createObject());
            EXPECT_THROW(loadInto(*dynamic_cast<MShape*>(damaged.get()), own.left(cut)),
                         MArchiveException)
                << cut;
        }
    }
}

TEST(PyramidOverlayTest, AltitudeLeavesToEitherSide)
{
    int seen[2] = {0, 0};
    for (quint32 seed = 1; seed <= 12; ++seed) {
        threadSrand(seed);
        MPolygonPyramidEx pyramid(5, 400, 700, CString("P"));
        const int children = pyramid.count();
        const int baseChildren = pyramid.drawnBase()->count();
        MLabel* label = pyramid.addAltitude(kText);
        ASSERT_NE(label, nullptr);
        // One call adds the altitude to the pyramid and the leader to the drawn base, so both
        // counts grow by one.
        ASSERT_EQ(pyramid.count(), children + 1);
        ASSERT_EQ(pyramid.drawnBase()->count(), baseChildren + 1);
        auto* altitude = dynamic_cast<MLineSegment*>(pyramid.elementAt(children));
        ASSERT_NE(altitude, nullptr);
        EXPECT_TRUE(isDashedRed(*altitude->baseSegment()));
        expectPoint(altitude->startPoint(), pyramid.apex().x, pyramid.apex().y, 1e-9);
        const MPoint centre = pyramid.drawnBase()->centroid();
        expectPoint(altitude->endPoint(), centre.x, centre.y, 1e-9);
        // Base segment and bracket.
        EXPECT_EQ(altitude->count(), 2);

        MPoint q1, q2, q3, q4;
        leaderOf(pyramid, q1, q2, q3, q4);
        // The label stands at the leader's end, just beyond it.
        EXPECT_LT(pointDistance(label->anchor(), q4), 20);
        // The altitude starts at the apex, so 0.4 is measured downward from there. The leader
        // begins 25 units from this point, not on the line itself.
        const MPoint p = altitude->pointAt(0.4);
        const double turn = crossOf(altitude->direction(), MVector(p, q4));
        // Clear: turned counter-clockwise (+170); set: clockwise.
        EXPECT_EQ(turn < 0, pyramid.flipped()) << seed;
        EXPECT_NEAR(pointDistance(p, q1), 25, 1e-9);
        ++seen[pyramid.flipped() ? 1 : 0];
    }
    // The comparison with flipped() would prove little if all twelve seeds gave the same flag, so
    // both values must have turned up.
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[1], 0);
}

// The triangular pyramid's altitude: apex to the base's centroid, the bracket's second arm toward
// the middle of the side asked for, the leader to the side asked for; sides outside 1..3 add
// nothing.
TEST(PyramidOverlayTest, TriangularAltitudeArmAndLeaderSide)
{
    for (int side = 0; side <= 4; ++side) {
        for (bool leaderLeft : {true, false}) {
            // The seed depends on the side but not on leaderLeft. Both leader directions are thus
            // tried on the same pyramid, and a difference comes from the argument alone.
            threadSrand(31 + side);
            MTriangularPyramidEx pyramid(500, 500, 500, 700, CString("T"));
            const int children = pyramid.count();
            MLabel* label = pyramid.addAltitude(side, kText, leaderLeft);
            if (side < 1 || side > 3) {
                EXPECT_EQ(label, nullptr);
                EXPECT_EQ(pyramid.count(), children);
                continue;
            }
            ASSERT_NE(label, nullptr);
            ASSERT_EQ(pyramid.count(), children + 1);
            auto* altitude = dynamic_cast<MLineSegment*>(pyramid.elementAt(children));
            ASSERT_NE(altitude, nullptr);
            EXPECT_TRUE(isDashedRed(*altitude->baseSegment()));
            expectPoint(altitude->startPoint(), pyramid.apex().x, pyramid.apex().y, 1e-9);
            const MPoint centre = pyramid.drawnBase()->centroid();
            expectPoint(altitude->endPoint(), centre.x, centre.y, 1e-9);

            // The bracket's second arm runs from the foot toward the middle of the side asked for.
            auto* bracket = dynamic_cast<const MShape*>(altitude->elementAt(1));
            ASSERT_NE(bracket, nullptr);
            auto* arm = dynamic_cast<const MSimpleLineSegment*>(bracket->elementAt(1));
            ASSERT_NE(arm, nullptr);
            // Both vectors start at the foot and are normalised, so the check compares direction
            // and ignores how long the bracket's arm is.
            const MVector along = MVector(centre, arm->startPoint()).normalized();
            const MVector toward =
                MVector(centre, pyramid.drawnBase()->side(side)->midpoint()).normalized();
            EXPECT_NEAR(along.x, toward.x, 1e-9) << side;
            EXPECT_NEAR(along.y, toward.y, 1e-9) << side;
            MPoint q1, q2, q3, q4;
            leaderOf(pyramid, q1, q2, q3, q4);
            EXPECT_LT(pointDistance(label->anchor(), q4), 20);
            // Left of the downward altitude is a clockwise turn.
            const double turn = crossOf(altitude->direction(), MVector(altitude->pointAt(0.4), q4));
            // Here the caller picks the leader's side, whereas the regular pyramid takes it from
            // its mirror flag.
            EXPECT_EQ(turn < 0, leaderLeft) << side;
        }
    }
}

TEST(PyramidOverlayTest, ApothemAddsThreePartsToTheBase)
{
    threadSrand(3);
    MPolygonPyramidEx pyramid(6, 500, 700, CString("P"));
    const int children = pyramid.count();
    MPolygon* base = pyramid.drawnBase();
    const int baseChildren = base->count();
    ASSERT_NE(pyramid.addApothem(kText), nullptr);
    EXPECT_EQ(pyramid.count(), children);
    // The apothem lies in the base plane, so all its parts go to the base in a fixed order:
    // segment, dot, leader. The pyramid's own count must not change.
    ASSERT_EQ(base->count(), baseChildren + 3);
    auto* apothem = dynamic_cast<MLineSegment*>(base->elementAt(baseChildren));
    auto* dot = dynamic_cast<MPointElement*>(base->elementAt(baseChildren + 1));
    ASSERT_NE(apothem, nullptr);
    ASSERT_NE(dot, nullptr);
    EXPECT_NE(dynamic_cast<MBezierFigure*>(base->elementAt(baseChildren + 2)), nullptr);
    expectPoint(apothem->endPoint(), base->side(6)->midpoint().x, base->side(6)->midpoint().y,
                1e-9);
    // The multiplication has to come first: 7 / 10 alone is integer division and would give 0.
    EXPECT_EQ(dot->style().width(), MPointElement(MPoint(0, 0)).style().width() * 7 / 10);
    EXPECT_EQ(dot->style().colorRef(), 0xFF);
}

TEST(PyramidOverlayTest, RectangularAltitudeBracketArm)
{
    int seen[2] = {0, 0};
    for (quint32 seed = 1; seed <= 10; ++seed) {
        threadSrand(seed);
        MRectangularPyramidEx pyramid(400, 600, 700, CString("R"));
        const int children = pyramid.count();
        pyramid.addAltitude(kText);
        auto* altitude = dynamic_cast<MLineSegment*>(pyramid.elementAt(children));
        ASSERT_NE(altitude, nullptr);
        const Extent bracket = boundsOf(*altitude->elementAt(1), false);
        // The middle of the bracket's bounding box serves as its position. The bracket opens
        // toward side 1 on a mirrored pyramid and toward side 3 otherwise, so whichever midpoint
        // is nearer tells the two apart.
        const MPoint middle((bracket.minX + bracket.maxX) / 2.0,
                            (bracket.minY + bracket.maxY) / 2.0);
        const MPoint m1 = pyramid.drawnBase()->side(1)->midpoint();
        const MPoint m3 = pyramid.drawnBase()->side(3)->midpoint();
        const bool towardSide1 = pointDistance(middle, m1) < pointDistance(middle, m3);
        EXPECT_EQ(towardSide1, pyramid.flipped()) << seed;
        ++seen[pyramid.flipped() ? 1 : 0];
    }
    // The product is positive only when both counts are, so one check covers both flag values.
    EXPECT_GT(seen[0] * seen[1], 0);
}

TEST(PyramidOverlayTest, SlantHeightLeaderSteps)
{
    struct Case
    {
        bool leaderLeft;
        MVector step1, step2, step3;
    };
    // The steps are the differences between successive control points of the leader. On the left
    // they add up to (-500, 300), on the right to (500, 300), so the two curves mirror each other
    // in x.
    const Case cases[] = {
        {true, MVector(-200, 200), MVector(-200, 100), MVector(-100, 0)},
        {false, MVector(200, 200), MVector(200, 100), MVector(100, 0)},
    };
    for (const Case& c : cases) {
        // The same seed for both cases keeps the pyramid identical while the leader direction
        // changes.
        threadSrand(5);
        MTriangularPyramidEx pyramid(300, 400, 500, 600, CString("T"));
        const int children = pyramid.count();
        ASSERT_NE(pyramid.addSlantHeight(2, kText, c.leaderLeft), nullptr);
        auto* slant = dynamic_cast<MLineSegment*>(pyramid.elementAt(children));
        ASSERT_NE(slant, nullptr);
        const MPoint middle = pyramid.drawnBase()->side(2)->midpoint();
        expectPoint(slant->endPoint(), middle.x, middle.y, 1e-9);
        MPoint q1, q2, q3, q4;
        leaderOf(pyramid, q1, q2, q3, q4);
        expectPoint(MPoint(q2.x - q1.x, q2.y - q1.y), c.step1.x, c.step1.y, 1e-9);
        expectPoint(MPoint(q3.x - q2.x, q3.y - q2.y), c.step2.x, c.step2.y, 1e-9);
        expectPoint(MPoint(q4.x - q3.x, q4.y - q3.y), c.step3.x, c.step3.y, 1e-9);
        EXPECT_EQ(pyramid.addSlantHeight(4, kText, false), nullptr);
    }
}

TEST(PyramidOverlayTest, CallingTwiceAddsAnIdenticalSet)
{
    threadSrand(8);
    MRectangularPyramidEx pyramid(400, 600, 700, CString("R"));
    const int children = pyramid.count();
    const int baseChildren = pyramid.drawnBase()->count();
    pyramid.addSlantHeight(kText);
    pyramid.addSlantHeight(kText);
    // A second call neither replaces nor skips what is already there; it appends another slant
    // height and another leader.
    ASSERT_EQ(pyramid.count(), children + 2);
    ASSERT_EQ(pyramid.drawnBase()->count(), baseChildren + 2);
    // Equal bytes show that placement draws no fresh random numbers and is not shifted by the set
    // already present.
    EXPECT_EQ(pyramid.elementAt(children)->serializedBytes(false, -1),
              pyramid.elementAt(children + 1)->serializedBytes(false, -1));
    EXPECT_EQ(pyramid.drawnBase()->elementAt(baseChildren)->serializedBytes(false, -1),
              pyramid.drawnBase()->elementAt(baseChildren + 1)->serializedBytes(false, -1));
}
