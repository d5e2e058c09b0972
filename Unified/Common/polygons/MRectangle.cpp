// The rectangle's layout and archive form:
//
//   int32 version 1
//   MPolygon form (MShape form, int32 version 1, int32 side count)
#include "MRectangle.h"

#include "CArchive.h"
#include "MException.h"
#include "NumericHelpers.h"

#include <cmath>

// Lays a rectangle out as four polygon vertices, then marks and tests it by side and corner
// number. The order in which the constructors add the corners fixes that numbering: sides 1 and 3
// face each other, as do 2 and 4, so comparing neighbours 1 and 2 is enough to tell a square.
// Saving and loading put a version number in front of the polygon form.
M_IMPLEMENT_SERIAL(MRectangle, "MPolygon", 1)

namespace {

constexpr qint32 kVersion = 1;

} // namespace

MRectangle::MRectangle(const CString& name) : MPolygon(name) {}

MRectangle::MRectangle(double height, double width, const CString& name) : MPolygon(name)
{
    addVertex(MPoint(0, 0));
    addVertex(MPoint(0, height));
    addVertex(MPoint(width, height));
    addVertex(MPoint(width, 0));
}

MRectangle::MRectangle(double x1, double x2, double y1, double y2, const CString& name)
    : MPolygon(name)
{
    // Side 1 runs along x here, unlike in the height and width form where it is upright: with x
    // from 0 to 5 and y from 0 to 3, side 1 has length 5 and side 2 length 3.
    addVertex(MPoint(x1, y1));
    addVertex(MPoint(x2, y1));
    addVertex(MPoint(x2, y2));
    addVertex(MPoint(x1, y2));
}

MRectangle::MRectangle(const MRectangle& other) : MPolygon(CString())
{
    assign(other);
}

MRectangle::MRectangle(const MPolygon& other) : MPolygon(CString())
{
    assign(other);
}

MRectangle::~MRectangle() = default;

MRectangle* MRectangle::clone() const
{
    return new MRectangle(*this);
}

MShape* MRectangle::addRightAngleBrackets(double size, int rgb)
{
    MShape* last = nullptr;
    for (int i = 1; i <= 4; ++i)
        last = addRightAngleMark(i, size, rgb);
    return last;
}

void MRectangle::addSideTicks(int ticks13, int ticks24, int rgb)
{
    for (int s = 1; s <= 4; ++s)
        addTicksToSide(s % 2 ? ticks13 : ticks24, s, 1.0, rgb);
}

void MRectangle::markRectangle(int rgb)
{
    addRightAngleBrackets(1.0, rgb);
    // The side count is tested first because an empty rectangle has no sides 1 and 2 to measure.
    const bool square = sideCount() == 4 && almostEqual(side(1)->length(), side(2)->length(), 4);
    addSideTicks(1, square ? 1 : 2, rgb);
}

bool MRectangle::isNearlySquare(double percent) const
{
    if (sideCount() < 2)
        return false;
    const double longer = std::fmax(side(1)->length(), side(2)->length());
    const double shorter = std::fmin(side(1)->length(), side(2)->length());
    // The comparison is strict: at 10 percent, sides 10 and 9.5 pass (1 > 0.5), but 10 and 9 do
    // not (1 > 1 is false).
    return longer * percent / 100 > longer - shorter;
}

void MRectangle::serialize(CArchive& ar)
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
