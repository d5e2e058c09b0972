// The one-line forms topics share: the value falls back only where there is no number, the square
// root stays a root, and a text becomes one plain-text item. The simplified copy these forms
// include is the engine's own (expressions/SimplifiedExpressionTest.cpp).
#include "ExpressionShortcuts.h"

#include "CString.h"
#include "MExpression.h"
#include "MMathList.h"
#include "MMathObject.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(ExpressionShortcuts, ValueFallsBackOnlyWithoutANumber)
{
    struct Case
    {
        const char* text;
        bool numeric;
        double value;
    };
    // The values include a true 0, which looks just like the default fallback of 0. "1/0" is read
    // as an expression but has no value, so it belongs with "x + 1" among the fallback cases.
    const Case cases[] = {{"3/4", true, 0.75},
                          {"2^3 - 10", true, -2},
                          {"0", true, 0},
                          {"x + 1", false, 0},
                          {"1/0", false, 0}};
    for (const Case& c : cases) {
        const MExpression e(c.text);
        if (c.numeric) {
            EXPECT_DOUBLE_EQ(valueOf(e), c.value) << c.text;
            // With a NaN fallback this check fails whenever the fallback is used, since NaN equals
            // nothing. That is what tells the real 0 of "0" from the default.
            EXPECT_DOUBLE_EQ(valueOf(e, std::nan("")), c.value) << c.text;
        } else {
            EXPECT_EQ(valueOf(e), 0.0) << c.text;
            EXPECT_EQ(valueOf(e, -7), -7.0) << c.text;
            // NaN is unequal even to itself, so the fallback has to be recognised with isnan.
            EXPECT_TRUE(std::isnan(valueOf(e, std::nan("")))) << c.text;
        }
    }
}

TEST(ExpressionShortcuts, SquareRootStaysARootOfItsRadicand)
{
    // 8 and 9 are the tempting ones: 9 must stay a root node instead of turning into 3, and 8 must
    // keep 8 as its radicand.
    for (int n : {2, 8, 9}) {
        const MExpression root = squareRootOf(n);
        EXPECT_EQ(root.kind, MExpression::Root) << n;
        // Stops here on a wrong count, because the radicand is read from child 1 next.
        ASSERT_EQ(root.children.count(), 2) << n;
        EXPECT_EQ(root.children.at(1)->toString(), MExpression(n).toString()) << n;
        EXPECT_NEAR(valueOf(root), std::sqrt(double(n)), 1e-12) << n;
    }
    const MExpression ofSum = squareRootOf(MExpression("x + 1"));
    EXPECT_EQ(ofSum.kind, MExpression::Root);
    EXPECT_EQ(ofSum.children.at(1)->toString(), MExpression("x + 1").toString());
}

TEST(ExpressionShortcuts, TextListHoldsOnePlainTextItem)
{
    // The empty text must still give a list of one item, not an empty list.
    for (const char* text : {"Triangle ABC", "", "x = 3"}) {
        const MMathList list = textList(text);
        ASSERT_EQ(list.count(), 1) << text;
        const MMathObject* item = list.itemAt(0);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->kind(), MMathObject::KindPlainText) << text;
        ASSERT_NE(item->plainText(), nullptr);
        EXPECT_EQ(*item->plainText(), CString(text));
    }
}
