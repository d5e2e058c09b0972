// The digit and decimal-place counts of expressions that size answer columns.
#include "MExpression.h"
#include "MMathObject.h"
#include "MNumber.h"

#include <gtest/gtest.h>

namespace {

using E = MExpression;

E num(int value)
{
    return E(value);
}

E dec(double value)
{
    return E(value);
}

E term(int coefficient, char c, int exponent = 1)
{
    return E(MTerm(MNumber(coefficient), MVariable(c, exponent)));
}

// x with an expression subscript.
E subscripted(const E& subscript)
{
    return E(MTerm(MVariable('x', 1, new MMathObject(subscript))));
}

TEST(ExpressionDigits, CountsByNodeKind)
{
    const struct
    {
        const char* name;
        E expression;
        int digits;
        int decimalPlaces;
    } cases[] = {
        // A term leaf answers with its term's own counts: a unit coefficient before a letter
        // shows no digit, an exponent shows its digits.
        {"123x", term(123, 'x'), 3, 0},
        {"x", term(1, 'x'), 0, 0},
        {"-x", term(-1, 'x'), 0, 0},
        {"x^12", term(1, 'x', 12), 2, 0},
        {"1", num(1), 1, 0},
        {"12.345", dec(12.345), 5, 3},
        {"0.25", dec(0.25), 2, 2},
        // Other nodes answer with the largest count among their children.
        {"123 + 4.56", num(123) + dec(4.56), 3, 2},
        {"7x + 0.125", term(7, 'x') + dec(0.125), 3, 3},
        {"1/12345", num(1) / num(12345), 5, 0},
        {"sqrt(2.5) * 10", E(E::Root, new E(2), new E(2.5)) * num(10), 2, 1},
        {"x with subscript 1234", subscripted(num(1234)), 4, 0},
        {"x with subscript 0.5", subscripted(dec(0.5)), 1, 1},
        // A node without children, and a content node without its object, show nothing.
        {"empty sum", E(E::Sum, nullptr, nullptr), 0, 0},
        {"matrix node", E(E::MatrixNode, nullptr, nullptr), 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.expression.maxDigits(), c.digits) << c.name;
        EXPECT_EQ(c.expression.maxDecimalPlaces(), c.decimalPlaces) << c.name;
        // The same answers through the printable interface.
        const MPrintable& printable = c.expression;
        EXPECT_EQ(printable.maxDigits(), c.digits) << c.name;
    }
}

TEST(ExpressionDigits, EmbeddedChildrenOfTermsAndOtherNodes)
{
    MPrintableList parts;
    subscripted(num(7)).embeddedChildren(parts);
    EXPECT_EQ(parts.size(), 1u);

    // The list is replaced, not appended to.
    term(3, 'x').embeddedChildren(parts);
    EXPECT_TRUE(parts.empty());

    (num(1) + subscripted(num(7))).embeddedChildren(parts);
    EXPECT_TRUE(parts.empty());
    E(E::MatrixNode, nullptr, nullptr).embeddedChildren(parts);
    EXPECT_TRUE(parts.empty());

    // A matrix node reports over its entries.
    E matrix("[[1.25, 300], [4, x]]");
    ASSERT_EQ(matrix.kind, E::MatrixNode);
    matrix.embeddedChildren(parts);
    EXPECT_EQ(parts.size(), 4u);
    EXPECT_EQ(matrix.maxDigits(), 3);
    EXPECT_EQ(matrix.maxDecimalPlaces(), 2);
    EXPECT_EQ((matrix * E(12345)).maxDigits(), 5);

    // A node reports no printable children of its own.
    EXPECT_TRUE(static_cast<const MPrintable&>(num(1) + num(2)).children().empty());
}

} // namespace
