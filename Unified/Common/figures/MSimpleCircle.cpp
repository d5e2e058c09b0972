/*
 * Represents a circle by its centre and radius alone and derives drawing, bounds, signature and
 * tangents from those two values. Scaling changes both; the other transformations move just the
 * centre, so the shape stays a circle even under a mapping that would flatten or skew it. Drawing
 * may enlarge a tiny circle for visibility, but the stored radius, and with it the bounds and
 * comparisons, is not affected.
 */
#include "MSimpleCircle.h"

#include "Angles.h"
#include "CArchive.h"
#include "MException.h"
#include "MSimpleLineSegment.h"
#include "NumericHelpers.h"
#include "PointPrimitives.h"

#include <QPainter>

#include <cmath>

M_IMPLEMENT_SERIAL(MSimpleCircle, "CObject", 1)

MSimpleCircle::MSimpleCircle(const CString& name) : MGeometryElement(name.text()) {}

MSimpleCircle::MSimpleCircle(double cx, double cy, double radius, const CString& name)
    : MGeometryElement(name.text()), m_center(cx, cy), m_radius(radius)
{
}

MSimpleCircle::MSimpleCircle(const MPoint& centre, double radius, const CString& name)
    : MGeometryElement(name.text()), m_center(centre), m_radius(radius)
{
}

MSimpleCircle::MSimpleCircle(const MSimpleCircle& other)
    : MGeometryElement(other), m_center(other.m_center), m_radius(other.m_radius)
{
}

MSimpleCircle& MSimpleCircle::operator=(const MSimpleCircle& other)
{
    assignElement(other);
    m_center = other.m_center;
    m_radius = other.m_radius;
    return *this;
}

MSimpleCircle::~MSimpleCircle() = default;

// element part, int32 schema 1, double radius, centre (MPoint form)
void MSimpleCircle::serialize(CArchive& ar)
{
    MGeometryElement::serialize(ar);
    if (ar.isStoring()) {
        ar << qint32(1) << m_radius;
    } else {
        qint32 schema = 0;
        ar >> schema;
        // The schema is tested before the radius is read, because a later layout could not be read
        // in this order. The centre follows the radius in both directions, and its own serialize
        // handles loading and storing.
        if (schema > 1)
            throwLoadingFutureVersion();
        ar >> m_radius;
    }
    m_center.serialize(ar);
}

MSimpleCircle* MSimpleCircle::clone() const
{
    return new MSimpleCircle(*this);
}

void MSimpleCircle::scale(double factor)
{
    // With factor -2 a centre of (3, 1) and radius 5 become (-6, -2) and 10.
    m_center.setXY(m_center.x * factor, m_center.y * factor);
    // A negative radius would draw as a dot and give bounds turned inside out.
    m_radius *= std::fabs(factor);
}

void MSimpleCircle::rotate(MPoint centre, double degrees)
{
    m_center = rotatePointAbout(m_center, centre, degrees);
}

void MSimpleCircle::translateBy(double dx, double dy)
{
    m_center.setXY(m_center.x + dx, m_center.y + dy);
}

void MSimpleCircle::reflect(const MSimpleLineSegment& mirror)
{
    m_center = mirror.reflectPoint(m_center);
}

void MSimpleCircle::rotate3D(double z, double angleX, double angleY)
{
    m_center = projectRotatedPoint(m_center, z, angleX, angleY);
}

void MSimpleCircle::mapToBasis(const MVector& u, const MVector& v)
{
    // The centre's coordinates are taken as coordinates in the basis u, v. The radius is not
    // adapted, even when u and v are not of unit length.
    m_center = pointFromBasis(m_center.x, m_center.y, u, v);
}

QSize MSimpleCircle::paint(QPainter* painter, const QPoint& origin, bool measureOnly) const
{
    if (!measureOnly && painter) {
        const QPen pen = style().pen(0);
        // The enlargement works on a local copy: with a pen of width 6 a radius of 2 is drawn as 3
        // while m_radius stays 2.
        double r = m_radius;
        if (2 * m_radius < pen.width())
            r = pen.width() / 2;
        const double cx = origin.x() + m_center.x;
        const double cy = origin.y() + m_center.y;
        painter->save();
        painter->setPen(pen);
        // Without this the brush already set on the painter would fill the circle; save and
        // restore keep both changes from later drawing.
        painter->setBrush(Qt::NoBrush);
        painter->drawEllipse(QRectF(cx - r, cy - r, 2 * r, 2 * r));
        painter->restore();
    }
    return size();
}

bool MSimpleCircle::bounds(int x, int y, int& minX, int& maxX, int& minY, int& maxY,
                           bool withPen) const
{
    // The offset is added before the conversion to whole units, so the fraction of the full sum is
    // what gets cut: x = 10, centre 0.5 and radius 3 give 7 and 13.
    qint64 left = truncToInt(x + m_center.x - m_radius);
    qint64 right = truncToInt(x + m_center.x + m_radius);
    qint64 bottom = truncToInt(y + m_center.y - m_radius);
    qint64 top = truncToInt(y + m_center.y + m_radius);
    if (withPen) {
        const qint64 half = style().width() / 2;
        left -= half;
        right += half;
        bottom -= half;
        top += half;
    }
    minX = saturateToInt(left);
    maxX = saturateToInt(right);
    minY = saturateToInt(bottom);
    maxY = saturateToInt(top);
    return true;
}

// radius (whole units) + c.y * 913 + c.x * 1710003 of the centre snapped to whole units
int MSimpleCircle::positionSignature()
{
    const MPoint c = snapToGrid(m_center, 1, 1);
    // Centre (2, 3) and radius 5 give 5 + 2739 + 3420006 = 3422750. Different circles can share a
    // value: radius 914 at y = 0 matches radius 1 at y = 1.
    return roundToInt(roundToMultiple(m_radius, 1.0) + c.y * 913 + c.x * 1710003);
}

// The tangent touches where the radius makes the angle acos(r / d) with the line to `from`.
bool MSimpleCircle::tangentPoint(MPoint from, MPoint& touch, bool clockwise) const
{
    MVector v(m_center, from);
    const double d = v.length();
    // Written as a negation so that a NaN distance is refused as well; it also keeps m_radius / d
    // below 1 for acos.
    if (!(d > m_radius))
        return false;
    const double a = radiansToDegrees(std::acos(m_radius / d));
    // The radius to the touching point is perpendicular to the tangent, so r / d is the cosine of
    // the angle at the centre. For radius 3 at the origin and from = (5, 0), the angle is about
    // 53.13 degrees and (3, 0) turns into (1.8, 2.4).
    v = v.normalized() * m_radius;
    v = v.rotated(clockwise ? -a : a);
    touch = m_center + v;
    return true;
}

bool MSimpleCircle::isSameCircle(const MSimpleCircle& other) const
{
    return m_radius == other.m_radius && MVector(m_center).isEqual(other.m_center);
}
