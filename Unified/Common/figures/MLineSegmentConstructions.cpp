// The constructions drawn from a line segment: heights, perpendiculars, the perpendicular
// bisector, extensions toward a point and parallels, with the compass arcs that construct them.

#include "MLineSegment.h"

#include "AngleHelpers.h"
#include "Angles.h"
#include "LineCalculations.h"
#include "MPointElement.h"
#include "MSimpleArc.h"
#include "MSimpleCircle.h"
#include "MSimpleLineSegment.h"
#include "RandomNumbers.h"
#include "WideWorkStyle.h"

#include <algorithm>
#include <cmath>

namespace {

// Heights of triangles and quadrilaterals: red, dashed with a square cap and a bevel join.
MElementStyle heightStyle()
{
    MElementStyle style;
    style.setColor(255, 255);
    style.setLineStyle(0x1101);
    return style;
}

// A base extended to a foot outside it runs this far past the foot; a bracket at such a foot
// leans on the segment's end only when that end is farther than kBracketRoom from the foot.
const double kFootOvershoot = 210;
const double kBracketRoom = 154;
// A perpendicular shorter than this on both sides of its foot has no room for a bracket.
const double kPerpendicularBracketRoom = 210;

MVector unitFromTo(const MPoint& from, const MPoint& to)
{
    return MVector(from, to).normalized();
}

} // namespace

MLineSegment* MLineSegment::addAltitude(MPoint p, bool bracket, const CString& name, double scale)
{
    if (!baseSegment())
        return nullptr;
    const MPoint start = startPoint();
    const MPoint end = endPoint();
    const MPoint foot = footOf(p);
    const MElementStyle style = heightStyle();

    auto* height = new MLineSegment(p, foot, name);
    height->setStyle(style);
    addElement(height);

    const double toStart = pointDistance(foot, start);
    const double toEnd = pointDistance(foot, end);
    // The sum of the distances to the ends exceeds the length only for a foot outside the
    // segment; 1 % keeps rounding from extending a base to a foot that sits on an end.
    const bool outside = length() * 1.01 < toStart + toEnd;

    MLineSegment* extension = nullptr;
    MPoint extensionEnd;
    double toNearEnd = 0;
    MPoint nearEnd;
    if (outside) {
        nearEnd = toEnd < toStart ? end : start;
        toNearEnd = pointDistance(nearEnd, foot);
        extensionEnd = nearEnd + unitFromTo(nearEnd, foot) * (toNearEnd + kFootOvershoot);
        extension = new MLineSegment(nearEnd, extensionEnd, name + " Base Extension");
        extension->setStyle(style);
    }
    if (bracket) {
        MPoint armB;
        if (outside)
            armB = toNearEnd > kBracketRoom ? nearEnd : extensionEnd;
        else
            armB = toEnd < toStart ? start : end;
        addRightAngleBracket(p, foot, armB, scale, style.colorRef(), name + " Right Angle Bracket");
    }
    if (extension)
        addElement(extension);
    return height;
}

MLineSegment* MLineSegment::addPerpendicularAt(double leftLength, double rightLength, double t,
                                               bool bracket, const CString& name)
{
    if (!baseSegment())
        return nullptr;
    const MVector d = direction();
    const MPoint foot = pointAt(t);
    const MPoint right = foot + d.rotated(-90) * rightLength;
    const MPoint left = foot + d.rotated(90) * leftLength;

    auto* perpendicular = new MLineSegment(right, left, name);
    addElement(perpendicular);

    if (bracket) {
        // The bracket leans on the farther end and on the longer part of the perpendicular.
        const MPoint armA = t >= 0.5 ? startPoint() : endPoint();
        if (rightLength > leftLength && rightLength > kPerpendicularBracketRoom)
            addRightAngleBracket(armA, foot, right, 1.0, 0, name + " Right Angle Bracket");
        else if (leftLength >= rightLength && leftLength > kPerpendicularBracketRoom)
            addRightAngleBracket(armA, foot, left, 1.0, 0, name + " Right Angle Bracket");
    }
    return perpendicular;
}

MLineSegment* MLineSegment::perpendicularBisector(bool withArcs)
{
    const double a = length();
    const MPoint start = startPoint();
    const MPoint end = endPoint();
    const MPoint middle = midpoint();
    // Compass opened to 1.2 times half the segment: the arcs from both ends cross at h from the
    // middle.
    const double radius = 0.6 * a;
    const double h = std::sqrt(std::max(0.0, radius * radius - 0.25 * a * a));
    const MVector v = direction().rotated(90) * h;

    if (withArcs) {
        addCompassArc(start, middle + v, CString());
        addCompassArc(start, middle - v, CString());
        addCompassArc(end, middle + v, CString());
        addCompassArc(end, middle - v, CString());
    }
    auto* bisector = new MLineSegment(middle + v, middle - v, CString());
    bisector->setStyle(MElementStyle::workStyle());
    bisector->extendStart(h / 5);
    bisector->extendEnd(h / 5);
    addElement(bisector);
    return bisector;
}

MLineSegment* MLineSegment::extendToward(MPoint p, double overshoot, bool extendBase)
{
    const MPoint start = startPoint();
    const MPoint end = endPoint();
    const MVector towardStart = unitFromTo(end, start) * overshoot;
    const MPoint target =
        pointDistance(end, p) > pointDistance(start, p) ? p + towardStart : p - towardStart;
    if (containsPoint(target))
        return nullptr;

    const bool nearStart = pointDistance(end, target) > pointDistance(start, target);
    if (extendBase) {
        if (nearStart)
            extendStart(pointDistance(start, target));
        else
            extendEnd(pointDistance(end, target));
        return nullptr;
    }
    auto* extension = new MLineSegment(nearStart ? start : end, target, CString());
    addElement(extension);
    return extension;
}

MLineSegment* MLineSegment::addPerpendicularFrom(const MPoint& p, bool tight)
{
    const MPoint mirror = reflectPoint(p);
    // The foot is where the line from p to its mirror image crosses the base's line; the
    // crossing is wanted also when it lies beyond the base, which the construction then extends.
    // Lines that do not cross (no base, p on a vertical base) leave it at (0, 0).
    MPoint foot;
    if (const MSimpleLineSegment* base = baseSegment())
        segmentIntersection(*base, MSimpleLineSegment(p, mirror, CString()), foot);

    const double b = pointDistance(p, foot);
    // A compass opened to 1.15 b around p cuts the line at e on either side of the foot.
    const double e = std::sqrt(std::max(0.0, 1.15 * 1.15 * b * b - b * b));
    const MVector u = MVector(p, foot).rotated(90).normalized();

    const double reach = tight ? 1.2 * e : 180;
    const bool footOnSegment = containsPoint(foot);
    for (const double sign : {1.0, -1.0}) {
        const MPoint x = foot + u * (sign * reach);
        const bool covered = tight ? (containsPoint(x) && footOnSegment) : footOnSegment;
        if (covered)
            continue;
        if (MLineSegment* extension = extendToward(x, 0, false))
            extension->setStyle(MElementStyle::auxiliaryStyle());
    }

    const MVector w = u * e;
    addCompassArc(p, foot + w, CString());
    addCompassArc(p, foot - w, CString());
    addCompassArc(foot + w, mirror, CString());
    addCompassArc(foot - w, mirror, CString());

    auto* perpendicular = new MLineSegment(p, foot, CString());
    perpendicular->setStyle(MElementStyle::workStyle());
    addElement(perpendicular);
    return perpendicular;
}

MLineSegment* MLineSegment::addPerpendicularAtEnd(int end, bool showConstruction)
{
    const bool atStart = end == 1;
    const MVector d = direction();
    const double fullLength = length();
    const MPoint a = atStart ? startPoint() : endPoint();
    // The circle's centre lies about 45 degrees off the segment, inside its reach, so the circle
    // through the end crosses the line a second time; the jitter makes each worksheet differ.
    const MVector u = d.rotated(atStart ? 45 : 135).rotated(randomInt(-5, 5));
    const double h = randomInt(20, 50) * fullLength / 100;
    const MPoint centre = a + u * h;

    const double theta = degreesToRadians(angleAtVertex(midpoint(), a, centre));
    const double r = 2 * h * std::cos(theta);
    const MPoint second = atStart ? a + d * r : a - d * r;
    // The point opposite the second crossing: the angle at the end is a right angle (Thales).
    const double s = std::sqrt(std::max(0.0, 4 * h * h - r * r));
    const MPoint top = a + d.rotated(90) * s;

    if (showConstruction) {
        auto* dot = new MPointElement(centre, CString());
        // The centre of the Thales circle is a construction point: a thick dashed dot.
        dot->style() = wideWorkStyle();
        addElement(dot);
        auto* circle = new MSimpleCircle(centre, h, CString());
        circle->style() = MElementStyle::workStyle();
        addElement(circle);
        auto* diameter = new MSimpleLineSegment(second, top, CString());
        diameter->extendEnd(fullLength / 10);
        diameter->style() = MElementStyle::workStyle();
        addElement(diameter);
    }
    auto* perpendicular = new MLineSegment(a, top, CString());
    perpendicular->extendEnd(fullLength / 10);
    addElement(perpendicular);
    return perpendicular;
}

MLineSegment* MLineSegment::addPerpendicularThrough(const MPoint& p, bool showConstruction)
{
    const MVector d = direction();
    const double nearest = std::min(pointDistance(startPoint(), p), pointDistance(endPoint(), p));
    const double s = randomInt(90, 100) * nearest / 100;
    const MPoint b1 = p + d * s;
    const MPoint b2 = p - d * s;
    if (showConstruction) {
        addCompassArc(p, b1, CString());
        addCompassArc(p, b2, CString());
    }
    // The perpendicular through p is the perpendicular bisector of a chord centred on p; the
    // chord itself is not drawn.
    MLineSegment chord(b1, b2, CString());
    MLineSegment* bisector = chord.perpendicularBisector(showConstruction);
    chord.deleteElement(chord.baseSegment());
    takeElements(chord);
    return bisector;
}

MLineSegment* MLineSegment::addParallelThrough(const MPoint& p, bool showConstruction)
{
    const MPoint start = startPoint();
    const MPoint end = endPoint();
    const MVector d = direction();
    const double fullLength = length();
    const MPoint foot = footOf(p);
    const bool nearStart = pointDistance(end, p) > pointDistance(start, p);
    // The transversal meets the line a fifth of the segment from the foot, toward its inside.
    const MPoint g = nearStart ? foot + d * (fullLength / 5) : foot - d * (fullLength / 5);

    if (showConstruction) {
        auto* transversal = new MSimpleLineSegment(g, p, CString());
        transversal->style() = MElementStyle::workStyle();
        transversal->extendEnd(0.6 * transversal->length());
        addElement(transversal);

        // Equal arcs at G and at p copy the angle between the line and the transversal.
        const double r = randomInt(45, 55) * pointDistance(g, p) / 100;
        const double a1 = MVector(foot, g).angle();
        const double a2 = MVector(g, p).angle();
        const double from = (nearStart ? a1 : a2) - 8;
        const double to = (nearStart ? a2 : a1) + 8;
        auto* arcAtG = new MSimpleArc(g, r, from, to, CString(), true);
        arcAtG->style() = MElementStyle::arcStyle();
        addElement(arcAtG);
        auto* arcAtP = new MSimpleArc(p, r, from, to, CString(), true);
        arcAtP->style() = MElementStyle::arcStyle();
        addElement(arcAtP);
        addCompassArc(p + unitFromTo(g, p) * r, p + unitFromTo(foot, g) * r, CString());
    }
    const MVector shift(foot, p);
    auto* parallel = new MLineSegment(start + shift, end + shift, CString());
    parallel->setStyle(MElementStyle::workStyle());
    addElement(parallel);
    return parallel;
}
