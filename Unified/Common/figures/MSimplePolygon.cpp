#include "MSimplePolygon.h"

#include "CArchive.h"
#include "MException.h"
#include "NumericHelpers.h"
#include "PointPrimitives.h"

#include <QPainter>
#include <QPolygonF>

M_IMPLEMENT_SERIAL(MSimplePolygon, "CObject", 1)

MSimplePolygon::MSimplePolygon() : MPointListElement(CString()) {}

MSimplePolygon::MSimplePolygon(bool filled, const CString& name)
    : MPointListElement(name), m_filled(filled)
{
}

MSimplePolygon::MSimplePolygon(int sides, double sideLength, bool filled, const CString& name)
    : MPointListElement(name), m_filled(filled)
{
    MPoint current(0, 0);
    MVector step(-sideLength, 0);
    for (int i = 0; i < sides; ++i) {
        addPoint(current);
        step = step.rotated(-360.0 / sides);
        current = current + step;
    }
}

MSimplePolygon::MSimplePolygon(const MSimplePolygon& other)
    : MPointListElement(other), m_filled(other.m_filled)
{
}

MSimplePolygon& MSimplePolygon::operator=(const MSimplePolygon& other)
{
    assignElement(other);
    assignPoints(other);
    m_filled = other.m_filled;
    return *this;
}

MSimplePolygon::~MSimplePolygon() = default;

// element part, int32 schema 1, vertices (CObList form), int32 filled
void MSimplePolygon::serialize(CArchive& ar)
{
    serializeElementAndPoints(ar);
    if (ar.isStoring()) {
        ar << qint32(m_filled ? 1 : 0);
        return;
    }
    qint32 filled = 0;
    ar >> filled;
    m_filled = filled != 0;
}

MSimplePolygon* MSimplePolygon::clone() const
{
    return new MSimplePolygon(*this);
}

QSize MSimplePolygon::paint(QPainter* painter, const QPoint& origin, bool measureOnly) const
{
    if (!measureOnly && painter && m_points.count() >= 3) {
        QPolygonF polygon;
        polygon.reserve(m_points.count());
        CPtrList::Position position = m_points.headPosition();
        while (position) {
            const MPoint* p = pointOf(m_points.next(position));
            polygon.append(QPointF(origin.x() + p->x, origin.y() + p->y));
        }
        painter->save();
        painter->setPen(style().pen(0));
        if (m_filled)
            painter->setBrush(style().brush());
        else
            painter->setBrush(Qt::NoBrush);
        painter->drawPolygon(polygon, Qt::OddEvenFill);
        painter->restore();
    }
    return size();
}

bool MSimplePolygon::bounds(int x, int y, int& minX, int& maxX, int& minY, int& maxY, bool) const
{
    return pointBounds(x, y, minX, maxX, minY, maxY);
}

// h = count * 110117, then h ^= roundToInt(x * 214700 + y) over the vertices snapped to whole
// units; inverted when filled. The snapping works on copies: asking for a signature must never
// move a vertex (figures are compared by signature while they are still being built).
int MSimplePolygon::positionSignature()
{
    quint32 h = quint32(m_points.count()) * 110117u;
    CPtrList::Position position = m_points.headPosition();
    while (position) {
        const MPoint p = snapToGrid(*pointOf(m_points.next(position)), 1, 1);
        h ^= quint32(roundToInt(p.x * 214700 + p.y));
    }
    return int(m_filled ? ~h : h);
}

bool MSimplePolygon::isSamePolygon(const MSimplePolygon& other) const
{
    if (m_points.count() != other.m_points.count())
        return false;
    CPtrList::Position mine = m_points.headPosition();
    while (mine) {
        const MVector vertex(*pointOf(m_points.next(mine)));
        bool found = false;
        CPtrList::Position theirs = other.m_points.headPosition();
        while (theirs && !found)
            found = vertex.isEqual(*pointOf(other.m_points.next(theirs)));
        if (!found)
            return false;
    }
    return true;
}
