/*
 * Classifies three points as a 45-45-90 or 30-60-90 triangle and answers questions about its
 * sides. read fills the corners, angles, right corner, kind and shortFacing, and roleOfSideFacing
 * and sideOf rest on them, so they are meaningful only after read has returned true. The static
 * functions need no triangle: they work from the side ratios or a label's text alone.
 */
#include "SpecialRightTriangle.h"

#include "MExpression.h"

#include <algorithm>
#include <cmath>

namespace {

double angleAt(const MPoint& vertex, const MPoint& a, const MPoint& b)
{
    const double ux = a.x - vertex.x, uy = a.y - vertex.y, vx = b.x - vertex.x, vy = b.y - vertex.y;
    // The absolute cross product makes the result 0 to 180 whichever way the corners turn, and
    // atan2 needs no unit vectors. Directions (1, 0) and (1, 1) give atan2(1, 1), which is 45.
    return std::atan2(std::fabs(ux * vy - uy * vx), ux * vx + uy * vy) * 180.0 / M_PI;
}

} // namespace

bool SpecialRightTriangle::read(const MPoint (&points)[3], double toleranceDegrees)
{
    for (int k = 0; k < 3; ++k) {
        corners[k] = points[k];
    }
    for (int k = 0; k < 3; ++k)
        angles[k] = angleAt(corners[k], corners[(k + 1) % 3], corners[(k + 2) % 3]);
    // Cleared first, so that a right corner from an earlier read cannot pass for one of this
    // triangle.
    right = -1;
    for (int k = 0; k < 3; ++k) {
        if (std::fabs(angles[k] - 90) <= toleranceDegrees)
            right = k;
    }
    if (right < 0)
        return false;
    const int a = (right + 1) % 3, b = (right + 2) % 3;
    if (std::fabs(angles[a] - 45) <= toleranceDegrees &&
        std::fabs(angles[b] - 45) <= toleranceDegrees) {
        kind = FortyFive;
        shortFacing = a;
        return true;
    }
    // Both orders are tried. With angles 90, 60, 30 at corners 0, 1, 2, k = 1 fails and k = 2
    // matches, so shortFacing becomes 2.
    for (int k : {a, b}) {
        const int other = k == a ? b : a;
        if (std::fabs(angles[k] - 30) <= toleranceDegrees &&
            std::fabs(angles[other] - 60) <= toleranceDegrees) {
            kind = ThirtySixty;
            shortFacing = k;
            return true;
        }
    }
    return false;
}

SpecialRightTriangle::Role SpecialRightTriangle::roleOfSideFacing(int corner) const
{
    if (corner == right)
        return Hypotenuse;
    return corner == shortFacing ? ShortLeg : LongLeg;
}

void SpecialRightTriangle::sideOf(Role role, MPoint& a, MPoint& b) const
{
    for (int corner = 0; corner < 3; ++corner) {
        if (roleOfSideFacing(corner) == role) {
            // A side's ends are the two corners it does not face: with right 0 and shortFacing 1,
            // the long leg faces corner 2 and runs from corner 0 to corner 1.
            a = corners[(corner + 1) % 3];
            b = corners[(corner + 2) % 3];
            return;
        }
    }
}

double SpecialRightTriangle::unitLength(Kind kind, Role role)
{
    if (role == ShortLeg)
        return 1.0;
    if (kind == FortyFive)
        return role == Hypotenuse ? std::sqrt(2.0) : 1.0;
    return role == Hypotenuse ? 2.0 : std::sqrt(3.0);
}

MExpression SpecialRightTriangle::unitLengthExactly(Kind kind, Role role)
{
    if (role == ShortLeg || (kind == FortyFive && role == LongLeg))
        return MExpression(1);
    if (kind == ThirtySixty && role == Hypotenuse)
        return MExpression(2);
    MExpression root;
    makeSquareRoot(root, MExpression(kind == FortyFive ? 2 : 3));
    return root;
}

double SpecialRightTriangle::lengthFrom(Kind kind, Role known, double value, Role wanted)
{
    // Dividing by the known side's unit length gives the scale. In a 30-60-90 triangle a long leg
    // of 6 gives a hypotenuse of 6 / √3 * 2, about 6.93.
    return value / unitLength(kind, known) * unitLength(kind, wanted);
}

bool SpecialRightTriangle::sameValue(double a, double b)
{
    const double tolerance = 1e-9;
    // The floor of 1.0 keeps the slack from shrinking to nothing near zero; for two values near
    // 500 it is about 1e-6.
    return std::fabs(a - b) <= tolerance * std::max(1.0, std::fabs(a) + std::fabs(b));
}

bool SpecialRightTriangle::labelledDegrees(const QString& text, int& degrees)
{
    // The degree sign is required, so a plain "60" is refused and degrees stays untouched; "60.5°"
    // fails in toInt.
    if (!text.endsWith(QChar(0x00B0)))
        return false;
    bool ok = false;
    degrees = text.left(text.size() - 1).trimmed().toInt(&ok);
    return ok;
}
