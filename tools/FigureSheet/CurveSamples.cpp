// Sample curves: a Bezier curve with arrowheads and labels, the same kind of curve with its
// control points shown, a spiral and a broken line with arrows, drawn with the figure model's
// own operations as generators draw them.
#include "CurveSamples.h"

#include "MBezierFigure.h"
#include "MLabel.h"
#include "MMathObject.h"
#include "MPolyLine.h"
#include "MSpiral.h"

namespace {

const int kModeCentred = '-';

MLabel letter(const char* text)
{
    MMathObject content(text);
    content.setFontSize(240);
    content.setItalic(1);
    return MLabel(content, MPoint(0, 0), MLabel::Centred);
}

// An S-shaped curve of two pieces, arrowed at both ends, its anchors named and its first piece
// labelled on the outer side of its bend.
std::unique_ptr<MShape> curveWithLabels(double size)
{
    auto* curve = new MBezierFigure(CString("Curve"));
    curve->addCurve(MPoint(0, 0), MPoint(0, 0.45 * size), MPoint(0.45 * size, 0.45 * size),
                    MPoint(0.5 * size, 0.25 * size));
    curve->continueCurve(MPoint(0.55 * size, 0.05 * size), MPoint(size, 0.05 * size),
                         MPoint(size, 0.5 * size));
    curve->addArrows(1.0);
    curve->addAnchorLabel(0, letter("A"), 0, kModeCentred, CString("A"));
    curve->addAnchorLabel(1, letter("B"), 0, kModeCentred, CString("B"));
    curve->addEndLabel(letter("C"), 0, kModeCentred, CString("C"));
    curve->addCurveLabel(0, 0.5, letter("s"), 0, kModeCentred, CString("s"));
    return std::unique_ptr<MShape>(curve);
}

// One piece with its anchors, control points and handles, as the drawing aid shows them.
std::unique_ptr<MShape> controlPoints(double size)
{
    auto* curve = new MBezierFigure(CString("Handles"));
    curve->addCurve(MPoint(0, 0), MPoint(0.15 * size, 0.6 * size), MPoint(0.7 * size, 0.6 * size),
                    MPoint(size, 0.1 * size));
    curve->showControlPoints();
    return std::unique_ptr<MShape>(curve);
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
        {"Curve: arrows, anchor labels", curveWithLabels},
        {"Curve: control points", controlPoints},
        {"Spiral with arrow", spiral},
        {"Broken line with arrows", brokenLine},
    };
}
