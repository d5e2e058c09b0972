// The placement of measure labels on solids and nets: which lines a label's ink meets, read off a
// table of lines placed round a measured label; and labels crossed by a line, by a hidden dashed
// edge, by lines that came near only when the figure shrank, or shut in a base too small for
// them, each checked free afterwards by painting the figure's lines over the label's ink.
#include "MeasureLabelPlacement.h"
#include "MBezierFigure.h"
#include "MElementStyle.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MShape.h"
#include "MSimpleArc.h"
#include "MSimpleBezierFigure.h"
#include "MSimpleEllipse.h"
#include "MSimpleLineSegment.h"
#include "MSimplePolyLine.h"
#include "SolidDrawing.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace {

const MLabel kText("12.5", MPoint(0, 0), MLabel::Centred);

struct InkBox
{
    int left = 0, right = 0, bottom = 0, top = 0;
};

InkBox inkOf(const MLabel& label)
{
    InkBox b;
    label.bounds(0, 0, b.left, b.right, b.bottom, b.top, true);
    return b;
}

void forEachLeaf(const MShape& shape, const std::function<void(const MGeometryElement&)>& visit)
{
    for (int i = 0; i < shape.count(); ++i) {
        const MGeometryElement* element = shape.elementAt(i);
        if (auto* inner = dynamic_cast<const MShape*>(element))
            forEachLeaf(*inner, visit);
        else if (element)
            visit(*element);
    }
}

// Whether any line of the figure, drawn as the page draws it, puts ink inside the label's ink
// box shrunk by a couple of units (its corners hold no ink).
bool paintedLinesEnter(const MShape& figure, const MLabel& label, const MGeometryElement* skip)
{
    const InkBox b = inkOf(label);
    const int inset = 2;
    const int width = b.right - b.left - 2 * inset;
    const int height = b.top - b.bottom - 2 * inset;
    if (width <= 0 || height <= 0)
        return false;
    QImage patch(width, height, QImage::Format_ARGB32_Premultiplied);
    patch.fill(Qt::white);
    {
        QPainter painter(&patch);
        painter.setTransform(QTransform(1, 0, 0, -1, -(b.left + inset), b.top - inset));
        forEachLeaf(figure, [&](const MGeometryElement& leaf) {
            if (!dynamic_cast<const MLabel*>(&leaf) && &leaf != skip)
                leaf.paint(&painter, QPoint(0, 0), false);
        });
    }
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (qGray(patch.pixel(x, y)) < 250)
                return true;
    return false;
}

std::vector<MLabel*> labelsOf(MShape& figure)
{
    std::vector<MLabel*> labels;
    std::function<void(MShape&)> walk = [&](MShape& shape) {
        for (int i = 0; i < shape.count(); ++i) {
            if (auto* inner = dynamic_cast<MShape*>(shape.elementAt(i)))
                walk(*inner);
            else if (auto* label = dynamic_cast<MLabel*>(shape.elementAt(i)))
                labels.push_back(label);
        }
    };
    walk(figure);
    return labels;
}

// The foot of the label's anchor on the segment's line, as a fraction of the segment.
double footOf(const MLabel& label, const MLineSegment& segment)
{
    const MPoint a = segment.startPoint();
    const MPoint b = segment.endPoint();
    const MPoint p = label.anchor();
    const double dx = b.x - a.x, dy = b.y - a.y;
    return ((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy);
}

bool holdsLeader(const MShape& segment)
{
    for (int i = 0; i < segment.count(); ++i)
        if (dynamic_cast<const MBezierFigure*>(segment.elementAt(i)))
            return true;
    return false;
}

} // namespace

TEST(MeasureLabelPlacement, InkMeetsTheLinesNearItAndNoOthers)
{
    const InkBox b = inkOf(kText);
    ASSERT_GT(b.right - b.left, 20);
    ASSERT_GT(b.top - b.bottom, 20);
    const double cx = (b.left + b.right) / 2.0, cy = (b.bottom + b.top) / 2.0;
    const double w = b.right - b.left, h = b.top - b.bottom;
    const auto segment = [](double x1, double y1, double x2, double y2) {
        return std::unique_ptr<MGeometryElement>(new MSimpleLineSegment(x1, y1, x2, y2));
    };
    const auto hidden = [&](double x1, double y1, double x2, double y2) {
        auto line = segment(x1, y1, x2, y2);
        applyHiddenLineStyle(line.get());
        return line;
    };
    const auto curve = [](MPoint p0, MPoint c1, MPoint c2, MPoint p1) {
        auto* bezier = new MSimpleBezierFigure();
        bezier->addPoint(p0);
        bezier->addPoint(c1);
        bezier->addPoint(c2);
        bezier->addPoint(p1);
        return std::unique_ptr<MGeometryElement>(bezier);
    };
    const auto polyLine = [](std::vector<MPoint> points) {
        auto* line = new MSimplePolyLine();
        for (const MPoint& p : points)
            line->addPoint(p);
        return std::unique_ptr<MGeometryElement>(line);
    };
    struct Case
    {
        const char* what;
        std::unique_ptr<MGeometryElement> leaf;
        bool meets;
    };
    Case cases[] = {
        {"through the middle", segment(cx - 2 * w, cy, cx + 2 * w, cy), true},
        {"wholly inside", segment(cx - w / 4, cy, cx + w / 4, cy), true},
        {"ending inside", segment(cx, cy + 3 * h, cx, cy), true},
        {"grazing the top", segment(cx - 2 * w, b.top + 3, cx + 2 * w, b.top + 3), true},
        {"well above", segment(cx - 2 * w, b.top + 60, cx + 2 * w, b.top + 60), false},
        {"beside, pointing at it", segment(b.right + 60, cy, b.right + 400, cy), false},
        {"hidden dashed edge through", hidden(cx - 2 * w, cy - h, cx + 2 * w, cy + h), true},
        {"ellipse through",
         std::unique_ptr<MGeometryElement>(new MSimpleEllipse(MPoint(cx + w, cy), 2 * h, 2 * w)),
         true},
        {"ellipse round it",
         std::unique_ptr<MGeometryElement>(
             new MSimpleEllipse(MPoint(cx, cy), 6 * (w + h), 6 * (w + h))),
         false},
        {"arc round it",
         std::unique_ptr<MGeometryElement>(
             new MSimpleArc(MPoint(cx, cy), 3 * (w + h), 0, 270, CString(), false)),
         false},
        {"arc through",
         std::unique_ptr<MGeometryElement>(
             new MSimpleArc(MPoint(b.left, cy), w / 2, -90, 90, CString(), false)),
         true},
        {"curve through",
         curve(MPoint(cx - 2 * w, cy - 2 * h), MPoint(cx - w, cy), MPoint(cx + w, cy),
               MPoint(cx + 2 * w, cy + 2 * h)),
         true},
        {"curve bowing away",
         curve(MPoint(cx - 2 * w, b.top + 80), MPoint(cx - w, b.top + 400),
               MPoint(cx + w, b.top + 400), MPoint(cx + 2 * w, b.top + 80)),
         false},
        {"polyline with a corner inside",
         polyLine({MPoint(cx - 2 * w, cy + 2 * h), MPoint(cx, cy), MPoint(cx + 2 * w, cy + 2 * h)}),
         true},
        {"polyline round it",
         polyLine({MPoint(b.left - 80, b.bottom - 80), MPoint(b.left - 80, b.top + 80),
                   MPoint(b.right + 80, b.top + 80)}),
         false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MeasureLabelPlacement::inkMeetsLine(kText, *c.leaf), c.meets) << c.what;
}

TEST(MeasureLabelPlacement, CrossedLabelMovesBesideItsLine)
{
    // A bottom edge 0..1200 labelled below its middle, and a line through that place: a solid
    // edge, a hidden dashed one, a leader's curve.
    struct Case
    {
        const char* what;
        std::function<void(MShape&)> cross;
    };
    const Case cases[] = {
        {"solid edge",
         [](MShape& figure) {
             figure.addElement(new MLineSegment(MPoint(600, 200), MPoint(600, -400), CString()));
         }},
        {"hidden dashed edge",
         [](MShape& figure) {
             auto* edge = new MLineSegment(MPoint(450, 150), MPoint(750, -350), CString());
             applyHiddenLineStyle(edge);
             figure.addElement(edge);
         }},
        {"leader's curve",
         [](MShape& figure) {
             auto* curve = new MBezierFigure(CString());
             curve->addCurve(MPoint(400, -400), MPoint(550, -50), MPoint(650, -50),
                             MPoint(800, -400));
             figure.addElement(curve);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MShape figure("");
        auto* edge = static_cast<MLineSegment*>(
            figure.addElement(new MLineSegment(MPoint(0, 0), MPoint(1200, 0), CString())));
        MLabel* label = labelSegmentIfText(edge, kText, false, 0.5);
        ASSERT_NE(label, nullptr);
        c.cross(figure);
        ASSERT_TRUE(paintedLinesEnter(figure, *label, nullptr)) << "the fixture crosses nothing";
        MeasureLabelPlacement::keepLabelsClear(&figure);
        EXPECT_FALSE(paintedLinesEnter(figure, *label, nullptr));
        // Still beside its own edge, within it, and still the edge's own label.
        const double t = footOf(*label, *edge);
        EXPECT_GT(t, 0);
        EXPECT_LT(t, 1);
        EXPECT_LT(std::fabs(label->anchor().y), 100);
        EXPECT_FALSE(holdsLeader(*edge));
        EXPECT_EQ(labelsOf(*edge).size(), 1u);
    }
}

TEST(MeasureLabelPlacement, FreeLabelStaysWhereItIs)
{
    MShape figure("");
    auto* edge = static_cast<MLineSegment*>(
        figure.addElement(new MLineSegment(MPoint(0, 0), MPoint(1200, 0), CString())));
    MLabel* label = labelSegmentIfText(edge, kText, false, 0.5);
    figure.addElement(new MLineSegment(MPoint(0, 0), MPoint(0, 1200), CString()));
    const MPoint before = label->anchor();
    MeasureLabelPlacement::keepLabelsClear(&figure);
    EXPECT_EQ(label->anchor().x, before.x);
    EXPECT_EQ(label->anchor().y, before.y);
}

TEST(MeasureLabelPlacement, LabelsFindPlacesAgainOnceTheFigureShrinks)
{
    // Two edges meeting at a right angle: at full size the label below the bottom edge's middle
    // stands far from the other edge; shrunk to a fifth, the text keeps its size and reaches it.
    MShape figure("");
    auto* edge = static_cast<MLineSegment*>(
        figure.addElement(new MLineSegment(MPoint(0, 0), MPoint(1500, 0), CString())));
    MLabel* label = labelSegmentIfText(edge, kText, false, 0.5);
    figure.addElement(new MLineSegment(MPoint(700, -900), MPoint(700, -300), CString()));
    figure.addElement(new MLineSegment(MPoint(1500, 0), MPoint(1500, -1500), CString()));
    ASSERT_FALSE(paintedLinesEnter(figure, *label, nullptr));
    figure.pinLabels();
    figure.scale(0.3);
    ASSERT_TRUE(paintedLinesEnter(figure, *label, nullptr)) << "the shrink crosses nothing";
    MeasureLabelPlacement::keepLabelsClear(&figure);
    EXPECT_FALSE(paintedLinesEnter(figure, *label, nullptr));
    const double t = footOf(*label, *edge);
    EXPECT_GT(t, 0);
    EXPECT_LT(t, 1);
}

TEST(MeasureLabelPlacement, LabelShutInASmallBaseTakesALeaderOut)
{
    // An apothem's measure line inside a square base too small for its label, the base inside
    // a ring of faces: no place beside the line is free, nor past its ends (in a face), so the
    // label goes out to the end of a leader, out of the figure, and a second pass (the figure
    // scaled again) leaves it there.
    const InkBox b = inkOf(kText);
    const double side = 0.8 * (b.right - b.left);
    MShape figure("");
    for (double low : {0.0, -side}) {
        const double high = low == 0 ? side : 2 * side;
        for (const auto& corners : {std::pair<MPoint, MPoint>{{low, low}, {high, low}},
                                    {{high, low}, {high, high}},
                                    {{high, high}, {low, high}},
                                    {{low, high}, {low, low}}})
            figure.addElement(new MLineSegment(corners.first, corners.second, CString()));
    }
    auto* apothem = static_cast<MLineSegment*>(figure.addElement(
        new MLineSegment(MPoint(side / 2, side / 2), MPoint(side / 2, 0), CString())));
    MLabel* label = labelSegmentIfText(apothem, kText, true, 0.5);
    ASSERT_TRUE(paintedLinesEnter(figure, *label, nullptr));
    MeasureLabelPlacement::keepLabelsClear(&figure);
    ASSERT_TRUE(holdsLeader(*apothem));
    EXPECT_EQ(labelsOf(*apothem).size(), 1u);
    const MGeometryElement* ownLeader = nullptr;
    forEachLeaf(*apothem, [&](const MGeometryElement& leaf) {
        if (dynamic_cast<const MSimpleBezierFigure*>(&leaf))
            ownLeader = &leaf;
    });
    EXPECT_FALSE(paintedLinesEnter(figure, *label, ownLeader));
    const InkBox placed = inkOf(*label);
    const double x = (placed.left + placed.right) / 2.0, y = (placed.bottom + placed.top) / 2.0;
    EXPECT_TRUE(x < -side || x > 2 * side || y < -side || y > 2 * side) << x << ", " << y;

    const MPoint led = label->anchor();
    MeasureLabelPlacement::keepLabelsClear(&figure);
    EXPECT_EQ(label->anchor().x, led.x);
    EXPECT_EQ(label->anchor().y, led.y);
    int leaders = 0;
    for (int i = 0; i < apothem->count(); ++i)
        leaders += dynamic_cast<const MBezierFigure*>(apothem->elementAt(i)) != nullptr;
    EXPECT_EQ(leaders, 1);
}
