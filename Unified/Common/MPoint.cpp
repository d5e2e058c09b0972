/*
 * Saves and loads an x/y pair and shifts points by vectors; MVector::serialize uses the same
 * record.
 */
#include "MPoint.h"

#include "CArchive.h"
#include "MException.h"
#include "MVector.h"

M_IMPLEMENT_SERIAL(MPoint, "CObject", 1)

void serializePlaneValue(CArchive& ar, double& x, double& y)
{
    if (ar.isStoring()) {
        ar << qint32(1) << x << y;
        return;
    }
    qint32 schema = 0;
    ar >> schema;
    // Tested before x and y are read, so a newer record leaves them untouched.
    if (schema > 1)
        throwLoadingFutureVersion();
    ar >> x >> y;
}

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
