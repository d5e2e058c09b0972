// The symbolic derivative rule by rule: typed text in, the unsimplified derivative's debug text
// out (the tidy builders' skips show there), and the result after simplifying; the entry's
// refusals; the tidy builders; the rewriting of quotients as negative powers.
#include "ExpressionTestSupport.h"

#include "MExpression.h"
#include "MNumber.h"
#include "MVariable.h"

#include <gtest/gtest.h>

#include <cmath>

#include <string>

namespace {

using E = MExpression;

// c x^n as one term leaf (typed text would make a power node).
E termLeaf(int coefficient, int exponent)
{
    return E(MTerm(MNumber(coefficient), MVariable('x', exponent, nullptr)));
}

std::string text(const E& e)
{
    return e.toString().text();
}

struct Case
{
    const char* typed;
    const char* derivative; // debug text before simplifying
    const char* value;      // typed text of the derivative, compared in value after simplify(600)
};

// The simplified derivative has the expected value wherever the expected expression has one
// (at least at one of the points); its written form is the simplifier's business.
void expectSameValue(const E& actual, const char* expectedTyped, const char* input)
{
    const E expected(expectedTyped);
    int compared = 0;
    for (double x : {-2.5, -1.3, -0.4, 0.3, 0.7, 1.6, 2.5}) {
        double want = 0;
        if (!expected.evaluate(want, 'x', x))
            continue;
        double got = 0;
        ASSERT_TRUE(actual.evaluate(got, 'x', x)) << input << " at " << x << ": " << text(actual);
        EXPECT_NEAR(got, want, 1e-9 * std::max(1.0, std::fabs(want)))
            << input << " at " << x << ": " << text(actual);
        ++compared;
    }
    EXPECT_GT(compared, 0) << input;
}

void expectDerivatives(const Case* begin, const Case* end)
{
    for (const Case* c = begin; c != end; ++c) {
        E e(c->typed);
        ASSERT_TRUE(e.derivative('x')) << c->typed;
        if (*c->derivative) {
            EXPECT_EQ(text(e), c->derivative) << c->typed;
        }
        EXPECT_EQ(e.state, E::NotSimplified) << c->typed;
        e.simplify(kSimplifyExpand);
        if (*c->value)
            expectSameValue(e, c->value, c->typed);
    }
}

template <size_t N> void expectDerivatives(const Case (&cases)[N])
{
    expectDerivatives(cases, cases + N);
}

} // namespace

TEST(ExpressionDerivative, SumsProductsQuotientsAndTerms)
{
    const Case cases[] = {
        {"5", "0", "0"},
        // 1 + 0 loses its zero and the sum of one term collapses.
        {"x+1", "1", "1"},
        // Only the last zero goes.
        {"x+1+2", "1 + 0", "1"},
        // u' = 1 is skipped by multiplyTidy.
        {"x*sin(x)", "(x (cos(x) * 1)) + sin(x)", "x*cos(x)+sin(x)"},
        {"x*y", "y", ""},
        {"2x*3x*x", "(2x (3x + (x * 3))) + ((3x * x) * 2)", "18x^2"},
        // 1/x goes through the rewriting as a power.
        {"1/x", "-1 ((x) ^ -2)", "-1/x^2"},
        // N' = 1
        {"x/(x+1)", "((x + 1) + (-1 (x * 1))) / ((x + 1) ^ 2)", "1/(x+1)^2"},
        {"(x+1)/3", "1 / 3", "1/3"},
        {"2/3", "0", "0"},
        {"2/0", "Illegal expression 62.7", ""},
        // D' = 1, D' = -1 and the general form
        {"x^2/(x+1)", "(((x + 1) (2 * x)) + (-1 ((x) ^ 2))) / ((x + 1) ^ 2)", "(x^2+2x)/(x+1)^2"},
        {"x^2/(1-x)", "(((1 - x) (2 * x)) + ((x) ^ 2)) / ((1 - x) ^ 2)", "(2x-x^2)/(1-x)^2"},
        {"(x^2+1)/(x^3+x)", "", "(-x^4-2x^2-1)/(x^3+x)^2"},
        // N without the letter and a denominator that is no power: (-N) D' / D^2
        {"3/(x+sin(x))", "((-1 * 3) (1 + (cos(x) * 1))) / ((x + sin(x)) ^ 2)",
         "-3(1+cos(x))/(x+sin(x))^2"},
        {"1/(x+sin(x))", "(-1 (1 + (cos(x) * 1))) / ((x + sin(x)) ^ 2)",
         "-(1+cos(x))/(x+sin(x))^2"},
        {"-1/(x+sin(x))", "", "(1+cos(x))/(x+sin(x))^2"},
    };
    expectDerivatives(cases);
}

TEST(ExpressionDerivative, TermLeavesUseThePowerRule)
{
    // c x^n -> (n c) x^(n-1)
    const struct
    {
        int coefficient;
        int exponent;
        int newCoefficient;
        int newExponent;
    } cases[] = {
        {3, 2, 6, 1}, {1, -1, -1, -2}, {1, -2, -2, -3}, {5, 0, 0, 0}, {-4, 1, -4, 0},
    };
    for (const auto& c : cases) {
        E e = termLeaf(c.coefficient, c.exponent);
        ASSERT_TRUE(e.derivative('x')) << c.coefficient << " x^" << c.exponent;
        ASSERT_EQ(e.kind, E::TermLeaf);
        EXPECT_EQ(e.term, MTerm(MNumber(c.newCoefficient), MVariable('x', c.newExponent)))
            << c.coefficient << " x^" << c.exponent;
        EXPECT_EQ(e.term.exponentOf('x'), c.newExponent) << c.coefficient << " x^" << c.exponent;
    }
    E other(MTerm(MNumber(2), MVariable('y', 3, nullptr)));
    other.derivative('x');
    EXPECT_TRUE(other.equalsInteger(0));
    E mixed("2xy");
    mixed.derivative('x');
    EXPECT_EQ(text(mixed), "2y");
}

// N/(c x^n) with a term denominator: the letter leaves the term.
TEST(ExpressionDerivative, TermDenominatorRewrittenAsNegativePower)
{
    E e(E::Quotient, new E(3), new E(termLeaf(2, 2)));
    ASSERT_TRUE(e.rewriteQuotientAsPower('x'));
    EXPECT_EQ(text(e), "(3 ((x) ^ -2)) / 2");
    E unit(E::Quotient, new E(5), new E(termLeaf(1, 3)));
    ASSERT_TRUE(unit.rewriteQuotientAsPower('x'));
    EXPECT_EQ(text(unit), "5 ((x) ^ -3)");
    E d(E::Quotient, new E(3), new E(termLeaf(2, 2)));
    ASSERT_TRUE(d.derivative('x'));
    d.simplify(kSimplifyExpand);
    EXPECT_EQ(text(d), "-3 / xxx");
}

TEST(ExpressionDerivative, PowersRootsLogarithmsAndFunctions)
{
    const Case cases[] = {
        {"x^3", "3 ((x) ^ 2)", "3x^2"},
        // 2 - 1 simplifies to 1, so powerTidy keeps the base alone; u' = 1 is skipped.
        {"(x+1)^2", "2 (x + 1)", "2x+2"},
        {"2^x", "(2 ^ x) * log(e, 2) * 1", "2^x*ln(2)"},
        {"e^x", "((e) ^ x) * 1", "e^x"},
        {"x^x", "((x) ^ x) ((1 * log(e, x)) + (x / x))", "x^x*(ln(x)+1)"},
        {"sin(x)", "cos(x) * 1", "cos(x)"},
        {"cos(x)", "(-1 * sin(x)) * 1", "-sin(x)"},
        {"tan(2x)", "((sec(2x)) ^ 2) * 2", "2(sec(2x))^2"},
        {"sec(x)", "(sec(x) * tan(x)) * 1", "sec(x)*tan(x)"},
        {"csc(x)", "((-1 * csc(x)) * cot(x)) * 1", "-csc(x)*cot(x)"},
        {"cot(x)", "(-1 ((csc(x)) ^ 2)) * 1", "-(csc(x))^2"},
        {"arcsin(x)", "(1 / root(2, (1 + (-1 ((x) ^ 2))))) * 1", "1/sqrt(1-x^2)"},
        {"arccos(x)", "(-1 / root(2, (1 + (-1 ((x) ^ 2))))) * 1", "-1/sqrt(1-x^2)"},
        {"arctan(x)", "(1 / (((x) ^ 2) + 1)) * 1", "1/(x^2+1)"},
        {"arcsec(x)", "(1 / (|x| * root(2, (((x) ^ 2) + (-1 * 1))))) * 1",
         "1/(abs(x)*sqrt(x^2-1))"},
        {"arccsc(x)", "(-1 / (|x| * root(2, (((x) ^ 2) + (-1 * 1))))) * 1",
         "-1/(abs(x)*sqrt(x^2-1))"},
        {"arccot(x)", "(-1 / (((x) ^ 2) + 1)) * 1", "-1/(x^2+1)"},
        {"ln(x)", "(1 / x) * 1", "1/x"},
        {"log(2,x)", "(1 / (x * log(e, 2))) * 1", "1/(x*ln(2))"},
        // -(1) is the unary minus of b' = 1.
        {"log(x,2)", "((-1 * 1) * log(e, 2)) / (x ((log(e, x)) ^ 2))", "-ln(2)/(x*(ln(x))^2)"},
        {"log(x,x^2+1)", "", "(2x/(x^2+1)*ln(x)-ln(x^2+1)/x)/(ln(x))^2"},
        {"sqrt(2)", "0", "0"},
        {"sqrt(x)", "(1 / 2) ((x) ^ ((-1 / 2)))", "1/(2sqrt(x))"},
        {"root(3,x^2)", "(2 / 3) ((x) ^ ((-1 / 3)))", "2/(3root(3,x))"},
        {"root(x,2)", "", "-ln(2)*2^(1/x)/x^2"},
    };
    expectDerivatives(cases);
}

TEST(ExpressionDerivative, LeibnizOrderGrowsForItsOwnVariable)
{
    E same("leibniz(1,f,x)");
    ASSERT_TRUE(same.derivative('x'));
    EXPECT_EQ(text(same), "leibniz((1 + 1), f, x)");
    E order(*same.children.at(0));
    order.simplify(kSimplifyExpand);
    EXPECT_TRUE(order.equalsInteger(2));

    E other("leibniz(1,f,y)");
    ASSERT_TRUE(other.derivative('x'));
    EXPECT_EQ(text(other), "leibniz(1, f, y)");

    // Carried out by the simplifier: d^3/dx^3 x^4 = 24x, and one more derivative on top.
    E third("leibniz(3,x^4,x)");
    third.simplify(kSimplifyExpand);
    EXPECT_EQ(text(third), "24x");
    E fourth("leibniz(3,x^4,x)");
    fourth.derivative('x');
    fourth.simplify(kSimplifyExpand);
    EXPECT_EQ(text(fourth), "24");
}

TEST(ExpressionDerivative, EntryChoosesOrRefusesTheLetter)
{
    const struct
    {
        const char* typed;
        char letter;
        bool done;
        const char* after;
    } cases[] = {
        {"x*y", 0, false, "x * y"},   // two variables: no letter
        {"5", 0, false, "5"},         // no variable
        {"x+1", 'i', false, "x + 1"}, // i and e are never the letter
        {"x+1", 'e', false, "x + 1"},
        {"e^x+pi", 0, true, "(e) ^ x"}, // e and pi are left out of the choice
        {"abs(x)", 'x', false, "Illegal expression 62.7"},
        {"x+abs(x)", 'x', true, "Illegal expression 62.7"},
        {"leibniz(1,y)", 0, false, "leibniz(1, y, x)"}, // y and x
    };
    for (const auto& c : cases) {
        E e(c.typed);
        EXPECT_EQ(e.derivative(c.letter), c.done) << c.typed;
        if (c.done)
            e.simplify(kSimplifyExpand);
        EXPECT_EQ(text(e), c.after) << c.typed;
    }
    // Kinds without a rule become invalid; the simplified whole follows.
    for (const char* typed : {"compose(f,g)", "3!", "floor(x)"}) {
        E e(typed);
        EXPECT_FALSE(e.derivative('x')) << typed;
        EXPECT_EQ(e.kind, E::Invalid) << typed;
    }
    E inside("x*abs(x)");
    EXPECT_TRUE(inside.derivative('x'));
    inside.simplify(kSimplifyExpand);
    EXPECT_EQ(inside.kind, E::Invalid);
    EXPECT_TRUE(E("x^2").derivativeOf('x'));
}

TEST(ExpressionDerivative, TidyBuildersSkipTrivialOperands)
{
    const struct
    {
        const char* a;
        const char* b;
        const char* product;
        const char* sum;
        const char* power;
    } cases[] = {
        {"x", "0", "0", "x", "(x) ^ 0"},
        {"0", "x", "0", "x", "0 ^ x"},
        {"x", "1", "x", "x + 1", "x"},
        {"1", "1", "1", "1 + 1", "1"},
        {"3", "x", "3 * x", "3 + x", "3 ^ x"},
        {"x", "y", "x * y", "x + y", "(x) ^ y"},
        // pi and e count as variables, so they are never skipped as constants.
        {"pi", "x", "PI * x", "PI + x", "(PI) ^ x"},
        {"x", "2-2", "0", "x", "(x) ^ (2 - 2)"},
    };
    for (const auto& c : cases) {
        const E a(c.a);
        const E b(c.b);
        E out;
        EXPECT_EQ(text(multiplyTidy(out, a, b)), c.product) << c.a << " * " << c.b;
        EXPECT_EQ(text(addTidy(out, a, b)), c.sum) << c.a << " + " << c.b;
        EXPECT_EQ(text(powerTidy(out, a, b)), c.power) << c.a << " ^ " << c.b;
    }
}

TEST(ExpressionDerivative, QuotientsRewrittenAsNegativePowers)
{
    const struct
    {
        const char* typed;
        bool rewritten;
        const char* after;
    } cases[] = {
        {"1/x", true, "1 ((x) ^ -1)"},
        {"5/x^k", true, "5 ((x) ^ ((-1 * k)))"},
        {"5/(3x^k)", true, "(5 ((x) ^ ((-1 * k)))) / 3"},
        {"3/(2x^2)", true, "(3 ((x) ^ ((-1 * 2)))) / 2"},          // 2x^2 typed is a product
        {"5/(3*x^k*x^2)", false, "5 / (3 ((x) ^ k) ((x) ^ 2))"},   // a second power
        {"5/(3*x^k*sin(x))", false, "5 / (3 ((x) ^ k) * sin(x))"}, // another variable factor
        {"5/x^(k+1)", false, "5 / ((x) ^ (k + 1))"},               // a sum exponent
        {"x/x^2", false, "x / ((x) ^ 2)"},                         // numerator with the letter
        {"2/(x+1)", false, "2 / (x + 1)"},
    };
    for (const auto& c : cases) {
        E e(c.typed);
        EXPECT_EQ(e.rewriteQuotientAsPower('x'), c.rewritten) << c.typed;
        EXPECT_EQ(text(e), c.after) << c.typed;
    }
}

TEST(ExpressionDerivative, SplitBaseAndExponent)
{
    const struct
    {
        const char* typed;
        bool split;
        const char* base;
        const char* exponent;
    } cases[] = {
        {"x^3", true, "x", "(x) ^ 3"}, // a power node: its base and exponent
        {"(x+1)^k", true, "x + 1", "k"},
        {"2x^3", false, "2 ((x) ^ 3)", ""}, // a product
        {"x", false, "x", ""},
    };
    for (const auto& c : cases) {
        E e(c.typed);
        E exponent;
        EXPECT_EQ(e.splitBaseAndExponent(exponent), c.split) << c.typed;
        EXPECT_EQ(text(e), c.base) << c.typed;
    }
    E term = termLeaf(1, 3);
    E exponent;
    ASSERT_TRUE(term.splitBaseAndExponent(exponent));
    EXPECT_EQ(text(term), "x");
    EXPECT_TRUE(exponent.equalsInteger(3));
}

// Mended faults: a constant argument on the edge of its domain, 0 to a variable power, and an
// even root of an even power, whose derivative is that of an absolute value.
TEST(ExpressionDerivative, ConstantsAndEvenRootsOfEvenPowers)
{
    const Case cases[] = {
        {"arccos(1)*x", "0", "0"}, // arccos(1) equals 0 in value
        {"arccos(x/x)", "0", "0"},
        {"(x-x)^(e^x)", "0", "0"},
        {"(1-1)^(1/2)", "0", "0"},
        {"sqrt(x^2)", "((1 / 2) ((((x) ^ 2)) ^ ((-1 / 2)))) (2 * x)", "x/abs(x)"},
        {"sqrt(x^(4/2))", "", "x/abs(x)"},
        {"root(4,x^6)", "", "3x/(2sqrt(abs(x)))"},
        {"root(3,x^2)", "(2 / 3) ((x) ^ ((-1 / 3)))", "2/(3root(3,x))"},
    };
    expectDerivatives(cases);
}

TEST(ExpressionDerivative, AngleUnitIsKept)
{
    E e("sin(x^2)");
    e.setDisplayOption(E::AngleRadians);
    ASSERT_TRUE(e.derivative('x'));
    EXPECT_EQ(e.angleUnit, E::AngleRadians);
    double value = 0;
    ASSERT_TRUE(e.evaluate(value, 'x', 0.5));
    EXPECT_NEAR(value, std::cos(0.25) * 1.0 * 2 * 0.5, 1e-12);
}

// ExpressionDerivativeNestingBound: the rules recurse once per level of the tree; a part nested
// deeper than the bound counts as having no rule, so the call ends promptly with an invalid part.
TEST(ExpressionDerivative, NestingBound)
{
    const auto nestedSum = [](int depth) {
        E e("x");
        for (int i = 0; i < depth; ++i)
            e = E(E::Sum, new E(std::move(e)), new E(1));
        return e;
    };
    E shallow = nestedSum(300);
    ASSERT_TRUE(shallow.derivative('x'));
    EXPECT_TRUE(shallow.equalsInteger(1));

    E deep = nestedSum(2000);
    ASSERT_TRUE(deep.derivative('x'));
    EXPECT_TRUE(deep.containsKind(E::Invalid));
}
