/*
 * Builds a vector from two points and saves it through MPoint's record helper.
 */
#include "MVector.h"

#include "MPoint.h"

M_IMPLEMENT_SERIAL(MVector, "CObject", 1)

MVector::MVector(const MPoint& from, const MPoint& to) : x(to.x - from.x), y(to.y - from.y) {}

void MVector::serialize(CArchive& ar)
{
    serializePlaneValue(ar, x, y);
}
