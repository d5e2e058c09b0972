/*
 * Makes questions that add two to four numeric square roots. buildRadicalSum fills the four
 * radical members, adds up as many as the complexity asks for and simplifies the sum into the
 * answer. makeQuestion then builds the wrong choices from the same members, so it depends on
 * buildRadicalSum having run just before it.
 */
#include "MAddRadicalsGenerator.h"

#include "IdentityPacking.h"
#include "MAddRadicalsOptions.h"
#include "MAttemptBudget.h"
#include "MException.h"
#include "MExpQuestion.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "RandomNumbers.h"
#include "RandomRootsAndSteps.h"
#include "TextAndNumberHelpers.h"
#include "TopicQuestions.h"

M_IMPLEMENT_SERIAL(MAddRadicalsGenerator, "CObject", 1)

MAddRadicalsGenerator::MAddRadicalsGenerator() : radical1(0), radical2(0), radical3(0), radical4(0)
{
    setTopicDirections("Simplify.");
    setDescription("Adding and Subtracting Radicals");
    setSpaceTrailing(kDefaultSpaceTrailing + 200);
}

int MAddRadicalsGenerator::sizeForPosition(int position)
{
    return sizeOfNumbers(position, {2, 3, 4, 5, 6, 8, 10, 15, 25, 50, 100});
}

int MAddRadicalsGenerator::largestNumber() const
{
    // The dialog's copy counts while there is a dialog, otherwise the set's own value.
    return sizeForPosition(options ? options->numberSize : numberSize);
}

void MAddRadicalsGenerator::buildRadicalSum(MExpression& sum, MExpression& answer, qint32 ids[6])
{
    const MAddRadicalsOptions& o = *options;
    for (int i = 0; i < 6; ++i)
        ids[i] = 0;
    const int s = largestNumber();
    // Bases 2..s that are not perfect squares; below 3 only 2 is possible.
    int bases[3];
    for (int& m : bases) {
        m = 2;
        if (s > 2) {
            // The loop can end because 2 and 3, which are not squares, are both in range once s is
            // above 2.
            do
                m = randomInt(2, s);
            while (isPerfectSquare(m));
        }
    }
    MExpression* radicalSlots[4] = {&radical1, &radical2, &radical3, &radical4};
    // The first two radicals are built from one base, so a shared base is not left to chance even
    // in a sum of two. The other two bases are drawn separately and may still coincide.
    const int multipliers[4] = {bases[0], bases[0], bases[1], bases[2]};
    qint32 pairs[4][2];
    for (int i = 0; i < 4; ++i) {
        const int square = (o.likeRadicals || percentChance(40)) ? 1 : 0;
        qint64 radicalCode = 0;
        int coefficientCode = 1;
        *radicalSlots[i] =
            randomNumericSquareRoot(&radicalCode, &coefficientCode, 0, o.coefficients != 0, s / 2,
                                    0, square, multipliers[i]);
        pairs[i][0] = packIdentity({{1, radicalCode}});
        pairs[i][1] = coefficientCode;
    }
    // The identity pair moves with its radical; otherwise the ids would describe another order
    // than the sum shown.
    auto trade = [&](int a, int b) {
        std::swap(*radicalSlots[a], *radicalSlots[b]);
        std::swap(pairs[a][0], pairs[b][0]);
        std::swap(pairs[a][1], pairs[b][1]);
    };
    int count = 4;
    if (o.complexity == 0) {
        count = 2;
    } else if (o.complexity == 1) {
        count = 3;
        // Moves the third radical forward in about two of three questions, so the two with the
        // shared base are not always in front. Trading 2 with 0 gives the order base 1, base 0,
        // base 0.
        if (percentChance(66))
            trade(2, percentChance(50) ? 0 : 1);
    } else if (percentChance(75)) {
        // Three trades of about equal chance, 33 in 100 and then half of the rest each. Every one
        // of them parts the two radicals with the shared base: trading 1 with 3 leaves them first
        // and last.
        if (percentChance(33))
            trade(1, 3);
        else if (percentChance(50))
            trade(1, 2);
        else
            trade(0, 3);
    }
    sum = radical1 + radical2;
    if (count > 2)
        sum = sum + radical3;
    if (count > 3)
        sum = sum + radical4;
    // The six ids hold three pairs. A sum of two leaves the last pair at 0, and a sum of four
    // records its first three radicals.
    for (int i = 0; i < qMin(count, 3); ++i) {
        ids[2 * i] = pairs[i][0];
        ids[2 * i + 1] = pairs[i][1];
    }
    answer = sum;
    answer.simplify(kSimplifyExpand);
}

MQuestion* MAddRadicalsGenerator::makeQuestion()
{
    if (!options)
        return nullptr;
    const MAddRadicalsOptions& o = *options;
    MExpression sum;
    MExpression answer;
    qint32 built[6];
    buildRadicalSum(sum, answer, built);
    if (!sum.isValid() || !answer.isValid())
        return nullptr;

    std::unique_ptr<MExpQuestion> question =
        startTopicQuestion(*this, o.multipleChoice, kTopicCode, built, "Simplify: ");
    setStatementAndAnswer(*question, MMathList(MMathObject(sum)), MMathList(MMathObject(answer)));

    // Done only after buildRadicalSum has used the radicals as drawn; the running sum below adds
    // the simplified ones.
    MExpression* radicalSlots[4] = {&radical1, &radical2, &radical3, &radical4};
    for (MExpression* slot : radicalSlots)
        slot->simplify(kSimplifyExpand);

    // Wrong choices: the answer plus one, two, three and more of the question's own radicals.
    // f stays within the radicals actually made (1..complexity + 2 of the clamped complexity).
    const int made = qBound(0, o.complexity, 2) + 2;
    MExpression running(answer);
    // Each call adds to the running sum of the call before, not to the answer again. From an
    // answer of 4 roots of 2, adding 1 and then 3 more gives candidates of 5 and 8 roots of 2.
    const auto growRunningSum = [&](MMathList& candidate) {
        const int f = randomInt(1, made);
        running = running + *radicalSlots[f - 1];
        running.simplify(kSimplifyExpand);
        candidate = MMathList(MMathObject(running));
        return true;
    };
    MAttemptBudget budget;
    int next = 1;
    if (!fillChoicesByLoop(*question, next, growRunningSum, budget))
        return nullptr;
    return finishTopicQuestion(*this, std::move(question), TopicTrailingSpace::FromSet);
}
