/*
 * Checks the helpers that take a typed command apart: finding the function name, matching a
 * command word, reading numeric arguments and turning a typed object into a function of x or y.
 * The table tests run each row with fresh outputs and put the row's text in the trace. Messages
 * are compared as whole strings, so rewording one that is listed breaks its row. Angle code 90
 * reads trigonometric arguments in degrees, 91 in radians.
 */
#include "GraphCommandParsing.h"

#include "MExpression.h"
#include "MMathObject.h"

#include <gtest/gtest.h>

#include <cmath>

// Blanks around and inside a name are dropped, so "  Shade Between (x, 2)  " gives ShadeBetween.
// In each failing row the name comes back empty.
TEST(GraphCommandParsingTest, FunctionNames)
{
    const struct
    {
        const char* text;
        const char* name;
        const char* error;
    } cases[] = {
        {"line(1, 2)", "line", ""},
        {"  Shade Between (x, 2)  ", "ShadeBetween", ""},
        {"f_2(x)", "f_2", ""},
        {"line 1, 2", "", "No open paren"},
        {"(1, 2)", "", "No function name"},
        {"line(1, 2", "", "Function call must end with ')'"},
        {"f(a)(b)", "", "Last character does not close function call"},
        {"2f(x)", "", "First character in function name must be a letter"},
        {"f-g(x)", "", "Function name 'f-g' cannot contain the character '-'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Starts non-empty so that a successful parse has to clear the error itself.
        CString error("stale");
        EXPECT_STREQ(parseFunctionName(CString(c.text), error).text(), c.name);
        EXPECT_STREQ(error.text(), c.error);
    }
}

// A command word counts only as a whole word.
TEST(GraphCommandParsingTest, CommandWords)
{
    const struct
    {
        const char* text;
        const char* word;
        // With this flag false "ARC(1)" matches arc; with it true "Function(x)" does not match
        // function.
        bool caseSensitive;
        bool expected;
    } cases[] = {
        {"arc(0, 0, 1, 0, 90)", "arc", false, true},  {"arcsin(x)", "arc", false, false},
        {"arccos(x)", "arc", false, false},           {"ARC(1)", "arc", false, true},
        {"  line", "line", false, true},              {"lines(1)", "line", false, false},
        {"system y > x", "system", false, true},      {"Function(x)", "function", true, false},
        {"function(x, x > 0)", "function", true, true}, {"li", "line", false, false},
        {"line_2(1)", "line", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(commandWordIs(CString(c.text), c.word, c.caseSensitive), c.expected);
    }
}

TEST(GraphCommandParsingTest, NumericCalls)
{
    const struct
    {
        const char* text;
        int angleCode;
        int count;
        // Compared only when values are returned; the 0 in failing rows is a filler.
        double first;
        const char* error;
    } cases[] = {
        {"line(1, 2/4, -3, 4)", 90, 4, 1, ""},
        {"arc(sin(30), 0)", 90, 2, 0.5, ""},
        {"arc(sin(pi/6), 0)", 91, 2, 0.5, ""},
        {"line()", 90, 0, 0, "Two commas with nothing between them"},
        {"line(1,,2)", 90, 0, 0, "Two commas with nothing between them"},
        {"line(1, 2 $ 3)", 90, 0, 0, "Invalid expression '2 $ 3'"},
        {"line(1, a)", 90, 0, 0, "Could not approximate a"},
        {"line(1, 1/0)", 90, 0, 0, "Could not approximate 1/0"},
        {"line", 90, 0, 0, "No open paren"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        CString name, error;
        // Neither a count nor a failure, so a call that leaves it untouched fails even in the rows
        // that expect 0.
        int count = -1;
        const auto values = parseNumericCall(CString(c.text), name, count, error, c.angleCode);
        EXPECT_EQ(count, c.count);
        EXPECT_STREQ(error.text(), c.error);
        // An array is returned exactly when at least one value was read; a failure gives null and
        // a count of 0.
        EXPECT_EQ(values != nullptr, c.count > 0);
        if (values) {
            EXPECT_NEAR(values[0], c.first, 1e-12);
        }
    }
}

TEST(GraphCommandParsingTest, Numbers)
{
    double value = 0;
    CString error;
    EXPECT_TRUE(evaluateNumber(CString("cos(60)"), value, error, 90));
    EXPECT_NEAR(value, 0.5, 1e-12);
    EXPECT_TRUE(evaluateNumber(CString("cos(pi)"), value, error, 91));
    EXPECT_NEAR(value, -1, 1e-12);
    EXPECT_FALSE(evaluateNumber(CString("2 $"), value, error, 90));
    EXPECT_STREQ(error.text(), "Invalid expression '2 $'");
    EXPECT_FALSE(evaluateNumber(CString("b"), value, error, 90));
    // evaluateNumber puts quotes round the text it could not approximate, whereas parseNumericCall
    // reports it without them.
    EXPECT_STREQ(error.text(), "Could not approximate 'b'");
}

// The function a typed object denotes, and which variable it is a function of.
TEST(GraphCommandParsingTest, TypedFunctions)
{
    const struct
    {
        const char* text;
        bool ok;
        // 1 for a function of x, 0 for a function of y; compared in accepted rows only.
        int ofX;
        char variable;
        double at2; // the function's value at 2
        // An inequality such as "y < x" is refused with an empty message, so the return value and
        // not the error tells success.
        const char* error;
    } cases[] = {
        {"x^2", true, 1, 'x', 4, ""},
        {"y + 1", true, 0, 'y', 3, ""},
        {"y = 3x", true, 1, 'x', 6, ""},
        {"3x = y", true, 1, 'x', 6, ""},
        {"Y = x + 1", true, 1, 'x', 3, ""},
        {"x = y/2", true, 0, 'y', 1, ""},
        {"x*z", false, 0, 0, 0, "Too many variables"},
        {"x + y = 2", false, 0, 0, 0, "Isolate x or y on one side"},
        {"y = y + 1", false, 0, 0, 0, "Isolate x or y on one side"},
        {"y < x", false, 0, 0, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        MMathObject object;
        object.parseText(CString(c.text));
        MExpression f;
        int ofX = -1;
        CString error;
        EXPECT_EQ(mathObjectToFunction(object, f, ofX, &error), c.ok);
        EXPECT_STREQ(error.text(), c.error);
        if (!c.ok)
            continue;
        EXPECT_EQ(ofX, c.ofX);
        double value = 0;
        // The variable must be the one on the other side of the isolated one: "x = y/2" gives y/2,
        // which is 1 at y = 2.
        EXPECT_TRUE(f.evaluateAt(2, value, c.variable));
        EXPECT_NEAR(value, c.at2, 1e-12);
    }
}
