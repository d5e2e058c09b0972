/*
 * Tests the check from three sides: against probabilities counted by hand, against hand-built
 * answer choices, and against the problem builders themselves. The first test feeds story texts
 * straight to the static reader and also expects it to refuse texts whose numbers or wording do
 * not agree. The second goes through a Check object, where readQuestion stores the reading that
 * isRight and answerFormFault then judge choices by, so the question must be read before its
 * choices. The last draws many random problems and needs the reader and the builder to agree on
 * story, kind and value.
 */
#include "CombinatoricsProbabilityCheck.h"

#include "MApproximation.h"
#include "MCombinatoricsProbabilityGeneratorVYT.h"
#include "MEquation.h"
#include "MExpression.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "RandomNumbers.h"

#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {

using Check = CombinatoricsProbabilityCheck;
using Generator = MCombinatoricsProbabilityGeneratorVYT;
// Directions that readQuestion accepts. The end of the choices test shows that the same statement
// under other directions is refused.
const QString kDirections = QStringLiteral("Find the probability of each event.");

MMathList textList(const char* text)
{
    return MMathList(MMathObject(text));
}

// Builds the quotient from the two numbers as given. The 6/16 case relies on it staying unreduced,
// since that is the form fault it wants reported.
MExpression fraction(int numerator, int denominator)
{
    return MExpression(MExpression::Quotient, new MExpression(numerator),
                       new MExpression(denominator));
}

// Lays out a choice as the check expects it: one relation object with the fraction on the left and
// the percentage on the right, then the sign "%" as an object of its own. Nothing here tests that
// the percentage fits the fraction, so wrong pairs can be built on purpose.
MMathList shown(const MExpression& value, double percent, bool approximate)
{
    MMathList list;
    if (approximate)
        list.append(MMathObject(MApproximation(value, MExpression(percent))));
    else
        list.append(MMathObject(MEquation(value, MExpression(percent))));
    list.append(MMathObject("%"));
    return list;
}

} // namespace

TEST(CombinatoricsProbabilityCheck, StoriesGiveTheirProbability)
{
    // Each probability worked out by hand from the story.
    const struct
    {
        const char* text;
        // Must be entered in lowest terms, because the two parts are compared separately below:
        // the 66/252 of the black buttons stands as 11/42, and 8 choose 3 over 256, or 56/256, as
        // 7/32.
        qint64 numerator, denominator;
    } cases[] = {
        // 1 / (12 * 11)
        {"A car dealership has twelve cars in the lot.  Unfortunately, the keys to the cars have "
         "been mixed up.  The manager randomly grabs a key and tries to start a car.  A salesman "
         "also randomly picks a different key and tries to start another car.  What is the "
         "probability that both cars start?",
         1, 132},
        // 15 crayons, 4 used: 1 / (11 * 10 * 9)
        {"A child is drawing a rainbow using a box of fifteen different colored crayons, which "
         "include the seven required colors.  After drawing the red, orange, yellow, and green "
         "arcs in the proper order, she forgets the last three colors.  From the remaining eleven "
         "crayons, she chooses three at random to finish drawing the rainbow.  What is the "
         "probability that she correctly finishes the ROYGBIV rainbow?",
         1, 990},
        // 1 / (6 * 5 * 4)
        {"You've purchased a lottery ticket and your numbers are: 1-6-2.  A lottery official "
         "randomly selects three balls from a set of six balls that are numbered from #1 to #6.  "
         "To win, your numbers must match the selected numbers in order.  What is the probability "
         "of winning the lottery?",
         1, 120},
        // All 7 attendees among the 7 honest officials of 10: 1 / C(10, 7)
        {"A meeting takes place between a diplomat and ten government officials.  However, three "
         "of the officials are actually spies.  If the diplomat gives secret information to seven "
         "of the attendees at random, what is the probability that no secret information was "
         "given to the spies?",
         1, 120},
        // The 5 undamaged phones of 9 sold first: 1 / C(9, 5)
        {"A shipment of nine smartphones contains four with cracked screens.  If sold in a random "
         "order, what is the probability that the first five sold have undamaged screens?",
         1, 126},
        // 1 / C(9, 3)
        {"A gambler places a bet on a horse race.  To win, he must pick the top three finishers in "
         "any order.  Nine horses of equal ability are entered in the race.  Assuming the horses "
         "finish in a random order, what is the probability that the gambler will win his bet?",
         1, 84},
        // C(4, 2) C(48, 3) / C(52, 5)
        {"You are dealt five cards from a standard and shuffled deck of playing cards.  Note that "
         "a standard deck has 52 cards and four of those are kings.  What is the probability that "
         "you'll have exactly two kings in your hand?",
         2162, 54145},
        // Girls counted, 5 of 11, 7 picked, 3 or more: (10 * 15 + 5 * 20 + 1 * 15) / 330
        {"A class has six boys and five girls.  If the teacher randomly picks seven students, what "
         "is the probability that she will pick at least three girls?",
         53, 66},
        // (C(6, 0) C(4, 5) + C(6, 1) C(4, 4) + C(6, 2) C(4, 3)) / C(10, 5) = (0 + 6 + 60) / 252
        {"A jar contains six black buttons and four brown buttons.  If five buttons are picked at "
         "random, what is the probability that at most two of them are black?",
         11, 42},
        // (1024 - 10 - 1) / 1024
        {"A basketball player has a 50% chance of making each free throw.  What is the "
         "probability that the player makes at most eight out of ten free throws?",
         1013, 1024},
        // C(8, 3) / 256
        {"One day, eight babies are born at a hospital.  Assuming each baby has an equal chance of "
         "being a boy or girl, what is the probability that exactly three of the eight babies are "
         "girls?",
         7, 32},
    };
    for (const auto& c : cases) {
        Check::Reading reading;
        QString fault;
        // The texts have two blanks between sentences, and simplified() brings them down to one,
        // the form the reader is given throughout these tests. The assertion ends the test on a
        // refusal, since the reading would then hold no result worth comparing.
        ASSERT_TRUE(Check::readProblem(QString::fromLatin1(c.text).simplified(), reading, fault))
            << c.text << ": " << fault.toStdString();
        EXPECT_EQ(c.numerator, reading.probability.numerator) << c.text;
        EXPECT_EQ(c.denominator, reading.probability.denominator) << c.text;
    }
    // Each text stays close to a story but breaks it in one place, so that a reader that matched
    // only the opening words, or took the numbers without comparing them, would fail here.
    const char* refused[] = {
        // A ticket number above the balls.
        "You've purchased a lottery ticket and your numbers are: 11-8-2.  A lottery official "
        "randomly selects three balls from a set of six balls that are numbered from #1 to #6.  "
        "To win, your numbers must match the selected numbers in order.  What is the probability "
        "of winning the lottery?",
        // Ten bears tagged up to #9.
        "A nature preserve has a population of ten black bears.  They have been tagged #1 through "
        "#9, so they can be observed over time.  Two of them are randomly selected and captured "
        "for evaluation.  What is the probability that bears #3 and #5 are captured for "
        "evaluation?",
        // She, then his.
        "A gambler places a bet on a horse race.  To win, she must pick the top three finishers "
        "in order.  Nine horses of equal ability are entered in the race.  Assuming the horses "
        "finish in a random order, what is the probability that the gambler will win his bet?",
        // More officials given secrets than there are.
        "A meeting takes place between a diplomat and ten government officials.  However, three "
        "of the officials are actually spies.  If the diplomat gives secret information to twelve "
        "of the attendees at random, what is the probability that no secret information was "
        "given to the spies?",
        "A fair coin is flipped six times.  What is the probability of the coin landing sideways?",
    };
    for (const char* text : refused) {
        Check::Reading reading;
        QString fault;
        // Only the refusal is tested; the wording of the fault is left free.
        EXPECT_FALSE(Check::readProblem(QString::fromLatin1(text).simplified(), reading, fault))
            << text;
    }
}

TEST(CombinatoricsProbabilityCheck, ChoicesShowTheFractionAndItsPercentage)
{
    // One object serves both questions: the second successful readQuestion replaces the reading,
    // and the choices after it are judged against the new story.
    Check check;
    QString fault;
    // 3/8 = 37.5 % exactly.
    ASSERT_TRUE(check.readQuestion(kDirections,
                                   textList("A fair coin is flipped four times.  What is the "
                                            "probability of the coin landing heads up exactly "
                                            "two times?"),
                                   fault))
        << fault.toStdString();
    // Two heads in four flips is 4 choose 2 over 2 to the 4th, 6/16 = 3/8.
    EXPECT_TRUE(check.isRight(shown(fraction(3, 8), 37.5, false)));
    // An empty string means that the form has no fault.
    EXPECT_TRUE(check.answerFormFault(shown(fraction(3, 8), 37.5, false)).isEmpty());
    // 37.5 is the exact percentage, so the approximation sign is a fault even though both numbers
    // are right.
    EXPECT_FALSE(check.answerFormFault(shown(fraction(3, 8), 37.5, true)).isEmpty());
    // The fraction is right here, so the fault has to come from comparing the percentage with it.
    EXPECT_FALSE(check.answerFormFault(shown(fraction(3, 8), 37.4, false)).isEmpty());
    // Right in value, not in lowest terms.
    EXPECT_TRUE(check.isRight(shown(fraction(6, 16), 37.5, false)));
    // isRight goes by value alone, while answerFormFault also wants the fraction reduced; the pair
    // of expectations keeps the two duties apart.
    EXPECT_FALSE(check.answerFormFault(shown(fraction(6, 16), 37.5, false)).isEmpty());
    // 1/8 and 12.5 % agree with each other, so this choice can only be turned down by the story's
    // own probability.
    EXPECT_FALSE(check.isRight(shown(fraction(1, 8), 12.5, false)));
    // Without the per cent sign.
    EXPECT_FALSE(
        check.isRight(MMathList(MMathObject(MEquation(fraction(3, 8), MExpression(37.5))))));

    // 1/720 = 0.13888... % rounds to 0.139 and takes the approximation sign.
    ASSERT_TRUE(check.readQuestion(
        kDirections,
        textList("A politician is about to give a campaign speech and is holding a stack of ten "
                 "cue cards, of which the first 3 are the most important.  Just before the "
                 "speech, he drops all of the cards and picks them up in a random order.  What is "
                 "the probability that cards #1, #2, and #3 are still in order on the top of the "
                 "stack?"),
        fault))
        << fault.toStdString();
    // The three cards must come up in one order out of 10 * 9 * 8 = 720.
    EXPECT_TRUE(check.isRight(shown(fraction(1, 720), 0.139, true)));
    EXPECT_TRUE(check.answerFormFault(shown(fraction(1, 720), 0.139, true)).isEmpty());
    EXPECT_FALSE(check.answerFormFault(shown(fraction(1, 720), 0.139, false)).isEmpty());
    // 0.138 is what cutting off after three decimals would give; the thousandth has to be rounded.
    EXPECT_FALSE(check.answerFormFault(shown(fraction(1, 720), 0.138, true)).isEmpty());
    // 1/120 is 1 over 10 choose 3, the result when the order of the three cards is ignored.
    EXPECT_FALSE(check.isRight(shown(fraction(1, 120), 0.833, true)));

    // This statement was accepted at the start of the test, so the directions alone cause the
    // refusal.
    EXPECT_FALSE(check.readQuestion(QStringLiteral("Evaluate each expression."),
                                    textList("A fair coin is flipped four times.  What is the "
                                             "probability of the coin landing heads up exactly "
                                             "two times?"),
                                    fault));
}

// Every wording of every builder, drawn until each has come up, read back and counted again by
// the check; the builder's exact answer must have that value, and its identity values name the
// story the check recognised.
TEST(CombinatoricsProbabilityCheck, EveryStoryOfTheCatalogueCountsAgain)
{
    using Builder = std::function<bool(CString&, MExpression&, qint32*)>;
    // Pairs each kind with the builder that must produce it. A new kind needs an entry here, or
    // its wordings are never drawn and the row count at the end falls short.
    const struct
    {
        Check::Kind kind;
        Builder build;
    } builders[] = {
        {Check::OneOrdered, &Generator::makeOneCorrectOrderedProblem},
        {Check::AllOfAKind, &Generator::makeOneCorrectUnorderedProblem},
        {Check::OfAType,
         [](CString& t, MExpression& a, qint32* ids) {
             // This builder takes one more argument than the Builder signature has. The lambda
             // draws it anew on each call, so the rounds spread over its values.
             return Generator::makeOfATypeProblem(randomInt(0, 2), t, a, ids);
         }},
        {Check::FiftyFifty,
         [](CString& t, MExpression& a, qint32* ids) {
             return Generator::makeFiftyFiftyProblem(randomInt(0, 2), t, a, ids);
         }},
    };
    // A constant seed, set before the first draw, because the count at the end depends on which
    // wordings come up.
    threadSrand(477);
    // The wordings recognised so far; a repeated one leaves the set unchanged.
    std::set<int> rows;
    // 400 rounds over four builders give 1600 problems. A larger table of wordings may need more
    // rounds before each has come up.
    for (int round = 0; round < 400; ++round) {
        for (const auto& b : builders) {
            CString text;
            MExpression answer;
            // Only the first two values are compared below: the story's number within its kind,
            // then the kind itself.
            qint32 ids[6] = {};
            ASSERT_TRUE(b.build(text, answer, ids));
            const QString shownText = QString::fromUtf8(text.text()).simplified();
            Check::Reading reading;
            QString fault;
            ASSERT_TRUE(Check::readProblem(shownText, reading, fault)) << fault.toStdString();
            EXPECT_EQ(b.kind, reading.kind) << shownText.toStdString();
            EXPECT_EQ(reading.scenario, ids[0]) << shownText.toStdString();
            // Compares the enumerator's numeric value, OneOrdered as 0 up to FiftyFifty as 3, so
            // reordering Kind breaks the agreement with the builders.
            EXPECT_EQ(int(b.kind), ids[1]) << shownText.toStdString();
            Check::Fraction value;
            // Turns the builder's expression into a Fraction, so that it can be compared with the
            // separately counted probability without any rounding.
            ASSERT_TRUE(Check::exactValue(answer, value)) << shownText.toStdString();
            // The value is streamed part by part because Fraction has no printer of its own, and a
            // failure would otherwise show it only as raw bytes.
            EXPECT_EQ(reading.probability, value) << shownText.toStdString() << " gives "
                                                  << value.numerator << "/" << value.denominator;
            rows.insert(reading.row);
        }
    }
    // Equal only if each row of the check's table was recognised at least once. A row that no
    // builder's text reaches fails here, even when all the values above agreed.
    EXPECT_EQ(Check::rowCount(), int(rows.size()));
}
