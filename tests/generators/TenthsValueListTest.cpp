/*
 * Checks tenthsValueList from three sides: the text of the single expression it returns, whether
 * that expression is an integer or a decimal, and a sweep of values on and around each tenth up to
 * 1000. The text checks read the list back through shown, as trimmed ASCII math; the sweep also
 * holds roundedToTenth to the same results.
 */
#include "TenthsValueList.h"

#include "MExpression.h"
#include "MPrintable.h"

#include <gtest/gtest.h>

namespace {

// The text the page shows.
QString shown(const MMathList& list)
{
    return QString::fromUtf8(list.text(MPrintable::FormatAsciiMath).text()).trimmed();
}

TEST(TenthsValueList, HoldsOneExpressionRoundedToTenths)
{
    struct Case
    {
        double value;
        const char* text;
    };
    // Ties go up, as 2.25 to 2.3 and 0.05 to 0.1, while 41.649999 lies just under one and gives
    // 41.6. A whole result has no ".0": 12.96 prints as 13.
    const Case cases[] = {
        {12.34, "12.3"}, {12.35, "12.4"}, {12.96, "13"}, {7.0, "7"},          {0.04, "0"},
        {0.05, "0.1"},   {99.95, "100"},  {2.25, "2.3"}, {41.649999, "41.6"}, {1234.56, "1234.6"},
    };
    for (const Case& c : cases) {
        const MMathList list = tenthsValueList(c.value);
        ASSERT_EQ(1, list.count()) << c.value;
        MExpression* expression = list.singleExpression();
        ASSERT_NE(nullptr, expression) << c.value;
        EXPECT_EQ(QString::fromLatin1(c.text), shown(list)) << c.value;
    }
}

TEST(TenthsValueList, WholeValuesAreIntegersAndOthersDecimals)
{
    // The kind follows the rounded value, not the input: 3.96 becomes 4, an integer, and 3.94
    // becomes 3.9, a decimal.
    const struct
    {
        double value;
        bool integer;
    } cases[] = {{3.96, true}, {3.94, false}, {250.0, true}, {0.3, false}};
    for (const auto& c : cases) {
        const MMathList list = tenthsValueList(c.value);
        ASSERT_NE(nullptr, list.singleExpression());
        EXPECT_EQ(!c.integer, list.singleExpression()->isDecimalLeaf()) << c.value;
        EXPECT_EQ(c.integer, list.singleExpression()->isIntegerConstant()) << c.value;
    }
}

// Every tenth up to 1000, reached from either side, prints as its decimal: the count of tenths
// written out, never a binary neighbour such as 64.90000000000001.
TEST(TenthsValueList, EveryTenthPrintsAsItsDecimal)
{
    for (int k = 0; k <= 10000; ++k) {
        const QString expected =
            k % 10 == 0 ? QString::number(k / 10) : QStringLiteral("%1.%2").arg(k / 10).arg(k % 10);
        // Both offsets stay within half a tenth, so each value must round back to k / 10. Only k =
        // 0 with -0.04 falls below zero and is skipped.
        for (double offset : {-0.04, 0.0, 0.0499}) {
            const double value = k / 10.0 + offset;
            if (value < 0)
                continue;
            ASSERT_EQ(expected, shown(tenthsValueList(value))) << value;
            // Compared exactly, with no tolerance: the result must be the very double that k /
            // 10.0 gives.
            ASSERT_EQ(k / 10.0, roundedToTenth(value)) << value;
        }
    }
}

} // namespace
