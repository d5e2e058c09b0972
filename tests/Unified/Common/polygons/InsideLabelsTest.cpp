// A letter naming a polygon from inside: at the centroid when there is room, nearby where the
// centroid has none, refused where the polygon has none at all.
#include "InsideLabels.h"

#include "LabelInk.h"
#include "MFancyText.h"
#include "MLabel.h"
#include "MMathObject.h"
#include "MPolygon.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

MPolygon polygonThrough(std::initializer_list<MPoint> points)
{
    MPolygon polygon{CString("P")};
    for (const MPoint& p : points)
        polygon.addVertex(p);
    return polygon;
}

// A 12-point letter, centred on its anchor, as a topic names its polygons.
MLabel letter()
{
    const MFancyText run(CString("A"), 0, 12, CString("Arial"), 0x969696);
    return MLabel(MMathObject(run), MPoint(0, 0), 0x44, CString());
}

} // namespace

TEST(InsideLabels, ALetterStandsWhereItsInkHasRoomInsideThePolygon)
{
    constexpr double kClearance = 10;
    struct Case
    {
        const char* what;
        MPolygon polygon;
        bool placed;
        bool atCentroid;
    };
    const Case cases[] = {
        {"a square has room at its centroid",
         polygonThrough({{0, 0}, {0, 1000}, {1000, 1000}, {1000, 0}}), true, true},
        // The hypotenuse passes just over the centroid's letter; the wider end has room.
        {"a flat right triangle has room nearer its right angle",
         polygonThrough({{0, 0}, {0, 330}, {1200, 0}}), true, false},
        // A parallelogram is its own turn about its centre: no room there is no room anywhere.
        {"a thin parallelogram has none",
         polygonThrough({{0, 0}, {400, 150}, {1400, 150}, {1000, 0}}), false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MLabel label = letter();
        EXPECT_EQ(c.placed, placeLabelInsidePolygon(label, c.polygon, kClearance, 10, 300));
        const MPoint centre = c.polygon.centroid();
        EXPECT_EQ(c.atCentroid, label.anchor().x == centre.x && label.anchor().y == centre.y);
        InkBox ink;
        ASSERT_TRUE(labelInkBox(label, ink));
        EXPECT_EQ(c.placed, labelClearOfInk(label, c.polygon, kClearance - 1));
        if (c.placed) {
            EXPECT_TRUE(c.polygon.containsPoint(
                MPoint((ink.left + ink.right) / 2, (ink.bottom + ink.top) / 2)));
        }
    }
}
