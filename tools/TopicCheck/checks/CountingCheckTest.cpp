/*
 * Tests the counting checks on small hand-made statements and choices, with PermutationsCheck for
 * arrangements and CountingCheck(false) for selections. The reader's arithmetic and number format
 * are tested directly; the other tests read a question and then judge right and wrong choices
 * against it. One check object often reads several questions in a row, so the verdicts refer to
 * the latest one read.
 */
#include "CountingCheck.h"
#include "CountingReader.h"
#include "PermutationsCheck.h"

#include "MExpression.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MVerticalList.h"

#include <QString>

#include <gtest/gtest.h>

namespace {

// These repeat texts that the check keeps private to its own source, so a change of wording has to
// be made in both places.
const QString kEvaluate = QStringLiteral("Evaluate each expression.");
const QString kListPermutations = QStringLiteral("List all possible permutations.");
const QString kListCombinations = QStringLiteral("List all possible combinations.");
const QString kWords =
    QStringLiteral("Find the number of unique permutations of the letters in each word.");

// Makes each text an item of its own, the way a listing statement keeps its items and separators
// apart.
MMathList textList(std::initializer_list<const char*> texts)
{
    MMathList list;
    for (const char* text : texts)
        list.append(MMathObject(text));
    return list;
}

// Builds nPr or nCr as an expression node, divided by other unless that is 0.
MMathList countExpression(int kind, int n, int r, int other = 0)
{
    MExpression node(kind, new MExpression(n), new MExpression(r));
    MMathList list;
    if (other == 0)
        list.append(MMathObject(node));
    else
        list.append(MMathObject(MExpression(MExpression::Quotient, new MExpression(node),
                                            new MExpression(other))));
    return list;
}

// Columns of lines, each line written as one string of one-character items.
MMathList listing(std::initializer_list<std::initializer_list<const char*>> columns)
{
    MMathList out;
    for (const auto& column : columns) {
        // The gap goes only between columns, so the listing does not begin with one.
        if (out.count() > 0)
            out.append(MMathObject("    "));
        MVerticalList lines;
        for (const char* line : column) {
            MMathList row;
            for (const char* c = line; *c; ++c) {
                // A single character with its closing zero, as the item is made from a C string.
                const char item[2] = {*c, 0};
                row.append(MMathObject(item));
            }
            lines.addLine(row);
        }
        out.append(MMathObject(lines));
    }
    return out;
}

} // namespace

TEST(CountingCheck, ExactCountsBeyondThirtyOneBits)
{
    // 24P10 is 24C10 * 10! = 1961256 * 3628800, far past 31 bits. Taking none can be done in one
    // way, and taking 4 of 3 gives -1 for both counts.
    const struct
    {
        int n, r;
        qint64 permutations, combinations;
    } cases[] = {
        {5, 3, 60, 10},
        {24, 10, 7117005772800LL, 1961256},
        {25, 12, 2490952020480000LL, 5200300},
        {7, 0, 1, 1},
        {3, 4, -1, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.permutations, CountingReader::permutations(c.n, c.r)) << c.n << " " << c.r;
        EXPECT_EQ(c.combinations, CountingReader::combinations(c.n, c.r)) << c.n << " " << c.r;
    }
    // Repeated letters are divided out: BANANA gives 6! / (3! * 2!) = 60 and MISSISSIPPI 11! / (4!
    // * 4! * 2!) = 34650. AMBIDEXTROUS repeats no letter, so it gives the full 12!.
    EXPECT_EQ(60, CountingReader::wordArrangements(QStringLiteral("BANANA")));
    EXPECT_EQ(180, CountingReader::wordArrangements(QStringLiteral("LETTER")));
    EXPECT_EQ(34650, CountingReader::wordArrangements(QStringLiteral("MISSISSIPPI")));
    EXPECT_EQ(479001600, CountingReader::wordArrangements(QStringLiteral("AMBIDEXTROUS")));
}

TEST(CountingCheck, CountsMustCarryTheirThousandsCommas)
{
    // Commas must part groups of three from the right and may not be left out from 1,000 on. A
    // leading zero, a space and an empty text are refused, while a minus sign is read.
    const struct
    {
        const char* text;
        bool read;
        qint64 value;
    } cases[] = {
        {"5,040", true, 5040},  {"479,001,600", true, 479001600}, {"-12", true, -12},
        {"0", true, 0},         {"5040", false, 0},               {"50,40", false, 0},
        {"5,04,0", false, 0},   {",504", false, 0},               {"012", false, 0},
        {"1 000", false, 0},    {"", false, 0},
    };
    for (const auto& c : cases) {
        qint64 value = 0;
        EXPECT_EQ(c.read, CountingReader::readCount(QString::fromLatin1(c.text), value)) << c.text;
        // The value is compared only after a successful read; for refused text the test asks
        // nothing of it.
        if (c.read) {
            EXPECT_EQ(c.value, value) << c.text;
        }
    }
    PermutationsCheck check;
    QString fault;
    ASSERT_TRUE(check.readQuestion(kEvaluate, countExpression(MExpression::Permutations, 7, 4), fault))
        << fault.toStdString();
    // 7 * 6 * 5 * 4 = 840; the 35 below is 7C4, the count for someone who ignores the order.
    EXPECT_TRUE(check.isRight(textList({"840"})));
    EXPECT_FALSE(check.isRight(textList({"35"})));
    EXPECT_TRUE(check.answerFormFault(textList({"840"})).isEmpty());
    // The same object reads a second question, 8 * 7 * 6 * 5 * 4 = 6720, which replaces the 840.
    ASSERT_TRUE(check.readQuestion(kEvaluate, countExpression(MExpression::Permutations, 8, 5), fault));
    EXPECT_TRUE(check.isRight(textList({"6,720"})));
    // The number is correct but lacks its comma, so it counts neither as right nor as well formed.
    EXPECT_FALSE(check.isRight(textList({"6720"})));
    EXPECT_FALSE(check.answerFormFault(textList({"6720"})).isEmpty());
}

TEST(CountingCheck, ExpressionsAreReadFromTheirNodes)
{
    PermutationsCheck permutations;
    CountingCheck combinations(false);
    QString fault;
    // 10P4 / 7 = 720
    ASSERT_TRUE(permutations.readQuestion(
        kEvaluate, countExpression(MExpression::Permutations, 10, 4, 7), fault));
    // 10 * 9 * 8 * 7 = 5040, and 5040 / 7 = 720. Divided by 11, as below, it leaves a remainder of
    // 2.
    EXPECT_TRUE(permutations.isRight(textList({"720"})));
    // A quotient with a remainder is no count.
    EXPECT_FALSE(permutations.readQuestion(
        kEvaluate, countExpression(MExpression::Permutations, 10, 4, 11), fault));
    // The other notation is refused.
    EXPECT_FALSE(permutations.readQuestion(
        kEvaluate, countExpression(MExpression::Combinations, 10, 4), fault));
    // 24C10, whose ordered count overflows 31 bits.
    ASSERT_TRUE(combinations.readQuestion(
        kEvaluate, countExpression(MExpression::Combinations, 24, 10), fault));
    EXPECT_TRUE(combinations.isRight(textList({"1,961,256"})));
}

TEST(CountingCheck, WordsAreCountedFromTheirLetters)
{
    PermutationsCheck check;
    QString fault;
    ASSERT_TRUE(check.readQuestion(kWords, textList({"BANANA"}), fault));
    EXPECT_TRUE(check.isRight(textList({"60"})));
    // 120 is 6! / 3!, which allows for the three As but forgets the two Ns.
    EXPECT_FALSE(check.isRight(textList({"120"})));
    EXPECT_FALSE(check.readQuestion(kWords, textList({"Banana"}), fault));
    // The combinations topic has no words.
    CountingCheck combinations(false);
    // Refused for its directions, before the word itself is looked at.
    EXPECT_FALSE(combinations.readQuestion(kWords, textList({"BANANA"}), fault));
}

TEST(CountingCheck, ListingsMustHoldEveryLineOnce)
{
    PermutationsCheck permutations;
    QString fault;
    ASSERT_TRUE(permutations.readQuestion(
        kListPermutations, textList({"A", ", ", "B", ", ", "C", ", taken two at a time"}), fault))
        << fault.toStdString();
    // Three items taken two at a time give 3 * 2 = 6 lines, in one column for each first item.
    const MMathList right = listing({{"AB", "AC"}, {"BA", "BC"}, {"CA", "CB"}});
    EXPECT_TRUE(permutations.isRight(right));
    EXPECT_TRUE(permutations.answerFormFault(right).isEmpty());
    EXPECT_FALSE(permutations.isRight(listing({{"AB", "AC"}, {"BA", "BC"}, {"CA"}})));
    EXPECT_FALSE(permutations.isRight(listing({{"AB", "AC"}, {"BC"}})));
    // Six lines as wanted, but CA stands twice and CB is missing, so counting the lines would not
    // be enough.
    EXPECT_FALSE(permutations.isRight(listing({{"AB", "AC"}, {"BA", "BC"}, {"CA", "CA"}})));
    // Right lines in the wrong columns.
    EXPECT_FALSE(
        permutations.answerFormFault(listing({{"AB", "BA"}, {"AC", "BC"}, {"CA", "CB"}})).isEmpty());
    // All items arranged names no count taken.
    EXPECT_FALSE(permutations.readQuestion(
        kListPermutations, textList({"A", ", ", "B", ", taken two at a time"}), fault));
    EXPECT_TRUE(permutations.readQuestion(kListPermutations, textList({"A", ", ", "B"}), fault));

    CountingCheck combinations(false);
    ASSERT_TRUE(combinations.readQuestion(
        kListCombinations,
        textList({"1", ", ", "2", ", ", "3", ", ", "4", ", taken two at a time"}), fault));
    // Four items taken two at a time give 6 selections in columns of 4 - 1 = 3 lines. So 34 shares
    // a column with 23 and 24, which an arrangement's columns would not allow.
    const MMathList selections = listing({{"12", "13", "14"}, {"23", "24", "34"}});
    EXPECT_TRUE(combinations.isRight(selections));
    EXPECT_TRUE(combinations.answerFormFault(selections).isEmpty());
    // Each selection once: the ordered listing is wrong.
    EXPECT_FALSE(combinations.isRight(
        listing({{"12", "13", "14"}, {"21", "23", "24"}, {"31", "32", "34"}, {"41", "42", "43"}})));
    // All six selections are there, but in columns of 2 and 4 where 3 and 3 are wanted, so only
    // the form is at fault.
    EXPECT_FALSE(combinations.answerFormFault(listing({{"12", "13"}, {"14", "23", "24", "34"}}))
                     .isEmpty());
    // Selections always say how many are taken.
    EXPECT_FALSE(combinations.readQuestion(kListCombinations, textList({"1", ", ", "2"}), fault));
}
