// Building parallelograms, their marks and altitudes, the shape test and the archive form:
//
//   int32 version 1
//   MPolygon form (MShape form, int32 version 1, int32 side count)
#include "MParallelogram.h"

#include "CArchive.h"
#include "MException.h"
#include "NumericHelpers.h"
#include "RandomNumbers.h"

#include <cmath>

M_IMPLEMENT_SERIAL(MParallelogram, "MPolygon", 1)

namespace {

constexpr qint32 kVersion = 1;
constexpr double kMiddle = 0.5;
constexpr double kMarkSize = 1.0;
// A parallelogram this close to right angles reads as a rectangle whatever the caller's percent.
constexpr double kNearlyRightDegrees = 7;

} // namespace

MParallelogram::MParallelogram(const CString& name) : MPolygon(name) {}

MParallelogram::MParallelogram(double base, double angle, double side, const CString& name)
    : MPolygon(name)
{
    const MVector slant = MVector(angle) * side;
    addVertex(MPoint(0, 0));
    addVertex(MPoint(0, 0) + slant);
    addVertex(MPoint(base, 0) + slant);
    addVertex(MPoint(base, 0));
}

MParallelogram::MParallelogram(const MParallelogram& other) : MPolygon(CString())
{
    assign(other);
}

MParallelogram::MParallelogram(const MPolygon& other) : MPolygon(CString())
{
    assign(other);
}

MParallelogram::~MParallelogram() = default;

MParallelogram* MParallelogram::clone() const
{
    return new MParallelogram(*this);
}

void MParallelogram::markCongruentParts(bool parallelMarks, int rgb)
{
    if (sideCount() != 4)
        return;
    if (parallelMarks) {
        for (int s = 1; s <= 4; ++s)
            side(s)->addMarks(s % 2 ? 1 : 2, kMiddle, kMarkSize, MVector(0, 0), rgb);
        return;
    }
    for (int v = 1; v <= 4; ++v)
        addAngleArc(v, v % 2 ? 1 : 2, kMarkSize, rgb);
    const bool rhombic = almostEqual(side(1)->length(), side(2)->length(), 4);
    for (int s = 1; s <= 4; ++s)
        addTicksToSide(rhombic || s % 2 ? 1 : 2, s, kMarkSize, rgb);
}

MShape* MParallelogram::addAltitude24(double fraction, int markRightAngle)
{
    if (sideCount() != 4)
        return nullptr;
    return side(4)->addAltitude(side(2)->pointAt(fraction), markRightAngle != 0,
                                name() + " Altitude 2-4", 1.0);
}

MShape* MParallelogram::addAltitude13(double fraction, int markRightAngle)
{
    if (sideCount() != 4)
        return nullptr;
    return side(3)->addAltitude(side(1)->pointAt(fraction), markRightAngle != 0,
                                name() + " Altitude 1-3", 1.0);
}

// The foot of an altitude from an end of the opposite side lands on the side itself when the
// following side is at least as long and the end is chosen by the angle at the side's start.
MShape* MParallelogram::addAltitude(int sideIndex, int markRightAngle)
{
    if (sideCount() != 4 || sideIndex < 1 || sideIndex > 4)
        return nullptr;
    const int s = sideIndex > 2 ? sideIndex - 2 : sideIndex;
    const double length = side(s)->length();
    const double following = side(s + 1)->length();
    double fraction = 0;
    if (following >= length)
        fraction = angle(s) < 90 ? 0 : 1;
    else
        fraction = percentChance(50) ? 0 : 1;
    return s == 1 ? addAltitude13(fraction, markRightAngle)
                  : addAltitude24(fraction, markRightAngle);
}

bool MParallelogram::looksSpecial(double percent) const
{
    if (sideCount() != 4)
        return false;
    const double side1 = side(1)->length();
    return std::fabs(side1 - side(2)->length()) < side1 * percent / 100 ||
           std::fabs(angle(1) - 90) < kNearlyRightDegrees;
}

void MParallelogram::serialize(CArchive& ar)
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
