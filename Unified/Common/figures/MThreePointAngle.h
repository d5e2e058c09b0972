// An angle given by a point on each arm and the vertex, as figures mark and label it.
#pragma once

#include "AngleHelpers.h"
#include "MPoint.h"
#include "MVector.h"
#include "NumericHelpers.h"

// A plain record, copied by value and never saved by class. The reflex flag says which of the two
// angles between the arms is meant: set, the one of 180 degrees or more. Shapes take it to place
// arcs, brackets and labels; the bisector helper of the angle helpers takes it by value.
class MThreePointAngle
{
public:
    MThreePointAngle() = default;
    MThreePointAngle(const MPoint& armA, const MPoint& vertex, const MPoint& armB, int reflex)
        : armA(armA), vertex(vertex), armB(armB), reflex(reflex)
    {
    }
    // The flag follows the order of the arms: reflex when the clockwise sweep from armA to armB
    // is 180 degrees or more.
    MThreePointAngle(const MPoint& armA, const MPoint& vertex, const MPoint& armB)
        : armA(armA), vertex(vertex), armB(armB)
    {
        const double a = MVector(vertex, armA).angle();
        double b = MVector(vertex, armB).angle();
        if (b > a)
            b -= 360;
        reflex = (a - b >= 180) ? 1 : 0;
    }
    MThreePointAngle(const MThreePointAngle& other) = default;
    MThreePointAngle& operator=(const MThreePointAngle& other) = default;

    MThreePointAngle& set(const MPoint& newArmA, const MPoint& newVertex, const MPoint& newArmB,
                          int newReflex)
    {
        armA = newArmA;
        vertex = newVertex;
        armB = newArmB;
        reflex = newReflex;
        return *this;
    }

    // Degrees: 0..180 at the vertex, or 360 minus that for a reflex angle.
    double measure() const
    {
        const double inner = angleAtVertex(armA, vertex, armB);
        return reflex ? 360 - inner : inner;
    }

    // The unit vector along the bisector, inside the angle (outside it when reflex).
    MVector bisector() const { return angleBisectorDirection(*this); }

    // Same vertex and reflex flag, and the arm directions agree pairwise or crosswise (an angle
    // does not depend on which arm is named first).
    bool isEqual(const MThreePointAngle& other) const
    {
        if (!MVector(vertex).isEqual(other.vertex))
            return false;
        if ((reflex != 0) != (other.reflex != 0))
            return false;
        const double a = MVector(vertex, armA).angle();
        const double b = MVector(vertex, armB).angle();
        const double otherA = MVector(other.vertex, other.armA).angle();
        const double otherB = MVector(other.vertex, other.armB).angle();
        if (almostEqual(a, otherA, 4) && almostEqual(b, otherB, 4))
            return true;
        return almostEqual(a, otherB, 4) && almostEqual(b, otherA, 4);
    }

    MPoint armA;
    MPoint vertex;
    MPoint armB;
    int reflex = 0;
};
