// Whether the labels of a figure stand clear of a circle: the outline through a box, a box grown
// by the outline clearance reaching the outline, a box over the centre, labels of nested shapes,
// and the empty label that draws nothing. Boxes are placed from their own measured size, so the
// cases hold in any font.
#include "PrimitivesTestSupport.h"

#include "MCircle.h"
#include "MLabel.h"
#include "MMathObject.h"

using namespace PrimitivesTesting;

namespace {

const MPoint kCentre(100, -50);
constexpr double kRadius = 5000;

// A label of the text whose box's left edge stands at x (from the centre) and whose box is
// centred on the horizontal line through the centre.
MLabel* labelWithLeftEdgeAt(double x, const char* text = "Ab")
{
    auto* label = new MLabel(MMathObject(text), MPoint(0, 0), MLabel::Centred);
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    EXPECT_TRUE(label->bounds(0, 0, minX, maxX, minY, maxY, false));
    label->setAnchor(MPoint(kCentre.x + x - minX, kCentre.y - (minY + maxY) / 2.0));
    return label;
}

int widthOf(const char* text)
{
    const MLabel label(MMathObject(text), MPoint(0, 0), MLabel::Centred);
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    EXPECT_TRUE(label.bounds(0, 0, minX, maxX, minY, maxY, false));
    return maxX - minX;
}

} // namespace

TEST(CircleLabelClearanceTest, OutlineAndCentreAgainstEachClearance)
{
    const int w = widthOf("Ab");
    ASSERT_GT(w, 10);
    ASSERT_LT(w, 1000);
    struct Case
    {
        const char* what;
        double leftEdge; // from the centre, along the horizontal through it
        double outlineClearance;
        double centreClearance;
        bool clear;
    };
    const Case cases[] = {
        {"well inside", 1000, 0, 0, true},
        {"well outside", kRadius + 500, 0, 0, true},
        {"outline through the box", kRadius - w / 2.0, 0, 0, false},
        {"just inside, no clearance", kRadius - w - 5, 0, 0, true},
        {"just inside, within the clearance", kRadius - w - 5, 10, 0, false},
        {"just outside, no clearance", kRadius + 5, 0, 0, true},
        {"just outside, within the clearance", kRadius + 5, 10, 0, false},
        // The box straddles the centre's vertical: its nearest point lies on the horizontal.
        {"over the centre", -w / 2.0, 0, 0, true},
        {"over the centre, with a centre clearance", -w / 2.0, 0, 20, false},
        {"beyond the centre clearance", 30, 0, 20, true},
        {"within the centre clearance", 15, 0, 20, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MShape figure("Figure");
        figure.addElement(new MCircle(kCentre, kRadius, CString("C")));
        figure.addElement(labelWithLeftEdgeAt(c.leftEdge));
        EXPECT_EQ(
            labelsClearOfCircle(figure, kCentre, kRadius, c.outlineClearance, c.centreClearance),
            c.clear);
    }
}

TEST(CircleLabelClearanceTest, EveryLabelAtAnyDepthCountsAndAnEmptyOneIsClear)
{
    const int w = widthOf("Ab");
    MShape figure("Figure");
    figure.addElement(labelWithLeftEdgeAt(1000));
    // An empty label on the outline draws nothing there.
    auto* empty = new MLabel(MPoint(kCentre.x + kRadius, kCentre.y), MLabel::Centred);
    figure.addElement(empty);
    auto* inner = new MShape("Inner");
    auto* deeper = new MShape("Deeper");
    inner->addElement(deeper);
    figure.addElement(inner);
    EXPECT_TRUE(labelsClearOfCircle(figure, kCentre, kRadius));

    // The same box read from another centre: the circle is the one asked for.
    deeper->addElement(labelWithLeftEdgeAt(kRadius - w / 2.0));
    EXPECT_FALSE(labelsClearOfCircle(figure, kCentre, kRadius));
    EXPECT_TRUE(labelsClearOfCircle(figure, MPoint(kCentre.x - 1500, kCentre.y), kRadius));
}
