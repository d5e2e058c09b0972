/*
 * Manages a list of heap points for elements drawn from several points: copying, transforming,
 * reading, archiving and measuring them. The list stores plain pointers, so ownership is kept by
 * hand: points enter as fresh copies, as handed-over pointers or from an archive, and
 * deleteElements frees them. Transformations change the points in place, so the order and the
 * pointers stay the same.
 */
#include "MPointListElement.h"

#include "CArchive.h"
#include "MException.h"
#include "MSimpleLineSegment.h"
#include "PointPrimitives.h"

#include <algorithm>
#include <memory>
#include <vector>

MPointListElement::MPointListElement(const CString& name) : MGeometryElement(name.text()) {}

// The base copy does not bring the points along. The list starts empty and gets a new point for
// each of the other's, in the same order, so the two destructors never delete the same object.
MPointListElement::MPointListElement(const MPointListElement& other) : MGeometryElement(other)
{
    CPtrList::Position position = other.m_points.headPosition();
    while (position)
        addPoint(*pointOf(other.m_points.next(position)));
}

MPointListElement::~MPointListElement()
{
    deleteElements();
}

void MPointListElement::assignPoints(const MPointListElement& other)
{
    // Without this test, self-assignment would delete the points it is about to copy.
    if (this == &other)
        return;
    deleteElements();
    CPtrList::Position position = other.m_points.headPosition();
    while (position)
        addPoint(*pointOf(other.m_points.next(position)));
}

void MPointListElement::scale(double factor)
{
    CPtrList::Position position = m_points.headPosition();
    while (position) {
        MPoint* p = pointOf(m_points.next(position));
        p->setXY(p->x * factor, p->y * factor);
    }
}

// The centre comes by value, so it stays fixed through the loop even if the caller passes one of
// this list's own points.
void MPointListElement::rotate(MPoint centre, double degrees)
{
    CPtrList::Position position = m_points.headPosition();
    while (position) {
        MPoint* p = pointOf(m_points.next(position));
        *p = rotatePointAbout(*p, centre, degrees);
    }
}

void MPointListElement::translateBy(double dx, double dy)
{
    CPtrList::Position position = m_points.headPosition();
    while (position) {
        MPoint* p = pointOf(m_points.next(position));
        p->setXY(p->x + dx, p->y + dy);
    }
}

void MPointListElement::reflect(const MSimpleLineSegment& mirror)
{
    CPtrList::Position position = m_points.headPosition();
    while (position) {
        MPoint* p = pointOf(m_points.next(position));
        *p = mirror.reflectPoint(*p);
    }
}

void MPointListElement::rotate3D(double z, double angleX, double angleY)
{
    CPtrList::Position position = m_points.headPosition();
    while (position) {
        MPoint* p = pointOf(m_points.next(position));
        *p = projectRotatedPoint(*p, z, angleX, angleY);
    }
}

void MPointListElement::mapToBasis(const MVector& u, const MVector& v)
{
    CPtrList::Position position = m_points.headPosition();
    while (position) {
        MPoint* p = pointOf(m_points.next(position));
        *p = pointFromBasis(p->x, p->y, u, v);
    }
}

void MPointListElement::addPoint(const MPoint& point)
{
    m_points.append(new MPoint(point));
}

void MPointListElement::addPointXY(double x, double y)
{
    m_points.append(new MPoint(x, y));
}

// The point must come from new and belong to no other owner, because deleteElements will delete
// it. It must not be appended twice either.
void MPointListElement::appendOwnedPoint(MPoint* point)
{
    if (point)
        m_points.append(point);
}

bool MPointListElement::pointAt(int index, MPoint& out) const
{
    // An index outside the list yields a null position, which is the only range check here.
    const CPtrList::Position position = m_points.positionAt(index);
    if (!position)
        return false;
    out = *pointOf(m_points.at(position));
    return true;
}

bool MPointListElement::firstPoint(MPoint& out) const
{
    if (m_points.isEmpty())
        return false;
    out = *pointOf(m_points.first());
    return true;
}

bool MPointListElement::lastPoint(MPoint& out) const
{
    if (m_points.isEmpty())
        return false;
    out = *pointOf(m_points.last());
    return true;
}

void MPointListElement::deleteElements()
{
    // Each pointer leaves the list before its point is deleted, so the list never holds a dangling
    // entry and ends up empty, ready for refilling.
    while (!m_points.isEmpty())
        delete pointOf(m_points.takeFirst());
}

void MPointListElement::serializeElementAndPoints(CArchive& ar)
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
    serializePoints(ar);
}

// int32-or-escaped item count, then each point as a tagged object (MPoint form inside)
void MPointListElement::serializePoints(CArchive& ar)
{
    if (ar.isStoring()) {
        m_points.serialize(ar);
        return;
    }
    // The old points go before anything is read, so a load that throws leaves the element empty
    // instead of with its former points.
    deleteElements();
    // The count is bounded by the bytes left and every point consumes bytes, so the loop is
    // bounded by the data; nothing is reserved up front from the count. The points are held here
    // until all are read, so a damaged list leaves none behind in the element.
    const quint32 count = ar.readItemCount();
    std::vector<std::unique_ptr<MPoint>> loaded;
    for (quint32 i = 0; i < count; ++i) {
        int schema = 0;
        quint32 tag = 0;
        const CRuntimeClass* record = ar.readClass(&MPoint::classRecord, &schema, &tag);
        // A reference would hand out a point owned elsewhere (or null): the list owns its points.
        if (!record)
            MArchiveBadIndex().raise();
        if (record != &MPoint::classRecord)
            MArchiveUnknownClass().raise();
        auto point = std::make_unique<MPoint>();
        // The point enters the archive's object map before its contents are read, so that later
        // references by index in the same archive count it in its place.
        ar.addToObjectMap(point.get(), false);
        point->serialize(ar);
        loaded.push_back(std::move(point));
    }
    // Reached only when every point has been read. release hands each one to the list in file
    // order, and the vector then has nothing left to delete.
    for (std::unique_ptr<MPoint>& point : loaded)
        m_points.append(point.release());
}

// The outputs are written only at the end, so an empty list leaves the caller's values alone.
bool MPointListElement::pointBounds(int x, int y, int& minX, int& maxX, int& minY, int& maxY) const
{
    if (m_points.isEmpty())
        return false;
    CPtrList::Position position = m_points.headPosition();
    const MPoint* first = pointOf(m_points.at(position));
    // Seeding from the first point avoids artificial start values. The offset is added before
    // truncating: x = 10 and a point at -2.7 give 7.3, hence 7. Truncating the point first would
    // give 8 and could shift an edge by one unit.
    int lowX = truncToInt(x + first->x);
    int highX = lowX;
    int lowY = truncToInt(y + first->y);
    int highY = lowY;
    // The position still stands at the head, as reading the first point did not advance it. The
    // head is therefore visited again, which changes nothing.
    while (position) {
        const MPoint* p = pointOf(m_points.next(position));
        const int px = truncToInt(x + p->x);
        const int py = truncToInt(y + p->y);
        lowX = std::min(lowX, px);
        highX = std::max(highX, px);
        lowY = std::min(lowY, py);
        highY = std::max(highY, py);
    }
    minX = lowX;
    maxX = highX;
    minY = lowY;
    maxY = highY;
    return true;
}
