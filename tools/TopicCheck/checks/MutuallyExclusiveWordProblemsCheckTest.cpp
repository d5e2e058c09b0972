/*
 * Tests the reading of scenarios and the judging of answers against probabilities counted by hand.
 * The first test feeds texts straight to the static readScenario, both ones that must give a known
 * kind and fraction and ones that must be refused. The second keeps one check object and reads
 * several questions into it, so each group of expectations holds for the latest readQuestion
 * before it. Small helpers build the answer lists, either as plain text or ending in a relation
 * between a fraction and its decimal.
 */
#include "MutuallyExclusiveWordProblemsCheck.h"

#include "MApproximation.h"
#include "MEquation.h"
#include "MExpression.h"
#include "MMathList.h"
#include "MMathObject.h"

#include <QString>

#include <gtest/gtest.h>

namespace {

// These must equal the check's own directions character for character, including the two blanks in
// the combined one, or readQuestion refuses them.
const QString kDecide =
    QStringLiteral("Determine if the scenario involves mutually exclusive events.");
const QString kFind = QStringLiteral("Find the probability.");
const QString kBoth = QStringLiteral(
    "Determine if the scenario involves mutually exclusive events.  Then find the probability.");

// Each text becomes an item of its own, which matters for answers: the check looks for the kind
// and the separator at separate indices.
MMathList textList(std::initializer_list<const char*> texts)
{
    MMathList list;
    for (const char* text : texts)
        list.append(MMathObject(text));
    return list;
}

// The list is taken by value, so a temporary or a named list can be passed and the caller's own
// stays as it was.
MMathList withValue(MMathList list, const MMathObject& value)
{
    list.append(value);
    return list;
}

// An equation and an approximation differ in the kind of item the check sees, so the same fraction
// and decimal can be right in one and wrong in the other.
MMathObject equals(const char* fraction, double decimal)
{
    return MMathObject(MEquation(MExpression(fraction), MExpression(decimal)));
}

MMathObject approximately(const char* fraction, double decimal)
{
    return MMathObject(MApproximation(MExpression(fraction), MExpression(decimal)));
}

} // namespace

// Each scenario's outcomes counted by hand: whether the events share one, favourable / total.
TEST(MutuallyExclusiveWordProblemsCheck, ScenariosGiveTheirKindAndProbability)
{
    const struct
    {
        const char* text;
        bool exclusive;
        // Expected in lowest terms, as count leaves them: regions one or six of seven stay 2/7,
        // while pages three or eleven of fourteen become 1/7.
        int favourable, total;
    } cases[] = {
        // odd {1,3,5} or above two {3,4,5,6}
        {"You roll a fair six-sided die.  The die shows an odd number or a number greater than "
         "two.",
         false, 5, 6},
        // even {2,4,6} or below six: every face
        {"You roll a fair six-sided die.  The die shows an even number or a number less than six.",
         false, 1, 1},
        // 4 red + green 1..5 above 2 (3 of them)
        {"A box contains five red playing cards numbered one to five.  The box also contains four "
         "black playing cards numbered one to four.  You randomly pick a playing card.  It is "
         "black or has a number greater than two.",
         false, 7, 9},
        // 3 yellow + green odd 1, 3, 5
        {"A bag contains three yellow tennis balls numbered one to three.  The bag also contains "
         "five green tennis balls numbered one to five.  You randomly pick a tennis ball.  It is "
         "yellow or has an odd number.",
         false, 3, 4},
        // fresh 3 + 3, and the rotten apple
        {"A basket contains four apples and five peaches.  One of the apples and two of the "
         "peaches are rotten.  You randomly pick a piece of fruit.  It is fresh or it is an "
         "apple.",
         false, 7, 9},
        // cold 2 + 1; orange 4: orange or cold = 4 + 2
        {"A cooler contains nine sports drinks: five lemon-lime and four orange.  Two of the "
         "lemon-lime and one of the orange drinks are cold.  The others are still warm.  You "
         "randomly grab a bottle.  It is orange flavored or cold.",
         false, 2, 3},
        {"There are six nickels and seven dimes in your pocket.  Three of the nickels and one of "
         "the dimes are Canadian.  The others are US currency. You randomly select a coin from "
         "your pocket.  It is a dime or is US currency.",
         false, 10, 13},
        // gray 1 + 2, black 3 + 1: black or male = 4 + 2
        {"A litter of kittens consists of one gray female, two gray males, three black females, "
         "and one black male.  You randomly pick one kitten.  The kitten is black or male.",
         false, 6, 7},
        {"You roll a fair six-sided die.  The die shows a two or a five", true, 1, 3},
        {"A spinner has an equal chance of landing on each of its seven numbered regions.  After "
         "spinning, it lands in region one or six.",
         true, 2, 7},
        {"A magazine contains fourteen pages.  You open to a random page.  The page number is "
         "three or eleven.",
         true, 1, 7},
        {"There are twelve shirts in your closet, three blue, four green, and five red.  You "
         "randomly select one to wear.  It is blue or green.",
         true, 7, 12},
        {"A litter of kittens consists of three gray kittens, two black kittens, and two "
         "mixed-color kittens.  You randomly pick one kitten.  The kitten is gray or "
         "mixed-color.",
         true, 5, 7},
    };
    for (const auto& c : cases) {
        MutuallyExclusiveWordProblemsCheck::Reading reading;
        QString fault;
        // The texts keep two blanks between sentences and the patterns expect one, so simplified()
        // has to come first. A failed reading ends the test here, since the values compared below
        // would mean nothing.
        ASSERT_TRUE(MutuallyExclusiveWordProblemsCheck::readScenario(
            QString::fromLatin1(c.text).simplified(), reading, fault))
            << c.text << ": " << fault.toStdString();
        EXPECT_EQ(c.exclusive, reading.exclusive) << c.text;
        EXPECT_EQ(c.favourable, reading.favourable) << c.text;
        EXPECT_EQ(c.total, reading.total) << c.text;
    }
    // Each text is stopped at a different point: by the total, as 3 + 4 is 7 and not ten; by the
    // agreement of count and label; by the two numbers having to differ; and by no wording
    // matching at all.
    const char* refused[] = {
        // The stated total is not the two groups' sum.
        "There are ten shirts in your closet, three blue and four green.  One of the blue shirts "
        "and two of the green shirts fit well.  The others are too big.  You randomly select a "
        "shirt to wear.  It is blue or fits well.",
        // A plural label on a count of one.
        "A litter of kittens consists of one gray females, two gray males, three black females, "
        "and one black male.  You randomly pick one kitten.  The kitten is black or male.",
        // The same number twice.
        "A spinner has an equal chance of landing on each of its seven numbered regions.  After "
        "spinning, it lands in region six or six.",
        "You flip a coin.",
    };
    for (const char* text : refused) {
        MutuallyExclusiveWordProblemsCheck::Reading reading;
        QString fault;
        EXPECT_FALSE(MutuallyExclusiveWordProblemsCheck::readScenario(
            QString::fromLatin1(text).simplified(), reading, fault))
            << text;
    }
}

// The fruit scenario has 3 fresh apples, 3 fresh peaches and 1 rotten apple among 9 pieces. It is
// read under each of the three directions in turn, so only the form asked of the answer changes.
TEST(MutuallyExclusiveWordProblemsCheck, AnswersShowTheKindAndTheRoundedProbability)
{
    const MMathList statement = textList(
        {"A basket contains four apples and five peaches.  One of the apples and two of the "
         "peaches are rotten.  You randomly pick a piece of fruit.  It is fresh or it is an "
         "apple."});
    // One object serves the whole test; each successful readQuestion replaces both the directions
    // and the reading.
    MutuallyExclusiveWordProblemsCheck check;
    QString fault;
    ASSERT_TRUE(check.readQuestion(kDecide, statement, fault)) << fault.toStdString();
    EXPECT_TRUE(check.isRight(textList({"Not mutually exclusive"})));
    EXPECT_FALSE(check.isRight(textList({"Mutually exclusive"})));
    // The form check must also accept what isRight accepts, here the kind as the only item.
    EXPECT_TRUE(check.answerFormFault(textList({"Not mutually exclusive"})).isEmpty());

    // 7/9 = 0.777...
    ASSERT_TRUE(check.readQuestion(kFind, statement, fault));
    // 0.777... rounds up to 0.778 and is not exact, so only the approximation sign fits. The next
    // three lines each spoil one part: the sign, the rounding (0.777 is cut off) and the fraction.
    EXPECT_TRUE(check.isRight(withValue(MMathList(), approximately("7/9", 0.778))));
    EXPECT_FALSE(check.isRight(withValue(MMathList(), equals("7/9", 0.778))));
    EXPECT_FALSE(check.isRight(withValue(MMathList(), approximately("7/9", 0.777))));
    EXPECT_FALSE(check.isRight(withValue(MMathList(), approximately("2/3", 0.667))));
    // The fraction as plain text is no relation, so it fails on form although its digits are
    // right.
    EXPECT_FALSE(check.answerFormFault(textList({"7/9"})).isEmpty());

    ASSERT_TRUE(check.readQuestion(kBoth, statement, fault));
    // The combined answer has three items. The separator is a semicolon with three blanks, so the
    // version with one blank below is refused even though kind and probability are right.
    EXPECT_TRUE(check.isRight(
        withValue(textList({"Not mutually exclusive", ";   "}), approximately("7/9", 0.778))));
    EXPECT_FALSE(check.isRight(
        withValue(textList({"Mutually exclusive", ";   "}), approximately("7/9", 0.778))));
    EXPECT_FALSE(check.isRight(
        withValue(textList({"Not mutually exclusive", "; "}), approximately("7/9", 0.778))));

    // 3/8 = 0.375 exactly, in lowest terms only; a certain event is the number 1 alone.
    ASSERT_TRUE(check.readQuestion(
        kFind,
        textList({"A bag contains three red marbles, three blue marbles, and ten yellow "
                  "marbles.  You randomly pick a marble.  The marble is red or blue."}),
        fault));
    EXPECT_TRUE(check.isRight(withValue(MMathList(), equals("3/8", 0.375))));
    EXPECT_FALSE(check.isRight(withValue(MMathList(), approximately("3/8", 0.375))));
    // The odd faces and those above one cover all six, so 6 of 6 reduces to 1 of 1.
    ASSERT_TRUE(check.readQuestion(
        kFind,
        textList({"You roll a fair six-sided die.  The die shows an odd number or a number "
                  "greater than one."}),
        fault));
    EXPECT_TRUE(check.isRight(MMathList(MMathObject(MExpression(1)))));
    // The value is right, but a certain event has to be shown as an integer and not as a relation.
    EXPECT_FALSE(check.isRight(withValue(MMathList(), equals("6/6", 1))));

    // The statement is one that read well before, so the refusal can only come from the
    // directions.
    EXPECT_FALSE(check.readQuestion(QStringLiteral("Solve."), statement, fault));
}
