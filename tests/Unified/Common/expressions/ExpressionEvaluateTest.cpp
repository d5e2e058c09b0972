// Numeric evaluation of expressions kind by kind, its domain failures, and the numeric utilities
// built on it: largest magnitude, rounding a tree to a number, exact fractions of decimals and
// perturbing numbers by a share of the value.
#include "MExpVector2D.h"
#include "MExpVector3D.h"
#include "MExpression.h"
#include "MNumber.h"
#include "MVectorVar.h"
#include "NumericHelpers.h"
#include "RandomNumbers.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>

namespace {

using E = MExpression;

E num(int value)
{
    return E(value);
}

// The double parameter keeps a whole value such as 2.0 from being built through the int overload
// that num uses, so a decimal leaf can be tested apart from an integer one.
E dec(double value)
{
    return E(value);
}

// The coefficient is 1, which is why x^-30 is expected to have the largest magnitude 1 further
// down.
E letter(char c, int exponent = 1)
{
    return E(MTerm(c, exponent));
}

// Coefficient and power share one leaf, so 3x is a single TermLeaf and not a Product of 3 and x;
// the perturbation test below reads the coefficient straight from that leaf.
E term(int coefficient, char c, int exponent = 1)
{
    return E(MTerm(MNumber(coefficient), MVariable(c, exponent)));
}

// The coefficient goes last, after the exponent 1: pi(2) is 2 pi, about 6.28, and not pi squared.
E pi(int coefficient = 1)
{
    return E(MTerm(int(SymbolPi), 1, coefficient));
}

// Both operands are copied to the heap, so temporaries may be passed and the caller's trees stay
// separate. Order counts: numerator before denominator, root index before radicand, logarithm base
// before argument, and n before the number chosen.
E node(int kind, const E& a, const E& b)
{
    return E(kind, new E(a), new E(b));
}

// The null second pointer means that there is no second operand, so the node has one child.
E unary(int kind, const E& a)
{
    return E(kind, new E(a), nullptr);
}

// The angle unit belongs to the expression and is not an argument of evaluate, so it has to be set
// before evaluating. Without it sin 30 is 0.5 and arctan 1 is 45.
E radians(E e)
{
    e.setDisplayOption(E::AngleRadians);
    return e;
}

E invalid()
{
    E e;
    e.kind = E::Invalid;
    return e;
}

// The components hang on the node's vector2D field and not in its children, so kind and pointer
// must be set together. The local node is then copied into the Norm node as its one operand.
E normOfPlane(const E& x, const E& y)
{
    E vector;
    vector.kind = E::Vector2D;
    vector.vector2D = new MExpVector2D(x, y);
    return unary(E::Norm, vector);
}

// Same construction as for the plane, with the Vector3D kind and its own pointer field; a kind
// that does not match the filled field would leave the norm without its entries.
E normOfSpace(const E& x, const E& y, const E& z)
{
    E vector;
    vector.kind = E::Vector3D;
    vector.vector3D = new MExpVector3D(x, y, z);
    return unary(E::Norm, vector);
}

// One row of the evaluation table: how to build the tree, which letter gets a value, and what
// evaluate must answer.
struct EvaluateCase
{
    const char* name;
    // A builder and not a finished tree: the expression is made inside the running test, not while
    // the table is initialised at program start, so trouble in building it shows up under that
    // row's name.
    std::function<E()> build;
    // The letter that is given the value in "at"; 0 gives no letter a value. Other letters stay
    // without one, so 3y fails when x is 2.
    char letter;
    double at;
    bool hasValue;
    // Read only when hasValue is true.
    double expected;
};

// GoogleTest finds this overload through the parameter's namespace, so it must stay beside the
// struct. Without it a failing row would be printed as raw bytes.
void PrintTo(const EvaluateCase& c, std::ostream* os)
{
    *os << c.name;
}

// Fills the expected column of rows that must fail. It is not compared with anything, so a row
// whose value really is 0, such as 0^2, is still told apart by hasValue.
const double kNoValue = 0;

// A test name from the case's name: letters and digits kept, the rest as underscores.
template <typename Case> std::string caseName(const ::testing::TestParamInfo<Case>& info)
{
    // GoogleTest needs unique names made of letters, digits and underscores. The index keeps rows
    // apart whose names become equal once their signs are replaced: the row "7/2" at index 9
    // becomes "9_7_2".
    std::string out = std::to_string(info.index) + "_";
    // The cast to unsigned char matters because isalnum has undefined behaviour for a negative
    // char.
    for (const char* c = info.param.name; *c; ++c)
        out += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return out;
}

class ExpressionEvaluateTable : public ::testing::TestWithParam<EvaluateCase>
{
};

TEST_P(ExpressionEvaluateTable, ValueOrFailure)
{
    const EvaluateCase& c = GetParam();
    const E expression = c.build();
    // Taken before evaluating, to show at the end that evaluate left the tree as it was.
    const E before(expression);
    // A start value that no row expects, so a write to out during a failed evaluation is noticed.
    double out = -12345.0;
    const bool ok = expression.evaluate(out, c.letter, c.at);
    // ASSERT ends the test here on a wrong answer, since neither branch below would then compare
    // anything meaningful.
    ASSERT_EQ(ok, c.hasValue) << c.name << " gave " << out;
    if (ok) {
        // The tolerance is absolute up to magnitude 1 and relative above it. For -3e10 - 1 it is
        // about 0.03, still fine enough to tell that result from -3e10.
        EXPECT_NEAR(out, c.expected, 1e-12 * std::max(1.0, std::fabs(c.expected))) << c.name;
    } else {
        EXPECT_EQ(out, -12345.0) << c.name << ": a failed evaluation leaves out alone";
    }
    // An invalid tree need not be identical even to its own copy, so rows containing an invalid
    // node are exempt from this check.
    EXPECT_TRUE(expression.isIdentical(before) || !before.isValid()) << c.name;
}

// Some rows depend on how the tree is built. (-8)^(2/3) has a quotient with an odd denominator as
// exponent, so the real cube root -2 is squared to 4, while the decimal exponent 0.3 gives no
// value. 1e300 * 1e300 / 1e300 fails although the quotient would fit a double, because the product
// overflows first; 1/10^400 likewise fails instead of giving 0. Arccot -1 is 135, so the result
// lies between 0 and 180 degrees and not at -45.
const EvaluateCase kEvaluateCases[] = {
    // Terms and the arithmetic nodes.
    {"3x at x=2", [] { return term(3, 'x'); }, 'x', 2, true, 6},
    {"3y at x=2", [] { return term(3, 'y'); }, 'x', 2, false, kNoValue},
    {"x without a value", [] { return letter('x') + num(1); }, 0, 0, false, kNoValue},
    {"2pi", [] { return pi(2); }, 0, 0, true, 6.283185307179586},
    {"2e", [] { return term(2, 'e'); }, 0, 0, true, 5.43656365691809},
    {"e x at x=2", [] { return letter('e') * letter('x'); }, 'x', 2, true, 5.43656365691809},
    {"x^2 - 3x at x=-1", [] { return letter('x', 2) - term(3, 'x'); }, 'x', -1, true, 4},
    {"empty sum", [] { return E(E::Sum, nullptr, nullptr); }, 0, 0, true, 0},
    {"empty product", [] { return E(E::Product, nullptr, nullptr); }, 0, 0, true, 1},
    {"7/2", [] { return num(7) / num(2); }, 0, 0, true, 3.5},
    {"1/(x - x)", [] { return num(1) / (letter('x') - letter('x')); }, 'x', 5, false, kNoValue},
    {"|3 - 5|", [] { return unary(E::AbsoluteValue, num(3) - num(5)); }, 0, 0, true, 2},
    // Powers.
    {"0^0", [] { return num(0) ^ num(0); }, 0, 0, false, kNoValue},
    {"0^(-1)", [] { return num(0) ^ num(-1); }, 0, 0, false, kNoValue},
    {"0^2", [] { return num(0) ^ num(2); }, 0, 0, true, 0},
    {"4^(-1/2)", [] { return num(4) ^ (num(-1) / num(2)); }, 0, 0, true, 0.5},
    {"x^1 at -3", [] { return letter('x') ^ num(1); }, 'x', -3, true, -3},
    {"(-2)^3", [] { return num(-2) ^ num(3); }, 0, 0, true, -8},
    {"(-8)^(1/3)", [] { return num(-8) ^ (num(1) / num(3)); }, 0, 0, true, -2},
    {"(-8)^(2/3)", [] { return num(-8) ^ (num(2) / num(3)); }, 0, 0, true, 4},
    {"(-8)^(-1/3)", [] { return num(-8) ^ (num(-1) / num(3)); }, 0, 0, true, -0.5},
    // A NaN is no value: an even root of a negative base.
    {"(-8)^(1/2)", [] { return num(-8) ^ (num(1) / num(2)); }, 0, 0, false, kNoValue},
    {"(-8)^0.3", [] { return num(-8) ^ dec(0.3); }, 0, 0, false, kNoValue},
    // Overflow to infinity anywhere in the tree is no value either.
    {"10^400", [] { return num(10) ^ num(400); }, 0, 0, false, kNoValue},
    {"e^1000 as a term", [] { return letter('e', 1000); }, 0, 0, false, kNoValue},
    {"1e300 * 1e300 / 1e300", [] { return dec(1e300) * dec(1e300) / dec(1e300); }, 0, 0, false,
     kNoValue},
    {"1/10^400", [] { return num(1) / (num(10) ^ num(400)); }, 0, 0, false, kNoValue},
    // Roots.
    {"cube root of -8", [] { return node(E::Root, num(3), num(-8)); }, 0, 0, true, -2},
    {"square root of -4", [] { return node(E::Root, num(2), num(-4)); }, 0, 0, false, kNoValue},
    {"square root of 9", [] { return node(E::Root, num(2), num(9)); }, 0, 0, true, 3},
    {"root index 0", [] { return node(E::Root, num(0), num(4)); }, 0, 0, false, kNoValue},
    {"root index -2", [] { return node(E::Root, num(-2), num(4)); }, 0, 0, false, kNoValue},
    {"root index 2.5 of 32", [] { return node(E::Root, dec(2.5), num(32)); }, 0, 0, true, 4},
    {"root index 2.5 of -32", [] { return node(E::Root, dec(2.5), num(-32)); }, 0, 0, false,
     kNoValue},
    // Logarithms [base, argument].
    {"log_2 8", [] { return node(E::Logarithm, num(2), num(8)); }, 0, 0, true, 3},
    {"log_1 5", [] { return node(E::Logarithm, num(1), num(5)); }, 0, 0, false, kNoValue},
    {"log_2 0", [] { return node(E::Logarithm, num(2), num(0)); }, 0, 0, false, kNoValue},
    {"log_-2 4", [] { return node(E::Logarithm, num(-2), num(4)); }, 0, 0, false, kNoValue},
    {"ln e^3", [] { return node(E::Logarithm, letter('e'), letter('e', 3)); }, 0, 0, true, 3},
    // Trigonometric functions, degrees unless set to radians.
    {"sin 30", [] { return unary(E::Sine, num(30)); }, 0, 0, true, 0.5},
    {"cos 60", [] { return unary(E::Cosine, num(60)); }, 0, 0, true, 0.5},
    {"tan 45", [] { return unary(E::Tangent, num(45)); }, 0, 0, true, 1},
    {"tan 90", [] { return unary(E::Tangent, num(90)); }, 0, 0, false, kNoValue},
    {"sec 60", [] { return unary(E::Secant, num(60)); }, 0, 0, true, 2},
    {"sec 90", [] { return unary(E::Secant, num(90)); }, 0, 0, false, kNoValue},
    {"csc 30", [] { return unary(E::Cosecant, num(30)); }, 0, 0, true, 2},
    {"csc 180", [] { return unary(E::Cosecant, num(180)); }, 0, 0, false, kNoValue},
    {"cot 45", [] { return unary(E::Cotangent, num(45)); }, 0, 0, true, 1},
    {"cot 0", [] { return unary(E::Cotangent, num(0)); }, 0, 0, false, kNoValue},
    {"sin pi/6 in radians", [] { return radians(unary(E::Sine, pi() / num(6))); }, 0, 0, true, 0.5},
    {"sin x at 90", [] { return unary(E::Sine, letter('x')); }, 'x', 90, true, 1},
    // Inverse functions give degrees unless set to radians.
    {"arcsin 0.5", [] { return unary(E::ArcSine, dec(0.5)); }, 0, 0, true, 30},
    {"arcsin 2", [] { return unary(E::ArcSine, num(2)); }, 0, 0, false, kNoValue},
    {"arccos -1", [] { return unary(E::ArcCosine, num(-1)); }, 0, 0, true, 180},
    {"arccos -1.5", [] { return unary(E::ArcCosine, dec(-1.5)); }, 0, 0, false, kNoValue},
    {"arctan 1", [] { return unary(E::ArcTangent, num(1)); }, 0, 0, true, 45},
    {"arctan 1 in radians", [] { return radians(unary(E::ArcTangent, num(1))); }, 0, 0, true,
     0.7853981633974483},
    {"arcsec 2", [] { return unary(E::ArcSecant, num(2)); }, 0, 0, true, 60},
    {"arcsec 0.5", [] { return unary(E::ArcSecant, dec(0.5)); }, 0, 0, false, kNoValue},
    {"arccsc 2", [] { return unary(E::ArcCosecant, num(2)); }, 0, 0, true, 30},
    {"arccsc -0.5", [] { return unary(E::ArcCosecant, dec(-0.5)); }, 0, 0, false, kNoValue},
    {"arccot 1", [] { return unary(E::ArcCotangent, num(1)); }, 0, 0, true, 45},
    {"arccot 1 in radians", [] { return radians(unary(E::ArcCotangent, num(1))); }, 0, 0, true,
     0.7853981633974483},
    {"arccot -1", [] { return unary(E::ArcCotangent, num(-1)); }, 0, 0, true, 135},
    // Greatest integer, factorial, permutations, combinations.
    {"[2.9999999999999996]", [] { return unary(E::GreatestInteger, dec(2.9999999999999996)); }, 0,
     0, true, 2.9999999999999996},
    {"[-0.5]", [] { return unary(E::GreatestInteger, dec(-0.5)); }, 0, 0, true, -1},
    {"[2.5]", [] { return unary(E::GreatestInteger, dec(2.5)); }, 0, 0, true, 2},
    // Beyond the int range the value keeps its magnitude instead of stopping at the int bound.
    {"[-3e10 - 0.5]", [] { return unary(E::GreatestInteger, dec(-3e10) - dec(0.5)); }, 0, 0, true,
     -3e10 - 1},
    {"12!", [] { return unary(E::Factorial, num(12)); }, 0, 0, true, 479001600},
    {"0!", [] { return unary(E::Factorial, num(0)); }, 0, 0, true, 1},
    {"13!", [] { return unary(E::Factorial, num(13)); }, 0, 0, false, kNoValue},
    {"(-1)!", [] { return unary(E::Factorial, num(-1)); }, 0, 0, false, kNoValue},
    {"2.5!", [] { return unary(E::Factorial, dec(2.5)); }, 0, 0, false, kNoValue},
    {"P(5, 2)", [] { return node(E::Permutations, num(5), num(2)); }, 0, 0, true, 20},
    {"C(5, 2)", [] { return node(E::Combinations, num(5), num(2)); }, 0, 0, true, 10},
    {"C(5, 7)", [] { return node(E::Combinations, num(5), num(7)); }, 0, 0, false, kNoValue},
    {"C(5.5, 2)", [] { return node(E::Combinations, dec(5.5), num(2)); }, 0, 0, false, kNoValue},
    // Kinds without a numeric value.
    {"limit",
     [] {
         // A limit has more operands than node can take: the variable, the point approached, then
         // the function appended here. It has no value even though its function x does have one at
         // x = 1.
         E limit = node(E::Limit, letter('x'), num(2));
         limit.children.append(new E(letter('x')));
         return limit;
     },
     'x', 1, false, kNoValue},
    {"composition", [] { return node(E::Composition, letter('f'), letter('g')); }, 0, 0, false,
     kNoValue},
    {"matrix node", [] { return E(E::MatrixNode, nullptr, nullptr); }, 0, 0, false, kNoValue},
    // Norms of component vectors: the root of the sum of the squared entries.
    {"norm <3, 4>", [] { return normOfPlane(num(3), num(4)); }, 0, 0, true, 5},
    {"norm <1, 1>", [] { return normOfPlane(num(1), num(1)); }, 0, 0, true, 1.4142135623730951},
    {"norm <x, 4> at 3", [] { return normOfPlane(letter('x'), num(4)); }, 'x', 3, true, 5},
    {"norm <-1.5, 2>", [] { return normOfPlane(dec(-1.5), num(2)); }, 0, 0, true, 2.5},
    {"norm <1, 2, 2>", [] { return normOfSpace(num(1), num(2), num(2)); }, 0, 0, true, 3},
    {"norm <x, 2x, 2> at -2", [] { return normOfSpace(letter('x'), term(2, 'x'), num(2)); }, 'x',
     -2, true, 4.8989794855663558},
    {"norm <x, 4> without a value", [] { return normOfPlane(letter('x'), num(4)); }, 0, 0, false,
     kNoValue},
    {"norm <1/0, 1>", [] { return normOfPlane(node(E::Quotient, num(1), num(0)), num(1)); }, 0, 0,
     false, kNoValue},
    {"norm of a number", [] { return unary(E::Norm, num(3)); }, 0, 0, false, kNoValue},
    {"norm of a vector variable",
     [] {
         // This node gets its content object, unlike the matrix node row above, so the row covers
         // a complete operand that still gives the norm no value.
         E variable;
         variable.kind = E::VectorVariable;
         variable.vectorVariable = new MVectorVar();
         return unary(E::Norm, variable);
     },
     0, 0, false, kNoValue},
    {"invalid child", [] { return num(1) + invalid(); }, 0, 0, false, kNoValue},
    {"imaginary unit", [] { return E(MNumber(1, true)); }, 0, 0, false, kNoValue},
    {"quotient with one child", [] { return E(E::Quotient, new E(1), nullptr); }, 0, 0, false,
     kNoValue},
};

// The function template has to be named with its row type to be passed as the name generator. Full
// test names then read like Kinds/ExpressionEvaluateTable.ValueOrFailure/9_7_2, which is the form
// a test filter needs.
INSTANTIATE_TEST_SUITE_P(Kinds, ExpressionEvaluateTable, ::testing::ValuesIn(kEvaluateCases),
                         caseName<EvaluateCase>);

// ---- Rounding a tree to a number ----

struct RoundCase
{
    const char* name;
    std::function<E()> build;
    // The result is a multiple of 1/denominator: 100 rounds to hundredths, 1 to a whole number.
    // For 2/3 and 100 the scaled value 66.67 becomes 67, hence 0.67.
    int denominator;
    double expected;
};

void PrintTo(const RoundCase& c, std::ostream* os)
{
    *os << c.name;
}

class ExpressionRoundValueTable : public ::testing::TestWithParam<RoundCase>
{
};

TEST_P(ExpressionRoundValueTable, BecomesOneSimplifiedNumber)
{
    const RoundCase& c = GetParam();
    E expression = c.build();
    // Set before rounding because roundValue replaces the whole tree by one leaf; the check on
    // negativeNumberStyle below shows that the option survives this.
    expression.setDisplayOption(E::NegativeInParentheses);
    // The checks that follow read the leaf's term, so a refused rounding ends the test here.
    ASSERT_TRUE(expression.roundValue(c.denominator)) << c.name;
    EXPECT_EQ(expression.kind, E::TermLeaf) << c.name;
    EXPECT_TRUE(expression.children.isEmpty()) << c.name;
    EXPECT_EQ(expression.state, E::Simplified) << c.name;
    EXPECT_EQ(expression.negativeNumberStyle, E::NegativeInParentheses) << c.name;
    const MNumber value = expression.term.coefficient();
    EXPECT_NEAR(value.toDouble(), c.expected, 1e-12) << c.name;
    // A whole result is an integer, not a decimal that prints as "3.0".
    if (c.expected == std::round(c.expected)) {
        EXPECT_EQ(value.kind(), MNumber::KindInteger) << c.name;
    }
}

const RoundCase kRoundCases[] = {
    {"2/3 to hundredths", [] { return num(2) / num(3); }, 100, 0.67},
    {"2.345 to hundredths", [] { return dec(2.345); }, 100, 2.35},
    {"-2.345 to hundredths", [] { return dec(-2.345); }, 100, -2.35},
    {"pi to tenths", [] { return pi(); }, 10, 3.1},
    // Half-way cases go away from zero.
    {"0.125 to hundredths", [] { return dec(0.125); }, 100, 0.13},
    {"-0.125 to hundredths", [] { return dec(-0.125); }, 100, -0.13},
    {"7/2 to a whole number", [] { return num(7) / num(2); }, 1, 4},
    {"-7/2 to a whole number", [] { return num(-7) / num(2); }, 1, -4},
    {"0.05 to tenths", [] { return dec(0.05); }, 10, 0.1},
    {"-0.25 to tenths", [] { return dec(-0.25); }, 10, -0.3},
    // Stored a hair below the half (1.00499999999999989...), still rounded up by the bias.
    {"1.005 to hundredths", [] { return dec(1.005); }, 100, 1.01},
    {"0.15 to tenths", [] { return dec(0.15); }, 10, 0.2},
    {"2.4999995 to a whole number", [] { return dec(2.4999995); }, 1, 3},
    // Further below the half than the bias reaches: down.
    {"2.4999985 to a whole number", [] { return dec(2.4999985); }, 1, 2},
    {"2.3449 to hundredths", [] { return dec(2.3449); }, 100, 2.34},
    {"-2.3449 to hundredths", [] { return dec(-2.3449); }, 100, -2.34},
    // Whole results become integers, and a tiny negative value becomes plain 0.
    {"2.999 to hundredths", [] { return dec(2.999); }, 100, 3},
    {"-0.001 to hundredths", [] { return dec(-0.001); }, 100, 0},
    {"sum 1/4 + 1/8", [] { return num(1) / num(4) + num(1) / num(8); }, 100, 0.38},
};

INSTANTIATE_TEST_SUITE_P(HalfWayAndOrdinary, ExpressionRoundValueTable,
                         ::testing::ValuesIn(kRoundCases), caseName<RoundCase>);

TEST(ExpressionRoundValue, TreeWithoutValueIsLeftUnchanged)
{
    // Four ways to have no value: a letter without one, an even root of a negative number, a
    // division by zero, and an overflow. The elements of a braced list are const, so the loop
    // works on a copy.
    for (const E& expression :
         {letter('x') + num(1), num(-8) ^ (num(1) / num(2)), num(1) / num(0), num(10) ^ num(400)}) {
        E copy(expression);
        EXPECT_FALSE(copy.roundValue(100));
        EXPECT_TRUE(copy.isIdentical(expression));
        // The simplification state is compared as well, so a failed rounding must not mark the
        // tree as simplified.
        EXPECT_EQ(copy.state, expression.state);
        // The same copy is used again, which is sound because the checks above require the first
        // refusal to leave it unchanged.
        EXPECT_FALSE(copy.roundValueToMultiple(0.5));
        EXPECT_TRUE(copy.isIdentical(expression));
    }
}

TEST(ExpressionRoundValue, ToMultipleRoundsHalvesAwayFromZero)
{
    // The value is divided by the step, rounded and multiplied back: 7.25 / 0.5 = 14.5 goes to 15
    // and gives 7.5, and 12 / 5 = 2.4 goes to 2 and gives 10. Step 0 cannot be divided by; it
    // succeeds and keeps the value 3.7. The last row needs about 2e12 steps, far more than an int
    // can count.
    const struct
    {
        double value;
        double step;
        double expected;
    } cases[] = {
        {7.3, 0.5, 7.5},
        {7.2, 0.5, 7.0},
        {7.25, 0.5, 7.5},
        {-7.25, 0.5, -7.5},
        {12, 5, 10},
        {12.5, 5, 15},
        {-12.5, 5, -15},
        {3.7, 0, 3.7},
        // Far beyond the int range of steps the value is not cut off at the int bound.
        {1e12 + 0.3, 0.5, 1e12 + 0.5},
    };
    for (const auto& c : cases) {
        E expression = dec(c.value);
        ASSERT_TRUE(expression.roundValueToMultiple(c.step)) << c.value << " by " << c.step;
        // Holds for step 0 too: the value stays, but the node still ends as a simplified leaf.
        EXPECT_EQ(expression.kind, E::TermLeaf);
        EXPECT_EQ(expression.state, E::Simplified);
        // Equality within a few units in the last place still tells 1e12 + 0.5 from 1e12 + 0.3, as
        // neighbouring doubles there are about 0.0001 apart.
        EXPECT_DOUBLE_EQ(expression.term.coefficient().toDouble(), c.expected)
            << c.value << " by " << c.step;
    }
}

// ---- Largest magnitude ----

TEST(ExpressionMaxMagnitude, LargestCoefficientOrExponent)
{
    // The numbers written in the tree count, not its value: 2^100 gives 100, and sqrt(-50) gives
    // 50 although it cannot be evaluated. Coefficients count by absolute value, so -12 gives 12,
    // but a negative exponent does not: x^-30 gives its coefficient 1.
    const struct
    {
        const char* name;
        E expression;
        double expected;
    } cases[] = {
        {"3x^5 + 7", term(3, 'x', 5) + num(7), 7},
        {"-12x^2", term(-12, 'x', 2), 12},
        {"x^20 - 3", letter('x', 20) - num(3), 20},
        {"x^-30", letter('x', -30), 1},
        {"2^100 as a power", num(2) ^ num(100), 100},
        {"sqrt(-50)", node(E::Root, num(2), num(-50)), 50},
        {"empty sum", E(E::Sum, nullptr, nullptr), 0},
    };
    for (const auto& c : cases) {
        // No magnitude is negative, so -1 left in place would show that nothing was written.
        double out = -1;
        ASSERT_TRUE(c.expression.maxMagnitude(out)) << c.name;
        EXPECT_DOUBLE_EQ(out, c.expected) << c.name;
    }
}

TEST(ExpressionMaxMagnitude, ContentNodeWithoutObjectFailsTheWholeTree)
{
    const E matrix(E::MatrixNode, nullptr, nullptr);
    double out = -1;
    EXPECT_FALSE(matrix.maxMagnitude(out));
    // The 5 is not reported as a partial answer; one unreadable child makes the whole sum fail.
    EXPECT_FALSE((num(5) + matrix).maxMagnitude(out));
    // False here although 5 is above 1: a tree whose magnitude cannot be found answers like one
    // within the limit. A caller that must tell the two apart has to use maxMagnitude.
    EXPECT_FALSE((num(5) + matrix).exceedsMagnitude(1));
}

TEST(ExpressionMaxMagnitude, ExceedsIsStrict)
{
    // The largest magnitude is 12, from the constant; the coefficient 3 and the exponent 1 are
    // smaller. A limit of exactly 12 is therefore not exceeded.
    const E expression = term(3, 'x') + num(12);
    EXPECT_TRUE(expression.exceedsMagnitude(10));
    EXPECT_TRUE(expression.exceedsMagnitude(11.999));
    EXPECT_FALSE(expression.exceedsMagnitude(12));
    EXPECT_FALSE(expression.exceedsMagnitude(100));
    const double limit = 5;
    EXPECT_TRUE(expression.exceedsMagnitude(limit));
}

// ---- Exact fractions ----

TEST(ExpressionToExactFraction, DecimalsBecomeReducedQuotients)
{
    // The numerator carries the sign. 0.3333333333333333 is as near to 1/3 as a double's digits
    // allow and becomes 1/3, but twelve digits miss it by about 3e-13. That value gets nine
    // decimals, 333333333 over 1000000000, since a tenth digit would give 3333333333, above the
    // 32-bit limit 2147483647.
    const struct
    {
        double value;
        int numerator;
        int denominator;
    } cases[] = {
        {0.75, 3, 4},
        {0.1, 1, 10},
        {-2.5, -5, 2},
        {0.3333333333333333, 1, 3},
        // No continued-fraction convergent fits: as many decimals as a 32-bit numerator holds.
        {0.333333333333, 333333333, 1000000000},
        {-0.333333333333, -333333333, 1000000000},
    };
    for (const auto& c : cases) {
        E expression = dec(c.value);
        ASSERT_TRUE(expression.toExactFraction()) << c.value;
        // Must hold before the two children are read below, because a number leaf has none.
        ASSERT_EQ(expression.kind, E::Quotient) << c.value;
        int numerator = 0;
        int denominator = 0;
        ASSERT_TRUE(expression.children.at(0)->getInteger(numerator)) << c.value;
        ASSERT_TRUE(expression.children.at(1)->getInteger(denominator)) << c.value;
        EXPECT_EQ(numerator, c.numerator) << c.value;
        EXPECT_EQ(denominator, c.denominator) << c.value;
    }
}

TEST(ExpressionToExactFraction, IntegersAndQuotientsOfIntegersStay)
{
    // A whole value held as a decimal becomes a plain integer leaf and not a quotient over 1.
    E whole = dec(2.0);
    ASSERT_TRUE(whole.toExactFraction());
    int value = 0;
    ASSERT_TRUE(whole.getInteger(value));
    EXPECT_EQ(value, 2);

    // A quotient of integers is already in the wanted form, so the call reports success and
    // changes nothing.
    const E quotient = num(3) / num(4);
    E copy(quotient);
    EXPECT_TRUE(copy.toExactFraction());
    EXPECT_TRUE(copy.isIdentical(quotient));
}

TEST(ExpressionToExactFraction, RefusesWhatIsNotARealDecimalConstant)
{
    // In order: a factor pi, a letter, an imaginary number, a sum, and a number out of range. The
    // sum 1 + 0.5 is refused although its value is 1.5, so the conversion looks at a single number
    // leaf and does not evaluate. 5e9 lies above 2147483647.
    const E refused[] = {
        E(MTerm(MNumber(2.5), MVariable(char(SymbolPi), 1))),
        term(1, 'x'),
        E(MNumber(0.5, true)),
        num(1) + dec(0.5),
        // Too large for a 32-bit numerator even as a whole number.
        dec(5e9),
    };
    for (const E& expression : refused) {
        E copy(expression);
        EXPECT_FALSE(copy.toExactFraction());
        EXPECT_TRUE(copy.isIdentical(expression));
    }
}

TEST(ExpressionIntegerConstant, RealIntegerLeafWithoutFactors)
{
    EXPECT_TRUE(num(5).isIntegerConstant());
    EXPECT_TRUE(num(-7).isIntegerConstant());
    // 6/3 is the integer 2 once normalised.
    EXPECT_TRUE(E(MNumber(6, 3, false, false)).isIntegerConstant());
    EXPECT_FALSE(dec(2.5).isIntegerConstant());
    EXPECT_FALSE(term(5, 'x').isIntegerConstant());
    EXPECT_FALSE(pi(3).isIntegerConstant());
    EXPECT_FALSE(E(MNumber(5, true)).isIntegerConstant());
    // Same value as the 6/3 coefficient above, but here a Quotient node with two children; the
    // test reads the leaf's own number and does not evaluate a tree.
    EXPECT_FALSE((num(6) / num(3)).isIntegerConstant());
}

// ---- Perturbing numbers by a share of the value ----

TEST(ExpressionPerturbByPercent, RangeIsTheShareOfTheValueOrTheMinimum)
{
    // The range is the larger of the share and the minimum. 10 percent of 200 is 20, above the
    // minimum 2; 10 percent of 10 is 1, so the minimum 5 applies; 5 percent of -300 is taken as
    // 15.
    const struct
    {
        E expression;
        int percentOfValue;
        int minimumRange;
        double centre;
        int range;
    } cases[] = {
        {num(200), 10, 2, 200, 20},
        {num(10), 10, 5, 10, 5},     // the share 1 is below the minimum
        {num(-300), 5, 1, -300, 15}, // the share of a negative value is positive
    };
    for (const auto& c : cases) {
        // A fixed seed, set again for each row, makes the draws repeatable and independent of the
        // order of the rows.
        threadSrand(4711);
        bool moved = false;
        for (int i = 0; i < 200; ++i) {
            // A fresh copy per draw, as repeated changes to one tree would add up and leave the
            // range.
            E copy(c.expression);
            copy.perturbNumbersByPercent(c.percentOfValue, c.minimumRange, 100, 0);
            double value = 0;
            ASSERT_TRUE(copy.evaluate(value));
            EXPECT_LE(std::fabs(value - c.centre), c.range) << c.centre;
            // Notes whether some draw went beyond half the range. Without this, a perturbation
            // that changed nothing would pass the bound above.
            moved = moved || std::fabs(value - c.centre) > c.range / 2.0;
        }
        EXPECT_TRUE(moved) << "values of " << c.centre << " should spread over the range";
    }
}

TEST(ExpressionPerturbByPercent, NonNumericTreeUsesTheMinimumRange)
{
    threadSrand(99);
    for (int i = 0; i < 100; ++i) {
        // With x free the tree has no value to take a share of, so the minimum range 3 applies and
        // the coefficient stays within 47 to 53. Half of the coefficient 50 would have allowed 25
        // to 75.
        E expression = term(50, 'x');
        expression.perturbNumbersByPercent(50, 3, 100, 1);
        ASSERT_EQ(expression.kind, E::TermLeaf);
        const double coefficient = expression.term.coefficient().toDouble();
        EXPECT_GE(coefficient, 47);
        EXPECT_LE(coefficient, 53);
    }
}

// A share of a huge value must not overflow the tenths range of the perturbation.
TEST(ExpressionPerturbByPercent, HugeValueStaysWithinIntArithmetic)
{
    threadSrand(7);
    // Half of 1e15 is 5e14, far above the int limit 2147483647, even before it is counted in
    // tenths. The checks ask for a finite value and set no bound on how far it moves.
    E expression = dec(1e15);
    expression.perturbNumbersByPercent(50, 1, 100, 0);
    double value = 0;
    ASSERT_TRUE(expression.evaluate(value));
    EXPECT_TRUE(std::isfinite(value));
}

} // namespace
