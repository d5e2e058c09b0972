#include "TickNumberClearing.h"
#include "LabelInk.h"
#include "LabelMakers.h"
#include "MGeometryGraph.h"
#include "MLabel.h"
#include "MPointElement.h"
#include "MSimpleCircle.h"
#include "MSimpleLineSegment.h"
#include "MSimplePolyLine.h"
#include "MSimplePolygon.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

struct Box
{
    int left = 0, right = 0, bottom = 0, top = 0;
};

Box boxOf(const MGeometryElement& element, bool ink)
{
    Box b;
    EXPECT_TRUE(element.bounds(0, 0, b.left, b.right, b.bottom, b.top, ink));
    return b;
}

// -5..5 both ways over 1800 units: one unit is 180 drawing units.
std::unique_ptr<MGeometryGraph> smallPlane(bool grid = true)
{
    return std::make_unique<MGeometryGraph>(-5, 5, -5, 5, 1800.0, 1800.0, true, grid, true, true,
                                            CString(), 1, 1, false);
}

std::set<std::string> tickNumbers(const MShape& shape)
{
    std::set<std::string> out;
    std::function<void(const MShape&)> walk = [&](const MShape& s) {
        for (int i = 0; i < s.count(); ++i) {
            const MGeometryElement* e = s.elementAt(i);
            if (auto* inner = dynamic_cast<const MShape*>(e))
                walk(*inner);
            else if (dynamic_cast<const MLabel*>(e) && isTickNumberName(e->name()))
                out.insert(e->name().text());
        }
    };
    walk(shape);
    return out;
}

MPoint inkCentre(const MShape& plane, const char* number)
{
    const MGeometryElement* label = plane.findElement(number, false);
    EXPECT_NE(label, nullptr) << number;
    if (!label)
        return MPoint(0, 0);
    const Box ink = boxOf(*label, true);
    return MPoint((ink.left + ink.right) / 2.0, (ink.bottom + ink.top) / 2.0);
}

} // namespace

TEST(TickNumberClearingTest, EachNumberStandsOnAWhiteBoxDrawnOverTheGrid)
{
    const auto plane = smallPlane();
    int numbers = 0;
    int lastGridLine = -1;
    for (int i = 0; i < plane->count(); ++i) {
        if (isGridLineName(plane->elementAt(i)->name()))
            lastGridLine = i;
    }
    for (int i = 0; i < plane->count(); ++i) {
        const auto* number = dynamic_cast<const MLabel*>(plane->elementAt(i));
        if (!number || !isTickNumberName(number->name()))
            continue;
        ++numbers;
        const std::string name = number->name().text();
        ASSERT_GT(i, lastGridLine + 1) << name;
        const auto* box = dynamic_cast<const MSimplePolygon*>(plane->elementAt(i - 1));
        ASSERT_NE(box, nullptr) << name;
        EXPECT_EQ(std::string(box->name().text()), name + " Clearing");
        EXPECT_TRUE(box->isFilled());
        EXPECT_EQ(box->style().color(), QColor(255, 255, 255)) << name;
        // The box holds the number's set box and its ink with room around it, and stops short of
        // the axis pen (14 units wide on the axis's centre line).
        const Box b = boxOf(*box, false);
        const Box set = boxOf(*number, false);
        const Box ink = boxOf(*number, true);
        const bool alongX = name[0] == 'x';
        EXPECT_LE(b.left, std::min(set.left, ink.left - 10)) << name;
        EXPECT_GE(b.right, alongX ? std::max(set.right, ink.right + 10) : ink.right + 10) << name;
        EXPECT_LE(b.bottom, std::min(set.bottom, ink.bottom - 10)) << name;
        EXPECT_GE(b.top, alongX ? ink.top + 10 : std::max(set.top, ink.top + 10)) << name;
        EXPECT_LT(alongX ? b.top : b.right, -7) << name;
    }
    EXPECT_EQ(numbers, 8); // every other unit carries a number: 2 and 4 each way

    // Without a grid nothing needs clearing.
    const auto bare = smallPlane(false);
    for (int i = 0; i < bare->count(); ++i)
        EXPECT_FALSE(isClearingName(bare->elementAt(i)->name()))
            << bare->elementAt(i)->name().text();
}

// Every plotted kind drawn across the number 2 below the x axis takes that number out and no
// other; what leaves the number readable takes none.
TEST(TickNumberClearingTest, PlottedInkOverANumberLeavesThatNumberOut)
{
    using Drawer = std::function<MGeometryElement*(MPoint at, Box ink)>;
    struct Case
    {
        const char* what;
        Drawer draw;
        bool takesItOut;
    };
    const Case cases[] = {
        {"segment across it",
         [](MPoint c, Box) {
             return new MSimpleLineSegment(MPoint(c.x - 90, c.y), MPoint(c.x + 90, c.y));
         },
         true},
        {"circle through it", [](MPoint c, Box) { return new MSimpleCircle(c.x + 40, c.y, 40); },
         true},
        {"polygon side through it",
         [](MPoint c, Box) {
             auto* p = new MSimplePolygon(false, CString());
             p->addPoint(MPoint(c.x, c.y));
             p->addPoint(MPoint(c.x + 80, c.y + 200));
             p->addPoint(MPoint(c.x + 80, c.y - 200));
             return p;
         },
         true},
        {"polyline through it",
         [](MPoint c, Box) {
             auto* p = new MSimplePolyLine();
             p->addPoint(MPoint(c.x - 60, c.y - 60));
             p->addPoint(MPoint(c.x, c.y));
             p->addPoint(MPoint(c.x + 60, c.y - 60));
             return p;
         },
         true},
        {"dot on it", [](MPoint c, Box) { return new MPointElement(c.x, c.y); }, true},
        // A polygon's bounds leave its pen out: an arrowhead whose corners stand clear of the
        // digits while its wide pen reaches them.
        {"arrowhead whose pen reaches it",
         [](MPoint c, Box ink) {
             auto* p = new MSimplePolygon(true, CString());
             const double top = ink.bottom - 30;
             for (MPoint corner :
                  {MPoint(c.x - 40, top), MPoint(c.x + 40, top), MPoint(c.x, top - 60)})
                 p->addPoint(corner);
             p->style().setWidth(60);
             return p;
         },
         true},
        {"segment passing 45 units below its digits",
         [](MPoint c, Box) {
             return new MSimpleLineSegment(MPoint(c.x - 60, c.y - 95), MPoint(c.x + 60, c.y - 95));
         },
         false},
        {"translucent shading over it",
         [](MPoint c, Box) {
             auto* p = new MSimplePolygon(true, CString());
             for (MPoint corner : {MPoint(c.x - 80, c.y - 80), MPoint(c.x - 80, c.y + 80),
                                   MPoint(c.x + 80, c.y + 80), MPoint(c.x + 80, c.y - 80)})
                 p->addPoint(corner);
             p->style().setColor(0xFF0000, 60);
             p->style().setWidth(0);
             return p;
         },
         false},
        {"letter on it", [](MPoint c, Box) { return new MLabel("A", c, MLabel::Centred); }, false},
    };
    for (const Case& c : cases) {
        auto plane = smallPlane();
        std::set<std::string> expected = tickNumbers(*plane);
        const Box extent = boxOf(*plane, false);
        const MGeometryElement* two = plane->findElement("x = 2 Label", false);
        ASSERT_NE(two, nullptr);
        plane->addElement(c.draw(inkCentre(*plane, "x = 2 Label"), boxOf(*two, true)));
        const int removed = leaveOutCoveredTickNumbers(*plane);
        if (c.takesItOut)
            expected.erase("x = 2 Label");
        EXPECT_EQ(removed, c.takesItOut ? 1 : 0) << c.what;
        EXPECT_EQ(tickNumbers(*plane), expected) << c.what;
        // The number's box stays: the ink runs over white and the plane keeps its extent.
        EXPECT_NE(plane->findElement("x = 2 Label Clearing", false), nullptr) << c.what;
        const Box after = boxOf(*plane, false);
        EXPECT_EQ(after.left, extent.left) << c.what;
        EXPECT_EQ(after.bottom, extent.bottom) << c.what;
    }
}

// A plane copied into a larger figure and saved as a plain shape keeps its names, so the numbers
// are found at any depth; the plotted ink may stand in another part of the figure, as the answer
// figure drawn over a work plane does.
TEST(TickNumberClearingTest, NumbersOfANestedPlaneGoUnderInkDrawnOverIt)
{
    auto plane = smallPlane();
    const MPoint onMinusFour = inkCentre(*plane, "y = -4 Label");
    const MPoint onTwo = inkCentre(*plane, "x = 2 Label");
    MShape work("Work");
    work.addShapeCopy(*plane);
    MShape overlay("Answer");
    overlay.addElement(new MSimpleLineSegment(MPoint(onMinusFour.x - 80, onMinusFour.y),
                                              MPoint(onMinusFour.x + 80, onMinusFour.y)));
    overlay.addElement(new MPointElement(onTwo.x, onTwo.y));

    EXPECT_EQ(leaveOutCoveredTickNumbers(work), 0);
    MShape revealed("");
    revealed.addShapeCopy(work);
    revealed.addShapeCopy(overlay);
    EXPECT_EQ(leaveOutCoveredTickNumbers(revealed), 2);
    std::set<std::string> expected = tickNumbers(*plane);
    expected.erase("y = -4 Label");
    expected.erase("x = 2 Label");
    EXPECT_EQ(tickNumbers(revealed), expected);
    EXPECT_EQ(tickNumbers(work).size(), 8u);
}

// A letter whose ink comes within a printer's dot of a grid line, or crosses one, gets a white box
// behind its ink, straight after the last grid line so that only grid goes under it; a letter in
// the middle of a cell or beside an axis (no grid line there) gets none.
TEST(TickNumberClearingTest, ALetterCloseToAGridLineStandsOnAWhiteBoxOverTheGrid)
{
    struct Case
    {
        const char* what;
        MPoint inkCentre; // where the letter's ink is centred, on the 180-unit cells of smallPlane
        double rightGap;  // when set, the ink's right edge this far left of the x = 2 line instead
        bool cleared;
    };
    const Case cases[] = {
        {"middle of a cell", MPoint(450, 270), -1, false},
        {"beside the y axis only", MPoint(40, 270), -1, false},
        {"3 units from a grid line", MPoint(0, 270), 3, true},
        {"7 units from a grid line", MPoint(0, 270), 7, true},
        {"across a grid line", MPoint(360, 270), -1, true},
        {"30 units from a grid line", MPoint(0, 270), 30, false},
    };
    for (const Case& c : cases) {
        auto plane = smallPlane();
        auto* letter = new MLabel("A", c.inkCentre, MLabel::Centred);
        const Box placed = boxOf(*letter, true);
        double dx = c.inkCentre.x - (placed.left + placed.right) / 2.0;
        if (c.rightGap >= 0)
            dx = 360 - c.rightGap - placed.right;
        letter->translateBy(dx, 0);
        int lastGridLine = -1;
        for (int i = 0; i < plane->count(); ++i) {
            if (isGridLineName(plane->elementAt(i)->name()))
                lastGridLine = i;
        }
        const int before = plane->count();
        EXPECT_EQ(clearGridBehindLetter(*plane, *letter), c.cleared) << c.what;
        plane->addElement(letter);
        if (!c.cleared) {
            EXPECT_EQ(plane->count(), before + 1) << c.what;
            continue;
        }
        ASSERT_EQ(plane->count(), before + 2) << c.what;
        const auto* box = dynamic_cast<const MSimplePolygon*>(plane->elementAt(lastGridLine + 1));
        ASSERT_NE(box, nullptr) << c.what;
        EXPECT_TRUE(isClearingName(box->name())) << c.what;
        EXPECT_TRUE(box->isFilled());
        EXPECT_EQ(box->style().color(), QColor(255, 255, 255)) << c.what;
        const Box b = boxOf(*box, false);
        const Box ink = boxOf(*letter, true);
        EXPECT_LE(b.left, ink.left - 10) << c.what;
        EXPECT_GE(b.right, ink.right + 10) << c.what;
        EXPECT_LE(b.bottom, ink.bottom - 10) << c.what;
        EXPECT_GE(b.top, ink.top + 10) << c.what;
        // A clearing box is plotted ink to nothing: the tick numbers all stay.
        EXPECT_EQ(leaveOutCoveredTickNumbers(*plane), 0) << c.what;
    }
}

// A slanted letter reaches left of its pen, past the ink its own bounds give: an italic "A" whose
// foot stands 3 units from the x = 2 line while its bounds keep well clear of it still gets its
// white box, and the box covers the foot.
TEST(TickNumberClearingTest, AnItalicLettersFootLeftOfItsPenIsClearedToo)
{
    auto plane = smallPlane();
    std::unique_ptr<MLabel> letter(makeItalicLabel('A', 24, 0));
    letter->setPlacement(MLabel::Centred);
    letter->setAnchor(MPoint(450, 270));
    InkBox painted;
    ASSERT_TRUE(labelInkBox(*letter, painted));
    letter->translateBy(360 + 3 - painted.left, 0);
    ASSERT_TRUE(labelInkBox(*letter, painted));
    const Box own = boxOf(*letter, true);
    // The foot's overhang is more than the gap at which a letter counts as touching a line.
    ASSERT_GT(own.left - painted.left, 20) << "the italic A no longer reaches left of its pen";

    ASSERT_TRUE(clearGridBehindLetter(*plane, *letter));
    const MGeometryElement* found = plane->findElement("Letter Clearing", false);
    ASSERT_NE(found, nullptr);
    const Box b = boxOf(*found, false);
    EXPECT_LE(b.left, painted.left - 10);
    EXPECT_GE(b.right, painted.right + 10);
    EXPECT_LE(b.bottom, painted.bottom - 10);
    EXPECT_GE(b.top, painted.top + 10);
}
