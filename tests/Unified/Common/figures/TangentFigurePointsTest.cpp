// The standard two-tangent figure: both tangents touch the circle at right angles to the radii,
// meet at the asked angle, and the secant from the far end of the upper diameter ends on the
// circle on the line towards the outside point.
#include "TangentFigurePoints.h"

#include "AngleHelpers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

double distance(const MPoint& a, const MPoint& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

} // namespace

TEST(TangentFigurePointsTest, UnitCircleWithSixtyDegreesGivesTheKnownPoints)
{
    const auto p = tangentFigurePoints(1, 60);
    EXPECT_NEAR(p[0].x, 0.5, 1e-9);
    EXPECT_NEAR(p[0].y, std::sqrt(3.0) / 2, 1e-9);
    EXPECT_NEAR(p[1].x, 2, 1e-9);
    EXPECT_NEAR(p[1].y, 0, 1e-9);
    EXPECT_NEAR(p[7].x, 13.0 / 14, 1e-9);
    EXPECT_NEAR(p[7].y, -3 * std::sqrt(3.0) / 14, 1e-9);
}

TEST(TangentFigurePointsTest, PointsKeepTheirRolesForAnyRadiusAndAngle)
{
    for (const double r : {1.0, 600.0, 1000.0}) {
        for (const double theta : {20.0, 45.0, 60.0, 90.0, 117.0, 150.0}) {
            SCOPED_TRACE(testing::Message() << "r " << r << " theta " << theta);
            const auto p = tangentFigurePoints(r, theta);
            const MPoint centre = p[3];
            EXPECT_NEAR(distance(centre, MPoint(0, 0)), 0, 1e-9);
            for (const int onCircle : {0, 2, 4, 5, 6, 7})
                EXPECT_NEAR(distance(centre, p[onCircle]), r, 1e-9 * r) << onCircle;
            EXPECT_NEAR(angleAtVertex(centre, p[0], p[1]), 90, 1e-9);
            EXPECT_NEAR(angleAtVertex(centre, p[2], p[1]), 90, 1e-9);
            EXPECT_NEAR(angleAtVertex(p[0], p[1], p[2]), theta, 1e-9);
            EXPECT_GT(p[0].y, 0);
            EXPECT_NEAR(p[1].y, 0, 1e-9);
            EXPECT_GT(p[1].x, r);
            // [4] lies between the outside point and the centre.
            EXPECT_NEAR(distance(p[1], p[4]) + distance(p[4], centre), distance(p[1], centre),
                        1e-9 * r);
            // [5] and [6] are the far ends of the diameters through the points of tangency.
            EXPECT_NEAR(distance(p[0], p[5]), 2 * r, 1e-9 * r);
            EXPECT_NEAR(distance(p[2], p[6]), 2 * r, 1e-9 * r);
            // [7] is on line [5]-[1], between them, and not [5] itself.
            EXPECT_NEAR(distance(p[5], p[7]) + distance(p[7], p[1]), distance(p[5], p[1]),
                        1e-9 * r);
            EXPECT_GT(distance(p[5], p[7]), 0.1 * r);
        }
    }
}
