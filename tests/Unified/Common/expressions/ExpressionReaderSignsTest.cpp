// Regression tests of the reader: a signed exponent later in a power chain and a signed divisor
// after "/" negate the whole operand that follows (ExpressionReaderSignedOperandTest); a blank
// parameter is refused. Values are checked against the value the text means, computed here.
#include "MExpression.h"
#include "MExpressionParser.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const double kE = 2.718281828459045;
const double kX = 2.0;
const double kY = 3.0;

} // namespace

TEST(ExpressionReaderSignedOperandTest, PowerChainsAndDivisors)
{
    const struct
    {
        const char* typed;
        double value; // with x = 2, y = 3 (sin in degrees)
    } cases[] = {
        {"e^-x^2", std::pow(kE, -(kX * kX))},
        {"2^-3^2", 1.0 / 512},
        {"3^-2^2", std::pow(3.0, -4.0)},
        {"2^-x^2", std::pow(2.0, -(kX * kX))},
        {"2^-sin(30)^2", std::pow(2.0, -0.25)},
        {"2^-(1+1)^2", std::pow(2.0, -4.0)},
        {"2^3^-1", std::pow(2.0, 1.0 / 3)},
        {"2^-2", 0.25},
        {"-2^2", -4},
        {"2^-1/4", 0.125},
        {"1/-(x+1)", -1 / (kX + 1)},
        {"1/-x^2", -1 / (kX * kX)},
        {"6/-sin(30)", -12},
        {"1/-2/4", -0.125},
        {"8/-2^2", -2},
        {"1/-(2)*4", -2},
        {"1+1/-x", 0.5},
        {"(1/-x)^2", 0.25},
        {"1/-sqrt(4)", -0.5},
        {"1/-abs(-4)", -0.25},
        {"y/-x^2", -kY / (kX * kX)},
        {"1/-(1/-x)", kX},
        {"2*-(x+1)", -2 * (kX + 1)},
    };
    for (const auto& c : cases) {
        MExpression e(c.typed);
        ASSERT_TRUE(e.isValid()) << c.typed;
        e.substitute('y', MExpression(kY), 0);
        double v = 0;
        ASSERT_TRUE(e.evaluate(v, 'x', kX)) << c.typed;
        EXPECT_NEAR(v, c.value, 1e-12) << c.typed;
    }
}

TEST(ExpressionReaderSignedOperandTest, BlankParameterIsRequired)
{
    for (const char* text : {"f(1, )", "f( ,1)", "f(1,  ,2)", "f( )"}) {
        int count = -1;
        CString error;
        double* values = parseNumberList(text, count, error, MExpression::AngleDegrees);
        EXPECT_EQ(values, nullptr) << text;
        EXPECT_EQ(count, 0) << text;
        EXPECT_STREQ(error.text(), "Function parameter required") << text;
        delete[] values;
    }
}
