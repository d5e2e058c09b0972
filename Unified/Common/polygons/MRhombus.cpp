// The rhombus's marks, its shape test and its archive form:
//
//   int32 version 1
//   MParallelogram form (int32 version 1, MPolygon form)
#include "MRhombus.h"

#include "CArchive.h"
#include "MException.h"

#include <cmath>

// Adds equal tick marks, a near-square test and an archive layer to the parallelogram, which does
// all the construction. Since the parallelogram writes a version of its own, a saved rhombus
// starts with two version numbers, this class's first.
M_IMPLEMENT_SERIAL(MRhombus, "MParallelogram", 1)

namespace {

constexpr qint32 kVersion = 1;

} // namespace

MRhombus::MRhombus(const CString& name) : MParallelogram(name) {}

MRhombus::MRhombus(double base, double angle, double side, const CString& name)
    : MParallelogram(base, angle, side, name)
{
}

MRhombus::MRhombus(const MRhombus& other) : MParallelogram(CString())
{
    assign(other);
}

MRhombus::~MRhombus() = default;

void MRhombus::addSideTicks(int ticks, int rgb)
{
    for (int s = 1; s <= 4; ++s)
        addTicksToSide(ticks, s, 1.0, rgb);
}

bool MRhombus::isNearlySquare(double percent) const
{
    // One angle is enough, as a parallelogram's other angles follow from it. At 10 percent the
    // margin is 9 degrees, so 82 passes and 81 does not.
    return std::fabs(angle(1) - 90) < percent * 90 / 100;
}

void MRhombus::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar << kVersion;
        MParallelogram::serialize(ar);
        return;
    }
    qint32 version = 0;
    ar >> version;
    if (version > kVersion)
        throwLoadingFutureVersion();
    MParallelogram::serialize(ar);
}
