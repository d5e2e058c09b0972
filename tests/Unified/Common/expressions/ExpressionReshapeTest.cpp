// Reshaping for generators: a fraction cut to its numerator, absolute values removed, searches of
// a kind, sums ordered by the exponent of a letter, and the two-child builders.
#include "ExpressionTestSupport.h"
#include "MExpression.h"
#include "MNumber.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using E = MExpression;
using namespace ExpressionTestSupport;

E t(int coefficient, char letter, int exponent)
{
    return E(MTerm(MNumber(coefficient), MVariable(letter, exponent)));
}

bool noneSimplified(const E& e)
{
    if (e.state != E::NotSimplified)
        return false;
    for (const E* child : e.children) {
        if (!noneSimplified(*child))
            return false;
    }
    return true;
}

TEST(ExpressionReshapeTest, KeepNumerator)
{
    const E fraction = quotient(sum({leaf("x"), leaf("1")}), leaf("2y"));
    E kept = fraction;
    kept.keepNumerator();
    EXPECT_EQ(shape(kept), "+(x,1)");
    E other = leaf("3x");
    other.keepNumerator();
    EXPECT_EQ(shape(other), "3x");
}

TEST(ExpressionReshapeTest, RemoveAbsoluteValues)
{
    E tree = sum({node(E::AbsoluteValue, {sum({leaf("x"), node(E::AbsoluteValue, {leaf("-y")})})}),
                  leaf("2")});
    tree.setState(E::Simplified);
    tree.removeAbsoluteValues();
    EXPECT_EQ(shape(tree), "+(+(x,-y),2)");
    EXPECT_TRUE(noneSimplified(tree));
}

TEST(ExpressionReshapeTest, NegateAndTransform)
{
    E tree("x - 3");
    tree.negateAndTransform(kSimplifyExpand);
    EXPECT_TRUE(tree.isEqual(E("3 - x")));
    EXPECT_NE(tree.state, E::NotSimplified);
}

TEST(ExpressionReshapeTest, SortTermsByExponent)
{
    // 3 + x^2 + 2x, falling in x: x^2 + 2x + 3 (the typed form of a leaf spells x^2 as xx)
    E falling = sum({leaf("3"), t(1, 'x', 2), leaf("2x")});
    ASSERT_TRUE(falling.sortTermsByExponent('x', 501));
    EXPECT_EQ(shape(falling), "+(xx,2x,3)");

    E rising = sum({t(1, 'x', 2), leaf("3"), t(1, 'x', 3), leaf("2x")});
    ASSERT_TRUE(rising.sortTermsByExponent('x', 500));
    EXPECT_EQ(shape(rising), "+(3,2x,xx,xxx)");

    // Ties: the first of the equal ones is taken first.
    E ties = sum({leaf("y"), t(1, 'x', 2), leaf("2y")});
    ASSERT_TRUE(ties.sortTermsByExponent('x', 501));
    EXPECT_EQ(shape(ties), "+(xx,y,2y)");

    // A sum with a non-term child, another kind, letter 0 or an unknown order: nothing.
    E mixed = sum({leaf("3"), node(E::Sine, {leaf("x")}), t(1, 'x', 2)});
    EXPECT_FALSE(mixed.sortTermsByExponent('x', 501));
    EXPECT_EQ(shape(mixed), "+(3,k20(x),xx)");
    E single = t(1, 'x', 2);
    EXPECT_FALSE(single.sortTermsByExponent('x', 501));
    EXPECT_FALSE(falling.sortTermsByExponent(0, 501));
    EXPECT_FALSE(falling.sortTermsByExponent('x', 502));
}

TEST(ExpressionReshapeTest, SortTermsByLeadingVariable)
{
    E tree = sum({E(MTerm(MNumber(1), MVariable('y', 2)) * MTerm(MNumber(1), MVariable('x', 3))),
                  leaf("x"), leaf("5"), t(1, 'x', 4)});
    ASSERT_TRUE(tree.sortTermsByLeadingVariable(501));
    EXPECT_EQ(shape(tree), "+(xxxx,yyxxx,x,5)");

    // The first term has no variable: the last one's leading variable is taken.
    E fromLast = sum({leaf("4"), leaf("t"), t(1, 't', 2)});
    ASSERT_TRUE(fromLast.sortTermsByLeadingVariable(500));
    EXPECT_EQ(shape(fromLast), "+(4,t,tt)");

    E constants = sum({leaf("4"), leaf("e")});
    EXPECT_FALSE(constants.sortTermsByLeadingVariable(501));
}

TEST(ExpressionReshapeTest, FirstOfKindAndChecks)
{
    // With needVariables the constant root is passed over: sqrt(2) * sqrt(x) finds sqrt(x).
    const E roots("sqrt(2) * sqrt(x)");
    E out;
    ASSERT_TRUE(roots.findFirstOfKind(E::Root, out, 1));
    EXPECT_EQ(shape(out), "k16(2,x)");
    ASSERT_TRUE(roots.findFirstOfKind(E::Root, out, 0));
    EXPECT_EQ(shape(out), "k16(2,2)");
    EXPECT_FALSE(E("sqrt(3) + 1").hasSubexpressionOfKind(E::Root, 1));
    EXPECT_TRUE(E("sqrt(3) + 1").hasSubexpressionOfKind(E::Root, 0));

    // Putting 1 in for x in 1/(x - 1) leaves no defined expression; 2 does.
    const E reciprocal("1/(x - 1)");
    EXPECT_FALSE(reciprocal.replaceAndCheck(leaf("x"), E(1), out));
    EXPECT_TRUE(reciprocal.replaceAndCheck(leaf("x"), E(2), out));

    struct Pair
    {
        const char* a;
        const char* b;
        bool equal;
    } pairs[] = {
        {"3x(x + 1)", "5x(x + 1)", true},
        {"3x + 1", "5x + 1", false},
        {"2x/(3y)", "x/y", true},
    };
    for (const Pair& p : pairs)
        EXPECT_EQ(equalIgnoringCoefficients(E(p.a), E(p.b)), p.equal) << p.a << " ~ " << p.b;
}

TEST(ExpressionReshapeTest, TwoChildBuilders)
{
    E out;
    makePermutations(out, E(5), E(2));
    EXPECT_EQ(out.kind, E::Permutations);
    EXPECT_EQ(shape(out), "k40(5,2)");
    EXPECT_EQ(out.state, E::NotSimplified);
    makeCombinations(out, leaf("n"), E(3));
    EXPECT_EQ(shape(out), "k41(n,3)");
    makeBinaryNode(out, E::Logarithm, E(2), leaf("x"));
    EXPECT_EQ(shape(out), "k17(2,x)");
}

} // namespace
