/*
 * Checks how a text such as "f(1,2)" is split into a function name and numeric arguments, and how
 * failures are reported. Validation looks only at the form of the call, parsing also evaluates
 * each argument, and a lone expression can be evaluated by itself. Results come back through
 * reference parameters, so the tests fill these with marker values first to see which ones a call
 * writes.
 */
#include "FunctionCallText.h"

#include "MExpression.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

TEST(FunctionCallTextTest, ValidateFunctionCall)
{
    struct Case
    {
        const char* text;
        const char* name;
        const char* error;
    };
    // "f 2" lacks both parentheses and reports the open one, so that check comes before the one
    // for the closing end. In "f(1)(2)" the first parenthesis is already closed before the last
    // character.
    const Case cases[] = {
        {"  f(1,2)  ", "f", "untouched"},
        {"point_2(x)", "point_2", "untouched"},
        {"f(1", "", "Function call must end with ')'"},
        {"(x)", "", "No function name"},
        {"f 2", "", "No open paren"},
        {"", "", "No open paren"},
        {"f(1)(2)", "", "Last character does not close function call"},
        {"2f(x)", "", "First character in function name must be a letter"},
        {"f-g(x)", "", "Function name 'f-g' cannot contain the character '-'"},
        {"f g(x)", "", "Function name 'f g' cannot contain the character ' '"},
    };
    for (const Case& c : cases) {
        // A valid call leaves the error text as it was, so callers must judge success by the
        // returned name, which is empty on failure.
        CString error = "untouched";
        EXPECT_EQ(validateFunctionCall(c.text, error), CString(c.name)) << c.text;
        EXPECT_EQ(error, CString(c.error)) << c.text;
    }
}

TEST(FunctionCallTextTest, ParseFunctionCall)
{
    struct Case
    {
        const char* text;
        int angleMode;
        const char* name;
        std::vector<double> values;
        const char* error;
    };
    // Once the form is valid the name is kept even if an argument fails, but no values are: "f(1,
    // x)" gives "f" with a count of 0, dropping the 1 already read.
    const Case cases[] = {
        {"point(1, 2+3, 9/2)", 91, "point", {1.0, 5.0, 4.5}, ""},
        {"circle(sin(30), 2^3)", 90, "circle", {0.5, 8.0}, ""},
        {"f()", 91, "f", {}, "Function parameter required"},
        {"f(a,,b)", 91, "f", {}, "Function parameter required"},
        {"f(1, x)", 91, "f", {}, "Could not approximate x"},
        {"f(1", 91, "", {}, "Function call must end with ')'"},
    };
    for (const Case& c : cases) {
        // Unlike validation, a successful parse clears the error, so the stale text must be gone.
        CString name = "stale";
        CString error = "stale";
        int count = -1;
        // The caller owns the returned array and must release it with delete[].
        std::unique_ptr<double[]> values(
            parseFunctionCall(c.text, name, count, error, c.angleMode));
        EXPECT_EQ(name, CString(c.name)) << c.text;
        EXPECT_EQ(error, CString(c.error)) << c.text;
        ASSERT_EQ(count, int(c.values.size())) << c.text;
        EXPECT_EQ(values == nullptr, c.values.empty()) << c.text;
        for (int i = 0; i < count; ++i)
            EXPECT_NEAR(values[size_t(i)], c.values[size_t(i)], 1e-12) << c.text << " #" << i;
    }

    CString name;
    CString error;
    int count = 0;
    // An argument that cannot be read is quoted with its leading space, and differs from one that
    // reads but has no number.
    std::unique_ptr<double[]> bad(parseFunctionCall("f(1, x!)", name, count, error, 91));
    EXPECT_EQ(bad, nullptr);
    EXPECT_EQ(error, CString("Invalid expression ' x!'"));
}

TEST(FunctionCallTextTest, EvaluateExpressionText)
{
    double value = -1.0;
    CString error;
    // Mode 90 takes angles in degrees and 91 in radians: sin(30) and sin(pi/6) both give 0.5.
    EXPECT_TRUE(evaluateExpressionText("sin(30)", value, error, 90));
    EXPECT_NEAR(value, 0.5, 1e-12);
    EXPECT_TRUE(error.isEmpty());
    EXPECT_TRUE(evaluateExpressionText("sin(pi/6)", value, error, 91));
    EXPECT_NEAR(value, 0.5, 1e-12);

    // A failed evaluation must leave the caller's value alone.
    value = 7.0;
    EXPECT_FALSE(evaluateExpressionText("2x+1", value, error, 91));
    EXPECT_EQ(value, 7.0);
    CString expected;
    // This message quotes the expression as written back by toString, while the unreadable "x!"
    // below is quoted as typed.
    expected.format("Could not approximate '%s'", MExpression("2x+1").toString().text());
    EXPECT_EQ(error, expected);

    EXPECT_FALSE(evaluateExpressionText("x!", value, error, 91));
    EXPECT_EQ(error, CString("Invalid expression 'x!'"));
}

} // namespace
