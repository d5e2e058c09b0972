/*
 * Wraps one plain segment, kept as the shape's first child, and answers geometry questions by
 * forwarding them to it. Arrowheads, marks, ticks, dots and extensions become further children,
 * placed from the segment's ends, direction and line width as they are at the time of the call.
 * Nothing here moves them when the segment changes later, so set its ends and width before
 * decorating it. A trimming arrow shortens the segment itself, so whatever is added afterwards is
 * measured from the shortened line.
 */
#include "MLineSegment.h"

#include "Angles.h"
#include "CArchive.h"
#include "LineCalculations.h"
#include "MPointElement.h"
#include "MSimpleLineSegment.h"
#include "MSimplePolygon.h"
#include "NumericHelpers.h"

M_IMPLEMENT_SERIAL(MLineSegment, "MShape", 1)

namespace {

// How far an arrowhead's tip stands beyond the end of a line drawn with width w, and how much
// farther in a trimmed line is shortened, so the tip lands inside the old end.
double arrowTipOffset(int width)
{
    // Width 8 gives an offset of 14.
    return 1.75 * width;
}
const double kArrowTrimExtra = 18;

// Steps between the chevrons of parallel marks and between ticks, at scale 1.
const double kMarkStep = 115;
const double kTickStep = 70;

// An extension starts this far inside the segment, so the two lines overlap without a gap.
const double kExtensionOverlap = 10;

// The shape and the segment inside it carry different names: for "AB" the shape is "AB Group" and
// the segment stays "AB".
CString groupNameFor(const CString& name)
{
    return name + " Group";
}

} // namespace

// Adds no segment, so lengths read 0, points and directions read as default values, and the
// setters do nothing until a base is loaded or assigned.
MLineSegment::MLineSegment(const CString& name) : MShape(groupNameFor(name).text()) {}

MLineSegment::MLineSegment(double x1, double y1, double x2, double y2, const CString& name)
    : MShape(groupNameFor(name).text())
{
    // The base must be the first element added, because baseSegment looks for it only at index 0.
    addElement(new MSimpleLineSegment(x1, y1, x2, y2, name));
    m_hasBase = true;
}

MLineSegment::MLineSegment(const MPoint& start, const MPoint& end, const CString& name)
    : MShape(groupNameFor(name).text())
{
    addElement(new MSimpleLineSegment(start, end, name));
    m_hasBase = true;
}

MLineSegment::MLineSegment(const MLineSegment& other) : MShape("")
{
    assign(other);
    // The flag has to travel with the children; a copy that held the segment without it would
    // answer as if it had no base.
    m_hasBase = other.m_hasBase;
}

MLineSegment& MLineSegment::operator=(const MLineSegment& other)
{
    if (this != &other) {
        assign(other);
        m_hasBase = other.m_hasBase;
    }
    return *this;
}

MLineSegment* MLineSegment::clone() const
{
    return new MLineSegment(*this);
}

// MShape form (element part, shape schema, children, mode), then int32 schema 1.
void MLineSegment::serialize(CArchive& ar)
{
    // Cleared before the children are read, so a load that breaks off midway leaves a shape that
    // reports no base.
    if (ar.isLoading())
        m_hasBase = false;
    serializeShapeWithSchema(ar, 1);
    // The flag is derived from the loaded children: a plain segment in first place counts as the
    // base, anything else there means none.
    if (ar.isLoading())
        m_hasBase = dynamic_cast<MSimpleLineSegment*>(elementAt(0)) != nullptr;
}

// Null when the shape has no base. The flag is checked before the cast, so a plain segment that
// merely happens to be the first child is not taken for one.
MSimpleLineSegment* MLineSegment::baseSegment() const
{
    if (!m_hasBase)
        return nullptr;
    return dynamic_cast<MSimpleLineSegment*>(elementAt(0));
}

MPoint MLineSegment::startPoint() const
{
    const MSimpleLineSegment* base = baseSegment();
    return base ? base->startPoint() : MPoint();
}

MPoint MLineSegment::endPoint() const
{
    const MSimpleLineSegment* base = baseSegment();
    return base ? base->endPoint() : MPoint();
}

void MLineSegment::setStartPoint(const MPoint& p)
{
    if (MSimpleLineSegment* base = baseSegment())
        base->setStartPoint(p);
}

void MLineSegment::setEndPoint(const MPoint& p)
{
    if (MSimpleLineSegment* base = baseSegment())
        base->setEndPoint(p);
}

MPoint MLineSegment::midpoint() const
{
    const MSimpleLineSegment* base = baseSegment();
    return base ? base->midpoint() : MPoint();
}

MPoint MLineSegment::pointAt(double t) const
{
    const MSimpleLineSegment* base = baseSegment();
    return base ? base->pointAt(t) : MPoint();
}

double MLineSegment::length() const
{
    const MSimpleLineSegment* base = baseSegment();
    return base ? base->length() : 0;
}

MVector MLineSegment::direction() const
{
    const MSimpleLineSegment* base = baseSegment();
    return base ? base->direction() : MVector();
}

void MLineSegment::extendStart(double d)
{
    if (MSimpleLineSegment* base = baseSegment())
        base->extendStart(d);
}

void MLineSegment::extendEnd(double d)
{
    if (MSimpleLineSegment* base = baseSegment())
        base->extendEnd(d);
}

void MLineSegment::swapEnds()
{
    if (MSimpleLineSegment* base = baseSegment())
        base->swapEnds();
}

double MLineSegment::distanceTo(const MPoint& p) const
{
    const MSimpleLineSegment* base = baseSegment();
    return base ? base->distanceToLine(p) : 0;
}

bool MLineSegment::containsPoint(const MPoint& p) const
{
    const MSimpleLineSegment* base = baseSegment();
    return base && base->containsPoint(p);
}

// 1 when the base reports the point on its left side, otherwise 0; 0 is also the answer without a
// base.
int MLineSegment::sideOf(const MPoint& p) const
{
    const MSimpleLineSegment* base = baseSegment();
    return base && base->isOnLeftSide(p) ? 1 : 0;
}

MPoint MLineSegment::reflectPoint(const MPoint& p) const
{
    const MSimpleLineSegment* base = baseSegment();
    return base ? base->reflectPoint(p) : MPoint();
}

MPoint MLineSegment::footOf(const MPoint& p) const
{
    const MSimpleLineSegment* base = baseSegment();
    return base ? base->footOf(p) : MPoint();
}

bool MLineSegment::intersect(const MLineSegment& other, MPoint& out) const
{
    const MSimpleLineSegment* base = baseSegment();
    const MSimpleLineSegment* otherBase = other.baseSegment();
    if (!base || !otherBase)
        return false;
    // segmentIntersection also writes the crossing of the lines when it lies outside a segment;
    // callers here are promised out only on success.
    MPoint crossing = out;
    if (!segmentIntersection(*base, *otherBase, crossing))
        return false;
    out = crossing;
    return true;
}

CString MLineSegment::partName(const char* suffix) const
{
    return name() + suffix;
}

// A quarter turn of the direction; the two values of side give opposite vectors.
MVector MLineSegment::sideNormal(bool side) const
{
    return direction().rotated(side ? 90 : -90);
}

MSimplePolygon* MLineSegment::addStartArrow(double size, bool trim)
{
    MSimpleLineSegment* base = baseSegment();
    if (!base)
        return nullptr;
    // Read once, so a later change of line width does not move the arrowhead.
    const double offset = arrowTipOffset(base->style().width());
    const MVector d = base->direction();
    // The line is shortened first and the tip measured from its new start. With width 8 the offset
    // is 14: the start moves in by 32 and the tip lies 14 back out, 18 inside the old start.
    // Untrimmed, the tip stands 14 beyond the start.
    if (trim)
        base->setStartPoint(base->startPoint() + d * (offset + kArrowTrimExtra));
    const MPoint tip = base->startPoint() - d * offset;
    return addArrowhead(tip, -d, size, partName(" Point 1 Arrow"));
}

MSimplePolygon* MLineSegment::addEndArrow(double size, bool trim)
{
    MSimpleLineSegment* base = baseSegment();
    if (!base)
        return nullptr;
    const double offset = arrowTipOffset(base->style().width());
    const MVector d = base->direction();
    if (trim)
        base->setEndPoint(base->endPoint() - d * (offset + kArrowTrimExtra));
    // Mirror image of the start arrow: the tip lies beyond the end along the direction, measured
    // after any trim.
    const MPoint tip = base->endPoint() + d * offset;
    return addArrowhead(tip, d, size, partName(" Point 2 Arrow"));
}

// Returns only the end arrowhead; the start one is added but not handed back. With trim, both ends
// of the base move in.
MSimplePolygon* MLineSegment::addArrows(double size, bool trim)
{
    addStartArrow(size, trim);
    return addEndArrow(size, trim);
}

void MLineSegment::addMarks(int count, double t, double scale, MVector direction, int rgb)
{
    const MSimpleLineSegment* base = baseSegment();
    if (!base)
        return;
    // A zero vector asks for the default direction. Any other vector is used as given, without
    // normalizing, so its length also scales the spacing of the marks.
    if (direction.isEqual(MVector(0, 0))) {
        // Marks on parallel lines must all point the same way whichever end a line was drawn
        // from, so a default direction is always one of angle 0 up to 180.
        direction = base->direction();
        if (normalizeDegrees(direction.angle()) >= 180)
            direction = -direction;
    }
    direction *= kMarkStep * scale;
    // Each chevron reaches about half a step back from its tip, hence the extra half step.
    MPoint position = pointAt(t) - direction * ((count - 0.5) / 2) + direction * 0.5;
    for (int i = 1; i <= count; ++i) {
        CString markName;
        markName.format("%s Mark %i", name().text(), i);
        MSimplePolygon* mark = addMarkTriangle(position, direction, scale, markName);
        mark->style().setColor(rgb, 255);
        position = position + direction;
    }
}

void MLineSegment::addTicks(int count, double t, double scale, int rgb, MVector direction)
{
    const MSimpleLineSegment* base = baseSegment();
    if (!base)
        return;
    // The ticks are spaced along the base whatever direction is passed; that argument only goes to
    // addTick for the shape of each tick.
    const MVector step = base->direction() * (kTickStep * scale);
    if (direction.isEqual(MVector(0, 0)))
        direction = base->direction();
    direction *= kTickStep * scale;
    // Dividing by 2.0 keeps the half steps: two ticks at scale 1 sit at -35 and 35 from the point
    // at t, three at -70, 0 and 70.
    MPoint position = pointAt(t) - step * ((count - 1) / 2.0);
    for (int i = 1; i <= count; ++i) {
        CString tickName;
        tickName.format("%s Tick %i", name().text(), i);
        MSimpleLineSegment* tick = addTick(position, direction, scale, tickName);
        tick->style().setColor(rgb, 255);
        position = position + step;
    }
}

MPointElement* MLineSegment::addDot(const MPoint& at, int width, const CString& name)
{
    auto* dot = new MPointElement(at, name);
    // A width of 0 leaves the dot the width it was constructed with.
    if (!almostEqual(width, 0, 4))
        dot->style().setWidth(width);
    addElement(dot);
    return dot;
}

MPointElement* MLineSegment::addPointAt(double t, int width, const CString& name)
{
    return addDot(pointAt(t), width, name);
}

MPointElement* MLineSegment::addStartPoint(int width)
{
    return addDot(startPoint(), width, partName(" Point 1"));
}

MPointElement* MLineSegment::addEndPoint(int width)
{
    return addDot(endPoint(), width, partName(" Point 2"));
}

MPointElement* MLineSegment::addEndPoints(int width)
{
    addStartPoint(width);
    return addEndPoint(width);
}

// Adds a nested line that runs outward from the start; the base keeps its ends, so length and
// midpoint do not change. A length of 200 makes a line of 210, counting the overlap. Its own end
// point is the outer one, so an end arrow on the returned line sits at the far tip.
MLineSegment* MLineSegment::addStartExtension(double length)
{
    const MSimpleLineSegment* base = baseSegment();
    if (!base)
        return nullptr;
    const MVector d = base->direction();
    const MPoint start = base->startPoint();
    auto* extension =
        new MLineSegment(start + d * kExtensionOverlap, start - d * length, CString());
    // The nested line has a style on the shape and another on its segment; both are copied so that
    // it matches this line.
    extension->style() = style();
    extension->baseSegment()->style() = base->style();
    addElement(extension);
    return extension;
}

// Counterpart of addStartExtension at the other end; here too the returned line's end point is the
// outer one.
MLineSegment* MLineSegment::addEndExtension(double length)
{
    const MSimpleLineSegment* base = baseSegment();
    if (!base)
        return nullptr;
    const MVector d = base->direction();
    const MPoint end = base->endPoint();
    auto* extension = new MLineSegment(end - d * kExtensionOverlap, end + d * length, CString());
    extension->style() = style();
    extension->baseSegment()->style() = base->style();
    addElement(extension);
    return extension;
}
