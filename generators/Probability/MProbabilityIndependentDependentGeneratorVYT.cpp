/*
 * Makes problems on two events A and B, each a row of given probabilities followed by either a
 * question about independence or one probability to find. buildProblem draws a form from the
 * options, settles how the events are related, builds one event pair for that relation and then
 * writes the lines of the form from it. Since all lines come from the same pair, the given values
 * and the asked one agree. The random draws happen in the order of the code, so moving or adding
 * one changes what later draws yield.
 */
#include "MProbabilityIndependentDependentGeneratorVYT.h"

#include "MAttemptBudget.h"
#include "MEventPair.h"
#include "MExpression.h"
#include "MMathList.h"
#include "RandomLettersAndValues.h"
#include "RandomNumbers.h"

M_IMPLEMENT_SERIAL(MProbabilityIndependentDependentGeneratorVYT, "CObject", 1)

namespace {

// The fields are filled by position. The three question texts and the three headings both follow
// the order of QuestionType, so a new kind needs an entry at the same place in each list.
const MTwoEventGenerator::Topic kTopic = {
    MProbabilityIndependentDependentGeneratorVYT::kTopicCode,
    MEventPair::Independent,
    MEventPair::Dependent,
    "Independent",
    "Dependent",
    {"Determine if events [A] and [B] are independent.",
     "Events [A] and [B] are independent.  Find the missing probability.",
     "Find the missing probability."},
    {"Determining Independence", "Probability of Independent Events",
     "Probability of Dependent Events"},
};

} // namespace

MProbabilityIndependentDependentGeneratorVYT::MProbabilityIndependentDependentGeneratorVYT() =
    default;

MProbabilityIndependentDependentGeneratorVYT::~MProbabilityIndependentDependentGeneratorVYT() =
    default;

void MProbabilityIndependentDependentGeneratorVYT::applyConsistencyRules()
{
    // The qualified name reaches the rules of the options base; an unqualified call would find
    // this override again and recurse without end.
    MProbabilityIndependentDependentValues::applyConsistencyRules();
}

MQuestion* MProbabilityIndependentDependentGeneratorVYT::makeQuestion()
{
    // questionOptions, drawForm and buildProblem dereference options without a test of their own,
    // so this check has to come before any of them runs.
    if (!options)
        return nullptr;
    return makeTwoEventQuestion();
}

const MTwoEventValues& MProbabilityIndependentDependentGeneratorVYT::questionOptions() const
{
    return *options;
}

const MTwoEventGenerator::Topic& MProbabilityIndependentDependentGeneratorVYT::topic() const
{
    return kTopic;
}

// Forms 1 and 2 decide independence (by the multiplication rule, by the conditional one); 3 to 5
// find a probability by the multiplication rule, 6 to 9 by the conditional one; 10 to 15 find
// one for dependent events.
int MProbabilityIndependentDependentGeneratorVYT::drawForm() const
{
    const Values& o = *options;
    // Handled before the rule is drawn, since applyConsistencyRules switches both rules off for
    // dependent events and would leave nothing to choose from.
    if (o.questionKind == FindDependent)
        return randomInt(10, 15);
    // The third slot is unused because this topic has two rules. Index 0 is the multiplication
    // rule and 1 the conditional one: drawing 1 gives form 2 for a decision, or one of forms 6 to
    // 9 for a probability.
    const int rule = randomEnabledIndex3(o.multiplicationRule != 0, o.conditionalRule != 0, false);
    if (o.questionKind == DetermineIndependent)
        return rule == 0 ? 1 : 2;
    return rule == 0 ? randomInt(3, 5) : randomInt(6, 9);
}

// Returns the relation the pair was built with, or kNoProblem if no pair could be made. A null ids
// is allowed and means that the problem is not recorded.
int MProbabilityIndependentDependentGeneratorVYT::buildProblem(MMathList& statement,
                                                               MMathList& answer, qint32* ids,
                                                               MAttemptBudget& budget)
{
    const Values& o = *options;
    const int form = drawForm();
    int relation = MEventPair::Independent;
    // Only the deciding forms toss for the relation, so that either answer can come up. Forms 3 to
    // 9 keep the initial Independent, on which their solutions rest.
    if (form <= 2)
        relation = percentChance(50) ? MEventPair::Independent : MEventPair::Dependent;
    else if (form >= 10)
        relation = MEventPair::Dependent;
    const MEventPair pair(relation, o.useDecimals, o.symbolNotation, MExpression("A"),
                          MExpression("B"), budget);
    // Nothing has been written to statement, answer or ids at this point, so a failed attempt
    // leaves them as they were.
    if (!pair.isValid())
        return kNoProblem;

    // A complement or union draw is made only where its switch is on: otherwise no number is
    // drawn at all.
    const auto complement = [&o] { return o.allowComplement && percentChance(25); };
    const auto unionBranch = [&o] { return o.allowUnion && percentChance(25); };
    const auto give = [&](Line line) { giveLine(pair, line, statement); };
    const auto ask = [&](Line line) { return askLine(pair, line, statement); };

    // Stays default-constructed in forms 1 and 2, which ask for no probability.
    MExpression asked;
    switch (form) {
    case 1: {
        // At most one additional rule enters this form. With both switches on, P(not A) comes up
        // in 25% of cases, P(not B) in 25% of the remaining 75%, about 19%, and the union in a
        // quarter of what is left, about 14%.
        const bool replaced = complement();
        give(replaced ? Line::NotA : Line::A);
        if (replaced) {
            give(Line::B);
            give(Line::AandB);
        } else if (complement()) {
            give(Line::NotB);
            give(Line::AandB);
        } else {
            give(Line::B);
            // The union still settles the question: 0.5, 0.4 and P(A or B) = 0.7 give P(A and B) =
            // 0.5 + 0.4 - 0.7 = 0.2, which equals 0.5 * 0.4, so the events are independent.
            give(unionBranch() ? Line::AorB : Line::AandB);
        }
        break;
    }
    case 2:
    case 6:
    case 7: {
        const bool replaced = complement();
        give(replaced ? Line::NotA : Line::A);
        // The second draw is made only if the first line was not replaced, so at most one of the
        // two lines is a complement.
        give(!replaced && complement() ? Line::NotB : Line::B);
        if (form == 2)
            give(Line::AgivenB);
        else
            asked = ask(form == 6 ? Line::AgivenB : Line::BgivenA);
        break;
    }
    case 3: {
        const bool replaced = complement();
        give(replaced ? Line::NotA : Line::A);
        // Drawn whatever the first draw gave, so here both lines can be complements: 0.6 and 0.5
        // then lead to P(A and B) = 0.4 * 0.5 = 0.2. The union is asked only when neither is.
        const bool secondReplaced = complement();
        give(secondReplaced ? Line::NotB : Line::B);
        if (!secondReplaced && !replaced && unionBranch())
            asked = ask(Line::AorB);
        else
            asked = ask(Line::AandB);
        break;
    }
    case 4:
    case 5: {
        // Form 5 is form 4 with the events' parts exchanged.
        const bool four = form == 4;
        const bool replaced = complement();
        give(replaced ? (four ? Line::NotA : Line::NotB) : (four ? Line::A : Line::B));
        const Line other = four ? Line::B : Line::A;
        const Line otherNot = four ? Line::NotB : Line::NotA;
        if (replaced) {
            give(Line::AandB);
            asked = ask(other);
        } else if (unionBranch()) {
            // Solved with independence put into the addition rule: P(A) = 0.5 and P(A or B) = 0.7
            // give 0.7 = 0.5 + b - 0.5b, so b = 0.4.
            give(Line::AorB);
            asked = ask(other);
        } else {
            give(Line::AandB);
            asked = ask(complement() ? otherNot : other);
        }
        break;
    }
    case 8:
    case 9: {
        // Form 9 is form 8 with the events exchanged.
        const bool eight = form == 8;
        const bool replaced = complement();
        give(replaced ? (eight ? Line::NotA : Line::NotB) : (eight ? Line::A : Line::B));
        give(eight ? Line::BgivenA : Line::AgivenB);
        const Line other = eight ? Line::B : Line::A;
        const Line otherNot = eight ? Line::NotB : Line::NotA;
        // For independent events the conditional probability just given already equals the one
        // asked, or leaves one subtraction for its complement. The first given line is not needed
        // for the solution.
        asked = ask(!replaced && complement() ? otherNot : other);
        break;
    }
    case 10: {
        const bool replaced = complement();
        give(replaced ? Line::NotA : Line::A);
        // The union needs P(B) beside it: 0.5, 0.4 and 0.8 give P(A and B) = 0.1, and P(B|A) = 0.1
        // / 0.5 = 0.2.
        if (!replaced && unionBranch()) {
            give(Line::B);
            give(Line::AorB);
        } else {
            give(Line::AandB);
        }
        asked = ask(Line::BgivenA);
        break;
    }
    case 11: {
        const bool replaced = complement();
        give(replaced ? Line::NotA : Line::A);
        give(Line::BgivenA);
        // The union is drawn at 50% here, not at the 25% of unionBranch.
        if (!replaced && o.allowUnion && percentChance(50)) {
            give(Line::B);
            asked = ask(Line::AorB);
        } else {
            asked = ask(Line::AandB);
        }
        break;
    }
    case 12:
    case 15: {
        // Form 15 is form 12 with the events exchanged.
        const bool twelve = form == 12;
        const bool unionTaken = unionBranch();
        // Without P(A and B) the unknown appears twice: P(B) = 0.4, P(A or B) = 0.8 and P(B|A) =
        // 0.2 give 0.8 = a + 0.4 - 0.2a, so a = 0.5.
        if (unionTaken) {
            give(twelve ? Line::B : Line::A);
            give(Line::AorB);
        } else {
            give(Line::AandB);
        }
        give(twelve ? Line::BgivenA : Line::AgivenB);
        const Line other = twelve ? Line::A : Line::B;
        const Line otherNot = twelve ? Line::NotA : Line::NotB;
        asked = ask(!unionTaken && complement() ? otherNot : other);
        break;
    }
    case 13: {
        // The two draws are independent of each other, so P(not B) and the union can occur in the
        // same problem.
        give(complement() ? Line::NotB : Line::B);
        if (unionBranch()) {
            give(Line::A);
            give(Line::AorB);
        } else {
            give(Line::AandB);
        }
        asked = ask(Line::AgivenB);
        break;
    }
    case 14:
    // Shares the code of form 14; drawForm returns nothing outside 1 to 15.
    default: {
        const bool replaced = complement();
        give(replaced ? Line::NotB : Line::B);
        give(Line::AgivenB);
        if (!replaced && unionBranch()) {
            give(Line::A);
            asked = ask(Line::AorB);
        } else {
            asked = ask(Line::AandB);
        }
        break;
    }
    }
    answer = makeAnswer(relation, asked);
    if (ids)
        recordProblem(ids, form, pair);
    return relation;
}
