// The figure of each congruence method: its variants of marks and layout, drawn uniformly.
// "ticks 1:2" below means two ticks on side 1 of both triangles, "arcs 2:1" one arc at vertex 2.
#include "TrianglePairFigures.h"

#include "MAttemptBudget.h"
#include "MShape.h"
#include "MTriangle.h"
#include "RandomNumbers.h"

#include <utility>

namespace {

using Triangle = TrianglePairFigures::Triangle;
const int kRed = TrianglePairFigures::kMarkColour;
// Two arcs of equal count that meet at one point are told apart by size.
const double kSmallArc = 0.85;
const double kLargeArc = 1.15;

// Triangles of a pair share one numbering, so the same count on the same side number of both
// states that these sides are congruent. Figures that must not correspond call addTicksToSide on
// each triangle instead.
void ticks(Triangle& a, Triangle& b, int side, int count)
{
    a->addTicksToSide(count, side, 1.0, kRed);
    b->addTicksToSide(count, side, 1.0, kRed);
}

// Equal counts state that the two angles are congruent; sizeA and sizeB change only how large each
// triangle's arc is drawn, so arcs that meet at one point stay distinguishable without changing
// what they claim.
void arcs(Triangle& a, Triangle& b, int vertex, int count, double sizeA = 1.0, double sizeB = 1.0)
{
    a->addAngleArc(vertex, count, sizeA, kRed);
    b->addAngleArc(vertex, count, sizeB, kRed);
}

// Relies on the right angle being at vertex 1. That makes side 2 the hypotenuse and sides 1 and 3
// the legs throughout the HL, LL, HA and LA figures.
void bracket(Triangle& triangle)
{
    triangle->addRightAngleMark(1, 1.0, kRed);
}

// Side 1 joins vertices 1 and 2, side 2 joins vertices 2 and 3, and side 3 joins vertices 3 and 1.
// So angle 2 lies between sides 1 and 2, and side 2 is opposite vertex 1.
TrianglePairFigures::Part side(int k)
{
    return {false, k};
}

// The flag alone separates the two kinds of part: angle(2) is {true, 2}, while side(2) is {false,
// 2}.
TrianglePairFigures::Part angle(int k)
{
    return {true, k};
}

} // namespace

// Clears the results of the previous figure, so a maker sets only what applies to it:
// alsoValidMethod stays 0 unless an LA figure fills it, and alternatives stays 0 for a figure that
// lacks no part.
void TrianglePairFigures::reset(const Request& request)
{
    m_request = request;
    figure.reset();
    name1 = request.name1;
    name2 = request.name2;
    figureCode = 0;
    alsoValidMethod = 0;
    alternatives = 0;
    needed[0] = Part();
    needed[1] = Part();
}

// Resets first, so a rejected request leaves a null figure rather than the previous one. False
// means an unusable request or a maker that failed; a second-kind request shows a figure one part
// short of the proof, so it makes no sense for NotEnoughInformation.
bool TrianglePairFigures::makeFigure(const Request& request, MAttemptBudget& budget)
{
    reset(request);
    const int method = request.method;
    if (method < NotEnoughInformation || method > LA ||
        (method == NotEnoughInformation && request.secondKind))
        return false;
    // Without the right-triangle methods, a fifth of the SAS, AAS and ASA figures are drawn with
    // right triangles all the same; the answer stays the general method.
    if (!request.rightMethodOn && percentChance(20) && !request.secondKind) {
        // With right triangles, two legs are two sides around the right angle, which is SAS. A
        // hypotenuse and an acute angle give AAS, while a leg and an acute angle give AAS or ASA
        // depending on whether the leg lies between the two angles, so makeLAFigure is told which
        // one to prove.
        if (method == SAS)
            return makeLLFigure(budget);
        if (method == AAS)
            return percentChance(50) ? makeHAFigure(budget) : makeLAFigure(AAS, budget);
        if (method == ASA)
            return makeLAFigure(ASA, budget);
    }
    // The range check above has already turned away methods beyond LA, so the default branch is
    // left for LA. A method added to the enumeration needs its own case here, or it would be drawn
    // as LA.
    switch (method) {
    case NotEnoughInformation:
        return makeNoneFigure(budget);
    case SSS:
        return makeSSSFigure(budget);
    case SAS:
        return makeSASFigure(budget);
    case AAS:
        return makeAASFigure(budget);
    case ASA:
        return makeASAFigure(budget);
    case HL:
        return makeHLFigure(budget);
    case LL:
        return makeLLFigure(budget);
    case HA:
        return makeHAFigure(budget);
    default:
        return makeLAFigure(LA, budget);
    }
}

bool TrianglePairFigures::generalPair(Triangle& first, Triangle& second, MAttemptBudget& budget)
{
    return makeTrianglePair(first, second, budget);
}

// Brackets the first triangle only. Each caller decides about the second: it needs its own bracket
// unless the join puts both right angles at one point, where a single mark shows both.
bool TrianglePairFigures::rightPair(Triangle& first, Triangle& second, MAttemptBudget& budget)
{
    if (!makeRightTrianglePair(first, second, budget))
        return false;
    bracket(first);
    return true;
}

// Labels go on before placement because the moves hand both triangles over to the figure. The
// labelled layouts serve second-kind requests, where the answer names a part by its vertices.
void TrianglePairFigures::labelledSideBySide(Triangle first, Triangle second)
{
    labelVertices(*first, *second, name1, name2);
    figure = placeSideBySide(std::move(first), std::move(second));
}

// Whether the join is a kite or a parallelogram is not passed in, so callers can't know it
// beforehand. The join also receives the address of figureCode, so callers set the code first;
// assigning it afterwards would overwrite whatever the join stored.
void TrianglePairFigures::labelledSideJoin(Triangle first, Triangle second, int s)
{
    figure = joinAtSideLabelled(std::move(first), std::move(second), s, name1, name2, &figureCode);
}

// The same order holds as for the side join: marks and figureCode first, then the join, since the
// triangles are moved away here.
void TrianglePairFigures::labelledVertexJoin(Triangle first, Triangle second, int v)
{
    figure =
        joinAtVertexLabelled(std::move(first), std::move(second), v, name1, name2, &figureCode);
}

// Reflected into the kite, both right angles meet at one point along one straight line and
// triangle 1's bracket shows them; the parallelogram shows triangle 2's own.
void TrianglePairFigures::bracketSecondUnlessMirrored()
{
    // Looks the triangle up in the finished figure because the caller's own pointer was moved into
    // the join, and only the joined triangle can tell whether it was mirrored. Without a figure,
    // or if the element isn't a triangle, nothing is drawn.
    auto* second = figure ? dynamic_cast<MTriangle*>(figure->elementAt(1)) : nullptr;
    if (second && !second->isMirrored())
        second->addRightAngleMark(1, 1.0, kRed);
}

// Records the one part that completes the proof; needed[1] keeps the blank value from reset.
void TrianglePairFigures::needs(Part part)
{
    alternatives = 1;
    needed[0] = part;
}

// For figures where two different parts would each complete the same method. Both count as
// answers, so leaving one out would turn a correct answer into a wrong one.
void TrianglePairFigures::needsEither(Part first, Part second)
{
    alternatives = 2;
    needed[0] = first;
    needed[1] = second;
}

// Keeps variant and sub-variant in one number: variant 2 with sub 1 gives 1 + 1977 * 2 = 3955.
// Variants without a sub-variant store their small plain number instead, so the two forms don't
// collide.
int TrianglePairFigures::secondKindCode(int variant, int sub)
{
    return sub + 1977 * variant;
}

// None of these marks enough corresponding parts for a method: three angle pairs, two side
// pairs, a side and an angle, two sides and an angle not between them, or an angle marked at
// different vertices of the two triangles.
bool TrianglePairFigures::makeNoneFigure(MAttemptBudget& budget)
{
    const bool generalOn = m_request.generalMethodOn;
    // Right triangles are the exception, 10 in 100, while general methods are on, and the rule, 90
    // in 100, when only right-triangle methods are left.
    const bool right = percentChance(generalOn ? 10 : 90);
    // A right pair may use only the first two variants, which mark nothing but angles. With side
    // marks added, the right angles could complete a proof: ticks on sides 1 and 2, for example,
    // would be HL.
    const int variant = right ? randomInt(1, 2) : randomInt(1, 10);
    // Shifts the tick counts so figures vary. Two marked pairs in one figure use t + 1 and t + 2,
    // so with t = 1 they get 2 and 3 ticks and are never confused.
    const int t = randomInt(0, 1);
    Triangle a, b;
    if (right ? !makeRightTrianglePair(a, b, budget) : !makeTrianglePair(a, b, budget))
        return false;
    // A right pair shows its right angles where the others show one arc at vertex 1.
    auto firstAngle = [&]() {
        if (right) {
            bracket(a);
            bracket(b);
        } else {
            arcs(a, b, 1, 1);
        }
    };
    switch (variant) {
    case 1: // arcs 1:1 2:2 3:3, side by side
        firstAngle();
        arcs(a, b, 2, 2);
        arcs(a, b, 3, 3);
        figureCode = 1;
        figure = placeSideBySide(std::move(a), std::move(b));
        return true;
    // The vertical angles at vertex 3 supply the third angle pair, so no side pair is known.
    case 2: { // arcs 1:1 2:2, at vertex 3
        firstAngle();
        arcs(a, b, 2, 2);
        const bool reflected = percentChance(50);
        figureCode = reflected ? 198 : 2;
        figure = joinAtVertex(std::move(a), std::move(b), 3, reflected);
        return true;
    }
    // Two side pairs and nothing about the angles or the third side.
    case 3: // ticks 1:t+1 2:t+2, side by side
        ticks(a, b, 1, t + 1);
        ticks(a, b, 2, t + 2);
        figureCode = 3;
        figure = placeSideBySide(std::move(a), std::move(b));
        return true;
    // The vertical angles at vertex 1 add one angle to the one marked side.
    case 4: { // ticks 1:t+1, at vertex 1
        ticks(a, b, 1, t + 1);
        const bool reflected = percentChance(50);
        figureCode = reflected ? 396 : 4;
        figure = joinAtVertex(std::move(a), std::move(b), 1, reflected);
        return true;
    }
    // With one side and one angle, any of the three sides will do, so k is free. It also enters
    // the code: k = 2 gives 2537.
    case 5: { // ticks k:t+1, arcs 1:1, side by side
        const int k = randomInt(1, 3);
        ticks(a, b, k, t + 1);
        arcs(a, b, 1, 1);
        figureCode = k + 2535;
        figure = placeSideBySide(std::move(a), std::move(b));
        return true;
    }
    // The shared side is the only side pair. Vertices 1 and 2 of both triangles coincide in the
    // kite, so the arcs there need different sizes.
    case 6: { // arcs k:t+1, kite on side 1
        const int k = randomInt(1, 3);
        arcs(a, b, k, t + 1, kSmallArc, kLargeArc);
        figureCode = k + 3054;
        figure = joinAtSide(std::move(a), std::move(b), 1, true);
        return true;
    }
    // Vertex 2 lies between the two ticked sides, but vertex 1 does not. The marks look like SAS
    // at a glance, yet the marked angles do not correspond.
    case 7: // ticks 1:t+1 2:t+2, one arc at vertex 2 of triangle 1 but vertex 1 of triangle 2
        ticks(a, b, 1, t + 1);
        ticks(a, b, 2, t + 2);
        a->addAngleArc(2, 1, 1.0, kRed);
        b->addAngleArc(1, 1, 1.0, kRed);
        figureCode = 7;
        figure = placeSideBySide(std::move(a), std::move(b));
        return true;
    // The vertical angles at vertex 2 lie between the ticked sides of triangle 1. In triangle 2,
    // sides 2 and 3 enclose vertex 3 instead, so SAS fails.
    case 8: { // ticks on sides 1, 2 of triangle 1 but sides 2, 3 of triangle 2, at vertex 2
        a->addTicksToSide(t + 1, 1, 1.0, kRed);
        a->addTicksToSide(t + 2, 2, 1.0, kRed);
        b->addTicksToSide(t + 1, 2, 1.0, kRed);
        b->addTicksToSide(t + 2, 3, 1.0, kRed);
        const bool reflected = percentChance(50);
        figureCode = reflected ? 792 : 8;
        figure = joinAtVertex(std::move(a), std::move(b), 2, reflected);
        return true;
    }
    case 9: { // ticks 2:t+1, one arc at vertex 2 of triangle 1 and vertex 1 of triangle 2, side 1
        ticks(a, b, 2, t + 1);
        const bool kite = percentChance(50);
        // Outside the kite the second triangle is turned round, so its vertex 1 falls on vertex 2
        // of the first and the two arcs meet; they then need different sizes. In the kite they sit
        // at opposite ends of the shared side.
        a->addAngleArc(2, 1, kite ? 1.0 : kSmallArc, kRed);
        b->addAngleArc(1, 1, kite ? 1.0 : kLargeArc, kRed);
        figureCode = kite ? 981 : 9;
        figure = joinAtSide(std::move(a), std::move(b), 1, kite);
        return true;
    }
    default: { // a triangle with 92 degrees at vertex 3: close to a right angle, but not one
        // The first two angles add up to 88, which leaves 92: w = 40 gives 40, 48 and 92 degrees.
        const int w = randomInt(25, 65);
        a.reset(new MTriangle(1000.0, double(w), double(88 - w), 0.0, CString()));
        a->scale(1500 / a->longestSideLength());
        // A copy of the scaled triangle, so both are congruent as drawn. They replace the pair
        // made at the top of the method.
        b.reset(new MTriangle(*a));
        // Both layouts show sides 1 and 2 and angle 1, which is not between them. Those parts also
        // fit a triangle with 88 degrees at vertex 3, since 88 and 92 have the same sine, so they
        // prove nothing.
        if (percentChance(50)) {
            ticks(a, b, 1, t + 1);
            ticks(a, b, 2, t + 2);
            arcs(a, b, 1, 1);
            figureCode = 11;
            figure = placeSideBySide(std::move(a), std::move(b));
            return true;
        }
        ticks(a, b, 2, t + 1);
        arcs(a, b, 1, 1, kSmallArc, kLargeArc);
        const bool kite = percentChance(50);
        figureCode = kite ? 1090 : 10;
        figure = joinAtSide(std::move(a), std::move(b), 1, kite);
        return true;
    }
    }
}

// The pair is congruent by construction; the variants differ in how the three side pairs are
// shown. Joined on side 3, the shared side is the third pair and carries no ticks. The second kind
// leaves exactly one side pair unshown.
bool TrianglePairFigures::makeSSSFigure(MAttemptBudget& budget)
{
    Triangle a, b;
    if (!generalPair(a, b, budget))
        return false;
    const int t = randomInt(0, 1);
    if (!m_request.secondKind) {
        const int variant = randomInt(1, 3);
        figureCode = variant;
        if (variant == 1) { // ticks 1:1 2:2 3:3, side by side
            ticks(a, b, 1, 1);
            ticks(a, b, 2, 2);
            ticks(a, b, 3, 3);
            figure = placeSideBySide(std::move(a), std::move(b));
        } else { // ticks 1:t+1 2:t+2 on side 3, the kite for 3
            // Side 3 belongs to both triangles, so ticks on sides 1 and 2 finish the proof.
            ticks(a, b, 1, t + 1);
            ticks(a, b, 2, t + 2);
            figure = joinAtSide(std::move(a), std::move(b), 3, variant == 3);
        }
        return true;
    }
    const int variant = randomInt(1, 2);
    figureCode = variant;
    ticks(a, b, 1, t + 1);
    if (variant == 1) {
        ticks(a, b, 2, t + 2);
        labelledSideBySide(std::move(a), std::move(b));
        needs(side(3));
    } else {
        // Side 1 is ticked and side 3 is shared, which leaves side 2 as the missing pair.
        labelledSideJoin(std::move(a), std::move(b), 3);
        needs(side(2));
    }
    return true;
}

// The angle at vertex 2 and its sides 1 and 2 are the three parts in every variant. A join
// supplies one of them unmarked: a shared side 2, or the vertical angles at vertex 2.
bool TrianglePairFigures::makeSASFigure(MAttemptBudget& budget)
{
    Triangle a, b;
    if (!generalPair(a, b, budget))
        return false;
    const int t = randomInt(0, 1);
    if (!m_request.secondKind) {
        const int variant = randomInt(1, 5);
        figureCode = variant;
        ticks(a, b, 1, t + 1);
        if (variant == 1) { // ticks 1:t+1 2:t+2, arcs 2:1, side by side
            ticks(a, b, 2, t + 2);
            arcs(a, b, 2, 1);
            figure = placeSideBySide(std::move(a), std::move(b));
        } else if (variant <= 3) { // ticks 1:t+1, arcs 2:1, on side 2
            arcs(a, b, 2, 1, kSmallArc, kLargeArc);
            figure = joinAtSide(std::move(a), std::move(b), 2, variant == 3);
        } else { // ticks 1:t+1 2:t+2, at vertex 2
            ticks(a, b, 2, t + 2);
            figure = joinAtVertex(std::move(a), std::move(b), 2, variant == 5);
        }
        return true;
    }
    const int variant = randomInt(1, 3);
    if (variant == 3) {
        figureCode = 3;
        // Side 1 is ticked and the vertical angles at vertex 2 come from the join, so only side 2
        // is missing.
        ticks(a, b, 1, t + 1);
        labelledVertexJoin(std::move(a), std::move(b), 2);
        needs(side(2));
        return true;
    }
    const int sub = randomInt(1, 2);
    figureCode = secondKindCode(variant, sub);
    if (variant == 1) {
        ticks(a, b, 1, t + 1);
        // Only the second side of the angle completes SAS here. Angle 1 or 3 would also prove
        // congruence, but by ASA or AAS, so it is not offered as an answer.
        if (sub == 1) {
            arcs(a, b, 2, 1);
            needs(side(2));
        } else {
            ticks(a, b, 2, t + 2);
            needs(angle(2));
        }
        labelledSideBySide(std::move(a), std::move(b));
        return true;
    }
    if (sub == 1) {
        // The labelled join chooses the layout itself, so the arcs get different sizes in advance
        // in case they meet.
        arcs(a, b, 2, t + 1, kSmallArc, kLargeArc);
        needs(side(1));
    } else {
        ticks(a, b, 1, t + 1);
        needs(angle(2));
    }
    labelledSideJoin(std::move(a), std::move(b), 2);
    return true;
}

// Side 2 is the known side and angle 1, opposite it, is among the two angles in the first-kind
// variants; that keeps the side from lying between the angles, which would be ASA.
bool TrianglePairFigures::makeAASFigure(MAttemptBudget& budget)
{
    Triangle a, b;
    if (!generalPair(a, b, budget))
        return false;
    const int t = randomInt(0, 1);
    if (!m_request.secondKind) {
        const int variant = randomInt(1, 7);
        figureCode = variant;
        if (variant == 1) { // ticks 2:t+1, arcs 1:1 2:2, side by side
            ticks(a, b, 2, t + 1);
            arcs(a, b, 1, 1);
            arcs(a, b, 2, 2);
            figure = placeSideBySide(std::move(a), std::move(b));
        } else if (variant <= 3) { // arcs 1:1 2:2 on side 2
            arcs(a, b, 1, 1);
            arcs(a, b, 2, 2);
            figure = joinAtSide(std::move(a), std::move(b), 2, variant == 3);
        } else if (variant <= 5) { // ticks 2:t+1, arcs 1:1, at vertex 2
            // The vertical angles at vertex 2 are the second angle pair, so only angle 1 has an
            // arc.
            ticks(a, b, 2, t + 1);
            arcs(a, b, 1, 1);
            figure = joinAtVertex(std::move(a), std::move(b), 2, variant == 5);
        } else { // ticks 2:t+1, arcs 2:1, at vertex 1
            ticks(a, b, 2, t + 1);
            arcs(a, b, 2, 1);
            figure = joinAtVertex(std::move(a), std::move(b), 1, variant == 7);
        }
        return true;
    }
    const int variant = randomInt(1, 3);
    if (variant == 3) {
        figureCode = 3;
        ticks(a, b, 2, t + 1);
        labelledVertexJoin(std::move(a), std::move(b), 2);
        needs(angle(1));
        return true;
    }
    // Side by side there are three ways to leave out a part; on the shared side there are two,
    // because that side can't be the missing one.
    const int sub = randomInt(1, variant == 1 ? 3 : 2);
    figureCode = secondKindCode(variant, sub);
    if (variant == 1) {
        // With side 2 and angle 2 shown, only angle 1 gives AAS, as angle 3 would enclose side 2
        // and give ASA. With angle 1 shown, either remaining angle gives AAS. With angles 1 and 2
        // shown, side 2 or 3 fits, but side 1 lies between them.
        if (sub == 1) {
            ticks(a, b, 2, t + 1);
            arcs(a, b, 2, 1);
            needs(angle(1));
        } else if (sub == 2) {
            ticks(a, b, 2, t + 1);
            arcs(a, b, 1, 1);
            needsEither(angle(2), angle(3));
        } else {
            arcs(a, b, 1, t + 1);
            arcs(a, b, 2, t + 2);
            needsEither(side(2), side(3));
        }
        labelledSideBySide(std::move(a), std::move(b));
        return true;
    }
    // The shared side 2 replaces the ticks of the side-by-side figures; the missing angles follow
    // the same reasoning.
    if (sub == 1) {
        arcs(a, b, 2, t + 1, kLargeArc, kSmallArc);
        needs(angle(1));
    } else {
        arcs(a, b, 1, t + 1, kLargeArc, kSmallArc);
        needsEither(angle(2), angle(3));
    }
    labelledSideJoin(std::move(a), std::move(b), 2);
    return true;
}

// Side 1 with the angles at its two ends, vertices 1 and 2, is the set in every variant. A join on
// side 1 supplies the side, and one at vertex 2 supplies that angle.
bool TrianglePairFigures::makeASAFigure(MAttemptBudget& budget)
{
    Triangle a, b;
    if (!generalPair(a, b, budget))
        return false;
    const int t = randomInt(0, 1);
    if (!m_request.secondKind) {
        const int variant = randomInt(1, 5);
        figureCode = variant;
        if (variant == 1) { // ticks 1:t+1, arcs 1:1 2:2, side by side
            ticks(a, b, 1, t + 1);
            arcs(a, b, 1, 1);
            arcs(a, b, 2, 2);
            figure = placeSideBySide(std::move(a), std::move(b));
        } else if (variant == 2) { // arcs 1:1 2:2 on side 1
            arcs(a, b, 1, 1);
            arcs(a, b, 2, 2);
            figure = joinAtSide(std::move(a), std::move(b), 1, false);
        } else if (variant == 3) { // the same as a kite, the meeting arcs told apart by size
            arcs(a, b, 1, 1, kSmallArc, kLargeArc);
            arcs(a, b, 2, 2, kSmallArc, kLargeArc);
            figure = joinAtSide(std::move(a), std::move(b), 1, true);
        } else { // ticks 1:t+1, arcs 1:1, at vertex 2
            ticks(a, b, 1, t + 1);
            arcs(a, b, 1, 1);
            figure = joinAtVertex(std::move(a), std::move(b), 2, variant == 5);
        }
        return true;
    }
    const int variant = randomInt(1, 3);
    // Side 1 is shared and angle 2 marked, so the angle at the other end of the side is the only
    // part that gives ASA.
    if (variant == 2) {
        figureCode = 2;
        arcs(a, b, 2, 1, kSmallArc, kLargeArc);
        labelledSideJoin(std::move(a), std::move(b), 1);
        needs(angle(1));
        return true;
    }
    const int sub = randomInt(1, 2);
    figureCode = secondKindCode(variant, sub);
    if (variant == 1) {
        if (sub == 1) {
            arcs(a, b, 1, 1);
            arcs(a, b, 2, 2);
            needs(side(1));
        } else {
            ticks(a, b, 1, t + 1);
            arcs(a, b, 1, 1);
            needs(angle(2));
        }
        labelledSideBySide(std::move(a), std::move(b));
        return true;
    }
    // The vertical angles at vertex 2 are one end of side 1. Either angle 1 is marked and the side
    // is missing, or the side is ticked and angle 1 is missing.
    if (sub == 1) {
        arcs(a, b, 1, t + 1);
        needs(side(1));
    } else {
        ticks(a, b, 1, t + 1);
        needs(angle(1));
    }
    labelledVertexJoin(std::move(a), std::move(b), 2);
    return true;
}

// Needs the hypotenuse, side 2, and one leg, besides the right angles. A shared side can stand for
// either of them, and a join at vertex 1 makes the right angles vertical, so one bracket serves
// both.
bool TrianglePairFigures::makeHLFigure(MAttemptBudget& budget)
{
    Triangle a, b;
    if (!rightPair(a, b, budget))
        return false;
    const int t = randomInt(0, 1);
    if (!m_request.secondKind) {
        const int variant = randomInt(1, 7);
        figureCode = variant;
        if (variant == 1) { // ticks 1:t+1 2:t+2, side by side
            ticks(a, b, 1, t + 1);
            ticks(a, b, 2, t + 2);
            bracket(b);
            figure = placeSideBySide(std::move(a), std::move(b));
        } else if (variant <= 3) { // ticks 2:t+1 on side 1; in the kite one bracket shows both
            ticks(a, b, 2, t + 1);
            if (variant == 2)
                bracket(b);
            figure = joinAtSide(std::move(a), std::move(b), 1, variant == 3);
        } else if (variant <= 5) { // ticks 3:t+1 on side 2
            // Vertex 1 is not on the shared hypotenuse, so the right angles stand at separate
            // corners and triangle 2 needs its own bracket even in the kite.
            ticks(a, b, 3, t + 1);
            bracket(b);
            figure = joinAtSide(std::move(a), std::move(b), 2, variant == 5);
        } else { // ticks 1:t+1 2:t+2, at vertex 1
            ticks(a, b, 1, t + 1);
            ticks(a, b, 2, t + 2);
            figure = joinAtVertex(std::move(a), std::move(b), 1, variant == 7);
        }
        return true;
    }
    const int variant = randomInt(1, 3);
    if (variant == 2) {
        figureCode = 2;
        // The shared leg is side 1, so the hypotenuse is missing. Triangle 2's bracket has to wait
        // until the join has decided the layout.
        labelledSideJoin(std::move(a), std::move(b), 1);
        bracketSecondUnlessMirrored();
        needs(side(2));
        return true;
    }
    const int sub = randomInt(1, 2);
    figureCode = secondKindCode(variant, sub);
    // With a leg shown only the hypotenuse gives HL, since the other leg would make it LL. With
    // the hypotenuse shown, either leg will do.
    if (sub == 1) {
        ticks(a, b, 1, t + 1);
        needs(side(2));
    } else {
        ticks(a, b, 2, t + 2);
        needsEither(side(1), side(3));
    }
    if (variant == 1) {
        bracket(b);
        labelledSideBySide(std::move(a), std::move(b));
    } else {
        labelledVertexJoin(std::move(a), std::move(b), 1);
    }
    return true;
}

// The legs are sides 1 and 3, with the right angle between them. The join on side 3 shares one
// leg, and the join at vertex 1 brings the two right angles together.
bool TrianglePairFigures::makeLLFigure(MAttemptBudget& budget)
{
    Triangle a, b;
    if (!rightPair(a, b, budget))
        return false;
    const int t = randomInt(0, 1);
    if (!m_request.secondKind) {
        const int variant = randomInt(1, 5);
        figureCode = variant;
        ticks(a, b, 1, t + 1);
        if (variant == 1) { // ticks 1:t+1 3:t+2, side by side
            ticks(a, b, 3, t + 2);
            bracket(b);
            figure = placeSideBySide(std::move(a), std::move(b));
        } else if (variant <= 3) { // ticks 1:t+1 on side 3
            if (variant == 2)
                bracket(b);
            figure = joinAtSide(std::move(a), std::move(b), 3, variant == 3);
        } else { // ticks 1:t+1 3:t+2, at vertex 1
            ticks(a, b, 3, t + 2);
            figure = joinAtVertex(std::move(a), std::move(b), 1, variant == 5);
        }
        return true;
    }
    const int variant = randomInt(1, 3);
    figureCode = variant;
    if (variant == 1) {
        ticks(a, b, 1, t + 1);
        bracket(b);
        labelledSideBySide(std::move(a), std::move(b));
        needs(side(3));
    } else if (variant == 2) {
        // Side 3 is shared without a mark, so side 1 is the missing leg.
        labelledSideJoin(std::move(a), std::move(b), 3);
        bracketSecondUnlessMirrored();
        needs(side(1));
    } else {
        ticks(a, b, 1, t + 1);
        labelledVertexJoin(std::move(a), std::move(b), 1);
        needs(side(3));
    }
    return true;
}

// Combines the hypotenuse, side 2, with an acute angle. This also stands in for AAS, because the
// right angle is the second angle and the hypotenuse does not lie between the two.
bool TrianglePairFigures::makeHAFigure(MAttemptBudget& budget)
{
    Triangle a, b;
    if (!rightPair(a, b, budget))
        return false;
    const int t = randomInt(0, 1);
    if (!m_request.secondKind) {
        const int variant = randomInt(1, 7);
        figureCode = variant;
        if (variant == 1) { // ticks 2:t+1, arcs 2:1, side by side
            ticks(a, b, 2, t + 1);
            arcs(a, b, 2, 1);
            bracket(b);
            figure = placeSideBySide(std::move(a), std::move(b));
        } else if (variant <= 3) { // arcs 2:1 on side 2, told apart by size in the kite
            // The arcs at vertex 2 meet only in the kite, so only there do they need different
            // sizes.
            if (variant == 2)
                arcs(a, b, 2, 1);
            else
                arcs(a, b, 2, 1, kSmallArc, kLargeArc);
            bracket(b);
            figure = joinAtSide(std::move(a), std::move(b), 2, variant == 3);
        } else if (variant <= 5) { // ticks 2:t+1, at vertex 2
            // The vertical angles at vertex 2 supply the acute angle, so it has no arc.
            ticks(a, b, 2, t + 1);
            bracket(b);
            figure = joinAtVertex(std::move(a), std::move(b), 2, variant == 5);
        } else { // ticks 2:t+1, arcs 2:1, at vertex 1
            ticks(a, b, 2, t + 1);
            arcs(a, b, 2, 1);
            figure = joinAtVertex(std::move(a), std::move(b), 1, variant == 7);
        }
        return true;
    }
    const int variant = randomInt(1, 3);
    // The acute angles are vertical here, so just the hypotenuse is missing.
    if (variant == 2) {
        figureCode = 2;
        bracket(b);
        labelledVertexJoin(std::move(a), std::move(b), 2);
        needs(side(2));
        return true;
    }
    if (variant == 3) {
        figureCode = 3;
        arcs(a, b, 2, t + 1);
        labelledVertexJoin(std::move(a), std::move(b), 1);
        needs(side(2));
        return true;
    }
    const int sub = randomInt(1, 2);
    figureCode = secondKindCode(1, sub);
    // Given the acute angle, only the hypotenuse gives HA, as a leg would give LA. Given the
    // hypotenuse, either acute angle completes the proof.
    if (sub == 1) {
        arcs(a, b, 2, 1);
        needs(side(2));
    } else {
        ticks(a, b, 2, t + 1);
        needsEither(angle(2), angle(3));
    }
    bracket(b);
    labelledSideBySide(std::move(a), std::move(b));
    return true;
}

bool TrianglePairFigures::makeLAFigure(int method, MAttemptBudget& budget)
{
    Triangle a, b;
    if (!rightPair(a, b, budget))
        return false;
    const int t = randomInt(0, 1);
    if (!m_request.secondKind) {
        // Standing in for AAS or ASA, only the variants that prove that method.
        auto suits = [method](int v) {
            if (method == AAS)
                return v == 4 || v == 5 || v == 6 || v == 7 || v == 10 || v == 11;
            if (method == ASA)
                return v <= 3 || v == 8 || v == 9 || v == 10 || v == 11;
            return v <= 11;
        };
        int variant = 0;
        // Redraws until a variant suits the method, which keeps the accepted variants equally
        // likely. Each try costs the budget one attempt, so false is possible here even after a
        // pair was made.
        while (variant == 0 || !suits(variant)) {
            if (!budget.spend())
                return false;
            variant = randomInt(1, 13);
        }
        figureCode = variant;
        // The marked leg: side 1 lies between the right angle and vertex 2, side 3 does not.
        int d = (variant == 6 || variant == 7 || variant == 10 || variant == 11) ? 1 : 3;
        if (method == AAS)
            d = 3;
        else if (method == ASA)
            d = 1;
        if (variant == 1) { // ticks 1:t+1, arcs 2:1, side by side
            ticks(a, b, 1, t + 1);
            arcs(a, b, 2, 1);
            bracket(b);
            figure = placeSideBySide(std::move(a), std::move(b));
        } else if (variant <= 3) { // arcs 2:t+1 on side 1, told apart by size in the kite
            if (variant == 2) {
                arcs(a, b, 2, t + 1);
                bracket(b);
            } else {
                arcs(a, b, 2, t + 1, kSmallArc, kLargeArc);
            }
            figure = joinAtSide(std::move(a), std::move(b), 1, variant == 3);
        } else if (variant <= 5) { // arcs 2:t+1 on side 3
            arcs(a, b, 2, t + 1);
            if (variant == 4)
                bracket(b);
            figure = joinAtSide(std::move(a), std::move(b), 3, variant == 5);
        } else if (variant <= 9) { // ticks d:t+1, at vertex 2
            ticks(a, b, d, t + 1);
            bracket(b);
            figure = joinAtVertex(std::move(a), std::move(b), 2, variant == 7 || variant == 9);
        } else { // ticks d:t+1, arcs 2:1, at vertex 1
            ticks(a, b, d, t + 1);
            arcs(a, b, 2, 1);
            figure = joinAtVertex(std::move(a), std::move(b), 1, variant == 11 || variant == 13);
        }
        if (method == LA) {
            // LA is always one of the general methods too, and the leg's place tells which.
            // Variant 6 marks side 1, between the right angle and vertex 2, so ASA; variant 8
            // marks side 3, so AAS.
            const bool legBetween = variant <= 3 || (variant >= 6 && d == 1);
            alsoValidMethod = legBetween ? ASA : AAS;
        }
        return true;
    }
    const int variant = randomInt(1, 4);
    // The shared leg and the right angles are known, so either acute angle completes LA.
    if (variant == 2) {
        figureCode = 2;
        labelledSideJoin(std::move(a), std::move(b), 1);
        bracketSecondUnlessMirrored();
        needsEither(angle(2), angle(3));
        return true;
    }
    // The vertical angles at vertex 2 give the acute angle, so either leg completes LA.
    if (variant == 3) {
        figureCode = 3;
        bracket(b);
        labelledVertexJoin(std::move(a), std::move(b), 2);
        needsEither(side(1), side(3));
        return true;
    }
    const int sub = randomInt(1, 2);
    figureCode = secondKindCode(variant, sub);
    if (sub == 1) {
        arcs(a, b, 2, t + 1);
        needsEither(side(1), side(3));
    } else {
        ticks(a, b, 1, t + 1);
        needsEither(angle(2), angle(3));
    }
    // Side by side both right angles need a bracket; joined at vertex 1 they are vertical and the
    // first one is enough.
    if (variant == 1) {
        bracket(b);
        labelledSideBySide(std::move(a), std::move(b));
    } else {
        labelledVertexJoin(std::move(a), std::move(b), 1);
    }
    return true;
}
