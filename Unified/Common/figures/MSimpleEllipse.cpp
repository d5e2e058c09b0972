/*
 * Holds an ellipse as a closed chain of four cubic quarters, thirteen points in all, with the axis
 * ends at indices 0, 3, 6 and 9 and the last point repeating the first. Transformations are
 * applied to each point alike, so turned and skewed ellipses need no extra state. Centre and
 * diameters are not stored but worked out from the axis ends when asked for. Painting strokes the
 * four curves, except during online export, where a suitable ellipse is handed to the painter as a
 * native one.
 */
#include "MSimpleEllipse.h"

#include "FigureHelpers.h"
#include "AngleHelpers.h"
#include "CArchive.h"
#include "Fonts.h"
#include "MException.h"
#include "MSimpleLineSegment.h"
#include "NumericHelpers.h"
#include "PointPrimitives.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

M_IMPLEMENT_SERIAL(MSimpleEllipse, "CObject", 1)

namespace {

// Half of the quarter-circle Bezier constant 0.5522847498307934: the control points lie that
// fraction of the full width or height from the axis ends.
const double kHalfKappa = 0.2761423749153967;
const double kBoundSteps = 100;

} // namespace

MSimpleEllipse::MSimpleEllipse(const CString& name) : MGeometryElement(name.text()) {}

MSimpleEllipse::MSimpleEllipse(MPoint centre, double height, double width, const CString& name)
    : MGeometryElement(name.text())
{
    const double cx = centre.x;
    const double cy = centre.y;
    const double h = height;
    const double w = width;
    const double k = kHalfKappa;
    // Points run from the left end through the +y end, the right end and the -y end back to the
    // left. For centre (0, 0), height 4 and width 10 the first quarter is (-5, 0), (-5, 1.105),
    // (-2.761, 2), (0, 2). Note that height comes before width in the parameters.
    m_points[0] = MPoint(cx - w / 2, cy);
    m_points[1] = MPoint(cx - w / 2, cy + k * h);
    m_points[2] = MPoint(cx - k * w, cy + h / 2);
    m_points[3] = MPoint(cx, cy + h / 2);
    m_points[4] = MPoint(cx + k * w, cy + h / 2);
    m_points[5] = MPoint(cx + w / 2, cy + k * h);
    m_points[6] = MPoint(cx + w / 2, cy);
    m_points[7] = MPoint(cx + w / 2, cy - k * h);
    m_points[8] = MPoint(cx + k * w, cy - h / 2);
    m_points[9] = MPoint(cx, cy - h / 2);
    m_points[10] = MPoint(cx - k * w, cy - h / 2);
    m_points[11] = MPoint(cx - w / 2, cy - k * h);
    // The closing point is stored separately from point 0, so code that changes the outline must
    // move both or the last quarter no longer meets the first.
    m_points[12] = MPoint(cx - w / 2, cy);
}

MSimpleEllipse::MSimpleEllipse(const MSimpleEllipse& other) : MGeometryElement(other)
{
    std::copy(other.m_points, other.m_points + kPointCount, m_points);
}

MSimpleEllipse& MSimpleEllipse::operator=(const MSimpleEllipse& other)
{
    assignElement(other);
    std::copy(other.m_points, other.m_points + kPointCount, m_points);
    return *this;
}

MSimpleEllipse::~MSimpleEllipse() = default;

// element part, int32 schema 1, P0 .. P12 (MPoint form each)
void MSimpleEllipse::serialize(CArchive& ar)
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
    // One loop serves loading and storing, since each point's serialize follows the archive's
    // direction; the order of the points is the file layout.
    for (MPoint& p : m_points)
        p.serialize(ar);
}

MSimpleEllipse* MSimpleEllipse::clone() const
{
    return new MSimpleEllipse(*this);
}

void MSimpleEllipse::scale(double factor)
{
    // A negative factor needs no special treatment as it does for a circle's radius: each point
    // simply passes through the origin.
    for (MPoint& p : m_points)
        p.setXY(p.x * factor, p.y * factor);
}

void MSimpleEllipse::rotate(MPoint centre, double degrees)
{
    for (MPoint& p : m_points)
        p = rotatePointAbout(p, centre, degrees);
}

void MSimpleEllipse::translateBy(double dx, double dy)
{
    for (MPoint& p : m_points)
        p.setXY(p.x + dx, p.y + dy);
}

void MSimpleEllipse::reflect(const MSimpleLineSegment& mirror)
{
    for (MPoint& p : m_points)
        p = mirror.reflectPoint(p);
}

void MSimpleEllipse::rotate3D(double z, double angleX, double angleY)
{
    for (MPoint& p : m_points)
        p = projectRotatedPoint(p, z, angleX, angleY);
}

void MSimpleEllipse::mapToBasis(const MVector& u, const MVector& v)
{
    for (MPoint& p : m_points)
        p = pointFromBasis(p.x, p.y, u, v);
}

QSize MSimpleEllipse::paint(QPainter* painter, const QPoint& origin, bool measureOnly) const
{
    if (measureOnly || !painter)
        return size();

    const MVector shift(origin.x(), origin.y());
    const QPen pen = style().pen(0);

    if (onlineExportFlag.load()) {
        const double h = horizontalDiameter();
        const double v = verticalDiameter();
        const QPointF centre = (midpoint(m_points[0], m_points[6]) + shift).toQPointF();
        double rx = 0;
        double ry = 0;
        bool native = false;
        if (almostEqual(h, v, 4)) {
            rx = ry = h / 2;
            native = true;
        } else {
            // Directions of the two lines joining opposite axis ends. Half their lengths can serve
            // as the radii of an upright ellipse when the lines are perpendicular and one of them
            // is horizontal.
            const double a = MVector(m_points[0], m_points[6]).angle();
            const double b = MVector(m_points[3], m_points[9]).angle();
            if (almostEqual(angleBetweenDirections(a, b), 90, 4)) {
                if (almostEqual(a, 0, 4) || almostEqual(a, 180, 4)) {
                    rx = h / 2;
                    ry = v / 2;
                    native = true;
                } else if (almostEqual(a, 90, 4) || almostEqual(a, -90, 4)) {
                    // After a quarter turn the diameter called horizontal runs vertically, so the
                    // radii change places: h = 10 and v = 4 give rx = 2 and ry = 5. At other
                    // slants native stays false, because drawEllipse takes radii along the
                    // painter's own axes.
                    rx = v / 2;
                    ry = h / 2;
                    native = true;
                }
            }
        }
        if (native) {
            painter->save();
            painter->setPen(pen);
            painter->setBrush(Qt::NoBrush);
            painter->drawEllipse(centre, rx, ry);
            painter->restore();
            return size();
        }
    }

    QPainterPath path;
    path.moveTo((m_points[0] + shift).toQPointF());
    for (int piece = 0; piece < 4; ++piece) {
        // Neighbouring quarters share an axis end, so the step is 3: piece 2 runs from point 6
        // through 7 and 8 to 9, and piece 3 ends at the closing point 12.
        const int i = piece * 3;
        path.cubicTo((m_points[i + 1] + shift).toQPointF(), (m_points[i + 2] + shift).toQPointF(),
                     (m_points[i + 3] + shift).toQPointF());
    }
    painter->strokePath(path, pen);
    return size();
}

bool MSimpleEllipse::bounds(int x, int y, int& minX, int& maxX, int& minY, int& maxY,
                            bool withPen) const
{
    qint64 lowX = 0;
    qint64 highX = 0;
    qint64 lowY = 0;
    qint64 highY = 0;
    for (int piece = 0; piece < 4; ++piece) {
        const int i = piece * 3;
        double pieceMinX = 0;
        double pieceMaxX = 0;
        double pieceMinY = 0;
        double pieceMaxY = 0;
        bezierBounds(m_points[i], m_points[i + 1], m_points[i + 2], m_points[i + 3], &pieceMinX,
                     &pieceMaxX, &pieceMinY, &pieceMaxY, kBoundSteps);
        // Extremes are rounded before the integer offset is added, so a shift of x or y moves the
        // box without changing its size, short of saturation.
        const qint64 l = qint64(x) + roundToInt(pieceMinX);
        const qint64 r = qint64(x) + roundToInt(pieceMaxX);
        const qint64 b = qint64(y) + roundToInt(pieceMinY);
        const qint64 t = qint64(y) + roundToInt(pieceMaxY);
        // The first quarter sets the limits outright; comparing with the initial zeros would
        // stretch the box to the offset-free origin.
        lowX = piece == 0 ? l : std::min(lowX, l);
        highX = piece == 0 ? r : std::max(highX, r);
        lowY = piece == 0 ? b : std::min(lowY, b);
        highY = piece == 0 ? t : std::max(highY, t);
    }
    if (withPen) {
        // The half width is cut to a whole number, so a width of 5 adds 2 on each side.
        const qint64 half = style().width() / 2;
        lowX -= half;
        highX += half;
        lowY -= half;
        highY += half;
    }
    minX = saturateToInt(lowX);
    maxX = saturateToInt(highX);
    minY = saturateToInt(lowY);
    maxY = saturateToInt(highY);
    return true;
}

// V (whole units) * 337 + c.y * 91700 + c.x * 177000310 + H (whole units), c the centre snapped
// to whole units
int MSimpleEllipse::positionSignature()
{
    const MPoint c = snapToGrid(center(), 1, 1);
    // Centre (1, 2), vertical diameter 4 and horizontal diameter 10 give 1348 + 183400 + 177000310
    // + 10 = 177185068. Changes lost in the rounding to whole units leave the value as it was.
    return roundToInt(roundToMultiple(verticalDiameter(), 1.0) * 337 + c.y * 91700 +
                      c.x * 177000310 + roundToMultiple(horizontalDiameter(), 1.0));
}

MPoint MSimpleEllipse::controlPoint(int index) const
{
    // A bad index gives (0, 0), which a caller cannot tell from a real point at the origin.
    if (index < 0 || index >= kPointCount)
        return MPoint(0, 0);
    return m_points[index];
}

double MSimpleEllipse::horizontalDiameter() const
{
    // Measured along the axis that was horizontal at construction; the name keeps to that axis
    // after the ellipse has been turned.
    return pointDistance(m_points[0], m_points[6]);
}

double MSimpleEllipse::verticalDiameter() const
{
    return pointDistance(m_points[3], m_points[9]);
}

MPoint MSimpleEllipse::center() const
{
    // Opposite ends cancel around the centre, so the mean of the four is the centre, also for a
    // turned or skewed ellipse: (-5, 0), (0, 2), (5, 0), (0, -2) give (0, 0).
    return MPoint((m_points[0].x + m_points[3].x + m_points[6].x + m_points[9].x) / 4,
                  (m_points[0].y + m_points[3].y + m_points[6].y + m_points[9].y) / 4);
}

bool MSimpleEllipse::tangentPointFrom(int quarter, MPoint from, MPoint& touch, double& miss) const
{
    // Each row lists a quarter against the storage order. As constructed, with y upward, the
    // quarters go counter-clockwise: right to top, top to left, left to bottom, bottom to right.
    // The third starts at 12 rather than 0 to keep its indices consecutive. The numbering travels
    // with the points when the ellipse is transformed.
    static const int kQuarters[4][4] = {{6, 5, 4, 3}, {3, 2, 1, 0}, {12, 11, 10, 9}, {9, 8, 7, 6}};
    if (quarter < 1 || quarter > 4)
        return false;
    const int* q = kQuarters[quarter - 1];
    // touch supplies the starting value and is written back whether or not the point is accepted,
    // so callers must go by the returned flag. A quarter outside 1 to 4 leaves touch and miss
    // alone.
    MVector found(touch);
    const bool accepted = bezierTangentPoint(m_points[q[0]], m_points[q[1]], m_points[q[2]],
                                             m_points[q[3]], from, &found, &miss);
    touch = MPoint(found);
    return accepted;
}

bool MSimpleEllipse::isSameEllipse(const MSimpleEllipse& other) const
{
    // Points are compared index by index, so the same outline with another starting point, such as
    // an ellipse turned by 180 degrees about its centre, counts as different.
    for (int i = 0; i < kPointCount; ++i) {
        if (!MVector(m_points[i]).isEqual(other.m_points[i]))
            return false;
    }
    return true;
}
