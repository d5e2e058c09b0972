// Questions about the variables of an expression and the work done in its single variable:
// counting, naming, putting a value in, evaluating at a number; the least common multiple and
// Lagrange derivative nodes.
#include "ExpressionTestSupport.h"
#include "MExpression.h"
#include "MNumber.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using E = MExpression;
using namespace ExpressionTestSupport;

// Each test builds a small tree, from typed text or directly from leaves, calls one operation on
// it and checks what came back. Results arrive in three ways: as a return value, in an output
// argument, or as a node shape printed by the support helper. Output objects are often reused from
// call to call, so a check made after a later call also shows that the old contents were replaced
// or, on failure, left alone. This helper makes the constant pi as a leaf, so that trees can mix
// it with real variables.
E pi()
{
    return E(MTerm(SymbolPi, 1, 1));
}

TEST(ExpressionSingleVariableTest, CountsAndLetters)
{
    // e*x + pi
    const E tree = sum({leaf("ex"), pi()});
    // The tree holds three symbols: e, x and pi. With both flags set only x counts, with neither
    // all three do, and with the first alone one constant still counts.
    EXPECT_EQ(tree.countVariables(1, 1), 1);
    EXPECT_EQ(tree.countVariables(0, 0), 3);
    EXPECT_EQ(tree.countVariables(1, 0), 2);

    CString letters;
    EXPECT_EQ(std::string(tree.variableLetterText(letters, 1).text()), "x");
    EXPECT_EQ(std::string(tree.variableLetterText(letters, 0).text()), "ex");
    // Letters come in order of first appearance and a repeated one is listed once, so y, x, y
    // gives "yx".
    EXPECT_EQ(std::string(E("y + x^2 + y").variableLetterText(letters, 1).text()), "yx");
    // A zero term shows no variable.
    EXPECT_EQ(E(MTerm(MNumber(0), MVariable('z', 1))).countVariables(0, 0), 0);
}

TEST(ExpressionSingleVariableTest, RealConstants)
{
    struct Case
    {
        const char* text;
        bool real;
    } cases[] = {
        {"3", true},      {"sqrt(2) + pi", true}, {"e^2", true},
        {"x + 1", false}, {"2 + 3i", false},      {"sin(pi/4)", true},
    };
    // A function of constants is still constant, as sin(pi/4) shows, while 2 + 3i has no variable
    // and yet fails because it is not real.
    for (const Case& c : cases)
        EXPECT_EQ(E(c.text).isRealConstant(), c.real) << c.text;
}

TEST(ExpressionSingleVariableTest, SingleLetterAndItsExpression)
{
    struct Case
    {
        const char* text;
        // The passed letter comes back only when there is no variable at all; two different
        // variables, as in x y, give 0.
        char letter;          // singleVariableLetter('q')
        // Unlike the letter query, two variables are no failure here: x y gives its first one, x.
        const char* variable; // variableAsExpression, fallback w
    } cases[] = {
        {"t^2 + 1", 't', "t"}, {"x y", 0, "x"},     {"5", 'q', "w"},
        {"e^x + 2", 'x', "x"}, {"3 x^4", 'x', "x"}, {"e^2", 'q', "w"},
    };
    for (const Case& c : cases) {
        const E tree(c.text);
        EXPECT_EQ(tree.singleVariableLetter('q'), c.letter) << c.text;
        E out;
        tree.variableAsExpression(out, MVariable('w', 1));
        ASSERT_EQ(out.kind, E::TermLeaf) << c.text;
        EXPECT_EQ(std::string(out.term.inputText().text()), c.variable) << c.text;
    }
    // pi and e are constants, not variables.
    EXPECT_EQ(sum({pi(), leaf("e")}).singleVariableLetter('q'), 'q');
    EXPECT_EQ(sum({pi(), leaf("ey")}).singleVariableLetter('q'), 'y');
}

TEST(ExpressionSingleVariableTest, SubstituteSingleVariable)
{
    E out;
    // x^2 + 1 with 3: 3^2 + 1, not simplified.
    E("x^2 + 1").substituteSingleVariable(out, E(3));
    // The number takes the place of x inside the power, and nothing is worked out yet.
    EXPECT_EQ(shape(out), "+(^(3,2),1)");
    EXPECT_EQ(out.state, E::NotSimplified);
    double value = 0;
    ASSERT_TRUE(out.evaluate(value));
    EXPECT_EQ(value, 10.0);

    // With two variables there is no single one to replace, and the result is 0 rather than the
    // original sum.
    E("x + y").substituteSingleVariable(out, E(3));
    EXPECT_TRUE(out.equalsInteger(0));

    E("5").substituteSingleVariable(out, E(3));
    EXPECT_TRUE(out.equalsInteger(5));
}

TEST(ExpressionSingleVariableTest, EvaluateAt)
{
    double out = -1;
    EXPECT_TRUE(E("t^2").evaluateAt(2, out, 0));
    EXPECT_EQ(out, 4.0);
    out = -1;
    // A letter of 0 asks for the only variable, and x y has two. The call fails and leaves the -1
    // set just before untouched.
    EXPECT_FALSE(E("x y").evaluateAt(2, out, 0));
    EXPECT_EQ(out, -1.0);
    EXPECT_TRUE(E("x y").evaluateAt(2, out, 'x') == false); // y stays free
    // Without a variable the number 100 plays no part, and 3 + 4 evaluates as it stands.
    EXPECT_TRUE(E("3 + 4").evaluateAt(100, out, 0));
    EXPECT_EQ(out, 7.0);
    EXPECT_TRUE(product({pi(), leaf("2x")}).evaluateAt(0.5, out, 0));
    EXPECT_NEAR(out, M_PI, 1e-12);
    EXPECT_TRUE(E("a^2 + a").evaluateAt(3, out, 'a'));
    EXPECT_EQ(out, 12.0);
}

TEST(ExpressionSingleVariableTest, LeastCommonMultiple)
{
    struct Case
    {
        const char* a;
        const char* b;
        const char* lcm; // equal in value
    } cases[] = {
        {"4", "6", "12"},
        {"x^2", "x^3", "x^3"},
        {"6x", "4x^2", "12x^2"},
        {"x", "y", "x y"},
    };
    for (const Case& c : cases) {
        E out;
        // For 6x and 4x^2 the numbers give 12 and the higher power of x wins, hence 12x^2.
        leastCommonMultiple(out, E(c.a), E(c.b));
        EXPECT_TRUE(out.isEqual(E(c.lcm)))
            << c.a << ", " << c.b << " gave " << out.toString().text();
        EXPECT_NE(out.state, E::NotSimplified);
    }
}

TEST(ExpressionSingleVariableTest, LagrangeDerivativeNodes)
{
    E out;
    makeLagrangeDerivative(out, leaf("f"), leaf("x"), 2);
    EXPECT_EQ(out.kind, E::LagrangeDerivative);
    EXPECT_EQ(out.state, E::NotSimplified);
    // The order is passed last but stored as the first child, ahead of the function and the
    // variable.
    EXPECT_EQ(shape(out), "k32(2,f,x)");

    // A variable of 0 is left out.
    makeLagrangeDerivative(out, leaf("f"), E(0), E(1));
    EXPECT_EQ(shape(out), "k32(1,f)");
}

} // namespace
