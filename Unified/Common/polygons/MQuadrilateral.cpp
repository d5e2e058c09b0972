// Building the general quadrilateral from its measures, its shape test and its archive form:
//
//   int32 version 1
//   MPolygon form (MShape form, int32 version 1, int32 side count)
#include "MQuadrilateral.h"

#include "CArchive.h"
#include "LineCalculations.h"
#include "MException.h"
#include "MSimpleLineSegment.h"
#include "PointPrimitives.h"

#include <cmath>

M_IMPLEMENT_SERIAL(MQuadrilateral, "MPolygon", 1)

namespace {

constexpr qint32 kVersion = 1;

bool isOpenAngle(double degrees)
{
    return degrees > 0 && degrees < 180;
}

} // namespace

MQuadrilateral::MQuadrilateral(const CString& name) : MPolygon(name) {}

MQuadrilateral::MQuadrilateral(double base, double side1, double angle1, double angle2,
                               double angle4, const CString& name)
    : MPolygon(name)
{
    const double angle3 = 360 - angle1 - angle2 - angle4;
    if (!std::isfinite(base) || !std::isfinite(side1) || !isOpenAngle(angle1) ||
        !isOpenAngle(angle2) || !isOpenAngle(angle3) || !isOpenAngle(angle4))
        return;
    const MPoint v1(0, 0);
    const MPoint v2 = rotatePointAbout(MPoint(side1, 0), v1, angle1);
    const MPoint v4(base, 0);
    // Two auxiliary segments along the lines; their crossing is taken wherever it falls. With
    // every angle open the lines are never parallel (that needs angle3 of 0 or 180).
    const MSimpleLineSegment fromV4(v4, v4 + MVector(180 - angle4) * 100);
    const MSimpleLineSegment fromV2(v2, v2 + MVector(angle1 + angle2 - 180) * 100);
    MPoint v3;
    segmentIntersection(fromV4, fromV2, v3);
    addVertex(v1);
    addVertex(v2);
    addVertex(v3);
    addVertex(v4);
}

MQuadrilateral::MQuadrilateral(const MQuadrilateral& other) : MPolygon(CString())
{
    assign(other);
}

MQuadrilateral::~MQuadrilateral() = default;

bool MQuadrilateral::looksSpecial(double percent) const
{
    const double t = percent * 180 / 100;
    const int pairs[4][2] = {{1, 2}, {2, 3}, {3, 4}, {1, 4}};
    for (const auto& pair : pairs) {
        if (std::fabs(angle(pair[0]) + angle(pair[1]) - 180) < t)
            return true;
    }
    const double s1 = side(1) ? side(1)->length() : 0;
    const double s2 = side(2) ? side(2)->length() : 0;
    const double s3 = side(3) ? side(3)->length() : 0;
    const double s4 = side(4) ? side(4)->length() : 0;
    return std::fabs(s1 - s2) < percent * s1 / 100 || std::fabs(s2 - s3) < percent * s1 / 100 ||
           std::fabs(s3 - s4) < percent * s2 / 100 || std::fabs(s4 - s1) < percent * s3 / 100;
}

void MQuadrilateral::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar << kVersion;
        MPolygon::serialize(ar);
        return;
    }
    qint32 version = 0;
    ar >> version;
    if (version > kVersion)
        throwLoadingFutureVersion();
    MPolygon::serialize(ar);
}
