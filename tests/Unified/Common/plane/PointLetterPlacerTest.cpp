#include "PointLetterPlacer.h"
#include "ElementClasses.h"
#include "LabelInk.h"
#include "LabelMakers.h"
#include "MGeometryGraph.h"
#include "MLabel.h"
#include "MPointElement.h"
#include "MPolygon.h"
#include "MSimpleArc.h"
#include "MSimpleLineSegment.h"
#include "MSimplePolygon.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using Box = PointLetterPlacer::Box;

// -5..5 both ways, a grid line every unit of `unit` drawing units, axes, no numbers.
std::unique_ptr<MGeometryGraph> gridPlane(double unit)
{
    return std::make_unique<MGeometryGraph>(-5, 5, -5, 5, 10 * unit, 10 * unit, false, true, true,
                                            false, CString(), 1, 1, true);
}

// Whether any leaf but the labels, painted as the page paints it, puts ink inside the box: read
// from the pixels, not from the placer's own geometry.
bool linesInkInside(const MShape& figure, const Box& box)
{
    const int width = int(std::ceil(box.right - box.left));
    const int height = int(std::ceil(box.top - box.bottom));
    QImage patch(width, height, QImage::Format_ARGB32_Premultiplied);
    patch.fill(Qt::white);
    {
        QPainter painter(&patch);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setTransform(QTransform(1, 0, 0, -1, -box.left, box.top));
        forEachLeaf(figure, [&painter](const MGeometryElement& leaf) {
            if (leaf.elementClass().leaf != LeafClass::Label)
                leaf.paint(&painter, QPoint(0, 0), false);
        });
    }
    for (int y = 0; y < height; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(patch.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            if (qRed(row[x]) < 250 || qGreen(row[x]) < 250 || qBlue(row[x]) < 250)
                return true;
        }
    }
    return false;
}

bool boxesMeet(const Box& a, const Box& b)
{
    return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

// Which of the four grid cells at the point (drawing units) the box lies wholly in: 1 to 4
// counter-clockwise from the upper right, 0 for none.
int cellOf(const Box& box, MPoint at, double unit)
{
    const bool right = box.left >= at.x && box.right <= at.x + unit;
    const bool left = box.right <= at.x && box.left >= at.x - unit;
    const bool up = box.bottom >= at.y && box.top <= at.y + unit;
    const bool down = box.top <= at.y && box.bottom >= at.y - unit;
    if (up)
        return right ? 1 : left ? 2 : 0;
    if (down)
        return left ? 3 : right ? 4 : 0;
    return 0;
}

} // namespace

TEST(PointLetterPlacerTest, LetterOfAGridPointTakesTheNearestClearCell)
{
    constexpr double kUnit = 220;
    const MPoint at(2 * kUnit, 2 * kUnit);
    struct Case
    {
        const char* what;
        MVector preferred;
        bool sideThroughCell1; // a side from the point across the upper right cell
        bool numberInCell1;    // another label in the upper right cell
        bool roomEndsAtPoint;  // the room ends at the point's x
        int expectedCell;      // 0 for either neighbour of cell 1 (2 or 4)
    };
    const Case cases[] = {
        {"the preferred cell is free", MVector(1, 1), false, false, false, 1},
        {"the preferred side may be any", MVector(-1, -0.9), false, false, false, 3},
        {"a side crosses the preferred cell", MVector(1, 1), true, false, false, 0},
        {"a number stands in the preferred cell", MVector(1, 1), false, true, false, 0},
        {"the room ends at the point", MVector(1, 1), false, false, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<MGeometryGraph> plane = gridPlane(kUnit);
        plane->addPointElement(MPoint(2, 2))->style().setWidth(90);
        if (c.sideThroughCell1)
            plane->addElement(new MSimpleLineSegment(at, MPoint(at.x + 2 * kUnit, at.y + kUnit)));
        MLabel* number = nullptr;
        if (c.numberInCell1) {
            number = makeItalicLabel("12", 10, 0);
            number->setAnchor(MPoint(at.x + kUnit / 2, at.y + kUnit / 2));
            plane->addElement(number);
        }
        PointLetterPlacer placer;
        placer.addFigure(*plane);
        if (c.roomEndsAtPoint)
            placer.setRoom({-5 * kUnit, at.x, -5 * kUnit, 5 * kUnit});
        MLabel* letter = makeItalicLabel("P", 10, 0);
        plane->addElement(letter);
        ASSERT_TRUE(placer.place(*letter, at, c.preferred));
        const Box ink = PointLetterPlacer::inkBox(*letter);
        // A cell this wide leaves the letter a margin of paper from every line.
        constexpr double kMargin = 10;
        EXPECT_FALSE(linesInkInside(*plane, {ink.left - kMargin, ink.right + kMargin,
                                             ink.bottom - kMargin, ink.top + kMargin}));
        const int cell = cellOf(ink, at, kUnit);
        if (c.expectedCell == 0) {
            EXPECT_TRUE(cell == 2 || cell == 4) << "cell " << cell;
        } else {
            EXPECT_EQ(cell, c.expectedCell);
        }
        if (number) {
            EXPECT_FALSE(boxesMeet(ink, PointLetterPlacer::inkBox(*number)));
        }
    }
}

TEST(PointLetterPlacerTest, LetterWithoutAClearPlaceStaysWhereItStood)
{
    // Lines 60 units apart, closer than the letter is wide: every place around the point is
    // crossed by one.
    auto plane = std::make_unique<MShape>();
    for (int k = -10; k <= 10; ++k) {
        plane->addElement(new MSimpleLineSegment(MPoint(k * 60, -600), MPoint(k * 60, 600)));
        plane->addElement(new MSimpleLineSegment(MPoint(-600, k * 60), MPoint(600, k * 60)));
    }
    MLabel* letter = makeItalicLabel("W", 10, 0);
    letter->setAnchor(MPoint(100, 100));
    plane->addElement(letter);
    PointLetterPlacer placer;
    placer.addFigure(*plane);
    EXPECT_FALSE(placer.place(*letter, MPoint(60, 60), MVector(1, 1)));
    EXPECT_EQ(letter->anchor().x, 100);
    EXPECT_EQ(letter->anchor().y, 100);
}

// Arcs bending round a point, as a construction's arcs stand beside a vertex: their boxes cover
// every place within reach, their paths leave room inside the bend, where the letter goes.
TEST(PointLetterPlacerTest, LetterStandsInsideTheBendOfArcsRoundItsPoint)
{
    auto figure = std::make_unique<MShape>();
    figure->addElement(new MSimpleArc(MPoint(0, 0), 190, 30, 330, CString(), false));
    figure->addElement(new MSimpleArc(MPoint(-500, 0), 420, -40, 40, CString(), true));
    for (MGeometryElement* arc : {figure->elementAt(0), figure->elementAt(1)})
        arc->style().setWidth(12);
    MLabel* letter = makeItalicLabel("A", 9, 0);
    letter->setAnchor(MPoint(300, 300));
    PointLetterPlacer placer;
    placer.addFigure(*figure);
    ASSERT_TRUE(placer.place(*letter, MPoint(0, 0), MVector(1, 0)));
    const Box ink = PointLetterPlacer::inkBox(*letter);
    EXPECT_FALSE(
        linesInkInside(*figure, {ink.left - 4, ink.right + 4, ink.bottom - 4, ink.top + 4}));
    EXPECT_LT(std::hypot((ink.left + ink.right) / 2, (ink.bottom + ink.top) / 2), 190);
    delete letter;
}

TEST(PointLetterPlacerTest, VertexLettersOfAPolygonOnAPlaneKeepOffItsInk)
{
    // A triangle in graph units, scaled onto the plane, its sides along grid lines and across
    // the cells outside its corners, lettered where the polygon puts its letters.
    constexpr double kUnit = 200;
    std::unique_ptr<MGeometryGraph> plane = gridPlane(kUnit);
    auto* triangle = new MPolygon(CString("T"));
    triangle->addVertices(MPoint(-3, -2), MPoint(-3, 4), MPoint(3, -2));
    plane->addGraphElement(triangle);
    triangle->addVertexPoints(0);
    PointLetterPlacer placer;
    placer.addFigure(*plane);
    triangle->labelVerticesWithLetters("ABC", "", 9, 30);
    EXPECT_EQ(placer.placeVertexLetters(*triangle), 0);
    CPtrList letters;
    triangle->collectLabels(letters);
    ASSERT_EQ(letters.count(), 3);
    int i = 1;
    for (CPtrList::Position p = letters.headPosition(); p; ++i) {
        const auto* letter = static_cast<const MLabel*>(letters.next(p));
        SCOPED_TRACE(i);
        const Box ink = PointLetterPlacer::inkBox(*letter);
        EXPECT_FALSE(linesInkInside(*plane, ink));
        // Beside its own vertex: within one cell of it.
        const MPoint v = triangle->vertex(i);
        EXPECT_LE(std::max(std::fabs((ink.left + ink.right) / 2 - v.x),
                           std::fabs((ink.bottom + ink.top) / 2 - v.y)),
                  kUnit);
    }
}

// A letter is kept off the ink the page paints, not off the boxes its bounds give: an italic
// "A" puts its foot a tenth of its width left of its pen, and an axis's arrowhead, stroked with
// mitred corners, puts its barbs' ink far past its points. Each letter has room on its preferred
// side and takes it at the placer's widest clearance, so its painted ink keeps well over a
// printer's dot (read from the pixels) from the line or the arrowhead.
TEST(PointLetterPlacerTest, LetterKeepsItsPaintedInkOffTheStrokes)
{
    std::unique_ptr<MGeometryGraph> plane = gridPlane(300);
    MGeometryElement* arrow = plane->findElement("Y-Axis Group Point 2 Arrow", true);
    ASSERT_NE(nullptr, arrow);
    ASSERT_EQ(LeafClass::Polygon, arrow->elementClass().leaf);
    MPoint barb(-1e9, 0);
    for (int i = 0; i < static_cast<MSimplePolygon*>(arrow)->pointCount(); ++i) {
        MPoint p;
        static_cast<MSimplePolygon*>(arrow)->pointAt(i, p);
        if (p.x > barb.x)
            barb = p;
    }
    struct Case
    {
        const char* what;
        const char* letter;
        bool underTheArrow; // else beside a vertical line through the point
        MPoint at;
        MVector preferred;
    };
    const Case cases[] = {
        {"an italic foot beside a line", "A", false, MPoint(0, 0), MVector(1, 0)},
        {"a letter under an arrowhead's barb", "V", true, barb, MVector(0, -1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MShape figure;
        if (c.underTheArrow) {
            figure.addElement(arrow->clone());
        } else {
            auto* line = new MSimpleLineSegment(MPoint(0, -600), MPoint(0, 600));
            line->style().setWidth(14);
            figure.addElement(line);
        }
        PointLetterPlacer placer;
        placer.addFigure(figure);
        std::unique_ptr<MLabel> letter(makeItalicLabel(c.letter, 9, 0));
        ASSERT_TRUE(placer.place(*letter, c.at, c.preferred));
        InkBox ink;
        ASSERT_TRUE(labelInkBox(*letter, ink));
        constexpr double kMargin = 10;
        EXPECT_FALSE(linesInkInside(figure, {ink.left - kMargin, ink.right + kMargin,
                                             ink.bottom - kMargin, ink.top + kMargin}));
    }
}

// A letter among lines too close together for the placer's clearances: it is left unplaced (its
// topic draws again) rather than put where the paper between its ink and a line is narrower than
// a 300-dot printer's dot (4.8 units), which prints as the two touching. Lines a little further
// apart take it.
TEST(PointLetterPlacerTest, LetterNeverStandsWithinAPrintersDotOfALine)
{
    constexpr double kHalfPen = 7;
    constexpr double kPrinterDot = 4.8;
    std::unique_ptr<MLabel> probe(makeItalicLabel("H", 9, 0));
    probe->setPlacement(MLabel::Centred);
    InkBox probeInk;
    ASSERT_TRUE(labelInkBox(*probe, probeInk));
    const double inkWidth = probeInk.right - probeInk.left;
    struct Case
    {
        double gapEachSide; // between the letter's ink and each line's, the letter centred
        bool placed;
    };
    for (const Case& c : {Case{4.5, false}, Case{7.5, true}}) {
        SCOPED_TRACE(c.gapEachSide);
        const double width = inkWidth + 2 * (kHalfPen + c.gapEachSide);
        MShape figure;
        for (int k = -5; k <= 5; ++k) {
            auto* line = new MSimpleLineSegment(MPoint(k * width, -600), MPoint(k * width, 600));
            line->style().setWidth(int(2 * kHalfPen));
            figure.addElement(line);
        }
        PointLetterPlacer placer;
        placer.addFigure(figure);
        std::unique_ptr<MLabel> letter(makeItalicLabel("H", 9, 0));
        EXPECT_EQ(c.placed, placer.place(*letter, MPoint(width / 2, 0), MVector(0, 1)));
        InkBox ink;
        ASSERT_TRUE(labelInkBox(*letter, ink));
        if (c.placed) {
            EXPECT_FALSE(linesInkInside(figure, {ink.left - kPrinterDot, ink.right + kPrinterDot,
                                                 ink.bottom - kPrinterDot, ink.top + kPrinterDot}));
        }
    }
}
