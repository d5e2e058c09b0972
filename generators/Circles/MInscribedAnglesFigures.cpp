// The figure builders of the inscribed-angles topic: one inscribed angle, an angle that is not
// inscribed, an inscribed quadrilateral (also every system of equations), an inscribed triangle
// and a diameter with a point on each side. Each draws the circle, its chords and letters, then
// labels what the question gives and asks by the kind and complexity in effect.
#include "MFigureColours.h"
#include "MInscribedAnglesGenerator.h"

#include "LabelMakers.h"
#include "MAttemptBudget.h"
#include "MCircle.h"
#include "MLabel.h"
#include "MPointElement.h"
#include "NotationBuilders.h"
#include "NumericHelpers.h"
#include "RandomNumbers.h"
#include "RandomPointNames.h"

#include <cstdlib>
#include <memory>

namespace {

// An even arc of 60 up to largest degrees, a multiple of 10 three times in ten, split into two
// parts of at most 135 each, the first a multiple of 5 half of the time. False once the budget
// is spent.
bool drawSplitArc(int largest, int& arc, int& first, int& second, MAttemptBudget& budget)
{
    // The arc is even so that half of it, the inscribed angle, is a whole number of degrees.
    // Rounding to a multiple of 10 keeps it even.
    arc = roundToMultiple(randomInt(60, largest), 2);
    if (percentChance(30))
        arc = roundToMultiple(arc, 10);
    for (;;) {
        if (!budget.spend())
            return false;
        // The first part is drawn from the middle half of the arc, so neither part becomes a
        // sliver. Only arcs over 180 can fail the limit below: 200 may split into 150 and 50,
        // which is drawn again, or into 120 and 80, which passes.
        first = randomInt(arc / 4, 3 * arc / 4);
        if (percentChance(50))
            first = roundToMultiple(first, 5);
        second = arc - first;
        if (first <= 135 && second <= 135)
            return true;
    }
}

} // namespace

// ---- One inscribed angle, and an angle that is not inscribed ----

void MInscribedAnglesGenerator::buildInscribedAngleFigure(MAttemptBudget& budget)
{
    // The vertex V lies opposite the direction base + 90, and A and B lie g and h degrees to
    // either side of that direction. The arcs are then a = g + h between A and B, 180 - g from A
    // to V and 180 - h from V to B, and the angle at V is a / 2. With g = 40 and h = 60 the arcs
    // are 100, 140 and 120, and the angle is 50. The limit of 135 on g and h keeps V at least 45
    // degrees from both ends.
    const int base = 15 * randomInt(0, 24);
    int a = 0, g = 0, h = 0;
    // The function returns nothing, so restart is what reports a spent budget; no figure has been
    // started at that point.
    if (!drawSplitArc(200, a, g, h, budget)) {
        restart = 1;
        return;
    }
    // With g = 0 point A is opposite V and the side VA is a diameter. The other part then takes
    // the whole arc, which at 90 or less stays within the limit of drawSplitArc.
    if (a <= 90 && percentChance(50)) {
        g = 0;
        h = a;
    }
    const bool state = options->optFindKind == StateIfInscribed;
    // The points below are computed by figure, so the figure has to be started first.
    startFigure(state ? kStateScale : 1);
    figureCode = 1;

    const double vDegrees = base - 90, aDegrees = base + 90 + g, bDegrees = base + 90 - h;
    const double mDegrees = base + 90 - h + a / 4;
    const MPoint V = figure->pointAtAngle(vDegrees);
    const MPoint A = figure->pointAtAngle(aDegrees);
    const MPoint B = figure->pointAtAngle(bDegrees);
    const MPoint M = figure->pointAtAngle(mDegrees);
    const MThreePointAngle ang(A, V, B, 0);

    addChord(V, A);
    addChord(V, B);
    addLetter(0, vDegrees);
    addLetter(1, aDegrees);
    addLetter(2, bDegrees);
    figure->addCenterPoint(CString());

    // This kind needs names rather than measures. An arc of 170 or more is named with three
    // letters through M, because two letters would not tell it clearly from the arc on the other
    // side. M lies a quarter of the way from B to A.
    if (findKind == StateIfInscribed) {
        if (a >= 170) {
            figure->addElement(new MPointElement(M));
            addLetter(3, mDegrees);
        }
        angleName = makeAngleNotation(threeLetterName(pointLetters, 1, 0, 2), true);
        arcName = makeArcNotation(a >= 170 ? threeLetterName(pointLetters, 1, 3, 2)
                                           : twoLetterName(pointLetters, 1, 2),
                                  CString());
        return;
    }

    const MLabel asked("?", MPoint(0, 0), MLabel::Centred, CString());
    const bool angleAsked = findKind == FindAngle;
    switch (complexity) {
    case OneStep:
        if (angleAsked) {
            addVertexLabel(ang, asked);
            // Arc ends are passed in order of increasing angle, here B to A, and below likewise A
            // to V and V to B.
            addArcMeasureLabel(B, A);
            measure = a / 2;
        } else {
            addAngleMeasureLabel(ang);
            addArcLabel(B, A, asked);
            measure = a;
        }
        break;
    case MultiStep:
        // The solution goes through the whole circle. In the example the angle is (360 - 140 -
        // 120) / 2 = 50, and the arc from V to B is 360 - 2 * 50 - 140 = 120, which is 180 - h.
        addArcMeasureLabel(A, V);
        if (angleAsked) {
            addArcMeasureLabel(V, B);
            addVertexLabel(ang, asked);
            measure = a / 2;
        } else {
            addAngleMeasureLabel(ang);
            addArcLabel(V, B, asked);
            measure = 180 - h;
        }
        break;
    case SolveForX:
        // The first branch has the givens of the one-step question and the second those of the
        // multi-step one, with an expression in x where the question mark stood.
        if (percentChance(55)) {
            if (angleAsked) {
                addAngleXLabel(ang);
                addArcMeasureLabel(B, A);
            } else {
                addAngleMeasureLabel(ang);
                addArcXLabel(B, A);
            }
        } else {
            addArcMeasureLabel(A, V);
            if (angleAsked) {
                addArcMeasureLabel(V, B);
                addAngleXLabel(ang);
            } else {
                addAngleMeasureLabel(ang);
                addArcXLabel(V, B);
            }
        }
        break;
    case MeasureAfterX: {
        // The angle is measured from the drawn points in floating point, so it is rounded to get
        // the whole number a / 2 back.
        const double m = roundToInt(ang.measure());
        MExpression e1, e2, e3;
        // This form names an asked arc with two letters, so it is not used when the arc is asked
        // and is 170 or more. The relation is zero for the true values: 2 * 50 - 100 = 0.
        if (percentChance(50) && (a < 170 || angleAsked)) {
            makeXForms2(m, arcMeasure(B, A), e1, e2, MExpression("2A-B"));
            addExpressionAtVertex(ang, e1);
            addExpressionOnArc(B, A, e2);
            if (angleAsked) {
                findTarget = makeAngleNotation(threeLetterName(pointLetters, 1, 0, 2), true);
                measure = m;
            } else {
                findTarget = makeArcMeasureNotation(twoLetterName(pointLetters, 1, 2));
                measure = a;
            }
            break;
        }
        // With g = 0 the arc from A to V is a semicircle, which leaves 2A + B = 180 for the angle
        // and the arc from V to B. Otherwise both outer arcs enter, as in 2 * 50 + 140 + 120 =
        // 360.
        if (g == 0) {
            makeXForms2(m, arcMeasure(V, B), e1, e2, MExpression("2A + B - 180"));
            addExpressionAtVertex(ang, e1);
            addExpressionOnArc(V, B, e2);
        } else {
            makeXForms3(m, arcMeasure(A, V), arcMeasure(V, B), e1, e2, e3,
                        MExpression("2A + B + C - 360"));
            addExpressionAtVertex(ang, e1);
            addExpressionOnArc(A, V, e2);
            addExpressionOnArc(V, B, e3);
        }
        if (angleAsked) {
            findTarget = makeAngleNotation(threeLetterName(pointLetters, 1, 0, 2), true);
            measure = m;
        } else if (percentChance(50)) {
            findTarget = makeArcMeasureNotation(twoLetterName(pointLetters, 0, 1));
            measure = roundToInt(arcMeasure(A, V));
        } else {
            findTarget = makeArcMeasureNotation(twoLetterName(pointLetters, 0, 2));
            measure = roundToInt(arcMeasure(V, B));
        }
        break;
    }
    default:
        break;
    }
}

// Places the vertex P0 by its distance d from the centre instead of by an angle on the circle, and
// joins it to two points of the circle. The figure carries letters but no measures.
void MInscribedAnglesGenerator::buildNotInscribedFigure(MAttemptBudget& budget)
{
    int a = 0, b = 0, c = 0;
    if (!drawSplitArc(170, a, b, c, budget)) {
        restart = 1;
        return;
    }
    int d = 70 * randomInt(2, 7);
    // At d = 0 the vertex is the centre and the angle is a central one. Otherwise small arcs
    // mostly get b = 0, which puts P1, the centre and P0 on one line, so one side runs through the
    // centre or points straight at it.
    if (percentChance(30)) {
        d = 0;
    } else if (a <= 80 && percentChance(80)) {
        b = 0;
        c = a;
    }
    startFigure(options->optFindKind == StateIfInscribed ? kStateScale : 1);
    figureCode = 3;

    const MPoint P0(0, -d);
    const MPoint P1 = figure->pointAtAngle(b + 90);
    const MPoint P2 = figure->pointAtAngle(90 - c);
    addChord(P0, P1);
    addChord(P0, P2);
    // addLetter places a letter by an angle on the circle, which does not describe P0, so the
    // vertex letter is attached to the angle itself.
    const std::unique_ptr<MLabel> vertexLetter(
        makeItalicLabel(pointLetters.charAt(0), kLabelPoints, MFigureColours::Black));
    figure->addAngleLabel(*vertexLetter, P1, P0, P2, kLetterDistance, MLabel::ModeAlong, CString(),
                          0);
    addLetter(1, b + 90);
    addLetter(2, 90 - c);
    figure->addCenterPoint(CString());
    // The turn comes last so that it carries the chords and letters with it; the points above are
    // computed for the unturned figure. The other builders add base to their angles instead.
    figure->rotate(MPoint(0, 0), 15 * randomInt(0, 24));
}

// ---- An inscribed quadrilateral; systems of equations ----

void MInscribedAnglesGenerator::buildQuadrilateralFigure(MAttemptBudget& budget)
{
    // The corners P[0] to P[3] go round by decreasing angle, and arc[i] runs from P[i] to the next
    // corner. The labels and relations below rest on two facts: an inscribed angle is half its
    // arc, and opposite angles add up to 180.
    const int base = 15 * randomInt(0, 24);
    figureCode = 5;
    int arc[4] = {0, 0, 0, 0};
    for (;;) {
        if (!budget.spend()) {
            restart = 1;
            return;
        }
        for (int i = 0; i < 4; ++i) {
            arc[i] = 2 * randomInt(30, 85);
            if (percentChance(30))
                arc[i] = roundToMultiple(arc[i], 10);
        }
        // The fourth arc is what the first three leave of the circle, replacing the value just
        // drawn, so it is the one that needs a range test. The other three are even, which makes
        // it even as well.
        arc[3] = 360 - arc[0] - arc[1] - arc[2];
        if (arc[3] >= 40 && arc[3] <= 170)
            break;
    }
    startFigure(1);
    const double degrees[4] = {double(base + 90), double(base + 90 - arc[0]),
                               double(base + 90 - arc[0] - arc[1]),
                               double(base + 90 - arc[0] - arc[1] - arc[2])};
    MPoint P[4];
    for (int i = 0; i < 4; ++i)
        P[i] = figure->pointAtAngle(degrees[i]);
    const MThreePointAngle ang[4] = {
        MThreePointAngle(P[3], P[0], P[1], 0), MThreePointAngle(P[0], P[1], P[2], 0),
        MThreePointAngle(P[1], P[2], P[3], 0), MThreePointAngle(P[2], P[3], P[0], 0)};
    // The angle at P[i] intercepts the two arcs that do not touch P[i]. Arcs of 80, 120, 70 and 90
    // give angles of 95, 80, 85 and 100. The halves are exact because the arcs are even.
    const int angMeasure[4] = {(arc[1] + arc[2]) / 2, (arc[2] + arc[3]) / 2, (arc[3] + arc[0]) / 2,
                               (arc[0] + arc[1]) / 2};
    for (int i = 0; i < 4; ++i)
        addChord(P[i], P[(i + 1) % 4]);
    for (int i = 0; i < 4; ++i)
        addLetter(i, degrees[i]);
    figure->addCenterPoint(CString());

    const MLabel asked("?", MPoint(0, 0), MLabel::Centred, CString());
    const bool angleAsked = findKind == FindAngle;
    const CString& L = pointLetters;
    switch (complexity) {
    case OneStep:
        if (angleAsked) {
            // The first way uses the opposite angle, 180 - 100 = 80 in the example. The second
            // gives both intercepted arcs, (80 + 120) / 2 = 100.
            if (randomInt(1, 2) == 1) {
                addAngleMeasureLabel(ang[3]);
                addVertexLabel(ang[1], asked);
                measure = angMeasure[1];
            } else {
                addArcMeasureLabel(P[1], P[0]);
                addArcMeasureLabel(P[2], P[1]);
                addVertexLabel(ang[3], asked);
                measure = angMeasure[3];
            }
        } else {
            addAngleMeasureLabel(ang[3]);
            // The arc from P[0] to P[2] through P[1] is twice the angle at P[3], 200 in the
            // example. A large one is named with its middle letter to show which way round it
            // goes.
            measure = 2 * angMeasure[3];
            findTarget = makeArcMeasureNotation(measure > 165 ? threeLetterName(L, 0, 1, 2)
                                                              : twoLetterName(L, 0, 2));
        }
        break;
    case MultiStep:
        if (angleAsked) {
            // First way: arcs 120 and 70 give 95 at P[0], so the angle at P[2] is 85; a label at
            // P[3] is extra information. Second way: the angle of 80 at P[1] gives 2 * 80 - 90 =
            // 70 for the arc from P[2] to P[3], and the first way then applies.
            if (randomInt(1, 2) == 1) {
                addArcMeasureLabel(P[2], P[1]);
                addArcMeasureLabel(P[3], P[2]);
                if (percentChance(50))
                    addAngleMeasureLabel(ang[3]);
            } else {
                addArcMeasureLabel(P[2], P[1]);
                addArcMeasureLabel(P[0], P[3]);
                addAngleMeasureLabel(ang[1]);
            }
            addVertexLabel(ang[2], asked);
            measure = angMeasure[2];
        } else {
            // In the example case 1 finds arc[0] = 2 * 100 - 120 = 80, then arc[3] = 2 * 85 - 80 =
            // 90. Case 2 stops after the first of these steps. Case 3 takes the angle at P[0] and
            // one arc: 360 - 2 * 95 - 90 = 80.
            const int r = randomInt(1, 3);
            if (r == 1) {
                addAngleMeasureLabel(ang[2]);
                addAngleMeasureLabel(ang[3]);
                addArcMeasureLabel(P[2], P[1]);
                addArcLabel(P[0], P[3], asked);
                measure = arc[3];
            } else if (r == 2) {
                addAngleMeasureLabel(ang[3]);
                addArcMeasureLabel(P[2], P[1]);
                addArcLabel(P[1], P[0], asked);
                measure = arc[0];
            } else {
                addAngleMeasureLabel(ang[0]);
                addArcMeasureLabel(P[0], P[3]);
                addArcLabel(P[1], P[0], asked);
                measure = arc[0];
            }
        }
        break;
    case SolveForX:
        if (angleAsked) {
            // The four combinations have the same givens as the two one-step and two multi-step
            // angle questions, with x in place of the question mark.
            const bool firstPair = percentChance(50);
            const int r = randomInt(1, 2);
            if (firstPair && r == 1) {
                addAngleMeasureLabel(ang[3]);
                addAngleXLabel(ang[1]);
            } else if (firstPair) {
                addArcMeasureLabel(P[1], P[0]);
                addArcMeasureLabel(P[2], P[1]);
                addAngleXLabel(ang[3]);
            } else if (r == 1) {
                addArcMeasureLabel(P[2], P[1]);
                addArcMeasureLabel(P[3], P[2]);
                if (percentChance(50))
                    addAngleMeasureLabel(ang[3]);
                addAngleXLabel(ang[2]);
            } else {
                addArcMeasureLabel(P[2], P[1]);
                addArcMeasureLabel(P[0], P[3]);
                addAngleMeasureLabel(ang[1]);
                addAngleXLabel(ang[2]);
            }
        } else {
            // These cases match the three multi-step arc questions one for one, so the same
            // reasoning solves them.
            const int r = randomInt(1, 3);
            if (r == 1) {
                addAngleMeasureLabel(ang[2]);
                addAngleMeasureLabel(ang[3]);
                addArcMeasureLabel(P[2], P[1]);
                addArcXLabel(P[0], P[3]);
            } else if (r == 2) {
                addAngleMeasureLabel(ang[3]);
                addArcMeasureLabel(P[2], P[1]);
                addArcXLabel(P[1], P[0]);
            } else {
                addAngleMeasureLabel(ang[0]);
                addArcMeasureLabel(P[0], P[3]);
                addArcXLabel(P[1], P[0]);
            }
        }
        break;
    case MeasureAfterX: {
        const int r = randomInt(1, 5);
        MExpression e1, e2, e3;
        CString relation;
        if (r == 1 || r == 2) {
            // Both cases use that twice the angle at P[2] is arc[3] + arc[0], 2 * 85 - 90 - 80 =
            // 0. Case 1 shows arc[0] as a plain number, so the number is written into the
            // relation; case 2 makes it a third expression.
            if (r == 1) {
                relation.format("2A-B-%i", arc[0]);
                makeXForms2(angMeasure[2], arc[3], e1, e2, MExpression(relation.text()));
                e3 = MExpression(arc[0]);
            } else {
                makeXForms3(angMeasure[2], arc[3], arc[0], e1, e2, e3, MExpression("2A-B-C"));
            }
            addExpressionAtVertex(ang[2], e1);
            addExpressionOnArc(P[0], P[3], e2);
            addExpressionOnArc(P[1], P[0], e3);
        } else if (r == 3) {
            // Opposite angles, 100 + 80 - 180 = 0 in the example.
            makeXForms2(angMeasure[3], angMeasure[1], e1, e2, MExpression("A+B-180"));
            addExpressionAtVertex(ang[3], e1);
            addExpressionAtVertex(ang[1], e2);
        } else {
            // These cases use the other two arcs, which with twice the angle at P[2] fill the
            // circle: 2 * 85 + 120 + 70 = 360. Again the first keeps one arc as a number and the
            // second gives it an expression.
            if (r == 4) {
                relation.format("2A+B+%i-360", arc[2]);
                makeXForms2(angMeasure[2], arc[1], e1, e2, MExpression(relation.text()));
                e3 = MExpression(arc[2]);
            } else {
                makeXForms3(angMeasure[2], arc[1], arc[2], e1, e2, e3, MExpression("2A+B+C-360"));
            }
            addExpressionAtVertex(ang[2], e1);
            addExpressionOnArc(P[2], P[1], e2);
            addExpressionOnArc(P[3], P[2], e3);
        }
        if (angleAsked) {
            if (r == 3) {
                findTarget = makeAngleNotation(threeLetterName(L, 0, 3, 2), true);
                measure = angMeasure[3];
            } else {
                findTarget = makeAngleNotation(threeLetterName(L, 3, 2, 1), true);
                measure = angMeasure[2];
            }
        } else if (r == 1 || r == 2) {
            findTarget = makeArcMeasureNotation(twoLetterName(L, 3, 0));
            measure = arc[3];
            // No single arc here exceeds 170, so this catches exactly 170. The question then asks
            // for the rest of the circle, 190, named through a third corner.
            if (arc[3] >= 170) {
                findTarget = makeArcMeasureNotation(threeLetterName(L, 0, 1, 3));
                measure = 360 - arc[3];
            }
        } else if (r == 3) {
            measure = 2 * angMeasure[3];
            findTarget = makeArcMeasureNotation(measure >= 170 ? threeLetterName(L, 0, 1, 2)
                                                               : twoLetterName(L, 0, 2));
        } else {
            findTarget = makeArcMeasureNotation(twoLetterName(L, 1, 2));
            measure = arc[1];
            if (arc[1] >= 170) {
                findTarget = makeArcMeasureNotation(threeLetterName(L, 2, 3, 1));
                measure = 360 - arc[1];
            }
        }
        break;
    }
    case SystemOfEquations: {
        MExpression e1, e2, e3, e4;
        // Opposite angles are passed side by side, so the results are taken in the order e1, e3,
        // e2, e4. That keeps each expression with the vertex whose measure it stands for.
        makeSystemForms(angMeasure[0], angMeasure[2], angMeasure[1], angMeasure[3], e1, e3, e2, e4);
        addExpressionAtVertex(ang[0], e1);
        addExpressionAtVertex(ang[1], e2);
        addExpressionAtVertex(ang[2], e3);
        addExpressionAtVertex(ang[3], e4);
        break;
    }
    default:
        break;
    }
}

// ---- An inscribed triangle, and a diameter with a point on each side ----

void MInscribedAnglesGenerator::buildTriangleFigure(MAttemptBudget& budget)
{
    // In the triangle arc0 lies between P[0] and P[1], arc1 between P[0] and P[2], and arc2
    // between P[1] and P[2]. Each angle intercepts the arc between the other two corners, so
    // ang[0], ang[1] and ang[2] are half of arc2, arc1 and arc0. The arrays of names follow the
    // same indexes.
    const int base = 15 * randomInt(0, 24);
    figureCode = 2;
    int arc0 = 0, arc1 = 0;
    bool diameter = false;
    if (percentChance(50)) {
        // An arc1 of 180 makes the side from P[0] to P[2] a diameter and ang[1] a right angle. The
        // other two arcs then add up to 180, with each from 60 to 120.
        arc0 = 2 * randomInt(30, 60);
        if (percentChance(30))
            arc0 = roundToMultiple(arc0, 10);
        arc1 = 180;
        figureCode = 21;
        diameter = true;
    } else {
        for (;;) {
            if (!budget.spend()) {
                restart = 1;
                return;
            }
            arc0 = 2 * randomInt(30, 80);
            if (percentChance(30))
                arc0 = roundToMultiple(arc0, 10);
            arc1 = 2 * randomInt(30, 80);
            if (percentChance(30))
                arc1 = roundToMultiple(arc1, 10);
            const int arc2 = 360 - arc0 - arc1;
            // arc0 and arc1 end at 160, so testing arc2 is enough to keep each angle more than 5
            // degrees from 90. A triangle without a diameter thus does not look like one with it.
            if (arc2 > 60 && std::abs(arc2 - 180) > 10)
                break;
        }
    }
    const int arc2 = 360 - arc0 - arc1;
    startFigure(1);
    const double degrees[3] = {double(base + 90), double(base + 90 - arc0),
                               double(base + 90 + arc1)};
    MPoint P[3];
    for (int i = 0; i < 3; ++i)
        P[i] = figure->pointAtAngle(degrees[i]);
    const CString& L = pointLetters;
    const MThreePointAngle ang[3] = {MThreePointAngle(P[2], P[0], P[1], 0),
                                     MThreePointAngle(P[0], P[1], P[2], 0),
                                     MThreePointAngle(P[1], P[2], P[0], 0)};
    const CString angleNames[3] = {threeLetterName(L, 2, 0, 1), threeLetterName(L, 0, 1, 2),
                                   threeLetterName(L, 0, 2, 1)};
    const CString arcNames[3] = {twoLetterName(L, 1, 2), twoLetterName(L, 0, 2),
                                 twoLetterName(L, 0, 1)};
    addChord(P[0], P[1]);
    addChord(P[1], P[2]);
    addChord(P[2], P[0]);
    for (int i = 0; i < 3; ++i)
        addLetter(i, degrees[i]);
    figure->addCenterPoint(CString());

    switch (complexity) {
    case OneStep: {
        int k = randomInt(0, 2);
        // With a diameter, ang[1] intercepts the semicircle, whose 180 degrees need no working
        // out, so an arc question draws another angle.
        while (k == 1 && findKind == FindArc && diameter) {
            if (!budget.spend()) {
                restart = 1;
                return;
            }
            k = randomInt(0, 2);
        }
        labelSingleAngle(ang[k]);
        break;
    }
    case MultiStep:
        // The third angle follows from the other two through the sum of 180. With a diameter
        // ang[1] is known to be 90 and gets no label: for arc0 = 80 and arc2 = 100, ang[0] is 50
        // and ang[2] is 90 - 50 = 40.
        markAsked(ang[2]);
        if (findKind == FindAngle)
            addInterceptedArcMeasureLabel(ang[0]);
        else
            addAngleMeasureLabel(ang[0]);
        if (!diameter)
            addAngleOrArcMeasureLabel(ang[1]);
        break;
    case SolveForX:
        if (percentChance(33)) {
            labelSingleAngle(ang[randomInt(0, 2)]);
            break;
        }
        // Same givens as the multi-step question, with x on ang[2] or its arc.
        addAngleOrArcXLabel(ang[2]);
        if (findKind == FindAngle)
            addInterceptedArcMeasureLabel(ang[0]);
        else
            addAngleMeasureLabel(ang[0]);
        if (!diameter)
            addAngleOrArcMeasureLabel(ang[1]);
        break;
    case MeasureAfterX: {
        if (percentChance(33)) {
            int k = randomInt(0, 2);
            // The right angle is passed over whether an angle or an arc is asked. Taking ang[0]
            // directly avoids another draw and leaves the budget alone.
            if (diameter && k == 1)
                k = 0;
            labelSingleAngle(ang[k]);
            addAnglesTarget(ang[k], angleNames[k], arcNames[k]);
            break;
        }
        MExpression e1, e2, e3;
        if (diameter || percentChance(50)) {
            makeXForms2(arc0, arc2, e1, e2, MExpression("A+B-180"));
            addExpressionOnArc(P[1], P[0], e1);
            addExpressionOnArc(P[2], P[1], e2);
            if (!diameter)
                addArcMeasureLabel(P[0], P[2]);
        } else {
            // The three arcs fill the circle, as 80 + 130 + 150 = 360. They are passed as arc0,
            // arc2, arc1, and e1 to e3 are put on the arcs in that order.
            makeXForms3(arc0, arc2, arc1, e1, e2, e3, MExpression("A+B+C-360"));
            addExpressionOnArc(P[1], P[0], e1);
            addExpressionOnArc(P[2], P[1], e2);
            addExpressionOnArc(P[0], P[2], e3);
        }
        addAnglesTarget(ang[0], angleNames[0], arcNames[0]);
        break;
    }
    default:
        break;
    }
}

// P[0] and P[2] end a diameter, with P[1] on one side at arc0 from P[0] and P[3] on the other at
// arc1 from P[0]. The arcs from P[2] to P[1] and P[3] are therefore 180 - arc0 and 180 - arc1.
void MInscribedAnglesGenerator::buildDiameterFigure(MAttemptBudget& budget)
{
    const int base = 15 * randomInt(0, 24);
    figureCode = 6;
    int arc0 = 0, arc1 = 0;
    for (;;) {
        if (!budget.spend()) {
            restart = 1;
            return;
        }
        arc0 = 2 * randomInt(30, 60);
        arc1 = complexity == MeasureAfterX ? 2 * randomInt(45, 55) : 2 * randomInt(30, 60);
        // If arc0 + arc1 were 180, the chord from P[1] to P[3] would be a diameter too. Sums
        // within 10 of that are drawn again: 80 and 96 fail, 80 and 70 pass.
        if (std::abs(arc1 - (180 - arc0)) > 10)
            break;
    }
    startFigure(1);
    const double degrees[4] = {double(base + 180), double(base + 180 - arc0), double(base),
                               double(base + 180 + arc1)};
    MPoint P[4];
    for (int i = 0; i < 4; ++i)
        P[i] = figure->pointAtAngle(degrees[i]);
    // For arc0 = 80 and arc1 = 70 the six angles are 50, 35, 55, 40, 35 and 50. ang[0] equals
    // ang[5] and ang[1] equals ang[4], since each pair intercepts one arc. The angles ang[1] and
    // ang[2] make up the right angle at P[1] that stands on the diameter.
    const MThreePointAngle ang[6] = {
        MThreePointAngle(P[1], P[0], P[2], 0), MThreePointAngle(P[0], P[1], P[3], 0),
        MThreePointAngle(P[3], P[1], P[2], 0), MThreePointAngle(P[1], P[2], P[0], 0),
        MThreePointAngle(P[0], P[2], P[3], 0), MThreePointAngle(P[1], P[3], P[2], 0)};
    addChord(P[0], P[1]);
    addChord(P[1], P[2]);
    addChord(P[2], P[3]);
    addChord(P[0], P[2]);
    addChord(P[1], P[3]);
    for (int i = 0; i < 4; ++i)
        addLetter(i, degrees[i]);
    figure->addCenterPoint(CString());

    const MLabel asked("?", MPoint(0, 0), MLabel::Centred, CString());
    const bool angleAsked = findKind == FindAngle;
    const CString& L = pointLetters;
    switch (complexity) {
    case OneStep:
        labelSingleAngle(ang[randomInt(0, 5)]);
        break;
    case MultiStep: {
        const int r = randomInt(1, 3);
        // Case 1 goes from ang[5] to the equal ang[0], then to 90 - 50 = 40 at P[2]. Case 2 uses
        // the right angle at P[1], 90 - 35 = 55.
        if (r == 1) {
            addAngleMeasureLabel(ang[5]);
            markAsked(ang[3]);
        } else if (r == 2) {
            if (angleAsked)
                addInterceptedArcMeasureLabel(ang[1]);
            else
                addAngleMeasureLabel(ang[1]);
            markAsked(ang[2]);
        } else if (angleAsked) {
            // The semicircle through P[3] links the two: an arc of 110 from P[3] to P[2] leaves 70
            // from P[0] to P[3], so ang[4] is 35. The arc question runs the same steps backwards.
            addInterceptedArcMeasureLabel(ang[2]);
            addVertexLabel(ang[4], asked);
            measure = roundToInt(ang[4].measure());
        } else {
            addAngleMeasureLabel(ang[4]);
            addInterceptedArcLabel(ang[2], asked);
            measure = 2 * roundToInt(ang[2].measure());
        }
        break;
    }
    case SolveForX: {
        if (percentChance(30)) {
            labelSingleAngle(ang[randomInt(0, 5)]);
            break;
        }
        // The three cases follow the multi-step ones with x for the unknown, except that case 1
        // chooses between angle and arc at random rather than by findKind.
        const int r = randomInt(1, 3);
        if (r == 1) {
            addAngleMeasureLabel(ang[5]);
            if (percentChance(50))
                addAngleXLabel(ang[3]);
            else
                addInterceptedArcXLabel(ang[3]);
        } else if (r == 2) {
            if (angleAsked) {
                addInterceptedArcMeasureLabel(ang[1]);
                addAngleXLabel(ang[2]);
            } else {
                addAngleMeasureLabel(ang[1]);
                addInterceptedArcXLabel(ang[2]);
            }
        } else if (angleAsked) {
            addInterceptedArcMeasureLabel(ang[2]);
            addAngleXLabel(ang[4]);
        } else {
            addAngleMeasureLabel(ang[4]);
            addInterceptedArcXLabel(ang[2]);
        }
        break;
    }
    case MeasureAfterX: {
        MExpression e1, e2;
        // Both angles intercept the arc from P[1] to P[2], so their difference is zero.
        makeXForms2(ang[0].measure(), ang[5].measure(), e1, e2, MExpression("A-B"));
        addExpressionAtVertex(ang[0], e1);
        addExpressionAtVertex(ang[5], e2);
        const int m = roundToInt(ang[5].measure());
        if (angleAsked) {
            findTarget = makeAngleNotation(threeLetterName(L, 1, 3, 2), true);
            measure = m;
        } else {
            // The asked arc is 180 - arc0, between 60 and 120, so two letters name it clearly. It
            // is twice the angle at P[3], 2 * 50 = 100 in the example.
            findTarget = makeArcMeasureNotation(twoLetterName(L, 1, 2));
            measure = 2 * m;
        }
        break;
    }
    default:
        break;
    }
}
