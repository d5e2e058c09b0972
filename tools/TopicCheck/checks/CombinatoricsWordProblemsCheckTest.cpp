/*
 * Tests the scenario reader on its own, then the judging of answers through readQuestion. The
 * first test feeds wordings straight to the static readScenario and compares kind, n and r,
 * followed by texts that must be refused. The second reads a question under given directions and
 * then offers right and wrong choices to the same object.
 */
#include "CombinatoricsWordProblemsCheck.h"

#include "MMathList.h"
#include "MMathObject.h"

#include <QString>

#include <gtest/gtest.h>

namespace {

// Has to equal an entry of the checker's directions table character for character, including the
// two blanks after the first sentence.
const QString kStateAndCount = QStringLiteral(
    "State if each scenario involves a permutation or a combination.  Then find the number of "
    "possibilities.");
const QString kCountOnly = QStringLiteral("Find the number of possibilities in each scenario.");

// Each text becomes an item of its own, which is the shape the checker expects of a kind, a
// separator and a count.
MMathList textList(std::initializer_list<const char*> texts)
{
    MMathList list;
    for (const char* text : texts)
        list.append(MMathObject(text));
    return list;
}

} // namespace

TEST(CombinatoricsWordProblemsCheck, ScenariosGiveTheirKindAndNumbers)
{
    // Covers numbers in digits and in words, both orders of n and r in the text, r fixed by the
    // wording, r equal to n, and r found by subtraction (15 - 13 = 2 skipped countries).
    const struct
    {
        const char* text;
        bool combination;
        int n, r;
    } cases[] = {
        {"A group of 35 people are going to run a race.  The top three runners earn gold, "
         "silver, and bronze medals.",
         false, 35, 3},
        {"The student body of 120 students wants to elect a president, vice president, and "
         "secretary.",
         false, 120, 3},
        {"Ann and Bo are planning trips to four countries this year.  There are 9 countries "
         "they would like to visit.  One trip will be one week long, another two days, another "
         "two weeks, and the other a month.",
         false, 9, 4},
        {"Kim has homework in six subjects.  She is deciding what order to complete them in.",
         false, 6, 6},
        {"You are setting the combination on a four-digit lock.  You want to use the numbers "
         "1096 but don't care what order they are in.",
         false, 4, 4},
        {"The batting order for nine players on a 11 person team.", false, 11, 9},
        {"A team of 14 field hockey players needs to choose a captain and co-captain.", false,
         14, 2},
        {"A group of 40 people are going to run a race.  The top 7 finishers advance to the "
         "finals.",
         true, 40, 7},
        {"Ann and Bo are planning trips to thirteen countries this year.  There are 15 countries "
         "they would like to visit.  They are deciding which countries to skip.",
         true, 15, 2},
        {"4 out of 17 students will ride in a car instead of a van", true, 17, 4},
        {"Kim has homework assignments in four subjects.  She only has time to do one of them.",
         true, 4, 1},
        {"There are 30 applicants for three Systems Engineer positions.", true, 30, 3},
        {"A team of 12 softball players needs to choose two players to refill the water cooler.",
         true, 12, 2},
        {"There are 210 athletes at a meeting.  They each shake hands with everyone else.  How "
         "many handshakes were there?",
         true, 210, 2},
    };
    for (const auto& c : cases) {
        CombinatoricsWordProblemsCheck::Reading reading;
        QString fault;
        // The texts keep two blanks between sentences, so they are simplified here as
        // statementText would do. An assertion is used because the comparisons below would only
        // see default values if the reading failed.
        ASSERT_TRUE(CombinatoricsWordProblemsCheck::readScenario(
            QString::fromLatin1(c.text).simplified(), reading, fault))
            << c.text << ": " << fault.toStdString();
        EXPECT_EQ(c.combination, reading.combination) << c.text;
        EXPECT_EQ(c.n, reading.n) << c.text;
        EXPECT_EQ(c.r, reading.r) << c.text;
    }
    // Each text is refused at a different step: the first two match a pattern and then fail on the
    // lock's digits and on r 7 exceeding n 5, while the last matches no pattern.
    const char* refused[] = {
        // A lock of four digits set with three numbers.
        "You are setting the combination on a four-digit lock.  You want to use the numbers 109 "
        "but don't care what order they are in.",
        // More finalists than runners.
        "A group of 5 people are going to run a race.  The top 7 finishers advance to the "
        "finals.",
        "A group of people are going somewhere.",
    };
    for (const char* text : refused) {
        CombinatoricsWordProblemsCheck::Reading reading;
        QString fault;
        EXPECT_FALSE(CombinatoricsWordProblemsCheck::readScenario(
            QString::fromLatin1(text).simplified(), reading, fault))
            << text;
    }
}

TEST(CombinatoricsWordProblemsCheck, AnswerFormsFollowTheDirections)
{
    // One object serves several questions, so the second successful read must fully replace the
    // state of the first.
    CombinatoricsWordProblemsCheck check;
    QString fault;
    // Seven subjects in order give 7! = 5,040 under directions that ask for the kind and the
    // count.
    ASSERT_TRUE(check.readQuestion(
        kStateAndCount,
        textList({"Kim has homework in seven subjects.  She is deciding what order to complete "
                  "them in."}),
        fault))
        << fault.toStdString();
    EXPECT_TRUE(check.isRight(textList({"Permutation", "; ", "5,040"})));
    EXPECT_FALSE(check.isRight(textList({"Combination", "; ", "5,040"})));
    // The value is right but the thousands comma is missing, so the count is not accepted.
    EXPECT_FALSE(check.isRight(textList({"Permutation", "; ", "5040"})));
    // 1 is what choosing 7 out of 7 without order would give, so this offers the combination's
    // count under the permutation's name.
    EXPECT_FALSE(check.isRight(textList({"Permutation", "; ", "1"})));
    EXPECT_TRUE(check.answerFormFault(textList({"Permutation", "; ", "5,040"})).isEmpty());
    // A bare count is a fault here because these directions want the kind as the first item.
    EXPECT_FALSE(check.answerFormFault(textList({"5,040"})).isEmpty());

    ASSERT_TRUE(check.readQuestion(
        kCountOnly,
        textList({"There are 300 people at a meeting.  They each give a Valentine's Day card to "
                  "everyone else.  How many cards were given?"}),
        fault));
    EXPECT_TRUE(check.isRight(textList({"89,700"})));
    // 44,850 is half of 300 * 299, the count if each pair exchanged one card instead of two.
    EXPECT_FALSE(check.isRight(textList({"44,850"})));
    // Unknown directions are refused before the statement is looked at, so its content does not
    // matter.
    EXPECT_FALSE(check.readQuestion(QStringLiteral("Solve."), textList({"x"}), fault));
}
