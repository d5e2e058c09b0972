// The spiral's pieces and its archive form:
//
//   MBezierFigure form (MShape form, int32 schema 1), then int32 schema 1 of the spiral
//
// r(a) = startRadius + m (a - startAngle) with m the radius change per degree. Each quarter turn
// is one cubic fitted through the polar points at its two ends and its middle, leaving and
// arriving along the spiral's tangents.
#include "MSpiral.h"

#include "CArchive.h"
#include "MException.h"
#include "MSimpleBezierFigure.h"
#include "NumericHelpers.h"

#include <algorithm>
#include <cmath>

M_IMPLEMENT_SERIAL(MSpiral, "MBezierFigure", 1)

namespace {

MPoint polarPoint(double radius, double degrees)
{
    const double a = degrees * M_PI / 180;
    return MPoint(radius * std::cos(a), radius * std::sin(a));
}

// d/da of (r cos a, r sin a) with dr/da = k per radian; a clockwise walk runs the other way.
MVector spiralTangent(double radius, double degrees, double k, bool clockwise)
{
    const double a = degrees * M_PI / 180;
    if (clockwise)
        return MVector(k * std::cos(a) + radius * std::sin(a),
                       k * std::sin(a) - radius * std::cos(a));
    return MVector(k * std::cos(a) - radius * std::sin(a), k * std::sin(a) + radius * std::cos(a));
}

const int kMaxQuarters = 4000;

} // namespace

MSpiral::MSpiral() : MBezierFigure(CString()) {}

MSpiral::MSpiral(double startAngle, double endAngle, double startRadius, double endRadius,
                 const CString& name)
    : MBezierFigure(name)
{
    if (startRadius < 0 || endRadius < 0 || almostEqual(startAngle, endAngle, 4))
        return;
    if (!std::isfinite(startAngle) || !std::isfinite(endAngle) || !std::isfinite(startRadius) ||
        !std::isfinite(endRadius))
        return;
    clear();
    const bool clockwise = endAngle < startAngle;
    const double step = clockwise ? -90 : 90;
    const double span = std::fabs(startAngle - endAngle);
    const double m = (endRadius - startRadius) / span;
    const double k = m * 180 / M_PI;
    // A figure holds at most kMaxQuarters pieces, so an absurd span cannot run away.
    const int quarters = int(std::min(std::floor(span / 90), double(kMaxQuarters)));
    const double rest = std::min(span - quarters * 90.0, 90.0);

    auto addPiece = [&](double r0, double a0, double r1, double a1) {
        const MPoint p0 = polarPoint(r0, a0);
        const MPoint p3 = polarPoint(r1, a1);
        const MPoint middle = polarPoint((r0 + r1) / 2, (a0 + a1) / 2);
        MPoint q0 = p0;
        MPoint q1 = p0;
        MPoint q2 = p3;
        MPoint q3 = p3;
        // Where no handles of length 0 or more reach the middle point (a spiral that winds
        // faster than one cubic can follow) the piece is still added, as the straight piece
        // between its ends, so the curve stays connected.
        fitCubicThroughPoint(p0, spiralTangent(r0, a0, k, clockwise), middle,
                             spiralTangent(r1, a1, k, clockwise), p3, q0, q1, q2, q3, 0.5);
        addCurve(q0, q1, q2, q3);
    };

    double a = startAngle;
    double r = startRadius;
    for (int i = 0; i < quarters; ++i) {
        addPiece(r, a, r + 90 * m, a + step);
        a += step;
        r += 90 * m;
    }
    if (rest > 0)
        addPiece(r, a, endRadius, endAngle);
}

MSpiral::MSpiral(const MSpiral& other) : MBezierFigure(other) {}

MSpiral& MSpiral::operator=(const MSpiral& other)
{
    MBezierFigure::operator=(other);
    return *this;
}

MSpiral::~MSpiral() = default;

MSpiral* MSpiral::clone() const
{
    return new MSpiral(*this);
}

void MSpiral::serialize(CArchive& ar)
{
    MBezierFigure::serialize(ar);
    if (ar.isStoring()) {
        ar << qint32(1);
        return;
    }
    qint32 schema = 0;
    ar >> schema;
    if (schema > 1)
        throwLoadingFutureVersion();
}
