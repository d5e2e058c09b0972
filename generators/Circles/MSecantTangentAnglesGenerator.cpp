/*
 * Makes questions about the angles that secants and tangents form with a circle and about the arcs
 * they cut off. setUpQuestion settles what is asked, then repeats one of six figure methods until
 * a figure passes its layout tests or the attempt budget runs out. Each figure method picks an
 * angle A and arcs B and C that satisfy a linear relation, draws the lines, has labelMeasures turn
 * the measures into labels, and places those that remain. They report through shared members:
 * figure, redo, answerValue, findNotation and givenLine. makeStatement then uses up the figure, so
 * it runs last on it, and makeQuestion adds the texts and the wrong choices.
 */
#include "MSecantTangentAnglesGenerator.h"

#include "AngleHelpers.h"
#include "LabelInk.h"
#include "LabelMakers.h"
#include "LineCalculations.h"
#include "MAttemptBudget.h"
#include "MCircle.h"
#include "MExpQuestion.h"
#include "MFigureColours.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MMathObject.h"
#include "MVector.h"
#include "MVerticalList.h"
#include "NotationBuilders.h"
#include "NumericHelpers.h"
#include "PointPrimitives.h"
#include "RandomLettersAndValues.h"
#include "RandomLinearForms.h"
#include "RandomNumbers.h"
#include "RandomPointNames.h"
#include "TangentFigurePoints.h"
#include "TopicQuestions.h"
#include "ValueMathLists.h"

#include <cmath>
#include <memory>

M_IMPLEMENT_SERIAL(MSecantTangentAnglesGenerator, "CObject", 1)

namespace {

// Used for plain numeric questions and also for those that solve for x first, since both end in a
// measure.
const char kNumericDirections[] =
    "Find the measure of the arc or angle indicated.  Assume that lines which appear tangent are "
    "tangent.";
const char kSolveDirections[] =
    "Solve for [x].  Assume that lines which appear tangent are tangent.";

const double kRadius = 600;
const double kInsideRadius = 700;
const int kLetterPoints = 9;
const int kMeasurePoints = 9;
// A label keeps this far from the circle's outline, which the shape's crossing test does not see.
const double kOutlineClearance = 4;
// How far every label's printed ink keeps off the ink of the lines, arcs and circle: the
// outline test above measures nominal boxes, and a letter's overhang past its box touches a line.
const double kInkClearance = 10;

// Takes over a label from one of the makers and returns a copy by value; the original is deleted
// on return. The pointer must not be null, as it is dereferenced untested.
MLabel labelFrom(MLabel* made)
{
    const std::unique_ptr<MLabel> owned(made);
    return *owned;
}

// The question mark counts as content, so isEmpty is false for it and the asked measure is still
// placed on the figure.
MLabel unknownLabel()
{
    return MLabel("?", MPoint(0, 0), MLabel::Centred, CString());
}

MLabel numberLabel(double value)
{
    return labelFrom(makeNumberLabel(value, "°", kMeasurePoints, MFigureColours::Black));
}

// The degree sign is for a measure that stayed a plain number; forms in x are written without it.
MLabel expressionLabel(const MExpression& value, bool degrees)
{
    return labelFrom(
        makeExpressionLabel(value, degrees ? "°" : "", kMeasurePoints, MFigureColours::Black));
}

// A label without content is how this code says "do not show this measure". Assigning MLabel()
// withdraws a measure, and both xStillFixed and the placing steps test for it.
bool isEmpty(const MLabel& label)
{
    return label.content().count() == 0;
}

MVector unit(const MVector& v)
{
    const double length = std::hypot(v.x, v.y);
    // A zero vector has no direction; it gives (1, 0) instead of a division by zero.
    return length > 0 ? MVector(v.x / length, v.y / length) : MVector(1, 0);
}

// The point 100 units from p across the radius through p, turned by the angle given.
MPoint acrossRadius(const MPoint& p, double degrees)
{
    // The circles are centred on the origin, so the vector from there to p is the radius. Turned
    // by 90 or -90 it runs along the tangent at p, which supplies the second arm when a letter is
    // placed beside a point on the circle.
    return p + unit(MVector(MPoint(0, 0), p)).rotated(degrees) * 100;
}

// The slope of the expression in x; 0 for one without x or that does not evaluate.
double slopeOf(const MExpression& e)
{
    double at0 = 0, at1 = 0;
    if (!e.evaluate(at0, 'x', 0.0) || !e.evaluate(at1, 'x', 1.0))
        return 0;
    // Exact for linear forms: 3x + 5 gives 8 - 5 = 3.
    return at1 - at0;
}

} // namespace

MSecantTangentAnglesGenerator::MSecantTangentAnglesGenerator() = default;

// The figure is owned through a raw pointer; it is null when no question is in progress.
MSecantTangentAnglesGenerator::~MSecantTangentAnglesGenerator()
{
    delete figure;
}

void MSecantTangentAnglesGenerator::applyConsistencyRules()
{
    // With every kind switched off there would be nothing to draw a kind from, so the first one is
    // switched on.
    if (!anyKindEnabled())
        kindEnabled0 = 1;
}

// ---- Shared figure helpers ----

MPoint MSecantTangentAnglesGenerator::pt(double degrees) const
{
    // Needs an existing figure, so each figure method creates its circle before asking for points.
    return figure->pointAtAngle(degrees);
}

void MSecantTangentAnglesGenerator::addLine(const MPoint& from, const MPoint& to)
{
    figure->addElement(new MLineSegment(from, to, CString()));
}

// The index is the same one that angleName and arcName take, which keeps the letters on the figure
// and those in the statement in step.
MLabel MSecantTangentAnglesGenerator::letter(int index) const
{
    return labelFrom(
        makeItalicLabel(pointLetters.charAt(index), kLetterPoints, MFigureColours::Black));
}

MMathList MSecantTangentAnglesGenerator::angleName(int i, int j, int k) const
{
    // The middle index is the vertex of the angle.
    return makeAngleNotation(threeLetterName(pointLetters, i, j, k), true);
}

MMathList MSecantTangentAnglesGenerator::arcName(int i, int j) const
{
    return makeArcMeasureNotation(twoLetterName(pointLetters, i, j));
}

MMathList MSecantTangentAnglesGenerator::arcName(int i, int j, int k) const
{
    // The middle letter is a point the arc passes through. That tells a large arc from the small
    // one with the same ends.
    return makeArcMeasureNotation(threeLetterName(pointLetters, i, j, k));
}

void MSecantTangentAnglesGenerator::addPointOnLargeArc(double middle, int index, bool signFirst)
{
    int k = 0, s = 0;
    // The point lies at most 60 degrees from the middle, or 30 with signFirst. Callers use it on
    // arcs of 165 degrees or more, whose half is at least 82.5, so the point stays between the
    // ends. signFirst also swaps the order of the two random draws, so changing it changes the
    // figures a seed gives.
    if (signFirst) {
        s = randomInt(-1, 1, true);
        k = randomInt(1, 2);
    } else {
        k = randomInt(2, 4);
        s = randomInt(-1, 1, true);
    }
    const double a = middle + 15.0 * s * k;
    figure->addPointAtAngle(a, CString());
    figure->addOuterLabel(letter(index), a, 50, MLabel::ModeAlong, CString());
}

void MSecantTangentAnglesGenerator::moveIntoStatement(const MMathList& notation, MLabel& label,
                                                      int measure)
{
    // A measure that was already withdrawn has nothing to state, and the statement stays as it is.
    if (isEmpty(label))
        return;
    givenLine = notation;
    givenLine.append(MMathObject(" = "));
    givenLine.append(label.content());
    givenLine.setFontSize(240);
    // Remembered because the label is emptied next: xStillFixed must still count this measure as
    // known to the student.
    givenMeasure = measure;
    label = MLabel();
}

bool MSecantTangentAnglesGenerator::xStillFixed(const MLabel& labelA, const MLabel& labelB,
                                                const MLabel& labelC) const
{
    // The relation of the kind and, where the two arcs make up the circle, B + C = 360.
    double relation[3] = {2, 1, -1};
    // The entries are the factors of A, B and C in a sum that is zero. By default 2A + B - C = 0,
    // for a vertex outside the circle. With the vertex on the circle 2A = B and C drops out; with
    // it inside, 2A = B + C.
    if (angleKind == SecantTangentOnCircle || angleKind == SecantSecantOnCircle) {
        relation[1] = -1;
        relation[2] = 0;
    } else if (angleKind == SecantSecantInside) {
        relation[1] = -1;
    }
    // In these two kinds B and C share both end points and together go once round, which gives the
    // student a second equation.
    const bool wholeCircle = angleKind == TangentTangent || angleKind == SecantTangentOnCircle;
    const MLabel* labels[3] = {&labelA, &labelB, &labelC};
    bool shown[3];
    double slope[3];
    // A measure counts as shown on the figure or in the statement. Plain numbers have slope 0.
    for (int m = 0; m < 3; ++m) {
        shown[m] = !isEmpty(*labels[m]) || givenMeasure == m;
        slope[m] = slopeOf(measureForms[m]);
    }
    // An equation determines x only if x does not cancel out of it; the tolerance absorbs rounding
    // in the slopes.
    const auto fixes = [](double s) { return std::fabs(s) > 1e-9; };
    if (shown[0] && shown[1] && shown[2]) {
        const double r = relation[0] * slope[0] + relation[1] * slope[1] + relation[2] * slope[2];
        return fixes(r) || (wholeCircle && fixes(slope[1] + slope[2]));
    }
    // With one measure missing, the relation alone leaves two unknowns, so only the full-circle
    // equation can help.
    if (!wholeCircle)
        return false;
    if (!shown[0])
        return shown[1] && shown[2] && fixes(slope[1] + slope[2]);
    // B is replaced by 360 - C. For two tangents 2A + B - C = 0 becomes 2A + 360 - 2C = 0, with
    // slope 2 times A's less 2 times C's. If both forms have slope 3, x cancels and the figure is
    // refused.
    if (!shown[1] && shown[2])
        return fixes(relation[0] * slope[0] + (relation[2] - relation[1]) * slope[2]);
    if (!shown[2] && shown[1])
        return fixes(relation[0] * slope[0] + (relation[1] - relation[2]) * slope[1]);
    // Both arcs are missing, and the angle alone says nothing about x.
    return false;
}

// ---- The three measures ----

int MSecantTangentAnglesGenerator::labelMeasures(double a, double b, double c, MLabel& labelA,
                                                 MLabel& labelB, MLabel& labelC,
                                                 const char* pattern, const MMathList& notationA,
                                                 const MMathList& notationB,
                                                 const MMathList& notationC)
{
    // Sets the three labels and answerValue, and returns the index of the asked measure: 0 the
    // angle, 1 arc B, 2 arc C. The measures start out as whole numbers in measureForms; those
    // written in x below replace their entries, because xStillFixed takes its slopes from there.
    const double values[3] = {a, b, c};
    for (int m = 0; m < 3; ++m)
        measureForms[m] = MExpression(roundToInt(values[m]));
    const auto chosenArc = [this] {
        // The kind with both secants meeting on the circle has no arc C, so its arc is always B.
        // The chance is drawn before the kind is tested, so every kind uses up the same random
        // draw.
        return percentChance(50) || angleKind == SecantSecantOnCircle ? 1 : 2;
    };
    MLabel* labels[3] = {&labelA, &labelB, &labelC};

    // Here all three measures are forms in x, except that one may be kept as a number. keep counts
    // from 1, with -1 for none. If the angle is asked, the kept one is an arc; otherwise it is the
    // angle or an arc.
    if (questionComplexity == MeasureAfterSolving) {
        const MExpression x("x");
        MExpression v[3] = {MExpression(roundToInt(a)), MExpression(roundToInt(b)),
                            MExpression(roundToInt(c))};
        int keep = -1;
        if ((angleKind == SecantTangentOutside || angleKind == SecantSecantInside ||
             angleKind == SecantSecantOutside) &&
            percentChance(80)) {
            if (questionFind == 0)
                keep = randomInt(2, 3);
            else
                keep = percentChance(50) ? 1 : randomInt(2, 3);
        }
        MExpression out[3];
        // When no suitable forms are found, the labels are still filled, but redo makes
        // setUpQuestion drop the figure.
        if (!randomLinearForms(x, xValue, v[0], v[1], v[2], &out[0], &out[1], &out[2], 0,
                               MExpression(pattern), keep, -1))
            redo = 1;
        for (int m = 0; m < 3; ++m) {
            *labels[m] = expressionLabel(out[m], keep == m + 1);
            measureForms[m] = out[m];
        }
        int asked = 0;
        // The asked arc is never the one kept as a number, which would give the answer away: keep
        // 2 (arc B) leads to C, and keep 3 (arc C) leads to B.
        if (questionFind != 0)
            asked =
                (percentChance(50) && keep != 2) || keep == 3 || angleKind == SecantSecantOnCircle
                    ? 1
                    : 2;
        answerValue = values[asked];
        findNotation = asked == 0 ? notationA : asked == 1 ? notationB : notationC;
        // A solve-for-x question may borrow this layout. It asks for no measure, so -1 keeps the
        // callers from treating one as asked.
        return options->complexity == MeasureAfterSolving ? asked : -1;
    }

    int asked = 0;
    if (questionFind == 0) {
        answerValue = a;
        labelB = numberLabel(b);
        labelC = numberLabel(c);
    } else {
        asked = chosenArc();
        // The two arcs have indices 1 and 2, so 3 - asked is the other one.
        labelA = numberLabel(a);
        *labels[3 - asked] = numberLabel(values[3 - asked]);
        answerValue = values[asked];
    }
    if (questionComplexity == Numeric) {
        *labels[asked] = unknownLabel();
        return asked;
    }
    const MExpression x("x");
    const MExpression form =
        randomLinearExpression(x, xNumber, roundToInt(values[asked]), xSpread, percentChance(80));
    *labels[asked] = expressionLabel(form, false);
    // Recorded so that xStillFixed sees this measure's slope; the other two stay numbers with
    // slope 0.
    measureForms[asked] = form;
    return asked;
}

// ---- Kinds with a tangent ----

void MSecantTangentAnglesGenerator::makeTangentTangent()
{
    int x = randomInt(45, 80);
    if (percentChance(50))
        x = roundToMultiple(x, 5);
    // For tangents meeting at 60 degrees the near arc is 120 and the far one 240, and 2 * 60 + 120
    // - 240 = 0.
    const double a = x, b = 180 - x, c = 180 + x;
    tangentPoints = tangentFigurePoints(kRadius, x);
    const MPoint t1 = tangentPoints[0], p = tangentPoints[1], t2 = tangentPoints[2];
    figurePoints[0] = t1;
    figurePoints[1] = p;
    figurePoints[2] = t2;
    figure = new MCircle(MPoint(0, 0), kRadius, CString());
    addLine(t1, p);
    addLine(p, t2);
    // The tangent points lie half the near arc to either side of 0 degrees, at 60 and -60 for an
    // angle of 60.
    figure->addOuterLabel(letter(0), (180.0 - x) / 2, 50, MLabel::ModeAlong, CString());
    figure->addOuterLabel(letter(2), -(180.0 - x) / 2, 50, MLabel::ModeAlong, CString());
    figure->addAngleLabel(letter(1), t1, p, t2, 40, MLabel::ModeAlong, CString(), 0);

    const MMathList notationA = angleName(0, 1, 2);
    const MMathList notationB = arcName(0, 2);
    MMathList notationC = arcName(0, 3, 2);
    MLabel labelA, labelB, labelC;
    const int asked =
        labelMeasures(a, b, c, labelA, labelB, labelC, "2A+B-C", notationA, notationB, notationC);

    // The far arc is always over 180 degrees, so its name needs a third point. That point is drawn
    // only when the arc is asked, and the form in x moves into the statement beside the name.
    if (options->complexity == MeasureAfterSolving && asked == 2) {
        addPointOnLargeArc(180, 3);
        notationC = arcName(0, 3, 2);
        findNotation = notationC;
        moveIntoStatement(notationC, labelC, 2);
    }
    // The arcs add up to 360, so showing both would be too much. For the angle either arc is
    // enough; for an arc the other one must go, or a subtraction would replace the theorem. In the
    // layout with all forms in x, one measure is dropped now and then, which can leave x
    // undetermined and is checked next.
    if (questionComplexity != MeasureAfterSolving) {
        if (asked == 0)
            (percentChance(50) ? labelB : labelC) = MLabel();
        else if (asked == 1)
            labelC = MLabel();
        else if (asked == 2)
            labelB = MLabel();
    } else if (percentChance(30)) {
        const int r = randomInt(1, 3);
        (r == 1 ? labelA : r == 2 ? labelB : labelC) = MLabel();
    }
    if (questionComplexity != Numeric && !xStillFixed(labelA, labelB, labelC))
        redo = 1;

    // The labels are placed only now, when it is settled which of them remain.
    if (!isEmpty(labelC))
        figure->addOuterLabel(labelC, 180, 40, MLabel::ModeAlong, CString());
    if (!isEmpty(labelB))
        figure->addInnerLabel(labelB, 0, 40, MLabel::ModeAlong, CString());
    if (!isEmpty(labelA))
        figure->addAngleCallout(labelA, 1, t1, p, t2, MVector(t1, p).rotated(100), 300, 0,
                                MLabel::ModeAlong, MFigureColours::Blue, CString(), 0);
    // Comes last, so that lines, letters and labels are turned together; the angles above hold for
    // the unturned figure.
    figure->randomFlipRotate(50, 100, 15);
}

void MSecantTangentAnglesGenerator::makeSecantTangentOnCircle()
{
    int x = randomInt(35, 85);
    if (percentChance(50))
        x = roundToMultiple(x, 5);
    // The angle between tangent and secant is half the arc it cuts off: 40 gives B = 80 and C =
    // 280.
    const double a = x, b = 2 * x, c = 360 - 2 * x;
    figure = new MCircle(MPoint(0, 0), kRadius, CString());
    // The tangent touches at the bottom, -90 degrees, and the secant meets the circle again 2x
    // further round.
    const MPoint v = pt(2 * x - 90), t = pt(-90);
    const MPoint r = t + MVector(720, 0), l = t - MVector(720, 0);
    figurePoints[0] = v;
    figurePoints[1] = t;
    figurePoints[2] = r;
    figurePoints[4] = l;

    auto* secant = new MLineSegment(v, t, CString());
    // The segment starts at the point on the circle, so this carries it outward past that point.
    // The letter placement below relies on the moved start point.
    secant->extendStart(200);
    secant->addStartArrow(1.0, false);
    figure->addElement(secant);
    auto* tangent = new MLineSegment(l, r, CString());
    tangent->extendStart(200);
    tangent->extendEnd(200);
    tangent->addArrows(1.0, false);
    figure->addElement(tangent);

    figure->addOuterLabel(letter(1), -90, 50, MLabel::ModeAlong, CString());
    tangent->addLabel(letter(2), false, 0.9, 30, MLabel::ModeAlong, CString(), true);
    if (x <= 50)
        figure->addAngleLabelAt(letter(0), acrossRadius(v, 90), v, secant->endPoint(), 50,
                                MLabel::ModeAlong, CString(), 0, 0);
    else
        figure->addAngleLabelAt(letter(0), secant->startPoint(), v, acrossRadius(v, -90), 50,
                                MLabel::ModeAlong, CString(), 0, 0);

    const MMathList notationA = angleName(0, 1, 2);
    const MMathList notationB = arcName(0, 1);
    const MMathList notationC = arcName(0, 3, 1);
    MLabel labelA, labelB, labelC;
    const int asked =
        labelMeasures(a, b, c, labelA, labelB, labelC, "2A-B", notationA, notationB, notationC);

    // One arc is enough beside the angle, since the two add up to 360. If an arc is asked without
    // forms in x, it is the other arc that goes.
    if (options->complexity == MeasureAfterSolving) {
        (percentChance(50) ? labelC : labelB) = MLabel();
    } else if (asked == 0) {
        (percentChance(50) ? labelC : labelB) = MLabel();
    } else if (asked == 1) {
        labelC = MLabel();
    } else {
        labelB = MLabel();
    }
    if (options->complexity == MeasureAfterSolving && asked == 2) {
        // The large arc runs from 2x - 90 to 270 degrees, so its middle is x + 90. If C was the
        // label just withdrawn, moveIntoStatement adds nothing and x has to come from A and B.
        addPointOnLargeArc(x + 90, 3);
        moveIntoStatement(notationC, labelC, 2);
    }
    if (questionComplexity != Numeric && !xStillFixed(labelA, labelB, labelC))
        redo = 1;

    // Puts the label of B past the middle of its arc, away from the tangent point: for x = 35 at
    // 59.5 of the arc's 70 degrees, for x = 85 at 102 of 170.
    const double f = 1.7 - 0.01 * (x - 35);
    if (!isEmpty(labelB))
        figure->addOuterLabel(labelB, f * x - 90, 40, MLabel::ModeAlong, CString());
    if (!isEmpty(labelC))
        figure->addOuterLabel(labelC, x - 270, 40, MLabel::ModeAlong, CString());
    if (!isEmpty(labelA))
        figure->addAngleCallout(labelA, 1, v, t, r, MVector(1, -2), 350, 0, MLabel::ModeAlong,
                                MFigureColours::Blue, CString(), 0);
    figure->randomFlipRotate(50, 100, 15);
}

void MSecantTangentAnglesGenerator::makeSecantTangentOutside()
{
    int p = randomInt(30, 70);
    if (percentChance(50))
        p = roundToMultiple(p, 5);
    // The limits leave, before rounding to fives, at least 45 degrees for the near arc q - 2p and
    // at least 50 for the third arc 360 - 2(q - p). With p = 40 and q = 150 the arcs are 150, 70
    // and 140.
    int q = randomInt(roundToInt(2.0 * p + 45), roundToInt(p + 155.0));
    if (percentChance(50))
        q = roundToMultiple(q, 5);
    const double a = p, c = q, b = q - 2 * p;
    // Further arcs that can be asked once x is known: between the secant's two points away from
    // the tangent point, between them through the tangent point, and from the far point to the
    // tangent point through the near one. For p = 40 and q = 150 they are 140, 220 and 210.
    const double farNear = 360 - 2 * (q - p), farThroughTangent = 2 * (q - p),
                 farThroughNear = 360 - q;
    figure = new MCircle(MPoint(0, 0), kRadius, CString());
    const MPoint t = pt(90), n = pt(90 - b), f = pt(90 + q), o = figure->center();
    figurePoints[0] = t;
    figurePoints[2] = n;
    figurePoints[3] = f;
    figurePoints[7] = o;
    const double d = pointDistance(t, f);
    const double g = angleAtVertex(t + MVector(100, 0), t, f);
    const double rad = M_PI / 180;
    // The vertex is found by the law of sines in the triangle of tangent point, vertex and far
    // point. With p = 40 and q = 150, g is 105, which leaves 35 degrees at the far point, and the
    // tangent side is d * sin 35 / sin 40.
    const MPoint outside = t + MVector(d * std::sin((180 - g - p) * rad) / std::sin(p * rad), 0);
    figurePoints[1] = outside;
    addLine(t, outside);
    addLine(outside, f);

    figure->addOuterLabel(letter(0), 90, 50, MLabel::ModeAlong, CString());
    figure->addAngleLabel(letter(1), t, outside, f, 40, MLabel::ModeAlong, CString(), 0);
    figure->addOuterLabel(letter(3), 90 + q, 50, MLabel::ModeAlong, CString());
    figure->addAngleLabelAt(letter(2), outside, n, acrossRadius(n, -90), 50, MLabel::ModeAlong,
                            CString(), 0, 0);

    const MMathList notationA = angleName(0, 1, 3);
    const MMathList notationB = arcName(0, 2);
    MMathList notationC = arcName(3, 0);
    MMathList notationFarNear = arcName(3, 2);
    MLabel labelA, labelB, labelC;
    const int asked =
        labelMeasures(a, b, c, labelA, labelB, labelC, "2A+B-C", notationA, notationB, notationC);

    if (options->complexity == MeasureAfterSolving) {
        // Some questions ask for an arc that carries no label and has to be worked out after
        // solving for x. The rest of the circle beside C is among them only if C was the asked
        // arc.
        if (questionFind == 1 && percentChance(30)) {
            const int j = asked == 2 ? randomInt(3, 5) : randomInt(3, 4);
            if (j == 3) {
                // Two letters name the smaller arc between two points, so an arc close to or
                // beyond half a circle gets a third one. The limit of 165 already takes in arcs
                // that would be hard to tell from a half circle.
                if (farNear >= 165) {
                    addPointOnLargeArc(270 + p, 5, true);
                    notationFarNear = arcName(3, 5, 2);
                }
                findNotation = notationFarNear;
                answerValue = farNear;
            } else if (j == 4) {
                findNotation = arcName(3, 0, 2);
                answerValue = farThroughTangent;
            } else {
                findNotation = arcName(3, 2, 0);
                answerValue = farThroughNear;
            }
        } else if (asked == 2 && c >= 165) {
            addPointOnLargeArc(90 + c / 2, 4);
            notationC = arcName(3, 4, 0);
            findNotation = notationC;
            moveIntoStatement(notationC, labelC, 2);
        }
    }

    if (!isEmpty(labelC))
        figure->addOuterLabel(labelC, 90 + c / 2, 40, MLabel::ModeAlong, CString());
    if (!isEmpty(labelB))
        figure->addInnerLabel(labelB, 90 - b / 2, 40, MLabel::ModeAlong, CString());
    if (!isEmpty(labelA))
        figure->addAngleCallout(labelA, 1, t, outside, n, MVector(t, outside).rotated(100), 300, 0,
                                MLabel::ModeAlong, MFigureColours::Blue, CString(), 0);
    figure->randomFlipRotate(50, 100, 15);
}

// ---- Kinds with two secants ----

void MSecantTangentAnglesGenerator::makeSecantSecantInside(MAttemptBudget& budget)
{
    double arcs[4] = {0, 0, 0, 0};
    bool drawn = false;
    while (!drawn && budget.spend()) {
        int total = 0;
        for (int m = 3, i = 0; m >= 1; --m, ++i) {
            // The upper limit reserves 50 degrees for each arc still to come: the first may reach
            // 210, which leaves 150 for the other three. Rounding to fives comes afterwards.
            int arc = randomInt(50, roundToInt(360.0 - (total + 50 * m)));
            if (percentChance(50))
                arc = roundToMultiple(arc, 5);
            arcs[i] = arc;
            total += arc;
        }
        arcs[3] = 360 - total;
        // The angle is half the sum of the two opposite arcs, so an even sum keeps it whole.
        drawn = roundToInt(arcs[0] + arcs[2]) % 2 == 0;
    }
    if (!drawn) {
        // The budget ran out; the bare circle is refused through redo.
        redo = 1;
        figure = new MCircle(MPoint(0, 0), kInsideRadius, CString());
        return;
    }
    // Makes B the larger of the opposite arcs. Their sum, and with it the angle, does not change.
    if (arcs[2] > arcs[0])
        std::swap(arcs[0], arcs[2]);
    const double a0 = arcs[0], a1 = arcs[1], a2 = arcs[2], a3 = arcs[3];
    const double a = (a0 + a2) / 2;

    figure = new MCircle(MPoint(0, 0), kInsideRadius, CString());
    // The points go round clockwise from the top. Arcs of 120, 70, 80 and 90 put them at 90, -30,
    // -100 and 180 degrees, and the chords cross at (120 + 80) / 2 = 100 degrees.
    MPoint q1 = pt(90), q2 = pt(90 - a0);
    const MPoint q3 = pt(90 - a0 - a1), q4 = pt(90 + a3);
    MPoint v;
    segmentIntersection(q4, q2, q1, q3, v);
    figurePoints[0] = v;
    figurePoints[1] = q1;
    figurePoints[2] = q2;
    figurePoints[3] = q3;
    figurePoints[4] = q4;
    addLine(q1, q3);
    addLine(q4, q2);
    const MPoint points[4] = {q1, q2, q3, q4};
    for (int i = 1; i <= 4; ++i)
        figure->addLabelToward(letter(i), points[i - 1], 50, MLabel::ModeAlong, CString());
    // The vertex letter goes into an angle of at least 90 degrees that is not the one labelled A:
    // the one opposite A, or else one beside it, on the side with the longer arc.
    if (a >= 90)
        figure->addAngleLabelAt(letter(0), q4, v, q3, 30, MLabel::ModeInAngle, CString(), 0, 0);
    else if (a1 < a3)
        figure->addAngleLabelAt(letter(0), q4, v, q1, 30, MLabel::ModeInAngle, CString(), 0, 0);
    else
        figure->addAngleLabelAt(letter(0), q3, v, q2, 30, MLabel::ModeInAngle, CString(), 0, 0);

    const MMathList notationA = angleName(1, 0, 2);
    MMathList notationB = arcName(1, 2);
    MMathList notationC = arcName(3, 4);
    MLabel labelA, labelB, labelC;
    const int asked =
        labelMeasures(a, a0, a2, labelA, labelB, labelC, "2A-B-C", notationA, notationB, notationC);

    // Must come before the turn below, since the added point is given by its unturned angle.
    if (options->complexity == MeasureAfterSolving) {
        if (asked == 1 && a0 >= 165) {
            addPointOnLargeArc(90 - a0 / 2, 5);
            notationB = arcName(1, 5, 2);
            findNotation = notationB;
            moveIntoStatement(notationB, labelB, 1);
        } else if (asked == 2 && a2 >= 165) {
            addPointOnLargeArc(90 + a3 + a2 / 2, 5);
            notationC = arcName(3, 5, 4);
            findNotation = notationC;
            moveIntoStatement(notationC, labelC, 2);
        }
    }

    const double w = 15.0 * randomInt(0, 24);
    figure->rotate(MPoint(0, 0), w);
    // The labels below are added after the turn, so the points they use are turned separately and
    // their angles include w.
    v = rotatePointAbout(v, MPoint(0, 0), w);
    q1 = rotatePointAbout(q1, MPoint(0, 0), w);
    q2 = rotatePointAbout(q2, MPoint(0, 0), w);
    if (!isEmpty(labelB))
        figure->addOuterLabel(labelB, w + 90 - a0 / 2, 40, MLabel::ModeAlong, CString());
    if (!isEmpty(labelC))
        figure->addOuterLabel(labelC, w + 90 + a3 + a2 / 2, 40, MLabel::ModeAlong, CString());
    if (!isEmpty(labelA))
        figure->addAngleLabelAt(labelA, q1, v, q2, 30, MLabel::ModeInAngle, CString(), 0, 0);
}

void MSecantTangentAnglesGenerator::makeSecantSecantOnCircle()
{
    int x = randomInt(35, 120);
    if (percentChance(50))
        x = roundToMultiple(x, 5);
    const double a = x, b = 2 * x;
    // e is the arc from the vertex to the first point. Its limits leave at least 50 degrees on
    // both sides of the vertex: for x = 60 the cut arc is 120, and e runs from 50 to 190.
    const int e = randomInt(50, roundToInt(310.0 - 2 * x));
    figure = new MCircle(MPoint(0, 0), kRadius, CString());
    MPoint p1 = pt(90 + e), v = pt(90), p2 = pt(90 + e + 2 * x);
    figurePoints[0] = p1;
    figurePoints[1] = v;
    figurePoints[2] = p2;
    addLine(p1, v);
    addLine(v, p2);
    figure->addLabelToward(letter(0), p1, 50, MLabel::ModeAlong, CString());
    figure->addLabelToward(letter(1), v, 50, MLabel::ModeAlong, CString());
    figure->addLabelToward(letter(2), p2, 50, MLabel::ModeAlong, CString());

    const MMathList notationA = angleName(0, 1, 2);
    MMathList notationB = arcName(0, 2);
    const MMathList throughVertex = arcName(0, 1, 2);
    MLabel labelA, labelB, labelC;
    // This kind has no arc C, so 0 and an empty notation stand in for it, and labelC is never
    // placed.
    const int asked =
        labelMeasures(a, b, 0, labelA, labelB, labelC, "2A-B", notationA, notationB, MMathList());

    if (options->complexity == MeasureAfterSolving) {
        if (questionFind == 1 && percentChance(30)) {
            // The arc through the vertex is the rest of the circle, 240 for an angle of 60. The
            // vertex serves as its third letter, so no further point is needed.
            findNotation = throughVertex;
            answerValue = 360 - b;
        } else if (asked == 1 && b >= 165) {
            addPointOnLargeArc(90 + e + a, 3);
            notationB = arcName(0, 3, 2);
            findNotation = notationB;
            moveIntoStatement(notationB, labelB, 1);
        }
    }

    const double w = 15.0 * randomInt(0, 24);
    figure->rotate(MPoint(0, 0), w);
    p1 = rotatePointAbout(p1, MPoint(0, 0), w);
    v = rotatePointAbout(v, MPoint(0, 0), w);
    p2 = rotatePointAbout(p2, MPoint(0, 0), w);
    if (!isEmpty(labelB))
        figure->addOuterLabel(labelB, 90 + e + a + w, 40, MLabel::ModeAlong, CString());
    if (!isEmpty(labelA))
        figure->addAngleLabelAt(labelA, p1, v, p2, 30, MLabel::ModeInAngle, CString(), 0, 0);
}

void MSecantTangentAnglesGenerator::makeSecantSecantOutside(MAttemptBudget& budget)
{
    // Created before the search because pt needs it; the tries below only compute points and add
    // nothing to it.
    figure = new MCircle(MPoint(0, 0), kRadius, CString());
    double a = 0, b = 0, c = 0, s1 = 0;
    MPoint q1, q2, q3, q4, p;
    bool placed = false;
    while (!placed && budget.spend()) {
        int angle = randomInt(30, 60);
        if (percentChance(50))
            angle = roundToMultiple(angle, 5);
        int far = randomInt(roundToInt(2.0 * angle + 40), roundToInt(angle + 140.0));
        if (percentChance(50))
            far = roundToMultiple(far, 5);
        // The angle is half the difference of the arcs, so 40 with a far arc of 150 gives a near
        // arc of 70.
        const int near = far - 2 * angle;
        int side = randomInt(40, roundToInt(320.0 - near - far));
        if (percentChance(50))
            side = roundToMultiple(side, 5);
        a = angle;
        c = far;
        b = near;
        s1 = side;
        const double s2 = 360 - b - c - s1;
        q1 = pt(90);
        q2 = pt(90 - s1);
        q3 = pt(90 - s1 - b);
        q4 = pt(90 + c);
        // Reset on each try: a point still at the centre afterwards is refused as no intersection.
        p = MPoint(0, 0);
        segmentIntersection(q4, q3, q1, q2, p);
        const double reach = pointDistance(MPoint(0, 0), p) / kRadius;
        // Keeps the vertex between 1.2 and 3 radii from the centre. The side arcs are drawn from
        // 40 degrees up but must reach 55 here, so narrow ones are drawn again.
        placed = !MVector(p).isEqual(MVector(0, 0)) && reach >= 1.2 && reach <= 3 && s1 >= 55 &&
                 s2 >= 55;
    }
    if (!placed) {
        redo = 1;
        return;
    }
    figurePoints[0] = q1;
    figurePoints[1] = q2;
    figurePoints[2] = p;
    figurePoints[3] = q3;
    figurePoints[4] = q4;
    addLine(q1, p);
    addLine(p, q4);

    figure->addOuterLabel(letter(0), 90, 50, MLabel::ModeAlong, CString());
    figure->addAngleLabel(letter(2), q1, p, q4, 40, MLabel::ModeAlong, CString(), 0);
    figure->addOuterLabel(letter(4), 90 + c, 50, MLabel::ModeAlong, CString());
    figure->addAngleLabelAt(letter(1), p, q2, acrossRadius(q2, 90), 20, MLabel::ModeAlong,
                            CString(), 0, 0);
    figure->addAngleLabelAt(letter(3), p, q3, acrossRadius(q3, -90), 20, MLabel::ModeAlong,
                            CString(), 0, 0);

    const MMathList notationA = angleName(0, 2, 4);
    const MMathList notationB = arcName(1, 3);
    MMathList notationC = arcName(4, 0);
    MLabel labelA, labelB, labelC;
    const int asked =
        labelMeasures(a, b, c, labelA, labelB, labelC, "2A+B-C", notationA, notationB, notationC);

    if (options->complexity == MeasureAfterSolving && asked == 2 && c >= 165) {
        addPointOnLargeArc(90 + c / 2, 5);
        notationC = arcName(4, 5, 0);
        findNotation = notationC;
        moveIntoStatement(notationC, labelC, 2);
    }

    if (!isEmpty(labelC))
        figure->addOuterLabel(labelC, 90 + c / 2, 40, MLabel::ModeAlong, CString());
    if (!isEmpty(labelB))
        figure->addInnerLabel(labelB, 90 - s1 - b / 2, 40, MLabel::ModeAlong, CString());
    if (!isEmpty(labelA))
        figure->addAngleCallout(labelA, 1, q1, p, q4, MVector(q1, p).rotated(90), 400, 0,
                                MLabel::ModeAlong, MFigureColours::Blue, CString(), 0);
    figure->randomFlipRotate(50, 100, 15);
}

// ---- The question ----

bool MSecantTangentAnglesGenerator::setUpQuestion(MMathList& statement, MMathList& answer,
                                                  qint32 ids[6], MAttemptBudget& budget)
{
    xSpread = 14;
    // 0 asks for the angle and 1 for an arc; "either" is settled here for each question.
    questionFind = options->find == FindAngle    ? 0
                   : options->find == FindEither ? (percentChance(50) ? 0 : 1)
                                                 : 1;
    // Some solve-for-x questions use the layout with all measures in x. The option itself is not
    // changed, so the answer is still x.
    questionComplexity = options->complexity == SolveForX && percentChance(30)
                             ? int(MeasureAfterSolving)
                             : qBound(0, int(options->complexity), 2);
    angleKind =
        randomEnabledIndex6(options->kindEnabled0, options->kindEnabled1, options->kindEnabled2,
                            options->kindEnabled3, options->kindEnabled4, options->kindEnabled5);
    CString first, second, third;
    randomLetterRuns(4, first, 3, second, 3, third, "IOX");
    pointLetters = first + second + third;
    // The names are looked up by index, so a short supply of letters ends the question before
    // anything is drawn.
    if (pointLetters.length() < 10)
        return false;
    xNumber = -99;
    delete figure;
    figure = nullptr;

    bool done = false;
    // The kind and the letters stay fixed while figures are tried. Each pass clears what the last
    // one left, since a refused figure may have set a statement line or a name to find.
    for (int n = 1; !done && budget.spend(); ++n) {
        delete figure;
        figure = nullptr;
        redo = 0;
        givenMeasure = -1;
        findNotation = MMathList();
        givenLine = MMathList();
        // A new x comes on passes 1, 11, 21 and so on, so each value gets ten tries. The first
        // pass always sets it.
        if (n % 10 == 1) {
            xNumber = randomInt(0, 12);
            xValue = MExpression(xNumber);
        }
        switch (angleKind) {
        case TangentTangent:
            makeTangentTangent();
            break;
        case SecantTangentOnCircle:
            makeSecantTangentOnCircle();
            break;
        case SecantTangentOutside:
            makeSecantTangentOutside();
            break;
        case SecantSecantInside:
            // This kind has a search loop of its own, which draws on the same budget, so the
            // nesting cannot exceed the total.
            makeSecantSecantInside(budget);
            break;
        case SecantSecantOnCircle:
            makeSecantSecantOnCircle();
            break;
        default:
            makeSecantSecantOutside(budget);
            break;
        }
        // redo is tested first because a refused figure may be incomplete. After that the drawing
        // must not cross itself, and its labels must keep clear of the outline and of the printed
        // ink.
        done = !redo && figure && !figure->crosses(0, false) &&
               labelsClearOfCircle(*figure, MPoint(0, 0), figure->radius(), kOutlineClearance) &&
               labelsClearOfInk(*figure, kInkClearance);
    }
    if (!done) {
        delete figure;
        figure = nullptr;
        return false;
    }
    // The borrowed layout has named a measure to find; here x is the answer, so the "Find" line is
    // dropped.
    if (options->complexity == SolveForX)
        findNotation = MMathList();
    statement = makeStatement();
    answer = makeAnswer();
    // The fourth entry holds the measure in tenths, so 120 degrees is stored as 1200, even if the
    // question asks for x.
    const qint32 record[6] = {questionFind + 10 * questionComplexity, 0,         0,
                              roundToInt(10 * answerValue),           angleKind, 0};
    std::copy(record, record + 6, ids);
    return true;
}

MMathList MSecantTangentAnglesGenerator::makeStatement()
{
    MVerticalList lines;
    if (givenLine.count() > 0 || findNotation.count() > 0) {
        if (givenLine.count() > 0)
            lines.addLine(givenLine);
        if (findNotation.count() > 0) {
            MMathList find(MMathObject("Find "));
            find.append(findNotation);
            lines.addLine(find);
        }
        // The blank line separates the text from the figure, so it is added only when there is
        // text.
        lines.addLine(MMathObject(" "));
    }
    // The figure is passed by reference and deleted right after, so the math object has to hold
    // its own copy.
    lines.addLine(MMathObject(static_cast<const MShape&>(*figure)));
    delete figure;
    figure = nullptr;
    return MMathList(MMathObject(std::move(lines)));
}

MMathList MSecantTangentAnglesGenerator::makeAnswer() const
{
    if (options->complexity == SolveForX)
        return MMathList(MMathObject(xValue));
    return makeNumberMathList(answerValue, true, 12);
}

bool MSecantTangentAnglesGenerator::makeWrongChoice(MMathList& choice) const
{
    if (options->complexity == SolveForX) {
        // The same range from which setUpQuestion draws x.
        choice = MMathList(MMathObject(MExpression(randomInt(0, 12))));
        return true;
    }
    const double w = randomValueNear(answerValue, 1, 0.5, 30, 300, false, 0, 10);
    if (!std::isfinite(w))
        return false;
    // A wrong measure has to look possible on the figure, so it stays in the answer's range: for
    // 120 degrees, 85 is refused. Exactly 90 or 180 degrees and answers from 270 up have no such
    // limit.
    if (answerValue < 90 && w > 90)
        return false;
    if (answerValue > 90 && answerValue < 180 && (w < 90 || w > 180))
        return false;
    if (answerValue > 180 && answerValue < 270 && (w < 180 || w > 270))
        return false;
    const int r = roundToInt(answerValue);
    int s = roundToInt(w);
    // Beside an answer that is a multiple of 5, wrong values are mostly rounded too, so the right
    // one does not stand out.
    if (r % 5 == 0 && percentChance(70))
        s = roundToMultiple(s, 5);
    // Tested after rounding, which can land on the answer: 118 becomes 120.
    if (s == r)
        return false;
    choice = makeNumberMathList(s, true, 12);
    return true;
}

void MSecantTangentAnglesGenerator::setQuestionTexts()
{
    // The wording follows the option and not the single question, so a set that asks for both
    // reads "angle or arc". The bounds keep a stored value within the table.
    const int find = qBound(0, int(options->find), 2);
    const char* const words[3] = {"angle", "arc", "angle or arc"};
    const CString word(words[find]);
    switch (qBound(0, int(options->complexity), 2)) {
    case SolveForX:
        setTopicDirections(kSolveDirections);
        setDescription(CString("Secant and Tangent Angles: Solve for x, ") + word);
        break;
    case MeasureAfterSolving:
        setTopicDirections(kNumericDirections);
        setDescription(CString("Secant and Tangent Angles: Find ") + word +
                       " measure after solving for x");
        break;
    default:
        setTopicDirections(kNumericDirections);
        setDescription(CString("Secant and Tangent Angles: Find ") + word + ", numeric");
        break;
    }
}

MQuestion* MSecantTangentAnglesGenerator::makeQuestion()
{
    if (!options)
        return nullptr;
    resetQuestionState();
    MAttemptBudget budget;
    MMathList statement, answer;
    qint32 ids[6] = {};
    if (!setUpQuestion(statement, answer, ids, budget))
        return nullptr;
    // Must precede startTopicQuestion, whose prompt is built from the directions set here.
    setQuestionTexts();
    std::unique_ptr<MExpQuestion> question =
        startTopicQuestion(*this, options->multipleChoice, kTopicCode, ids,
                           promptFromDirections(topicDirections()).text());
    setStatementAndAnswer(*question, std::move(statement), answer);
    int next = 1;
    dealDeferredChoices(next, question.get(), InOrder, 0);
    const auto wrong = [this](MMathList& candidate) { return makeWrongChoice(candidate); };
    // Uses what setUpQuestion left of the budget. If the choices cannot be filled, the question is
    // given up.
    if (!fillChoicesByLoop(*question, next, wrong, budget))
        return nullptr;
    return finishTopicQuestion(*this, std::move(question));
}
