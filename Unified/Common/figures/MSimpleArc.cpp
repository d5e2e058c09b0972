#include "MSimpleArc.h"

#include "Angles.h"
#include "CArchive.h"
#include "FigureHelpers.h"
#include "MException.h"
#include "MSimpleLineSegment.h"
#include "NumericHelpers.h"
#include "PointPrimitives.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

M_IMPLEMENT_SERIAL(MSimpleArc, "CObject", 1)

namespace {

// A sweep is below 360 degrees; the bound also stops a damaged file's angles from sampling for
// ever.
const int kMaxBoundSamples = 360;

// The cosine and sine of a one-degree turn, taken once from the rotation itself: turning (1, 0)
// about the origin gives exactly (cos, sin).
struct DegreeTurn
{
    double cosine;
    double sine;
};

const DegreeTurn& oneDegreeTurn()
{
    static const DegreeTurn turn = [] {
        const MPoint turned = rotatePointAbout(MPoint(1, 0), MPoint(0, 0), 1);
        return DegreeTurn{turned.x, turned.y};
    }();
    return turn;
}

// v turned one degree about the origin, with the very operations of rotatePointAbout.
MVector turnedOneDegree(const MVector& v, const DegreeTurn& turn)
{
    const double dx = v.x - 0.0;
    const double dy = v.y - 0.0;
    return MVector(0.0 + dx * turn.cosine - turn.sine * dy,
                   0.0 + dy * turn.cosine + turn.sine * dx);
}

} // namespace

MSimpleArc::MSimpleArc(const CString& name) : MGeometryElement(name.text()) {}

MSimpleArc::MSimpleArc(const MPoint& centre, double radius, double startAngle, double endAngle,
                       const CString& name, bool minor)
    : MGeometryElement(name.text()), m_center(centre), m_radius(radius), m_startAngle(startAngle),
      m_endAngle(endAngle)
{
    orderAngleRange(m_startAngle, m_endAngle);
    if (minor && m_endAngle - m_startAngle > 180) {
        std::swap(m_startAngle, m_endAngle);
        orderAngleRange(m_startAngle, m_endAngle);
    }
}

MSimpleArc::MSimpleArc(const MSimpleArc& other)
    : MGeometryElement(other), m_center(other.m_center), m_radius(other.m_radius),
      m_startAngle(other.m_startAngle), m_endAngle(other.m_endAngle)
{
}

MSimpleArc& MSimpleArc::operator=(const MSimpleArc& other)
{
    assignElement(other);
    m_center = other.m_center;
    m_radius = other.m_radius;
    m_startAngle = other.m_startAngle;
    m_endAngle = other.m_endAngle;
    return *this;
}

MSimpleArc::~MSimpleArc() = default;

// element part, int32 schema 1, double radius, double start, double end, centre (MPoint form)
void MSimpleArc::serialize(CArchive& ar)
{
    MGeometryElement::serialize(ar);
    if (ar.isStoring()) {
        ar << qint32(1) << m_radius << m_startAngle << m_endAngle;
    } else {
        qint32 schema = 0;
        ar >> schema;
        if (schema > 1)
            throwLoadingFutureVersion();
        ar >> m_radius >> m_startAngle >> m_endAngle;
    }
    m_center.serialize(ar);
}

MSimpleArc* MSimpleArc::clone() const
{
    return new MSimpleArc(*this);
}

void MSimpleArc::scale(double factor)
{
    m_center.setXY(m_center.x * factor, m_center.y * factor);
    m_radius *= std::fabs(factor);
    if (factor < 0) {
        m_startAngle += 180;
        m_endAngle += 180;
        orderAngleRange(m_startAngle, m_endAngle);
    }
}

void MSimpleArc::rotate(MPoint centre, double degrees)
{
    MPoint start;
    MPoint end;
    endPoints(start, end);
    m_center = rotatePointAbout(m_center, centre, degrees);
    start = rotatePointAbout(start, centre, degrees);
    end = rotatePointAbout(end, centre, degrees);
    m_startAngle = MVector(m_center, start).angle();
    m_endAngle = MVector(m_center, end).angle();
    orderAngleRange(m_startAngle, m_endAngle);
}

void MSimpleArc::translateBy(double dx, double dy)
{
    m_center.setXY(m_center.x + dx, m_center.y + dy);
}

void MSimpleArc::reflect(const MSimpleLineSegment& mirror)
{
    MPoint start;
    MPoint end;
    endPoints(start, end);
    m_center = mirror.reflectPoint(m_center);
    start = mirror.reflectPoint(start);
    end = mirror.reflectPoint(end);
    m_startAngle = MVector(m_center, end).angle();
    m_endAngle = MVector(m_center, start).angle();
    orderAngleRange(m_startAngle, m_endAngle);
}

void MSimpleArc::rotate3D(double z, double angleX, double angleY)
{
    MPoint start;
    MPoint end;
    endPoints(start, end);
    const MPoint middle = middlePoint();
    takeAnglesFromImages(projectRotatedPoint(m_center, z, angleX, angleY),
                         projectRotatedPoint(start, z, angleX, angleY),
                         projectRotatedPoint(end, z, angleX, angleY),
                         projectRotatedPoint(middle, z, angleX, angleY));
}

void MSimpleArc::mapToBasis(const MVector& u, const MVector& v)
{
    MPoint start;
    MPoint end;
    endPoints(start, end);
    const MPoint middle = middlePoint();
    takeAnglesFromImages(pointFromBasis(m_center.x, m_center.y, u, v),
                         pointFromBasis(start.x, start.y, u, v), pointFromBasis(end.x, end.y, u, v),
                         pointFromBasis(middle.x, middle.y, u, v));
}

// A map that keeps the turning sense keeps the middle inside the sweep from the start image to
// the end image; one that reverses it (a view from behind, a basis of opposite hand) puts it
// outside, and the two ends exchange.
void MSimpleArc::takeAnglesFromImages(const MPoint& centre, const MPoint& start, const MPoint& end,
                                      const MPoint& middle)
{
    m_center = centre;
    double s = MVector(centre, start).angle();
    double e = MVector(centre, end).angle();
    orderAngleRange(s, e);
    const double m = s + normalizeDegrees(MVector(centre, middle).angle() - s);
    if (m > e) {
        std::swap(s, e);
        orderAngleRange(s, e);
    }
    m_startAngle = s;
    m_endAngle = e;
}

MPoint MSimpleArc::middlePoint() const
{
    return m_center + MVector((m_startAngle + m_endAngle) / 2) * m_radius;
}

QSize MSimpleArc::paint(QPainter* painter, const QPoint& origin, bool measureOnly) const
{
    if (!measureOnly && painter) {
        const double r = m_radius;
        const double left = origin.x() + m_center.x - r;
        const double upper = origin.y() + m_center.y + r;
        const int start16 = roundToInt(m_startAngle * 16);
        const int span16 = roundToInt((m_endAngle - m_startAngle) * 16);
        painter->save();
        painter->setPen(style().pen(0));
        painter->setBrush(Qt::NoBrush);
        // Qt measures arc angles on a y-down page; mirrored once more they run counter-clockwise
        // in the y-up layout space, as the stored angles do.
        painter->scale(1, -1);
        painter->drawArc(QRectF(left, -upper, 2 * r, 2 * r), start16, span16);
        painter->restore();
    }
    return size();
}

// Sampled at the start and at every whole degree after it up to the end; the end itself counts
// only when the sweep is a whole number of degrees.
bool MSimpleArc::bounds(int x, int y, int& minX, int& maxX, int& minY, int& maxY, bool) const
{
    // Rounding never reverses the order of two numbers, so the outermost samples round to the
    // outermost rounded samples: the samples are compared unrounded and only the extremes
    // rounded. A sample that is not a number rounds to 0 wherever it lies; then every sample is
    // rounded before it is compared.
    MVector v = MVector(m_startAngle) * m_radius;
    MPoint p = m_center + v;
    double lowX = p.x, highX = p.x, lowY = p.y, highY = p.y;
    bool numbers = !std::isnan(p.x) && !std::isnan(p.y);
    // One-degree steps, turning the last point again as the samples always have.
    const DegreeTurn& turn = oneDegreeTurn();
    for (int k = 1; k <= kMaxBoundSamples && m_startAngle + k <= m_endAngle; ++k) {
        v = turnedOneDegree(v, turn);
        p = m_center + v;
        numbers = numbers && !std::isnan(p.x) && !std::isnan(p.y);
        lowX = std::min(lowX, p.x);
        highX = std::max(highX, p.x);
        lowY = std::min(lowY, p.y);
        highY = std::max(highY, p.y);
    }
    if (!numbers)
        return roundedSampleBounds(x, y, minX, maxX, minY, maxY);
    minX = saturateToInt(qint64(x) + roundToInt(lowX));
    maxX = saturateToInt(qint64(x) + roundToInt(highX));
    minY = saturateToInt(qint64(y) + roundToInt(lowY));
    maxY = saturateToInt(qint64(y) + roundToInt(highY));
    return true;
}

bool MSimpleArc::roundedSampleBounds(int x, int y, int& minX, int& maxX, int& minY, int& maxY) const
{
    MVector v = MVector(m_startAngle) * m_radius;
    MPoint p = m_center + v;
    qint64 lowX = qint64(x) + roundToInt(p.x);
    qint64 highX = lowX;
    qint64 lowY = qint64(y) + roundToInt(p.y);
    qint64 highY = lowY;
    const DegreeTurn& turn = oneDegreeTurn();
    for (int k = 1; k <= kMaxBoundSamples && m_startAngle + k <= m_endAngle; ++k) {
        v = turnedOneDegree(v, turn);
        p = m_center + v;
        const qint64 px = qint64(x) + roundToInt(p.x);
        const qint64 py = qint64(y) + roundToInt(p.y);
        lowX = std::min(lowX, px);
        highX = std::max(highX, px);
        lowY = std::min(lowY, py);
        highY = std::max(highY, py);
    }
    minX = saturateToInt(lowX);
    maxX = saturateToInt(highX);
    minY = saturateToInt(lowY);
    maxY = saturateToInt(highY);
    return true;
}

// round(start) * 17 + round(end) * 3 - round(radius) * 19, wrapping in 32 bits; the centre does
// not count
int MSimpleArc::positionSignature()
{
    const quint32 start = quint32(roundToInt(m_startAngle));
    const quint32 end = quint32(roundToInt(m_endAngle));
    const quint32 radius = quint32(roundToInt(m_radius));
    return int(start * 17u + end * 3u - radius * 19u);
}

void MSimpleArc::endPoints(MPoint& startPoint, MPoint& endPoint) const
{
    startPoint = m_center + MVector(m_startAngle) * m_radius;
    endPoint = m_center + MVector(m_endAngle) * m_radius;
}

void MSimpleArc::swapAngles()
{
    std::swap(m_startAngle, m_endAngle);
    orderAngleRange(m_startAngle, m_endAngle);
}

bool MSimpleArc::isSameArc(const MSimpleArc& other) const
{
    return m_startAngle == other.m_startAngle && m_endAngle == other.m_endAngle &&
           MVector(m_center).isEqual(other.m_center);
}
