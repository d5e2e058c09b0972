// The notation predicates shared by the text forms and the typesetter: flatness, tallness,
// number fractions, bases and factors that need brackets, and the multiplication-sign table.
#include "MExpression.h"
#include "MExpressionNotation.h"
#include "MNumber.h"
#include "MVariable.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using K = MExpression;

MExpression n(int value)
{
    return MExpression(value);
}

// An exponent given here is stored inside the term. That differs from applying ^ to an expression,
// and several tables below expect different answers for the two forms of x squared.
MExpression v(char c, int exponent = 1)
{
    return MExpression(MTerm(c, exponent));
}

MExpression t(const char* typedTerm)
{
    return MExpression(MTerm(typedTerm));
}

MExpression number(const MNumber& value)
{
    return MExpression(value);
}

// Pi is a term with a symbol code, not an MNumber, so each predicate has to decide whether it acts
// as a number or as a letter. The tests expect both: it ends a product as a real number, yet it
// also starts one like a bare variable.
MExpression pi()
{
    return MExpression(MTerm(int(SymbolPi), 1, 1));
}

// The operand is copied to the heap, so the caller's expression stays independent of the new node.
MExpression unary(int kind, const MExpression& a)
{
    return MExpression(kind, new MExpression(a), nullptr);
}

// Fills in the kind and children directly, in the given order and with any count, which allows
// shapes such as a limit with three or four children. Each child is a fresh copy, so one
// expression can be used in many nodes.
MExpression node(int kind, std::vector<MExpression> children)
{
    MExpression e;
    e.kind = kind;
    for (const MExpression& child : children)
        e.children.append(new MExpression(child));
    return e;
}

// A node with a kind but no children, for predicates that can answer from the kind alone.
MExpression leaf(int kind)
{
    MExpression e;
    e.kind = kind;
    return e;
}

// Takes its argument by value, so setting the option leaves the caller's expression unstyled.
MExpression styled(MExpression e, int code)
{
    e.setDisplayOption(code);
    return e;
}

struct Case
{
    const char* what;
    MExpression expression;
    bool expected;
};

// A base needs brackets when a raised exponent would otherwise seem to cover only part of it: -2
// with exponent 2 reads as -4, while (-2) squared is 4.
TEST(NotationPredicatesTest, NeedsBracketsAsBase)
{
    // A fraction stored as a coefficient passes without brackets, but the quotient node 1/2 needs
    // them. Mixed numbers, i and terms with a coefficient or several letters need them too.
    // Absolute value, norm, greatest integer and matrix bring their own delimiters and do not.
    const std::vector<Case> cases = {
        {"2", n(2), false},
        {"0", n(0), false},
        {"1", n(1), false},
        {"-2", n(-2), true},
        {"-1", n(-1), true},
        {"1/2 coefficient", number(MNumber(1, 2, false, false)), false},
        {"-1/2 coefficient", number(MNumber(-1, 2, false, false)), true},
        {"mixed 1 1/2", number(MNumber(3, 2, true, false)), true},
        {"i", number(MNumber(1, true)), true},
        {"x", v('x'), false},
        {"pi", pi(), false},
        {"e", v('e'), false},
        {"3x", t("3x"), true},
        {"xy", t("xy"), true},
        {"x^2 term", v('x', 2), true},
        {"sum", v('x') + n(1), true},
        {"quotient 1/2", n(1) / n(2), true},
        {"power", v('x') ^ n(2), true},
        {"absolute value", unary(K::AbsoluteValue, v('x') + n(1)), false},
        {"norm", unary(K::Norm, v('x')), false},
        {"greatest integer", unary(K::GreatestInteger, v('x')), false},
        {"matrix", leaf(K::MatrixNode), false},
        {"sine", unary(K::Sine, v('x')), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(needsBracketsAsBase(c.expression), c.expected) << c.what;
}

TEST(NotationPredicatesTest, IsFlat)
{
    const MExpression x = v('x');
    // Flatness is passed up from the parts: x+1 is flat, but x plus an x squared term is not. A
    // quotient is flat only with option 102 and flat parts. A sum without children has no part
    // that could fail, so it counts as flat, whereas the Invalid kind does not.
    const std::vector<Case> cases = {
        {"letter", x, true},
        {"number", n(-12), true},
        {"x^2 term", v('x', 2), false},
        {"sum of flat terms", x + n(1), true},
        {"sum with a power term", x + v('x', 2), false},
        {"product", n(3) * x, true},
        {"stacked quotient", x / n(2), false},
        {"inline quotient", styled(x / n(2), 102), true},
        {"inline quotient, tall part", styled(v('x', 2) / n(2), 102), false},
        {"power", x ^ n(2), false},
        {"sine of a letter", unary(K::Sine, x), true},
        {"sine of a fraction", unary(K::Sine, x / n(2)), false},
        {"logarithm", node(K::Logarithm, {n(2), x}), true},
        {"factorial", unary(K::Factorial, x), true},
        {"absolute value", unary(K::AbsoluteValue, x), false},
        {"root", node(K::Root, {n(2), x}), false},
        {"inverse sine", unary(K::ArcSine, x), false},
        {"limit", node(K::Limit, {x, n(0), x}), false},
        {"invalid", leaf(K::Invalid), false},
        {"childless sum", leaf(K::Sum), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expression.isFlat(), c.expected) << c.what;
}

TEST(NotationPredicatesTest, TallNotation)
{
    const MExpression x = v('x');
    EXPECT_TRUE(containsTallNotation(leaf(K::SummationNode)));
    EXPECT_TRUE(containsTallNotation(leaf(K::IntegralNode)));
    // The limit sits in a denominator inside a sum, so the search must go through nested levels.
    // The next check has a power in the same place: it is not flat, but it is not tall either.
    EXPECT_TRUE(containsTallNotation(x + (n(1) / node(K::Limit, {x, n(0), x}))));
    EXPECT_FALSE(containsTallNotation(x + (n(1) / (x ^ n(2)))));
    EXPECT_TRUE((x * leaf(K::IntegralNode)).hasTallOperator());
    EXPECT_FALSE(x.hasTallOperator());
}

TEST(NotationPredicatesTest, NumberFractionsAndStackedQuotients)
{
    const MExpression x = v('x');
    EXPECT_TRUE(isNumberFraction(n(3) / n(4)));
    // Pi counts as a number in a fraction, and a negative numerator is allowed, but a letter is
    // not.
    EXPECT_TRUE(isNumberFraction(pi() / n(2)));
    EXPECT_TRUE(isNumberFraction(n(-3) / n(4)));
    EXPECT_FALSE(isNumberFraction(x / n(2)));
    EXPECT_FALSE(isNumberFraction(n(3)));
    // A minus sign or a factor of 1 in front keeps the number fraction, but a factor of 2 makes it
    // a real product.
    EXPECT_TRUE(isSignedNumberFraction(-(n(3) / n(4))));
    EXPECT_TRUE(isSignedNumberFraction(n(1) * (n(3) / n(4))));
    EXPECT_FALSE(isSignedNumberFraction(n(2) * (n(3) / n(4))));
    EXPECT_FALSE(isSignedNumberFraction(-(x / n(4))));

    // Without an option a quotient is stacked, and 102 sets it inline. With 103 the parts decide:
    // 3/4 and 3x/4 are stacked, but a sum or a mixed number in the numerator prevents it.
    EXPECT_TRUE(isStackedQuotient(x / n(2)));
    EXPECT_FALSE(isStackedQuotient(styled(n(3) / n(4), 102)));
    EXPECT_TRUE(isStackedQuotient(styled(n(3) / n(4), 103)));
    EXPECT_TRUE(isStackedQuotient(styled(t("3x") / n(4), 103)));
    EXPECT_FALSE(isStackedQuotient(styled((x + n(1)) / n(2), 103)));
    EXPECT_FALSE(isStackedQuotient(styled(number(MNumber(3, 2, true, false)) / n(4), 103)));
    EXPECT_FALSE(isStackedQuotient(x + n(1)));
}

TEST(NotationPredicatesTest, TrigonometricKinds)
{
    // Each row pairs a kind that isTrigFunction accepts with its partner, which it refuses.
    const int pairs[][2] = {{20, 26}, {21, 27}, {22, 28}, {23, 34}, {24, 35}, {25, 36}};
    const MExpression x = v('x');
    for (const auto& pair : pairs) {
        // When a kind is passed, that kind is tested instead of the expression's own, so the plain
        // letter x serves as a carrier. The mapping must work in both directions.
        EXPECT_EQ(trigPartnerKind(x, pair[0]), pair[1]);
        EXPECT_EQ(trigPartnerKind(x, pair[1]), pair[0]);
        EXPECT_EQ(trigPartnerKind(unary(pair[0], x)), pair[1]);
        EXPECT_TRUE(isTrigFunction(x, pair[0]));
        EXPECT_FALSE(isTrigFunction(x, pair[1]));
    }
    // Zero means that the kind has no partner, as for a letter or a logarithm.
    EXPECT_EQ(trigPartnerKind(x), 0);
    EXPECT_EQ(trigPartnerKind(x, K::Logarithm), 0);
    EXPECT_TRUE(isTrigFunction(unary(K::Cotangent, x)));
    EXPECT_FALSE(isTrigFunction(x));

    const MExpression sine = unary(K::Sine, x);
    // Of these exponents only 2 allows the short form with the exponent on the function name. A
    // raised -1 there would be read as the inverse function, and 0, 1/2 and x are refused as well.
    // The base must be a trigonometric function, not an inverse one or a letter.
    EXPECT_TRUE(isTrigPower(sine ^ n(2)));
    EXPECT_FALSE(isTrigPower(sine ^ n(0)));
    EXPECT_FALSE(isTrigPower(sine ^ n(-1)));
    EXPECT_FALSE(isTrigPower(sine ^ (n(1) / n(2))));
    EXPECT_FALSE(isTrigPower(sine ^ x));
    EXPECT_FALSE(isTrigPower(unary(K::ArcSine, x) ^ n(2)));
    EXPECT_FALSE(isTrigPower(x ^ n(2)));
}

TEST(NotationPredicatesTest, LimitDirection)
{
    const MExpression x = v('x');
    // The fourth child carries the direction and -1 means from the left. With three children there
    // is no direction, and the same four children under a Sum are not a limit.
    EXPECT_TRUE(isLimitFromLeft(node(K::Limit, {x, n(2), x, n(-1)})));
    EXPECT_FALSE(isLimitFromLeft(node(K::Limit, {x, n(2), x, n(1)})));
    EXPECT_FALSE(isLimitFromLeft(node(K::Limit, {x, n(2), x})));
    EXPECT_FALSE(isLimitFromLeft(node(K::Sum, {x, n(2), x, n(-1)})));
}

TEST(NotationPredicatesTest, StartsAndEnds)
{
    const MExpression x = v('x');
    // For a product the first factor decides, so x*3 passes and 3*x fails. A coefficient or sign
    // hides the letter, as in 3x and -x. An exponent inside the term is accepted, but a power node
    // is not.
    const std::vector<Case> starts = {
        {"x", x, true},
        {"xy", t("xy"), true},
        {"pi", pi(), true},
        {"x^2 term", v('x', 2), true},
        {"3x", t("3x"), false},
        {"-x", t("-x"), false},
        {"i", number(MNumber(1, true)), false},
        {"3", n(3), false},
        {"product x*3", x * n(3), true},
        {"product 3*x", n(3) * x, false},
        {"power", x ^ n(2), false},
    };
    for (const Case& c : starts)
        EXPECT_EQ(startsWithBareVariable(c.expression), c.expected) << c.what;

    // For a product the last factor decides, and nested products are followed down: x*(x*2) ends
    // in 2. Pi counts as real, 3i does not, and a quotient fails even when both its parts are
    // numbers.
    const std::vector<Case> ends = {
        {"3", n(3), true},
        {"pi", pi(), true},
        {"-1/2", number(MNumber(-1, 2, false, false)), true},
        {"3i", number(MNumber(3, true)), false},
        {"x", x, false},
        {"product x*3", x * n(3), true},
        {"product 3*x", n(3) * x, false},
        {"nested product", x * (x * n(2)), true},
        {"quotient", n(1) / n(2), false},
    };
    for (const Case& c : ends)
        EXPECT_EQ(endsWithRealNumber(c.expression), c.expected) << c.what;
}

TEST(NotationPredicatesTest, SingleVariable)
{
    const MExpression x = v('x');
    MVariable found;
    // The same letter may occur many times and with different exponents.
    EXPECT_TRUE(singleVariable(x + t("2x") * v('x', 3), found));
    EXPECT_EQ(found.symbol, 'x');
    // The variable is reported with exponent 1, although the expression also contains x cubed.
    EXPECT_EQ(found.exponent, 1);
    // Pi and e are constants here, so y is the only variable left.
    EXPECT_TRUE(singleVariable(pi() * v('y', 2) + v('e'), found));
    EXPECT_EQ(found.symbol, 'y');
    // Two different letters fail, and so does an expression with no letter at all.
    EXPECT_FALSE(singleVariable(x + v('y'), found));
    EXPECT_FALSE(singleVariable(n(3) + pi(), found));
    // A zero term contributes nothing.
    EXPECT_TRUE(singleVariable(x + MExpression(MTerm(MNumber(0), MVariable('y', 1))), found));
    EXPECT_EQ(found.symbol, 'x');
}

// One row for factorNeedsBrackets: the factor, whether it comes first in its product, whether its
// minus sign is left out, and the display code of the product.
struct BracketCase
{
    const char* what;
    MExpression factor;
    int isFirst;
    int omitSign;
    int code;
    bool expected;
};

TEST(NotationPredicatesTest, FactorNeedsBrackets)
{
    const MExpression x = v('x');
    const MExpression sine = unary(K::Sine, x);
    // Option 301 makes the negative fraction need brackets in the rows below; the same fraction
    // without an option does not need them.
    const MExpression negativeFraction = styled(n(-3) / n(4), 301);
    // Code 203 brackets even a single letter, except a power whose base already has brackets, such
    // as (x+1) squared or (-2) squared. Code 201 brackets only where the reading would change, as
    // for a sum. Leaving out the minus sign removes the need, and a product holding a matrix needs
    // brackets only when it is not first.
    const std::vector<BracketCase> cases = {
        {"203 letter", x, 1, 0, 203, true},
        {"203 power of a sum", (x + n(1)) ^ n(2), 0, 0, 203, false},
        {"203 power of a letter", x ^ n(2), 0, 0, 203, true},
        {"203 trig power", sine ^ n(2), 0, 0, 203, true},
        {"203 power of (-2)", n(-2) ^ n(2), 0, 0, 203, false},
        {"201 sum", x + n(1), 0, 0, 201, true},
        {"201 composition", node(K::Composition, {v('f'), v('g')}), 1, 0, 201, true},
        {"201 letter", x, 0, 0, 201, false},
        {"201 power", x ^ n(2), 0, 0, 201, false},
        {"201 negative fraction, 301", negativeFraction, 0, 0, 201, true},
        {"202 negative fraction, 301, first", negativeFraction, 1, 0, 202, true},
        {"201 negative fraction, 301, sign omitted", negativeFraction, 1, 1, 201, false},
        {"201 negative fraction, 302", n(-3) / n(4), 0, 0, 201, false},
        {"201 product holding a matrix", x * leaf(K::MatrixNode), 0, 0, 201, true},
        {"201 product holding a matrix, first", x * leaf(K::MatrixNode), 1, 0, 201, false},
    };
    for (const BracketCase& c : cases)
        EXPECT_EQ(factorNeedsBrackets(c.factor, c.isFirst, c.omitSign, c.code), c.expected)
            << c.what;
}

// One pair of neighbouring factors with the position of the pair in the product. A leadingUnit of
// 1 says that a first factor of 1 or -1 is not written as a digit, so there may be nothing for a
// sign to stand after.
struct SignCase
{
    const char* what;
    MExpression left;
    MExpression right;
    int index;
    int leadingUnit;
    bool sign;
};

TEST(NotationPredicatesTest, NeedsMultiplicationSign)
{
    const MExpression x = v('x');
    const MExpression sum = x + n(1);
    const MExpression sine = unary(K::Sine, x);
    const MExpression cosine = unary(K::Cosine, x);
    const MExpression root = node(K::Root, {n(2), x});
    const MExpression half = n(1) / n(2);
    // The row pair with 2 and this value shows that position matters: no sign at index 0, but a
    // sign at index 1.
    const MExpression imaginary = styled(number(MNumber(3, true)), 401);
    // A sign is needed where two factors would run together, as 3 and 4 would read as 34. Order
    // counts: 3 before x needs none, x before 2 does. With the hidden unit, 1 before 3 needs none,
    // but a sum before a limit still does, because the sum itself is written.
    const std::vector<SignCase> cases = {
        {"3 4", n(3), n(4), 0, 0, true},
        {"3 x", n(3), x, 0, 0, false},
        {"x y", x, v('y'), 0, 0, true},
        {"x 2", x, n(2), 0, 0, true},
        {"hidden -1, then a fraction", n(-1), half, 0, 1, false},
        {"-1 written, then a fraction", n(-1), half, 0, 0, true},
        {"hidden 1, then 3", n(1), n(3), 0, 1, false},
        {"2 sin^2", n(2), sine ^ n(2), 0, 0, false},
        {"2 (x+1)^2", n(2), sum ^ n(2), 0, 0, false},
        {"1/2 (x+1)^2", half, sum ^ n(2), 0, 0, false},
        {"2 x^2", n(2), x ^ n(2), 0, 0, false},
        {"2 (3i) first", n(2), imaginary, 0, 0, false},
        {"2 (3i) later", n(2), imaginary, 1, 0, true},
        {"(3i)(3i)", imaginary, imaginary, 1, 0, false},
        {"x^2 y^3", x ^ n(2), v('y') ^ n(3), 0, 0, false},
        {"fraction sum", half, sum, 0, 0, false},
        {"sum (x+1)^2", sum, sum ^ n(2), 0, 0, false},
        {"1/2 x^2", half, x ^ n(2), 0, 0, false},
        {"1/2 root", half, root, 0, 0, false},
        {"n! n!", unary(K::Factorial, x), unary(K::Factorial, x), 0, 0, false},
        {"sin cos", sine, cosine, 0, 0, false},
        {"sin 2", sine, n(2), 0, 0, true},
        {"sin^2 cos^2", sine ^ n(2), cosine ^ n(2), 0, 0, false},
        {"(sin)^(1/2) cos", sine ^ half, cosine, 0, 0, true},
        {"(sin)^(1/2) (cos)^(1/2)", sine ^ half, cosine ^ half, 0, 0, false},
        {"x^2 3", x ^ n(2), n(3), 0, 0, true},
        {"3 x/2", n(3), x / n(2), 0, 0, true},
        {"1/2 x", half, x, 0, 0, false},
        {"x/2 y", x / n(2), v('y'), 0, 0, true},
        {"1/2 3", half, n(3), 0, 0, true},
        {"1/2 1", half, n(1), 0, 0, false},
        {"1/2 vector", half, leaf(K::VectorVariable), 0, 0, false},
        {"1/2 sin", half, sine, 0, 0, true},
        {"product 3", x * v('y'), n(3), 0, 0, true},
        {"product holding a root, root", n(2) * root, root, 0, 0, true},
        {"first product, matrix", x * v('y'), leaf(K::MatrixNode), 0, 0, true},
        {"sum x", sum, x, 0, 0, false},
        {"sum 3", sum, n(3), 0, 0, true},
        {"sum fraction", sum, half, 0, 0, true},
        {"|x| |x|", unary(K::AbsoluteValue, x), unary(K::AbsoluteValue, x), 0, 0, true},
        {"|x| x^2", unary(K::AbsoluteValue, x), x ^ n(2), 0, 0, true},
        {"|x| (x+1)^2", unary(K::AbsoluteValue, x), sum ^ n(2), 0, 0, false},
        {"root root", root, root, 0, 0, true},
        {"root x", root, x, 0, 0, true},
        {"log anything", node(K::Logarithm, {n(10), x}), sum, 0, 0, true},
        {"matrix x", leaf(K::MatrixNode), x, 0, 0, false},
        {"matrix 2", leaf(K::MatrixNode), n(2), 0, 0, true},
        {"floor floor", unary(K::GreatestInteger, x), unary(K::GreatestInteger, x), 0, 0, true},
        {"x summation", x, leaf(K::SummationNode), 1, 0, true},
        {"hidden unit, summation", n(1), leaf(K::SummationNode), 0, 1, false},
        {"hidden unit, limit", n(1), node(K::Limit, {x, n(0), x}), 0, 1, false},
        {"sum limit", sum, node(K::Limit, {x, n(0), x}), 0, 1, true},
        {"x integral", x, leaf(K::IntegralNode), 0, 0, false},
        {"sum integral", sum, leaf(K::IntegralNode), 0, 0, true},
        {"x n!", x, unary(K::Factorial, x), 0, 0, true},
        {"x C", x, node(K::Combinations, {n(5), n(2)}), 0, 0, true},
        {"x |x|", x, unary(K::AbsoluteValue, x), 0, 0, false},
        {"x sqrt", x, root, 0, 0, false},
    };
    // All rows pass this same product, so the differing answers come from the two factors, the
    // index and the leadingUnit value.
    const MExpression product = n(2) * x;
    for (const SignCase& c : cases)
        EXPECT_EQ(needsMultiplicationSign(product, c.left, c.right, c.index, c.leadingUnit), c.sign)
            << c.what;
}

} // namespace
