// Dividing the numeric factor out of an expression: only the number leaves, whatever variable
// shares its factor; no numeric factor leaves the expression as it was.
#include "ExtractConstantFactor.h"
#include "MExpression.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using E = MExpression;

std::string text(const E& e)
{
    return e.toString().text();
}

TEST(ExpressionConstantFactor, NumericFactorIsDividedOut)
{
    struct Case
    {
        const char* expression;
        int factor;
        const char* rest;
    };
    const Case cases[] = {
        // The factored form is 2x(x + 2): the number comes off the monomial, x stays.
        {"2x^2+4x", 2, "x^2+2x"},
        {"3x^2-6x+9", 3, "x^2-2x+3"},
        {"2x^2+4x-6", 2, "x^2+2x-3"},
        {"10x^2-10", 10, "x^2-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expression);
        const E original(c.expression);
        E e(original);
        E factor(-7);
        E& returned = extractConstantFactor(e, factor);
        EXPECT_EQ(&returned, &factor);
        EXPECT_TRUE(factor.equalsInteger(c.factor)) << text(factor);
        EXPECT_TRUE(e.isEqual(E(c.rest))) << text(e);
        // Nothing of the value is lost.
        E back = factor * e;
        back.simplify();
        EXPECT_TRUE(back.isEqual(original)) << text(back);
    }
}

TEST(ExpressionConstantFactor, WithoutNumericFactorNothingChanges)
{
    // Prime, factored without a number, a single term and a plain number: none is a product
    // with a numeric factor.
    for (const char* expression : {"x^2+1", "x^2+2x", "6x^2", "4"}) {
        SCOPED_TRACE(expression);
        E e(expression);
        const std::string before = text(e);
        E factor(-7);
        extractConstantFactor(e, factor);
        EXPECT_TRUE(factor.equalsInteger(1)) << text(factor);
        EXPECT_EQ(text(e), before);
    }
}

TEST(ExpressionConstantFactor, LeavesAMonicQuadraticWhereTheTermFactorWouldNot)
{
    // After the numeric factor is gone a quadratic with a common whole factor is monic; splitting
    // off the whole term factor 2x instead would leave a linear expression.
    E e("2x^2+4x");
    E factor;
    extractConstantFactor(e, factor);
    e.simplify();
    EXPECT_EQ(e.degree(0, 0), 2);
    E leading;
    ASSERT_TRUE(e.constantPartOfQuotient(E("x") * E("x"), leading));
    EXPECT_TRUE(leading.equalsInteger(1)) << text(leading);

    E split("2x^2+4x");
    E termFactor;
    split.splitOffTermFactor(termFactor);
    EXPECT_EQ(split.degree(0, 0), 1);
}

} // namespace
