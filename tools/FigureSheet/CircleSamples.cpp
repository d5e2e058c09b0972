// Sample circles with a radius, a diameter and tangents, an arc with its sides, and three
// parallel lines, drawn with the figure model's own operations as generators draw them.
#include "CircleSamples.h"

#include "MArc.h"
#include "MCircle.h"
#include "MFigureColours.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MMathObject.h"
#include "MParallelAndTransversal.h"
#include "MPointElement.h"

namespace {

MLabel letter(const char* text)
{
    MMathObject content(text);
    content.setFontSize(240);
    content.setItalic(1);
    return MLabel(content, MPoint(0, 0), MLabel::Centred);
}

// Centre O, radius OA labelled r, diameter BC.
std::unique_ptr<MShape> circleWithRadius(double size)
{
    auto* circle = new MCircle(MPoint(0, 0), 0.45 * size, CString("Circle"));
    circle->addCenterPoint(CString());
    circle->addDiameter(200, CString("BC"));
    MLineSegment* radius = circle->addRadius(60, CString("OA"));
    radius->addLabel(letter("r"), true, 0.5, 0, MLabel::ModeCentred, CString("r"), false);
    circle->addLabelAtPoint(letter("O"), circle->center(), MVector(0, -1), 0, MLabel::ModeCentred,
                            CString("O"));
    circle->addOuterLabel(letter("A"), 60, 0, MLabel::ModeCentred, CString("A"));
    circle->addOuterLabel(letter("B"), 20, 0, MLabel::ModeCentred, CString("B"));
    circle->addOuterLabel(letter("C"), 200, 0, MLabel::ModeCentred, CString("C"));
    return std::unique_ptr<MShape>(circle);
}

// Two tangents from P touching the circle at A and B, the radii to the touching points
// bracketed.
std::unique_ptr<MShape> circleWithTangents(double size)
{
    const double r = 0.3 * size;
    auto* circle = new MCircle(MPoint(0, 0), r, CString("Tangents"));
    circle->addCenterPoint(CString());
    const MPoint p(0.95 * size, 0);
    const char* names[2] = {"A", "B"};
    for (int k = 0; k < 2; ++k) {
        MPoint touch;
        if (!circle->tangentPoint(p, touch, k == 1))
            continue;
        circle->addElement(new MLineSegment(p, touch, CString(names[k]) + " Tangent"));
        circle->addElement(
            new MLineSegment(circle->center(), touch, CString(names[k]) + " Radius"));
        circle->addRightAngleBracket(circle->center(), touch, p, 1.0, MFigureColours::Black,
                                     CString(names[k]) + " Bracket");
        circle->addLabelToward(letter(names[k]), touch, 0, MLabel::ModeCentred, CString(names[k]));
    }
    circle->addElement(new MPointElement(p, CString("P Dot")));
    circle->addLabelAtPoint(letter("P"), p, MVector(1, 0), 0, MLabel::ModeCentred, CString("P"));
    return std::unique_ptr<MShape>(circle);
}

// A central angle: the arc from 20 to 130 degrees with its two sides and an angle arc.
std::unique_ptr<MShape> arcWithSides(double size)
{
    auto* arc = new MArc(MPoint(0, 0), 0.8 * size, 20, 130, true, CString("Arc"));
    MLineSegment* start = arc->addStartSide();
    MLineSegment* end = arc->addEndSide();
    if (start && end) {
        arc->addAngleArcs(1, start->endPoint(), MPoint(0, 0), end->endPoint(), 0, 0, 1.0,
                          CString("Central"), MFigureColours::Black);
        arc->addLabelAtPoint(letter("A"), start->endPoint(), MVector(20.0), 0, MLabel::ModeCentred,
                             CString("A"));
        arc->addLabelAtPoint(letter("B"), end->endPoint(), MVector(130.0), 0, MLabel::ModeCentred,
                             CString("B"));
    }
    return std::unique_ptr<MShape>(arc);
}

// Three parallel lines with two chevrons each and the angles at the middle line numbered.
std::unique_ptr<MShape> threeLines(double size)
{
    auto* figure =
        new MParallelAndTransversal(3, 0.25 * size, 0.25 * size, size, 115, CString("Three Lines"));
    figure->markParallels(2, -1, 1.0, MFigureColours::Black);
    for (int n = 1; n <= 3; ++n) {
        const char* names[] = {"k", "m", "n"};
        figure->addLineLabel(n, letter(names[n - 1]), 0, MLabel::ModeCentred);
    }
    return std::unique_ptr<MShape>(figure);
}

} // namespace

std::vector<SampleFigure> circleSamples()
{
    return {
        {"Circle: centre, radius, diameter", circleWithRadius},
        {"Circle: tangents from a point", circleWithTangents},
        {"Arc with its sides", arcWithSides},
        {"Three parallel lines", threeLines},
    };
}
