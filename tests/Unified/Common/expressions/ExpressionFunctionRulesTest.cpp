// The workers of sums, quotients, limits, absolute values, the counting functions, roots,
// logarithms, trigonometric exact values and Leibniz derivatives: typed text in, the text of the
// result out, one case a line; exact values also checked against the numeric value of the input.
#include "ExactTrigValues.h"
#include "MExpression.h"
#include "MExpressionRuleSupport.h"
#include "MNumber.h"
#include "MTerm.h"
#include "RandomNumbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using E = MExpression;

std::string after(const char* typed, int operation)
{
    E e(typed);
    e.simplify(operation);
    return e.toString().text();
}

struct Case
{
    const char* typed;
    const char* expected;
};

void expectTable(const Case* begin, const Case* end, int operation)
{
    for (const Case* c = begin; c != end; ++c)
        EXPECT_EQ(after(c->typed, operation), c->expected) << c->typed << " under " << operation;
}

template <size_t N> void expectTable(const Case (&cases)[N], int operation)
{
    expectTable(cases, cases + N, operation);
}

} // namespace

TEST(ExpressionSumRules, ZerosAndLikeFunctionTerms)
{
    const Case cases[] = {
        {"3+0+x", "3 + x"},
        // Like constants are gathered before the zero goes: one pass is enough.
        {"0+0+x", "x"},
        {"2sqrt(x)+3sqrt(x)", "5 * root(2, x)"},
        {"2sin(x)-2sin(x)", "0"},
        {"sin(x)-sin(x)+3", "3"},
        {"sin(x)+cos(x)-sin(x)-cos(x)", "0"},
        {"2x*sin(x)+x*sin(x)", "3x * sin(x)"},
        {"sin(x)+sin(y)", "sin(x) + sin(y)"},
        {"sqrt(x)+sqrt(2x)", "root(2, x) + root(2, 2x)"},
        {"x*sin(x)+sin(x)", "(x * sin(x)) + sin(x)"},
    };
    expectTable(cases, kSimplifyExpand);
}

TEST(ExpressionQuotientRules, QuotientOfQuotientAndZeros)
{
    const Case cases[] = {
        {"x/(2/y)", "yx / 2"},
        {"0/x", "0"},
        {"x/1", "x"},
        {"x/0", "Illegal expression 62.7"},
    };
    expectTable(cases, kSimplifyExpand);
}

TEST(ExpressionLimitRules, BySubstitutionWhereDefined)
{
    const Case cases[] = {
        {"lim(x,2,x+1)", "3"},
        {"lim(x,2,abs(x-3))", "1"},
        {"lim(x,infinity,1/x)", "lim(x --> INFINITY of (1 / x))"},
        {"lim(x,2,int(x))", "lim(x --> 2 of int(x))"},
        {"lim(x,0,1/x)", "lim(x --> 0 of (1 / x))"},
    };
    expectTable(cases, kSimplifyExpand);
}

TEST(ExpressionAbsoluteRules, BySignOrStructure)
{
    const Case cases[] = {
        {"abs(x^2)", "xx"},
        {"abs(x^3)", "|xxx|"},
        {"abs(sqrt(x))", "root(2, x)"},
        {"abs((x+1)^2)", "xx + 2x + 1"},
        {"abs(-2.5)", "2.5"},
        {"abs(a-b)", "|(a - b)|"},
        {"abs(abs(x))", "|x|"},
        {"abs(-3)", "3"},
        {"abs(2-5)", "3"},
        {"abs(0)", "0"},
        {"abs(-x^2)", "|-xx|"},
        {"abs(factorial(x))", "factorial(x)"},
    };
    expectTable(cases, kSimplifyExpand);
    // Under factoring the same values, and |-x^2| stays too.
    const Case factored[] = {
        {"abs(x^2)", "xx"}, {"abs(-0.5)", "0.5"},   {"abs(0)", "0"},
        {"abs(2-5)", "3"},  {"abs(abs(x))", "|x|"},
    };
    expectTable(factored, kSimplifyFactor);
    EXPECT_EQ(E("abs(-x^2)").kind, E::AbsoluteValue);
    E minusSquare("abs(-x^2)");
    minusSquare.simplify(kSimplifyFactor);
    EXPECT_EQ(minusSquare.kind, E::AbsoluteValue);
}

TEST(ExpressionAbsoluteRules, ResolvedAtAValue)
{
    E below("abs(x-2)");
    ASSERT_TRUE(below.resolveAbsoluteValues('x', 1));
    EXPECT_EQ(std::string(below.toString().text()), "(x - 2) * -1");
    E above("abs(x-2)");
    ASSERT_TRUE(above.resolveAbsoluteValues('x', 3));
    EXPECT_EQ(std::string(above.toString().text()), "x - 2");
    E inside("1+abs(y)");
    EXPECT_TRUE(inside.resolveAbsoluteValues('y', -4));
    double v = 0;
    ASSERT_TRUE(inside.evaluate(v, 'y', -4));
    EXPECT_DOUBLE_EQ(v, 5);
    // A content without a value at the point stays.
    E undefined("abs(1/x)");
    EXPECT_FALSE(undefined.resolveAbsoluteValues('x', 0));
    EXPECT_EQ(undefined.kind, E::AbsoluteValue);
}

TEST(ExpressionSpecialFunctionRules, GreatestIntegerAndCounts)
{
    const Case cases[] = {
        {"int(3.7)", "3"},
        {"int(-3.7)", "-4"},
        {"int(x+2)", "int((x + 2))"},
        {"int(factorial(n))", "factorial(n)"},
        {"int(factorial(n)+3)", "factorial(n) + 3"},
        {"factorial(5)", "120"},
        {"factorial(12)", "479001600"},
        {"factorial(13)", "factorial(13)"},
        {"factorial(-1)", "factorial(-1)"},
        {"factorial(2+3)", "120"},
        {"perm(5,2)", "20"},
        {"comb(5,2)", "10"},
        {"comb(2,5)", "comb(2, 5)"},
        {"perm(3,0)", "1"},
    };
    expectTable(cases, kSimplifyExpand);
    expectTable(cases, kSimplifyFactor);
    // An integer plus a fraction is not integer-valued: the brackets stay. Under 600 the
    // fraction 2^(-1) = 1/2 is brought over a common denominator with the integer.
    EXPECT_EQ(after("int(factorial(n)+2^(-1))", 600), "int((((2 * factorial(n)) + 1) / 2))");
    E half("int(factorial(n)+2^(-1))");
    half.simplify(kSimplifyFactor);
    EXPECT_EQ(half.kind, E::GreatestInteger);
}

TEST(ExpressionSpecialFunctionRules, IntegerValuedAndNonNegative)
{
    const struct
    {
        const char* typed;
        bool integerValued;
        bool nonNegative;
    } cases[] = {
        {"3", true, true},           {"-3", true, false},         {"2.5", false, true},
        {"x", false, false},         {"x^2", false, true},        {"factorial(n)", true, true},
        {"int(x)+2", true, false},   {"2^(-1)", false, true},     {"abs(x)", false, true},
        {"sqrt(x)", false, true},    {"log(2,8)", true, true},    {"log(2,0.5)", true, false},
        {"comb(n,2)*3", true, true}, {"x^2+abs(y)", false, true},
    };
    for (const auto& c : cases) {
        const E e(c.typed);
        EXPECT_EQ(e.isIntegerValued(), c.integerValued) << c.typed;
        EXPECT_EQ(e.isNonNegative(), c.nonNegative) << c.typed;
    }
}

TEST(ExpressionSpecialFunctionRules, NestedLeibnizMerges)
{
    E inner("leibniz(2,x^5,x)");
    E outer(E::LeibnizDerivative, new E(1), nullptr);
    outer.children.append(new E(inner));
    outer.children.append(new E(MTerm('x', 1)));
    ASSERT_TRUE(outer.mergeNestedLeibniz());
    ASSERT_EQ(outer.children.count(), 3);
    EXPECT_TRUE(outer.children.at(0)->isEqual(E(3)));
    EXPECT_EQ(outer.children.at(1)->kind, E::Power);
    // Another variable inside: nothing to merge.
    E other(E::LeibnizDerivative, new E(1), nullptr);
    other.children.append(new E(E("leibniz(1,y^2,y)")));
    other.children.append(new E(MTerm('x', 1)));
    EXPECT_FALSE(other.mergeNestedLeibniz());
}

TEST(ExpressionExactValues, TrigonometricFunctionsAtSpecialAngles)
{
    const Case degrees[] = {
        {"sin(30)", "1 / 2"},
        {"sin(31)", "sin(31)"},
        {"sin(x)", "sin(x)"},
        {"cos(45)", "root(2, 2) / 2"},
        {"tan(60)", "root(2, 3)"},
        {"tan(90)", "Illegal expression 62.7"},
        {"cot(135)", "-1"},
        {"cos(180)", "-1"},
        {"sin(-390)", "-1 / 2"},
        {"csc(0)", "Illegal expression 62.7"},
        {"cos(345)", "(root(2, 6) + root(2, 2)) / 4"},
    };
    expectTable(degrees, kSimplifyExpand);
    expectTable(degrees, kSimplifyFactor);
    // Reciprocals come as 1 / value; their form is the quotient rules' business, their value
    // is fixed.
    const struct
    {
        const char* typed;
        double value;
    } reciprocals[] = {{"sec(45)", std::sqrt(2.0)}, {"csc(60)", 2 / std::sqrt(3.0)}};
    for (const auto& c : reciprocals) {
        E e(c.typed);
        e.simplify(kSimplifyExpand);
        double v = 0;
        ASSERT_TRUE(e.evaluate(v)) << c.typed;
        EXPECT_NEAR(v, c.value, 1e-12) << c.typed;
        EXPECT_FALSE(e.containsKind(E::Secant) || e.containsKind(E::Cosecant)) << c.typed;
    }

    // Radians: pi is a number, any other letter is not.
    const Case radians[] = {
        {"sin(pi/6)", "1 / 2"},
        {"sin(x)", "sin(x)"},
        {"cos(pi)", "-1"},
        {"sin(30)", "sin(30)"},
    };
    for (const Case& c : radians) {
        E e(c.typed);
        e.setDisplayOption(E::AngleRadians);
        e.simplify(kSimplifyExpand);
        EXPECT_EQ(std::string(e.toString().text()), c.expected) << c.typed;
    }
}

TEST(ExpressionExactValues, EveryMultipleOfFifteenMatchesItsValue)
{
    // Independent check: each exact value the table gives equals the library sine and cosine.
    const double pi = 3.141592653589793;
    for (int function = 0; function < 6; ++function) {
        for (int angle = -360; angle <= 720; angle += 15) {
            const double r = angle * pi / 180;
            const double s = std::sin(r);
            const double c = std::cos(r);
            const double divisor = function == 2 || function == 4 ? c : s;
            const bool defined = function < 2 || std::fabs(divisor) > 1e-9;
            E out;
            // Every multiple of 15 has an exact value; where the divisor is 0 it is the
            // undefined form.
            ASSERT_TRUE(exactTrigValue(function, out, angle, 1)) << function << " at " << angle;
            EXPECT_EQ(out.isValid(), defined) << function << " at " << angle;
            if (!defined)
                continue;
            const double expected[] = {s, c, s / c, 1 / s, 1 / c, c / s};
            double v = 0;
            ASSERT_TRUE(out.evaluate(v)) << function << " at " << angle;
            EXPECT_NEAR(v, expected[function], 1e-12) << function << " at " << angle;
        }
    }
}

TEST(ExpressionExactValues, InverseFunctionsAtExactValues)
{
    const Case degrees[] = {
        {"asin(1/2)", "30"},       {"atan(x)", "atan(x)"}, {"asin(2)", "asin(2)"},
        {"acos(-1/2)", "120"},     {"acot(-1)", "135"},    {"acsc(2)", "30"},
        {"asec(2)", "60"},         {"atan(-1)", "-45"},    {"acsc(-2)", "-30"},
        {"asin(sqrt(3)/2)", "60"},
    };
    expectTable(degrees, kSimplifyExpand);

    E radians("asin(1/2)");
    radians.setDisplayOption(E::AngleRadians);
    radians.simplify(kSimplifyExpand);
    double v = 0;
    ASSERT_TRUE(radians.evaluate(v));
    EXPECT_NEAR(v, 3.141592653589793 / 6, 1e-12);
    EXPECT_TRUE(radians.containsSymbol(char(1))); // pi

    // A unit code that is neither degrees nor radians changes nothing.
    E other("sin(30)");
    other.angleUnit = 0;
    other.children.at(0)->angleUnit = 0;
    other.exactTrigFunctionValue();
    EXPECT_EQ(other.kind, E::Sine);
    E otherInverse("asin(1/2)");
    otherInverse.angleUnit = 0;
    otherInverse.exactInverseTrigValue();
    EXPECT_EQ(otherInverse.kind, E::ArcSine);
}

// A root whose radicand only becomes a root, or whose extracted factor leaves a product, is
// finished in the same run: a second run changes nothing.
TEST(ExpressionRootAndLogarithmRules, RootsFinishedInOneRun)
{
    const struct
    {
        const char* typed;
        int operation;
        const char* expected;
    } cases[] = {
        {"(root(4,y))^(1/2)", kSimplifyExpand, "root(8, y)"},
        {"(root(4,y))^(1/2)", kSimplifyFactor, "root(8, y)"},
        {"root(3,(sqrt(z))^(2/3))", kSimplifyExpand, "root(9, z)"},
        {"(cos(x))^(1/3)", kSimplifyFactor, "root(3, cos(x))"},
        {"(tan(0))^(2/3)", kSimplifyFactor, "0"},
        // The radicand simplifies to a perfect square or a negative number only in the worker.
        {"cos(root(2,(4y/y)))", kSimplifyExpand, "cos(2)"},
        // sqrt(-4z) = 2 sqrt(-z): i sqrt(z) would be -1 rather than 1 at z = -1.
        {"sqrt(((4z/z)*-z))", kSimplifyExpand, "2 * root(2, -z)"},
        // (4/7)^(3/2) = (4/7) sqrt(4/7) = 8/(7 sqrt 7), rationalised to 8 sqrt(7)/49
        {"(4/7)^(3/2)", kSimplifyExpand, "(8 * root(2, 7)) / 49"},
    };
    for (const auto& c : cases) {
        E e(c.typed);
        e.simplify(c.operation);
        EXPECT_EQ(std::string(e.toString().text()), c.expected)
            << c.typed << " under " << c.operation;
        E again(e);
        again.setState(E::NotSimplified, 1);
        again.simplify(c.operation);
        EXPECT_EQ(std::string(again.toString().text()), std::string(e.toString().text()))
            << c.typed << " again under " << c.operation;
    }
}

// The roots the rules take for finished without simplifying them: a whole index of 2 or more
// over a whole radicand of 2 or more with no such power in it. Simplifying one, in any state,
// gives it back as it was; the roots around them in value are not taken.
TEST(ExpressionRootAndLogarithmRules, FinishedWholeRootsStayAsTheyAre)
{
    const auto root = [](int k, const E& radicand) {
        return E(E::Root, new E(k), new E(radicand));
    };
    const struct
    {
        const char* name;
        E node;
        bool finished;
    } cases[] = {
        {"sqrt 3", root(2, E(3)), true},
        {"cube root of 12", root(3, E(12)), true},
        {"root(4, 4)", root(4, E(4)), true},
        {"sqrt 8", root(2, E(8)), false},
        {"cube root of 16", root(3, E(16)), false},
        {"sqrt 1", root(2, E(1)), false},
        {"sqrt 0", root(2, E(0)), false},
        {"sqrt -3", root(2, E(-3)), false},
        {"root(1, 3)", root(1, E(3)), false},
        {"sqrt 3x", root(2, E(MTerm(MNumber(3), MVariable('x', 1)))), false},
        {"sqrt 2i", root(2, E(MTerm(MNumber(2, true)))), false},
        {"sqrt (3/2)", root(2, E(MTerm(MNumber(3, 2, false, false)))), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExpressionRules::isFinishedWholeRoot(c.node), c.finished) << c.name;

    int finished = 0;
    for (quint32 seed = 1; seed <= 2000; ++seed) {
        threadSrand(seed);
        const int k = randomInt(1, 5);
        E radicand = percentChance(10) ? E(MTerm(MNumber(randomInt(1, 9)), MVariable('x', 1)))
                                       : E(randomInt(-3, 40));
        E node = root(k, radicand);
        const int state = randomInt(0, 2);
        if (state > 0)
            node.setState(state == 1 ? E::Simplified : E::Factored, 1);
        if (!ExpressionRules::isFinishedWholeRoot(node))
            continue;
        ++finished;
        // As the root-free test and the comparison of function nodes would simplify it.
        E worked(node);
        worked.markChanged();
        worked.simplifyNode();
        E whole(node);
        whole.simplify(kSimplifyExpand);
        EXPECT_EQ(worked.kind, E::Root) << "seed " << seed;
        EXPECT_TRUE(worked.isIdentical(node)) << "seed " << seed;
        EXPECT_TRUE(whole.isIdentical(node)) << "seed " << seed;
        EXPECT_FALSE(node.isRootFree(1)) << "seed " << seed;
    }
    EXPECT_GT(finished, 500);
}

// Square roots of whole numbers are judged finished exactly where the extraction of square
// factors leaves nothing outside: every number to 5000, and numbers drawn up to two million,
// past the bound of the direct test.
TEST(ExpressionRootAndLogarithmRules, FinishedSquareRootsAsTheExtractionFinds)
{
    const auto check = [](int c) {
        MNumber outside;
        MNumber inside;
        MNumber(c).extractRoot(2, outside, inside);
        const bool expected = c >= 2 && outside.kind() == MNumber::KindInteger &&
                              outside.isReal() && outside.integer() == 1;
        const E root(E::Root, new E(2), new E(c));
        EXPECT_EQ(ExpressionRules::isFinishedWholeRoot(root), expected) << "sqrt " << c;
    };
    for (int c = -5; c <= 5000; ++c)
        check(c);
    threadSrand(41);
    for (int i = 0; i < 300; ++i)
        check(randomInt(5000, 2000000));
    check(999999);
    check(1000000);
    check(1000001);
    check(998001); // 999^2
}

// A root over a finished whole number is worked on as the same root over the number not yet
// finished, which takes the workers' whole way (extraction from a factored copy, the radicand
// simplified and compared with a copy, the trivial roots, the split of a quotient): same tree,
// same states, under both simplification and factoring.
TEST(ExpressionRootAndLogarithmRules, FinishedWholeRootsAsTheWholeWayLeavesThem)
{
    for (int k = 1; k <= 4; ++k) {
        for (int c = -3; c <= 300; ++c) {
            for (const int mode : {0, 1, 2}) {
                // Simplifying a root over a finished leaf, or over a finished term in a node
                // not marked finished; factoring.
                const bool factoring = mode == 2;
                E fast(E::Root, new E(k), new E(c));
                if (mode == 1)
                    fast.children.at(1)->markChanged();
                E unfinished{MTerm(MNumber(c))};
                unfinished.term.setSimplified(0);
                unfinished.markChanged();
                E general(E::Root, new E(k), new E(unfinished));
                ASSERT_EQ(ExpressionRules::isFinishedWholeRoot(general), false);
                if (factoring) {
                    fast.factorNode();
                    general.factorNode();
                } else {
                    fast.simplifyNode();
                    general.simplifyNode();
                }
                CString a;
                CString b;
                fast.debugText(a);
                general.debugText(b);
                // Factoring leaves the radicand as it came, finished or not.
                const auto states = [factoring](const E& e) {
                    std::string out = std::to_string(e.state);
                    for (int i = 0; i < e.children.count() && i < (factoring ? 1 : 2); ++i)
                        out += " " + std::to_string(e.children.at(i)->state) + "/" +
                               std::to_string(e.children.at(i)->term.isSimplified());
                    return out;
                };
                EXPECT_TRUE(fast.isIdentical(general)) << "root(" << k << ", " << c << ") " << mode
                                                       << ": " << a.text() << " ; " << b.text();
                EXPECT_EQ(states(fast), states(general))
                    << "root(" << k << ", " << c << ") " << mode;
            }
        }
    }
}

// A root over a whole number that is finished is simplified as the same root over that number
// not yet marked finished, which its worker first simplifies and compares with a copy.
TEST(ExpressionRootAndLogarithmRules, FinishedWholeRadicandsAsIfWorkedOn)
{
    for (quint32 seed = 1; seed <= 1000; ++seed) {
        threadSrand(seed);
        const int k = randomInt(1, 4);
        E radicand(MTerm(MNumber(randomInt(-50, 50), percentChance(10))));
        radicand.simplifyNode();
        ASSERT_EQ(radicand.state, E::Simplified);
        E fast(E::Root, new E(k), new E(radicand));
        E general(fast);
        general.children.at(1)->state = E::NotSimplified;
        fast.simplifyNode();
        general.simplifyNode();
        CString a;
        CString b;
        fast.debugText(a);
        general.debugText(b);
        EXPECT_TRUE(fast.isIdentical(general) && fast.state == general.state)
            << "seed " << seed << ": " << a.text() << " ; " << b.text();
    }
}

// Whole powers leave the root, the rest stays inside; a root with nothing to take out is left as
// it was. Each result keeps the value of the root at x = 3.
TEST(ExpressionRootAndLogarithmRules, WholePowersLeaveTheRoot)
{
    const Case cases[] = {
        {"sqrt(12)", "2 * root(2, 3)"},
        {"sqrt(7)", "root(2, 7)"},
        {"root(3,16)", "2 * root(3, 2)"},
        {"root(3,9)", "root(3, 9)"},
        {"root(3,-16)", "-2 * root(3, 2)"},
        {"sqrt(x)", "root(2, x)"},
        {"root(4,3x^3)", "root(4, 3xxx)"},
        {"sqrt(5x^2)", "|x| * root(2, 5)"},
        {"root(3,8x^4)", "2x * root(3, x)"},
        {"sqrt(0)", "0"},
        {"sqrt(1)", "1"},
    };
    expectTable(cases, kSimplifyExpand);
    for (const Case& c : cases) {
        double before = 0;
        double after = 0;
        ASSERT_TRUE(E(c.typed).evaluate(before, 'x', 3.0)) << c.typed;
        E simplified(c.typed);
        simplified.simplify(kSimplifyExpand);
        ASSERT_TRUE(simplified.evaluate(after, 'x', 3.0)) << c.typed;
        EXPECT_NEAR(before, after, 1e-9 * std::max(1.0, std::fabs(before))) << c.typed;
        // A second run finds nothing more to do.
        E again(simplified);
        again.setState(E::NotSimplified, 1);
        again.simplify(kSimplifyExpand);
        EXPECT_TRUE(again.isIdentical(simplified)) << c.typed;
    }
}

TEST(ExpressionRootAndLogarithmRules, IndexZeroLogarithmValues)
{
    const Case cases[] = {
        {"root(0,x)", "Illegal expression 62.7"},
        {"log(2,8)", "3"},
        {"log(x,x)", "1"},
        {"log(10,1000)", "3"},
        {"log(2,3)", "log(2, 3)"},
    };
    expectTable(cases, kSimplifyExpand);
    expectTable(cases, kSimplifyFactor);
}

TEST(ExpressionRootAndLogarithmRules, LeibnizOrderAndVariable)
{
    // Orders outside 1..9 and variables other than a plain letter stay unevaluated.
    const Case cases[] = {
        {"leibniz(10,x^4,x)", "leibniz(10, xxxx, x)"},
        {"leibniz(1.5,x^4,x)", "leibniz(1.5, xxxx, x)"},
        {"leibniz(1,x^4,2x)", "leibniz(1, xxxx, 2x)"},
    };
    expectTable(cases, kSimplifyExpand);
}

TEST(ExpressionQueries, RealConstants)
{
    const struct
    {
        const char* typed;
        bool real;
    } cases[] = {
        {"3", true},   {"pi+e", true},   {"sqrt(2)/3", true}, {"x", false},
        {"2i", false}, {"1+x*0", false}, {"sin(30)", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(E(c.typed).isRealConstant(), c.real) << c.typed;
}

TEST(ExpressionSumRules, QuotientChildIsBroughtOverTheCommonDenominator)
{
    // x + (sin 30)/y: the quotient child is visited by the factoring simplifier, then the sum's
    // own rules run and the common denominator takes the quotient in: x + 1/(2y) = (2xy + 1)/(2y).
    E e(E::Sum, new E(MTerm('x', 1)), new E("sin(30)/y"));
    e.simplifyNode();
    EXPECT_EQ(e.kind, E::Quotient);
    EXPECT_EQ(e.state, E::Simplified);
    EXPECT_EQ(std::string(e.toString().text()), "(2xy + 1) / 2y");
    double v = 0;
    E atPoint(e);
    atPoint.substitute('x', E(1.5), 0);
    atPoint.substitute('y', E(-0.25), 0);
    ASSERT_TRUE(atPoint.evaluate(v));
    EXPECT_NEAR(v, 1.5 + 0.5 / -0.25, 1e-12);
}

TEST(ExpressionExactValues, NumericAngleByUnit)
{
    const struct
    {
        const char* typed;
        int unit;
        bool numeric;
    } cases[] = {
        {"30", E::AngleDegrees, true},
        {"pi/6", E::AngleDegrees, false},
        {"e", E::AngleDegrees, false},
        {"pi/6", E::AngleRadians, true},
        {"e", E::AngleRadians, false},
        {"x", E::AngleRadians, false},
        {"30", 0, false},
    };
    for (const auto& c : cases) {
        E e(c.typed);
        e.setDisplayOption(c.unit);
        if (c.unit == 0)
            e.angleUnit = 0;
        EXPECT_EQ(e.isNumericAngle(), c.numeric) << c.typed << " in " << c.unit;
    }
}
