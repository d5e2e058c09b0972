/*
 * Gives points their arithmetic and one archive form, which MPoint::serialize reaches by passing
 * its two coordinates to serializePlaneValue. The operators return new points, while
 * swapPointValues exchanges coordinates in place.
 */
#include "MPoint.h"

#include "CArchive.h"
#include "MException.h"
#include "MVector.h"

#include <cmath>
#include <utility>

M_IMPLEMENT_SERIAL(MPoint, "CObject", 1)

void serializePlaneValue(CArchive& ar, double& x, double& y)
{
    if (ar.isStoring()) {
        ar << qint32(1) << x << y;
        return;
    }
    qint32 schema = 0;
    ar >> schema;
    // The check comes before x and y are read, so a refused record leaves the caller's coordinates
    // as they were.
    if (schema > 1)
        throwLoadingFutureVersion();
    ar >> x >> y;
}

MPoint::MPoint(const MVector& vector) : x(vector.x), y(vector.y) {}

MPoint::MPoint(const MPoint& p, const MVector& v) : x(p.x + v.x), y(p.y + v.y) {}

void MPoint::serialize(CArchive& ar)
{
    serializePlaneValue(ar, x, y);
}

MPoint MPoint::operator+(const MVector& v) const
{
    return MPoint(x + v.x, y + v.y);
}

MPoint MPoint::operator-(const MVector& v) const
{
    return MPoint(x - v.x, y - v.y);
}

void swapPointValues(MPoint& a, MPoint& b)
{
    std::swap(a.x, b.x);
    std::swap(a.y, b.y);
}

double pointDistance(const MPoint& a, const MPoint& b)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    return std::sqrt(dx * dx + dy * dy);
}
