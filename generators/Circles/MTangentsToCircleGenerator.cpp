/*
 * Makes one question about tangents to a circle, of the kind set in the options: a tangency test,
 * a missing length, a perimeter, a missing angle or an equation in x. makeQuestion has
 * setUpQuestion draw figures with new numbers until one reads clearly or the attempts run out,
 * then adds directions and choices. The steps share members: figure holds the drawing, segments
 * point at sides inside it, figurePoints holds its points, and answerValue, isTangent or xValue
 * hold the result. A build method must therefore run before labels are placed, and makeAnswer
 * needs a set-up that succeeded.
 */
#include "MTangentsToCircleGenerator.h"

#include "AngleHelpers.h"
#include "Angles.h"
#include "ExpressionShortcuts.h"
#include "LabelMakers.h"
#include "LineCalculations.h"
#include "MAttemptBudget.h"
#include "MCircle.h"
#include "MExpQuestion.h"
#include "MFigureColours.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MNumber.h"
#include "MPointElement.h"
#include "MThreePointAngle.h"
#include "MTriangle.h"
#include "MVector.h"
#include "NumericHelpers.h"
#include "OrderingHelpers.h"
#include "PlaneFigureHelpers.h"
#include "PointPrimitives.h"
#include "RandomExpressions.h"
#include "RandomLettersAndValues.h"
#include "RandomLinearForms.h"
#include "RandomNumbers.h"
#include "RandomTriangles.h"
#include "TangentFigurePoints.h"
#include "TopicQuestions.h"
#include "ValueMathLists.h"

#include <algorithm>
#include <cmath>

M_IMPLEMENT_SERIAL(MTangentsToCircleGenerator, "CObject", 1)

namespace {

struct Texts
{
    const char* directions;
    const char* description;
};

// setQuestionTexts indexes this table by questionKind, so the rows must stay in the order of the
// kinds' values. A further kind needs a row here and a wider range check there.
const Texts kTexts[5] = {
    {"Determine if line AB is tangent to the circle.", "Tangents to Circles: Determine if tangent"},
    {"Find the segment length indicated.  Assume that lines which appear to be tangent are "
     "tangent.",
     "Tangents to Circles: Find missing segment"},
    {"Find the perimeter of each polygon.  Assume that lines which appear to be tangent are "
     "tangent.",
     "Tangents to a Circle: Perimeter"},
    {"Find the angle measure indicated.  Assume that lines which appear to be tangent are "
     "tangent.",
     "Tangents to a Circle: Find missing angle"},
    {"Solve for [x].  Assume that lines which appear to be tangent are tangent.",
     "Tangents to a Circle: Solve for x"},
};

// Both the answer and the two offered choices are built from these constants, so the right answer
// is worded exactly like one of the choices.
const char kTangent[] = "Tangent";
const char kNotTangent[] = "Not tangent";

constexpr int kLabelPoints = 9;
constexpr bool kLeft = true;
// 0x00BBGGRR
constexpr int kArcColour = MFigureColours::Blue;
// A label keeps this far from a dot and from the circle's outline.
constexpr int kClearance = 20;

// Lengths print as the decimals they are, not as 7.800000000000001.
double tidy(double value)
{
    return std::round(value * 1000) / 1000;
}

// The caller owns the returned label, here and in the two makers that follow; the call sites hold
// it in a unique_ptr.
MLabel* numberLabel(double value)
{
    return makeNumberLabel(tidy(value), CString(), kLabelPoints, 0);
}

MLabel* degreesLabel(double value)
{
    return makeNumberLabel(tidy(value), "\xC2\xB0", kLabelPoints, 0);
}

MLabel* askedLabel()
{
    return new MLabel("?", MPoint(0, 0), MLabel::Centred);
}

MMathList decimalList(double value)
{
    return MMathList(MMathObject(MExpression(MNumber(tidy(value)))));
}

// Tells whether half of a length still prints with one decimal. 7.8 is 78 tenths, which is even,
// and halves to 3.9; 7.5 is 75 tenths and would halve to 3.75.
bool wholeTenthsEven(double value)
{
    return roundToInt(10 * value) % 2 == 0;
}

struct Box
{
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
};

// The margin widens one box on all four sides. The comparisons are strict, so a gap of exactly the
// margin passes: with margin 20, a box ending at x = 100 does not meet one starting at 120.
bool boxesMeet(const Box& a, const Box& b, int margin)
{
    return a.minX - margin < b.maxX && b.minX - margin < a.maxX && a.minY - margin < b.maxY &&
           b.minY - margin < a.maxY;
}

// Walks nested shapes recursively and appends to both lists without clearing them. An element that
// reports no bounds is skipped, as is one that is neither a shape, a label nor a dot.
void collectBoxes(const MShape& shape, std::vector<Box>& labels, std::vector<Box>& dots)
{
    for (int i = 0; i < shape.count(); ++i) {
        const MGeometryElement* element = shape.elementAt(i);
        if (auto* inner = dynamic_cast<const MShape*>(element)) {
            collectBoxes(*inner, labels, dots);
            continue;
        }
        Box box;
        if (auto* label = dynamic_cast<const MLabel*>(element)) {
            if (label->bounds(0, 0, box.minX, box.maxX, box.minY, box.maxY, false))
                labels.push_back(box);
        } else if (auto* dot = dynamic_cast<const MPointElement*>(element)) {
            if (dot->bounds(0, 0, box.minX, box.maxX, box.minY, box.maxY, true))
                dots.push_back(box);
        }
    }
}

// The shape's own tests see neither the circle's outline nor the dots; a label on either reads
// badly, as do labels on lines or on each other.
bool readsClearly(const MCircle& circle)
{
    if (circle.crosses(0, false) || circle.labelsOverlap(0, false))
        return false;
    std::vector<Box> labels, dots;
    collectBoxes(circle, labels, dots);
    const MPoint c = circle.center();
    const double r = circle.radius();
    for (const Box& label : labels) {
        for (const Box& dot : dots) {
            if (boxesMeet(label, dot, kClearance))
                return false;
        }
        // Clamping the centre into the box gives the box's nearest point to the centre. If the
        // centre lies inside the box, the distance is 0.
        const double nx = std::clamp(c.x, double(label.minX), double(label.maxX));
        const double ny = std::clamp(c.y, double(label.minY), double(label.maxY));
        const double nearest = std::hypot(nx - c.x, ny - c.y);
        // The farthest point of a box is a corner, so the larger reach in x and the larger reach
        // in y together give its distance.
        const double farthest =
            std::hypot(std::max(std::fabs(label.minX - c.x), std::fabs(label.maxX - c.x)),
                       std::max(std::fabs(label.minY - c.y), std::fabs(label.maxY - c.y)));
        // A label fails if some of it lies within the clearance of the outline; wholly inside or
        // wholly outside is fine. A box over x 60 to 90 and y 0 to 10 from the centre spans
        // distances 60 to about 90.6: it fails for r = 100, where the band starts at 80, and
        // passes for r = 200.
        if (nearest < r + kClearance && farthest > r - kClearance)
            return false;
    }
    return true;
}

} // namespace

MTangentsToCircleGenerator::MTangentsToCircleGenerator() : xValue(0) {}

MTangentsToCircleGenerator::~MTangentsToCircleGenerator() = default;

// Shifts one side of a right triangle for the "not tangent" case. The other two sides fix the
// third, so a shift of one side alone breaks a² + b² = c².
void MTangentsToCircleGenerator::alterLength(double& length, bool wholeNumbers)
{
    if (wholeNumbers) {
        // A short whole length only grows, because taking 2 from it could leave 0 or less.
        if (length <= 2) {
            length += randomInt(1, 2);
            return;
        }
        // The step is 1 or 2 for lengths below 25 and may reach about a tenth of longer ones, so
        // the false length stays believable.
        const int k = randomInt(1, std::max(roundToInt(length / 10), 2));
        length += randomInt(-1, 1, true) * k;
        return;
    }
    // Decimal lengths move in tenths, by at least 0.2 and, up to a length of 20, by at most 2.0. A
    // short length can drop to 0 or below here; showableLengths turns that down.
    const int m = randomInt(2, std::max(roundToInt(length), 20));
    length += randomInt(-1, 1, true) * m / 10.0;
}

// After a change the longest side must still be c, since the figure labels c as the hypotenuse.
bool MTangentsToCircleGenerator::showableLengths(double a, double b, double c)
{
    return a > 0 && b > 0 && c > a && c > b;
}

// Draws a right triangle with legs a and b and hypotenuse c, in whole numbers, tenths, fifths or
// halves. Returns false once the shared budget is spent, and the outputs are then not to be used.
// setUpQuestion must have set budget first.
bool MTangentsToCircleGenerator::drawLengths(int firstChance, double& a, double& b, double& c)
{
    while (budget->spend()) {
        int x = 0, y = 0, z = 0;
        double factor = 1;
        // Each later chance applies only if the earlier ones failed. With firstChance 30 the four
        // scales come up in 30, 31.5, 23.1 and 15.4 percent of draws. The last argument times the
        // factor is 20 in every branch.
        if (percentChance(firstChance)) {
            randomScaledPythagoreanTriple(&x, &y, &z, 20);
        } else if (percentChance(45)) {
            randomScaledPythagoreanTriple(&x, &y, &z, 200);
            factor = 0.1;
        } else if (percentChance(60)) {
            randomScaledPythagoreanTriple(&x, &y, &z, 100);
            factor = 0.2;
        } else {
            randomScaledPythagoreanTriple(&x, &y, &z, 40);
            factor = 0.5;
        }
        a = tidy(x * factor);
        b = tidy(y * factor);
        c = tidy(z * factor);
        orderTriple(a, b, c);
        // Turns down triangles too thin to label. 3-4-5 passes, as 7.5 >= 5; 5-12-13 fails, as
        // 12.5 < 13.
        if (2.5 * a >= c)
            return true;
    }
    return false;
}

void MTangentsToCircleGenerator::copyTangentPoints()
{
    std::copy(tangentPoints, tangentPoints + 8, figurePoints);
}

// The figure holds the new segment; the returned pointer is only for adding labels and is usable
// no longer than the figure lives.
MLineSegment* MTangentsToCircleGenerator::addSegment(const MPoint& from, const MPoint& to)
{
    auto* segment = new MLineSegment(from, to, CString());
    figure->addElement(segment);
    return segment;
}

void MTangentsToCircleGenerator::addDot(const MPoint& at)
{
    figure->addPoint(at);
}

// Replaces the current figure, so pointers in segments from an earlier one become useless. The
// points have to be copied before the circle is made, because its centre is figurePoints[3].
void MTangentsToCircleGenerator::startStandardFigure(double theta)
{
    const std::array<MPoint, 8> points = tangentFigurePoints(kRadius, theta);
    std::copy(points.begin(), points.end(), tangentPoints);
    copyTangentPoints();
    figure = std::make_unique<MCircle>(figurePoints[3], kRadius, CString());
    figure->addCenterPoint(CString());
}

// Draws the triangle of tangent, line to the centre and radius. figurePoints[0] is the point of
// tangency, [1] the outer point, [3] the centre and [4] the place where the centre line meets the
// circle. theta is the full angle between the two tangents from the outer point, so this triangle
// has theta / 2 there.
int MTangentsToCircleGenerator::buildRadiusFigure(double theta)
{
    startStandardFigure(theta);
    const MPoint* p = figurePoints;
    segments[0] = addSegment(p[0], p[1]);
    segments[1] = addSegment(p[1], p[3]);
    segments[2] = addSegment(p[3], p[0]);
    // The thousands tell the kinds of figure apart and the rest is the angle in tenths: theta
    // 73.74 gives 1737 here and 2737 for the diameter figure.
    identity1 = roundToInt(10 * theta) + 1000;
    return identity1;
}

// Draws the tangent, the secant from the outer point and the diameter that closes the triangle.
// figurePoints[5] is the far end of the diameter and [7] the place where the secant enters the
// circle.
int MTangentsToCircleGenerator::buildDiameterFigure(double theta)
{
    startStandardFigure(theta);
    const MPoint* p = figurePoints;
    segments[0] = addSegment(p[0], p[1]);
    segments[1] = addSegment(p[1], p[5]);
    segments[2] = addSegment(p[5], p[0]);
    identity1 = roundToInt(10 * theta) + 2000;
    return identity1;
}

// Sides 0 and 1 are the two equal tangents, sides 2 and 3 the radii to their points of tangency.
// makeSolveForX relies on this order.
int MTangentsToCircleGenerator::buildTwoTangentsFigure(double theta)
{
    startStandardFigure(theta);
    const MPoint* p = figurePoints;
    segments[0] = addSegment(p[0], p[1]);
    segments[1] = addSegment(p[1], p[2]);
    segments[2] = addSegment(p[2], p[3]);
    segments[3] = addSegment(p[3], p[0]);
    identity1 = roundToInt(10 * theta) + 3000;
    return identity1;
}

// The position is the fraction of the segment's length measured from its start point.
void MTangentsToCircleGenerator::labelSegment(MLineSegment* segment, const MLabel& label,
                                              double position)
{
    segment->addLabel(label, kLeft, position, 0, MLabel::ModeAlong, CString(), false);
}

// Used for the whole length of a side that the circle or the centre divides, where a label set as
// for a part could be read as belonging to that part.
void MTangentsToCircleGenerator::labelBeside(MLineSegment* segment, const MLabel& label,
                                             double position, double offset)
{
    segment->addSideLabel(label, 0, 1, kLeft, position, offset, 0, MLabel::ModeAlong);
}

// The segment must start at the outer point. The label sits at the middle unless the circle
// crosses within 300 units of it; then it moves to 300 units from the crossing, on the side where
// the middle lies. For length 2000 and a crossing at 900 the position becomes 1200 / 2000 = 0.6;
// for a crossing at 1100 it becomes 0.4.
void MTangentsToCircleGenerator::labelAwayFromCircle(const MLabel& label, MLineSegment* segment)
{
    const double length = segment->length();
    const double d = pointDistance(figurePoints[1], figurePoints[4]);
    const double q = d / length;
    double position = 0.5;
    if (300 / length > std::fabs(q - 0.5))
        position = q < 0.5 ? (d + 300) / length : (d - 300) / length;
    labelBeside(segment, label, position, 0);
}

// The same idea for the secant, with the crossing at figurePoints[7], a preferred place of 0.4 and
// a window of 400 units. For length 4000 a crossing at 1400 gives 2100 / 4000 = 0.525, and one at
// 1800 gives 1500 / 4000 = 0.375.
void MTangentsToCircleGenerator::labelSecantAwayFromCircle(const MLabel& label,
                                                           MLineSegment* segment)
{
    const double length = segment->length();
    const double d = pointDistance(figurePoints[1], figurePoints[7]);
    const double q = d / length;
    double position = 0.4;
    if (400 / length > std::fabs(q - 0.4))
        position = q < 0.4 ? (d + 700) / length : (d - 300) / length;
    labelBeside(segment, label, position, 0);
}

// Middle of the stretch from the circle to the segment's end. With the crossing at 0.4 of the
// length this is 0.7, and labelOuterPart gives 0.2. Both need a segment that starts at
// figurePoints[1] and runs through figurePoints[4].
void MTangentsToCircleGenerator::labelInnerPart(const MLabel& label, MLineSegment* segment)
{
    const double d = pointDistance(figurePoints[1], figurePoints[4]);
    labelSegment(segment, label, (d / segment->length() + 1) / 2);
}

void MTangentsToCircleGenerator::labelOuterPart(const MLabel& label, MLineSegment* segment)
{
    const double d = pointDistance(figurePoints[1], figurePoints[4]);
    labelSegment(segment, label, (d / segment->length()) / 2);
}

// The drawing always shows a true tangent; only the printed lengths decide the answer. For "not
// tangent" one of the three is altered after a0 and b0 have been saved for the drawing.
void MTangentsToCircleGenerator::makeTangentTest()
{
    isTangent = percentChance(50);
    double a = 0, b = 0, c = 0, a0 = 0, b0 = 0;
    do {
        if (!drawLengths(30, a, b, c)) {
            redo = 1;
            return;
        }
        a0 = a;
        b0 = b;
        const bool whole =
            isNearlyInteger(a, 400) && isNearlyInteger(b, 400) && isNearlyInteger(c, 400);
        // New lengths are drawn if the altered ones fail showableLengths. The altered triple is
        // ordered again after the loop, as a changed leg may have passed the other one.
        if (!isTangent) {
            switch (randomInt(1, 3)) {
            case 1:
                alterLength(a, whole);
                break;
            case 2:
                alterLength(b, whole);
                break;
            default:
                alterLength(c, whole);
                break;
            }
            a = tidy(a);
            b = tidy(b);
            c = tidy(c);
        }
    } while (!showableLengths(a, b, c));
    orderTriple(a, b, c);

    std::unique_ptr<MLabel> label;
    const bool radiusFigure = percentChance(50);
    if (radiusFigure) {
        // Half of theta has the radius opposite and the tangent adjacent. For 3-4-5 theta is 2 *
        // atan(3 / 4), about 73.7 degrees.
        buildRadiusFigure(2 * radiansToDegrees(std::atan(a0 / b0)));
        label.reset(numberLabel(b));
        labelSegment(segments[0], *label, 0.5);
        // Three ways to give the same facts: radius and whole centre line, both parts of the
        // centre line, or radius and outer part. The dot marks where the parts meet, so it is
        // added only when a part is labelled.
        const int k = randomInt(1, 3);
        const std::unique_ptr<MLabel> radius(numberLabel(a));
        const std::unique_ptr<MLabel> outer(numberLabel(c - a));
        if (k == 1) {
            labelSegment(segments[2], *radius, 0.5);
            label.reset(numberLabel(c));
            labelAwayFromCircle(*label, segments[1]);
        } else if (k == 2) {
            labelInnerPart(*radius, segments[1]);
            labelOuterPart(*outer, segments[1]);
            addDot(figurePoints[4]);
        } else {
            labelOuterPart(*outer, segments[1]);
            labelSegment(segments[2], *radius, 0.5);
            addDot(figurePoints[4]);
        }
    } else {
        // Here b is the diameter, so the radius is b / 2 and the tangent of half theta is (b / 2)
        // / a. For 6-8-10 theta is 2 * atan(8 / 12), about 67.4 degrees.
        buildDiameterFigure(2 * radiansToDegrees(std::atan(b0 / (2 * a0))));
        label.reset(numberLabel(a));
        labelSegment(segments[0], *label, 0.5);
        label.reset(numberLabel(c));
        labelSecantAwayFromCircle(*label, segments[1]);
        // The radius may stand in for the diameter if it prints in tenths. The side runs from the
        // far end to the point of tangency with the centre at 0.5, so 0.75 is the middle of one
        // radius.
        if (percentChance(50) && wholeTenthsEven(b)) {
            label.reset(numberLabel(b / 2));
            labelSegment(segments[2], *label, 0.75);
        } else {
            label.reset(numberLabel(b));
            labelBeside(segments[2], *label, 0.5, 0);
        }
    }
    const MPoint* p = figurePoints;
    label.reset(makeItalicLabel("B", kLabelPoints, 0));
    figure->addAngleLabel(*label, p[0], p[1], radiusFigure ? p[3] : p[5], 50, MLabel::ModeAlong,
                          CString(), 0);
    // A is pushed outwards from the centre, which keeps it off the circle at the point of
    // tangency.
    label.reset(makeItalicLabel("A", kLabelPoints, 0));
    figure->addLabelAtPoint(*label, p[0], MVector(p[3], p[0]), 50, MLabel::ModeAlong, CString());
    identity2 = roundToInt(10 * c) + roundToInt(53 * b) + roundToInt(1001 * a);
}

// Either triangle is labelled with enough lengths for the Pythagorean theorem to give the asked
// one. answerValue must be set to exactly the length under the question mark, part or whole.
void MTangentsToCircleGenerator::makeMissingSegment()
{
    double a = 0, b = 0, c = 0;
    if (!drawLengths(20, a, b, c)) {
        redo = 1;
        return;
    }
    const std::unique_ptr<MLabel> asked(askedLabel());
    std::unique_ptr<MLabel> label;
    const int v = randomInt(1, 4);
    if (percentChance(50)) {
        buildRadiusFigure(2 * radiansToDegrees(std::atan(a / b)));
        const std::unique_ptr<MLabel> radius(numberLabel(a));
        const std::unique_ptr<MLabel> tangent(numberLabel(b));
        const std::unique_ptr<MLabel> whole(numberLabel(c));
        const std::unique_ptr<MLabel> outer(numberLabel(c - a));
        switch (v) {
        case 1:
            labelSegment(segments[2], *asked, 0.5);
            answerValue = a;
            labelSegment(segments[0], *tangent, 0.5);
            labelAwayFromCircle(*whole, segments[1]);
            break;
        case 2:
            labelSegment(segments[0], *asked, 0.5);
            answerValue = b;
            if (percentChance(33)) {
                labelSegment(segments[2], *radius, 0.5);
                labelAwayFromCircle(*whole, segments[1]);
            } else {
                if (percentChance(50))
                    labelSegment(segments[2], *radius, 0.5);
                else
                    labelInnerPart(*radius, segments[1]);
                labelOuterPart(*outer, segments[1]);
                addDot(figurePoints[4]);
            }
            break;
        case 3:
            labelOuterPart(*asked, segments[1]);
            // The asked part runs from the outer point to the circle: for 6-8-10 the centre line
            // is 10, the radius 6 and the answer 4.
            answerValue = c - a;
            labelSegment(segments[2], *radius, 0.5);
            labelSegment(segments[0], *tangent, 0.5);
            addDot(figurePoints[4]);
            break;
        default:
            labelAwayFromCircle(*asked, segments[1]);
            answerValue = c;
            labelSegment(segments[2], *radius, 0.5);
            labelSegment(segments[0], *tangent, 0.5);
            break;
        }
    } else {
        buildDiameterFigure(2 * radiansToDegrees(std::atan(b / (2 * a))));
        const std::unique_ptr<MLabel> tangent(numberLabel(a));
        const std::unique_ptr<MLabel> secant(numberLabel(c));
        const auto showDiameter = [&](const MLabel& shown, bool half) {
            if (half)
                labelSegment(segments[2], shown, percentChance(50) ? 0.75 : 0.25);
            else
                labelBeside(segments[2], shown, 0.5, 0);
        };
        const std::unique_ptr<MLabel> halfLabel(numberLabel(b / 2));
        const std::unique_ptr<MLabel> wholeLabel(numberLabel(b));
        if (v <= 2) {
            // Asks for the radius only if half the diameter prints in tenths; otherwise the whole
            // diameter is asked. The label and answerValue both follow the same flag, so they
            // can't disagree.
            const bool half = v == 1 && wholeTenthsEven(b);
            showDiameter(*asked, half);
            answerValue = half ? b / 2 : b;
            labelSegment(segments[0], *tangent, 0.5);
            labelSecantAwayFromCircle(*secant, segments[1]);
        } else {
            if (v == 3) {
                labelSegment(segments[0], *asked, 0.5);
                answerValue = a;
                labelSecantAwayFromCircle(*secant, segments[1]);
            } else {
                labelSecantAwayFromCircle(*asked, segments[1]);
                answerValue = c;
                labelSegment(segments[0], *tangent, 0.5);
            }
            const bool half = !percentChance(30) && wholeTenthsEven(b);
            showDiameter(half ? *halfLabel : *wholeLabel, half);
        }
    }
    answerValue = tidy(answerValue);
    identity2 = roundToInt(10 * c) + roundToInt(53 * b) + roundToInt(1001 * a);
}

// Finds the circle for a random triangle, instead of a polygon for a given circle. On false no
// figure has been made and the caller has to ask for a redo.
bool MTangentsToCircleGenerator::buildCircumscribedTriangle()
{
    std::unique_ptr<MPolygon> drawn(randomTriangle(2000, 3000, 10, CString(), 30));
    auto* triangle = dynamic_cast<MTriangle*>(drawn.get());
    if (!triangle)
        return false;
    triangle->alignRandomSide(30);
    const MPoint centre = triangle->incenter();
    const double r = triangle->inradius();
    figure = std::make_unique<MCircle>(centre, r, CString());
    // The figure takes the triangle over in the next statement, so the unique_ptr has to let go or
    // it would be deleted twice.
    drawn.release();
    figure->addElement(triangle);
    polygonSides = 3;
    for (int i = 0; i < 3; ++i) {
        // Even entries of figurePoints are the vertices and odd ones the touching points, with
        // entry 2i + 1 on side i. The quadrilateral uses the same layout, which lets makePerimeter
        // treat both alike.
        segments[i] = triangle->side(i + 1);
        figurePoints[2 * i] = triangle->vertex(i + 1);
        // The foot of the perpendicular from the centre is where the side touches the circle.
        figurePoints[2 * i + 1] = segments[i]->footOf(centre);
    }
    std::copy(figurePoints, figurePoints + 8, tangentPoints);
    for (int i = 0; i < 3; ++i)
        addDot(figurePoints[2 * i + 1]);
    identity1 =
        roundToInt(triangle->angle1() + triangle->angle2() + 67 * triangle->side1Length()) + 4000;
    return true;
}

// Places two opposite vertices, draws both tangents from each and takes the other two vertices
// where those tangents cross. All four sides therefore touch the circle by construction.
void MTangentsToCircleGenerator::buildCircumscribedQuadrilateral()
{
    figure = std::make_unique<MCircle>(0, 0, kRadius, CString());
    polygonSides = 4;
    MPoint v1, v3;
    v1.y = 100 * randomInt(-4, 4);
    // The vertices lie 1400 to 1800 units to the left and right of the centre and up to 400 above
    // or below. Both are then turned by the same angle, so they stay on opposite sides.
    v1.x = -100 * (10 + randomInt(4, 8));
    v3.y = 100 * randomInt(-4, 4);
    v3.x = 100 * (10 + randomInt(4, 8));
    const double turn = 15 * randomInt(0, 24);
    v1 = rotatePointAbout(v1, MPoint(0, 0), turn);
    v3 = rotatePointAbout(v3, MPoint(0, 0), turn);
    MPoint t1, t2, t3, t4;
    figure->tangentPoint(v1, t1, true);
    figure->tangentPoint(v1, t4, false);
    figure->tangentPoint(v3, t3, true);
    figure->tangentPoint(v3, t2, false);
    MPoint v2, v4;
    segmentIntersection(v1, t1, t2, v3, v2);
    segmentIntersection(t4, v1, v3, t3, v4);
    segments[0] = addSegment(v1, v2);
    segments[1] = addSegment(v2, v3);
    segments[2] = addSegment(v3, v4);
    segments[3] = addSegment(v4, v1);
    for (const MPoint& t : {t1, t2, t3, t4})
        addDot(t);
    // In order round the polygon: side i runs from entry 2i past the touching point 2i + 1 to the
    // next vertex.
    const MPoint pairs[8] = {v1, t1, v2, t2, v3, t3, v4, t4};
    std::copy(pairs, pairs + 8, figurePoints);
    std::copy(figurePoints, figurePoints + 8, tangentPoints);
    identity1 = 203 * roundToInt(103 * v1.x + v1.y) + roundToInt(v3.x - 7 * v3.y) + 5000;
}

// Labels one of the two stretches into which the touching point divides side p: part 1 from the
// side's start, part 2 to its end. If the point lies at 0.3 of the side, the labels go to 0.15 and
// 0.65.
void MTangentsToCircleGenerator::labelTangentPart(int p, int part, double value)
{
    MLineSegment* side = segments[p];
    const double d = pointDistance(side->startPoint(), figurePoints[2 * p + 1]);
    const double length = side->length();
    const double position = part == 1 ? (d / length) / 2 : (d / length + 1) / 2;
    const std::unique_ptr<MLabel> label(numberLabel(value));
    // Outside the polygon, away from the circle.
    side->addLabel(*label, side->sideOf(figure->center()) == 0, position, 0, MLabel::ModeAlong,
                   CString(), false);
}

void MTangentsToCircleGenerator::labelWholeSide(int p, double value, double offset)
{
    MLineSegment* side = segments[p];
    const std::unique_ptr<MLabel> label(numberLabel(value));
    side->addSideLabel(*label, 0, 1, side->sideOf(figure->center()) == 0, 0.5, offset, 0,
                       MLabel::ModeAlong);
}

// The two tangents from a vertex are equal, so one length t[i] per vertex describes the polygon:
// side i is t[i] + t[i + 1] and the perimeter is twice the sum of all t.
void MTangentsToCircleGenerator::makePerimeter()
{
    const int n = randomInt(3, 4);
    if (n == 3) {
        if (!buildCircumscribedTriangle()) {
            redo = 1;
            return;
        }
    } else {
        buildCircumscribedQuadrilateral();
    }
    double t[4] = {};
    double largest = 0;
    for (int i = 0; i < n; ++i) {
        t[i] = pointDistance(figurePoints[2 * i], figurePoints[2 * i + 1]);
        largest = std::max(largest, t[i]);
    }
    // Scales the drawn lengths so that the largest becomes s, then rounds to tenths. Lengths 900,
    // 600 and 450 with s = 12 become 12, 8 and 6, and the perimeter is 52. Labels and answer both
    // use the rounded values, so they agree exactly.
    const int s = randomInt(8, 14);
    for (int i = 0; i < n; ++i)
        t[i] = std::round(t[i] * s / largest * 10) / 10;
    // The first two cases fix t[0] and t[1]; the last fixes t[0] and the sum t[1] + t[2], which is
    // enough for the perimeter though not for each length.
    switch (randomInt(1, 3)) {
    case 1:
        // The offset of 315 makes room for the part label that goes on the same side.
        labelWholeSide(0, t[0] + t[1], 315);
        if (percentChance(50))
            labelTangentPart(0, 1, t[0]);
        else
            labelTangentPart(0, 2, t[1]);
        break;
    case 2:
        labelTangentPart(0, 1, t[0]);
        if (percentChance(50))
            labelTangentPart(0, 2, t[1]);
        else
            labelTangentPart(1, 1, t[1]);
        break;
    default:
        labelTangentPart(0, 1, t[0]);
        labelWholeSide(1, t[1] + t[2], 0);
        break;
    }
    // Gives one fact for each remaining side. The last side shows its first part or its whole
    // length, which includes the known t[0], so its part follows, and the quadrilateral's side
    // before it can then be solved too. The remainder wraps the last side back to vertex 0.
    for (int i = 3; i <= n; ++i) {
        if (percentChance(20))
            labelTangentPart(i - 1, 1, t[i - 1]);
        else
            labelWholeSide(i - 1, t[i - 1] + t[i % n], 0);
    }
    double sum = 0;
    for (int i = 0; i < n; ++i)
        sum += t[i];
    answerValue = tidy(2 * sum);
}

// Marks an angle and puts its value at the end of an arrow that points into it. One of end and
// fromStart has to be given: end fixes where the arrow line finishes, fromStart is the way there
// from its start, and it is read only when end is null.
void MTangentsToCircleGenerator::addCalloutLabel(const MLabel& label, const MPoint& a,
                                                 const MPoint& v, const MPoint& b, double reach,
                                                 const MPoint* end, const MVector* fromStart)
{
    figure->addAngleArcs(1, a, v, b, 0, 0, 1, CString(), kArcColour);
    // The angle of at most 180 degrees between the arms, whatever their order.
    const MThreePointAngle angle(a, v, b, 0);
    const MVector u = angleBisectorDirection(angle).normalized();
    // reach is a fraction of the arc's radius along the bisector, so a value below 1 keeps the
    // arrow's tip between the vertex and the arc.
    const MPoint start = v + u * (reach * angleArcRadius(angleAtVertex(a, v, b)));
    const MPoint finish = end ? *end : start + *fromStart;
    MLineSegment* leader = addSegment(start, finish);
    leader->addStartArrow(1, false);
    leader->addEndLabel(label, 50, MLabel::ModeAlong, CString());
}

// Each of the four figures offers related angles, of which one is shown and one asked. Angles are
// worked out first and labels placed afterwards, as the same label slot belongs to a different
// vertex in different figures.
void MTangentsToCircleGenerator::makeMissingAngle()
{
    enum
    {
        AtOutside,
        Second,
        Chord,
        Exterior,
        LabelCount
    };
    // Each angle label: unused, shown with its value, or asked.
    struct Shown
    {
        bool used = false;
        bool asked = false;
        double value = 0;
    } shown[LabelCount];
    const auto show = [&](int which, double value) {
        shown[which].used = true;
        shown[which].value = value;
    };
    const auto ask = [&](int which, double value) {
        shown[which].used = true;
        shown[which].asked = true;
        answerValue = value;
    };
    // The additions to identity2 record which of the pair is asked, so identity2 must already hold
    // the figure's own number. With t = 24 and s = 2 it ends as 274 or 309.
    const auto chooseAskedAngle = [&](int first, int second, double firstValue,
                                      double secondValue) {
        if (percentChance(50)) {
            ask(first, firstValue);
            show(second, secondValue);
            identity2 += 50;
        } else {
            ask(second, secondValue);
            show(first, firstValue);
            identity2 += 85;
        }
    };

    const int f = randomInt(1, 4);
    const MPoint* p = figurePoints;
    // Index of the point on the second arm of the angle at the outer point: the centre, the other
    // point of tangency or the far end of the diameter.
    int across = 3;
    if (f == 1) {
        const int k = randomInt(10, 18);
        buildRadiusFigure(4 * k);
        addSegment(p[0], p[4]);
        // The tangent meets the radius at 90 degrees, so the central angle is 90 - t, and the
        // isosceles triangle on the chord has base angles w = 45 + k. For k = 12 the outer angle
        // is 24, w is 57, tangent and chord make 33, and the angle beyond w is 123; 24 + 33 + 123
        // = 180.
        const double t = 2 * k, w = 45 + k;
        identity2 = roundToInt(t);
        const int s = randomInt(1, 4);
        identity2 += 100 * s;
        if (s == 1)
            chooseAskedAngle(AtOutside, Second, t, w);
        else if (s == 2)
            chooseAskedAngle(AtOutside, Chord, t, 90 - w);
        else if (s == 3)
            chooseAskedAngle(AtOutside, Exterior, t, 180 - w);
        else
            chooseAskedAngle(Second, Chord, w, 90 - w);
    } else if (f == 2) {
        // The radii add two right angles to the quadrilateral, so the outer and central angles sum
        // to 180: 50 goes with 130.
        int phi = randomInt(40, 80);
        if (percentChance(50))
            phi = roundToMultiple(phi, 5);
        buildTwoTangentsFigure(phi);
        across = 2;
        identity2 = phi;
        if (percentChance(50)) {
            ask(AtOutside, phi);
            show(Second, 180 - phi);
        } else {
            ask(Second, 180 - phi);
            show(AtOutside, phi);
        }
    } else if (f == 3) {
        // phi is even so that the angle between radius and chord, phi / 2, is whole: the central
        // angle is 180 - phi and the triangle on the chord is isosceles. 60 gives 30.
        const int phi = 2 * randomInt(20, 40);
        buildTwoTangentsFigure(phi);
        addSegment(p[0], p[2]);
        across = 2;
        identity2 = phi;
        if (percentChance(50)) {
            ask(AtOutside, phi);
            show(Chord, phi / 2);
        } else {
            ask(Chord, phi / 2);
            show(AtOutside, phi);
        }
    } else {
        const int beta = randomInt(50, 80);
        buildDiameterFigure(beta);
        addSegment(p[3], p[7]);
        across = 5;
        // Rounded before the other angles are derived, so the printed pair fits exactly. For beta
        // = 60 the angle is about 49.1, so g is 49, the central angle 2g is 98 and the angle at
        // the secant's entry is g + 90 = 139.
        const int g = roundToInt(angleAtVertex(p[0], p[1], p[5]));
        identity2 = beta;
        const int s = randomInt(1, 2);
        identity2 += 100 * s;
        if (s == 1)
            chooseAskedAngle(AtOutside, Second, g, 2 * g);
        else
            chooseAskedAngle(AtOutside, Chord, g, g + 90);
    }

    std::unique_ptr<MLabel> labels[LabelCount];
    for (int i = 0; i < LabelCount; ++i) {
        if (shown[i].used)
            labels[i].reset(shown[i].asked ? askedLabel() : degreesLabel(shown[i].value));
    }
    if (labels[AtOutside])
        figure->addAngleLabelAt(*labels[AtOutside], p[0], p[1], p[across], 30, MLabel::ModeInAngle,
                                CString(), 0, 0);
    if (labels[Second]) {
        if (f == 1)
            figure->addAngleLabelAt(*labels[Second], p[0], p[4], p[3], 30, MLabel::ModeInAngle,
                                    CString(), 0, 0);
        else if (f == 2)
            figure->addAngleLabelAt(*labels[Second], p[0], p[3], p[2], 30, MLabel::ModeInAngle,
                                    CString(), 0, 0);
        else
            figure->addAngleLabelAt(*labels[Second], p[5], p[3], p[7], 30, MLabel::ModeInAngle,
                                    CString(), 0, 0);
    }
    if (labels[Chord]) {
        if (f == 1) {
            const MPoint end = p[0] + MVector(300, 300);
            addCalloutLabel(*labels[Chord], p[1], p[0], p[4], 0.65, &end, nullptr);
        } else if (f == 3) {
            const MVector reach(-380, 0);
            addCalloutLabel(*labels[Chord], p[3], p[0], p[2], 0.65, nullptr, &reach);
        } else {
            const MVector reach(380, -304);
            addCalloutLabel(*labels[Chord], p[3], p[7], p[1], 0.45, nullptr, &reach);
        }
    }
    if (labels[Exterior]) {
        const MPoint end = p[4] + MVector(300, -300);
        addCalloutLabel(*labels[Exterior], p[0], p[4], p[1], 0.45, &end, nullptr);
    }
}

// Either sets two equal tangents against each other or has x as a radius in a right triangle. The
// second form needs pseudoQuadratic and is then used about half the time.
void MTangentsToCircleGenerator::makeSolveForX()
{
    const int d = randomInt(2, 50);
    identity2 = d;
    if (percentChance(50) || options->pseudoQuadratic == 0) {
        // The two expressions label tangents from the same point, so setting them equal is the
        // equation to solve. The chords and radius added further down are extra and not needed for
        // it.
        MExpression e1, e2;
        if (!randomLinearForms(MExpression("x"), xValue, MExpression(d), MExpression(d), &e1, &e2,
                               10, MExpression("A-B"), -1)) {
            redo = 1;
            return;
        }
        buildTwoTangentsFigure(randomInt(50, 80));
        std::unique_ptr<MLabel> label(makeExpressionLabel(e1, CString(), kLabelPoints, 0));
        labelSegment(segments[0], *label, 0.5);
        label.reset(makeExpressionLabel(e2, CString(), kLabelPoints, 0));
        labelSegment(segments[1], *label, 0.5);
        const MPoint* p = figurePoints;
        if (percentChance(50))
            addSegment(p[0], p[2]);
        if (percentChance(50))
            addSegment(p[3], p[1]);
        // Drawing units per unit of length, so the radius label matches the scale of the picture.
        // A tangent drawn 1500 long with d = 20 gives 75, and a radius of 1000 is then labelled
        // 13.3.
        const double u = segments[0]->length() / d;
        if (percentChance(50)) {
            MLineSegment* radius = percentChance(50) ? segments[2] : segments[3];
            label.reset(numberLabel(std::round(radius->length() / u * 10) / 10));
            labelSegment(radius, *label, 0.5);
        }
        return;
    }
    double a = 0, b = 0, c = 0;
    // Only the two printed lengths have to be whole; x may have a decimal. The triple 7.5, 10,
    // 12.5 prints 10 and 5, and x is 7.5.
    do {
        if (!drawLengths(20, a, b, c)) {
            redo = 1;
            return;
        }
    } while (!isNearlyInteger(c - a, 400) || !isNearlyInteger(b, 400));
    identity2 = roundToInt(10 * c) + roundToInt(53 * b) + roundToInt(1001 * a);
    buildRadiusFigure(2 * radiansToDegrees(std::atan(a / b)));
    addDot(figurePoints[4]);
    std::unique_ptr<MLabel> label(numberLabel(b));
    labelSegment(segments[0], *label, 0.5);
    label.reset(makeExpressionLabel(MExpression("x"), CString(), kLabelPoints, 0));
    labelSegment(segments[2], *label, 0.5);
    // The inner part of the centre line is a radius too, so it carries the same x. The equation x²
    // + b² = (x + n)² loses its squares: for b = 8 and n = 4 it leaves 64 = 8x + 16, so x = 6.
    labelInnerPart(*label, segments[1]);
    label.reset(numberLabel(c - a));
    labelOuterPart(*label, segments[1]);
    // Replaces the random x drawn by setUpQuestion, as here the triangle decides the solution.
    xValue = MExpression(MNumber(tidy(a)));
}

// Fills statement, answer and ids only on success. On false the attempts are used up and the
// outputs are as the caller left them.
bool MTangentsToCircleGenerator::setUpQuestion(MMathList& statement, MMathList& answer,
                                               qint32 ids[6], MAttemptBudget& attempts)
{
    // Borrowed from the caller, so it is cleared on both ways out. drawLengths spends from the
    // same budget, which bounds the outer and inner loops together.
    budget = &attempts;
    const int kind = options->questionKind;
    while (attempts.spend()) {
        figure.reset();
        redo = 0;
        identity1 = identity2 = 0;
        polygonSides = 0;
        // These pointed into the figure just dropped, so they are cleared along with it.
        std::fill(segments, segments + 4, nullptr);
        // x is never 0: two tangents labelled x + 22 and 2x + 22 would show it.
        xValue = MExpression(randomInt(1, 12));
        switch (kind) {
        case TangentTest:
            makeTangentTest();
            break;
        case MissingSegment:
            makeMissingSegment();
            break;
        case Perimeter:
            makePerimeter();
            break;
        case MissingAngle:
            makeMissingAngle();
            break;
        case SolveForX:
            makeSolveForX();
            break;
        default:
            // Loading keeps the kind within the five; nothing else reaches here.
            redo = 1;
            break;
        }
        if (redo || !figure)
            continue;
        // Perimeter figures are shrunk to 0.8 of their size, with their labels pinned before the
        // scaling.
        if (kind == Perimeter) {
            figure->pinLabels();
            figure->scale(0.8);
        }
        // The turn comes before the check on purpose: label boxes are measured along the axes, so
        // a figure that reads clearly unturned may not do so afterwards.
        figure->rotate(MPoint(0, 0), 15 * randomInt(0, 24));
        // A figure whose labels collide is drawn again from new values.
        if (!readsClearly(*figure))
            continue;
        statement = MMathList(MMathObject(static_cast<const MShape&>(*figure)));
        figure.reset();
        answer = makeAnswer();
        const qint32 record[6] = {kind, identity1, identity2, 0, 0, 0};
        std::copy(record, record + 6, ids);
        budget = nullptr;
        return true;
    }
    figure.reset();
    budget = nullptr;
    return false;
}

// Reads the members left by the last set-up. Lengths and perimeters share the default branch.
MMathList MTangentsToCircleGenerator::makeAnswer() const
{
    switch (options->questionKind) {
    case TangentTest:
        return textList(isTangent ? kTangent : kNotTangent);
    case MissingAngle:
        return makeIntegerMathList(roundToInt(answerValue), true);
    case SolveForX:
        return MMathList(MMathObject(xValue));
    default:
        return decimalList(answerValue);
    }
}

// Offers one wrong value per call in the same form as makeAnswer gives, so the right choice does
// not stand out. Returns false if no value was found.
bool MTangentsToCircleGenerator::makeWrongChoice(MMathList& out, MAttemptBudget& attempts) const
{
    switch (options->questionKind) {
    case MissingSegment:
    case Perimeter: {
        const bool segment = options->questionKind == MissingSegment;
        double wrong = 0;
        // Mostly a value close to the answer, otherwise a free one in tenths: 5.0 to 20.0 for a
        // segment, 20.0 to 75.0 for a perimeter.
        if (percentChance(70))
            wrong = segment ? randomValueNear(answerValue, 0.1, 0.4, 0, 20, false, 0, 4)
                            : randomValueNear(answerValue, 0.1, 0.4, 18, 100, false, 0, 4);
        else
            wrong = (segment ? randomInt(50, 200) : randomInt(200, 750)) / 10.0;
        if (!std::isfinite(wrong))
            return false;
        out = decimalList(wrong);
        return true;
    }
    case MissingAngle: {
        const int right = roundToInt(answerValue);
        while (attempts.spend()) {
            int w = 0;
            if (percentChance(70))
                w = roundToInt(randomValueNear(answerValue, 1, 0.4, 10, 40, false, 0, 8));
            else
                w = randomInt(20, 160);
            // An even answer gets even wrong choices and a multiple of ten gets multiples of ten;
            // otherwise the answer could be picked by its last digit.
            if (right % 2 == 0)
                w = roundToMultiple(w, 2);
            if (right % 10 == 0)
                w = roundToMultiple(w, 10);
            // Keeps acute with acute and obtuse with obtuse, as the picture would rule out the
            // others. For an answer of 130, a draw of 84 rounds to 80 and is dropped. An answer of
            // exactly 90 drops nothing.
            if ((right > 90 && w < 90) || (right < 90 && w > 90))
                continue;
            out = makeIntegerMathList(w, true);
            return true;
        }
        return false;
    }
    case SolveForX:
        out = MMathList(MMathObject(randomNumber(0, 12, 3, false, 0, 0, 0)));
        return true;
    default:
        return false;
    }
}

void MTangentsToCircleGenerator::setQuestionTexts()
{
    const int kind = options->questionKind;
    if (kind < 0 || kind > 4)
        return;
    setTopicDirections(kTexts[kind].directions);
    setDescription(kTexts[kind].description);
}

// Returns null without options, when no readable figure was found within the budget, or when the
// choices could not be filled.
MQuestion* MTangentsToCircleGenerator::makeQuestion()
{
    if (!options)
        return nullptr;
    resetQuestionState();
    // One budget serves the figure and the wrong choices, so a hard figure leaves fewer attempts
    // for the choices.
    MAttemptBudget attempts;
    MMathList statement, answer;
    qint32 ids[6] = {};
    if (!setUpQuestion(statement, answer, ids, attempts))
        return nullptr;
    // Has to come before the question is started, because its prompt is made from the directions
    // set here.
    setQuestionTexts();
    std::unique_ptr<MExpQuestion> question =
        startTopicQuestion(*this, options->multipleChoice, kTopicCode, ids,
                           promptFromDirections(topicDirections()).text());
    setStatementAndAnswer(*question, std::move(statement), answer);
    // The tangency test has just two possible answers, so both are offered and makeWrongChoice is
    // not called for it.
    if (options->questionKind == TangentTest) {
        offerTwoChoices(*question, textList(kTangent), textList(kNotTangent));
    } else {
        int next = 1;
        if (!fillChoicesByLoop(
                *question, next,
                [this, &attempts](MMathList& candidate) {
                    return makeWrongChoice(candidate, attempts);
                },
                attempts))
            return nullptr;
    }
    return finishTopicQuestion(*this, std::move(question));
}
