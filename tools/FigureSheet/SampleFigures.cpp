// Builds the sample figures from the figure model's own operations, the way generators do.

#include "SampleFigures.h"

#include "CircleSamples.h"
#include "CurveSamples.h"
#include "MFigureColours.h"
#include "PlaneCommandSamples.h"
#include "PlaneSamples.h"
#include "QuadrilateralSamples.h"
#include "RoundSolidSamples.h"
#include "SolidSamples.h"

#include "LabelMakers.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MMathObject.h"
#include "MPolygon.h"
#include "MShape.h"
#include "MSimplePolygon.h"
#include "MThreePointAngle.h"
#include "MTriangle.h"

namespace {

// Measures are set a little smaller than the point names, as worksheets print them.
const int kMeasurePointSize = 10;
const char kDegreeSign[] = "\xC2\xB0"; // UTF-8

// A point's name: a 12-point italic letter, centred where it is put.
MLabel pointName(const char* letter)
{
    MMathObject text(letter);
    text.setFontSize(240);
    text.setItalic(1);
    return MLabel(text, MPoint(0, 0), MLabel::Centred);
}

std::unique_ptr<MLabel> measure(double value, const char* unit)
{
    return std::unique_ptr<MLabel>(
        makeNumberLabel(value, unit, kMeasurePointSize, MFigureColours::Black));
}

// A name just outside the point, away from the given centre of the figure.
void nameAwayFrom(MShape& figure, const char* letter, const MPoint& at, const MPoint& centre)
{
    figure.addLabelAtPoint(pointName(letter), at, MVector(centre, at), 0, MLabel::ModeCentred,
                           CString(letter));
}

// A scalene triangle named at its corners, with the height from the top corner onto the base
// (bracket at the foot) and its two base angles told apart by one and two arcs.
std::unique_ptr<MShape> triangleWithAltitude(double size)
{
    std::unique_ptr<MTriangle> triangle(new MTriangle(MPoint(0, 0), MPoint(0.35 * size, 0.7 * size),
                                                      MPoint(size, 0), CString("ABC")));
    triangle->labelVertex1(pointName("A"), 0, MLabel::ModeCentred, false);
    triangle->labelVertex2(pointName("B"), 0, MLabel::ModeCentred, false);
    triangle->labelVertex3(pointName("C"), 0, MLabel::ModeCentred, false);
    triangle->addAngleArc(1, 1, 1.0, MFigureColours::Black);
    triangle->addAngleArc(3, 2, 1.0, MFigureColours::Black);
    triangle->addAltitude(2, 1);
    if (const MLineSegment* base = triangle->oppositeSide(2)) {
        const MPoint foot = base->footOf(triangle->vertex2());
        triangle->addLabelAtPoint(pointName("D"), foot, MVector(triangle->vertex2(), foot), 0,
                                  MLabel::ModeCentred, CString("D"));
    }
    return triangle;
}

// A kite: its two pairs of equal sides carry one and two ticks.
std::unique_ptr<MShape> kiteWithTicks(double size)
{
    // Clockwise, as the polygon's own constructors lay out their vertices.
    std::unique_ptr<MPolygon> kite(new MPolygon(CString("ABCD")));
    kite->addVertex(MPoint(0, 0));
    kite->addVertex(MPoint(-0.4 * size, 0.55 * size));
    kite->addVertex(MPoint(0, 0.8 * size));
    kite->addVertex(MPoint(0.4 * size, 0.55 * size));
    kite->addTicksToSide(2, 1, 1.0, MFigureColours::Black);
    kite->addTicksToSide(1, 2, 1.0, MFigureColours::Black);
    kite->addTicksToSide(1, 3, 1.0, MFigureColours::Black);
    kite->addTicksToSide(2, 4, 1.0, MFigureColours::Black);
    const char* letters[] = {"A", "B", "C", "D"};
    for (int i = 1; i <= 4; ++i)
        kite->labelVertex(i, pointName(letters[i - 1]), 0, MLabel::ModeCentred, false);
    return kite;
}

// A line through P and Q, arrowheads at both ends to show it goes on.
std::unique_ptr<MShape> segmentWithArrows(double size)
{
    std::unique_ptr<MShape> figure(new MShape("Line"));
    auto* line = new MLineSegment(MPoint(0, 0), MPoint(size, 0.4 * size), CString("PQ"));
    figure->addElement(line);
    line->addArrows(1.0, false);
    line->addPointAt(0.25, 0, CString("P"));
    line->addPointAt(0.75, 0, CString("Q"));
    line->addLabel(pointName("P"), true, 0.25, 0, MLabel::ModeCentred, CString("P Label"), false);
    line->addLabel(pointName("Q"), true, 0.75, 0, MLabel::ModeCentred, CString("Q Label"), false);
    return figure;
}

// Two arms at a right angle, turned off the axes so the bracket is seen to follow them.
std::unique_ptr<MShape> rightAngle(double size)
{
    std::unique_ptr<MShape> figure(new MShape("Right Angle"));
    const MPoint vertex(0, 0);
    const MPoint armA = vertex + MVector(20.0) * size;
    const MPoint armB = vertex + MVector(110.0) * (0.8 * size);
    figure->addElement(new MLineSegment(vertex, armA, CString("OA")));
    figure->addElement(new MLineSegment(vertex, armB, CString("OB")));
    figure->addRightAngleBracket(armA, vertex, armB, 1.0, MFigureColours::Black,
                                 CString("Bracket"));
    const MPoint centre = vertex + (MVector(vertex, armA) + MVector(vertex, armB)) * 0.5;
    nameAwayFrom(*figure, "O", vertex, centre);
    nameAwayFrom(*figure, "A", armA, vertex);
    nameAwayFrom(*figure, "B", armB, vertex);
    return figure;
}

// An acute angle with its arc and its measure beyond the arc.
std::unique_ptr<MShape> angleWithMeasure(double size)
{
    std::unique_ptr<MShape> figure(new MShape("Angle"));
    const MThreePointAngle angle(MPoint(size, 0), MPoint(0, 0),
                                 MPoint(0, 0) + MVector(50.0) * (0.9 * size), 0);
    figure->addElement(new MLineSegment(angle.vertex, angle.armA, CString("Arm 1")));
    figure->addElement(new MLineSegment(angle.vertex, angle.armB, CString("Arm 2")));
    figure->addAngleArcsFor(1, angle, 0, 1.0, CString("Arc"), MFigureColours::Black);
    figure->addAngleLabelFor(*measure(50, kDegreeSign), angle, 0, MLabel::ModeCentred,
                             CString("Measure"), 1);
    return figure;
}

// A rectangle measured by two dimension lines, below it and on its right.
std::unique_ptr<MShape> dimensionLines(double size)
{
    std::unique_ptr<MShape> figure(new MShape("Dimensions"));
    const double width = size;
    const double height = 0.45 * size;
    auto* rectangle = new MSimplePolygon(false, CString("Rectangle"));
    rectangle->addPointXY(0, 0);
    rectangle->addPointXY(0, height);
    rectangle->addPointXY(width, height);
    rectangle->addPointXY(width, 0);
    figure->addElement(rectangle);
    // The dimension lines stand off the sides by a fixed amount, like their end bars.
    const double offset = 200;
    figure->addDimensionLine(*measure(5, "cm"), MPoint(0, -offset), MPoint(width, -offset),
                             MFigureColours::Blue, 0, 0.5, 0, MLabel::ModeCentred);
    figure->addDimensionLine(*measure(2.25, "cm"), MPoint(width + offset, 0),
                             MPoint(width + offset, height), MFigureColours::Blue, 0, 0.5, 0,
                             MLabel::ModeCentred);
    return figure;
}

} // namespace

std::vector<SampleFigure> sampleFigures()
{
    std::vector<SampleFigure> samples = {
        {"Triangle: altitude, angle arcs", triangleWithAltitude},
        {"Kite: tick marks", kiteWithTicks},
        {"Line with arrows", segmentWithArrows},
        {"Right-angle bracket", rightAngle},
        {"Angle arc and measure", angleWithMeasure},
        {"Dimension lines", dimensionLines},
    };
    for (SampleFigure& sample : quadrilateralSamples())
        samples.push_back(sample);
    for (SampleFigure& sample : circleSamples())
        samples.push_back(sample);
    for (SampleFigure& sample : curveSamples())
        samples.push_back(sample);
    for (SampleFigure& sample : solidSamples())
        samples.push_back(sample);
    for (SampleFigure& sample : roundSolidSamples())
        samples.push_back(sample);
    for (SampleFigure& sample : planeSamples())
        samples.push_back(sample);
    for (SampleFigure& sample : planeCommandSamples())
        samples.push_back(sample);
    return samples;
}
