/*
 * Builds a proportion from random parts, solves it and surrounds the solution with wrong answers.
 * makeQuestion first turns the options into the members largest and numberKind, which the drawing
 * methods read, so both must be set before makeProportion runs. makeProportion takes four parts
 * from makeParts, rearranges them and keeps the equation only if it can be solved and its first
 * solution evaluated. One MAttemptBudget is shared by the redraw loops and the search for wrong
 * answers, and a question that cannot be completed within it comes back as null.
 */
#include "MProportionsGenerator.h"

#include "MAttemptBudget.h"
#include "MEquation.h"
#include "MExpQuestion.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MSolutionSet.h"
#include "NumericHelpers.h"
#include "RandomExpressions.h"
#include "RandomNumbers.h"
#include "RandomTableCoefficient.h"
#include "TopicQuestions.h"

#include <cmath>
#include <utility>

M_IMPLEMENT_SERIAL(MProportionsGenerator, "CObject", 1)

namespace {

using V = MProportionsValues;

// Kinds of number as the random number helpers take them; kIntegerKind equals the value numberKind
// starts with in the class.
constexpr int kIntegerKind = 3;
constexpr int kDecimalKind = 1;
constexpr int kFractionKind = 2;

// Indexes into the parts array. They name places, not contents: after the swaps in makeProportion,
// kA is the left numerator whatever was drawn for it.
enum Part
{
    kA = 0,
    kB = 1,
    kC = 2,
    kD = 3
};

// Each quotient gets its own copies of the two parts, so the parts array is left as it was.
MExpression quotient(const MExpression& numerator, const MExpression& denominator)
{
    return MExpression(MExpression::Quotient, new MExpression(numerator),
                       new MExpression(denominator));
}

} // namespace

MProportionsGenerator::MProportionsGenerator()
{
    setTopicDirections("Solve each proportion.");
    setDescription("Solving Proportions");
}

int MProportionsGenerator::largestNumber(int position)
{
    return sizeOfNumbers(position, {4, 6, 8, 10, 12, 14, 20, 50, 100});
}

// Either option is enough, so decimal numbers give a rounded solution even where decimalAnswer has
// not been brought into line.
bool MProportionsGenerator::decimalForm() const
{
    return options->decimalAnswer == 1 || options->decimalNumbers == 1;
}

MExpression MProportionsGenerator::numberAboveOne(qint32& id) const
{
    int valueTimes1000 = 0;
    MExpression number =
        randomNumberWithValue(1, largest, numberKind, &valueTimes1000, true, 1, 0, 0);
    // The id is the value in thousandths, which keeps decimals apart as integers: 2.5 becomes
    // 2500.
    id = valueTimes1000;
    return number;
}

MExpression MProportionsGenerator::makeBinomial(const MExpression& variable, qint32& coefficientId,
                                                qint32& constantId) const
{
    int coefficient = 1;
    // Even when other coefficients are allowed, 60 percent of the binomials keep the coefficient
    // 1.
    if (options->allowLeadingCoefficients && !percentChance(60))
        coefficient = randomTableCoefficient(largest);
    // Same scale as the constant's id, so 3x - 5 gives 3000 and -5000.
    coefficientId = coefficient * 1000;
    int valueTimes1000 = 0;
    const MExpression constant =
        randomNumberWithValue(-largest, largest, numberKind, &valueTimes1000, true, 0, 0, 0);
    constantId = valueTimes1000;
    MExpression binomial = MExpression(coefficient) * variable + constant;
    binomial.simplify(kSimplifyExpand);
    return binomial;
}

// Draws the variable only into A and B; C and D are plain numbers, and makeProportion moves the
// variable elsewhere afterwards. Ids 0 and 1 belong to A, 2 and 3 to B, 4 to C and 5 to D. An id
// not written here keeps the 0 that makeProportion put there.
bool MProportionsGenerator::makeParts(MExpression parts[4], qint32 ids[6], MAttemptBudget& budget)
{
    const MExpression variable = randomVariable(nullptr);
    const int complexity = qBound(0, int(options->complexity), 3);
    if (complexity == V::OneBinomial || complexity == V::TwoBinomials) {
        parts[kA] = makeBinomial(variable, ids[0], ids[1]);
    } else if (percentChance(5)) {
        parts[kA] = numberAboveOne(ids[0]) * variable;
        parts[kA].simplify(kSimplifyExpand);
    } else {
        parts[kA] = variable;
        // A bare variable is told apart from a drawn coefficient, whose id is above 1000.
        ids[0] = 1;
    }
    if (complexity == V::OneOfEach || complexity == V::TwoBinomials)
        parts[kB] = makeBinomial(variable, ids[2], ids[3]);
    else
        parts[kB] = numberAboveOne(ids[3]);
    parts[kC] = numberAboveOne(ids[4]);
    // D differs from C and B, so no fraction is the other written again.
    do {
        // Small sizes repeat often: with integers up to 4, B = 2 and C = 3 leave only 4 for D.
        // Equal C and D would also turn (x + 1) / (x + 2) = C / D into x + 1 = x + 2, which has no
        // solution.
        if (!budget.spend())
            return false;
        parts[kD] = numberAboveOne(ids[5]);
    } while (parts[kD].isEqual(parts[kC]) || parts[kD].isEqual(parts[kB]));
    return true;
}

bool MProportionsGenerator::makeProportion(MEquation& equation, MSolutionSet& solution,
                                           double& exactValue, qint32 ids[6],
                                           MAttemptBudget& budget)
{
    while (budget.spend()) {
        for (int i = 0; i < 6; ++i)
            ids[i] = 0;
        MExpression parts[4];
        if (!makeParts(parts, ids, budget))
            return false;
        // The three swaps exchange the two fractions, turn both upside down, and exchange B with
        // C. Each keeps A * D = B * C, so the solution does not change: x / 4 = 3 / 6 can become 3
        // / 6 = x / 4, then 6 / 3 = 4 / x, then 6 / 4 = 3 / x, with x = 2 throughout.
        if (percentChance(50)) {
            std::swap(parts[kA], parts[kC]);
            std::swap(parts[kB], parts[kD]);
        }
        if (percentChance(50)) {
            std::swap(parts[kA], parts[kB]);
            std::swap(parts[kC], parts[kD]);
        }
        if (percentChance(50))
            std::swap(parts[kB], parts[kC]);
        if (options->allowNegative) {
            // Negation comes before solving because it changes the solution. It applies only to
            // numerators that are a single TermLeaf, so binomials are left as drawn.
            if (percentChance(30) && parts[kA].kind == MExpression::TermLeaf) {
                parts[kA] = -parts[kA];
                parts[kA].simplify(kSimplifyExpand);
                ids[0] = -ids[0];
            }
            if (percentChance(30) && parts[kC].kind == MExpression::TermLeaf) {
                parts[kC] = -parts[kC];
                parts[kC].simplify(kSimplifyExpand);
                ids[5] = -ids[5];
            }
        }
        equation = MEquation(quotient(parts[kA], parts[kB]), quotient(parts[kC], parts[kD]));
        MSolutionSet solved;
        // Leading coefficients can cancel the variable: (2x + 1) / (x + 3) = 6 / 3 becomes 6x + 3
        // = 6x + 18, which leaves nothing to list, so new parts are drawn.
        if (!equation.solve(solved, nullptr, 1) || solved.mode() != MSolutionSet::Listed ||
            solved.count() < 1)
            continue;
        MExpression first;
        if (!solved.getSolution(0, first) || !first.evaluate(exactValue))
            continue;
        solution = solved;
        // Only the solution is rounded: 10/3 becomes 333/100 while exactValue stays 3.333..., and
        // makeQuestion needs both to reject wrong answers.
        if (decimalForm()) {
            solution = MSolutionSet();
            solution.addSolution(MExpression(roundToFraction(exactValue, 100)));
        }
        return true;
    }
    return false;
}

MQuestion* MProportionsGenerator::makeQuestion()
{
    if (!options)
        return nullptr;
    MAttemptBudget budget;
    largest = largestNumber(options->numberSize);
    numberKind = options->decimalNumbers ? kDecimalKind : kIntegerKind;
    MEquation equation;
    MSolutionSet solution;
    double exactValue = 0;
    qint32 ids[6] = {};
    if (!makeProportion(equation, solution, exactValue, ids, budget))
        return nullptr;
    MExpression shown;
    double answerValue = exactValue;
    if (solution.getSolution(0, shown))
        shown.evaluate(answerValue);

    std::unique_ptr<MExpQuestion> question =
        startTopicQuestion(*this, options->multipleChoice, kTopicCode, ids, "Solve: ");
    setStatementAndAnswer(*question, MMathList(MMathObject(equation)),
                          MMathList(MMathObject(solution)));

    int next = 1;
    const bool negative = answerValue < 0;
    // Wrong answers start on the same side of zero as the answer: for -4 with largest 10 they are
    // drawn from -10 to -1. Where negative solutions are plausible, some are then flipped.
    const int low = negative ? -largest : 1;
    const int high = negative ? -1 : largest;
    const bool mayNegate = options->complexity > 0 || options->allowNegative;
    const auto wrong = [&](MMathList& candidate) {
        const int kind = percentChance(30)        ? kIntegerKind
                         : options->decimalAnswer ? kDecimalKind
                                                  : kFractionKind;
        MExpression number = makeRandomNumber(low, high, kind, false, 0, 0, 0);
        if (mayNegate && percentChance(40)) {
            number = -number;
            number.simplify(kSimplifyExpand);
        }
        // Never the answer in another form, nor the exact solution the answer rounds.
        double value = 0;
        if (!number.evaluate(value) || std::fabs(value - answerValue) < 1e-9 ||
            std::fabs(value - exactValue) < 1e-9)
            return false;
        MSolutionSet one;
        one.addSolution(number);
        candidate = MMathList(MMathObject(one));
        return true;
    };
    if (!fillChoicesByLoop(*question, next, wrong, budget))
        return nullptr;
    return finishTopicQuestion(*this, std::move(question), TopicTrailingSpace::QuestionKeepsItsOwn);
}
