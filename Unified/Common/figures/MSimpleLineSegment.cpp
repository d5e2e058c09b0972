#include "MSimpleLineSegment.h"

#include "FigureHelpers.h"
#include "CArchive.h"
#include "MException.h"
#include "NumericHelpers.h"
#include "PointPrimitives.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

M_IMPLEMENT_SERIAL(MSimpleLineSegment, "CObject", 1)

namespace {

const double kOnLineTolerance = 1e-11;

} // namespace

MSimpleLineSegment::MSimpleLineSegment(const CString& name) : MGeometryElement(name.text()) {}

MSimpleLineSegment::MSimpleLineSegment(double x1, double y1, double x2, double y2,
                                       const CString& name)
    : MGeometryElement(name.text()), m_start(x1, y1), m_end(x2, y2)
{
}

MSimpleLineSegment::MSimpleLineSegment(const MPoint& start, const MPoint& end, const CString& name)
    : MGeometryElement(name.text()), m_start(start), m_end(end)
{
}

MSimpleLineSegment::MSimpleLineSegment(const MPoint& start, const MVector& direction,
                                       const CString& name)
    : MGeometryElement(name.text()), m_start(start), m_end(start + direction)
{
}

MSimpleLineSegment::MSimpleLineSegment(const MSimpleLineSegment& other)
    : MGeometryElement(other), m_start(other.m_start), m_end(other.m_end)
{
}

MSimpleLineSegment& MSimpleLineSegment::operator=(const MSimpleLineSegment& other)
{
    assignElement(other);
    m_start = other.m_start;
    m_end = other.m_end;
    return *this;
}

MSimpleLineSegment::~MSimpleLineSegment() = default;

// element part, int32 schema 1, start (MPoint form), end (MPoint form)
void MSimpleLineSegment::serialize(CArchive& ar)
{
    MGeometryElement::serialize(ar);
    if (ar.isStoring()) {
        ar << qint32(1);
    } else {
        qint32 schema = 0;
        ar >> schema;
        if (schema > 1)
            throwLoadingFutureVersion();
    }
    m_start.serialize(ar);
    m_end.serialize(ar);
}

MSimpleLineSegment* MSimpleLineSegment::clone() const
{
    return new MSimpleLineSegment(*this);
}

void MSimpleLineSegment::scale(double factor)
{
    m_start.setXY(m_start.x * factor, m_start.y * factor);
    m_end.setXY(m_end.x * factor, m_end.y * factor);
}

void MSimpleLineSegment::rotate(MPoint centre, double degrees)
{
    m_start = rotatePointAbout(m_start, centre, degrees);
    m_end = rotatePointAbout(m_end, centre, degrees);
}

void MSimpleLineSegment::translateBy(double dx, double dy)
{
    m_start.setXY(m_start.x + dx, m_start.y + dy);
    m_end.setXY(m_end.x + dx, m_end.y + dy);
}

void MSimpleLineSegment::reflect(const MSimpleLineSegment& mirror)
{
    m_start = mirror.reflectPoint(m_start);
    m_end = mirror.reflectPoint(m_end);
}

void MSimpleLineSegment::rotate3D(double z, double angleX, double angleY)
{
    m_start = projectRotatedPoint(m_start, z, angleX, angleY);
    m_end = projectRotatedPoint(m_end, z, angleX, angleY);
}

void MSimpleLineSegment::mapToBasis(const MVector& u, const MVector& v)
{
    m_start = pointFromBasis(m_start.x, m_start.y, u, v);
    m_end = pointFromBasis(m_end.x, m_end.y, u, v);
}

QSize MSimpleLineSegment::paint(QPainter* painter, const QPoint& origin, bool measureOnly) const
{
    if (!measureOnly && painter) {
        const QPoint from(saturateToInt(qint64(truncToInt(m_start.x)) + origin.x()),
                          saturateToInt(qint64(truncToInt(m_start.y)) + origin.y()));
        const QPoint to(saturateToInt(qint64(truncToInt(m_end.x)) + origin.x()),
                        saturateToInt(qint64(truncToInt(m_end.y)) + origin.y()));
        const QPen previous = painter->pen();
        painter->setPen(style().pen(0));
        painter->drawLine(from, to);
        painter->setPen(previous);
    }
    return QSize(saturateToInt(qint64(truncToInt(std::fabs(m_start.x - m_end.x))) + 1),
                 saturateToInt(qint64(truncToInt(std::fabs(m_start.y - m_end.y))) + 1));
}

bool MSimpleLineSegment::bounds(int x, int y, int& minX, int& maxX, int& minY, int& maxY,
                                bool) const
{
    minX = truncToInt(std::min(x + m_start.x, x + m_end.x));
    maxX = truncToInt(std::max(x + m_start.x, x + m_end.x));
    minY = truncToInt(std::min(y + m_start.y, y + m_end.y));
    maxY = truncToInt(std::max(y + m_start.y, y + m_end.y));
    return true;
}

// (s.x * 100000 + s.y) + (e.x * 100000 + e.y) of the end points snapped to whole units
int MSimpleLineSegment::positionSignature()
{
    const MPoint s = snapToGrid(m_start, 1, 1);
    const MPoint e = snapToGrid(m_end, 1, 1);
    return roundToInt((s.x * 100000 + s.y) + (e.x * 100000 + e.y));
}

void MSimpleLineSegment::swapEnds()
{
    swapPointValues(m_start, m_end);
}

MPoint MSimpleLineSegment::midpoint() const
{
    return MPoint((m_start.x + m_end.x) * 0.5, (m_start.y + m_end.y) * 0.5);
}

double MSimpleLineSegment::length() const
{
    return pointDistance(m_start, m_end);
}

MPoint MSimpleLineSegment::pointAt(double t) const
{
    return m_start + MVector(m_start, m_end) * t;
}

MVector MSimpleLineSegment::direction() const
{
    return MVector(m_start, m_end).normalized();
}

void MSimpleLineSegment::extendStart(double d)
{
    m_start = m_start + direction() * -d;
}

void MSimpleLineSegment::extendEnd(double d)
{
    m_end = m_end + direction() * d;
}

// The image is the foot of the perpendicular plus the step from p to it. Projecting on the unit
// direction gives the same point as turning p's direction about the mirror's, and mirrors in
// the axes come out exact, so flipping twice restores every coordinate.
MPoint MSimpleLineSegment::reflectPoint(const MPoint& p) const
{
    MVector d = direction();
    if (d.x == 0 && d.y == 0)
        d = MVector(1, 0);
    const MVector v(m_start, p);
    const double along = v.x * d.x + v.y * d.y;
    const MPoint foot(m_start.x + d.x * along, m_start.y + d.y * along);
    return MPoint(foot.x + (foot.x - p.x), foot.y + (foot.y - p.y));
}

MPoint MSimpleLineSegment::footOf(const MPoint& p) const
{
    const MVector d = direction();
    if (d.x == 0 && d.y == 0)
        return MPoint(0, 0);
    const MVector v(m_start, p);
    const double along = v.x * d.x + v.y * d.y;
    return MPoint(m_start.x + d.x * along, m_start.y + d.y * along);
}

// |(y1 - y2)(x1 - px) - (x1 - x2)(y1 - py)| / sqrt((y1 - y2)^2 + (x1 - x2)^2)
double MSimpleLineSegment::distanceToLine(MPoint p) const
{
    const double dy = m_start.y - m_end.y;
    const double dx = m_start.x - m_end.x;
    const double denominator = std::sqrt(dy * dy + dx * dx);
    // A segment of length 0 has no line; its distance is the distance to the point it is.
    if (denominator == 0)
        return pointDistance(m_start, p);
    return std::fabs(dy * (m_start.x - p.x) - dx * (m_start.y - p.y)) / denominator;
}

bool MSimpleLineSegment::containsPoint(MPoint p) const
{
    if (!equalWithin(distanceToLine(p), 0, kOnLineTolerance))
        return false;
    const double l = length();
    return pointDistance(m_start, p) <= l && pointDistance(m_end, p) <= l;
}

bool MSimpleLineSegment::isOnLeftSide(MPoint p) const
{
    double a = direction().angle();
    double b = MVector(m_start, p).angle();
    orderAngleRange(a, b);
    return a < b && b < a + 180;
}

bool MSimpleLineSegment::isSameSegment(const MSimpleLineSegment& other) const
{
    const MVector s(m_start);
    const MVector e(m_end);
    return (s.isEqual(other.m_start) && e.isEqual(other.m_end)) ||
           (s.isEqual(other.m_end) && e.isEqual(other.m_start));
}
