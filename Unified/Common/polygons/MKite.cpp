// Building kites from their measures, their marks and the archive form:
//
//   int32 version 1
//   MPolygon form (MShape form, int32 version 1, int32 side count)
#include "MKite.h"

#include "Angles.h"
#include "CArchive.h"
#include "MException.h"
#include "NumericHelpers.h"

#include <cmath>

M_IMPLEMENT_SERIAL(MKite, "MPolygon", 1)

namespace {

constexpr qint32 kVersion = 1;

} // namespace

MKite::MKite(const CString& name) : MPolygon(name) {}

// The law of sines in the triangle (vertex 1, vertex 2, vertex 3) split along the axis gives
// sin(d) = sin(top / 2) * sideTop / sideBottom, d the half angle at vertex 3.
MKite::MKite(double topAngle, double sideTop, double sideBottom, const CString& name)
    : MPolygon(name)
{
    if (!(topAngle > 0) || !(topAngle < 180) || !(sideTop > 0) || !(sideBottom > 0))
        return;
    const double sine = std::sin(degreesToRadians(topAngle / 2)) * sideTop / sideBottom;
    // Bottom sides too short to reach the axis leave no kite.
    if (!(sine <= 1))
        return;
    // A sine that is 1 within rounding is a flat angle at vertex 3, although asin of the rounded
    // value misses 90 degrees by far more than the rounding.
    const double bottomAngle = 2 * radiansToDegrees(std::asin(sine));
    if (almostEqual(bottomAngle, 180, 4) || almostEqual(sine, 1, 4))
        return;
    buildKite(topAngle, sideTop, (360 - topAngle - bottomAngle) / 2);
}

MKite::MKite(const MKite& other) : MPolygon(CString())
{
    assign(other);
}

MKite::~MKite() = default;

void MKite::addSideTicks(int ticks, int rgb)
{
    for (int s = 1; s <= 4; ++s)
        addTicksToSide(s == 1 || s == 4 ? ticks : ticks + 1, s, 1.0, rgb);
}

void MKite::serialize(CArchive& ar)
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
