// The base point that figure builders read back from a wrapper shape after moving it: the centre
// of a circle or an arc, the start of a segment, the first point of a curve, and (0, 0) when the
// shape has no base primitive.
#include "PrimitivesTestSupport.h"

#include "BasePoint.h"
#include "MArc.h"
#include "MCircle.h"
#include "MLineSegment.h"
#include "MPointElement.h"
#include "MSpiral.h"

#include <functional>
#include <memory>

using namespace PrimitivesTesting;

TEST(ShapeBasePointTest, EachWrapperReportsItsBasePrimitivesFirstPoint)
{
    struct Case
    {
        const char* what;
        std::function<MShape*()> make;
        double x;
        double y;
    };
    const Case cases[] = {
        {"circle", [] { return new MCircle(MPoint(30, -40), 500, CString("C")); }, 30, -40},
        {"segment", [] { return new MLineSegment(MPoint(7, 8), MPoint(-100, 50), CString()); },
         7, 8},
        {"segment extended at its start",
         [] {
             auto* s = new MLineSegment(MPoint(0, 0), MPoint(100, 0), CString());
             s->extendStart(50);
             return s;
         },
         -50, 0},
        {"arc", [] { return new MArc(MPoint(-20, 15), 300, 10, 80, false, CString()); }, -20, 15},
        // The spiral's first point lies on its start direction at its start radius.
        {"curve", [] { return new MSpiral(90, 180, 200, 200, CString()); }, 0, 200},
        {"plain shape", [] {
             auto* s = new MShape("S");
             s->addElement(new MPointElement(MPoint(5, 5), CString()));
             return s;
         },
         0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<MShape> shape(c.make());
        expectPoint(basePoint(*shape), c.x, c.y, 1e-9);
    }
}

TEST(ShapeBasePointTest, CircleCentreFollowsScalingTurningAndMoving)
{
    MCircle circle(MPoint(100, 0), 400, CString("C"));
    circle.addRadius(30, CString("R"));
    circle.scale(2);
    expectPoint(basePoint(circle), 200, 0, 1e-9);
    circle.rotate(MPoint(0, 0), 90);
    expectPoint(basePoint(circle), 0, 200, 1e-9);
    circle.translateBy(-5, 6);
    expectPoint(basePoint(circle), -5, 206, 1e-9);
    // The same point the circle's own centre reports.
    expectPoint(basePoint(circle), circle.center().x, circle.center().y, 1e-12);
}

TEST(ShapeBasePointTest, WrapperWhoseBaseWasTakenOutGivesTheOrigin)
{
    MCircle circle(MPoint(70, 80), 100, CString("C"));
    circle.addCenterPoint(CString("O"));
    std::unique_ptr<MGeometryElement> base(circle.takeElementAt(0));
    ASSERT_FALSE(circle.hasBase());
    // The remaining first child is a dot at the old centre: not a base, so not read.
    expectPoint(basePoint(circle), 0, 0);
}
