/*
 * Keeps a dot as one location plus the width and brush of its inherited style, and draws,
 * measures, transforms and archives it. The transformations replace only the location, so the dot
 * keeps its diameter. Painting and bounds both work from the truncated location and the style
 * width, and so have to change together.
 */
#include "MPointElement.h"

#include "CArchive.h"
#include "MException.h"
#include "MSimpleLineSegment.h"
#include "NumericHelpers.h"
#include "PointPrimitives.h"

#include <QPainter>

M_IMPLEMENT_SERIAL(MPointElement, "CObject", 1)

namespace {

// In layout units of 1440 to the inch, 72 is a twentieth of an inch.
const int kDotWidth = 72;

} // namespace

MPointElement::MPointElement(const CString& name) : MGeometryElement(name.text())
{
    style().setWidth(kDotWidth);
    style().setLineStyle(0x2000);
}

MPointElement::MPointElement(double x, double y, const CString& name)
    : MGeometryElement(name.text()), m_location(x, y)
{
    style().setWidth(kDotWidth);
    style().setLineStyle(0x2000);
}

MPointElement::MPointElement(const MPoint& location, const CString& name)
    : MGeometryElement(name.text()), m_location(location)
{
    style().setWidth(kDotWidth);
}

MPointElement::MPointElement(const MPointElement& other)
    : MGeometryElement(other), m_location(other.m_location)
{
}

MPointElement& MPointElement::operator=(const MPointElement& other)
{
    assignElement(other);
    m_location = other.m_location;
    return *this;
}

MPointElement::~MPointElement() = default;

// element part, int32 schema 1, location (MPoint form)
void MPointElement::serialize(CArchive& ar)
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
    // The location handles both directions itself and carries its own schema number, so the
    // archive holds two: one for the element, one inside the point.
    m_location.serialize(ar);
}

MPointElement* MPointElement::clone() const
{
    return new MPointElement(*this);
}

// Scales about the plane's origin: with factor 2 a dot at (10, 20) moves to (20, 40).
void MPointElement::scale(double factor)
{
    m_location.setXY(m_location.x * factor, m_location.y * factor);
}

void MPointElement::rotate(MPoint centre, double degrees)
{
    m_location = rotatePointAbout(m_location, centre, degrees);
}

void MPointElement::translateBy(double dx, double dy)
{
    m_location.setXY(m_location.x + dx, m_location.y + dy);
}

void MPointElement::reflect(const MSimpleLineSegment& mirror)
{
    m_location = mirror.reflectPoint(m_location);
}

// The projected point overwrites the location and z is not kept, so a second call starts from the
// projection, not from the original position.
void MPointElement::rotate3D(double z, double angleX, double angleY)
{
    m_location = projectRotatedPoint(m_location, z, angleX, angleY);
}

void MPointElement::mapToBasis(const MVector& u, const MVector& v)
{
    m_location = pointFromBasis(m_location.x, m_location.y, u, v);
}

QSize MPointElement::paint(QPainter* painter, const QPoint& origin, bool measureOnly) const
{
    if (!measureOnly && painter) {
        // The sum is formed in 64 bits because a large location plus the origin could overflow an
        // int.
        const double cx = double(qint64(truncToInt(m_location.x)) + origin.x());
        const double cy = double(qint64(truncToInt(m_location.y)) + origin.y());
        const double w = style().width();
        painter->save();
        painter->setBrush(style().brush());
        painter->setPen(Qt::NoPen);
        painter->drawEllipse(QRectF(cx - w / 2, cy - w / 2, w, w));
        painter->restore();
    }
    // Returned even when nothing is drawn, so a null painter also measures. Width 72 gives e = 35
    // and a size of 71; width 0 gives e = 0, since the division truncates toward zero, and a size
    // of 1.
    const qint64 e = (qint64(style().width()) - 1) / 2;
    return QSize(saturateToInt(2 * e + 1), saturateToInt(2 * e + 1));
}

bool MPointElement::bounds(int x, int y, int& minX, int& maxX, int& minY, int& maxY, bool) const
{
    const qint64 c = (qint64(style().width()) - 1) / 2;
    // The location is truncated before the offset is added: with x = 10 and a location at -2.7 the
    // centre is 8, not the 7 that truncating the sum would give. paint places its centre the same
    // way.
    const qint64 px = qint64(x) + truncToInt(m_location.x);
    const qint64 py = qint64(y) + truncToInt(m_location.y);
    minX = saturateToInt(px - c);
    maxX = saturateToInt(px + c);
    minY = saturateToInt(py - c);
    maxY = saturateToInt(py + c);
    return true;
}

// p.y * 3 + p.x * 190000 of the location snapped to whole units
int MPointElement::positionSignature()
{
    // Snapping first lets small differences in position vanish from the signature. A location of
    // (2, 5) gives 5 * 3 + 2 * 190000 = 380015.
    const MPoint p = snapToGrid(m_location, 1, 1);
    return roundToInt(p.y * 3 + p.x * 190000);
}

bool MPointElement::isSamePoint(const MPointElement& other) const
{
    return MVector(m_location).isEqual(other.m_location);
}
