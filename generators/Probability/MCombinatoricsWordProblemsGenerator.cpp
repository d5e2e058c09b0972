/*
 * Writes a random counting story, works out its count and offers wrong answers beside it.
 * makeQuestion clears what the last question left; makeScenario then settles on permutation or
 * combination, draws stories until a count is positive, and may set aside the answer of the
 * opposite kind as a wrong choice. makeWrongChoice builds further choices from m_answerCount, so
 * makeScenario has to run before it. One attempt budget covers both stages, and running out of it
 * yields a null question. The story writers choose only numbers and text, leaving the counting to
 * makeScenario.
 */
#include "MCombinatoricsWordProblemsGenerator.h"

#include "CountingWrongCounts.h"
#include "MAttemptBudget.h"
#include "MExpQuestion.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "NarrowTextWidth.h"
#include "NumericHelpers.h"
#include "RandomNumbers.h"
#include "SmallTextHelpers.h"
#include "TextAndDataHelpers.h"
#include "TextAndNumberHelpers.h"
#include "TextHelpers.h"
#include "TopicQuestions.h"
#include "WordProblemPeople.h"

#include <memory>

M_IMPLEMENT_SERIAL(MCombinatoricsWordProblemsGenerator, "CObject", 1)

namespace {

using Scenario = MCombinatoricsWordProblemsGenerator::Scenario;

CString words(int value)
{
    return numberText(value, 100);
}

CString group()
{
    return pickOneOfFour("politicians", "people", "athletes", "students");
}

// A sport and a team size in its range.
CString drawSport(int& n)
{
    // The six rows match the randomInt(1, 6) below, so a new sport means changing both. The
    // smallest team is 6, which keeps n above the 2 or 3 players the stories select from it.
    static const struct
    {
        const char* name;
        int low, high;
    } kSports[] = {{"dodgeball", 8, 12}, {"soccer", 14, 18},       {"basketball", 6, 15},
                   {"lacrosse", 12, 18}, {"field hockey", 12, 16}, {"softball", 10, 18}};
    const auto& sport = kSports[randomInt(1, 6) - 1];
    n = randomInt(sport.low, sport.high);
    return sport.name;
}

// Two different first names.
void twoNames(CString& first, CString& second)
{
    first = randomOtherFirstName("");
    second = randomOtherFirstName(first);
}

// 33 %, else 50 %, else: 0, 1 or 2.
int thirdThenHalf()
{
    // The second draw is reached 67 % of the time and splits that in half, so 0 comes up in 33 %
    // of calls and 1 and 2 in about 33.5 % each. Callers use the result as a text index and add 2
    // to get r.
    if (percentChance(33))
        return 0;
    return percentChance(50) ? 1 : 2;
}

} // namespace

MCombinatoricsWordProblemsGenerator::MCombinatoricsWordProblemsGenerator()
{
    // Placeholders until makeQuestion calls setDirectionsAndTitle, because the wording depends on
    // the complexity chosen.
    setTopicDirections("DIRECTIONS NOT SET");
    setDescription("DESCRIPTION NOT SET");
}

MCombinatoricsWordProblemsGenerator::~MCombinatoricsWordProblemsGenerator() = default;

// The complexity decides which arguments matter: StateKind ignores count, so a caller may pass 0,
// and CountOnly ignores combination. The separator appears only when both parts do, as in
// "Combination; 1,140".
MMathList MCombinatoricsWordProblemsGenerator::formatAnswer(int complexity, bool combination,
                                                            int count)
{
    MMathList out;
    if (complexity != CountOnly)
        out.append(MMathObject(combination ? "Combination" : "Permutation"));
    if (complexity == StateKindAndCount)
        out.append(MMathObject("; "));
    if (complexity != StateKind)
        out.append(MMathObject(CountingWrongCounts::countText(count)));
    return out;
}

// Draws a story in which order matters; r is the number of places to fill and is never above n.
// The case number ends up in the question's identity values, so renumbering the cases changes what
// those values refer to.
Scenario MCombinatoricsWordProblemsGenerator::makePermutationScenario()
{
    Scenario s;
    s.number = randomInt(1, 9);
    CString first, second;
    switch (s.number) {
    case 1:
        s.n = randomInt(4, 10) * 5;
        s.r = 3;
        s.text.format("A group of %i people are going to run a race.  The top three runners earn "
                      "gold, silver, and bronze medals.",
                      s.n);
        break;
    case 2: {
        static const char* const kTexts[] = {
            "The student body of %i students wants to elect a president and vice president.",
            "The student body of %i students wants to elect a president, vice president, and "
            "secretary.",
            "The student body of %i students wants to elect a president, vice president, "
            "secretary, and treasurer."};
        // One pick selects the text, the size limit and r, so both lists must stay in step with r
        // = pick + 2.
        const int pick = thirdThenHalf();
        static const int kLargest[] = {60, 44, 12};
        // The limit drops as r grows, because each further office multiplies the count: at most
        // 300 x 299 = 89,700 for two offices, 220 x 219 x 218 = 10,503,240 for three and 60 x 59 x
        // 58 x 57 = 11,703,240 for four.
        s.n = randomInt(2, kLargest[pick]) * 5;
        s.r = pick + 2;
        s.text.format(kTexts[pick], s.n);
        break;
    }
    case 3: {
        static const char* const kTexts[] = {
            "%s and %s are planning trips to two countries this year.  There are %i countries "
            "they would like to visit.  One trip will be one week long and the other two weeks.",
            "%s and %s are planning trips to three countries this year.  There are %i countries "
            "they would like to visit.  One trip will be one week long, another two days, and "
            "the other two weeks.",
            "%s and %s are planning trips to four countries this year.  There are %i countries "
            "they would like to visit.  One trip will be one week long, another two days, "
            "another two weeks, and the other a month."};
        const int pick = thirdThenHalf();
        // Four trips need at least 5 countries for n to stay above r; for two or three trips 4 is
        // enough.
        s.n = randomInt(pick == 2 ? 5 : 4, 15);
        s.r = pick + 2;
        twoNames(first, second);
        s.text.format(kTexts[pick], first.text(), second.text(), s.n);
        break;
    }
    case 4: {
        CString name, subject, possessive;
        s.n = randomInt(4, 7);
        // All the subjects are put in order, so the count is n!, from 24 for four subjects to
        // 5,040 for seven.
        s.r = s.n;
        randomPerson(name, subject, possessive);
        s.text.format("%s has homework in %s subjects.  %s is deciding what order to complete "
                      "them in.",
                      name.text(), words(s.n).text(), capitalizeFirst(subject).text());
        break;
    }
    case 5:
        // Giver and receiver form an ordered pair, so 10 people give 10 x 9 = 90 cards. The
        // handshake story among the combinations uses the same numbers and counts half as many.
        s.n = randomInt(1, 30) * 10;
        s.r = 2;
        s.text.format("There are %i %s at a meeting.  They each give a Valentine's Day card to "
                      "everyone else.  How many cards were given?",
                      s.n, group().text());
        break;
    case 6: {
        static const char* const kTexts[] = {
            "There are %i applicants for two jobs: computer programmer and software tester.",
            "There are %i applicants for three jobs: computer programmer, software tester, and "
            "manager.",
            "There are %i applicants for four jobs: Computer Programmer, Software Tester, "
            "Manager, and Systems Engineer."};
        s.n = randomInt(2, 10) * 5;
        const int pick = thirdThenHalf();
        s.r = pick + 2;
        s.text.format(kTexts[pick], s.n);
        break;
    }
    case 7: {
        const CString sport = drawSport(s.n);
        s.r = 2;
        s.text.format("A team of %i %s players needs to choose a captain and co-captain.", s.n,
                      sport.text());
        break;
    }
    case 8: {
        s.n = randomInt(3, 5);
        s.r = s.n;
        // Each string holds five different digits, and its first n give the lock as many numbers
        // as it has positions. With n = 3, "38175" becomes "381", which has 3! = 6 orders. A lock
        // of more than five digits would need longer strings.
        const CString digits = pickOneOfFour("38175", "10962", "12345", "62413");
        s.text.format("You are setting the combination on a %s-digit lock.  You want to use the "
                      "numbers %s but don't care what order they are in.",
                      words(s.n).text(), digits.left(s.n).text());
        break;
    }
    default:
        // r is drawn first so that n can start one above it. The largest case, 10 places from 12
        // players, gives 12! / 2! = 239,500,800, which still fits in an int.
        s.r = randomInt(7, 10);
        s.n = randomInt(s.r + 1, 12);
        s.text.format("The batting order for %s players on a %i person team.", words(s.r).text(),
                      s.n);
        break;
    }
    return s;
}

// Draws a story in which only the chosen set matters, not its order. r is the size of that set and
// stays below n.
Scenario MCombinatoricsWordProblemsGenerator::makeCombinationScenario()
{
    Scenario s;
    s.number = randomInt(1, 10);
    CString first, second;
    switch (s.number) {
    case 1:
        // These ranges reach counts beyond an int: choosing 12 of 50 gives 121,399,651,100.
        // makeScenario accepts a draw only when its count comes back positive.
        s.r = randomInt(5, 12);
        s.n = randomInt(4, 10) * 5;
        s.text.format("A group of %i people are going to run a race.  The top %i finishers "
                      "advance to the finals.",
                      s.n, s.r);
        break;
    case 2: {
        static const char* const kTexts[] = {
            "The student body of %i students wants to elect two representatives.",
            "The student body of %i students wants to elect three representatives.",
            "The student body of %i students wants to elect four representatives."};
        const int pick = thirdThenHalf();
        static const int kLargest[] = {60, 44, 12};
        // The same limits as in the permutation election, so the ordered count that may be offered
        // as a wrong answer stays below 12 million here too.
        s.n = randomInt(2, kLargest[pick]) * 5;
        s.r = pick + 2;
        s.text.format(kTexts[pick], s.n);
        break;
    }
    case 3: {
        const int pick = thirdThenHalf();
        s.n = randomInt(pick == 2 ? 5 : 4, 15);
        // Here r is the number of countries skipped, which is why the text gives n - r as the
        // number visited. With n = 10 and r = 3 it speaks of seven countries, and the count is 10
        // choose 3 = 120.
        s.r = pick + 2;
        twoNames(first, second);
        s.text.format("%s and %s are planning trips to %s countries this year.  There are %i "
                      "countries they would like to visit.  They are deciding which countries "
                      "to skip.",
                      first.text(), second.text(), words(s.n - s.r).text(), s.n);
        break;
    }
    case 4:
        s.r = randomInt(3, 5);
        s.n = randomInt(8, 20);
        s.text.format("%i out of %i students will ride in a car instead of a van", s.r, s.n);
        break;
    case 5: {
        const int g = randomInt(6, 8);
        // n is a whole number of groups, at least two, so there is a full second trip to choose
        // for. The division keeps n at 32 or below: groups of 6 stop at 5 x 6 = 30, groups of 8 at
        // 4 x 8 = 32.
        s.n = randomInt(2, 32 / g) * g;
        s.r = g;
        s.text.format("A group of %i people need to take an elevator to the top floor.  They will "
                      "go in groups of %s.  They are deciding who will take the elevator on its "
                      "second trip.",
                      s.n, words(g).text());
        break;
    }
    case 6: {
        CString name, subject, possessive;
        s.n = randomInt(4, 7);
        // Two or three subjects are left undone, so r runs from 4 - 3 = 1 to 7 - 2 = 5.
        s.r = s.n - randomInt(2, 3);
        randomPerson(name, subject, possessive);
        s.text.format("%s has homework assignments in %s subjects.  %s only has time to do %s of "
                      "them.",
                      name.text(), words(s.n).text(), capitalizeFirst(subject).text(),
                      words(s.r).text());
        break;
    }
    case 7:
        // A handshake is shared by two people, so each pair counts once: 10 people make 10 x 9 / 2
        // = 45.
        s.n = randomInt(1, 30) * 10;
        s.r = 2;
        s.text.format("There are %i %s at a meeting.  They each shake hands with everyone else.  "
                      "How many handshakes were there?",
                      s.n, group().text());
        break;
    case 8: {
        s.r = randomInt(2, 4);
        s.n = randomInt(2, 10) * 5;
        const CString job =
            pickOneOfFour("Computer Programmer", "Software Tester", "Manager", "Systems Engineer");
        s.text.format("There are %i applicants for %s %s positions.", s.n, words(s.r).text(),
                      job.text());
        break;
    }
    case 9: {
        s.r = randomInt(2, 3);
        const CString sport = drawSport(s.n);
        s.text.format("A team of %i %s players needs to choose %s players to refill the water "
                      "cooler.",
                      s.n, sport.text(), words(s.r).text());
        break;
    }
    default:
        s.r = randomInt(7, 10);
        s.n = randomInt(s.r + 1, 12);
        s.text.format("Selecting which %s players will be in the batting order on a %i person "
                      "team.",
                      words(s.r).text(), s.n);
        break;
    }
    return s;
}

// Leaves the true count in m_answerCount for makeWrongChoice to work from. False means the budget
// ran out before a usable draw; statement, answer and ids are then untouched.
bool MCombinatoricsWordProblemsGenerator::makeScenario(MMathList& statement, MMathList& answer,
                                                       qint32 ids[6], MAttemptBudget& budget)
{
    const MCombinatoricsWordProblemsOptions& o = *options;
    bool combination = o.questionKind == CombinationsOnly;
    // The kind is settled once, before the loop, so a redraw changes the story and its numbers but
    // not the kind.
    if (o.questionKind == Both)
        combination = !percentChance(50);
    Scenario s;
    int otherCount = 0;
    do {
        if (!budget.spend())
            return false;
        if (combination) {
            s = makeCombinationScenario();
            m_answerCount = combinationCount(s.n, s.r);
            otherCount = permutationCount(s.n, s.r);
        } else {
            s = makePermutationScenario();
            m_answerCount = permutationCount(s.n, s.r);
            otherCount = combinationCount(s.n, s.r);
        }
    } while (m_answerCount <= 0);
    // With only the kind asked for, the other word is the one possible wrong answer, so it is
    // added without a draw. Otherwise the mistake offered is the wrong kind with its own formula's
    // count, 65 % of the time and only if that count is positive. For 10 choose 3 = 120 that is
    // "Permutation; 720", or just 720 under CountOnly.
    if (o.complexity == StateKind)
        addDeferredChoice(formatAnswer(StateKind, !combination, 0));
    else if (otherCount > 0 && percentChance(65))
        addDeferredChoice(formatAnswer(o.complexity, !combination, otherCount));
    // Entries 4 and 5 are not used here and keep the zeros makeQuestion gave them.
    ids[0] = combination ? 1 : 0;
    ids[1] = s.number;
    ids[2] = s.n;
    ids[3] = s.r;
    statement.setText(s.text, narrowTextWidth(), nullptr);
    answer = formatAnswer(o.complexity, combination, m_answerCount);
    return true;
}

// Pairs a wrong count with a kind drawn at random, so a choice may name the right kind and still
// be wrong by its number.
bool MCombinatoricsWordProblemsGenerator::makeWrongChoice(MMathList& candidate,
                                                          MAttemptBudget& budget) const
{
    static constexpr CountingWrongCounts::Family kFamily{5, 90, 6};
    int value = 0;
    // Zero and negative counts are drawn again, since no scenario accepts such an answer. The loop
    // spends nothing itself; it gives up only when drawWrongCount reports failure.
    do {
        if (!CountingWrongCounts::drawWrongCount(m_answerCount, kFamily, value, budget))
            return false;
    } while (value <= 0);
    candidate = formatAnswer(options->complexity, percentChance(50), value);
    return true;
}

void MCombinatoricsWordProblemsGenerator::setDirectionsAndTitle()
{
    switch (options->complexity) {
    case StateKind:
        setTopicDirections("State if each scenario involves a permutation or a combination.");
        setDescription("Identifying Permutations & Combinations");
        break;
    case CountOnly:
        setTopicDirections("Find the number of possibilities in each scenario.");
        setDescription("Calculating Permutations & Combinations");
        break;
    // Reached for StateKindAndCount, which needs both instructions.
    default:
        setTopicDirections("State if each scenario involves a permutation or a combination.  "
                           "Then find the number of possibilities.");
        setDescription("Identifying and Calculating Permutations & Combinations");
        break;
    }
}

MQuestion* MCombinatoricsWordProblemsGenerator::makeQuestion()
{
    // The complexity, the kind and the answer format all come from the dialog's copy, so no
    // question can be made without it.
    if (!options)
        return nullptr;
    const MCombinatoricsWordProblemsOptions& o = *options;
    MAttemptBudget budget;
    m_answerCount = 0;
    // Must come before makeScenario, which adds its deferred choice for this question; clearing
    // later would lose it.
    clearDeferredChoices();
    qint32 ids[6] = {};
    MMathList statement, answer;
    // The scenario comes before the question object because its ids go into startTopicQuestion.
    if (!makeScenario(statement, answer, ids, budget))
        return nullptr;
    std::unique_ptr<MExpQuestion> question =
        startTopicQuestion(*this, o.multipleChoice, kTopicCode, ids);
    setDirectionsAndTitle();
    setStatementAndAnswer(*question, std::move(statement), answer);
    // Dealing the deferred choices moves next on, and the code below carries on from there, so the
    // dealing has to come first.
    int next = 1;
    dealDeferredChoices(next, question.get(), InOrder, 0);
    // StateKind has just two possible answers, and the opposite word has already been dealt, so no
    // loop looks for more. The other complexities go on drawing wrong counts; if the budget runs
    // out, the unfinished question is freed by its unique_ptr.
    if (o.complexity == StateKind) {
        // Two words, no more.
        showOnlyOfferedChoices(*question, next);
    } else if (!fillChoicesByLoop(
                   *question, next,
                   [this, &budget](MMathList& candidate) {
                       return makeWrongChoice(candidate, budget);
                   },
                   budget)) {
        return nullptr;
    }
    return finishTopicQuestion(*this, std::move(question), TopicTrailingSpace::QuestionKeepsItsOwn);
}
