// The midpoint and distance check: every option combination of both topics checks out, and the
// check finds wrong answers, answers in the wrong form and points it cannot read.
#include "MidpointDistanceCheck.h"
#include "TopicChecks.h"
#include "TopicTestSupport.h"

#include "GraphedSegment.h"
#include "MDistanceGenerator.h"
#include "MExpression.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MMidpointGenerator.h"
#include "MNumber.h"
#include "MOrderedPair.h"
#include "MPointElement.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// n is the numerator of the whole value, and mixed changes only the way it is written: fraction(3,
// 2, true) is 1 1/2 and fraction(3, 2) is 3/2.
MExpression fraction(int n, int d, bool mixed = false)
{
    return MExpression(MNumber(n, d, mixed, false));
}

MMathObject pairOf(const MExpression& x, const MExpression& y)
{
    return MMathObject(MOrderedPair(x, y));
}

MMathList pairList(const MExpression& x, const MExpression& y)
{
    return MMathList(pairOf(x, y));
}

// Lays the statement out as readStatement expects it. With endpoint set, the text between the
// pairs holds the word "midpoint", which switches the check from the mean to the other endpoint,
// so the first pair is then A and the second M.
MMathList twoPairs(const MExpression& ax, const MExpression& ay, const MExpression& bx,
                   const MExpression& by, bool endpoint = false)
{
    MMathList list;
    if (endpoint)
        list.append(MMathObject("Endpoint: "));
    list.append(pairOf(ax, ay));
    list.append(MMathObject(endpoint ? ",  midpoint: " : ",  "));
    list.append(pairOf(bx, by));
    return list;
}

// Takes the answer as typed text, so that a test can give the same value in different forms, such
// as sqrt(8) and 2*sqrt(2).
MMathList value(const char* typed)
{
    return MMathList(MMathObject(MExpression(typed)));
}

// Goes through 32 option sets for each complexity (4 number formats, 2 answer kinds, 4 sizes) with
// 4 questions a set. It must return void, because ASSERT_TRUE leaves the function with a plain
// return.
template <class Set> void checkEveryCombination(const char* className, int complexities)
{
    for (int complexity = 0; complexity < complexities; ++complexity) {
        for (int numberFormat = 0; numberFormat < 4; ++numberFormat) {
            for (int answerAs = 0; answerAs < 2; ++answerAs) {
                for (int size : {0, 3, 7, 10}) {
                    // Alternates the two answer formats so that both kinds of answer meet both: at
                    // size 0 the kinds 0 and 1 get formats 9 and 8, at size 3 they get 8 and 9.
                    const int format = (size + answerAs) % 2 ? 8 : 9;
                    Set set;
                    set.numberSize = size;
                    set.numberFormat = numberFormat;
                    set.giveAnswerAs = answerAs;
                    set.complexity = complexity;
                    set.optionsToDialog();
                    set.setAnswerFormat(format);
                    int seed = 0;
                    // The last argument differs for each pair of size and number format, since the
                    // format stays below 7: size 3 with format 2 gives 23. It is the same across
                    // complexities and answer kinds.
                    for (auto& q : makeTopicQuestions(set, 4, quint32(7 * size + numberFormat))) {
                        ++seed;
                        // Names the whole combination, so that a failure can be traced to its
                        // options and question.
                        const QString where = QStringLiteral("%1 complexity %2 numbers %3 "
                                                             "answer %4 size %5 #%6")
                                                  .arg(QLatin1String(className))
                                                  .arg(complexity)
                                                  .arg(numberFormat)
                                                  .arg(answerAs)
                                                  .arg(size)
                                                  .arg(seed);
                        ASSERT_TRUE(q) << where.toStdString();
                        const QStringList faults = checkMadeQuestion(
                            QLatin1String(className), *q, set, format, where);
                        EXPECT_TRUE(faults.isEmpty())
                            << faults.join(QLatin1Char('\n')).toStdString();
                    }
                }
            }
        }
    }
}

// giveAnswerAs stays at 0 because the check reads 1 as a request for decimals, and these sets are
// there to test exact fractions.
template <class Set> void setLarge(Set& set, int size, int complexity)
{
    set.numberSize = size;
    set.numberFormat = 1;
    set.giveAnswerAs = 0;
    set.complexity = complexity;
    set.optionsToDialog();
    set.setAnswerFormat(9);
}

TEST(MidpointDistanceCheck, EveryMidpointOptionCombinationChecksOut)
{
    // Number format 3 exists only for distances; the midpoint takes it as decimals.
    checkEveryCombination<MMidpointGenerator>("MMidpointGenerator", 3);
}

// Two complexities make 64 option sets and 256 questions.
TEST(MidpointDistanceCheck, EveryDistanceOptionCombinationChecksOut)
{
    checkEveryCombination<MDistanceGenerator>("MDistanceGenerator", 2);
}

// Fractions with denominators up to 1000 give means and endpoints beyond 32-bit fractions,
// and sums of squared fractions radicands beyond them: exact answers stay exact all the same.
TEST(MidpointDistanceCheck, LargeFractionsStillGiveExactAnswers)
{
    struct Row
    {
        const char* className;
        int size;
        int complexity;
    };
    for (const Row& row : {Row{"MMidpointGenerator", 10, 2}, Row{"MMidpointGenerator", 10, 0},
                           Row{"MDistanceGenerator", 8, 0}}) {
        std::unique_ptr<MGenerator> set = makeTopicSet(row.className);
        // The set comes back as its base class, while setLarge needs the concrete type for the
        // option fields. The rows name only these two classes, so a set that is not a midpoint one
        // is taken as a distance one.
        auto* midpoint = dynamic_cast<MMidpointGenerator*>(set.get());
        auto* distance = dynamic_cast<MDistanceGenerator*>(set.get());
        if (midpoint)
            setLarge(*midpoint, row.size, row.complexity);
        else
            setLarge(*distance, row.size, row.complexity);
        int seed = 0;
        // Sixty questions a row, as large numerators and denominators depend on the numbers drawn.
        for (auto& q : makeTopicQuestions(*set, 60, 31)) {
            ++seed;
            ASSERT_TRUE(q);
            const QString where = QStringLiteral("%1 #%2").arg(QLatin1String(row.className)).arg(seed);
            const QStringList faults =
                checkMadeQuestion(QLatin1String(row.className), *q, *set, 9, where);
            EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
        }
    }
}

// The endpoints (-3, 4) and (6, 1) have the mean (3/2, 5/2). The same two pairs are used again
// below as an endpoint and a midpoint, where the answer is (15, -2), so each question's right
// answer is tried as the other's wrong one.
TEST(MidpointDistanceCheck, MidpointIsTheExactMeanInTheAskedForm)
{
    QString fault;
    MidpointDistanceCheck exact(MidpointDistanceCheck::Midpoint);
    ASSERT_TRUE(exact.readStatement(
        twoPairs(MExpression(-3), MExpression(4), MExpression(6), MExpression(1)), QString(),
        false, fault))
        << fault.toStdString();
    EXPECT_TRUE(exact.isRight(pairList(fraction(3, 2, true), fraction(5, 2, true))));
    EXPECT_FALSE(exact.isRight(pairList(MExpression(15), MExpression(-2))));
    // The right coordinates in the wrong order.
    EXPECT_FALSE(exact.isRight(pairList(fraction(5, 2, true), fraction(3, 2, true))));
    // The right value as a decimal is not the exact answer, nor an improper fraction its form.
    EXPECT_FALSE(exact.isRight(pairList(MExpression(1.5), MExpression(2.5))));
    // 3/2 has the right value, so only the form check can refuse it.
    EXPECT_FALSE(
        exact.answerFormFault(pairList(fraction(3, 2), fraction(5, 2, true))).isEmpty());
    EXPECT_TRUE(exact.answerFormFault(pairList(fraction(3, 2, true), fraction(5, 2, true)))
                    .isEmpty());

    // The means are (2.35 - 1.2) / 2 = 0.575 and (0 + 1) / 2 = 0.5. No decimal is asked for in the
    // call, so the rounding comes from the coordinates alone.
    MidpointDistanceCheck decimal(MidpointDistanceCheck::Midpoint);
    ASSERT_TRUE(decimal.readStatement(
        twoPairs(MExpression(2.35), MExpression(0), MExpression(-1.2), MExpression(1)), QString(),
        false, fault));
    // Decimal coordinates ask for a decimal answer, to the nearest thousandth.
    EXPECT_TRUE(decimal.isRight(pairList(MExpression(0.575), MExpression(0.5))));
    // 0.58 is the same mean to the nearest hundredth, one place too coarse.
    EXPECT_FALSE(decimal.isRight(pairList(MExpression(0.58), MExpression(0.5))));

    MidpointDistanceCheck endpoint(MidpointDistanceCheck::Midpoint);
    ASSERT_TRUE(endpoint.readStatement(
        twoPairs(MExpression(-3), MExpression(4), MExpression(6), MExpression(1), true),
        QString(), false, fault));
    EXPECT_TRUE(endpoint.isRight(pairList(MExpression(15), MExpression(-2))));
    EXPECT_FALSE(endpoint.isRight(pairList(fraction(3, 2, true), fraction(5, 2, true))));
}

TEST(MidpointDistanceCheck, LargeCoordinatesStayExactIn64Bits)
{
    // 2 * 999 998/999 - (-997 996/997) has the denominator 996003 and a numerator beyond 32
    // bits: only an exact fraction of 64 bits says which answer is right.
    MidpointDistanceCheck check(MidpointDistanceCheck::Midpoint);
    QString fault;
    ASSERT_TRUE(check.readStatement(twoPairs(fraction(-995005, 997, true), MExpression(0),
                                             fraction(998999, 999, true), MExpression(0), true),
                                    QString(), false, fault))
        << fault.toStdString();
    MidpointDistanceCheck::Fraction wide;
    // The same value built as an expression, to look at its parts: the numerator is 2 * 998999 *
    // 997 + 995005 * 999 = 2986014001 over 999 * 997 = 996003, and 2^31 is 2147483648.
    const MExpression big = MExpression(2) * fraction(998999, 999, true) +
                            (MExpression(-1) * fraction(-995005, 997, true));
    ASSERT_TRUE(MidpointDistanceCheck::exactValue(big, wide));
    EXPECT_EQ(996003, wide.q);
    EXPECT_GT(wide.p, qint64(1) << 31);
    // The nearest double of the value is not the exact answer.
    EXPECT_FALSE(check.isRight(pairList(MExpression(double(wide.p) / double(wide.q)),
                                        MExpression(0))));
}

// The points (1, 2) and (3, 5) differ by 2 and 3, so the distance is sqrt(13), about 3.606. With
// plain directions only the root is right, and with the rounding sentence only 3.6 is.
TEST(MidpointDistanceCheck, DistanceExactSimplifiedOrToTheTenth)
{
    QString fault;
    MidpointDistanceCheck exact(MidpointDistanceCheck::Distance);
    ASSERT_TRUE(exact.readStatement(
        twoPairs(MExpression(1), MExpression(2), MExpression(3), MExpression(5)),
        QStringLiteral("Find the distance between each pair of points."), false, fault));
    EXPECT_TRUE(exact.isRight(value("sqrt(13)")));
    EXPECT_FALSE(exact.isRight(value("sqrt(7)")));
    EXPECT_FALSE(exact.isRight(value("3.6")));
    EXPECT_TRUE(exact.answerFormFault(value("sqrt(13)")).isEmpty());

    // Differences of 2 and 2 give sqrt(8), which still holds the square factor 4; the simplified
    // form is 2 sqrt(2).
    MidpointDistanceCheck unsimplified(MidpointDistanceCheck::Distance);
    ASSERT_TRUE(unsimplified.readStatement(
        twoPairs(MExpression(1), MExpression(1), MExpression(3), MExpression(3)), QString(),
        false, fault));
    EXPECT_TRUE(unsimplified.isRight(value("2*sqrt(2)")));
    EXPECT_FALSE(unsimplified.answerFormFault(value("sqrt(8)")).isEmpty());

    MidpointDistanceCheck rounded(MidpointDistanceCheck::Distance);
    ASSERT_TRUE(rounded.readStatement(
        twoPairs(MExpression(1), MExpression(2), MExpression(3), MExpression(5)),
        QStringLiteral("Find the distance between each pair of points.  Round your answer to "
                       "the nearest tenth, if necessary."),
        false, fault));
    EXPECT_TRUE(rounded.isRight(value("3.6")));
    EXPECT_FALSE(rounded.isRight(value("3.7")));
    EXPECT_FALSE(rounded.isRight(value("sqrt(13)")));

    // Two equal points are refused while reading, before there is any answer to judge.
    MidpointDistanceCheck same(MidpointDistanceCheck::Distance);
    EXPECT_FALSE(same.readStatement(
        twoPairs(MExpression(1), MExpression(2), MExpression(1), MExpression(2)), QString(),
        false, fault));
}

TEST(MidpointDistanceCheck, GraphPointsAreReadFromTheNumberedGrid)
{
    // The cases take both ends at equal distances from the axes, coordinates of mixed sign, and
    // dots lying on the axes themselves, where one offset is 0.
    const std::array<std::array<int, 4>, 3> cases = {
        {{-5, -5, 5, 5}, {3, -2, -4, 1}, {0, 5, 2, 0}}};
    for (const auto& c : cases) {
        const MMathObject drawn(static_cast<const MShape&>(graphedSegment(c[0], c[1], c[2], c[3])));
        std::array<double, 4> read{};
        QString fault;
        ASSERT_TRUE(MidpointDistanceCheck::readGraphPoints(*drawn.shape(), read, fault))
            << fault.toStdString();
        // Comparing doubles for equality works here because readGraphPoints rounds to whole
        // numbers. The points must also come back in the order they were given.
        EXPECT_EQ((std::array<double, 4>{double(c[0]), double(c[1]), double(c[2]), double(c[3])}),
                  read);
    }
    // A third dot, or no segment between the two, cannot be judged.
    MGeometryGraph extra = graphedSegment(1, 1, 3, 3);
    // The third dot fails the count of two, which is tested before the axes are looked for, so its
    // position does not matter.
    extra.addElement(new MPointElement(MPoint(0, 0)));
    std::array<double, 4> read{};
    QString fault;
    EXPECT_FALSE(MidpointDistanceCheck::readGraphPoints(extra, read, fault));
}

} // namespace
