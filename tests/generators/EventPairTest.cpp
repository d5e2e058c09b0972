// The event pairs of the two-event probability topics: every relation draws probabilities on the
// grid of twentieths that pass the pair's tests, worked out again in whole four-hundredths; the
// printed lines in both notations, with values, decimals and the asked mark; a spent budget.
#include "MEventPair.h"

#include "MAttemptBudget.h"
#include "MExpression.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "RandomNumbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

// The value in whole units of 1/scale; fails the test when it is not a whole number of them.
long long inUnits(const MExpression& e, int scale)
{
    double v = 0;
    EXPECT_TRUE(e.evaluate(v));
    const double units = v * scale;
    EXPECT_NEAR(units, std::round(units), 1e-9) << v;
    return std::llround(units);
}

// The line as its items read, expressions in their typed form.
QString lineText(const MMathList& line)
{
    QString text;
    for (int i = 0; i < line.count(); ++i) {
        const MMathObject* item = line.itemAt(i);
        if (item->plainText())
            text += QLatin1Char('\'') + QString::fromUtf8(item->plainText()->text()) +
                    QLatin1Char('\'');
        else
            text += QString::fromUtf8(item->inputText().text()).remove(QLatin1Char(' '));
    }
    return text;
}

} // namespace

TEST(EventPair, EachRelationDrawsProbabilitiesThatPassTheTests)
{
    for (int relation : {0, 1, 2, 3, 7}) {
        SCOPED_TRACE(relation);
        threadSrand(quint32(100 + relation));
        std::set<long long> shifts;
        int independent = 0;
        for (int n = 0; n < 300; ++n) {
            MAttemptBudget budget;
            const MEventPair pair(relation, 0, 0, MExpression("A"), MExpression("B"), budget);
            ASSERT_TRUE(pair.isValid());
            // P(A) = i/20, P(B) = j/20 with i, j in 4 .. 16; P(A and B) = m/400.
            const long long i = inUnits(pair.probabilityA(), 20);
            const long long j = inUnits(pair.probabilityB(), 20);
            const long long m = inUnits(pair.probabilityAandB(), 400);
            EXPECT_GE(i, 4);
            EXPECT_LE(i, 16);
            EXPECT_GE(j, 4);
            EXPECT_LE(j, 16);
            // union at most 9/10, intersection at least 1/10 below each
            EXPECT_LE(20 * i + 20 * j - m, 360);
            EXPECT_LE(m, 20 * i - 40);
            EXPECT_LE(m, 20 * j - 40);
            // P(A|B) = m / (20 j) has at most three decimals: 1000 m / (20 j) is whole.
            EXPECT_EQ(0, (1000 * m) % (20 * j)) << m << "/" << 20 * j;
            EXPECT_EQ(1000 * m, inUnits(pair.probabilityAgivenB(), 1000) * 20 * j);
            if (relation == 2) {
                EXPECT_EQ(0, m);
                continue;
            }
            if (m == i * j) {
                ++independent;
                EXPECT_NE(1, relation);
                EXPECT_NE(7, relation);
                continue;
            }
            EXPECT_NE(0, relation);
            // Dependent: m = i (j + k) or i (j - k), k in 1 .. 3.
            EXPECT_EQ(0, m % i);
            const long long shift = m / i - j;
            EXPECT_TRUE(shift != 0 && shift >= -3 && shift <= 3) << shift;
            shifts.insert(shift);
        }
        if (relation == 0) {
            EXPECT_EQ(300, independent);
        }
        if (relation == 1 || relation == 7) {
            EXPECT_EQ((std::set<long long>{-3, -2, -1, 1, 2, 3}), shifts);
        }
        if (relation == 3) {
            EXPECT_GT(independent, 60);
            EXPECT_LT(independent, 240);
        }
    }
}

TEST(EventPair, DerivedValuesComeFromTheThreeDrawn)
{
    threadSrand(9);
    for (int n = 0; n < 50; ++n) {
        MAttemptBudget budget;
        const MEventPair pair(1, 0, 0, MExpression("A"), MExpression("B"), budget);
        ASSERT_TRUE(pair.isValid());
        const long long a = inUnits(pair.probabilityA(), 400);
        const long long b = inUnits(pair.probabilityB(), 400);
        const long long c = inUnits(pair.probabilityAandB(), 400);
        EXPECT_EQ(400 - a, inUnits(pair.probabilityNotA(), 400));
        EXPECT_EQ(400 - b, inUnits(pair.probabilityNotB(), 400));
        EXPECT_EQ(a + b - c, inUnits(pair.probabilityAorB(), 400));
        // P(B|A) = c / a is P(B) +- k/20: a whole number of twentieths.
        EXPECT_EQ(c * 20, inUnits(pair.probabilityBgivenA(), 20) * a);
    }
}

TEST(EventPair, LinesPrintTheEventsTheValueAndTwoBlanks)
{
    threadSrand(5);
    MAttemptBudget budget;
    const MEventPair words(0, 0, 0, MExpression("A"), MExpression("B"), budget);
    const MEventPair symbols(0, 0, 1, MExpression("A"), MExpression("B"), budget);
    ASSERT_TRUE(words.isValid());
    ASSERT_TRUE(symbols.isValid());
    const QString q = QStringLiteral("'?''  '");
    // An asked line: P, "(", the events, ") = ", "?", two blanks.
    const struct
    {
        MMathList line;
        const char* expected;
    } asked[] = {
        {words.printA(true), "[P]'('[A]') = '"},
        {words.printB(true), "[P]'('[B]') = '"},
        {words.printAandB(true), "[P]'('[A]' and '[B]') = '"},
        {words.printAgivenB(true), "[P]'('[A]'|'[B]') = '"},
        {words.printBgivenA(true), "[P]'('[B]'|'[A]') = '"},
        {words.printNotA(true), "[P]'(''not '[A]') = '"},
        {words.printNotB(true), "[P]'(''not '[B]') = '"},
        {words.printAorB(true), "[P]'('[A]' or '[B]') = '"},
        {symbols.printAandB(true), "[P]'('[A]' ∩ '[B]') = '"},
        {symbols.printAorB(true), "[P]'('[A]' ∪ '[B]') = '"},
        {symbols.printNotA(true), "[P]'('[(A)^c]') = '"},
    };
    for (const auto& c : asked)
        EXPECT_EQ((QString::fromUtf8(c.expected) + q).toStdString(),
                  lineText(c.line).toStdString());

    // Given lines show the value: the exact expression, or with decimals its decimal.
    const MMathList given = words.printAandB(false);
    ASSERT_EQ(8, given.count());
    ASSERT_NE(nullptr, given.itemAt(6)->expression());
    EXPECT_TRUE(given.itemAt(6)->expression()->isEqual(words.probabilityAandB()));
    const MMathList complement = symbols.printNotB(false);
    const MMathObject* power = complement.itemAt(2);
    ASSERT_NE(nullptr, power->expression());
    EXPECT_EQ(MExpression::Power, power->expression()->kind);

    MAttemptBudget more;
    const MEventPair decimals(2, 1, 0, MExpression("A"), MExpression("B"), more);
    ASSERT_TRUE(decimals.isValid());
    double a = 0;
    decimals.probabilityA().evaluate(a);
    const MMathList line = decimals.printA(false);
    EXPECT_EQ(QStringLiteral("[P]'('[A]') = '[%1]'  '").arg(a), lineText(line));
    EXPECT_EQ(QStringLiteral("[P]'('[A]'|'[B]') = '[0]'  '"),
              lineText(decimals.printAgivenB(false)));
}

TEST(EventPair, ASpentBudgetLeavesThePairInvalid)
{
    MAttemptBudget none(0);
    const MEventPair pair(1, 0, 0, MExpression("A"), MExpression("B"), none);
    EXPECT_FALSE(pair.isValid());
    // One attempt is seldom enough for dependent events, and never more than one is taken.
    threadSrand(1);
    int valid = 0;
    for (int n = 0; n < 200; ++n) {
        MAttemptBudget one(1);
        valid += MEventPair(1, 0, 0, MExpression("A"), MExpression("B"), one).isValid() ? 1 : 0;
        EXPECT_TRUE(one.exhausted());
    }
    EXPECT_GT(valid, 0);
    EXPECT_LT(valid, 200);
}
