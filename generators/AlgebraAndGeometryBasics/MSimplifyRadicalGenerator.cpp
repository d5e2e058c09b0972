#include "MSimplifyRadicalGenerator.h"

#include "IdentityPacking.h"
#include "MAttemptBudget.h"
#include "MException.h"
#include "MExpQuestion.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MSimplifyRadicalOptions.h"
#include "RandomExpressions.h"
#include "RandomLettersAndValues.h"
#include "RandomNumbers.h"
#include "RandomRootsAndSteps.h"
#include "TopicQuestions.h"

#include <algorithm>
#include <cmath>

M_IMPLEMENT_SERIAL(MSimplifyRadicalGenerator, "CObject", 1)

namespace {
// Wrong radicals drawn with the question's own parameters before the wider ones take over.
const int kNarrowWrongDraws = 30;
} // namespace

MSimplifyRadicalGenerator::MSimplifyRadicalGenerator() : variable1(1), variable2(1), variable3(1)
{
    setTopicDirections("Simplify.");
    setDescription("Simplifying Radicals");
    setSpaceTrailing(kDefaultSpaceTrailing + 200);
}

namespace {

// Whether a and b agree in value with the letters set to two samples of positive numbers, as a
// reader takes letters under a radical to stand for; false when either has no value there.
bool sameValue(const MExpression& a, const MExpression& b, const MExpression* const letters[3])
{
    static const double samples[2][3] = {{2, 3, 5}, {7, 11, 13}};
    for (const auto& sample : samples) {
        MExpression x(a), y(b);
        for (int i = 0; i < 3; ++i) {
            if (letters[i]->containsVariables(0)) {
                const char letter = letters[i]->singleVariableLetter('x');
                x.substitute(letter, MExpression(MNumber(sample[i])), 1);
                y.substitute(letter, MExpression(MNumber(sample[i])), 1);
            }
        }
        double vx = 0, vy = 0;
        if (!x.evaluate(vx) || !y.evaluate(vy) ||
            !(std::fabs(vx - vy) <= 1e-9 * std::max({1.0, std::fabs(vx), std::fabs(vy)})))
            return false;
    }
    return true;
}

} // namespace

int MSimplifyRadicalGenerator::sizeForPosition(int position)
{
    return sizeOfNumbers(position, {4, 5, 6, 7, 8, 10, 12, 15, 25, 50, 100});
}

int MSimplifyRadicalGenerator::largestNumber() const
{
    return sizeForPosition(options ? options->numberSize : numberSize);
}

void MSimplifyRadicalGenerator::chooseVariables()
{
    variable1 = MExpression(1);
    variable2 = MExpression(1);
    variable3 = MExpression(1);
    switch (options->variableCount) {
    case 1:
        variable1 = randomVariable(nullptr);
        break;
    case 2:
        pickVariablePair(variable1, variable2, nullptr);
        break;
    case 3:
        pickVariableTriple(variable1, variable2, variable3, nullptr);
        break;
    default:
        break;
    }
}

MQuestion* MSimplifyRadicalGenerator::makeQuestion()
{
    if (!options)
        return nullptr;
    const MSimplifyRadicalOptions& o = *options;
    const int size = largestNumber();
    const int half = size / 2;
    chooseVariables();
    const int percent = o.unsimplifiable ? 10 : 0;

    qint64 radicalCode = 0;
    int coefficientCode = 1;
    MExpression radical =
        randomSquareRoot(variable1, variable2, variable3, &radicalCode, &coefficientCode, percent,
                         o.coefficients != 0, size, half, 0, 0, true);
    if (!radical.isValid())
        return nullptr;

    MExpression answer(radical);
    answer.simplify(kSimplifyExpand);
    if (!o.absoluteValues) {
        answer.removeAbsoluteValues();
        answer.simplify(kSimplifyExpand);
    }

    // id1 = 100000 N + 101 r1 + 10 r2, wrapping in 32 bits as the saved sets expect.
    const qint32 ids[6] = {packIdentity({{1, radicalCode}}), coefficientCode, 0, 0, 0, 0};
    std::unique_ptr<MExpQuestion> question =
        startTopicQuestion(*this, o.multipleChoice, kTopicCode, ids, "Simplify: ");
    setTopicDirections(o.absoluteValues && o.variableCount > 0
                           ? "Simplify.  Use absolute value signs when necessary."
                           : "Simplify.");
    setStatementAndAnswer(*question, MMathList(MMathObject(radical)),
                          MMathList(MMathObject(answer)));

    // A letter whose exponent came out 0 is not in the problem: the wrong choices leave it out
    // too, or they would show a letter the problem never does.
    for (MExpression* letter : {&variable1, &variable2, &variable3}) {
        if (letter->containsVariables(0) &&
            !radical.containsVariable(letter->singleVariableLetter('x')))
            *letter = MExpression(1);
    }

    // Wrong choices: the simplified absolute value of another radical with the same letters;
    // after the narrow draws, square-free products of three factors, which are plentiful.
    MAttemptBudget budget;
    int t = 0;
    const MExpression* const letters[3] = {&variable1, &variable2, &variable3};
    const auto wrongRadical = [&](MMathList& candidate) {
        MExpression wrong;
        if (t < kNarrowWrongDraws)
            wrong = randomSquareRoot(variable1, variable2, variable3, nullptr, nullptr, percent,
                                     o.coefficients != 0, size, half, 0, 0, false);
        else
            wrong = randomSquareRoot(variable1, variable2, variable3, nullptr, nullptr, 100,
                                     percentChance(50), qMax(size, 5), qMax(half, 2), 0, 0, false);
        ++t;
        if (!wrong.isValid())
            return false;
        MExpression absolute;
        makeAbsoluteValue(absolute, wrong);
        absolute.simplify(kSimplifyExpand);
        if (!o.absoluteValues) {
            absolute.removeAbsoluteValues();
            absolute.simplify(kSimplifyExpand);
        }
        // An absolute value the simplification leaves standing may hide the answer's own value
        // (|-12 |a| root 6| beside 12 |a| root 6): such a choice would be a second right one.
        if (sameValue(absolute, answer, letters))
            return false;
        candidate = MMathList(MMathObject(absolute));
        return true;
    };
    int next = 1;
    if (!fillChoicesByLoop(*question, next, wrongRadical, budget))
        return nullptr;
    return finishTopicQuestion(*this, std::move(question), TopicTrailingSpace::FromSet);
}
