#include "MProbabilityMutuallyExclusiveGeneratorVYT.h"

#include "MAttemptBudget.h"
#include "MEventPair.h"
#include "MExpression.h"
#include "MMathList.h"
#include "RandomLettersAndValues.h"
#include "RandomNumbers.h"

M_IMPLEMENT_SERIAL(MProbabilityMutuallyExclusiveGeneratorVYT, "CObject", 1)

namespace {

const MTwoEventGenerator::Topic kTopic = {
    MProbabilityMutuallyExclusiveGeneratorVYT::kTopicCode,
    MEventPair::MutuallyExclusive,
    MEventPair::IndependentOrDependent,
    "Mutually exclusive",
    "Not mutually exclusive",
    {"Determine if events [A] and [B] are mutually exclusive.",
     "Events [A] and [B] are mutually exclusive.  Find the missing probability.",
     "Find the missing probability."},
    {"Determining if Mutually Exclusive", "Probability of Mutually Exclusive Events",
     "Probability of non-Mutually Exclusive Events"},
};

} // namespace

MProbabilityMutuallyExclusiveGeneratorVYT::MProbabilityMutuallyExclusiveGeneratorVYT() = default;

MProbabilityMutuallyExclusiveGeneratorVYT::~MProbabilityMutuallyExclusiveGeneratorVYT() = default;

void MProbabilityMutuallyExclusiveGeneratorVYT::applyConsistencyRules()
{
    MProbabilityMutuallyExclusiveValues::applyConsistencyRules();
}

MQuestion* MProbabilityMutuallyExclusiveGeneratorVYT::makeQuestion()
{
    if (!options)
        return nullptr;
    return makeTwoEventQuestion();
}

const MTwoEventValues& MProbabilityMutuallyExclusiveGeneratorVYT::questionOptions() const
{
    return *options;
}

const MTwoEventGenerator::Topic& MProbabilityMutuallyExclusiveGeneratorVYT::topic() const
{
    return kTopic;
}

// Forms 1 to 3 decide by the addition, intersection or conditional rule; 4 to 6 find a
// probability by the addition rule, 7 by the intersection rule, 8 by the conditional one; 9 to
// 11 find one for events that are not mutually exclusive.
int MProbabilityMutuallyExclusiveGeneratorVYT::drawForm() const
{
    const Values& o = *options;
    if (o.questionKind == FindNotExclusive)
        return randomInt(9, 11);
    const int rule =
        randomEnabledIndex3(o.additionRule != 0, o.intersectionRule != 0, o.conditionalRule != 0);
    if (o.questionKind == DetermineExclusive)
        return rule + 1;
    return rule == 0 ? randomInt(4, 6) : rule + 6;
}

int MProbabilityMutuallyExclusiveGeneratorVYT::buildProblem(MMathList& statement, MMathList& answer,
                                                            qint32* ids, MAttemptBudget& budget)
{
    const Values& o = *options;
    const int form = drawForm();
    int relation = MEventPair::MutuallyExclusive;
    if (form <= 3)
        relation =
            percentChance(50) ? MEventPair::MutuallyExclusive : MEventPair::IndependentOrDependent;
    else if (form >= 9)
        relation = MEventPair::IndependentOrDependent;
    const MEventPair pair(relation, o.useDecimals, o.symbolNotation, MExpression("A"),
                          MExpression("B"), budget);
    if (!pair.isValid())
        return kNoProblem;

    // A complement draw is made only where the switch is on: otherwise no number is drawn.
    const auto complement = [&o] { return o.allowComplement && percentChance(25); };
    const auto give = [&](Line line) { giveLine(pair, line, statement); };
    const auto ask = [&](Line line) { return askLine(pair, line, statement); };
    // The two opening lines most forms share: P(A) or P(not A), then P(B) or, when the first
    // line was not replaced, perhaps P(not B).
    const auto givenAB = [&] {
        const bool replaced = complement();
        give(replaced ? Line::NotA : Line::A);
        give(!replaced && complement() ? Line::NotB : Line::B);
    };

    MExpression asked;
    switch (form) {
    case 1:
        givenAB();
        give(Line::AorB);
        break;
    case 2:
        givenAB();
        give(Line::AandB);
        break;
    case 3:
        givenAB();
        give(Line::AgivenB);
        break;
    case 4:
        givenAB();
        asked = ask(Line::AorB);
        break;
    case 5:
    case 6: {
        // Form 6 is form 5 with the events exchanged.
        const bool five = form == 5;
        const bool replaced = complement();
        give(replaced ? (five ? Line::NotA : Line::NotB) : (five ? Line::A : Line::B));
        give(Line::AorB);
        const Line other = five ? Line::B : Line::A;
        const Line otherNot = five ? Line::NotB : Line::NotA;
        asked = ask(!replaced && complement() ? otherNot : other);
        break;
    }
    case 7:
    case 8:
        givenAB();
        asked = ask(form == 7 ? Line::AandB : Line::AgivenB);
        // A wrong-choice run answers P(A), so that the wrong choices are not all 0.
        if (!ids)
            asked = pair.probabilityA();
        break;
    case 9:
        givenAB();
        give(Line::AandB);
        asked = ask(Line::AorB);
        break;
    case 10:
        givenAB();
        give(Line::AorB);
        asked = ask(Line::AandB);
        break;
    case 11:
    default: {
        const bool replaced = complement();
        give(replaced ? Line::NotA : Line::A);
        give(Line::AorB);
        give(Line::AandB);
        asked = ask(!replaced && o.allowComplement && percentChance(50) ? Line::NotB : Line::B);
        break;
    }
    }
    answer = makeAnswer(relation, asked);
    if (ids)
        recordProblem(ids, form, pair);
    return relation;
}
