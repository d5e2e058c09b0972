/*
 * Builds a circle cut by three to five radii and asks for a central angle, an arc or x.
 * buildQuestion fixes the kind of unknown, the number of angles and the letters, then repeats
 * makeFigureAttempt until a figure passes or the budget runs out. An attempt runs one layout,
 * which places the radii first, then marks congruent angles, then adds labels. Per-angle arrays
 * record what has been given, and rebuild tells the attempt to drop its figure. Angle i runs from
 * radius end i to the next in falling direction; letter 0 is the centre and letter i + 1 is end i.
 */
#include "MArcsCentralAnglesGenerator.h"

#include "Angles.h"
#include "IdentityPacking.h"
#include "LabelInk.h"
#include "LabelMakers.h"
#include "MAttemptBudget.h"
#include "MCircle.h"
#include "MExpQuestion.h"
#include "MFigureColours.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MMathObject.h"
#include "MShape.h"
#include "MSimpleArc.h"
#include "MVector.h"
#include "MVerticalList.h"
#include "NotationBuilders.h"
#include "NumericHelpers.h"
#include "OrderingHelpers.h"
#include "PointPrimitives.h"
#include "RandomLettersAndValues.h"
#include "RandomLinearForms.h"
#include "RandomNumbers.h"
#include "RandomPointNames.h"
#include "ThreadShuffle.h"
#include "TopicQuestions.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

M_IMPLEMENT_SERIAL(MArcsCentralAnglesGenerator, "CObject", 1)

namespace {

// How far a label's printed ink stands off any stroke of the figure, beyond the stroke's pen.
constexpr double kInkClearance = 10;

const int kLabelPoints = 9;
const double kAngleLabelRadius = 30;
// How far a point's letter stands off the end of its radius.
const double kLetterDistance = 30;
// A right angle given as a bracket instead of "90°" adds this to the label fingerprint.
const quint32 kBracketHash = 12345;
const int kLinearSpread = 12;
// Five random central angles with a congruent pair pass about one draw in 120, and a figure
// whose labels collide draws them again: more than the kit's usual budget, still bounded.
const int kAttempts = 10000;
// A label box must keep this far from the centre: clear of its dot (72 units across).
const double kCentreClearance = 40;

const char kMeasureDirections[] =
    "Find the measure of the arc or central angle indicated.  Assume that lines which appear to "
    "be diameters are actual diameters.";
const char kSolveDirections[] =
    "Solve for [x].  Assume that lines which appear to be diameters are actual diameters.";

MMathList degreesList(int value)
{
    MMathList list;
    list.append(MMathObject(MExpression(value)));
    list.append(MMathObject(CString("°")));
    return list;
}

MLabel plainLabel(const MMathList& content)
{
    return MLabel(content, MPoint(0, 0), MLabel::Centred, CString());
}

// The label gets its content and font size from the expression itself, while plainLabel wraps a
// list that is already built.
MLabel expressionLabel(const MExpression& e)
{
    MLabel label;
    e.makeLabel(label, 0, kLabelPoints);
    return label;
}

// Whether an arc mark of the figure runs through the box (a little widened), tried every degree.
bool arcCrossesBox(const MSimpleArc& arc, int minX, int maxX, int minY, int maxY)
{
    const double margin = 2;
    // Brings the sweep into one turn above 0. An arc from 350 to 20 gives -330 and then 30; equal
    // ends give 0, which is taken as the full circle.
    double sweep = std::fmod(arc.endAngle() - arc.startAngle(), 360.0);
    if (sweep <= 0)
        sweep += 360;
    for (double t = 0; t <= sweep; t += 1) {
        const double a = (arc.startAngle() + t) * M_PI / 180;
        const double x = arc.center().x + arc.radius() * std::cos(a);
        const double y = arc.center().y + arc.radius() * std::sin(a);
        if (x > minX - margin && x < maxX + margin && y > minY - margin && y < maxY + margin)
            return true;
    }
    return false;
}

void collectArcs(const MShape& shape, std::vector<const MSimpleArc*>& arcs)
{
    // Arcs may sit inside nested shapes, hence the recursion. The pointers collected are borrowed,
    // so they hold only while the figure lives.
    for (int i = 0; i < shape.count(); ++i) {
        const MGeometryElement* element = shape.elementAt(i);
        if (auto* arc = dynamic_cast<const MSimpleArc*>(element))
            arcs.push_back(arc);
        else if (auto* inner = dynamic_cast<const MShape*>(element))
            collectArcs(*inner, arcs);
    }
}

// Labels a congruence mark runs through read badly; the shape's own crossing test does not see
// them.
bool labelsClearOfArcs(const MShape& shape, const std::vector<const MSimpleArc*>& arcs)
{
    bool clear = true;
    forEachLeaf(shape, [&](const MGeometryElement& element) {
        const auto* label = dynamic_cast<const MLabel*>(&element);
        int minX = 0, maxX = 0, minY = 0, maxY = 0;
        // Once a collision is found the remaining elements are passed over, and a label that
        // reports no bounds counts as clear.
        if (!clear || !label || !label->bounds(0, 0, minX, maxX, minY, maxY, false))
            return;
        for (const MSimpleArc* arc : arcs) {
            if (arcCrossesBox(*arc, minX, maxX, minY, maxY))
                clear = false;
        }
    });
    return clear;
}

} // namespace

MArcsCentralAnglesGenerator::MArcsCentralAnglesGenerator() = default;

MArcsCentralAnglesGenerator::~MArcsCentralAnglesGenerator() = default;

void MArcsCentralAnglesGenerator::applyConsistencyRules()
{
    // For complexity 0 the given side follows from find. labelGivenAndUnknown puts the "?" on the
    // side that is not given and looks only at given, so the two options have to agree.
    if (complexity == 0)
        given = MArcsCentralAnglesOptions::givenForSimpleFind(find);
}

int MArcsCentralAnglesGenerator::roundedMeasure(int index) const
{
    // Labels, relations and answers all use this whole number, so a figure drawn a hair off, such
    // as 180.01, still counts as 180.
    return roundToInt(centralAngles[index].measure());
}

// ---- Central angles and radii ----

void MArcsCentralAnglesGenerator::setUpCentralAngles()
{
    // Turns the directions into one falling sequence, so that neighbouring differences are the
    // angle sizes. Ends at 90, 30, 270 and 210 become 90, 30, -90 and -150.
    double directions[kMaxAngles] = {};
    for (int i = 0; i < angleCount; ++i) {
        double d = MVector(radiusEnds[i]).angle();
        if (i == 0) {
            d = normalizeDegrees(d);
        } else {
            while (d > directions[i - 1])
                d -= 360;
        }
        directions[i] = d;
    }
    // The closing angle runs from the last radius end round to the first.
    double first = directions[0];
    // In that example the first end comes round again at -270, which makes the closing angle -150
    // + 270 = 120.
    while (first > directions[angleCount - 1])
        first -= 360;
    for (int i = 0; i < angleCount; ++i) {
        const double next = i + 1 < angleCount ? directions[i + 1] : first;
        // Three points name two angles, one below and one above 180; the last argument is 1 when
        // the wide one is meant.
        centralAngles[i] =
            MThreePointAngle(radiusEnds[i], MPoint(0, 0), radiusEnds[(i + 1) % angleCount],
                             directions[i] - next > 180 ? 1 : 0);
    }
}

void MArcsCentralAnglesGenerator::addRadii()
{
    // The ends are lettered only for the complexities whose statement names the unknown by its
    // letters.
    const bool letters = options->complexity == 1 || options->complexity == 3;
    for (int i = 0; i < angleCount; ++i) {
        auto* segment = new MLineSegment(MPoint(0, 0), radiusEnds[i], CString());
        if (letters) {
            std::unique_ptr<MLabel> letter(
                makeItalicLabel(pointLetters().charAt(i + 1), kLabelPoints, MFigureColours::Black));
            segment->addEndLabel(*letter, kLetterDistance, MLabel::ModeBySide, CString());
        }
        figure->addElement(segment);
    }
    if (auto* circle = dynamic_cast<MCircle*>(figure.get()))
        circle->addCenterPoint(CString());
}

void MArcsCentralAnglesGenerator::placeRadiusEnds(const double* degrees)
{
    auto circle = std::make_unique<MCircle>(MPoint(0, 0), radius, CString());
    // The order matters: the angles are worked out from the ends, and the radii are added to the
    // new figure. Marks and labels need both, so a layout calls this before either.
    for (int i = 0; i < angleCount; ++i)
        radiusEnds[i] = circle->pointAtAngle(degrees[i]);
    figure = std::move(circle);
    setUpCentralAngles();
    addRadii();
}

void MArcsCentralAnglesGenerator::markCongruent(int index, double factor)
{
    // The radius that comes back is kept so that labelAngle can place its label beyond the mark; a
    // mark added after the label would not be allowed for.
    markRadius[index] =
        figure->addAngleArcsFor(1, centralAngles[index], 0, factor, CString(), MFigureColours::Red);
}

void MArcsCentralAnglesGenerator::addCentreLetter()
{
    // The centre letter is needed only where the unknown is named as an angle, with the centre as
    // its middle letter.
    if (!(options->complexity == 1 || options->complexity == 3) || findKind != 0)
        return;
    int measures[kMaxAngles] = {};
    int order[kMaxAngles] = {};
    for (int i = 0; i < angleCount; ++i)
        measures[i] = roundedMeasure(i);
    sortedOrder(order, measures, angleCount);
    MThreePointAngle chosen;
    bool found = false;
    // Looks for an angle whose inside is still free of a label, from the end of the sorted order.
    // A right angle shown by a bracket is not recorded as labelled, so it may take the letter.
    for (int k = angleCount - 1; k >= 0 && !found; --k) {
        if (!angleLabelled[order[k]]) {
            chosen = centralAngles[order[k]];
            found = true;
        }
    }
    if (!found) {
        // With a label in each angle, any two neighbouring radii will do; labelsStandClear then
        // judges the result.
        const int d = randomInt(0, angleCount - 1);
        chosen = MThreePointAngle(radiusEnds[d], MPoint(0, 0), radiusEnds[(d + 1) % angleCount], 0);
    }
    std::unique_ptr<MLabel> letter(
        makeItalicLabel(pointLetters().charAt(0), kLabelPoints, MFigureColours::Black));
    figure->addAngleLabelFor(*letter, chosen, kAngleLabelRadius, MLabel::ModeBySide, CString(), 0);
}

// ---- Labelling primitives ----

void MArcsCentralAnglesGenerator::labelAngle(int index, const MLabel& label, bool isGiven)
{
    angleLabelled[index] = 1;
    // Known covers measures stated in x as well as in degrees. Labels of a related pair are not
    // passed as given, so chooseUnknown may still ask for one of those angles.
    if (isGiven)
        measureKnown[index] = angleGiven[index] = 1;
    // Angles add to the fingerprint and arcs subtract from it, so the same text on an angle and on
    // an arc counts differently. Unsigned arithmetic wraps, and the order of labelling has no
    // effect.
    labelHash += quint32(label.content().hashValue());
    // A label stands beyond its angle's congruence mark rather than on it.
    figure->addAngleLabelFor(label, centralAngles[index], markRadius[index] + kAngleLabelRadius,
                             MLabel::ModeInAngle, CString(), 0);
}

void MArcsCentralAnglesGenerator::labelArc(int index, const MLabel& label, bool isGiven)
{
    if (isGiven)
        measureKnown[index] = arcGiven[index] = 1;
    const MThreePointAngle& angle = centralAngles[index];
    const MVector bisector = angle.bisector().normalized();
    // An arm of the angle is a radius, so going its length along the bisector lands on the middle
    // of the arc.
    const double reach = MVector(angle.vertex, angle.armA).length();
    const MPoint middle = angle.vertex + bisector * reach;
    labelHash -= quint32(label.content().hashValue());
    figure->addLabelAtPoint(label, middle, bisector, 0, MLabel::ModeAlong, CString());
}

void MArcsCentralAnglesGenerator::labelAngleOrArc(int index, const MLabel& label, bool isGiven)
{
    // A given of 0 means the angle, 1 the arc, and 2 a fresh coin toss for each label.
    if (options->given == 0 || (options->given == 2 && percentChance(50)))
        labelAngle(index, label, isGiven);
    else
        labelArc(index, label, isGiven);
}

void MArcsCentralAnglesGenerator::labelAngleMeasure(int index)
{
    labelAngle(index, plainLabel(makeIntegerMathList(roundedMeasure(index), true, kLabelPoints)),
               true);
}

void MArcsCentralAnglesGenerator::labelArcMeasure(int index)
{
    labelArc(index, plainLabel(makeIntegerMathList(roundedMeasure(index), true, kLabelPoints)),
             true);
}

void MArcsCentralAnglesGenerator::labelGivenMeasure(int index)
{
    const int m = roundedMeasure(index);
    // With a given of 0 a right angle gets the bracket. With 2 it gets it half the time; otherwise
    // labelAngleOrArc tosses again, so the written measure is as likely on the angle as on the
    // arc.
    if (m == 90 && (options->given == 0 || (options->given == 2 && percentChance(50)))) {
        labelHash += kBracketHash;
        measureKnown[index] = angleGiven[index] = 1;
        figure->addRightAngleBracket(centralAngles[index], 1.0, MFigureColours::Red, CString());
        return;
    }
    labelAngleOrArc(index, plainLabel(makeIntegerMathList(m, true, kLabelPoints)), true);
}

MExpression MArcsCentralAnglesGenerator::expressionForAngle(int index)
{
    const bool positive = percentChance(50);
    // The value of x and the measure go in together, so that the expression can be built to match
    // the measure: with x = 5, an angle of 60 could read 10x + 10.
    return randomLinearExpression(MExpression("x"), xValue, roundedMeasure(index), kLinearSpread,
                                  positive);
}

void MArcsCentralAnglesGenerator::labelAngleWithX(int index)
{
    labelAngle(index, expressionLabel(expressionForAngle(index)), true);
}

void MArcsCentralAnglesGenerator::labelArcWithX(int index)
{
    labelArc(index, expressionLabel(expressionForAngle(index)), true);
}

void MArcsCentralAnglesGenerator::labelAngleOrArcWithX(int index)
{
    labelAngleOrArc(index, expressionLabel(expressionForAngle(index)), true);
}

bool MArcsCentralAnglesGenerator::labelPairWithX(int first, int second, const CString& relation)
{
    const int mA = roundedMeasure(first);
    const int mB = roundedMeasure(second);
    CString stated = relation;
    // A relation is an expression that is zero at the true measures. The default states the sum:
    // 70 and 110 give "A+B-180".
    if (stated.isEmpty())
        stated.format("A+B-%i", mA + mB);
    MExpression eA, eB;
    if (!randomLinearForms(MExpression("x"), xExpression, MExpression(mA), MExpression(mB), &eA,
                           &eB, 0, MExpression(stated.text()), -1))
        return false;
    // The labels are added only when both expressions exist, so a failure leaves the figure as it
    // was.
    labelAngleOrArc(first, expressionLabel(eA), false);
    labelAngleOrArc(second, expressionLabel(eB), false);
    return true;
}

bool MArcsCentralAnglesGenerator::labelGivenAndUnknown(int index)
{
    // The side is tossed once for both labels. Two separate tosses could put the given and the
    // unknown on the same angle or the same arc.
    const bool givenIsAngle = options->given == 0 || (options->given == 2 && percentChance(50));
    switch (kind) {
    case 0: {
        const MLabel unknown("?", MPoint(0, 0), MLabel::Centred, CString());
        if (givenIsAngle) {
            labelAngleMeasure(index);
            labelArc(index, unknown, true);
        } else {
            labelArcMeasure(index);
            labelAngle(index, unknown, true);
        }
        return true;
    }
    case 2:
        if (givenIsAngle) {
            labelAngleMeasure(index);
            labelArcWithX(index);
        } else {
            labelArcMeasure(index);
            labelAngleWithX(index);
        }
        return true;
    case 3: {
        // A central angle and its arc have equal measures, so the two expressions are tied by
        // "A-B" and setting them equal gives x.
        const int m = roundedMeasure(index);
        MExpression e1, e2;
        if (!randomLinearForms(MExpression("x"), xExpression, MExpression(m), MExpression(m), &e1,
                               &e2, 0, MExpression("A-B"), -1))
            return false;
        if (givenIsAngle) {
            labelAngle(index, expressionLabel(e1), true);
            labelArc(index, expressionLabel(e2), true);
        } else {
            labelArc(index, expressionLabel(e1), true);
            labelAngle(index, expressionLabel(e2), true);
        }
        return true;
    }
    // Kind 1 has no given and unknown on one angle; the false makes givenAndUnknown ask for a
    // rebuild.
    default:
        return false;
    }
}

void MArcsCentralAnglesGenerator::labelOneMoreWithX(MAttemptBudget& budget)
{
    // All five indices are shuffled, and firstWhere passes over those the figure does not have, so
    // the angle found is still a random one.
    int order[kMaxAngles] = {0, 1, 2, 3, 4};
    shuffleIntsOnThread(order, kMaxAngles);
    auto firstWhere = [&](auto wanted) {
        for (int k : order) {
            if (k < angleCount && wanted(k))
                return k;
        }
        return -1;
    };
    while (budget.spend()) {
        // Mostly an angle with nothing known is labelled. The two rarer picks put x on the arc of
        // a given angle or in the angle of a given arc. A pick with no match is drawn again at the
        // budget's expense.
        const int c = weightedPick3(80, 10);
        if (c == 0) {
            const int k = firstWhere([this](int i) { return !measureKnown[i]; });
            if (k >= 0) {
                labelAngleOrArcWithX(k);
                return;
            }
        } else if (c == 1) {
            const int k = firstWhere([this](int i) { return angleGiven[i] && !arcGiven[i]; });
            if (k >= 0) {
                labelArcWithX(k);
                return;
            }
        } else {
            const int k = firstWhere([this](int i) { return arcGiven[i] && !angleGiven[i]; });
            if (k >= 0) {
                labelAngleWithX(k);
                return;
            }
        }
    }
    rebuild = 1;
}

void MArcsCentralAnglesGenerator::labelFirstFreeWithX()
{
    int order[kMaxAngles] = {0, 1, 2, 3, 4};
    // Shuffling only the first angleCount entries keeps them valid indices. The callers have given
    // at most two of the five angles, so a free one is left.
    shuffleIntsOnThread(order, angleCount);
    for (int i = 0; i < angleCount; ++i) {
        if (!measureKnown[order[i]]) {
            labelAngleOrArcWithX(order[i]);
            return;
        }
    }
}

// ---- The unknown ----

void MArcsCentralAnglesGenerator::chooseUnknown()
{
    struct Candidate
    {
        CString letters;
        int measure;
    };
    // A candidate is a run of d neighbouring angles starting at angle i. Five angles have 5 * 4 =
    // 20 such runs, so neither array can overflow.
    const int kMaxCandidates = 20;
    Candidate angles[kMaxCandidates];
    Candidate arcs[kMaxCandidates];
    int angleCandidates = 0, arcCandidates = 0;
    for (int i = 0; i < angleCount; ++i) {
        for (int d = 1; d < angleCount; ++d) {
            // A single angle that is already known would give its answer away. Longer runs stay
            // in, since their parts have to be added.
            if (d == 1 && measureKnown[i])
                continue;
            int g = 0;
            for (int k = 0; k < d; ++k)
                g += roundedMeasure((i + k) % angleCount);
            const int start = i + 1;
            const int end = cycleIndex(i, d + 1, angleCount);
            // The two arcs of a semicircle share their ends and their measure, so two letters
            // could not tell them apart.
            if (g == 180)
                continue;
            if (g > 180) {
                // A major arc needs a lettered point between its ends; a single central angle
                // has none.
                if (!options->useBigAngles || d < 2 || arcCandidates >= kMaxCandidates)
                    continue;
                // Takes a letter halfway along the run. With five angles, i = 0 and d = 3 the ends
                // are letters 1 and 4 and the middle is (3 + 0 + 2) / 2 = 2.
                const int middle = cycleIndex((d + 2 * i + 2) / 2, 0, angleCount);
                arcs[arcCandidates++] = {threeLetterName(pointLetters(), start, middle, end), g};
                continue;
            }
            if (arcCandidates < kMaxCandidates)
                arcs[arcCandidates++] = {twoLetterName(pointLetters(), start, end), g};
            if (angleCandidates < kMaxCandidates)
                angles[angleCandidates++] = {threeLetterName(pointLetters(), start, 0, end), g};
        }
    }
    // With nothing to ask, the whole attempt is dropped.
    if (angleCandidates == 0 || arcCandidates == 0) {
        rebuild = 1;
        return;
    }
    if (findKind == 0) {
        const Candidate& c = angles[randomInt(0, angleCandidates - 1)];
        unknownNotation = makeAngleNotation(c.letters, true);
        answerMeasure = c.measure;
    } else {
        const Candidate& c = arcs[randomInt(0, arcCandidates - 1)];
        unknownNotation = makeArcMeasureNotation(c.letters);
        answerMeasure = c.measure;
    }
}

MMathList MArcsCentralAnglesGenerator::unknownNotationFor(int index) const
{
    const int start = index + 1;
    const int end = cycleIndex(index, 2, angleCount);
    if (findKind == 0)
        return makeAngleNotation(threeLetterName(pointLetters(), start, 0, end), true);
    return makeArcMeasureNotation(twoLetterName(pointLetters(), start, end));
}

void MArcsCentralAnglesGenerator::ask(int index)
{
    // Sets the wording and the measure together, so the answer belongs to the angle or arc that is
    // named.
    unknownNotation = unknownNotationFor(index);
    answerMeasure = roundedMeasure(index);
}

void MArcsCentralAnglesGenerator::pair(int first, int second, const CString& relation)
{
    // A failure is only noted here. The layout runs on to its end, and makeFigureAttempt then
    // discards the figure.
    if (!labelPairWithX(first, second, relation))
        rebuild = 1;
}

void MArcsCentralAnglesGenerator::givenAndUnknown(int index)
{
    if (!labelGivenAndUnknown(index))
        rebuild = 1;
}

// ---- The figure layouts ----

void MArcsCentralAnglesGenerator::threeAngleLayout(MAttemptBudget& budget)
{
    // Three radii, two of them forming a diameter, give the angles b, 180 - b and 180. With marks
    // b is 90, which makes the first two congruent.
    const bool marks = marksInForce && kind != 0;
    int b = randomInt(40, 140);
    if (percentChance(50))
        b = roundToMultiple(b, 5);
    if (marks)
        b = 90;
    // The bottom end stays a hair off -90 degrees, so the semicircle is unmistakably the reflex
    // angle while its rounded measure is 180.
    const double degrees[3] = {90, 90.0 - b, -89.99};
    placeRadiusEnds(degrees);
    if (marks) {
        // The two factors differ so that the marks of neighbouring angles do not run together into
        // one arc.
        markCongruent(0, 1.15);
        markCongruent(1, 0.85);
    }
    switch (kind) {
    case 0: {
        const int k = randomInt(0, 1);
        givenAndUnknown(k);
        answerMeasure = roundedMeasure(k);
        break;
    }
    case 1:
        // With marks no number is needed: two equal angles that fill a semicircle are 90 each.
        if (!marks)
            labelGivenMeasure(randomInt(0, 1));
        chooseUnknown();
        break;
    case 2:
        if (marks) {
            labelOneMoreWithX(budget);
        } else if (percentChance(50)) {
            labelGivenMeasure(randomInt(0, 1));
            labelOneMoreWithX(budget);
        } else {
            givenAndUnknown(0);
        }
        break;
    default:
        if (percentChance(50) || b == 90) {
            const int k = randomInt(0, 1);
            givenAndUnknown(k);
            if (percentChance(50))
                ask(k);
            else
                chooseUnknown();
        } else {
            // The default relation applies, because the two angles add up to 180: b = 70 gives 70
            // and 110.
            pair(0, 1);
            chooseUnknown();
        }
        break;
    }
}

void MArcsCentralAnglesGenerator::fourAngleLayout()
{
    // Dealt out so that case 2 puts its given and its x on two different angles.
    int order[4] = {0, 1, 2, 3};
    shuffleIntsOnThread(order, 4);
    int e = randomInt(40, 80);
    if (percentChance(50))
        e = roundToMultiple(e, 5);
    // Two diameters give two pairs of equal angles: e = 60 makes 60, 120, 60 and 120. Any one
    // measure therefore settles the other three.
    const double degrees[4] = {90, 90.0 - e, -90, -90.0 - e};
    placeRadiusEnds(degrees);
    switch (kind) {
    case 0: {
        const int k = randomInt(0, 3);
        givenAndUnknown(k);
        answerMeasure = roundedMeasure(k);
        break;
    }
    case 1:
        labelGivenMeasure(randomInt(0, 3));
        chooseUnknown();
        break;
    case 2:
        labelGivenMeasure(order[0]);
        labelAngleOrArcWithX(order[1]);
        break;
    default:
        // Neighbouring angles add up to 180 and opposite ones are equal, hence the two relations.
        if (percentChance(50))
            pair(0, 1);
        else
            pair(0, 2, "A-B");
        if (percentChance(50))
            ask(randomInt(0, 3));
        else
            chooseUnknown();
        break;
    }
}

void MArcsCentralAnglesGenerator::fiveAngleLayout()
{
    const bool marks = marksInForce && kind != 0;
    const int pattern = randomInt(1, 2);
    int v = randomInt(40, 80);
    // Before rounding, this range leaves at least 40 for the third angle, 180 - v - w.
    int w = randomInt(40, 140 - v);
    if (percentChance(50))
        v = roundToMultiple(v, 5);
    if (percentChance(50))
        w = roundToMultiple(w, 5);
    if (marks) {
        if (pattern == 1) {
            // An even v makes 180 - v divide evenly: 51 becomes 50 and w is 65, so angles 1 and 2
            // are exactly equal.
            v = v / 2 * 2;
            w = (180 - v) / 2;
        } else {
            w = v;
        }
    }
    // Two diameters and one more radius give the angles v, w, 180 - v - w, v and 180 - v. For v =
    // 60 and w = 50 these are 60, 50, 70, 60 and 120, the figures used in the notes below.
    const double degrees[5] = {90, 90.0 - v, 90.0 - v - w, -90, -90.0 - v};
    placeRadiusEnds(degrees);
    if (marks) {
        if (pattern == 1) {
            markCongruent(1, 0.85);
            markCongruent(2, 1.15);
        } else {
            // With w equal to v, angles 0, 1 and 3 all measure v.
            markCongruent(0, 0.85);
            markCongruent(1, 1.15);
            markCongruent(3, 1.0);
        }
        switch (kind) {
        case 1: {
            const int a = randomInt(0, 4);
            labelGivenMeasure(a);
            // The marked partners of the given angle are known too.
            if (pattern == 1) {
                if (a == 1)
                    measureKnown[2] = 1;
                if (a == 2)
                    measureKnown[1] = 1;
            } else {
                if (a == 0 || a == 1)
                    measureKnown[3] = 1;
                if (a == 0 || a == 3)
                    measureKnown[1] = 1;
                if (a == 1 || a == 3)
                    measureKnown[0] = 1;
            }
            chooseUnknown();
            break;
        }
        case 2:
            labelGivenMeasure(randomInt(0, 4));
            labelFirstFreeWithX();
            break;
        default:
            if (pattern == 1) {
                // The two marked halves together equal the opposite angle 4: with v = 50, 2 * 65 -
                // 130 = 0.
                pair(randomInt(1, 2), 4, "2*A-B");
            } else {
                const int first = percentChance(50) ? 3 : 0;
                // Angles 0 and 3 both measure v and angle 4 is 180 - v, so the default sum of 180
                // holds for either.
                pair(first, 4);
            }
            ask(randomInt(0, 4));
            break;
        }
        return;
    }
    switch (kind) {
    case 0: {
        const int k = randomInt(0, 4);
        givenAndUnknown(k);
        answerMeasure = roundedMeasure(k);
        break;
    }
    case 1:
    case 2: {
        // Angle 1 or 2 has to be among the givens, as the other three depend on v alone and would
        // leave w open. The second given is a nonzero step away from the first, so it falls on
        // another angle.
        int s = 0;
        if (percentChance(50)) {
            labelGivenMeasure(1);
            s = randomInt(-1, 3, true) + 1;
        } else {
            labelGivenMeasure(2);
            s = randomInt(-2, 2, true) + 2;
        }
        labelGivenMeasure(s);
        if (kind == 1)
            chooseUnknown();
        else
            labelFirstFreeWithX();
        break;
    }
    default: {
        CString relation;
        switch (randomInt(1, 4)) {
        case 1:
            // Angles 0 and 3 are opposite each other and so equal.
            pair(0, 3, "A-B");
            ask(percentChance(50) ? 0 : 3);
            if (percentChance(30))
                labelGivenMeasure(1);
            break;
        case 2: {
            int t[3] = {1, 2, 3};
            shuffleIntsOnThread(t, 3);
            // Angles 1, 2 and 3 fill a semicircle. With the 60 of angle 3 given, the other two
            // satisfy "A+B-120", as 50 + 70 does.
            const int y = roundedMeasure(t[2]);
            relation.format("A+B-%i", 180 - y);
            pair(t[0], t[1], relation);
            labelGivenMeasure(t[2]);
            if (percentChance(30))
                labelGivenMeasure(4);
            if (percentChance(50))
                chooseUnknown();
            else
                ask(t[randomInt(0, 1)]);
            break;
        }
        case 3: {
            int t[3] = {1, 2, 0};
            if (percentChance(50)) {
                // Angles 1 and 2 together equal the opposite angle 4: 50 + 70 = 120.
                relation.format("A+B-%i", roundedMeasure(4));
                pair(1, 2, relation);
                labelGivenMeasure(4);
            } else {
                // The same fact as a difference, 120 - 50 = 70. The entries of t are reset so that
                // the first two are the pair in x, one of which may be asked for below.
                t[0] = 4;
                t[1] = 1;
                t[2] = 2;
                if (percentChance(50))
                    std::swap(t[1], t[2]);
                relation.format("A-B-%i", roundedMeasure(t[2]));
                pair(4, t[1], relation);
                labelGivenMeasure(t[2]);
            }
            if (percentChance(50))
                chooseUnknown();
            else
                ask(t[randomInt(0, 1)]);
            break;
        }
        default:
            if (percentChance(50)) {
                pair(3, 4);
                ask(randomInt(3, 4));
            } else {
                pair(0, 4);
                // The remainder turns 5 into 0, so the question is about angle 4 or angle 0.
                ask(randomInt(4, 5) % 5);
            }
            break;
        }
        break;
    }
    }
}

void MArcsCentralAnglesGenerator::randomAngleLayout(MAttemptBudget& budget)
{
    const int n = angleCount;
    const bool marks = marksInForce && kind != 0;
    // Only the angles the figure has are dealt out.
    int order[kMaxAngles] = {0, 1, 2, 3, 4};
    shuffleIntsOnThread(order, n);

    int m[kMaxAngles] = {};
    int congruent[kMaxAngles] = {};
    int other[kMaxAngles] = {};
    int congruentCount = 0, otherCount = 0;
    bool accepted = false;
    while (!accepted && budget.spend()) {
        int sum = 0;
        for (int i = 0; i < n - 1; ++i) {
            m[i] = randomInt(30, 160);
            if (percentChance(75))
                m[i] = roundToMultiple(m[i], 5);
            sum += m[i];
        }
        m[n - 1] = 360 - sum;
        // Leaves between 40 and 199 for the closing angle.
        if (sum > 320 || sum < 161)
            continue;
        // No chord may look like a diameter, and no angle straight.
        bool nearStraight = false;
        for (int i = 0; i < n && !nearStraight; ++i) {
            int total = 0;
            // Runs that pass the last angle need no test of their own: the rest of the circle is a
            // run that does not, and its total is just as far from 180.
            for (int j = i; j < n && !nearStraight; ++j) {
                total += m[j];
                nearStraight = std::abs(180 - total) < 20;
            }
        }
        if (nearStraight)
            continue;
        if (marks) {
            int best = -1, bestCount = 0;
            // A measure that occurs twice shows up among the first n - 1 angles, so the last one
            // need not be tried.
            for (int i = 0; i < n - 1; ++i) {
                const int occurrences = int(std::count(m, m + n, m[i]));
                if (occurrences > bestCount) {
                    bestCount = occurrences;
                    best = m[i];
                }
            }
            congruentCount = otherCount = 0;
            for (int i = 0; i < n; ++i) {
                if (m[i] == best)
                    congruent[congruentCount++] = i;
                else
                    other[otherCount++] = i;
            }
            // Needs at least two equal angles and one that differs, since the cases below draw
            // from both lists. Measures of 100, 55, 100 and 105 pass, with 0 and 2 congruent and 1
            // and 3 in the other list.
            if (congruentCount < 2 || congruentCount >= n)
                continue;
        }
        accepted = true;
    }
    if (!accepted) {
        rebuild = 1;
        return;
    }

    // The closing angle is not added, as it ends at the first radius again. The measures 100, 55,
    // 100 and 105 put the ends at 90, -10, -65 and -165.
    double degrees[kMaxAngles] = {90};
    double turned = 0;
    for (int k = 0; k + 1 < n; ++k) {
        turned += m[k];
        degrees[k + 1] = 90 - turned;
    }
    placeRadiusEnds(degrees);

    if (marks) {
        for (int j = 0; j < congruentCount; ++j)
            markCongruent(congruent[j], 0.85 + 0.15 * j);
        switch (kind) {
        case 1:
            // What the other angles leave of 360 is shared equally by the marked ones: 55 and 105
            // leave 200, so two marked angles are 100 each.
            for (int j = 0; j < otherCount; ++j)
                labelGivenMeasure(other[j]);
            chooseUnknown();
            break;
        case 2:
            if (percentChance(50)) {
                for (int j = 0; j < otherCount; ++j)
                    labelGivenMeasure(other[j]);
                labelAngleOrArcWithX(congruent[randomInt(0, congruentCount - 1)]);
            } else {
                // One unmarked angle is left in x. A single marked angle stands for its partners,
                // so the rest of the circle is known.
                const int k = other[randomInt(0, otherCount - 1)];
                labelAngleOrArcWithX(k);
                labelGivenMeasure(congruent[randomInt(0, congruentCount - 1)]);
                for (int j = 0; j < otherCount; ++j) {
                    if (other[j] != k)
                        labelGivenMeasure(other[j]);
                }
            }
            break;
        default:
            if (percentChance(50)) {
                pair(congruent[0], congruent[1], "A-B");
                ask(congruent[randomInt(0, congruentCount - 1)]);
            } else {
                // Here x comes from the whole circle: the unmarked angles plus the marked one,
                // counted once for each mark, make 360.
                for (int j = 0; j < otherCount; ++j)
                    labelAngleOrArcWithX(other[j]);
                labelAngleOrArcWithX(congruent[randomInt(0, congruentCount - 1)]);
                ask(randomInt(0, n - 1));
            }
            break;
        }
        return;
    }

    switch (kind) {
    case 0: {
        const int k = randomInt(0, n - 1);
        givenAndUnknown(k);
        answerMeasure = roundedMeasure(k);
        // Further measures that the answer does not depend on; angle k is passed over because it
        // already has its labels.
        for (int i = 0; i < n / 2; ++i) {
            if (order[i] != k)
                labelGivenMeasure(order[i]);
        }
        break;
    }
    case 1: {
        // Usually one angle stays open and follows from the sum of 360. If all are given,
        // chooseUnknown has only runs of two or more left to ask about.
        int d = n;
        if (percentChance(65))
            d = n - 1;
        for (int i = 0; i < d; ++i)
            labelGivenMeasure(order[i]);
        chooseUnknown();
        break;
    }
    case 2:
        if (percentChance(50) || findKind == 0) {
            for (int i = 0; i < n - 1; ++i)
                labelGivenMeasure(order[i]);
            labelOneMoreWithX(budget);
        } else {
            const int k = randomInt(0, n - 1);
            givenAndUnknown(k);
            for (int i = 0; i < n / 2; ++i) {
                if (order[i] != k)
                    labelGivenMeasure(order[i]);
            }
        }
        break;
    default:
        // At least two angles are in x, and the sum of 360 gives its value. The question then asks
        // for one of the first two, which are sure to be in x.
        labelAngleOrArcWithX(order[0]);
        labelAngleOrArcWithX(order[1]);
        for (int i = 2; i < n; ++i) {
            if (percentChance(33))
                labelAngleOrArcWithX(order[i]);
            else
                labelGivenMeasure(order[i]);
        }
        ask(order[randomInt(0, 1)]);
        break;
    }
}

// ---- The question ----

void MArcsCentralAnglesGenerator::makeFigure(MAttemptBudget& budget)
{
    // Clears what an earlier attempt recorded, since the labelling reads these arrays.
    for (int i = 0; i < kMaxAngles; ++i) {
        centralAngles[i] = MThreePointAngle();
        measureKnown[i] = arcGiven[i] = angleGiven[i] = angleLabelled[i] = 0;
        markRadius[i] = 0;
    }
    kind = options->complexity;
    // One in five of these figures is labelled as kind 3. The statement and answer go by the
    // complexity option, so x is still what is asked.
    if (kind == 2 && percentChance(20))
        kind = 3;
    marksInForce = options->useMarks && percentChance(35);
    // The random layout keeps clear of diameters, whereas the three fixed ones are built on at
    // least one.
    if (percentChance(42)) {
        randomAngleLayout(budget);
    } else if (angleCount == 3) {
        threeAngleLayout(budget);
    } else if (angleCount == 4) {
        fourAngleLayout();
    } else {
        fiveAngleLayout();
    }
}

bool MArcsCentralAnglesGenerator::labelsStandClear() const
{
    std::vector<const MSimpleArc*> arcs;
    collectArcs(*figure, arcs);
    // The outline and mark tests are the cheaper ones, so they go first: labels the outline runs
    // through, or that cover the centre's dot, read badly.
    // The nominal boxes above miss a letter's overhang and the pens; the printed ink must keep
    // clear of every stroke too.
    return labelsClearOfCircle(*figure, MPoint(0, 0), radius, 0, kCentreClearance) &&
           labelsClearOfArcs(*figure, arcs) && !figure->crosses(0, false) &&
           labelsClearOfInk(*figure, kInkClearance);
}

bool MArcsCentralAnglesGenerator::makeFigureAttempt(MAttemptBudget& budget)
{
    figure.reset();
    unknownNotation = MMathList();
    labelHash = 0;
    rebuild = 0;
    xValue = 0;
    // Stays at -1 until a layout asks for a measure, which is how the test at the end recognises a
    // figure without a question.
    answerMeasure = -1;
    if (options->complexity > 1) {
        xValue = randomIntCentred(0, 12) * randomInt(-1, 1, true);
        xExpression = MExpression(xValue);
    }
    makeFigure(budget);
    if (!figure)
        return false;
    const double turn = randomInt(0, 18) * 5;
    figure->rotate(MPoint(0, 0), turn);
    // The stored points must turn with the drawing, or the centre letter would be placed by the
    // old directions. The vertex is the origin and stays put.
    for (int i = 0; i < angleCount; ++i) {
        radiusEnds[i] = MPoint(0, 0) + MVector(radiusEnds[i]).rotated(turn);
        centralAngles[i].armA = MPoint(0, 0) + MVector(centralAngles[i].armA).rotated(turn);
        centralAngles[i].armB = MPoint(0, 0) + MVector(centralAngles[i].armB).rotated(turn);
    }
    addCentreLetter();
    // A numeric question must have asked for something.
    if (options->complexity != 2 && answerMeasure < 0)
        rebuild = 1;
    return !rebuild && labelsStandClear();
}

bool MArcsCentralAnglesGenerator::buildQuestion(MMathList& statement, MMathList& answer,
                                                qint32 ids[6], MAttemptBudget& budget)
{
    // Settled before the attempts, so a redrawn figure still asks for the same kind of unknown.
    findKind = options->find == 2 ? randomInt(0, 1) : qBound(0, int(options->find), 1);
    // Options 0, 1 and 2 mean 3, 4 and 5 angles; anything larger draws the number at random, and
    // the bound below catches values under 0.
    angleCount = options->numberOfAngles + 3;
    if (angleCount >= 6)
        angleCount = randomInt(3, 5);
    angleCount = qBound(3, angleCount, 5);
    if (!drawPointLetters("O"))
        return false;
    // The larger circle gives more room to expressions in x written inside the angles.
    radius = options->given != 1 && options->complexity > 1 ? 1000 : 800;

    bool made = false;
    while (!made && budget.spend())
        made = makeFigureAttempt(budget);
    if (!made) {
        figure.reset();
        return false;
    }
    // The statement reads the figure, so both lists are made before the figure is released.
    statement = makeStatement();
    answer = makeAnswer();
    figure.reset();
    const qint32 record[6] = {xValue, angleCount, answerMeasure, identityFromBits(labelHash), 0, 0};
    std::copy(record, record + 6, ids);
    return true;
}

MMathList MArcsCentralAnglesGenerator::makeStatement() const
{
    // These two complexities name the unknown beside the figure. Otherwise a "?" in the figure or
    // the directions on x say what to find.
    if (options->complexity == 1 || options->complexity == 3)
        return figureStatement(unknownNotation, *figure);
    return figureStatement(*figure);
}

MMathList MArcsCentralAnglesGenerator::makeAnswer() const
{
    if (options->complexity == 2)
        return MMathList(MMathObject(MExpression(xValue)));
    return degreesList(answerMeasure);
}

bool MArcsCentralAnglesGenerator::makeWrongAnswer(MMathList& candidate,
                                                  MAttemptBudget& budget) const
{
    if (options->complexity == 2) {
        int e = randomIntCentred(0, 12);
        if (percentChance(25))
            e = -e;
        candidate = MMathList(MMathObject(MExpression(e)));
        return true;
    }
    int base = answerMeasure;
    // Nearly a third of the candidates start from the supplement or from the rest of the circle:
    // an answer of 70 leads to values near 110 or 290.
    if (percentChance(30))
        base = percentChance(50) ? 180 - base : 360 - base;
    do {
        const double near = randomValueNear(base, 1, 0.35, 35, 145, false, 0, 4);
        if (!std::isfinite(near))
            return false;
        int b = roundToInt(near);
        if (percentChance(20))
            b = roundToMultiple(b, 5);
        // A wrong measure on the other side of 90 or 180 from the answer is too easy to rule
        // out, so it is mostly drawn again from there.
        const bool otherSide = (answerMeasure < 90 && b >= 90) || (answerMeasure > 90 && b <= 90) ||
                               (answerMeasure > 180 && b <= 180);
        // For an answer of 70, a draw of 95 is usually turned down and becomes the base of the
        // next draw. The continue goes to the loop's condition, so this spends from the budget
        // too.
        if (otherSide && percentChance(90)) {
            base = b;
            continue;
        }
        candidate = degreesList(b);
        return true;
    } while (budget.spend());
    return false;
}

void MArcsCentralAnglesGenerator::setQuestionTexts()
{
    static const char* const kinds[3] = {"Central Angles", "Arcs", "Arcs or Central Angles"};
    // The bounds keep the index inside the table. A given of 0 with a find of 1 yields "Given
    // Central Angles, Find Arcs: Numeric".
    const CString findText = kinds[qBound(0, int(options->find), 2)];
    const CString givenText = kinds[qBound(0, int(options->given), 2)];
    const CString start = CString("Given ") + givenText + ", Find " + findText;
    switch (options->complexity) {
    case 2:
        setTopicDirections(kSolveDirections);
        setDescription(start + ": Solve for x");
        break;
    case 3:
        setTopicDirections(kMeasureDirections);
        setDescription(start + ": Solve for x, Then for Measurement");
        break;
    default:
        setTopicDirections(kMeasureDirections);
        setDescription(start + ": Numeric");
        break;
    }
}

bool MArcsCentralAnglesGenerator::addChoices(MExpQuestion& question, MAttemptBudget& budget)
{
    int next = 1;
    dealDeferredChoices(next, &question, InOrder, 0);
    // The budget is captured by reference, so redraws inside makeWrongAnswer and the filling loop
    // use up the same allowance.
    const auto wrong = [this, &budget](MMathList& candidate) {
        return makeWrongAnswer(candidate, budget);
    };
    return fillChoicesByLoop(question, next, wrong, budget);
}

MQuestion* MArcsCentralAnglesGenerator::makeQuestion()
{
    if (!options)
        return nullptr;
    return makeCircleQuestion(kTopicCode, options->multipleChoice, kAttempts);
}
