/*
 * Builds one Pythagorean theorem question at a time. makeQuestion sets the number range and hands
 * one attempt budget to the whole chain: makeProblem has chooseSides draw a right or nearly right
 * triple, alterForConverse may spoil it, and makeStatement shows it as a figure or as text. The
 * working members sideA, sideB, sideC and missingSide carry the problem between these steps, so
 * their order matters: missingSide is set before the sides are drawn, and the answer is taken
 * before the sides are sorted for the identity values. Directions and choices come last. When the
 * budget runs out at some step, the result is a null question.
 */
#include "MPythagoreanTheoremGenerator.h"

#include "ExpressionShortcuts.h"
#include "FigureHelpers.h"
#include "LabelMakers.h"
#include "MAttemptBudget.h"
#include "MEquation.h"
#include "MExpQuestion.h"
#include "MFigureColours.h"
#include "MLabel.h"
#include "MMathObject.h"
#include "MNumber.h"
#include "MPresetGenerator.h"
#include "MTriangle.h"
#include "NumericHelpers.h"
#include "OrderingHelpers.h"
#include "RandomExpressions.h"
#include "RandomLettersAndValues.h"
#include "RandomNumbers.h"
#include "RandomTriangles.h"
#include "TopicQuestions.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

M_IMPLEMENT_SERIAL(MPythagoreanTheoremGenerator, "CObject", 1)
M_IMPLEMENT_PRESETS(MPythagoreanTheoremGenerator, MPythagoreanTheoremOptions::presetClasses())

namespace {

constexpr int kDecimalKind = 1;
constexpr int kLabelPoints = 11;
constexpr int kBracketColour = MFigureColours::Red; // red
constexpr double kFigureWidth = 2000.0;
// Chance that a figure's longest side lies along the page's x axis, pointing right.
constexpr int kAlongXPercent = 30;
// The largest step of a decimal side's change, in tenths.
constexpr int kMostTenths = 50;
// An altered integer or radicand moves by at most this much.
constexpr int kMostUnits = 5;

const char kRoundDirections[] = "  Round your answers to the nearest tenth if necessary.";
const char kRadicalDirections[] = "  Leave your answers in simplest radical form.";

// The tolerance absorbs floating-point noise from valueOf: 7.0000000001 counts as whole, 7.1 does
// not.
bool isWhole(double v)
{
    return std::fabs(v - std::round(v)) < 1e-9;
}

// The square of a side whose square is whole: an integer or the root of one.
int wholeSquare(const MExpression& side)
{
    const double v = valueOf(side);
    // Rounding undoes the error of squaring a root in floating point, so the root of 10 gives 10
    // and not a value slightly beside it.
    return roundToInt(v * v);
}

// A length of whole hundredths; a whole one is an integer.
MExpression hundredthsLength(int hundredths)
{
    // 300 becomes the integer 3 and 250 the decimal 2.5. alterSide later moves these two by
    // different steps, whole units or tenths.
    if (hundredths % 100 == 0)
        return MExpression(hundredths / 100);
    // The divisor is a double because integer division would cut 250 down to 2.
    return MExpression(MNumber(hundredths / 100.0));
}

// The callers pass 10 to keep one decimal place, as in 7.071 becoming 7.1, which matches the
// "nearest tenth" directions.
MExpression roundedTo(double value, int denominator)
{
    MExpression e{MNumber(value)};
    e.roundValue(denominator);
    return e;
}

} // namespace

MPythagoreanTheoremGenerator::Kind
MPythagoreanTheoremGenerator::classifyTriangle(const MExpression& a, const MExpression& b,
                                               const MExpression& c)
{
    // The decimal sides drawn here for the converse kinds are whole tenths, so multiplying by ten
    // clears their fractions before squaring: 1.5, 2 and 2.5 become 15, 20 and 25, and 225 + 400 =
    // 625. One common factor changes neither the kind of triangle nor the sign of the difference.
    const MExpression ten(10);
    const MExpression p = simplified(a * ten);
    const MExpression q = simplified(b * ten);
    const MExpression r = simplified(c * ten);
    const MExpression legs = simplified(p * p + q * q);
    const MExpression hypotenuse = simplified(r * r);
    // The exact comparison comes first; the numeric one below serves sums whose simplified forms
    // do not match as expressions.
    if (legs.isEqual(hypotenuse))
        return Right;
    const double difference = valueOf(legs) - valueOf(hypotenuse);
    // Lengths of hundredths or square roots square to whole ten-thousandths, so a difference
    // far below one of them is rounding in the sums, not an angle.
    if (std::fabs(difference) < 1e-6)
        return Right;
    // A positive difference means that c is too short for a right angle: 5, 5, 6 gives 2500 + 2500
    // - 3600 = 1400, acute. This only holds while c is the longest side, which chooseSides
    // ensures.
    return difference > 0 ? Acute : Obtuse;
}

// Works on the radicand for a root, on units for a whole length and on tenths for a decimal, so
// the changed side keeps the look of the others. A decrease is a request only: a value too small
// to shrink is increased instead.
MExpression MPythagoreanTheoremGenerator::alterSide(const MExpression& side, bool decrease)
{
    const double v = valueOf(side);
    const bool root = side.containsKind(MExpression::Root);
    if (root || isWhole(v)) {
        // For a root, v * v recovers the radicand even when the side was simplified: 2√3 gives 12,
        // and the result is the root of a number near 12.
        int n = roundToInt(root ? v * v : v);
        // The cap n - 1 keeps the result at 1 or more: from 4 at most 3 is taken off. With n = 1
        // nothing can be taken off, so the other branch adds.
        if (n > 1 && decrease)
            n -= randomInt(1, std::min(n - 1, kMostUnits));
        else
            n += randomInt(1, kMostUnits);
        return root ? squareRootOf(n) : MExpression(n);
    }
    // A decimal side is whole hundredths. A decrease of d tenths stays above 0 for
    // d <= ceil(10 v) - 1, which is at least 5 once v is above one half.
    int hundredths = roundToInt(v * 100);
    // With 2.5, hundredths is 250 and most is min(50, 25 - 1) = 24, so the smallest result is 250
    // - 240 = 10, or 0.1. At one half or below the range starting at 3 tenths gets too narrow, and
    // the side grows instead.
    if (decrease && hundredths > 50) {
        const int most = std::min(kMostTenths, (hundredths + 9) / 10 - 1);
        hundredths -= 10 * randomInt(3, most);
    } else {
        hundredths += 10 * randomInt(3, kMostTenths);
    }
    return hundredthsLength(hundredths);
}

// Returns a reference so that callers can replace the side in place. A k other than 1 or 2 means
// sideC.
MExpression& MPythagoreanTheoremGenerator::sideNumbered(int k)
{
    return k == 1 ? sideA : k == 2 ? sideB : sideC;
}

// Each number format has its own way to a right triangle: scaled integer triples, triples divided
// down to tenths, two random decimals with a rounded third side, or exact radicals. missingSide
// must already be set, because the last two ways compute that side from the other two. False means
// that the budget ran out.
bool MPythagoreanTheoremGenerator::drawSides(MAttemptBudget& budget)
{
    const MPythagoreanTheoremOptions& o = *options;
    // Integer division: a largest number of 16 draws from 4 to 16, and 10 draws from 2 to 10. The
    // lower bound keeps sides from being tiny next to the others.
    const int low = largestNumber / 4;
    if (o.numberFormat == V::Integers) {
        int p = 3, q = 4, r = 5;
        randomScaledPythagoreanTriple(&p, &q, &r, largestNumber);
        sideA = MExpression(p);
        sideB = MExpression(q);
        sideC = MExpression(r);
        // Replaces the side picked in chooseSides. In an integer triple any side follows from the
        // other two, so nothing has to be recomputed.
        missingSide = randomInt(1, 3);
        return true;
    }
    // State and classify questions need decimals that are right exactly, which a side rounded to
    // tenths would seldom be. An integer triple divided by one common number stays right.
    if (o.numberFormat == V::Decimals && o.complexity != V::FindSide) {
        int p = 3, q = 4, r = 5;
        randomScaledPythagoreanTriple(&p, &q, &r, 10 * largestNumber);
        // The three divisors are about equally likely: 33 percent for 2, then half of the
        // remaining 67 percent each for 5 and 10.
        const int divisor = percentChance(33) ? 2 : percentChance(50) ? 5 : 10;
        // 2, 5 and 10 divide 100 evenly, giving 50, 20 or 10 hundredths per unit. With divisor 2,
        // the triple 15, 20, 25 becomes 7.5, 10, 12.5.
        const int hundredthsPerUnit = 100 / divisor;
        sideA = hundredthsLength(p * hundredthsPerUnit);
        sideB = hundredthsLength(q * hundredthsPerUnit);
        sideC = hundredthsLength(r * hundredthsPerUnit);
        return true;
    }
    if (o.numberFormat == V::Decimals) {
        bool drawn = false;
        // All three sides are drawn although one is replaced below. The strict order makes c * c -
        // b * b and c * c - a * a positive, so a missing leg has a real, nonzero length.
        while (!drawn && budget.spend()) {
            sideA = randomNumber(low, largestNumber, kDecimalKind, true, 0, 0, 1);
            sideB = randomNumber(low, largestNumber, kDecimalKind, true, 0, 0, 1);
            sideC = randomNumber(low, largestNumber, kDecimalKind, true, 0, 0, 1);
            drawn = orderTriple(sideA, sideB, sideC) && sideC.isNotEqual(sideA) &&
                    sideC.isNotEqual(sideB);
        }
        if (!drawn)
            return false;
        // Sorting leaves the shorter leg in sideA; the swap lets either leg be the longer one.
        if (percentChance(50))
            std::swap(sideA, sideB);
        const double a = valueOf(sideA), b = valueOf(sideB), c = valueOf(sideC);
        // The computed side is rounded, so the triple is only nearly right: b = 5 and c = 6 give
        // the root of 11, 3.317, stored as 3.3. makeFigure allows for this.
        if (missingSide == 1)
            sideA = roundedTo(std::sqrt(c * c - b * b), 10);
        else if (missingSide == 2)
            sideB = roundedTo(std::sqrt(c * c - a * a), 10);
        else
            sideC = roundedTo(std::sqrt(a * a + b * b), 10);
        return true;
    }
    // Radicals: whole numbers, one of them the root of a square plus one, or the roots of all
    // three; the missing side then makes the triangle right, exactly.
    while (budget.spend()) {
        // Both loops draw on the same budget, so a run of rejected triples cannot go on without
        // end.
        int x = 0, y = 0, z = 0;
        bool ordered = false;
        while (!ordered && budget.spend()) {
            x = randomInt(low, largestNumber);
            y = randomInt(low, largestNumber);
            z = randomInt(low, largestNumber);
            orderTriple(x, y, z);
            // A strict z > y keeps the missing leg's square above 0. It still holds when a leg
            // becomes the root of y * y + 1, since z * z is at least y * y + 2y + 1.
            ordered = z > y;
        }
        if (!ordered)
            return false;
        if (percentChance(50))
            std::swap(x, y);
        sideA = MExpression(x);
        sideB = MExpression(y);
        sideC = MExpression(z);
        // Roughly 65 percent of the triples start from whole sides, 21 percent get one root and 14
        // percent get three.
        if (!percentChance(65)) {
            if (percentChance(60)) {
                int k = randomInt(1, 3);
                // The missing side is overwritten below, so a root placed there would be lost; k
                // is redrawn until it names a given side.
                while (k == missingSide && budget.spend())
                    k = randomInt(1, 3);
                if (k == missingSide)
                    return false;
                const int n = k == 1 ? x : k == 2 ? y : z;
                // For n of 1 or more, n * n + 1 is never a perfect square, so this side surely
                // stays a root: 7 gives the root of 50, or 5√2.
                sideNumbered(k) = squareRootOf(n * n + 1);
            } else {
                sideA = squareRootOf(x);
                sideB = squareRootOf(y);
                sideC = squareRootOf(z);
            }
        }
        // Squares are whole in all three cases above, so the missing side is found in integers
        // without rounding. With b the root of 26 and c = 6, a is the root of 36 - 26 = 10.
        const int a2 = wholeSquare(sideA), b2 = wholeSquare(sideB), c2 = wholeSquare(sideC);
        if (missingSide == 1)
            sideA = squareRootOf(c2 - b2);
        else if (missingSide == 2)
            sideB = squareRootOf(c2 - a2);
        else
            sideC = squareRootOf(a2 + b2);
        sideA.simplify(kSimplifyExpand);
        sideB.simplify(kSimplifyExpand);
        sideC.simplify(kSimplifyExpand);
        // A triple without any root does not suit the radical format: legs 6 and 8 give 10, so the
        // outer loop draws again.
        if (sideA.containsKind(MExpression::Root) || sideB.containsKind(MExpression::Root) ||
            sideC.containsKind(MExpression::Root))
            return true;
    }
    return false;
}

// Leaves find-side triangles alone, spoils about half of the yes/no triangles and two thirds of
// the ones to classify. Nothing is recorded about the change, because makeAnswer judges the sides
// as they finally are.
void MPythagoreanTheoremGenerator::alterForConverse()
{
    const MPythagoreanTheoremOptions& o = *options;
    if (o.complexity == V::IsRight) {
        if (percentChance(50)) {
            // weightedPick3 counts from 0 and sideNumbered from 1, hence the + 1.
            const int k = weightedPick3(30, 30) + 1;
            const bool decrease = percentChance(50);
            sideNumbered(k) = alterSide(sideNumbered(k), decrease);
        }
    } else if (o.complexity == V::Classify) {
        if (randomInt(1, 3) > 1) {
            const int k = randomInt(1, 3);
            const bool decrease = percentChance(50);
            sideNumbered(k) = alterSide(sideNumbered(k), decrease);
        }
    }
}

// Keeps the rule the other methods rely on: the sides form a real triangle and sideC is strictly
// the longest.
bool MPythagoreanTheoremGenerator::chooseSides(MAttemptBudget& budget)
{
    missingSide = randomInt(1, 3);
    while (budget.spend()) {
        if (!drawSides(budget))
            return false;
        alterForConverse();
        const double a = valueOf(sideA), b = valueOf(sideB), c = valueOf(sideC);
        // An alteration can break either condition, and then a whole new triple is drawn. Lowering
        // 5 by 2 in 3, 4, 5 leaves 3, 4, 3; raising 10 by 5 in 6, 8, 10 leaves 15, which is more
        // than 6 + 8.
        if (isTriangle(a, b, c) && c > a && c > b)
            return true;
    }
    return false;
}

bool MPythagoreanTheoremGenerator::makeFigure(MTriangle& out) const
{
    const double a = valueOf(sideA), b = valueOf(sideB);
    // With decimals sideC may be a rounded value: legs 4.1 and 5 store 6.5, but the figure is
    // drawn with 6.466 so that its corner is truly square.
    const bool findSide = options->complexity == V::FindSide;
    // A missing side's triangle is right by the question; a converse or classify triangle is
    // drawn from its three labelled lengths, so that one labelled "not right" is not drawn right
    // (its lengths always form a triangle, the third the longest).
    const double c = findSide ? std::sqrt(a * a + b * b) : valueOf(sideC);
    out = MTriangle(c, a, b, 0, CString());
    out.scaleToWidth(kFigureWidth);
    out.alignRandomSide(kAlongXPercent);
    // Side 3, labelled with sideC, faces vertex 2, so the right angle is there. The other kinds
    // get no mark because it would give the answer away.
    if (findSide)
        out.addRightAngleMark(2, 1.0, kBracketColour);
    const MExpression* sides[] = {&sideA, &sideB, &sideC};
    for (int k = 1; k <= 3; ++k) {
        // The unknown is labelled x without a unit; the other sides show their length and unit.
        const bool unknown = findSide && k == missingSide;
        const std::unique_ptr<MLabel> label(makeExpressionLabel(
            unknown ? MExpression("x") : *sides[k - 1], unknown ? CString() : unitText,
            kLabelPoints, MFigureColours::Black));
        out.labelSide(k, *label, 0.0, MLabel::ModeAlong, false);
    }
    return !out.crosses(0, false);
}

MMathList MPythagoreanTheoremGenerator::withUnit(const MExpression& value) const
{
    MMathList list{MMathObject(value)};
    if (!unitText.isEmpty())
        list.append(MMathObject(CString(" ") + unitText));
    return list;
}

// Only the diagram form can fail, when makeFigure rejects the figure. Text for a find-side
// question names the two given sides, so 3, 4, 5 with missingSide 2 reads a = 3, c = 5; the other
// kinds list three bare lengths.
bool MPythagoreanTheoremGenerator::makeStatement(MMathList& out) const
{
    const MPythagoreanTheoremOptions& o = *options;
    if (o.givenForm == V::Diagram) {
        MTriangle figure;
        if (!makeFigure(figure))
            return false;
        out = MMathList(MMathObject(static_cast<const MShape&>(figure)));
        return true;
    }
    out = MMathList();
    const MExpression* sides[] = {&sideA, &sideB, &sideC};
    const char* names[] = {"a", "b", "c"};
    bool first = true;
    for (int k = 1; k <= 3; ++k) {
        if (o.complexity == V::FindSide && k == missingSide)
            continue;
        // The flag replaces a test for k == 1, because side 1 may be the one that is skipped.
        if (!first)
            out.append(MMathObject(",  "));
        first = false;
        if (o.complexity == V::FindSide)
            out.append(MMathObject(MEquation(MExpression(names[k - 1]), *sides[k - 1])));
        else
            out.append(MMathObject(*sides[k - 1]));
        if (!unitText.isEmpty())
            out.append(MMathObject(CString(" ") + unitText));
    }
    return true;
}

// Formats right and wrong lengths alike, so rounding and unit do not tell them apart. For the
// yes/no and classify kinds the argument is ignored and the current sides decide.
MMathList MPythagoreanTheoremGenerator::makeAnswer(const MExpression& value) const
{
    const MPythagoreanTheoremOptions& o = *options;
    if (o.complexity == V::IsRight)
        return MMathList(
            MMathObject(classifyTriangle(sideA, sideB, sideC) == Right ? "Yes" : "No"));
    if (o.complexity == V::Classify) {
        static const char* const kinds[] = {"Acute", "Obtuse", "Right"};
        // The array is indexed by Kind, so its order must follow the enum.
        return MMathList(MMathObject(kinds[classifyTriangle(sideA, sideB, sideC)]));
    }
    MExpression shown = value;
    if (o.numberFormat == V::Integers)
        shown.roundValue(percentChance(80) ? 1 : 10);
    else if (o.numberFormat == V::Decimals)
        shown.roundValue(10);
    else
        shown.simplify(kSimplifyExpand);
    return withUnit(shown);
}

// Draws sides and builds the statement until one is accepted; a rejected figure costs an attempt
// and leads to new sides, while the unit stays the same. Fills statement, answer and
// identityValues for makeQuestion.
bool MPythagoreanTheoremGenerator::makeProblem(MAttemptBudget& budget)
{
    unitText = options->useUnits ? randomLengthUnit() : CString();
    bool made = false;
    while (!made && budget.spend()) {
        if (!chooseSides(budget))
            return false;
        made = makeStatement(statement);
    }
    if (!made)
        return false;
    // The answer is looked up by side number, so it must be taken before the sort below: legs 8
    // and 6 with missingSide 1 give 8, but after sorting sideA holds 6.
    answer = makeAnswer(sideNumbered(missingSide));
    // The same three lengths make the same question, whichever side is asked and however given.
    orderTriple(sideA, sideB, sideC);
    // Only the first three slots are filled afterwards; the rest stay 0.
    for (qint32& value : identityValues)
        value = 0;
    identityValues[0] = sideA.hashValue();
    identityValues[1] = sideB.hashValue();
    identityValues[2] = sideC.hashValue();
    return true;
}

// Both tables are indexed by complexity and then by givenForm, so their rows and columns must
// follow the order of those enums.
void MPythagoreanTheoremGenerator::setDirectionsAndDescription(MExpQuestion& question)
{
    const MPythagoreanTheoremOptions& o = *options;
    static const char* const directions[3][2] = {
        {"Find the missing side of each triangle.",
         "Find the missing side of each right triangle.  Side [c] is the hypotenuse.  Sides [a] "
         "and [b] are the legs."},
        {"State if each triangle is a right triangle.",
         "State if the three sides lengths form a right triangle."},
        {"State if each triangle is acute, obtuse, or right.",
         "State if the three side lengths form an acute, obtuse, or right triangle."},
    };
    static const char* const descriptions[3][2] = {
        {"Pythagorean Theorem, Find Missing Side, Diagram Given",
         "Pythagorean Theorem, Find Missing Side, Description Given"},
        {"Converse of The Pythagorean Theorem, Diagram Given",
         "Converse of The Pythagorean Theorem, Side Lengths Given"},
        {"Pythagorean Theorem, Acute, Right, or Obtuse, Diagram Given",
         "Pythagorean Theorem, Acute, Right, or Obtuse, Side Lengths Given"},
    };
    // Clamping keeps an option value outside its range from reading past the tables.
    const int kind = qBound(0, int(o.complexity), 2);
    const int given = qBound(0, int(o.givenForm), 1);
    CString text(directions[kind][given]);
    // Only this kind asks for a length, so only it needs a rule on rounding or radical form.
    if (kind == V::FindSide)
        text = text + (o.numberFormat == V::Radicals ? kRadicalDirections : kRoundDirections);
    setTopicDirections(text);
    setDescription(CString(descriptions[kind][given]));
    question.setPrompt(promptFromDirections(text).text());
}

// Offers the results of misusing the formula: subtracting the legs' squares, or adding a leg's
// square to the hypotenuse's. For 3, 4, 5 these are the roots of 7, 34 and 41.
void MPythagoreanTheoremGenerator::addFormulaWrongChoices(MExpQuestion& question, int& next) const
{
    const MExpression a2 = simplified(sideA * sideA);
    const MExpression b2 = simplified(sideB * sideB);
    const MExpression c2 = simplified(sideC * sideC);
    MExpression difference = simplified(a2 - b2);
    // The root needs a positive number, so 9 - 16 = -7 is turned into 7.
    if (valueOf(difference) < 0)
        difference = simplified(-difference);
    for (const MExpression& square : {difference, simplified(c2 + a2), simplified(c2 + b2)}) {
        // Equal legs would offer a length of 0.
        if (valueOf(square) <= 0)
            continue;
        MExpression w;
        makeSquareRoot(w, square);
        offerChoice(question, next, makeAnswer(w));
    }
}

// Changes the square and not the side itself, so a radical such as 2√3 is handled as 12 and comes
// back as the root of a nearby number. False means that the budget ran out.
bool MPythagoreanTheoremGenerator::makeRandomWrongAnswer(MMathList& candidate,
                                                         MAttemptBudget& budget) const
{
    const MExpression u = missingSide == 1 ? sideA : missingSide == 2 ? sideB : sideC;
    while (budget.spend()) {
        MExpression t = simplified(u * u);
        t.perturbNumbersByPercent(20, 5, 100, 1);
        // A change that leaves nothing to take a root of is thrown away and costs one attempt.
        if (valueOf(t) <= 0)
            continue;
        MExpression root;
        makeSquareRoot(root, t);
        candidate = makeAnswer(root);
        return true;
    }
    return false;
}

// Returns null without options, or when the budget runs out while drawing the problem or filling
// the choices.
MQuestion* MPythagoreanTheoremGenerator::makeQuestion()
{
    if (!options)
        return nullptr;
    const MPythagoreanTheoremOptions& o = *options;
    // Must be set before makeProblem, since drawSides takes its range from it.
    largestNumber = pythagoreanLargestNumber(o.numberSize);
    resetQuestionState();
    MAttemptBudget budget;
    if (!makeProblem(budget))
        return nullptr;
    std::unique_ptr<MExpQuestion> question =
        startTopicQuestion(*this, o.multipleChoice, kTopicCode, identityValues);
    setDirectionsAndDescription(*question);
    setStatementAndAnswer(*question, statement, answer);
    int next = 1;
    if (o.complexity == V::IsRight) {
        offerTwoChoices(*question, MMathList(MMathObject("Yes")), MMathList(MMathObject("No")));
    } else if (o.complexity == V::Classify) {
        for (const char* kind : {"Acute", "Obtuse", "Right"})
            offerChoice(*question, next, MMathList(MMathObject(kind)));
        // Only three kinds exist, so the question cannot carry more choices than that, whatever
        // number is preferred.
        question->setMaxChoices(3);
        question->setNumChoices(std::min(preferredNumChoices(), 3));
    } else {
        addFormulaWrongChoices(*question, next);
        // The budget is captured by reference, so wrong answers use up what drawing the problem
        // has left.
        const auto wrongChoice = [this, &budget](MMathList& candidate) {
            return makeRandomWrongAnswer(candidate, budget);
        };
        if (!fillChoicesByLoop(*question, next, wrongChoice, budget))
            return nullptr;
    }
    return finishTopicQuestion(*this, std::move(question));
}
