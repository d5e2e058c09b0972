// Rewrites that once changed values or did not settle: big exact powers, the angle unit of the
// rules' own runs, numbers gathered with functions of equal value, variable exponents in
// polynomials, powers of even powers, and quotients whose factored parts cancel nothing.
#include "MExpression.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using E = MExpression;

constexpr const char* kLetters = "xyzab";

bool valueAt(const E& e, const double point[5], double& out)
{
    E copy(e);
    for (int i = 0; kLetters[i]; ++i)
        copy.substitute(kLetters[i], E(point[i]), 0);
    return copy.evaluate(out) && std::isfinite(out);
}

bool close(double a, double b)
{
    return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::max(std::fabs(a), std::fabs(b)));
}

std::string typedText(const E& e)
{
    E copy(e);
    CString out;
    copy.inputText(out);
    return out.text();
}

// The result of the operation keeps the input's value at every point where the input has one,
// and a second run on the result gives the same text.
void expectKeepsValueAndSettles(const char* typed, int operation, const double point[5],
                                int angleUnit = E::AngleDegrees)
{
    SCOPED_TRACE(std::string(typed) + " with " + std::to_string(operation));
    E input(typed);
    input.setDisplayOption(angleUnit);
    ASSERT_TRUE(input.isValid());
    E result(input);
    result.simplify(operation);
    ASSERT_TRUE(result.isValid()) << typedText(result);
    double before = 0;
    ASSERT_TRUE(valueAt(input, point, before));
    double after = 0;
    ASSERT_TRUE(valueAt(result, point, after)) << typedText(result);
    EXPECT_TRUE(close(before, after)) << before << " became " << after << " as "
                                      << typedText(result);
    E again(result);
    again.setState(E::NotSimplified, 1);
    again.simplify(operation);
    EXPECT_EQ(typedText(again), typedText(result));
}

const double kPoint[5] = {0.7, 1.3, 2.1, 3.2, -0.4};
// a = 30 keeps the roots of the angle cases real in degrees too.
const double kAnglePoint[5] = {0.7, 1.3, 2.1, 30, -0.4};

} // namespace

// A power whose exact value leaves 32 bits stays a power: computed, 5^26 became a decimal and
// 1/5^26 fell below the zero tolerance of numbers, so 5^(-26/5) read as 0.
TEST(ExpressionSoundRewritesTest, BigExactPowersKeepTheirValue)
{
    const char* const inputs[] = {
        "5^(-26/5)",           "3^(-32/5)",  "10^(-16/5)",       "((5x)^4)^(-8/5)",
        "(((4x)^4)^(-3))^2",   "3/(((4x)^4)^(-3))^2", "5^(-26)", "2^(-40)",
        "(4x)^(-24)",          "(2/3)^(-30)", "(-7)^(-25)",      "(3/(7y))^(-20)",
        "x^(-3) * 6^(-29)",    "1/(13^17 - 1)",
    };
    for (const char* typed : inputs) {
        for (int operation : {kSimplifyExpand, kSimplifyFactor, kSimplifyDivideOut})
            expectKeepsValueAndSettles(typed, operation, kPoint);
    }
    const struct
    {
        const char* typed;
        const char* expected;
    } texts[] = {
        {"5^26", "5 ^ 26"},
        {"5^(-26)", "1 / (5 ^ 26)"},
        {"5^(26/5)", "3125 * root(5, 5)"},
        {"5^(-26/5)", "root(5, 625) / 15625"},
        // Powers that fit are still worked out.
        {"2^30", "1073741824"},
        {"(-3)^19", "-1162261467"},
        {"(2/3)^5", "32 / 243"},
    };
    for (const auto& c : texts) {
        E e(c.typed);
        e.simplify(kSimplifyExpand);
        EXPECT_EQ(typedText(e), c.expected) << c.typed;
    }
}

// A rule that simplifies a tree it built itself (a product of radicand factors, a new root)
// keeps the angle unit of the functions inside: cot(5) in radians is negative, so it comes out
// of a square root with its sign turned, never read as cot(5 degrees).
TEST(ExpressionSoundRewritesTest, RulesKeepTheAngleUnitOfTheirParts)
{
    const char* const inputs[] = {
        "1/(sqrt(1-x)*sqrt((a/cot(5))^2 - 1))",
        "sqrt((a/cot(5))^2 - 1)",
        "sqrt((a/tan(2))^2 - 1)",
        "sqrt(cot(5)*cot(5)*b*b)",
        "sqrt(a/cos(3)^2)",
        "root(4, (a/sin(4))^4 + 1)",
    };
    for (const char* typed : inputs) {
        for (int unit : {int(E::AngleRadians), int(E::AngleDegrees)}) {
            for (int operation : {kSimplifyExpand, kSimplifyFactor, kSimplifyDivideOut})
                expectKeepsValueAndSettles(typed, operation, kAnglePoint, unit);
        }
    }
    E e("sqrt((a/cot(5))^2 - 1)");
    e.setDisplayOption(E::AngleRadians);
    e.simplify(kSimplifyExpand);
    EXPECT_EQ(typedText(e), "root(2, ((-1 ((cot(5)) ^ 2)) + aa)) / (-1 * cot(5))");
}

// Constants compare by value, yet a number and a function that equals it are not one base.
TEST(ExpressionSoundRewritesTest, NumbersAreNotGatheredWithFunctionsOfEqualValue)
{
    const struct
    {
        const char* typed;
        const char* expected;
    } cases[] = {
        {"-1*log(2, 1/2)", "1"},
        {"-1*log(2, 1/4)", "2"},
        {"-2*log(2, 1/4)", "4"},
        {"-2*log(2, 1/4)*x", "4x"},
        {"3*log(2, 8)*y", "9y"},
    };
    for (const auto& c : cases) {
        for (int operation : {kSimplifyExpand, kSimplifyFactor}) {
            E e(c.typed);
            e.simplify(operation);
            EXPECT_EQ(typedText(e), c.expected) << c.typed << " with " << operation;
        }
    }
    // The merging rule itself, on products whose logarithm is not worked out yet.
    for (const char* argument : {"1/2", "1/4"}) {
        for (int number : {-1, -2}) {
            E logarithm(E::Logarithm, new E(2), new E(argument));
            E product(E::Product, new E(number), new E(logarithm));
            product.mergeEqualFactors();
            EXPECT_EQ(product.kind, E::Product) << number << " log(2, " << argument << ")";
            EXPECT_EQ(product.children.count(), 2);
        }
    }
    // Equal bases of one kind still gather: 2 * 2^x is a power of 2.
    E twos("2 * 2^x");
    twos.simplify(kSimplifyExpand);
    EXPECT_EQ(typedText(twos), "2 ^ (1 + x)");
}

// A variable in an exponent makes a non-polynomial wherever it sits, inside numerators too.
TEST(ExpressionSoundRewritesTest, VariableExponentsAreNoPolynomials)
{
    const struct
    {
        const char* typed;
        int degree;
    } cases[] = {
        {"2^x - 1/2", -1},      {"((2*2^x) - 1)/2", -1}, {"(x^2 + 3^y)/3", -1},
        {"x*e^x", -1},          {"(x + 2^(1/2))/5", 1},  {"(x^2 + 1)/2", 2},
        {"(1/x)/2", -1},
    };
    for (const auto& c : cases) {
        const E e(c.typed);
        EXPECT_EQ(e.degree(0, 0), c.degree) << c.typed;
        EXPECT_EQ(e.isPolynomial(), c.degree >= 0 || std::string(c.typed) == "(1/x)/2")
            << c.typed;
    }
}

// (a^b)^c with b of even numerator and c not whole is |a|^(b*c) for a of any sign.
TEST(ExpressionSoundRewritesTest, PowersOfEvenPowersKeepTheSign)
{
    const double negative[5] = {-2.7, -1.3, 0.6, -3.2, 1.9};
    const char* const inputs[] = {
        "(((x/z))^2)^(1/2)", "((x+1)^2)^(1/2)", "((x+1)^2)^(3/2)", "((x+1)^4)^(1/4)",
        "((x+1)^6)^(1/3)",   "((x-z)^2)^(5/4)",  "((x+1)^(2/3))^(3/2)", "((x+1)^3)^(1/3)",
        // cos z * cos z is no less sign-free than (cos z)^2: the bars go in the first run.
        "abs((cos(z))^(2/3))", "abs(sin(x)*sin(x)*z*z)",
    };
    for (const char* typed : inputs) {
        for (int operation : {kSimplifyExpand, kSimplifyFactor, kSimplifyDivideOut})
            expectKeepsValueAndSettles(typed, operation, negative);
    }
    E e("((x+1)^2)^(1/2)");
    e.simplify(kSimplifyFactor);
    EXPECT_EQ(typedText(e), "abs((x + 1))");
}

// A quotient whose parts were factored only to cancel nothing keeps them as they were, so a
// second run gives the first run's text (factoring and multiplying out again turned xz into zx
// and back on every run).
TEST(ExpressionSoundRewritesTest, QuotientsThatCancelNothingSettle)
{
    const char* const inputs[] = {
        "((x-(5/6))*(((6/7)-z)/((7/2))^(-2)))",
        "((x*root(4,y))/((z+1.7)*(4y+z)))",
        "-((y+z)*(z-(1/6)))",
        "((((3/2)-y))^(-2))^2",
        "(-294xz + 252x + 245z - 210) / 24",
        "(-294zx + 245z + 252x - 210) / (24y)",
        "(-6zy - 6zz + y + z) / 6",
        "(((2z-9)*(-5))/(3+y))",
    };
    for (const char* typed : inputs) {
        for (int operation : {kSimplifyExpand, kSimplifyDivideOut})
            expectKeepsValueAndSettles(typed, operation, kPoint);
    }
    // Cancelling still happens where the factors allow it.
    const struct
    {
        const char* typed;
        const char* expected;
    } cases[] = {
        {"(6x+6)/6", "x + 1"},
        {"(6x+6)/(4x+4)", "3 / 2"},
        {"(xx-1)/(x+1)", "x - 1"},
    };
    for (const auto& c : cases) {
        E e(c.typed);
        e.simplify(kSimplifyExpand);
        EXPECT_EQ(typedText(e), c.expected) << c.typed;
    }
}

// Rationalising a root of high index multiplies sums holding roots, whose terms do not merge:
// multiplied out in full they would fill memory. Past a bound the product stays a product.
TEST(ExpressionSoundRewritesTest, HighRootDenominatorsStayBounded)
{
    const char* const inputs[] = {"1/(x+1)^(35/43)", "1/(x-2)^(10/23)",
                                  "(root(3,x)+arctan(x^(-3)))^((7/2)^(-3))"};
    const double point[5] = {0.7, 1.3, 2.1, 3.2, 0.4};
    for (const char* typed : inputs) {
        SCOPED_TRACE(typed);
        const E input(typed);
        E result(input);
        result.simplify(kSimplifyExpand);
        ASSERT_TRUE(result.isValid());
        double before = 0;
        double after = 0;
        ASSERT_TRUE(valueAt(input, point, before));
        ASSERT_TRUE(valueAt(result, point, after)) << typedText(result);
        EXPECT_TRUE(close(before, after)) << before << " became " << after;
    }
    // A product of 13 sums of two unlike terms would have 8192 terms.
    std::string typed = "1";
    for (int i = 2; i <= 14; ++i)
        typed += "*(x + root(" + std::to_string(i) + ", 2))";
    E wide(typed.c_str());
    wide.simplify(kSimplifyExpand);
    ASSERT_TRUE(wide.isValid());
    double before = 0;
    double after = 0;
    ASSERT_TRUE(valueAt(E(typed.c_str()), point, before));
    ASSERT_TRUE(valueAt(wide, point, after));
    EXPECT_TRUE(close(before, after)) << typedText(wide);
}
