// The sign test of two expressions' values.
#include "ExpressionNumericHelpers.h"

#include "MExpression.h"

#include <gtest/gtest.h>

// Each pair goes through both orders, so the answer must not depend on which side comes first.
TEST(ExpressionNumericHelpers, SameSignOfExpressions)
{
    MExpression rootTwo;
    makeSquareRoot(rootTwo, MExpression(2));
    struct Case
    {
        MExpression a, b;
        bool expected;
    };
    // 1e-14 counts as zero and so agrees with 0, while 1 does not. An unbound variable or a
    // division by zero agrees with no sign here.
    const Case cases[] = {
        {MExpression(3), MExpression(1) / MExpression(2), true},
        {MExpression(-3), -rootTwo, true},
        {MExpression(-3), rootTwo, false},
        {MExpression(0), MExpression(1e-14), true},
        {MExpression(0), MExpression(1), false},
        {MExpression("x"), MExpression(1), false},
        {MExpression(1), MExpression(1) / MExpression(0), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sameSignOfExpressions(c.a, c.b), c.expected);
        EXPECT_EQ(sameSignOfExpressions(c.b, c.a), c.expected);
    }
}
