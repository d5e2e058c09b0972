#include "MSimplePolyLine.h"

#include "AngleHelpers.h"
#include "CArchive.h"
#include "MException.h"

#include <QPainter>

M_IMPLEMENT_SERIAL(MSimplePolyLine, "CObject", 1)

MSimplePolyLine::MSimplePolyLine(const CString& name) : MPointListElement(name) {}

MSimplePolyLine::MSimplePolyLine(const MSimplePolyLine& other) : MPointListElement(other) {}

MSimplePolyLine& MSimplePolyLine::operator=(const MSimplePolyLine& other)
{
    assignElement(other);
    assignPoints(other);
    return *this;
}

MSimplePolyLine::~MSimplePolyLine() = default;

// element part, int32 schema 1, points (CObList form)
void MSimplePolyLine::serialize(CArchive& ar)
{
    serializeElementAndPoints(ar);
}

MSimplePolyLine* MSimplePolyLine::clone() const
{
    return new MSimplePolyLine(*this);
}

QSize MSimplePolyLine::paint(QPainter* painter, const QPoint& origin, bool measureOnly) const
{
    const int count = m_points.count();
    if (!measureOnly && painter && count >= 2) {
        if (m_bufferCapacity < count) {
            m_buffer.reset(new QPointF[count]);
            m_bufferCapacity = count;
        }
        int i = 0;
        CPtrList::Position position = m_points.headPosition();
        while (position) {
            const MPoint* p = pointOf(m_points.next(position));
            m_buffer[i++] = QPointF(origin.x() + p->x, origin.y() + p->y);
        }
        painter->save();
        painter->setPen(style().pen(0));
        painter->setBrush(Qt::NoBrush);
        painter->drawPolyline(m_buffer.get(), count);
        painter->restore();
    }
    return size();
}

bool MSimplePolyLine::bounds(int x, int y, int& minX, int& maxX, int& minY, int& maxY, bool) const
{
    return pointBounds(x, y, minX, maxX, minY, maxY);
}

bool MSimplePolyLine::isSamePolyLine(const MSimplePolyLine& other) const
{
    const int count = m_points.count();
    if (count != other.m_points.count())
        return false;
    bool forward = true;
    bool backward = true;
    CPtrList::Position mine = m_points.headPosition();
    CPtrList::Position theirsForward = other.m_points.headPosition();
    CPtrList::Position theirsBackward = other.m_points.tailPosition();
    while (mine && (forward || backward)) {
        const MVector p(*pointOf(m_points.next(mine)));
        const MPoint* f = pointOf(other.m_points.at(theirsForward));
        const MPoint* b = pointOf(other.m_points.at(theirsBackward));
        forward = forward && p.isEqual(*f);
        backward = backward && p.isEqual(*b);
        other.m_points.next(theirsForward);
        theirsBackward = theirsBackward->previous;
    }
    return forward || backward;
}

void MSimplePolyLine::removeNearlyStraightPoints(double minAngle)
{
    // Each pass either removes a point or moves on, so the walk ends after at most count steps.
    CPtrList::Position middle = m_points.positionAt(1);
    while (middle && middle->next) {
        const MPoint* before = pointOf(middle->previous->item);
        MPoint* at = pointOf(middle->item);
        const MPoint* after = pointOf(middle->next->item);
        if (angleAtVertex(*before, *at, *after) > minAngle) {
            CPtrList::Position next = middle->next;
            m_points.removeAt(middle);
            delete at;
            middle = next;
        } else {
            middle = middle->next;
        }
    }
}

void MSimplePolyLine::movePointsTo(MPointListElement& target, bool reversed)
{
    // Moving onto itself would append at the tail what it takes from the head, for ever.
    if (&target == this)
        return;
    while (!m_points.isEmpty()) {
        void* item = reversed ? m_points.takeLast() : m_points.takeFirst();
        target.appendOwnedPoint(pointOf(item));
    }
}
