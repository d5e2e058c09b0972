// Marks on the rectangular drawn base (child 0) of a box or a rectangular pyramid.
#include "MPolygon.h"
#include "MShape.h"

// Marks the corners and sides of a solid's base polygon, which is looked up as child 0 on each
// call. If that child is not a polygon, nothing is drawn.
void MShape::markBaseRightAngles(double size, int style)
{
    auto* base = dynamic_cast<MPolygon*>(elementAt(0));
    if (!base)
        return;
    for (int i = 1; i <= 4; ++i)
        base->addRightAngleMark(i, size, style);
}

void MShape::markBaseSideTicks(int ticksA, int ticksB, double size, int colour)
{
    auto* base = dynamic_cast<MPolygon*>(elementAt(0));
    // The loop below dereferences sides 1 to 4, so a base with fewer is left unmarked.
    if (!base || base->sideCount() < 4)
        return;
    const MVector acrossA = base->side(2)->direction().rotated(90);
    const MVector acrossB = base->side(1)->direction().rotated(90);
    for (int s = 1; s <= 4; ++s) {
        const bool a = s % 2 == 1;
        base->side(s)->addTicks(a ? ticksA : ticksB, 0.5, size, colour, a ? acrossA : acrossB);
    }
}
