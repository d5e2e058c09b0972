// Labels set at a point of a circle: outward along the radius, inward toward the centre, or at
// the point of the circle in the direction of any point; with the ray mode the anchor stands 10
// beyond the asked distance and the label hangs off it along the ray.
#include "PrimitivesTestSupport.h"

#include "MCircle.h"
#include "MLabel.h"
#include "MMathObject.h"

#include <cmath>

using namespace PrimitivesTesting;

namespace {

constexpr double kRadius = 500;
constexpr double kDistance = 30;
const MPoint kCentre(100, -50);

MPoint onRay(double degrees, double fromCentre)
{
    const double radians = degrees * M_PI / 180;
    return MPoint(kCentre.x + fromCentre * std::cos(radians),
                  kCentre.y + fromCentre * std::sin(radians));
}

} // namespace

TEST(CircleLabelPlacementTest, OutwardInwardAndTowardAPointAtEachAngle)
{
    const MLabel labelTemplate(MMathObject("A"), MPoint(0, 0), MLabel::Centred);
    for (double degrees : {0.0, 90.0, 135.0, 250.0, -30.0}) {
        SCOPED_TRACE(degrees);
        MCircle circle(kCentre, kRadius, CString("C"));
        MLabel* outer = circle.addOuterLabel(labelTemplate, degrees, kDistance, MLabel::ModeAlong,
                                             CString("Out"));
        MLabel* inner = circle.addInnerLabel(labelTemplate, degrees, kDistance, MLabel::ModeAlong,
                                             CString("In"));
        // A point twice as far out and one inside: only their direction from the centre counts.
        MLabel* far = circle.addLabelToward(labelTemplate, onRay(degrees, 2 * kRadius), kDistance,
                                            MLabel::ModeAlong, CString("Far"));
        MLabel* near = circle.addLabelToward(labelTemplate, onRay(degrees, kRadius / 5), kDistance,
                                             MLabel::ModeAlong, CString("Near"));
        ASSERT_TRUE(outer && inner && far && near);

        const MPoint outside = onRay(degrees, kRadius + kDistance + 10);
        const MPoint inside = onRay(degrees, kRadius - kDistance - 10);
        expectPoint(outer->anchor(), outside.x, outside.y, 1e-9);
        expectPoint(inner->anchor(), inside.x, inside.y, 1e-9);
        expectPoint(far->anchor(), outside.x, outside.y, 1e-9);
        expectPoint(near->anchor(), outside.x, outside.y, 1e-9);
        for (MLabel* label : {outer, inner, far, near})
            EXPECT_EQ(label->placement(), MLabel::AlongDirection);
        // The copies join the circle's group; the template stays as it was.
        EXPECT_TRUE(circle.containsElement(outer));
        EXPECT_EQ(labelTemplate.placement(), MLabel::Centred);
    }
}

TEST(CircleLabelPlacementTest, LabelsFollowTheCircleAfterScaling)
{
    // Generators scale a circle before labelling it: the point of the circle is the scaled one.
    MCircle circle(MPoint(0, 0), 200, CString("C"));
    circle.scale(2.5);
    const MLabel labelTemplate(MMathObject("B"), MPoint(0, 0), MLabel::Centred);
    MLabel* label = circle.addOuterLabel(labelTemplate, 90, 0, MLabel::ModeAlong, CString());
    ASSERT_NE(label, nullptr);
    expectPoint(label->anchor(), 0, 510, 1e-9);
}
