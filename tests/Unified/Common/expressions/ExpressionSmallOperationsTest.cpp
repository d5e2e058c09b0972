// The small operations generators and the plane call: text labels, the constant part of a
// quotient, horizontal asymptotes, splitting off the factored form's term factor, the tidy entry.
#include "MExpression.h"
#include "MLabel.h"
#include "MMathList.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using E = MExpression;

std::string text(const E& e)
{
    return e.toString().text();
}

std::string labelText(const E& e, int withDegrees)
{
    MLabel label;
    e.makeTextLabel(label, withDegrees, 10);
    return label.content().plainText().text();
}

// A one-factor product around e, which the debug text writes in parentheses.
E wrapped(const E& e)
{
    return E(E::Product, new E(e), nullptr);
}

} // namespace

TEST(ExpressionSmallOperations, TextLabels)
{
    const struct
    {
        E expression;
        int withDegrees;
        const char* shown;
    } cases[] = {
        {E("x+1"), 0, "x + 1"},
        {E("x+1"), 1, "(x + 1)\xC2\xB0"},
        {E("30"), 1, "30\xC2\xB0"},
        {E("2x"), 1, "2x\xC2\xB0"},
        // Both pairs of parentheses go before the degree sign's own pair is added.
        {wrapped(wrapped(E("x+1"))), 0, "x + 1"},
        {wrapped(wrapped(E("x+1"))), 1, "(x + 1)\xC2\xB0"},
        // (x + 1) (x - 1) is not one group.
        {E("(x+1)(x-1)"), 0, "(x + 1) (x - 1)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(labelText(c.expression, c.withDegrees), c.shown) << c.shown;
}

TEST(ExpressionSmallOperations, HorizontalAsymptotes)
{
    const struct
    {
        const char* typed;
        int answer;
        const char* value;
    } cases[] = {
        {"(2x^2+1)/(3x^2-x)", 1, "2 / 3"},
        {"x/(x^2+1)", 1, "0"},
        {"x^2/(x+1)", -1, ""},
        {"5", -1, ""},
        {"(x+1)^2/(4x^2+x)", 1, "1 / 4"},
        {"(6x^3-x)/(2x^3+5)", 1, "3"},
        // pi is a constant of the coefficient, not a variable of the degree.
        {"(pi x^2+1)/(2x^2)", 1, "PI / 2"},
        {"sin(x)/x", 0, ""},
        {"x/sqrt(x)", 0, ""},
    };
    for (const auto& c : cases) {
        E out(-7);
        EXPECT_EQ(E(c.typed).horizontalAsymptote(out), c.answer) << c.typed;
        if (c.answer == 1)
            EXPECT_EQ(text(out), c.value) << c.typed;
        else
            EXPECT_TRUE(out.equalsInteger(-7)) << c.typed;
    }
}

TEST(ExpressionSmallOperations, ConstantPartOfQuotient)
{
    const struct
    {
        const char* typed;
        const char* divisor;
        bool found;
        int constant;
    } cases[] = {
        {"6", "2", true, 3},
        {"x+6", "1", true, 6},
        {"3x", "x", true, 3},
        {"x", "1", false, 0},
    };
    for (const auto& c : cases) {
        E out(-7);
        EXPECT_EQ(E(c.typed).constantPartOfQuotient(E(c.divisor), out), c.found) << c.typed;
        EXPECT_TRUE(out.isEqual(E(c.constant))) << c.typed << ": " << text(out);
    }
    E withE;
    ASSERT_TRUE(E("x+2e").constantPartOfQuotient(E(1), withE));
    EXPECT_TRUE(withE.isEqual(E("2e"))) << text(withE);

    // x^2 + 5x + 7 = (x + 2)(x + 3) + 1
    E out;
    ASSERT_TRUE(E("x^2+5x+7").constantPartOfQuotient(E("x+2"), out));
    EXPECT_TRUE(out.isEqual(E(3))) << text(out);
}

TEST(ExpressionSmallOperations, SplitOffTermFactor)
{
    // A prime sum: 1 and nothing changes.
    E prime("x^2+1");
    const std::string before = text(prime);
    E factor(-7);
    prime.splitOffTermFactor(factor);
    EXPECT_TRUE(factor.equalsInteger(1));
    EXPECT_EQ(text(prime), before);

    E sum("2x^2+4x");
    sum.splitOffTermFactor(factor);
    EXPECT_TRUE(factor.isEqual(E("2x"))) << text(factor);
    EXPECT_TRUE(sum.isEqual(E("x+2"))) << text(sum);
}

TEST(ExpressionSmallOperations, SplitOffTermFactorOfAProduct)
{
    E product("3x*sin(x)");
    E factor;
    product.splitOffTermFactor(factor);
    EXPECT_EQ(text(factor), "3x");
    EXPECT_EQ(text(product), "sin(x)");
}

TEST(ExpressionSmallOperations, TidyAndDerivativeEntries)
{
    E e(E::Sum, new E("x"), new E(0));
    e.applyTidy();
    EXPECT_EQ(text(e), "x");

    E f("x^3");
    ASSERT_TRUE(f.derivativeOf('x'));
    f.simplify(kSimplifyExpand);
    EXPECT_EQ(text(f), "3xx");
    E g("x*y");
    EXPECT_FALSE(g.derivativeOf(0));
}
