/*
 * Builds question statements from small tables of lines, hands each with its directions to a fresh
 * checker, and compares the verdicts with the answers listed beside it. Reading comes first,
 * because isRight and answerFormFault judge against what readQuestion worked out. Value and form
 * are tested apart, since an answer can equal the asked value and still be in the wrong notation.
 * The last test takes parseValue alone, without a question.
 */
#include "TwoEventProbabilityCheck.h"

#include "MExpression.h"
#include "MMathList.h"
#include "MMathObject.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

const char kDecideIndependent[] = "Determine if events [A] and [B] are independent.";
const char kDecideExclusive[] = "Determine if events [A] and [B] are mutually exclusive.";
const char kFindIndependent[] =
    "Events [A] and [B] are independent.  Find the missing probability.";
const char kFindExclusive[] =
    "Events [A] and [B] are mutually exclusive.  Find the missing probability.";
const char kFindAny[] = "Find the missing probability.";

// One line as a statement writes it: "P", "(", the events (a letter an expression, a word or
// sign text, "Ac" the complement with a superscript c), ") = ", the value or "?", two blanks.
void addLine(MMathList& statement, const QStringList& events, const char* value)
{
    statement.append(MMathObject(MExpression("P")));
    statement.append(MMathObject("("));
    for (const QString& e : events) {
        // Any string other than A, B, Ac and Bc goes in as plain text with its own spaces, so
        // {"not ", "A"} gives a text object followed by an expression.
        if (e == QLatin1String("A") || e == QLatin1String("B"))
            statement.append(MMathObject(MExpression(e.toUtf8().constData())));
        else if (e == QLatin1String("Ac") || e == QLatin1String("Bc"))
            statement.append(MMathObject(
                MExpression(MExpression::Power, new MExpression(e.left(1).toUtf8().constData()),
                            new MExpression("c"))));
        else
            statement.append(MMathObject(CString(e.toUtf8().constData())));
    }
    statement.append(MMathObject(") = "));
    if (QLatin1String(value) == QLatin1String("?"))
        statement.append(MMathObject("?"));
    else
        statement.append(MMathObject(MExpression(value)));
    statement.append(MMathObject("  "));
}

// The strings between the parentheses in reading order, and the text after the equals sign, where
// "?" makes it the asked line.
struct Given
{
    QStringList events;
    const char* value;
};

// Keeps the order of the lines, which matters: an asked line that is not the last one is among the
// refused statements below.
MMathList statementOf(std::initializer_list<Given> lines)
{
    MMathList statement;
    for (const Given& g : lines)
        addLine(statement, g.events, g.value);
    return statement;
}

MMathList number(const char* typed)
{
    return MMathList(MMathObject(MExpression(typed)));
}

MMathList word(const char* text)
{
    return MMathList(MMathObject(text));
}

} // namespace

TEST(TwoEventProbabilityCheck, DecideQuestionsCompareTheIntersectionWithTheRule)
{
    // The arrays behind the lines members live as long as the cases array initialised from them. A
    // Case copied out to outlive it would be left with a list of destroyed elements.
    struct Case
    {
        const char* directions;
        std::initializer_list<Given> lines;
        const char* right;
        const char* wrong;
    };
    // Independence also means P(A|B) = P(A): 0.44 against 0.4 is dependent, while 1 - 0.6 = 0.4
    // against 0.4 is independent. Exclusive events need an intersection of 0: 3/10 + 2/5 - 7/10 =
    // 0 fits, 3/25 does not, and P(A|B) = 0 makes the intersection 0 as well.
    const Case cases[] = {
        // 2/5 * 1/4 = 1/10
        {kDecideIndependent,
         {{{"A"}, "2/5"}, {{"B"}, "1/4"}, {{"A", " and ", "B"}, "1/10"}},
         "Independent",
         "Dependent"},
        {kDecideIndependent,
         {{{"A"}, "2/5"}, {{"B"}, "1/4"}, {{"A", " and ", "B"}, "3/20"}},
         "Dependent",
         "Independent"},
        // P(not A) = 3/5, so P(A) = 2/5; the union gives P(A and B) = 2/5 + 1/2 - 7/10 = 1/5.
        {kDecideIndependent,
         {{{"not ", "A"}, "3/5"}, {{"B"}, "1/2"}, {{"A", " or ", "B"}, "7/10"}},
         "Independent",
         "Dependent"},
        {kDecideIndependent,
         {{{"A"}, "0.4"}, {{"B"}, "0.5"}, {{"A", "|", "B"}, "0.44"}},
         "Dependent",
         "Independent"},
        {kDecideIndependent,
         {{{"Ac"}, "0.6"}, {{"B"}, "0.5"}, {{"A", "|", "B"}, "0.4"}},
         "Independent",
         "Dependent"},
        {kDecideExclusive,
         {{{"A"}, "3/10"}, {{"B"}, "2/5"}, {{"A", " ∪ ", "B"}, "7/10"}},
         "Mutually exclusive",
         "Not mutually exclusive"},
        {kDecideExclusive,
         {{{"A"}, "3/10"}, {{"B"}, "2/5"}, {{"A", " ∩ ", "B"}, "3/25"}},
         "Not mutually exclusive",
         "Mutually exclusive"},
        {kDecideExclusive,
         {{{"A"}, "0.3"}, {{"Bc"}, "0.6"}, {{"A", "|", "B"}, "0"}},
         "Mutually exclusive",
         "Not mutually exclusive"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.right);
        TwoEventProbabilityCheck check;
        QString fault;
        // A refused question ends the whole test here, since the verdicts below have nothing to
        // rest on without a successful read; the fault text is printed with the failure.
        ASSERT_TRUE(
            check.readQuestion(QString::fromUtf8(c.directions), statementOf(c.lines), fault))
            << fault.toStdString();
        EXPECT_TRUE(check.isRight(word(c.right)));
        EXPECT_FALSE(check.isRight(word(c.wrong)));
        EXPECT_TRUE(check.answerFormFault(word(c.right)).isEmpty());
        EXPECT_FALSE(check.answerFormFault(word("Yes")).isEmpty());
    }
}

TEST(TwoEventProbabilityCheck, AskedValuesFollowFromTheLinesAndTheDirections)
{
    struct Case
    {
        const char* directions;
        std::initializer_list<Given> lines;
        const char* right;
        const char* wrong;
    };
    // Several wrong values are near misses: 7/10 is 1/2 + 1/5 without taking off the product, 1/5
    // is P(B) where P(not B) is asked, and 0.08 is the intersection 0.4 * 0.2 where P(A) is asked.
    const Case cases[] = {
        // Independent: P(B) = P(A and B) / P(A).
        {kFindIndependent,
         {{{"A"}, "2/5"}, {{"A", " and ", "B"}, "1/10"}, {{"B"}, "?"}},
         "1/4",
         "3/20"},
        {kFindIndependent,
         {{{"A"}, "0.4"}, {{"A", " and ", "B"}, "0.1"}, {{"B"}, "?"}},
         "0.25",
         "0.3"},
        // Independent: P(A|B) = P(A), here 1 - 3/4.
        {kFindIndependent,
         {{{"not ", "A"}, "3/4"}, {{"B"}, "1/2"}, {{"A", "|", "B"}, "?"}},
         "1/4",
         "3/4"},
        // Independent: P(A or B) = a + b - ab.
        {kFindIndependent,
         {{{"A"}, "1/2"}, {{"B"}, "1/5"}, {{"A", " or ", "B"}, "?"}},
         "3/5",
         "7/10"},
        // Independent: from the union, P(B) = (u - a) / (1 - a) = (3/5 - 1/2) / (1/2).
        {kFindIndependent,
         {{{"A"}, "1/2"}, {{"A", " or ", "B"}, "3/5"}, {{"not ", "B"}, "?"}},
         "4/5",
         "1/5"},
        // Exclusive: P(A or B) = P(A) + P(B); P(A and B) = 0.
        {kFindExclusive,
         {{{"A"}, "3/10"}, {{"A", " or ", "B"}, "7/10"}, {{"B"}, "?"}},
         "2/5",
         "3/10"},
        {kFindExclusive, {{{"A"}, "0.3"}, {{"B"}, "0.4"}, {{"A", " and ", "B"}, "?"}}, "0", "0.3"},
        // Dependent: P(A) = (u - b) / (1 - P(B|A)) = (0.62 - 0.5) / (1 - 0.4) = 0.2.
        {kFindAny,
         {{{"B"}, "0.5"}, {{"A", " or ", "B"}, "0.62"}, {{"B", "|", "A"}, "0.4"}, {{"A"}, "?"}},
         "0.2",
         "0.08"},
        // Dependent: P(A and B) = P(B|A) P(A) = 11/20 * 2/5.
        {kFindAny,
         {{{"A"}, "2/5"}, {{"B", "|", "A"}, "11/20"}, {{"A", " and ", "B"}, "?"}},
         "11/50",
         "1/5"},
        // Not exclusive: P(B) = u - a + c.
        {kFindAny,
         {{{"A"}, "1/2"}, {{"A", " or ", "B"}, "3/4"}, {{"A", " and ", "B"}, "1/8"}, {{"B"}, "?"}},
         "3/8",
         "1/4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.right);
        TwoEventProbabilityCheck check;
        QString fault;
        ASSERT_TRUE(
            check.readQuestion(QString::fromUtf8(c.directions), statementOf(c.lines), fault))
            << fault.toStdString();
        EXPECT_TRUE(check.isRight(number(c.right)));
        EXPECT_FALSE(check.isRight(number(c.wrong)));
        // The right texts follow the notation of their lines, so no form fault is expected.
        // Comparing with QString() prints the fault text on a failure; Qt treats a null and an
        // empty string as equal.
        EXPECT_EQ(QString(), check.answerFormFault(number(c.right)));
    }
}

TEST(TwoEventProbabilityCheck, FaultyStatementsAndAnswerFormsAreFound)
{
    struct Case
    {
        const char* directions;
        std::initializer_list<Given> lines;
    };
    // Contradicting lines, too little given, no asked line, an asked line before the end, a
    // value above 1, fractions beside decimals, unknown directions.
    const Case refused[] = {
        {kFindIndependent,
         {{{"A"}, "1/2"}, {{"B"}, "1/2"}, {{"A", " and ", "B"}, "1/5"}, {{"A", " or ", "B"}, "?"}}},
        {kFindAny, {{{"A"}, "1/2"}, {{"B"}, "?"}}},
        {kFindAny, {{{"A"}, "1/2"}, {{"B"}, "1/4"}}},
        {kFindAny, {{{"A"}, "?"}, {{"A", " and ", "B"}, "1/4"}, {{"B", "|", "A"}, "1/2"}}},
        {kFindIndependent, {{{"A"}, "3/2"}, {{"B"}, "1/2"}, {{"A", " and ", "B"}, "?"}}},
        {kFindIndependent, {{{"A"}, "0.5"}, {{"B"}, "1/2"}, {{"A", " and ", "B"}, "?"}}},
        {"Find the probability.", {{{"A"}, "1/2"}, {{"B"}, "1/2"}, {{"A", " and ", "B"}, "?"}}},
    };
    // In the first row independence makes the intersection 1/2 * 1/2 = 1/4 where the line gives
    // 1/5, and in the second P(A) alone leaves P(B) open. 0.5 beside 1/2 is refused for its
    // notation although the values agree.
    for (const Case& c : refused) {
        TwoEventProbabilityCheck check;
        QString fault;
        EXPECT_FALSE(
            check.readQuestion(QString::fromUtf8(c.directions), statementOf(c.lines), fault));
        EXPECT_FALSE(fault.isEmpty());
    }

    TwoEventProbabilityCheck fractions;
    QString fault;
    ASSERT_TRUE(fractions.readQuestion(
        QString::fromUtf8(kFindIndependent),
        statementOf({{{"A"}, "1/2"}, {{"B"}, "1/2"}, {{"A", " and ", "B"}, "?"}}), fault));
    EXPECT_TRUE(fractions.isRight(number("1/4")));
    // 0.25 equals 1/4 as an exact fraction and counts as right; only the form check turns it down,
    // because the lines are in fractions.
    EXPECT_TRUE(fractions.isRight(number("0.25")));
    EXPECT_FALSE(fractions.answerFormFault(number("0.25")).isEmpty());
    // 2/8 equals 1/4 but is not in lowest terms, which is a fault of form too.
    EXPECT_FALSE(fractions
                     .answerFormFault(MMathList(MMathObject(MExpression(
                         MExpression::Quotient, new MExpression(2), new MExpression(8)))))
                     .isEmpty());
    // The same question in decimals turns the rule round: 0.25 passes and 1/4 is the fault.
    TwoEventProbabilityCheck decimals;
    ASSERT_TRUE(decimals.readQuestion(
        QString::fromUtf8(kFindIndependent),
        statementOf({{{"A"}, "0.5"}, {{"B"}, "0.5"}, {{"A", " and ", "B"}, "?"}}), fault));
    EXPECT_EQ(QString(), decimals.answerFormFault(number("0.25")));
    EXPECT_FALSE(decimals.answerFormFault(number("1/4")).isEmpty());
}

TEST(TwoEventProbabilityCheck, ValuesReadAsExactFractions)
{
    using F = TwoEventProbabilityCheck::Fraction;
    // Expected values must be in lowest terms, because Fraction compares numerator and denominator
    // as they stand: 0.15 is 15/100, reduced by 5 to 3/20, and 0.1225 is 1225/10000, reduced by 25
    // to 49/400.
    const struct
    {
        const char* text;
        F value;
    } cases[] = {{"3/20", {3, 20}}, {"6/8", {3, 4}}, {"0.15", {3, 20}},    {"0.1225", {49, 400}},
                 {"0", {0, 1}},     {"1", {1, 1}},   {"(7)/(20)", {7, 20}}};
    for (const auto& c : cases) {
        const auto v = TwoEventProbabilityCheck::parseValue(QString::fromLatin1(c.text));
        // Stops before the next line would dereference an empty optional.
        ASSERT_TRUE(v.has_value()) << c.text;
        EXPECT_EQ(c.value, *v) << c.text;
    }
    for (const char* text : {"", "?", "1/0", "a/b", "0.1.2"})
        EXPECT_FALSE(TwoEventProbabilityCheck::parseValue(QString::fromLatin1(text))) << text;
}
