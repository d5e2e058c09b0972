// A label's printed ink against the strokes of its figure and against the other labels' ink: the
// gap to each kind of stroke, the whole-figure tests, and labels wedged in angles clear of both
// arms on paper and on screen.
#include "LabelInk.h"
#include "LabelMakers.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MPointElement.h"
#include "MShape.h"
#include "MSimpleArc.h"
#include "MSimpleBezierFigure.h"
#include "MSimpleCircle.h"
#include "MSimpleLineSegment.h"
#include "MSimplePolygon.h"
#include "MSimplePolyLine.h"
#include "MThreePointAngle.h"
#include "PainterSetup.h"

#include <QImage>
#include <QPainter>
#include <QPen>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

namespace {

MGeometryElement* withWidth(MGeometryElement* element, int width)
{
    element->style().setWidth(width);
    return element;
}

MSimplePolyLine* chain(std::initializer_list<MPoint> points)
{
    auto* line = new MSimplePolyLine();
    for (const MPoint& p : points)
        line->addPointXY(p.x, p.y);
    return line;
}

MSimplePolygon* polygon(std::initializer_list<MPoint> points)
{
    auto* shape = new MSimplePolygon(false, CString());
    for (const MPoint& p : points)
        shape->addPointXY(p.x, p.y);
    return shape;
}

// A quarter turn about the centre from the x direction as one cubic.
MSimpleBezierFigure* curve(const MPoint& centre, double radius)
{
    const double handle = 0.5523 * radius;
    auto* quarter = new MSimpleBezierFigure(CString());
    quarter->appendCurve(MPoint(centre.x + radius, centre.y),
                         MPoint(centre.x + radius, centre.y + handle),
                         MPoint(centre.x + handle, centre.y + radius),
                         MPoint(centre.x, centre.y + radius));
    return quarter;
}

// The box [0, 100] x [0, 50]; each stroke's gap is its path's distance less half its pen.
TEST(LabelInk, GapFromEachKindOfStroke)
{
    const InkBox box{0, 100, 0, 50};
    struct Row
    {
        const char* what;
        std::function<MGeometryElement*()> make;
        double expected;
    };
    const Row rows[] = {
        {"segment above", [] { return withWidth(new MSimpleLineSegment(-50, 80, 150, 80), 10); },
         25},
        {"thick segment beside",
         [] { return withWidth(new MSimpleLineSegment(130, -100, 130, 100), 20); }, 20},
        {"segment ending short",
         [] { return withWidth(new MSimpleLineSegment(200, 25, 150, 25), 10); }, 45},
        {"segment across", [] { return withWidth(new MSimpleLineSegment(-50, -50, 150, 90), 10); },
         0},
        {"segment inside", [] { return withWidth(new MSimpleLineSegment(20, 20, 60, 30), 10); }, 0},
        {"circle around", [] { return withWidth(new MSimpleCircle(50, 25, 300), 10); },
         300 - std::hypot(50.0, 25.0) - 5},
        {"circle beside", [] { return withWidth(new MSimpleCircle(300, 25, 100), 10); }, 95},
        {"circle through", [] { return withWidth(new MSimpleCircle(50, -50, 70), 10); }, 0},
        {"circle below", [] { return withWidth(new MSimpleCircle(50, -50, 30), 10); }, 15},
        // The lower half of that circle: its nearest points are its ends.
        {"arc below",
         [] {
             return withWidth(new MSimpleArc(MPoint(50, -50), 30, 180, 360, CString(), false), 10);
         },
         45},
        {"arc through",
         [] {
             return withWidth(new MSimpleArc(MPoint(50, -50), 70, 60, 120, CString(), false), 10);
         },
         0},
        // Its closing side runs at x = 150; open, the chain's nearest piece passes the corner
        // (100, 0) farther off.
        {"polygon", [] { return withWidth(polygon({{150, 200}, {400, 200}, {150, -100}}), 10); },
         45},
        {"open chain", [] { return withWidth(chain({{150, 200}, {400, 200}, {150, -100}}), 10); },
         40000 / std::hypot(250.0, 300.0) - 5},
        // A quarter turn of radius 300 about (-100, -100), whose bounds hold the box: its path
        // passes the farthest corner (100, 50) at 300 - 250.
        {"curve around", [] { return withWidth(curve(MPoint(-100, -100), 300), 10); }, 45},
        {"curve through",
         [] {
             auto* line = new MSimpleBezierFigure(CString());
             line->appendCurve(MPoint(-50, 25), MPoint(0, 25), MPoint(100, 25), MPoint(150, 25));
             return withWidth(line, 10);
         },
         0},
    };
    for (const Row& row : rows) {
        const std::unique_ptr<MGeometryElement> element(row.make());
        EXPECT_NEAR(row.expected, inkGapToBox(*element, box), 0.5) << row.what;
    }
    // Labels and groups paint no stroke of their own.
    const std::unique_ptr<MLabel> label(makePlainLabel("7", 8, "Arial"));
    EXPECT_TRUE(std::isinf(inkGapToBox(*label, box)));
}

// Measured where the page paints them: a segment between its ends cut to whole units (toward
// the origin, so a line left of it lies nearer), a dot as a disk of its width about its location
// cut so, half a unit wider than its bounds. A measure set along an extended side printed on its
// dot with a unit less room than the gap said.
TEST(LabelInk, GapFromInkWhereThePagePaintsIt)
{
    const InkBox box{0, 100, 0, 50};
    struct Row
    {
        const char* what;
        std::function<MGeometryElement*()> make;
        double expected;
    };
    const Row rows[] = {
        {"segment left, ends cut right",
         [] { return withWidth(new MSimpleLineSegment(-20.9, -100, -20.9, 100), 10); }, 15},
        {"segment above, ends cut down",
         [] { return withWidth(new MSimpleLineSegment(-50, 80.9, 150, 80.9), 10); }, 25},
        {"dot right", [] { return withWidth(new MPointElement(MPoint(120.7, 25)), 21); }, 9.5},
        {"dot left", [] { return withWidth(new MPointElement(MPoint(-20.7, 25)), 21); }, 9.5},
        {"dot on it", [] { return withWidth(new MPointElement(MPoint(50, 25)), 21); }, 0},
    };
    for (const Row& row : rows) {
        const std::unique_ptr<MGeometryElement> element(row.make());
        EXPECT_NEAR(row.expected, inkGapToBox(*element, box), 0.01) << row.what;
    }
}

// The italic letter's ink reaches past its nominal box: the ink box holds it.
TEST(LabelInk, InkBoxHoldsAnItalicOverhang)
{
    std::unique_ptr<MLabel> letter(makeItalicLabel('T', 9, 0));
    letter->setAnchor(MPoint(1000, 1000));
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    ASSERT_TRUE(letter->bounds(0, 0, minX, maxX, minY, maxY, false));
    InkBox ink;
    ASSERT_TRUE(labelInkBox(*letter, ink));
    EXPECT_GT(ink.right, maxX);
    EXPECT_LT(ink.top, maxY);
    MLabel empty;
    EXPECT_FALSE(labelInkBox(empty, ink));
}

// A label beside an arc or a side, moved nearer step by step: clear down to the clearance, then
// not, whichever stroke it nears.
TEST(LabelInk, FigureLabelsClearOfEveryStroke)
{
    for (bool arc : {false, true}) {
        double lastClear = -1;
        for (int gap = 80; gap >= 0; gap -= 10) {
            MShape figure;
            if (arc)
                figure.addElement(new MSimpleArc(MPoint(0, 0), 1000, 0, 180, CString(), false));
            else
                figure.addElement(new MSimpleLineSegment(-1000, 1000, 1000, 1000));
            MLabel* label = makeItalicLabel('A', 12, 0);
            figure.addElement(label);
            InkBox ink;
            ASSERT_TRUE(labelInkBox(*label, ink));
            // The ink's bottom gap + half the pen above the arc's top or the side.
            label->translateBy(0, 1000 + 5 + gap - ink.bottom);
            if (labelsClearOfInk(figure, 30))
                lastClear = gap;
        }
        EXPECT_EQ(30, lastClear) << (arc ? "arc" : "side");
    }
}

// One label is asked about alone: a letter touching the side is not clear while one well above it
// is, though the whole figure then is not; nested strokes count, labels never do.
TEST(LabelInk, OneLabelClearOfTheStrokesWhateverTheOthersDo)
{
    MShape figure;
    auto* group = new MShape("");
    group->addElement(new MSimpleLineSegment(-1000, 0, 1000, 0));
    figure.addElement(group);
    MLabel* touching = makeItalicLabel('y', 12, 0);
    MLabel* above = makeItalicLabel('y', 12, 0);
    figure.addElement(touching);
    figure.addElement(above);
    InkBox ink;
    ASSERT_TRUE(labelInkBox(*touching, ink));
    touching->translateBy(0, -ink.bottom - 10);
    ASSERT_TRUE(labelInkBox(*above, ink));
    above->translateBy(0, 300 - ink.bottom);
    EXPECT_FALSE(labelClearOfInk(*touching, figure, 20));
    EXPECT_TRUE(labelClearOfInk(*above, figure, 20));
    EXPECT_FALSE(labelClearOfInk(*above, figure, 400));
    EXPECT_FALSE(labelsClearOfInk(figure, 20));
    // A label over another label's ink is no stroke of the figure.
    above->translateBy(0, 10000 - 300);
    touching->translateBy(0, 10000 + 10);
    EXPECT_TRUE(labelClearOfInk(*above, figure, 20));
    MLabel empty;
    EXPECT_TRUE(labelClearOfInk(empty, figure, 20));
}

// Two labels, the second nested in a group, brought together step by step: apart down to the
// clearance, then not, whether one stands above the other or beside it; strokes through both are
// no label. A slanted letter's ink reaching left of the box the overlap test sizes by its ink from
// the pen meets a neighbour that box stays clear of.
TEST(LabelInk, EveryTwoLabelsKeepTheirInkApart)
{
    for (bool stacked : {true, false}) {
        double lastApart = -1;
        for (int gap = 40; gap >= 0; gap -= 5) {
            MShape figure;
            figure.addElement(new MSimpleLineSegment(-1000, -1000, 1000, 1000));
            MLabel* first = makeItalicLabel("8", 9, 0);
            figure.addElement(first);
            auto* group = new MShape("");
            MLabel* second = makeItalicLabel("8", 9, 0);
            group->addElement(second);
            figure.addElement(group);
            InkBox a, b;
            ASSERT_TRUE(labelInkBox(*first, a));
            ASSERT_TRUE(labelInkBox(*second, b));
            if (stacked)
                second->translateBy(0, a.top + gap - b.bottom);
            else
                second->translateBy(a.right + gap - b.left, 0);
            if (labelsInkApart(figure, 20))
                lastApart = gap;
        }
        EXPECT_EQ(20, lastApart) << (stacked ? "stacked" : "side by side");
    }

    // An italic "A" reaches left of its pen; a "1" just left of the box beside it.
    MShape figure;
    MLabel* letter = makeItalicLabel('A', 12, 0);
    MLabel* beside = makeItalicLabel("1", 12, 0);
    figure.addElement(letter);
    figure.addElement(beside);
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    ASSERT_TRUE(letter->bounds(0, 0, minX, maxX, minY, maxY, true));
    InkBox ink, next;
    ASSERT_TRUE(labelInkBox(*letter, ink));
    ASSERT_TRUE(labelInkBox(*beside, next));
    ASSERT_LT(ink.left, minX - 4);
    beside->translateBy(minX - 2 - next.right, 0);
    EXPECT_FALSE(figure.labelsOverlap(0, true));
    EXPECT_FALSE(labelsInkApart(figure, 1));
    MShape alone;
    alone.addElement(makeItalicLabel('T', 12, 0));
    EXPECT_TRUE(labelsInkApart(alone, 1000));
}

// A letter set off a circle's point along the radius: moved out until its ink keeps the
// clearance from the circle, and no further than a step past it; short of reach, it says so.
TEST(LabelInk, MovedOutUntilClearOfTheCircle)
{
    const struct
    {
        double degrees, clearance, reach;
        bool clear;
    } rows[] = {
        {45, 15, 150, true}, {90, 15, 150, true}, {200, 30, 150, true},
        {315, 15, 150, true}, {45, 60, 20, false},
    };
    for (const auto& row : rows) {
        MShape figure;
        figure.addElement(new MSimpleCircle(0, 0, 650));
        const MVector out = MVector(row.degrees);
        const std::unique_ptr<MLabel> letter(makeItalicLabel('V', 9, 0));
        letter->setPlacement(MLabel::AlongDirection);
        letter->setAnchor(MPoint(0, 0) + out * 650);
        letter->setDirection(out);
        letter->placeAlongDirection(row.degrees);
        EXPECT_EQ(row.clear, moveLabelClearOfInk(*letter, figure, row.clearance, 5, row.reach))
            << row.degrees;
        InkBox ink;
        ASSERT_TRUE(labelInkBox(*letter, ink));
        const double gap = inkGapToBox(*figure.elementAt(0), ink);
        if (row.clear) {
            EXPECT_GE(gap, row.clearance) << row.degrees;
            EXPECT_LT(gap, row.clearance + 6) << row.degrees;
        } else {
            EXPECT_LT(gap, row.clearance) << row.degrees;
        }
    }
}

// Every directed label of a figure, nested ones included, moves clear; one without a direction
// keeps its place.
TEST(LabelInk, EveryDirectedLabelOfAFigureMovesClear)
{
    MShape figure;
    figure.addElement(new MSimpleLineSegment(-1000, 0, 1000, 0));
    auto* group = new MShape("");
    figure.addElement(group);
    MLabel* above = makeItalicLabel('A', 9, 0);
    above->setPlacement(MLabel::AlongDirection);
    above->setAnchor(MPoint(-300, 0));
    above->setDirection(MVector(0, 1));
    above->placeAlongDirection(90);
    group->addElement(above);
    MLabel* below = makeItalicLabel('T', 9, 0);
    below->setPlacement(MLabel::AlongDirection);
    below->setAnchor(MPoint(300, 0));
    below->setDirection(MVector(0, -1));
    below->placeAlongDirection(-90);
    figure.addElement(below);
    MLabel* fixed = makeItalicLabel('X', 9, 0);
    fixed->setAnchor(MPoint(600, 500));
    figure.addElement(fixed);
    const MPoint fixedAt = fixed->anchor();
    EXPECT_FALSE(labelsClearOfInk(figure, 20));
    EXPECT_TRUE(moveLabelsClearOfInk(figure, 20, 5, 150));
    EXPECT_TRUE(labelsClearOfInk(figure, 20));
    EXPECT_EQ(fixedAt.x, fixed->anchor().x);
    EXPECT_EQ(fixedAt.y, fixed->anchor().y);
}

// The signed distance from p to the line through a and b, positive on the side of inside.
double sideDistance(const MPoint& p, const MPoint& a, const MPoint& b, const MPoint& inside)
{
    const double cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    const double towards = (b.x - a.x) * (inside.y - a.y) - (b.y - a.y) * (inside.x - a.x);
    const double d = cross / std::hypot(b.x - a.x, b.y - a.y);
    return towards < 0 ? -d : d;
}

struct Wedged
{
    MShape figure;
    MLabel* label = nullptr;
    MThreePointAngle angle;
};

// Two rays of 1500 units from (0, 0), the first along the x axis, and the label wedged between
// them as an angle-relationship figure puts it.
std::unique_ptr<Wedged> wedged(double degrees, const char* text, double clearance)
{
    auto w = std::make_unique<Wedged>();
    const double radians = degrees * M_PI / 180;
    const MPoint vertex(0, 0), a(1500, 0), b(1500 * std::cos(radians), 1500 * std::sin(radians));
    w->angle = MThreePointAngle(a, vertex, b, 0);
    w->figure.addElement(new MSimpleLineSegment(vertex, a));
    w->figure.addElement(new MSimpleLineSegment(vertex, b));
    const std::unique_ptr<MLabel> label(makePlainLabel(text, 8, "Arial"));
    w->label = w->figure.addAngleLabelClearOfArms(*label, w->angle, clearance, 60, CString());
    return w;
}

const double kAngles[] = {25, 40, 65, 90, 130, 165};
const char* const kTexts[] = {"(4x + 17)\xC2\xB0", "(x - 24)\xC2\xB0", "b", "117\xC2\xB0"};

// Every corner of the ink stands inside the angle at least the clearance from each arm's line.
TEST(LabelInk, WedgedLabelKeepsItsClearanceFromBothArms)
{
    for (double degrees : kAngles) {
        for (const char* text : kTexts) {
            const std::unique_ptr<Wedged> w = wedged(degrees, text, 25);
            ASSERT_TRUE(w->label) << text;
            InkBox ink;
            ASSERT_TRUE(labelInkBox(*w->label, ink));
            const MThreePointAngle& g = w->angle;
            const MPoint inside = g.vertex + (MVector(g.vertex, g.armA).normalized() +
                                              MVector(g.vertex, g.armB).normalized());
            for (const MPoint& corner :
                 {MPoint(ink.left, ink.bottom), MPoint(ink.right, ink.bottom),
                  MPoint(ink.right, ink.top), MPoint(ink.left, ink.top)}) {
                EXPECT_GE(sideDistance(corner, g.vertex, g.armA, inside), 25 - 1)
                    << degrees << " " << text;
                EXPECT_GE(sideDistance(corner, g.vertex, g.armB, inside), 25 - 1)
                    << degrees << " " << text;
                // Between the rays, not beyond their ends.
                EXPECT_LT(std::hypot(corner.x, corner.y), 1500) << degrees << " " << text;
            }
            EXPECT_TRUE(labelsClearOfInk(w->figure, 20)) << degrees << " " << text;
        }
    }
}

// The painting at the scale, on white: a pixel lighter than grey 240 shows no ink a reader sees.
QImage painted(const MGeometryElement& element, int dotsPerInch, double zoom, int widthUnits,
               int heightUnits, const MPoint& topLeft)
{
    const double pixelsPerUnit = dotsPerInch * zoom / 1440;
    QImage image(int(widthUnits * pixelsPerUnit) + 1, int(heightUnits * pixelsPerUnit) + 1,
                 QImage::Format_ARGB32_Premultiplied);
    image.setDotsPerMeterX(int(std::lround(dotsPerInch / 0.0254)));
    image.setDotsPerMeterY(int(std::lround(dotsPerInch / 0.0254)));
    image.fill(Qt::white);
    QPainter painter(&image);
    setUpPainter(&painter, 0, zoom);
    element.paint(&painter, QPoint(int(-topLeft.x), int(-topLeft.y)), false);
    return image;
}

constexpr int kSeen = 240;

int sharedDarkPixels(const QImage& a, const QImage& b)
{
    int shared = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            shared += (qGray(a.pixel(x, y)) < kSeen && qGray(b.pixel(x, y)) < kSeen) ? 1 : 0;
    }
    return shared;
}

// Drawn on paper (600 dpi) and on screen (96 dpi at 100 % and 200 %), the wedged text and the
// rays never ink one pixel together.
TEST(LabelInk, WedgedLabelClearsTheRaysOnPaperAndOnScreen)
{
    const struct
    {
        int dotsPerInch;
        double zoom;
    } scales[] = {{600, 1}, {96, 1}, {96, 2}, {96, 4}};
    for (double degrees : kAngles) {
        for (const char* text : kTexts) {
            const std::unique_ptr<Wedged> w = wedged(degrees, text, 25);
            MShape rays;
            for (int i = 0; i < w->figure.count(); ++i) {
                if (!dynamic_cast<const MLabel*>(w->figure.elementAt(i)))
                    rays.addElement(w->figure.elementAt(i)->clone());
            }
            // The ink's surroundings, 100 units (5 points) on every side.
            InkBox ink;
            ASSERT_TRUE(labelInkBox(*w->label, ink));
            const MPoint topLeft(ink.left - 100, ink.top + 100);
            const int width = int(ink.right - ink.left) + 200;
            const int height = int(ink.top - ink.bottom) + 200;
            for (const auto& s : scales) {
                const QImage text =
                    painted(*w->label, s.dotsPerInch, s.zoom, width, height, topLeft);
                const QImage lines = painted(rays, s.dotsPerInch, s.zoom, width, height, topLeft);
                EXPECT_EQ(0, sharedDarkPixels(text, lines))
                    << degrees << "° " << w->label->content().plainText().text() << " at "
                    << s.dotsPerInch << " dpi zoom " << s.zoom;
            }
        }
    }
}

} // namespace

// An arrowhead's outline as an axis strokes it: sharp barbs whose mitres reach far past half
// the pen, which a label kept off its points by half the pen would touch; round joins reach
// half the pen and no further.
TEST(LabelInk, StrokedBoxHoldsTheMitredCorners)
{
    std::unique_ptr<MSimplePolygon> arrow(
        polygon({{0, 88}, {15, 35}, {30, 0}, {0, 24}, {-30, 0}, {-15, 35}}));
    struct Case
    {
        Qt::PenJoinStyle join;
        double beyondBarbs; // below the barbs' points at y 0
        double beyondSides; // past the barbs' points at x -30 and 30
    };
    const Case cases[] = {{Qt::MiterJoin, 22.9, 17.6}, {Qt::RoundJoin, 7, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.join));
        QPen pen(Qt::black, 14, Qt::SolidLine, Qt::FlatCap, c.join);
        InkBox box;
        ASSERT_TRUE(strokedInkBox(*arrow, true, pen, box));
        EXPECT_NEAR(-c.beyondBarbs, box.bottom, 0.5);
        EXPECT_NEAR(30 + c.beyondSides, box.right, 0.5);
        EXPECT_NEAR(-30 - c.beyondSides, box.left, 0.5);
    }
    const std::unique_ptr<MSimplePolygon> empty(polygon({}));
    InkBox box;
    EXPECT_FALSE(strokedInkBox(*empty, true, QPen(), box));
}

// What a figure stacked above text by its bounds must leave room for: an axis's arrowhead at its
// lower edge prints its mitred tip far past the tip's point, an arrowhead's barbs their mitres
// (StrokedBoxHoldsTheMitredCorners), and a figure of plain segments, or with its outlines inside,
// nothing past its bounds.
TEST(LabelInk, OutlineInkBelowBoundsReachesTheMitredTip)
{
    const MElementStyle axisPen(0, 14, 0);
    const auto downArrow = [&] {
        auto* axis = new MLineSegment(MPoint(0, 1000), MPoint(0, 0), CString("Axis"));
        axis->addEndArrow(1.0, false);
        axis->setStyle(axisPen);
        axis->propagateStyle();
        return axis;
    };
    const auto barbs = [&] {
        MSimplePolygon* arrow = polygon({{0, 88}, {15, 35}, {30, 0}, {0, 24}, {-30, 0}, {-15, 35}});
        arrow->style() = axisPen;
        return arrow;
    };
    struct Case
    {
        const char* what;
        std::function<void(MShape&)> build;
        int low;
        int high;
    };
    const Case cases[] = {
        {"an axis's arrowhead pointing down", [&](MShape& s) { s.addElement(downArrow()); }, 20,
         26},
        {"an arrowhead's barbs", [&](MShape& s) { s.addElement(barbs()); }, 23, 23},
        {"the arrowhead above a lower segment",
         [&](MShape& s) {
             s.addElement(downArrow());
             s.addElement(new MSimpleLineSegment(-50, -200, 50, -200));
         },
         0, 0},
        {"plain segments", [&](MShape& s) { s.addElement(new MSimpleLineSegment(0, 0, 100, 0)); },
         0, 0},
        {"nothing", [](MShape&) {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MShape shape;
        c.build(shape);
        const int below = outlineInkBelowBounds(shape);
        EXPECT_GE(below, c.low);
        EXPECT_LE(below, c.high);
    }
}

// A letter below an arrowhead's barb is as far from its ink as the mitred tip the page paints past
// the barb, not the barb's point less half the pen; a rounded or bevelled pen paints no tip, nor
// does an open chain at its ends.
TEST(LabelInk, GapReachesTheMitredTips)
{
    // The arrowhead above at its 14-unit pen: each barb's tip 22.9 below and 17.4 beyond it.
    const InkBox belowLeft{-70, -50, -40, -30};
    const InkBox belowRight{50, 70, -40, -30};
    const double toTip = std::hypot(50 - 47.4, 30 - 22.9);
    const double toBarb = std::hypot(20.0, 30.0) - 7;
    struct Case
    {
        int lineStyle; // its join in bits 12-15 (2 mitre, 0 round, 1 bevel), a flat cap
        bool closed;
        double leftGap;
        double rightGap;
    };
    const Case cases[] = {
        {0x2000, true, toTip, toTip},
        {0x0200, true, toBarb, toBarb},
        {0x1200, true, toBarb, toBarb},
        // Open, the chain starts at the left barb, which is no corner.
        {0x2000, false, toBarb, toTip},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lineStyle) + (c.closed ? " closed" : " open"));
        const std::initializer_list<MPoint> points = {{-30, 0}, {-15, 35}, {0, 88},
                                                      {15, 35}, {30, 0},   {0, 24}};
        std::unique_ptr<MGeometryElement> arrow(
            c.closed ? static_cast<MGeometryElement*>(polygon(points)) : chain(points));
        arrow->style().setLineStyle(c.lineStyle);
        arrow->style().setWidth(14);
        EXPECT_NEAR(c.leftGap, inkGapToBox(*arrow, belowLeft), 0.3);
        EXPECT_NEAR(c.rightGap, inkGapToBox(*arrow, belowRight), 0.3);
    }
}
