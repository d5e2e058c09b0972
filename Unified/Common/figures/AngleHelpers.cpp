#include "AngleHelpers.h"

#include "Angles.h"
#include "FigureHelpers.h"
#include "MThreePointAngle.h"

#include <cmath>
#include <utility>

namespace {

// The box corner that rests on the start arm, as an offset from the box's lower-left corner, for
// the quadrant of that arm; and the one on the end arm. An arm pointing up and right touches the
// box's lower right corner when it is the start arm (the box lies counter-clockwise of it), and so
// on round the quadrants.
MVector startArmCorner(int quadrant, int w, int h)
{
    switch (quadrant) {
    case 1:
        return MVector(w, 0);
    case 2:
        return MVector(w, h);
    case 3:
        return MVector(0, h);
    default:
        return MVector(0, 0);
    }
}

MVector endArmCorner(int quadrant, int w, int h)
{
    switch (quadrant) {
    case 1:
        return MVector(0, h);
    case 2:
        return MVector(0, 0);
    case 3:
        return MVector(w, 0);
    default:
        return MVector(w, h);
    }
}

} // namespace

double angleBetweenDirections(double start, double end)
{
    orderAngleRange(start, end);
    const double sweep = end - start;
    return sweep > 180 ? 360 - sweep : sweep;
}

double angleAtVertex(const MPoint& armA, const MPoint& vertex, const MPoint& armB)
{
    return angleBetweenDirections(MVector(vertex, armA).angle(), MVector(vertex, armB).angle());
}

MVector angleBisectorDirection(MThreePointAngle angle)
{
    double start = MVector(angle.vertex, angle.armA).angle();
    double end = MVector(angle.vertex, angle.armB).angle();
    orderAngleRange(start, end);
    const double sweep = end - start;
    if ((sweep > 180 && angle.reflex == 0) || (sweep < 180 && angle.reflex != 0)) {
        std::swap(start, end);
        orderAngleRange(start, end);
    }
    return MVector((start + end) / 2);
}

MPoint angleLabelCentre(MPoint armA, MPoint vertex, MPoint armB, int boxWidth, int boxHeight,
                        bool outside)
{
    if (outside) {
        const MVector behind =
            angleBisectorDirection(MThreePointAngle(armA, vertex, armB, 1)) * 100.0;
        armA = vertex + behind.rotated(-89);
        armB = vertex + behind.rotated(89);
    }
    double start = MVector(vertex, armA).angle();
    double end = MVector(vertex, armB).angle();
    orderAngleRange(start, end);
    if (end - start > 180) {
        // From here on the sweep from start counter-clockwise to end is the inside.
        std::swap(start, end);
        std::swap(armA, armB);
    }

    const MVector startCorner = startArmCorner(quadrantOfAngle(start), boxWidth, boxHeight);
    const MVector endCorner = endArmCorner(quadrantOfAngle(end), boxWidth, boxHeight);
    MVector diagonal = startCorner;
    diagonal -= endCorner;

    // Triangle vertex - end-arm corner - start-arm corner: the side between the corners is known,
    // and so are the angles at the vertex and at the end arm.
    const double theta = angleAtVertex(armA, vertex, armB);
    const double phi = angleAtVertex(vertex, armB, armB + diagonal);
    const double opposite = 180 - theta - phi;
    const double sinTheta = std::sin(degreesToRadians(theta));
    double along = 0; // a zero or straight angle has no wedge to fit into
    if (std::fabs(sinTheta) > 1e-12)
        along = diagonal.length() * std::sin(degreesToRadians(opposite)) / sinTheta;
    if (!std::isfinite(along))
        along = 0;

    const MPoint cornerOnEndArm = vertex + MVector(end) * along;
    return MPoint(cornerOnEndArm.x - endCorner.x + boxWidth / 2,
                  cornerOnEndArm.y - endCorner.y + boxHeight / 2);
}
