/*
 * Holds the story reader and the answer judge to results worked out by hand, and then to the
 * scenario catalogues. The first test calls the static readStory directly with texts that must
 * read and texts that must be refused. The second loads a question through readQuestion and then
 * puts hand-built choices to isRight and answerFormFault, which judge against the question read
 * last. The third draws scenarios from seeded random numbers and compares the reading with what
 * the catalogue itself states, so the story table and the catalogues have to change together.
 */
#include "IndependenceWordProblemsCheck.h"

#include "IndependenceScenarios.h"
#include "MApproximation.h"
#include "MEquation.h"
#include "MExpression.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "RandomNumbers.h"
#include "SimplifyOperations.h"

#include <QString>

#include <gtest/gtest.h>

#include <numeric>
#include <set>

namespace {

using Fraction = IndependenceWordProblemsCheck::Fraction;

// The directions decide the answer's form: kDetermine asks for the word alone, kFind for the
// probability alone, and kBoth for the word, a separator and the probability.
const QString kDetermine =
    QStringLiteral("Determine whether the scenario involves independent or dependent events.");
const QString kFind = QStringLiteral("Find the probability.");
const QString kBoth = QStringLiteral("Determine whether the scenario involves independent or "
                                     "dependent events.  Then find the probability.");

// The text keeps its double blanks here, whereas the direct calls of readStory below pass it
// through simplified() first.
MMathList statementOf(const char* text)
{
    MMathList list;
    list.setText(text, 4000, nullptr);
    return list;
}

// The two texts are not compared with each other, so a test can pair 1/17 with 0.058 on purpose.
// The flag picks the sign between them: an approximation for a rounded decimal, an equation for an
// exact one.
MMathObject fraction(const char* shown, const char* decimal, bool approximate)
{
    if (approximate)
        return MMathObject(MApproximation(MExpression(shown), MExpression(decimal)));
    return MMathObject(MEquation(MExpression(shown), MExpression(decimal)));
}

// Items keep the order given, and the separator counts as an item of its own, which is how a
// choice without one can be built.
MMathList choiceOf(std::initializer_list<MMathObject> items)
{
    MMathList list;
    for (const MMathObject& item : items)
        list.append(item);
    return list;
}

} // namespace

// Stories read by hand: what is drawn and how, in words, gives the kind, the number of events
// and the exact probability.
TEST(IndependenceWordProblemsCheck, StoriesGiveTheirKindEventsAndProbability)
{
    // Expected fractions follow from multiplying the draws. Two diamonds without putting back give
    // 13/52 × 12/51 = 1/17, with putting back 1/4 × 1/4 = 1/16. Two black socks of twelve give
    // 6/12 × 5/11 = 30/132 = 5/22, and two dimes then a quarter give 5/12 × 4/11 × 4/10 = 2/33.
    const struct
    {
        const char* text;
        bool dependent;
        // Counts single draws, flips, rolls or spins, not the outcomes the story describes: five
        // spins with two described outcomes are 5 events, and one marble from each of two bags
        // makes 2.
        int events;
        qint64 numerator, denominator;
    } cases[] = {
        {"You select two cards from a standard shuffled deck of 52 cards.  Both selected cards are "
         "diamonds.  (Note that 13 of the 52 cards are diamonds.)",
         true, 2, 1, 17},
        {"You flip a coin twice.  The first flip lands heads-up and the second flip lands "
         "tails-up.",
         false, 2, 1, 4},
        {"You select a card from a standard shuffled deck of 52 cards.  You return the card, "
         "shuffle, and then select another card.  Both times the card is a diamond.  (Note that "
         "13 of the 52 cards are diamonds.)",
         false, 2, 1, 16},
        {"A bag contains three red marbles and three blue marbles.  You randomly pick a marble and "
         "then pick a second marble without returning the marbles to the bag.  The first marble "
         "is red and the second marble is blue.",
         true, 2, 3, 10},
        {"A bag contains four red marbles and five blue marbles.  Another bag contains three green "
         "marbles and six yellow marbles.  You randomly pick one marble from each bag.  One marble "
         "is blue and one marble is yellow.",
         false, 2, 10, 27},
        {"A spinner has an equal chance of landing on each of its four numbered regions.  You spin "
         "five times.  The first spin lands in region one and the remaining spins lands in region "
         "three.",
         false, 5, 1, 1024},
        {"You roll a fair six-sided die five times.  The die shows an even number the first two "
         "time and an odd number the remaining three times.",
         false, 5, 1, 32},
        {"Your sock drawer has two white socks, four brown socks, and six black socks.  You "
         "randomly pick two socks and get a matching pair of black socks.",
         true, 2, 5, 22},
        {"There are eleven shirts in your closet, three blue, three green, and five red.  You "
         "randomly select a different shirt each day.  You wear a blue shirt on Monday, Tuesday, "
         "and Wednesday.",
         true, 3, 1, 165},
        {"There are three nickels, five dimes, and four quarters in your pocket.  You randomly "
         "pick "
         "three coins and place them on a counter.  The first two coins are a dimes, and the "
         "third is a quarter.",
         true, 3, 2, 33},
    };
    for (const auto& c : cases) {
        IndependenceWordProblemsCheck::Reading reading;
        QString fault;
        // A story that fails to read ends the whole test here, because the comparisons below would
        // otherwise run on a default Reading.
        ASSERT_TRUE(IndependenceWordProblemsCheck::readStory(
            QString::fromLatin1(c.text).simplified(), reading, fault))
            << c.text << ": " << fault.toStdString();
        EXPECT_EQ(c.dependent, reading.dependent) << c.text;
        EXPECT_EQ(c.events, reading.events) << c.text;
        // Numerator and denominator are compared separately, so an equal but unreduced result such
        // as 30/81 in place of 10/27 fails.
        EXPECT_EQ(c.numerator, reading.probability.numerator) << c.text;
        EXPECT_EQ(c.denominator, reading.probability.denominator) << c.text;
    }
    // These texts stay close to readable stories and go wrong in one respect, for instance nine
    // shirts stated against 4 + 4 = 8, so a reader that matches the wording without testing the
    // numbers would let them through.
    const char* refused[] = {
        // The total is not the sum of the kinds.
        "There are nine shirts in your closet, four blue and four green.  You randomly select one "
        "to wear on Monday and then a different one on Tuesday.  You wear blue shirts both days.",
        // No die shows a seven.
        "You flip a coin and then roll a fair six-sided die.  The coin lands heads-up and the die "
        "shows a seven.",
        // Region six of a four-region spinner.
        "A spinner has an equal chance of landing on each of its four numbered regions.  You spin "
        "three times.  Each spins lands in region six.",
        // One sock cannot make a pair.
        "Your sock drawer has two white socks, four brown socks, and one black socks.  You "
        "randomly pick two socks and get a matching pair of black socks.",
        // Numbers in digits.
        "A bag contains 3 red marbles and 4 blue marbles.  You randomly pick a marble and then "
        "return it to the bag before picking another marble.  Both the first and second marbles "
        "are red.",
        "You flip a coin twice.  The coin lands on its edge.",
    };
    for (const char* text : refused) {
        IndependenceWordProblemsCheck::Reading reading;
        // Declared anew for each text, so a message left from an earlier refusal cannot satisfy
        // the check that this one gives a reason.
        QString fault;
        EXPECT_FALSE(IndependenceWordProblemsCheck::readStory(
            QString::fromLatin1(text).simplified(), reading, fault))
            << text;
        EXPECT_FALSE(fault.isEmpty()) << text;
    }
}

// Hand-made answers: the word, the reduced fraction and its thousandths with the sign the
// rounding calls for; each fault of form is named.
TEST(IndependenceWordProblemsCheck, AnswersAreJudgedByKindValueAndForm)
{
    const char* cards =
        "You select two cards from a standard shuffled deck of 52 cards.  Both "
        "selected cards are diamonds.  (Note that 13 of the 52 cards are diamonds.)";
    // One object serves the whole test. Each successful readQuestion replaces the expected answer,
    // so the assertions after it belong to that question.
    IndependenceWordProblemsCheck check;
    QString fault;
    ASSERT_TRUE(check.readQuestion(kBoth, statementOf(cards), fault)) << fault.toStdString();
    // 1/17 is 0.0588..., which rounds to 0.059, so the decimal needs the approximation sign.
    const MMathList right =
        choiceOf({MMathObject("Dependent"), MMathObject(";   "), fraction("1/17", "0.059", true)});
    EXPECT_TRUE(check.isRight(right));
    EXPECT_TRUE(check.answerFormFault(right).isEmpty())
        << check.answerFormFault(right).toStdString();
    // Choices that isRight must turn down. The second is well formed, since 1/16 = 0.0625 rounds
    // to 0.063, and fails on its value alone.
    const struct
    {
        const char* why;
        MMathList choice;
    } wrong[] = {
        {"the other word", choiceOf({MMathObject("Independent"), MMathObject(";   "),
                                     fraction("1/17", "0.059", true)})},
        {"another value", choiceOf({MMathObject("Dependent"), MMathObject(";   "),
                                    fraction("1/16", "0.063", true)})},
        {"no separator", choiceOf({MMathObject("Dependent"), fraction("1/17", "0.059", true)})},
    };
    for (const auto& w : wrong)
        EXPECT_FALSE(check.isRight(w.choice)) << w.why;

    // Here the word, where present, and the value of the fraction are right (4/68 equals 1/17),
    // and answerFormFault has to object to the way they are written.
    const struct
    {
        const char* why;
        MMathList answer;
    } misshapen[] = {
        {"the equals sign on a rounded value",
         choiceOf(
             {MMathObject("Dependent"), MMathObject(";   "), fraction("1/17", "0.059", false)})},
        {"rounded the wrong way", choiceOf({MMathObject("Dependent"), MMathObject(";   "),
                                            fraction("1/17", "0.058", true)})},
        {"a fraction not reduced", choiceOf({MMathObject("Dependent"), MMathObject(";   "),
                                             fraction("4/68", "0.059", true)})},
        {"four places", choiceOf({MMathObject("Dependent"), MMathObject(";   "),
                                  fraction("1/17", "0.0588", true)})},
        {"no word", choiceOf({fraction("1/17", "0.059", true)})},
    };
    for (const auto& m : misshapen)
        EXPECT_FALSE(check.answerFormFault(m.answer).isEmpty()) << m.why;

    // Exact decimals take "=", half a thousandth rounds up.
    const char* marbles = "A bag contains three red marbles and three blue marbles.  You randomly "
                          "pick a marble and then pick a second marble without returning the "
                          "marbles to the bag.  The first marble is red and the second marble is "
                          "blue.";
    // With kFind the choice holds no word. The probability is 3/6 × 3/5 = 3/10, exact within three
    // places, so the same decimal with the approximation sign must be reported.
    ASSERT_TRUE(check.readQuestion(kFind, statementOf(marbles), fault)) << fault.toStdString();
    EXPECT_TRUE(check.isRight(choiceOf({fraction("3/10", "0.3", false)})));
    EXPECT_TRUE(check.answerFormFault(choiceOf({fraction("3/10", "0.3", false)})).isEmpty());
    EXPECT_FALSE(check.answerFormFault(choiceOf({fraction("3/10", "0.3", true)})).isEmpty());
    // 1/16 = 0.0625 lies exactly between two thousandths. Rounding halves to the even digit would
    // give 0.062, which must be refused.
    const char* returned = "You select a card from a standard shuffled deck of 52 cards.  You "
                           "return the card, shuffle, and then select another card.  Both times "
                           "the card is a diamond.  (Note that 13 of the 52 cards are diamonds.)";
    ASSERT_TRUE(check.readQuestion(kFind, statementOf(returned), fault)) << fault.toStdString();
    EXPECT_TRUE(check.answerFormFault(choiceOf({fraction("1/16", "0.063", true)})).isEmpty());
    EXPECT_FALSE(check.answerFormFault(choiceOf({fraction("1/16", "0.062", true)})).isEmpty());

    // Returning the card leaves the second draw with the same deck, hence the word Independent,
    // which here makes up the whole answer.
    ASSERT_TRUE(check.readQuestion(kDetermine, statementOf(returned), fault));
    EXPECT_TRUE(check.isRight(choiceOf({MMathObject("Independent")})));
    EXPECT_FALSE(check.isRight(choiceOf({MMathObject("Dependent")})));
    // The story is readable, so the refusal has to come from the directions. Nothing is judged
    // after this call, as it leaves no question to judge against.
    EXPECT_FALSE(check.readQuestion(QStringLiteral("Find x."), statementOf(returned), fault));
}

// Every row of every catalogue, over many draws of its counts: the story reads as exactly the
// wording of its own row, its kind and number of events are those of its catalogue, and the
// probability worked out from the story equals the one the catalogue builds.
TEST(IndependenceWordProblemsCheck, EveryCatalogueRowAgreesWithItsStory)
{
    using namespace IndependenceScenarios;
    std::set<int> storiesSeen;
    // Runs on through the four catalogues without being reset, while number restarts at 1 in each.
    // It is the 0-based position that reading.story must equal, so the order of catalogues in the
    // loop below has to be the order of the story table.
    int row = 0;
    for (Catalogue catalogue : {TwoIndependent, TwoDependent, MoreIndependent, MoreDependent}) {
        const bool dependent = catalogue == TwoDependent || catalogue == MoreDependent;
        const bool moreThanTwo = catalogue == MoreIndependent || catalogue == MoreDependent;
        for (int number = 1; number <= scenarioCount(catalogue); ++number, ++row) {
            for (quint32 seed = 1; seed <= 40; ++seed) {
                // Seeding comes before makeScenario so that a failing draw can be repeated. With
                // rows 0 to 65 and a step of 131 no two pairs of seed and row share a value: seed
                // 1 ends at 196, seed 2 starts at 262.
                threadSrand(seed * 131 + quint32(row));
                Scenario s = makeScenario(catalogue, number);
                const QString text = QString::fromUtf8(s.text.text()).simplified();
                SCOPED_TRACE(text.toStdString());
                ASSERT_EQ(number, s.number);
                IndependenceWordProblemsCheck::Reading reading;
                QString fault;
                ASSERT_TRUE(IndependenceWordProblemsCheck::readStory(text, reading, fault))
                    << fault.toStdString();
                EXPECT_EQ(row, reading.story);
                EXPECT_EQ(dependent, reading.dependent);
                // A catalogue tells two events from more than two but not how many more, so just
                // that distinction is compared.
                EXPECT_EQ(moreThanTwo, reading.events > 2);
                storiesSeen.insert(reading.story);
                // Simplifies the catalogue's expression in place before it is compared with the
                // plain fraction, which is why s is not const.
                s.probability.simplify(kSimplifyExpand);
                const MExpression expected(QStringLiteral("%1/%2")
                                               .arg(reading.probability.numerator)
                                               .arg(reading.probability.denominator)
                                               .toLatin1()
                                               .constData());
                EXPECT_TRUE(s.probability.isEqual(expected))
                    << QString::fromUtf8(s.probability.text(0).text()).toStdString() << " vs "
                    << reading.probability.numerator << "/" << reading.probability.denominator;
            }
        }
    }
    // After the loops row is the total number of rows, so adding a scenario to a catalogue means
    // raising this number.
    EXPECT_EQ(66, row);
    // Catches a story in the table that no catalogue row produces, which the comparisons inside
    // the loop cannot notice.
    EXPECT_EQ(size_t(IndependenceWordProblemsCheck::storyCount()), storiesSeen.size());
}
