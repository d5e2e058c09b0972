/*
 * Tests the sample-space check on hand-written statements and on the rows the question generator
 * builds. A statement's text becomes a Reading, whose count is compared directly or which is held
 * against shown sets of outcomes. Those steps use static methods and need no object. The
 * answer-form test instead drives one SampleSpaceCheck, where readQuestion has to come before
 * isRight and answerFormFault, since these take only an answer.
 */
#include "SampleSpaceCheck.h"

#include "MMathList.h"
#include "MMathObject.h"
#include "MProbabilitySampleSpaceWordProblemsGeneratorVYT.h"
#include "RandomNumbers.h"
#include "SampleSpaceSituations.h"

#include <QSet>
#include <QString>

#include <gtest/gtest.h>

namespace {

using Generator = MProbabilitySampleSpaceWordProblemsGeneratorVYT;
using Reading = SampleSpaceCheck::Reading;

// readQuestion is expected to take these two directions; the test below shows another text,
// "Solve.", being refused.
const QString kSetDirections = QStringLiteral("Represent the sample space using set notation.");
const QString kCountDirections =
    QStringLiteral("Find the number of possible outcomes in the sample space.");

// The items are appended without a line number, which is enough for statements and counts; a set
// whose line breaks matter goes through lineList.
MMathList textList(std::initializer_list<const char*> texts)
{
    MMathList list;
    for (const char* text : texts)
        list.append(MMathObject(text));
    return list;
}

// Each text one line of the list.
MMathList lineList(std::initializer_list<const char*> lines)
{
    MMathList list;
    int line = 0;
    for (const char* text : lines)
        list.appendToLine(line++, MMathObject(text));
    return list;
}

// A failed reading is recorded with EXPECT, because gtest's ASSERT cannot be used in a function
// that returns a value. The caller then goes on with whatever the reading holds, so one bad text
// can bring further failures after it. The texts have two blanks between sentences, and
// simplified() makes them one, as readExperiment expects.
Reading readOrFail(const char* text)
{
    Reading reading;
    QString fault;
    EXPECT_TRUE(
        SampleSpaceCheck::readExperiment(QString::fromUtf8(text).simplified(), reading, fault))
        << text << ": " << fault.toStdString();
    return reading;
}

// False has two causes here: an item that is not plain text, or a set that is not the sample
// space.
bool shownIsSampleSpace(const Reading& reading, const MMathList& shown)
{
    QStringList lines;
    return SampleSpaceCheck::choiceLines(shown, lines) &&
           SampleSpaceCheck::isSampleSpace(reading, lines);
}

} // namespace

TEST(SampleSpaceCheck, ExperimentsGiveTheirCounts)
{
    // Counts are products over the stages. The odd numbers between 1 and 13 are 3, 5, 7, 9 and 11,
    // so 5; five tickets not returned give 10 * 9 * 8 * 7 * 6 = 30240; the car with four optional
    // features gives 2 * 5 * 2^4 = 160.
    const struct
    {
        const char* text;
        qint64 count;
    } cases[] = {
        {"You flip a coin once.", 2},
        {"A basket contains two apples and three peaches.  You randomly pick a piece of fruit.", 5},
        {"When a button is pressed, a computer program outputs a random odd number greater than 1 "
         "and less than 13.  You press the button once.",
         5},
        {"You flip a coin and then roll a six-sided die.", 12},
        {"A new car is available in a sedan model and a hatchback model.  It is available in red, "
         "white, green, black, and yellow.",
         10},
        {"A bag contains one red marble, one green marble, and one blue marble.  You randomly "
         "pick a marble to play with.  Then your friend picks a marble.",
         6},
        {"The band must decide when to meet for a practice.  The possible days are Tuesday or "
         "Wednesday.  The possible times are 3, 4, or 5 p.m.",
         6},
        {"A padlock's combination is six digits long.", 1000000},
        {"A bag contains tickets numbered 0 to 9.  One at a time, you pick five tickets without "
         "returning the tickets to the bag.  To create a password, you write down each number in "
         "the order picked.",
         30240},
        {"Seven books need to be placed on a shelf.  You randomly arrange the books on the shelf "
         "from left to right.",
         5040},
        {"When a button is pressed, a computer program outputs a random even number greater than "
         "0 and less than 12.  You press the button six times.",
         15625},
        {"When a button is pressed, a computer program outputs a random even number greater than "
         "0 and less than 8.  You press the button four times.",
         81},
        {"A new car is available in a sedan model and a hatchback model.  It is available in five "
         "different colors.  Customers can choose to add any combination of four optional "
         "features.",
         160},
        {"Ten rooms in a house need to be painted.  Each room can be painted white or yellow.",
         1024},
        {"A math quiz has four multiple choice questions.  Each question has four options: A, B, "
         "C, and D.",
         256},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.count, readOrFail(c.text).count) << c.text;

    const char* refused[] = {
        // The list is shorter than it says.
        "A sandwich shop has four types of sandwiches: ham, turkey, and chicken.",
        // A count in digits where the statement writes words.
        "You flip a coin 7 times.",
        "You flip a coin often.",
        "A spinner can land on either red or blue.  You spin thrice.",
    };
    for (const char* text : refused) {
        // Both are fresh for each text, so nothing from an earlier one can affect the result; the
        // wording of the fault is not tested.
        Reading reading;
        QString fault;
        EXPECT_FALSE(
            SampleSpaceCheck::readExperiment(QString::fromUtf8(text).simplified(), reading, fault))
            << text;
    }
}

TEST(SampleSpaceCheck, SetsAreTheSampleSpaceOfTheStatement)
{
    const Reading coin = readOrFail("You flip a coin once.");
    // The sets below shorten the last flavor to "mint cc", so an item need not repeat the
    // statement's words in full.
    const Reading iceCream = readOrFail("An ice cream stand offers four flavors: strawberry, "
                                        "chocolate, vanilla, and mint chocolate chip.");
    // Like things are told apart by subscripts: two girls and a boy must show as girl₁, girl₂,
    // boy, and the same pattern with the numbers swapped is wrong.
    const Reading trivia = readOrFail("There are two girls and a boy on a trivia team.  One team "
                                      "member is randomly picked to answer a question.");
    const Reading coinDie = readOrFail("You flip a coin and then roll a six-sided die.");
    // Two picks without putting back give 3 * 2 = 6 ordered pairs, against 9 with it. The last
    // marble set below also has six entries, but repeats (G₂, R) and lacks (G₂, G₁), so comparing
    // sizes alone would let it pass.
    const Reading marbles = readOrFail(
        "A bag contains one red marble and two green marbles.  You randomly pick a marble to "
        "play with.  Then your friend picks a marble.");
    // Tuesday and Thursday share a first letter; the sets write T for Tuesday and R for Thursday,
    // and X in that place is refused.
    const Reading days =
        readOrFail("The chess club must decide when to meet for a practice.  The possible days are "
                   "Tuesday, Wednesday, or Thursday.  The possible times are 3 or 4 p.m.");
    const struct
    {
        const Reading* reading;
        MMathList shown;
        bool right;
    } cases[] = {
        {&coin, lineList({"{heads, tails}"}), true},
        {&coin, lineList({"{tails, heads}"}), true},
        {&coin, lineList({"{heads, heads}"}), false},
        {&coin, lineList({"{coin, heads, tails}"}), false},
        {&coin, lineList({"{heads}"}), false},
        {&iceCream, lineList({"{strawberry, chocolate, vanilla, mint cc}"}), true},
        {&iceCream, lineList({"{strawberry, vanilla, mint cc}"}), false},
        {&trivia, lineList({"{girl₁, girl₂, boy}"}), true},
        {&trivia, lineList({"{girl, boy₁, boy₂}"}), false},
        {&coinDie,
         lineList({"{(H, 1), (H, 2), (H, 3), (H, 4), (H, 5), (H, 6), ",
                   " (T, 1), (T, 2), (T, 3), (T, 4), (T, 5), (T, 6)}"}),
         true},
        {&coinDie, lineList({"{(H, 1), (T, 1)}"}), false},
        {&coinDie, lineList({"{(H, 1), (T, 2)}"}), false},
        {&coinDie, lineList({"{(H, H), (H, T), ", " (T, H), (T, T)}"}), false},
        {&coinDie, lineList({"{(H, T, 1, 2, 3, 4, 5, 6)}"}), false},
        {&marbles, lineList({"{(R, G₁), (R, G₂), ", " (G₁, R), (G₁, G₂), ", " (G₂, R), (G₂, G₁)}"}),
         true},
        // the first marble put back
        {&marbles,
         lineList({"{(R, R), (R, G₁), (R, G₂), ", " (G₁, R), (G₁, G₁), (G₁, G₂), ",
                   " (G₂, R), (G₂, G₁), (G₂, G₂)}"}),
         false},
        {&marbles, lineList({"{(R, G₁), (R, G₂), ", " (G₁, R), (G₁, G₂), ", " (G₂, R), (G₂, R)}"}),
         false},
        {&days, lineList({"{(T, 3), (T, 4), ", " (W, 3), (W, 4), ", " (R, 3), (R, 4)}"}), true},
        {&days, lineList({"{(T, 3), (T, 4), ", " (W, 3), (W, 4), ", " (X, 3), (X, 4)}"}), false},
    };
    for (const auto& c : cases) {
        QStringList lines;
        // These lines serve only the failure message; the verdict comes from shownIsSampleSpace,
        // which reads the choice again.
        SampleSpaceCheck::choiceLines(c.shown, lines);
        EXPECT_EQ(c.right, shownIsSampleSpace(*c.reading, c.shown))
            << lines.join('|').toStdString();
    }
}

TEST(SampleSpaceCheck, AnswerFormsFollowTheDirections)
{
    SampleSpaceCheck check;
    QString fault;
    // Ten flips give 2^10 = 1024 outcomes. The value and its form are judged separately: the form
    // needs the thousands comma.
    ASSERT_TRUE(
        check.readQuestion(kCountDirections, textList({"You flip a coin ten times."}), fault))
        << fault.toStdString();
    EXPECT_TRUE(check.isRight(textList({"1,024"})));
    EXPECT_FALSE(check.isRight(textList({"1,023"})));
    EXPECT_TRUE(check.answerFormFault(textList({"1,024"})).isEmpty());
    EXPECT_FALSE(check.answerFormFault(textList({"1024"})).isEmpty());

    // Many stages are never written out.
    EXPECT_FALSE(
        check.readQuestion(kSetDirections, textList({"You flip a coin ten times."}), fault));
    EXPECT_FALSE(
        check.readQuestion(QStringLiteral("Solve."), textList({"You flip a coin once."}), fault));

    ASSERT_TRUE(check.readQuestion(
        kSetDirections, textList({"A spinner can land on either red or blue.  You spin twice."}),
        fault))
        << fault.toStdString();
    // Two spins give 2 * 2 = 4 pairs, broken into a line for each first outcome. The same set on
    // one line is still right but has a form fault.
    const MMathList twoLines = lineList({"{(R, R), (R, B), ", " (B, R), (B, B)}"});
    EXPECT_TRUE(check.isRight(twoLines));
    EXPECT_TRUE(check.answerFormFault(twoLines).isEmpty());
    const MMathList oneLine = lineList({"{(R, R), (R, B), (B, R), (B, B)}"});
    EXPECT_TRUE(check.isRight(oneLine));
    EXPECT_FALSE(check.answerFormFault(oneLine).isEmpty());
}

// Every row of the three tables, in both wordings where a row has two: the statement read on its
// own gives the row's sample space and count; every one-stage wrong set differs from the
// sample space and from the others.
TEST(SampleSpaceCheck, EveryCatalogueRowReadsAsItsAnswer)
{
    using namespace SampleSpaceSituations;
    // The index is the number of stages less one, with 2 standing for many; rows count from 1.
    const int rows[] = {kOneStageRows, kTwoStageRows, kManyStageRows};
    for (int stages = 0; stages <= 2; ++stages) {
        for (int k = 1; k <= rows[stages]; ++k) {
            QSet<QString> wordings;
            for (quint32 seed = 1; seed <= 8; ++seed) {
                // The seed depends only on the round and the row, so a failure repeats: row 3 runs
                // with 100, 197 and so on up to 779. These eight seeds must bring out both
                // wordings of a two-wording row, or the count at the end fails.
                threadSrand(seed * 97 + quint32(k));
                Generator::Situation s = Generator::situation(stages, k);
                const QString text = QString::fromUtf8(s.statement.text()).simplified();
                wordings.insert(text);
                SCOPED_TRACE(text.toStdString());
                Reading reading;
                QString fault;
                // ASSERT ends the whole test here, as the checks after it would compare an unread
                // statement.
                ASSERT_TRUE(SampleSpaceCheck::readExperiment(text, reading, fault))
                    << fault.toStdString();
                EXPECT_EQ(reading.count, s.outcomes);
                EXPECT_EQ(stages == 2, reading.countOnly);
                if (stages == 2)
                    continue;
                EXPECT_TRUE(shownIsSampleSpace(reading, s.answer));
                if (stages != 0)
                    continue;
                QSet<QString> wrongSets;
                for (int v = 0; v < kWrongSetsPerRow; ++v) {
                    MMathList wrong;
                    Generator::buildWrongSet(stages, k, v, wrong);
                    EXPECT_FALSE(shownIsSampleSpace(reading, wrong)) << v;
                    QStringList lines;
                    SampleSpaceCheck::choiceLines(wrong, lines);
                    // Lines are joined without a separator, so two wrong sets differing only in
                    // where their lines break count as one and make the size below fall short.
                    wrongSets.insert(lines.join(QString()));
                }
                EXPECT_EQ(kWrongSetsPerRow, wrongSets.size());
            }
            // The rows with two wordings are fixed by number, one-stage 25 to 27 and two-stage 36
            // to 38, so moving rows in the tables means changing these ranges.
            const bool twoWordings =
                (stages == 0 && k >= 25 && k <= 27) || (stages == 1 && k >= 36 && k <= 38);
            if (stages != 2) {
                EXPECT_EQ(twoWordings ? 2 : 1, wordings.size()) << stages << " " << k;
            }
        }
    }
}
