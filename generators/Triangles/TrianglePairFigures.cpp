/*
 * Builds two congruent triangles by drawing one, scaling it to a longest side of 1500 and copying
 * it, then lays the pair out as one shape: apart, along a common side or touching at a common
 * vertex. The layouts take over both triangles and fall back to a plain group of the two when a
 * join yields nothing. The labelled joins also add letters and rewrite the caller's second name,
 * so that a shared point has one letter in both names.
 */
#include "TrianglePairFigures.h"

#include "LabelMakers.h"
#include "MAttemptBudget.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MPoint.h"
#include "MShape.h"
#include "MSimpleLineSegment.h"
#include "MTriangle.h"
#include "MVector.h"
#include "RandomNumbers.h"
#include "RandomTriangles.h"

#include <QByteArray>

#include <cmath>
#include <utility>

namespace {

const int kLetterPointSize = 9;
const double kLetterDistance = 45;
// Where the shared vertex's letter goes in the gap between two triangles.
const double kSharedLetterRadius = 40;
const double kLongestSide = 1500;
const double kSideBySideGap = 200;

// Vertex i moved by offset places within 1..3.
int cyclic(int i, int offset)
{
    // The inner remainder can be negative in C++, hence the added 3: i = 1 with offset -1 gives
    // -1, then 2, then vertex 3. Going up, i = 3 with offset 1 wraps to vertex 1.
    return ((i - 1 + offset) % 3 + 3) % 3 + 1;
}

// Positions count from 1; one outside the name yields '?', so a name that is too short still gives
// a visible label.
char letterAt(const CString& name, int i)
{
    return i >= 1 && i <= name.length() ? name.text()[i - 1] : '?';
}

// Rebuilds the name from a changed copy of its bytes; a position outside the name leaves it as it
// was, so the name never grows.
void setLetterAt(CString& name, int i, char letter)
{
    if (i < 1 || i > name.length())
        return;
    QByteArray bytes(name.text());
    bytes[i - 1] = letter;
    name = CString(bytes.constData());
}

// The triangle's vertex nearest the point: where a joined triangle meets the other.
int vertexNearest(const MTriangle& triangle, const MPoint& point)
{
    int best = 1;
    for (int i = 2; i <= 3; ++i) {
        if (MVector(point, triangle.vertex(i)).length() <
            MVector(point, triangle.vertex(best)).length())
            best = i;
    }
    // The strict comparison above keeps the lower vertex number on a tie.
    return best;
}

// The label made here is freed on return, so callers that want to move the letter later must use
// the pointer labelVertex gives back.
MLabel* addLetter(MTriangle& triangle, int i, const CString& name)
{
    std::unique_ptr<MLabel> letter(makeItalicLabel(letterAt(name, i), kLetterPointSize, 0));
    return triangle.labelVertex(i, *letter, kLetterDistance, MLabel::ModeAlong, false);
}

// A triangle large enough to carry its marks: area 350000 or a shortest side of 700.
bool largeEnough(const MTriangle& triangle)
{
    // Either test is enough. At a longest side of 1500 the area test needs a height of about 467,
    // while sides 700, 850 and 1500 enclose far less but pass on the shortest side.
    return triangle.area() >= 350000 || triangle.shortestSideLength() >= 700;
}

// Turns the label about the vertex by half of the other triangle's angle there, away from that
// triangle, so it stands outside both.
void turnOutOf(MLabel* label, const MPoint& vertex, const MTriangle& other)
{
    if (!label)
        return;
    // The vertex is looked up by position because the numbers differ in a parallelogram, where
    // vertex s of one triangle meets the next vertex of the other.
    const int otherVertex = vertexNearest(other, vertex);
    const double half = other.angle(otherVertex) / 2;
    const MVector inward = other.bisectorAt(otherVertex);
    const MVector out(vertex, label->anchor());
    // Of the two turns, the one that leaves the label further from the other's bisector.
    const double gapPlus =
        std::abs(std::remainder(out.rotated(half).angle() - inward.angle(), 360));
    // The remainder folds the difference into -180 to 180, so directions 350 and -10 count as
    // equal and the gap is at most 180.
    const double gapMinus =
        std::abs(std::remainder(out.rotated(-half).angle() - inward.angle(), 360));
    // Example: this triangle fills 0 to 60 degrees, the other 60 to 100, so its bisector is 80 and
    // half is 20. A label at 210 could go to 230 (gap 150) or 190 (gap 110); 230 wins, directly
    // opposite the middle of the joint angle, 50.
    label->rotate(vertex, gapPlus >= gapMinus ? half : -half);
}

std::unique_ptr<MShape> groupOf(std::unique_ptr<MTriangle> first, std::unique_ptr<MTriangle> second)
{
    std::unique_ptr<MShape> group(new MShape());
    // Releasing hands each triangle to the group, which is its owner from here on.
    group->addElement(first.release());
    group->addElement(second.release());
    return group;
}

} // namespace

bool TrianglePairFigures::makeTrianglePair(Triangle& first, Triangle& second,
                                           MAttemptBudget& budget)
{
    // Cleared first, so a spent budget leaves both pointers null along with the false result.
    first.reset();
    second.reset();
    while (budget.spend()) {
        std::unique_ptr<MPolygon> drawn(randomTriangle(500, 1500, 10, CString(), 20));
        auto* triangle = dynamic_cast<MTriangle*>(drawn.get());
        if (!triangle)
            continue;
        // Released only after the cast succeeded; until then drawn still frees a polygon of
        // another type.
        drawn.release();
        Triangle candidate(triangle);
        // Scaling comes before the size test because its limits are absolute lengths and areas.
        candidate->scale(kLongestSide / candidate->longestSideLength());
        if (!largeEnough(*candidate))
            continue;
        // The copy is taken while candidate still holds the triangle; the move on the next line
        // empties it.
        second.reset(new MTriangle(*candidate));
        first = std::move(candidate);
        return true;
    }
    return false;
}

bool TrianglePairFigures::makeRightTrianglePair(Triangle& first, Triangle& second,
                                                MAttemptBudget& budget)
{
    first.reset();
    second.reset();
    while (budget.spend()) {
        const int a = randomInt(20, 70);
        Triangle candidate(new MTriangle(1000.0, 90.0, double(a), 0.0, CString()));
        candidate->scale(kLongestSide / candidate->longestSideLength());
        // With a hypotenuse of 1500 the shorter leg is 1500 times the sine of the smaller acute
        // angle: 24 degrees gives about 610 and is rejected, 25 gives about 634 and passes. So a
        // from 25 to 65 survives.
        if (!largeEnough(*candidate) || candidate->shortestSideLength() < 620)
            continue;
        second.reset(new MTriangle(*candidate));
        first = std::move(candidate);
        return true;
    }
    return false;
}

void TrianglePairFigures::labelVertices(MTriangle& first, MTriangle& second, const CString& name1,
                                        const CString& name2)
{
    for (int i = 1; i <= 3; ++i)
        addLetter(first, i, name1);
    for (int i = 1; i <= 3; ++i)
        addLetter(second, i, name2);
}

std::unique_ptr<MShape> TrianglePairFigures::placeSideBySide(Triangle first, Triangle second)
{
    first->alignRandomSide(30);
    second->alignRandomSide(30);
    if (percentChance(33))
        first->flipVertically();
    // Placed last, since turning and flipping change how far each triangle reaches sideways.
    placeRightOf(*first, *second, kSideBySideGap);
    return groupOf(std::move(first), std::move(second));
}

std::unique_ptr<MShape> TrianglePairFigures::joinAtSide(Triangle first, Triangle second, int s,
                                                        bool kite)
{
    first->alignRandomSide(30);
    if (kite)
        second->flipVertically();
    std::unique_ptr<MShape> joined(joinTrianglesAtSide(first.get(), s, second.get(), s));
    if (!joined)
        return groupOf(std::move(first), std::move(second));
    // The join worked on raw pointers, so the unique pointers let go only once it has succeeded;
    // on failure they still own the triangles for the group above.
    first.release();
    second.release();
    return joined;
}

std::unique_ptr<MShape> TrianglePairFigures::joinAtVertex(Triangle first, Triangle second, int v,
                                                          bool reflected)
{
    first->alignRandomSide(30);
    std::unique_ptr<MShape> joined(joinTrianglesAtVertex(first.get(), v, second.get(), v, 1));
    if (!joined)
        return groupOf(std::move(first), std::move(second));
    MTriangle* moved = second.release();
    first.release();
    if (reflected) {
        const MPoint at = moved->vertex(v);
        // The bisector passes through v, so the reflection leaves the shared point in place; the
        // factor 1000 only gives the mirror line some length.
        moved->reflect(MSimpleLineSegment(at, moved->bisectorAt(v) * 1000.0, CString()));
    }
    return joined;
}

std::unique_ptr<MShape> TrianglePairFigures::joinAtVertexLabelled(Triangle first, Triangle second,
                                                                  int v, CString& name1,
                                                                  CString& name2, int* figureCode)
{
    first->alignRandomSide(30);
    MTriangle* one = first.get();
    MTriangle* two = second.get();
    std::unique_ptr<MShape> joined(joinTrianglesAtVertex(one, v, two, v, 1));
    // A failed join returns before any letter is drawn, with both names and the figure code
    // unchanged.
    if (!joined)
        return groupOf(std::move(first), std::move(second));
    first.release();
    second.release();
    // With v = 2, names ABC and DEF turn the second into DBF, in the caller's own string.
    setLetterAt(name2, v, letterAt(name1, v));
    const int p = cyclic(v, 1);
    const int q = cyclic(v, 2);
    addLetter(*two, p, name2);
    addLetter(*two, q, name2);
    addLetter(*one, p, name1);
    addLetter(*one, q, name1);
    // The shared point is named once, in the gap between triangle 1's vertex p and triangle 2's
    // vertex q.
    std::unique_ptr<MLabel> shared(makeItalicLabel(letterAt(name1, v), kLetterPointSize, 0));
    one->addAngleLabelAt(*shared, one->vertex(p), one->vertex(v), two->vertex(q),
                         kSharedLetterRadius, MLabel::ModeInAngle, CString(), 0, 0);
    if (percentChance(50)) {
        if (figureCode)
            *figureCode *= kReflectedCodeFactor;
        const MPoint at = two->vertex(v);
        // Triangle 2's outer letters are already attached and move with it. The shared letter
        // belongs to triangle 1 and stays; swapping the two arms leaves the gap it stands in
        // unchanged.
        two->reflect(MSimpleLineSegment(at, two->bisectorAt(v) * 1000.0, CString()));
    }
    return joined;
}

std::unique_ptr<MShape> TrianglePairFigures::joinAtSideLabelled(Triangle first, Triangle second,
                                                                int s, CString& name1,
                                                                CString& name2, int* figureCode)
{
    // Side s runs from vertex s to vertex p, and q is the vertex opposite; for s = 3 that makes p
    // = 1 and q = 2.
    const int p = cyclic(s, 1);
    const int q = cyclic(s, 2);
    first->alignRandomSide(30);
    MTriangle* one = first.get();
    MTriangle* two = second.get();
    std::unique_ptr<MShape> joined(joinTrianglesAtSide(one, s, two, s));
    if (!joined)
        return groupOf(std::move(first), std::move(second));
    first.release();
    second.release();
    // Parallelogram: triangle 2's vertex s lies on triangle 1's vertex p and its vertex p on
    // triangle 1's vertex s, so those letters cross over.
    setLetterAt(name2, s, letterAt(name1, p));
    // With s = 1, names ABC and DEF give BAF for the parallelogram; the kite branch below rewrites
    // it to ABF.
    setLetterAt(name2, p, letterAt(name1, s));
    addLetter(*two, q, name2);
    addLetter(*one, q, name1);
    // The shared points are lettered on triangle 1 alone, so each gets one label, and reflecting
    // triangle 2 does not carry it away.
    MLabel* atS = addLetter(*one, s, name1);
    MLabel* atP = addLetter(*one, p, name1);
    if (!percentChance(50)) {
        turnOutOf(atS, one->vertex(s), *two);
        turnOutOf(atP, one->vertex(p), *two);
        return joined;
    }
    if (figureCode)
        *figureCode *= kReflectedCodeFactor;
    // Across the perpendicular bisector of the shared side: corresponding vertices now meet at
    // both of its ends (the kite).
    const MLineSegment* side = two->side(s);
    const MVector across = side->direction().rotated(90);
    two->reflect(MSimpleLineSegment(side->midpoint(), across * 1000.0, CString()));
    // The turn waits for the reflection because it depends on triangle 2's angle at that point.
    // With angles 40 at s and 70 at p, the label at s turns by 35 in the parallelogram but by 20
    // in the kite.
    turnOutOf(atS, one->vertex(s), *two);
    turnOutOf(atP, one->vertex(p), *two);
    setLetterAt(name2, s, letterAt(name1, s));
    setLetterAt(name2, p, letterAt(name1, p));
    return joined;
}
