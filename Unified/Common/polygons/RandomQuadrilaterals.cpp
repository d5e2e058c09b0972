// Drawing random quadrilaterals. Every retry loop is bounded by kQuadrilateralAttempts: the shape
// tests can reject every draw (bounds that fit no shape of the kind), and a topic handles a null
// maker result as a refused question.
#include "RandomQuadrilaterals.h"

#include "Angles.h"
#include "MKite.h"
#include "MParallelogram.h"
#include "MQuadrilateral.h"
#include "MRhombus.h"
#include "MTrapezoid.h"
#include "NumericHelpers.h"
#include "RandomNumbers.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

constexpr int kSideUnit = 50;

// An angle drawn in [low, high], rounded to a multiple of 5 (or 2) with the given chances.
int randomRoundedAngle(int low, int high)
{
    int angle = randomInt(low, high);
    if (percentChance(80))
        angle = roundToMultiple(angle, percentChance(65) ? 5 : 2);
    return angle;
}

int randomAngleOfFive(int low, int high)
{
    int angle = randomInt(low, high);
    if (percentChance(65))
        angle = roundToMultiple(angle, 5);
    return angle;
}

// Four angles in [min, max] can sum to 360 only when 4 min <= 360 <= 4 max.
bool anglesCanClose(int minAngle, int maxAngle)
{
    return minAngle <= maxAngle && 4 * qint64(minAngle) <= 360 && 4 * qint64(maxAngle) >= 360;
}

// A multiple of step drawn from [minSide / step, maxSide / step], zero redrawn.
int randomStepMultiple(int minSide, int maxSide, int step)
{
    return randomInt(minSide / step, maxSide / step, true) * step;
}

template <typename Shape>
Shape* keepIfWellShaped(std::unique_ptr<Shape> shape, int minAngle, int maxAngle, int minSide,
                        int maxSide)
{
    if (shape->sideCount() == 4 && shape->isWellShaped(minAngle, maxAngle, minSide, maxSide))
        return shape.release();
    return nullptr;
}

} // namespace

bool randomQuadrilateralMeasures(int angles[4], int sides[4], int minAngle, int maxAngle,
                                 int minSide, int maxSide)
{
    for (int i = 0; i < 4; ++i)
        sides[i] = randomInt(minSide / kSideUnit, maxSide / kSideUnit) * kSideUnit;
    if (!anglesCanClose(minAngle, maxAngle))
        return false;
    for (int attempt = 0; attempt < kQuadrilateralAttempts; ++attempt) {
        for (int i = 0; i < 3; ++i)
            angles[i] = randomRoundedAngle(minAngle, maxAngle);
        angles[3] = 360 - angles[0] - angles[1] - angles[2];
        if (angles[3] >= minAngle && angles[3] <= maxAngle)
            return true;
    }
    return false;
}

namespace {

// Draws measures until make builds a shape from them (null: draw again) that keeps to the
// bounds; null when the angles cannot close or every attempt fails.
template <typename Shape, typename Make>
Shape* drawQuadrilateral(int minAngle, int maxAngle, int minSide, int maxSide, Make make)
{
    if (!anglesCanClose(minAngle, maxAngle))
        return nullptr;
    int angles[4], sides[4];
    for (int attempt = 0; attempt < kQuadrilateralAttempts; ++attempt) {
        if (!randomQuadrilateralMeasures(angles, sides, minAngle, maxAngle, minSide, maxSide))
            return nullptr;
        std::unique_ptr<Shape> shape(make(angles, sides));
        if (!shape)
            continue;
        if (Shape* kept = keepIfWellShaped(std::move(shape), minAngle, maxAngle, minSide, maxSide))
            return kept;
    }
    return nullptr;
}

} // namespace

// u: the diagonal from vertex 2 to vertex 4; v: the angle at vertex 4 in the triangle
// (vertex 1, vertex 2, vertex 4), whose angle at vertex 2 is 180 - angle1 - v. Vertex 3 lies
// clearly beyond the diagonal when both remaining parts exceed 5 degrees.
bool quadrilateralIsDrawable(double base, double side1, double angle1, double angle2, double angle4)
{
    const double angle3 = 360 - angle1 - angle2 - angle4;
    for (double a : {angle1, angle2, angle3, angle4}) {
        if (!(a > 0 && a < 180))
            return false;
    }
    const double a = base;
    const double b = side1;
    const double u = std::sqrt(a * a + b * b - 2 * a * b * std::cos(degreesToRadians(angle1)));
    if (!(u > 0) || !(a > 0))
        return false;
    const double cosine = std::clamp((u * u + a * a - b * b) / (2 * u * a), -1.0, 1.0);
    const double v = radiansToDegrees(std::acos(cosine));
    // The margins are whole degrees; a hair of rounding must not let a shape sitting exactly on
    // one pass.
    constexpr double kRounding = 1e-9;
    return angle2 > 180 - angle1 - v + 5 + kRounding && angle4 > v + 5 + kRounding;
}

MPolygon* randomQuadrilateral(int minAngle, int maxAngle, int minSide, int maxSide)
{
    return drawQuadrilateral<MQuadrilateral>(
        minAngle, maxAngle, minSide, maxSide,
        [](const int* angles, const int* sides) -> MQuadrilateral* {
            if (!quadrilateralIsDrawable(sides[3], sides[0], angles[0], angles[1], angles[3]))
                return nullptr;
            return new MQuadrilateral(sides[3], sides[0], angles[0], angles[1], angles[3],
                                      CString());
        });
}

bool trapezoidIsValid(double top, double angle1, double angle4, double height)
{
    if (!(angle1 > 0 && angle1 < 180) || !(angle4 > 0 && angle4 < 180))
        return false;
    double offset = 0;
    if (almostEqual(angle1, 90, 4))
        offset = 0;
    else if (angle1 < 90)
        offset = height / std::tan(degreesToRadians(angle1));
    else
        offset = -std::tan(degreesToRadians(angle1 - 90)) * height;
    double x = offset + top;
    if (angle4 > 90) {
        x -= std::tan(degreesToRadians(angle4 - 90)) * height;
        if (x <= 0)
            return false;
    }
    return true;
}

namespace {

// The two trapezoid makers differ only in how they draw the base angles and the height.
template <typename DrawAngles>
MPolygon* randomAngleTrapezoid(int minAngle, int maxAngle, int minSide, int maxSide,
                               DrawAngles drawAngles)
{
    return drawQuadrilateral<MTrapezoid>(
        minAngle, maxAngle, minSide, maxSide,
        [&drawAngles](const int*, const int* sides) -> MTrapezoid* {
            int angle1 = 0, angle4 = 0, height = 0;
            if (!drawAngles(sides, angle1, angle4, height))
                return nullptr;
            if (!trapezoidIsValid(sides[1], angle1, angle4, height))
                return nullptr;
            return new MTrapezoid(double(sides[1]), double(angle1), double(angle4),
                                  double(height), 19.77, CString());
        });
}

} // namespace

MPolygon* randomTrapezoid(int minAngle, int maxAngle, int minSide, int maxSide)
{
    return randomAngleTrapezoid(minAngle, maxAngle, minSide, maxSide,
                                [](const int sides[4], int& angle1, int& angle4, int& height) {
                                    for (int draw = 0; draw < kQuadrilateralAttempts; ++draw) {
                                        angle1 = randomAngleOfFive(30, 90);
                                        angle4 = randomAngleOfFive(30, 90);
                                        if (angle1 != 90 || angle4 != 90) {
                                            height = sides[0];
                                            return true;
                                        }
                                    }
                                    return false;
                                });
}

MPolygon* randomIsoscelesTrapezoid(int minAngle, int maxAngle, int minSide, int maxSide)
{
    const int low = minAngle > 80 ? 80 : minAngle;
    return randomAngleTrapezoid(minAngle, maxAngle, minSide, maxSide,
                                [low](const int sides[4], int& angle1, int& angle4, int& height) {
                                    for (int draw = 0; draw < kQuadrilateralAttempts; ++draw) {
                                        angle1 = randomAngleOfFive(low, 90);
                                        if (angle1 != 90) {
                                            angle4 = angle1;
                                            height = mulDiv(sides[0], randomInt(1, 10), 10);
                                            return true;
                                        }
                                    }
                                    return false;
                                });
}

// The leg f must bridge the difference of the bases: the lowest angle at vertex 1 is
// acos((e - d) / f), defined only for f >= e - d; shorter legs are drawn again.
MTrapezoid* randomTrapezoidFromSides(int minSide, int maxSide, int step, CString name)
{
    step = std::max(step, 1);
    if (maxSide / step < 1)
        return nullptr;
    for (int attempt = 0; attempt < kQuadrilateralAttempts; ++attempt) {
        int d = randomStepMultiple(minSide, maxSide, step);
        int e = randomStepMultiple(minSide, maxSide, step);
        const int f = randomStepMultiple(minSide, maxSide, step);
        if (d > e)
            std::swap(d, e);
        if (f <= 0 || f < e - d)
            continue;
        const int lowest = floorToInt(radiansToDegrees(std::acos(double(e - d) / f)));
        const int angle1 = randomInt(std::max(lowest, 1), 90);
        return new MTrapezoid(double(e), double(angle1), double(f), double(d), name);
    }
    return nullptr;
}

MParallelogram* randomParallelogram(int minAngle, int maxAngle, int minSide, int maxSide)
{
    return drawQuadrilateral<MParallelogram>(
        minAngle, maxAngle, minSide, maxSide, [](const int* angles, const int* sides) {
            return new MParallelogram(sides[3], angles[0], sides[0], CString());
        });
}

MParallelogram* randomParallelogramInSteps(int minSide, int maxSide, int sideStep, int minAngle,
                                           int maxAngle, int angleStep, CString name)
{
    sideStep = std::max(sideStep, 1);
    angleStep = std::max(angleStep, 1);
    const int base = randomStepMultiple(minSide, maxSide, sideStep);
    const int side = randomStepMultiple(minSide, maxSide, sideStep);
    const int angle = randomStepMultiple(minAngle, maxAngle, angleStep);
    return new MParallelogram(base, angle, side, name);
}

MRhombus* randomRhombus(int minAngle, int maxAngle, int minSide, int maxSide)
{
    return drawQuadrilateral<MRhombus>(
        minAngle, maxAngle, minSide, maxSide, [](const int* angles, const int* sides) {
            return new MRhombus(sides[3], angles[0], sides[3], CString());
        });
}

MKite* randomKite(int minAngle, int maxAngle, int minSide, int maxSide)
{
    return drawQuadrilateral<MKite>(
        minAngle, maxAngle, minSide, maxSide, [](const int* angles, const int* sides) -> MKite* {
            const int top = angles[0];
            const int sideAngle = angles[1];
            const int bottom = 360 - top - 2 * sideAngle;
            if (!(bottom > 0 && bottom < 180) || !(top > 0 && top < 180) ||
                !(sideAngle > 0 && sideAngle < 180))
                return nullptr;
            MKite* kite = new MKite(CString());
            kite->buildKite(top, sides[0], sideAngle);
            return kite;
        });
}

// The top sides e and bottom sides d close for top angles below acos(x), x = (e² - 2d²) / e²;
// -1 < x needs e > d, and x < 0.965 keeps that largest angle above about 15 degrees.
MKite* randomKiteFromSides(int minSide, int maxSide, int step, CString name)
{
    step = std::max(step, 1);
    // A single positive length (min = max) can never make e > d.
    if (maxSide / step <= std::max(minSide / step, 1))
        return nullptr;
    for (int attempt = 0; attempt < kQuadrilateralAttempts; ++attempt) {
        const double d = randomStepMultiple(minSide, maxSide, step);
        const double e = randomStepMultiple(minSide, maxSide, step);
        const double x = (e * e - 2 * d * d) / (e * e);
        if (!(x > -1 && x < 0.965))
            continue;
        // At acos(x) itself the bottom sides meet flat on the axis: the top stays below it.
        const int largest = ceilToInt(radiansToDegrees(std::acos(x)) - 1e-9) - 1;
        const int top = randomInt(15, largest);
        return new MKite(top, e, d, name);
    }
    return nullptr;
}
