// Shape operations that build or move whole figures: compass marks and the angle bisector
// construction, random flips and turns, turning to fit a box, the centre, and pinning labels.
#include "MShape.h"

#include "AngleHelpers.h"
#include "CPtrList.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MSimpleArc.h"
#include "MSimpleLineSegment.h"
#include "PointPrimitives.h"
#include "RandomNumbers.h"

#include <algorithm>
#include <cmath>

namespace {

// Above this the rhombus corner of the bisector construction sits too close to the vertex for
// the crossing arcs to be told apart.
constexpr double kWidestRhombusAngle = 135;

// The factor that scales a size of width x height into the box; 0 for an empty size, which no
// factor fits.
double fitFactor(const QSize& size, double maxWidth, double maxHeight)
{
    if (size.width() <= 0 || size.height() <= 0)
        return 0;
    return std::min(maxWidth / size.width(), maxHeight / size.height());
}

} // namespace

// v = through - center; the arc runs from angle(v) - (6..8) to angle(v) + (6..8) degrees, the
// short way, in the blue arc style of compass marks.
MSimpleArc* MShape::addCompassArc(const MPoint& center, const MPoint& through, const CString& name)
{
    const MVector v(center, through);
    const double direction = v.angle();
    const double start = direction + randomInt(6, 8);
    const double end = direction + randomInt(-8, -6);
    MSimpleArc* arc = new MSimpleArc(center, v.length(), start, end, name, true);
    arc->style() = MElementStyle::arcStyle();
    addElement(arc);
    return arc;
}

// Without marks: the bisector alone, length L. With marks, u and w the arm directions of
// length L: arcs about the vertex through vertex + u and vertex + w, then
//   angle <= 135: arcs about vertex + u and vertex + w through q = vertex + u + w, and the
//                 bisector from the vertex to q;
//   angle >  135: the same arcs through vertex + t, t along the bisector at 1.1 L, and the
//                 bisector from the vertex to vertex + t;
// the bisector is lengthened by L / 10 past its end and appended after the arcs.
MLineSegment* MShape::addAngleBisectorConstruction(MPoint armA, MPoint vertex, MPoint armB,
                                                   double length, int withConstruction,
                                                   const CString& name)
{
    const MVector bisector = angleBisectorDirection(MThreePointAngle(armA, vertex, armB, 0));
    if (!withConstruction) {
        MLineSegment* segment =
            new MLineSegment(vertex, vertex + bisector.normalized() * length, name);
        addElement(segment);
        return segment;
    }

    const MVector u = MVector(vertex, armA).normalized() * length;
    const MVector w = MVector(vertex, armB).normalized() * length;
    const MPoint onA = vertex + u;
    const MPoint onB = vertex + w;
    addCompassArc(vertex, onA, CString());
    addCompassArc(vertex, onB, CString());

    MPoint crossing;
    if (angleAtVertex(armA, vertex, armB) <= kWidestRhombusAngle) {
        crossing = onA + w;
    } else {
        // The bisector direction itself rather than the direction to the midpoint of the arm
        // points: the two agree only when the arms are equally long, and for a straight angle
        // the midpoint can fall on the vertex.
        crossing = vertex + bisector.normalized() * (length * 1.1);
    }
    addCompassArc(onA, crossing, CString());
    addCompassArc(onB, crossing, CString());

    MLineSegment* segment = new MLineSegment(vertex, crossing, name);
    segment->extendEnd(length / 10);
    addElement(segment);
    return segment;
}

void MShape::randomFlipRotate(int flipPercent, int rotatePercent, int stepDegrees)
{
    if (percentChance(flipPercent)) {
        if (percentChance(50))
            reflect(MSimpleLineSegment(0, 0, 0, 2000)); // left and right exchange
        else
            reflect(MSimpleLineSegment(0, 0, 2000, 0)); // up and down exchange
    }
    if (percentChance(rotatePercent)) {
        // A step of 0 or less has no whole multiple up to a full turn: nothing turns.
        if (stepDegrees <= 0)
            return;
        rotate(MPoint(0, 0), double(stepDegrees) * randomInt(1, 360 / stepDegrees));
    }
}

// The best of the 180 turns by whole degrees (0 .. 179), the first one reaching the largest
// factor winning; then scaled by that factor unless onlyShrink and it fits already.
bool MShape::rotateToFit(double maxWidth, double maxHeight, bool onlyShrink)
{
    const double unturned = fitFactor(size(), maxWidth, maxHeight);
    // A shape without extent cannot be fitted; scaling it by 0 would collapse it.
    if (unturned <= 0 || !std::isfinite(unturned))
        return false;
    if (onlyShrink && unturned >= 1)
        return false;

    double best = unturned;
    int bestStep = 0;
    for (int step = 1; step <= 179; ++step) {
        rotate(MPoint(0, 0), 1);
        const double factor = fitFactor(size(), maxWidth, maxHeight);
        if (factor > best) {
            best = factor;
            bestStep = step;
        }
    }
    rotate(MPoint(0, 0), bestStep - 179);

    if (onlyShrink && best >= 1)
        return false;
    scale(best);
    return best < 1 || (!onlyShrink && best > 1);
}

MPoint MShape::center() const
{
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    if (!bounds(0, 0, minX, maxX, minY, maxY, false))
        return MPoint(0, 0);
    return MPoint((double(minX) + maxX) / 2, (double(minY) + maxY) / 2);
}

void MShape::pinLabels()
{
    CPtrList found;
    collectLabels(found);
    CPtrList::Position position = found.headPosition();
    while (position) {
        MLabel* label = static_cast<MLabel*>(found.next(position));
        label->setReferencePosition(label->anchor());
    }
}
