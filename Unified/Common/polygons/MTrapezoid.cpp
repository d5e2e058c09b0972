// Building trapezoids from their measures, their marks and altitudes, the shape tests and the
// archive form:
//
//   int32 version 1
//   MPolygon form (MShape form, int32 version 1, int32 side count)
#include "MTrapezoid.h"

#include "Angles.h"
#include "CArchive.h"
#include "MException.h"
#include "MFigureColours.h"
#include "NumericHelpers.h"

#include <cmath>

M_IMPLEMENT_SERIAL(MTrapezoid, "MPolygon", 1)

namespace {

constexpr qint32 kVersion = 1;
constexpr int kBracketColour = MFigureColours::Red;

bool isOpenAngle(double degrees)
{
    return degrees > 0 && degrees < 180;
}

// Where the top starts: how far vertex 2 lies right of vertex 1 for the angle at vertex 1.
double topOffset(double angle1, double height)
{
    if (almostEqual(angle1, 90, 4))
        return 0;
    if (angle1 < 90)
        return height / std::tan(degreesToRadians(angle1));
    return -std::tan(degreesToRadians(angle1 - 90)) * height;
}

// Longer * percent / 100 > longer - shorter.
bool nearlyEqualLengths(double a, double b, double percent)
{
    const double longer = std::fmax(a, b);
    const double shorter = std::fmin(a, b);
    return longer * percent / 100 > longer - shorter;
}

} // namespace

MTrapezoid::MTrapezoid(const CString& name) : MPolygon(name) {}

MTrapezoid::MTrapezoid(double bottom, double height, double leg, double top, int /*tag*/,
                       const CString& name)
    : MPolygon(name)
{
    // asin is defined only for a height no longer than the leg.
    if (!(leg > 0) || !(std::fabs(height) <= leg) || !std::isfinite(bottom) || !std::isfinite(top))
        return;
    buildTrapezoid(bottom, radiansToDegrees(std::asin(height / leg)), leg, top);
}

MTrapezoid::MTrapezoid(double top, double angle1, double angle4, double height, double /*tag*/,
                       const CString& name)
    : MPolygon(name)
{
    if (!isOpenAngle(angle1) || !isOpenAngle(angle4) || !std::isfinite(top) ||
        !std::isfinite(height))
        return;
    const double offset = topOffset(angle1, height);
    double bottomEnd = offset + top;
    if (angle4 < 90)
        bottomEnd += height / std::tan(degreesToRadians(angle4));
    else if (angle4 > 90)
        bottomEnd -= std::tan(degreesToRadians(angle4 - 90)) * height;
    addVertex(MPoint(0, 0));
    addVertex(MPoint(offset, height));
    addVertex(MPoint(offset + top, height));
    addVertex(MPoint(bottomEnd, 0));
}

MTrapezoid::MTrapezoid(double bottom, double angle1, double leg, double top, const CString& name)
    : MPolygon(name)
{
    buildTrapezoid(bottom, angle1, leg, top);
}

MTrapezoid::MTrapezoid(const MTrapezoid& other) : MPolygon(CString())
{
    assign(other);
}

MTrapezoid::MTrapezoid(const MPolygon& other) : MPolygon(CString())
{
    assign(other);
}

MTrapezoid::~MTrapezoid() = default;

MTrapezoid* MTrapezoid::clone() const
{
    return new MTrapezoid(*this);
}

void MTrapezoid::markParallelSides(int rgb)
{
    for (int s : {2, 4}) {
        if (side(s))
            side(s)->addMarks(1, 0.5, 1.0, MVector(0, 0), rgb);
    }
}

MShape* MTrapezoid::addAltitude(double fraction, int markRightAngle, double size)
{
    if (sideCount() != 4)
        return nullptr;
    // A right angle next to the chosen end makes the leg itself the altitude; the corner gets
    // its bracket whatever markRightAngle says.
    if (almostEqual(fraction, 0, 4) && almostEqual(angle(1), 90, 4)) {
        addRightAngleMark(1, size, kBracketColour);
        return side(1);
    }
    if (almostEqual(fraction, 1, 4) && almostEqual(angle(3), 90, 4)) {
        addRightAngleMark(4, size, kBracketColour);
        return side(3);
    }
    return side(4)->addAltitude(side(2)->pointAt(fraction), markRightAngle != 0,
                                name() + " Altitude 2-4", size);
}

MLineSegment* MTrapezoid::addMidsegment()
{
    if (sideCount() != 4)
        return nullptr;
    auto* midsegment = new MLineSegment(side(1)->midpoint(), side(3)->midpoint(), CString());
    addElement(midsegment);
    return midsegment;
}

MLineSegment* MTrapezoid::addDiagonals()
{
    if (sideCount() != 4)
        return nullptr;
    addElement(new MLineSegment(vertex(1), vertex(3), CString()));
    auto* second = new MLineSegment(vertex(2), vertex(4), CString());
    addElement(second);
    return second;
}

bool MTrapezoid::isNearlyRight(double percent) const
{
    const double t = percent * 90 / 100;
    return std::fabs(angle(1) - 90) < t && std::fabs(angle(4) - 90) < t;
}

bool MTrapezoid::hasNearlyEqualLegs(double percent) const
{
    if (sideCount() != 4)
        return false;
    return nearlyEqualLengths(side(1)->length(), side(3)->length(), percent);
}

void MTrapezoid::serialize(CArchive& ar)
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

// bottom > top: the legs lean in by (bottom - top) / 2 over the height;
// bottom < top: they lean out, the angle 90 + atan((top - bottom) / (2 height)).
double isoscelesTrapezoidBaseAngle(double bottom, double height, double top)
{
    if (almostEqual(bottom, top, 4))
        return 90;
    if (bottom > top)
        return radiansToDegrees(std::atan(height / ((bottom - top) / 2)));
    return radiansToDegrees(std::atan((top - bottom) / (2 * height))) + 90;
}
