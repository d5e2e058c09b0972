// Sample curves: a Bezier curve with arrowheads, labels and its control points shown, a spiral
// and a broken line with arrows, drawn with the figure model's own operations as generators draw
// them; and a graph in text, as a label whose math list holds the graph.
#include "CurveSamples.h"

#include "MBezierFigure.h"
#include "MExpression.h"
#include "MGraph.h"
#include "MGraphFeature.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MOrderedPair.h"
#include "MPolyLine.h"
#include "MSpiral.h"

#include <algorithm>

namespace {

MLabel letter(const char* text)
{
    MMathObject content(text);
    content.setFontSize(240);
    content.setItalic(1);
    return MLabel(content, MPoint(0, 0), MLabel::Centred);
}

// An S-shaped curve of two pieces, arrowed at both ends, its anchors named, its first piece
// labelled on the outer side of its bend, and its control points and handles shown.
std::unique_ptr<MShape> curveWithLabels(double size)
{
    auto* curve = new MBezierFigure(CString("Curve"));
    curve->addCurve(MPoint(0, 0), MPoint(0, 0.45 * size), MPoint(0.45 * size, 0.45 * size),
                    MPoint(0.5 * size, 0.25 * size));
    curve->continueCurve(MPoint(0.55 * size, 0.05 * size), MPoint(size, 0.05 * size),
                         MPoint(size, 0.5 * size));
    curve->addArrows(1.0);
    curve->addAnchorLabel(0, letter("A"), 0, MLabel::ModeCentred, CString("A"));
    curve->addAnchorLabel(1, letter("B"), 0, MLabel::ModeCentred, CString("B"));
    curve->addEndLabel(letter("C"), 0, MLabel::ModeCentred, CString("C"));
    curve->addCurveLabel(0, 0.5, letter("s"), 0, MLabel::ModeCentred, CString("s"));
    curve->showControlPoints();
    return std::unique_ptr<MShape>(curve);
}

// y >= x / 2 - 1 and x < 3 shaded, with the dashed boundary x = 3 and the point (-2, 3): a small
// graph as questions print it in their text, its plot as wide and high as the size.
std::unique_ptr<MShape> graphInText(double size)
{
    const double inches = std::max(0.5, size / 1440);
    MGraph graph(-5, 5, -5, 5, inches, inches);
    graph.addFunction(MGraphFunction(MExpression("x/2-1"), 0xFF0000, 18, MGraphFeature::kSolid,
                                     MGraphFeature::RelationGreaterOrEqual));
    graph.addVerticalLine(
        MVerticalLine(3, 0x0000D2, 18, MGraphFeature::kSolid, MGraphFeature::RelationLess));
    graph.addPoint(MGraphPoint(MOrderedPair(MExpression(-2), MExpression(3)), 0x008000, 10,
                               MGraphFeature::kSolid));
    auto figure = std::make_unique<MShape>("Graph in text");
    figure->addElement(
        new MLabel(MMathList(MMathObject(graph)), MPoint(0, 0), MLabel::Centred, CString("Graph")));
    return figure;
}

// Two turns outward from the centre, arrowed at its outer end.
std::unique_ptr<MShape> spiral(double size)
{
    auto* figure = new MSpiral(0, 720, 0, 0.5 * size, CString("Spiral"));
    figure->addEndArrow(1.0);
    return std::unique_ptr<MShape>(figure);
}

// A zigzag with arrowheads beyond both ends; its straight-through point is dropped.
std::unique_ptr<MShape> brokenLine(double size)
{
    auto* line = new MPolyLine(CString("Zigzag"));
    const double points[][2] = {{0, 0}, {0.25, 0.5}, {0.5, 0}, {0.625, 0.25}, {0.75, 0.5}, {1, 0}};
    for (const auto& p : points)
        line->addPoint(MPoint(p[0] * size, p[1] * size));
    line->removeNearlyStraightPoints(179);
    line->addStartArrow(1.0);
    line->addEndArrow(1.0);
    return std::unique_ptr<MShape>(line);
}

} // namespace

std::vector<SampleFigure> curveSamples()
{
    return {
        {"Curve: arrows, labels, control points", curveWithLabels},
        {"Spiral with arrow", spiral},
        {"Broken line with arrows", brokenLine},
        {"Graph in text: y \xE2\x89\xA5 x/2 \xE2\x88\x92 1, x < 3", graphInText},
    };
}
