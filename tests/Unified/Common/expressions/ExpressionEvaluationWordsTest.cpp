// Evaluation bars read from words and from typed calls, and the value of a bar between two
// values: the difference the simplifier puts in its place and the number it evaluates to.
#include "ExpressionTestSupport.h"
#include "MEquation.h"
#include "MEvaluation.h"
#include "MExpression.h"
#include "MMathList.h"
#include "MMathObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using E = MExpression;

E parsed(const char* text)
{
    E e(text);
    e.simplify(kSimplifyFlatten);
    return e;
}

MMathList equationList(char letter, int value)
{
    return MMathList(MMathObject(MEquation(E(MTerm(letter, 1)), E(value))));
}

TEST(EvaluationWordsTest, WordsReader)
{
    struct Case
    {
        const char* words;
        bool complete;
        int form;
        bool second;
    } cases[] = {
        {"eval [x^2] at [3]", true, 1, false},
        {"[eval [x^2] at [3]]", true, 1, false},
        {"  EVALUATE [x^2] from [1] to [3] ", true, 2, true},
        {"evaluate [x^2] from [1]", true, 2, false},
        {"eval [x^2] at [[x=3]]", true, 1, false},
        {"eval [x^2] at [3] from [1]", false, 1, false},
        {"eval [x^2] at [3] to [4]", false, 1, false},
        {"eval [x^2]", false, 1, false},
        {"compute [x^2] at [3]", false, 1, false},
        {"", false, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        const MEvaluation bar(c.words);
        EXPECT_EQ(bar.isComplete(), c.complete);
        EXPECT_EQ(bar.form(), c.form);
        EXPECT_EQ(bar.secondValue() != nullptr, c.second);
        if (c.complete) {
            EXPECT_TRUE(bar.expression()->isEqual(E("x^2")));
        }
    }
    const MEvaluation atThree("eval [x^2] at [3]");
    ASSERT_NE(atThree.firstValue()->singleExpression(), nullptr);
    EXPECT_TRUE(atThree.firstValue()->singleExpression()->equalsInteger(3));
    const MEvaluation atEquation("eval [x^2] at [[x=3]]");
    EXPECT_NE(atEquation.firstValue()->singleEquation(), nullptr);
    // A value without brackets is math too, so the bar's own debug text reads back.
    const MEvaluation bareEquation("eval [x^2] at [x = 3]");
    EXPECT_NE(bareEquation.firstValue()->singleEquation(), nullptr);
    // Mark-up with words and a math run stays mark-up.
    const MEvaluation words("eval [x^2] at [the value [3]]");
    EXPECT_EQ(words.firstValue()->count(), 2);
}

// Text, typed input and a parsed expression node agree: each bar reads back from what it writes.
TEST(EvaluationWordsTest, TypedFormsReadBack)
{
    const char* typed[] = {
        "eval(x^2, 3)",
        "eval(x^2 + 1, 1, 3)",
        "eval(sin(x), a + 1, b)",
        "[eval [x^2] at [[x=3]]]",
        "[evaluate [t^2] from [1]]",
        "[eval [y] from [[y=1]] to [[y=2]]]",
    };
    for (const char* text : typed) {
        SCOPED_TRACE(text);
        const E node(text);
        ASSERT_EQ(node.kind, E::EvaluationNode);
        ASSERT_NE(node.evaluation, nullptr);
        ASSERT_TRUE(node.evaluation->isComplete());
        const CString written = node.evaluation->inputText();
        const E back(written.text());
        ASSERT_EQ(back.kind, E::EvaluationNode) << written.text();
        EXPECT_TRUE(*back.evaluation == *node.evaluation) << written.text();
        EXPECT_EQ(back.evaluation->form(), node.evaluation->form());
        EXPECT_EQ(std::string(back.evaluation->inputText().text()), written.text());
    }
    // The typed call needs two or three arguments.
    EXPECT_EQ(E("eval(x^2)").kind, E::Invalid);
    EXPECT_EQ(E("eval(x, 1, 2, 3)").kind, E::Invalid);
    EXPECT_EQ(E("[eval [x^2]]").kind, E::Invalid);
}

TEST(EvaluationWordsTest, ComputeBetweenTwoValues)
{
    E out(7);
    // x^2 from 1 to 3: 3^2 - 1^2, unsimplified.
    ASSERT_TRUE(MEvaluation(parsed("x^2"), E(1), E(3)).compute(out));
    EXPECT_EQ(out.state, E::NotSimplified);
    double value = 0;
    ASSERT_TRUE(out.evaluate(value));
    EXPECT_EQ(value, 8.0);
    E expected = parsed("3^2") - parsed("1^2");
    EXPECT_TRUE(out.isEqual(expected));

    // A constant: 0.
    ASSERT_TRUE(MEvaluation(E(5), E(1), E(3)).compute(out));
    EXPECT_TRUE(out.equalsInteger(0));

    // Form 1 computes nothing.
    out = E(7);
    EXPECT_FALSE(MEvaluation(parsed("x^2"), E(1), 1).canCompute());
    EXPECT_FALSE(MEvaluation(parsed("x^2"), E(1), 1).compute(out));
    EXPECT_TRUE(out.equalsInteger(7));
}

TEST(EvaluationWordsTest, ComputeWithEquationValues)
{
    // The equations x = 1 and x = 3 compute like the values 1 and 3.
    const MEvaluation byEquations("eval [x^2] from [[x=1]] to [[x=3]]");
    ASSERT_TRUE(byEquations.canCompute());
    E out;
    ASSERT_TRUE(byEquations.compute(out));
    double value = 0;
    ASSERT_TRUE(out.evaluate(value));
    EXPECT_EQ(value, 8.0);

    // y = 1 and y = 3 with an expression in x replace nothing.
    const MEvaluation otherLetter("eval [x^2] from [[y=1]] to [[y=3]]");
    EXPECT_TRUE(otherLetter.canCompute());
    out = E(7);
    EXPECT_FALSE(otherLetter.compute(out));
    EXPECT_TRUE(out.equalsInteger(7));

    // A mix of an expression and an equation, or an equation whose left side is no bare
    // letter, cannot be computed.
    EXPECT_FALSE(MEvaluation("eval [x^2] from [1] to [[x=3]]").canCompute());
    EXPECT_FALSE(MEvaluation("eval [x^2] from [[2x=1]] to [[2x=3]]").canCompute());

    E variable, valueOut;
    EXPECT_TRUE(MEvaluation::variableAndValue(equationList('t', 4), variable, valueOut));
    EXPECT_EQ(ExpressionTestSupport::shape(variable), "t");
    EXPECT_TRUE(valueOut.equalsInteger(4));
    EXPECT_FALSE(MEvaluation::variableAndValue(MMathList(MMathObject(E(3))), variable, valueOut));
}

TEST(EvaluationWordsTest, SimplifyingAndEvaluatingTheNode)
{
    struct Case
    {
        const char* typed;
        const char* simplified; // equal in value; "" when the bar stays
        double value;           // at x = 2 when the node has a value
        bool hasValue;
    } cases[] = {
        {"eval(x^2, 1, 3)", "8", 8, true},
        // t stays free in the difference (4 + t) - (0 + t) until it is simplified.
        {"eval(x^2 + t, 0, 2)", "4", 0, false},
        // The first variable in list order is the one replaced: a.
        {"eval(a x, 1, b)", "b x - x", 0, false},
        {"eval(x^2, 3)", "", 0, false},
        {"[eval [x^3] from [[x=1]] to [[x=2]]]", "7", 7, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        E node(c.typed);
        ASSERT_EQ(node.kind, E::EvaluationNode);
        double value = 0;
        EXPECT_EQ(node.evaluate(value, 'x', 2.0), c.hasValue);
        if (c.hasValue) {
            EXPECT_EQ(value, c.value);
        }
        E simplified(node);
        simplified.simplify(kSimplifyExpand);
        if (c.simplified[0] == 0) {
            EXPECT_EQ(simplified.kind, E::EvaluationNode);
        } else {
            EXPECT_NE(simplified.kind, E::EvaluationNode);
            EXPECT_TRUE(simplified.isEqual(E(c.simplified))) << simplified.toString().text();
        }
        E factored(node);
        factored.simplify(kSimplifyFactor);
        if (c.simplified[0] != 0) {
            EXPECT_TRUE(factored.isEqual(E(c.simplified))) << factored.toString().text();
        }
    }
}

} // namespace

namespace {

std::string latex(const MExpression& e)
{
    CString out;
    e.formatText(out, 0);
    return out.text();
}

TEST(EvaluationWordsTest, FlatnessAndNeighbours)
{
    struct Case
    {
        const char* typed;
        bool flat;
    } cases[] = {
        {"eval(x, 3)", true},    {"eval(x^2, 3)", false}, // a power sets its exponent above the
                                                          // line
        {"eval(x, 1/2)", false}, {"eval(x^2, 1, 3)", false}, {"[eval [x] at [[x = 2]]]", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MExpression(c.typed).isFlat(), c.flat) << c.typed;

    // A number stands right before f(a); before a bar between two values it takes a sign.
    EXPECT_EQ(latex(MExpression("3 eval(x^2, 2)")), "3x^2(2)");
    EXPECT_EQ(latex(MExpression("3 eval(x^2, 1, 2)")), "3\\cdot\\left.x^2\\right|_1^2");
}

} // namespace

namespace {

TEST(EvaluationWordsTest, InlineQuotientOfTwoValues)
{
    MExpression q(MExpression::Quotient, new MExpression("eval(x, 2)"),
                  new MExpression("eval(y, 3)"));
    q.quotientStyle = MExpression::QuotientInline;
    CString out;
    EXPECT_EQ(std::string(q.formatText(out, 0).text()), "x(2)\\div y(3)");
    MExpression bars(MExpression::Quotient, new MExpression("eval(x, 1, 2)"),
                     new MExpression("eval(y, 3)"));
    bars.quotientStyle = MExpression::QuotientInline;
    EXPECT_EQ(std::string(bars.formatText(out, 0).text()).rfind("\\left(", 0), 0u);
}

} // namespace
