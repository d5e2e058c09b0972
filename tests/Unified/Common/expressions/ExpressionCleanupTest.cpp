// Structural clean-up of expression trees: the single-node rules (flattening, collapsing, zeros,
// unit factors, like terms, term factors, decimal quotients), the tidy and flatten passes, and
// fraction coefficients turned into quotients.
#include "ExpressionTestSupport.h"
#include "MExpression.h"
#include "MNumber.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace {

using E = MExpression;
using namespace ExpressionTestSupport;

E pi()
{
    return E(MTerm(int(SymbolPi), 1, 1));
}

E invalid()
{
    E e;
    e.reset();
    return e;
}

// A matrix node; no matrix object can be attached here, the kind is what the rules look at.
E matrixNode()
{
    E e;
    e.kind = E::MatrixNode;
    return e;
}

struct TidyCase
{
    const char* name;
    E input;
    const char* expected;
};

// The worked examples of the clean-up rules, each through one tidy pass.
TEST(ExpressionCleanupTest, TidyPassExamples)
{
    const TidyCase cases[] = {
        {"zeros gather, then go", sum({leaf("x"), leaf("0"), leaf("0")}), "x"},
        {"zero factor", product({leaf("0"), leaf("x")}), "0"},
        {"zero factor beside a matrix stays", product({leaf("0"), matrixNode()}), "*(0,k18())"},
        {"nested sums in order", sum({sum({leaf("a"), leaf("b")}), sum({leaf("c"), leaf("d")})}),
         "+(a,b,c,d)"},
        {"numerator 1 stays", quotient(leaf("1"), leaf("x")), "/(1,x)"},
        {"denominator 1 goes", quotient(leaf("x"), leaf("1")), "x"},
        {"unit factor among terms", product({leaf("3"), leaf("1"), leaf("x")}), "3x"},
        {"decimal quotient", quotient(leaf("2.5"), leaf("2")), "1.25"},
        {"integer quotient left to the quotient rules", quotient(leaf("5"), leaf("2")), "/(5,2)"},
        {"zero over zero", quotient(leaf("0"), leaf("0")), "!"},
        {"over zero", quotient(leaf("x"), leaf("0")), "!"},
        {"zero numerator", quotient(leaf("0"), leaf("x")), "0"},
        {"like terms", sum({leaf("2x"), leaf("3"), leaf("5x"), leaf("1")}), "+(7x,4)"},
        {"like terms cancel", sum({leaf("x"), leaf("-x"), leaf("y")}), "y"},
        {"letters in another order", sum({leaf("3xy"), leaf("xz"), leaf("-yx"), leaf("2zx")}),
         "+(2xy,3xz)"},
        {"product of one quotient goes on as a quotient", product({quotient(leaf("x"), leaf("1"))}),
         "x"},
        {"inner nodes first", sum({product({leaf("2"), leaf("x")}), leaf("3x")}), "5x"},
        {"decimal over pi stays", quotient(leaf("2.5"), pi()), "/(2.5,PI)"},
        {"decimal over a pi multiple stays", quotient(leaf("12.5"), leaf("2PI")), "/(12.5,2PI)"},
        {"pi cancels", quotient(leaf("7.5PI"), pi()), "7.5"},
        {"decimal over zero", quotient(leaf("2.5"), leaf("0")), "!"},
        {"term factors around a sum", product({leaf("3"), sum({leaf("a"), leaf("b")}), leaf("2y")}),
         "*(6y,+(a,b))"},
        {"invalid children are skipped", node(E::Sine, {invalid()}), "k20(!)"},
    };
    for (const TidyCase& c : cases) {
        E e = c.input;
        e.tidy();
        EXPECT_EQ(shape(e), c.expected) << c.name;
    }
}

TEST(ExpressionCleanupTest, TidyLeavesRewrittenNodesNotSimplified)
{
    E e = sum({leaf("x"), leaf("0")});
    e.state = E::Simplified;
    e.tidy();
    EXPECT_EQ(shape(e), "x");
    EXPECT_EQ(e.state, E::NotSimplified);

    // The decimal quotient's new leaf is not simplified either, whatever its parts were.
    E q(E(2.5) / E(2));
    q.tidy();
    EXPECT_EQ(q.kind, E::TermLeaf);
    EXPECT_EQ(q.state, E::NotSimplified);
    EXPECT_EQ(q.term.coefficient().kind(), MNumber::KindDecimal);
    EXPECT_DOUBLE_EQ(q.term.coefficient().value(), 1.25);
}

TEST(ExpressionCleanupTest, RemoveZerosTakesOneZeroFromTheEnd)
{
    E e = sum({leaf("0"), leaf("x"), leaf("0")});
    EXPECT_EQ(e.removeZeros(), 1);
    EXPECT_EQ(shape(e), "+(0,x)");
    EXPECT_EQ(e.removeZeros(), 1);
    EXPECT_EQ(shape(e), "+(x)");
    EXPECT_EQ(e.removeZeros(), 0);

    // Only sums, products and quotients of two or more children.
    E single = product({leaf("0")});
    EXPECT_EQ(single.removeZeros(), 0);
    E power = node(E::Power, {leaf("x"), leaf("0")});
    EXPECT_EQ(power.removeZeros(), 0);
    EXPECT_EQ(shape(power), "^(x,0)");
}

TEST(ExpressionCleanupTest, RemoveUnitFactorTakesOneFactorFromTheEnd)
{
    E e = product({leaf("1"), leaf("x"), leaf("1")});
    EXPECT_TRUE(e.removeUnitFactor());
    EXPECT_EQ(shape(e), "*(1,x)");
    EXPECT_TRUE(e.removeUnitFactor());
    EXPECT_EQ(shape(e), "*(x)");
    EXPECT_FALSE(e.removeUnitFactor());

    E lone = product({leaf("1")});
    EXPECT_FALSE(lone.removeUnitFactor());
    E s = sum({leaf("1"), leaf("x")});
    EXPECT_FALSE(s.removeUnitFactor());
}

TEST(ExpressionCleanupTest, FlattenNestedKeepsOrderAndMatrixProductsApart)
{
    E composition = node(E::Composition, {node(E::Composition, {leaf("f"), leaf("g")}), leaf("h")});
    composition.state = E::Simplified;
    composition.flattenNested();
    EXPECT_EQ(shape(composition), "k30(f,g,h)");
    EXPECT_EQ(composition.state, E::NotSimplified);

    // A nested product with a matrix is not spliced behind an earlier matrix.
    E matrices = product({matrixNode(), product({matrixNode(), leaf("x")})});
    matrices.flattenNested();
    EXPECT_EQ(shape(matrices), "*(k18(),*(k18(),x))");
    E oneMatrix = product({leaf("y"), product({matrixNode(), leaf("x")}), product({leaf("z")})});
    oneMatrix.flattenNested();
    EXPECT_EQ(shape(oneMatrix), "*(y,k18(),x,z)");

    // Without a nested child of its own kind nothing is touched, the state included.
    E flat = sum({leaf("a"), product({leaf("b"), leaf("c")})});
    flat.state = E::Simplified;
    flat.flattenNested();
    EXPECT_EQ(flat.state, E::Simplified);
}

// Long sums gather by keys; the pairs the keys pass over must be exactly those that are not like
// terms. Each case holds a node that is no term leaf and a leaf not yet simplified (no key).
TEST(ExpressionCleanupTest, LongSumsGatherLikeTermsInOrder)
{
    const E unsimplifiedY(MTerm(MVariable('y', 1)));
    const E unsimplifiedX(MTerm(MVariable('x', 1)));
    const E sine = node(E::Sine, {leaf("y")});
    const E xSquared(MTerm('x', 2));
    const E ySquared(MTerm('y', 2));
    struct Case
    {
        const char* name;
        E input;
        const char* expected;
        bool again;
    };
    const Case cases[] = {
        // x + -x leaves 0, a constant, which then takes the 4 after it but not the 3 before.
        {"a cancelled term gathers later constants",
         sum({leaf("x"), leaf("3"), sine, leaf("-x"), leaf("2y"), unsimplifiedY, leaf("4"),
              ySquared}),
         "+(4,3,k20(y),3y,yy)", true},
        {"a leaf without a key is compared with every leaf",
         sum({unsimplifiedX, leaf("y"), sine, leaf("2x"), leaf("3y"), leaf("5"), leaf("xy"),
              leaf("4x"), leaf("-2"), leaf("yx")}),
         "+(7x,4y,k20(y),3,2xy)", true},
        {"nothing alike",
         sum({leaf("x"), leaf("y"), leaf("z"), xSquared, leaf("xy"), leaf("1"), sine, ySquared}),
         "+(x,y,z,xx,xy,1,k20(y),yy)", false},
    };
    for (const Case& c : cases) {
        E e = c.input;
        const bool again = e.combineLikeTerms();
        EXPECT_EQ(shape(e), c.expected) << c.name;
        EXPECT_EQ(again, c.again) << c.name;
        // False promises that a second run finds nothing more.
        if (!again) {
            EXPECT_FALSE(e.combineLikeTerms()) << c.name;
            EXPECT_EQ(shape(e), c.expected) << c.name;
        }
    }
}

// Constant leaves with a fraction, decimal or imaginary coefficient sit between the children
// scanned for 0 and 1.
TEST(ExpressionCleanupTest, ZerosAndUnitFactorsFoundPastOtherConstants)
{
    const E half(MTerm(MNumber(1, 2, false, false)));
    const E imaginaryOne(MTerm(MNumber(1, true)));

    E product1 = product({leaf("1"), half, leaf("x"), imaginaryOne});
    EXPECT_TRUE(product1.removeUnitFactor());
    EXPECT_EQ(product1.children.count(), 3);
    EXPECT_EQ(product1.children.at(0)->term.coefficient().kind(), MNumber::KindFraction);

    E noOne = product({imaginaryOne, half, leaf("2.5")});
    EXPECT_FALSE(noOne.removeUnitFactor());
    EXPECT_EQ(noOne.children.count(), 3);

    E sum0 = sum({leaf("0"), leaf("2.5"), half, leaf("x")});
    EXPECT_EQ(sum0.removeZeros(), 1);
    EXPECT_EQ(shape(sum0), "+(2.5,1/2,x)");

    E quotientOverHalf = quotient(leaf("0"), half);
    EXPECT_EQ(quotientOverHalf.removeZeros(), 1);
    EXPECT_EQ(shape(quotientOverHalf), "0");
}

TEST(ExpressionCleanupTest, MergeTermFactorsIntoTheFirstTerm)
{
    E e = product({node(E::Sine, {leaf("x")}), leaf("3"), leaf("2y"), leaf("x")});
    e.mergeTermFactors();
    EXPECT_EQ(shape(e), "*(k20(x),6yx)");

    E zero = product({leaf("x"), leaf("0"), leaf("y")});
    zero.mergeTermFactors();
    EXPECT_EQ(shape(zero), "*(0)");
}

TEST(ExpressionCleanupTest, FractionCoefficientsBecomeQuotients)
{
    MTerm twoThirdsX2Y(MNumber(2, 3, false, false), MVariable('x', 2));
    twoThirdsX2Y *= MTerm('y', 1);
    E e(twoThirdsX2Y);
    EXPECT_TRUE(e.fractionCoefficientsToQuotients());
    EXPECT_EQ(shape(e), "/(2xxy,3)");
    EXPECT_EQ(e.state, E::NotSimplified);

    // The imaginary unit is a factor of the numerator.
    E imaginary(MTerm(MNumber(2, 3, false, true), MVariable('x', 1)));
    EXPECT_TRUE(imaginary.fractionCoefficientsToQuotients());
    EXPECT_EQ(shape(imaginary), "/(*(2x,i),3)");

    E mixed(MTerm(MNumber(7, 3, true, false)));
    ASSERT_EQ(mixed.term.coefficient().kind(), MNumber::KindMixed);
    EXPECT_TRUE(mixed.fractionCoefficientsToQuotients());
    EXPECT_EQ(shape(mixed), "/(7,3)");

    // Ancestors only lose their cached extent; a finished subtree keeps its state.
    E tree = node(E::Sine, {E(MTerm(MNumber(3, 4, false, false), MVariable('x', 1)))});
    tree.state = E::Simplified;
    tree.extentValid = 1;
    EXPECT_TRUE(tree.fractionCoefficientsToQuotients());
    EXPECT_EQ(tree.state, E::Simplified);
    EXPECT_EQ(tree.extentValid, 0);
    EXPECT_EQ(shape(tree), "k20(/(3x,4))");

    E plain = sum({leaf("3x"), leaf("2.5")});
    plain.state = E::Simplified;
    EXPECT_FALSE(plain.fractionCoefficientsToQuotients());
    EXPECT_EQ(shape(plain), "+(3x,2.5)");
}

TEST(ExpressionCleanupTest, FlattenTreeOnlyMergesSumsAndProducts)
{
    E e = quotient(sum({sum({leaf("a")}), product({product({leaf("b"), leaf("c")}), leaf("d")})}),
                   product({leaf("1"), leaf("0")}));
    e.flattenTree();
    EXPECT_EQ(shape(e), "/(+(a,*(b,c,d)),*(1,0))");

    // An unchanged sum keeps its state; one that absorbed children is not simplified.
    E done = sum({leaf("a"), leaf("b")});
    done.state = E::Simplified;
    done.flattenTree();
    EXPECT_EQ(done.state, E::Simplified);
    E nested = sum({sum({leaf("a"), leaf("b")}), leaf("c")});
    nested.state = E::Simplified;
    nested.flattenTree();
    EXPECT_EQ(nested.state, E::NotSimplified);
}

TEST(ExpressionCleanupTest, RulesIgnoreKindsTheyDoNotName)
{
    const E power = node(E::Power, {sum({leaf("x"), leaf("0")}), leaf("1")});
    E e = power;
    e.flattenNested();
    e.collapseSingleChild();
    EXPECT_EQ(e.removeZeros(), 0);
    EXPECT_FALSE(e.removeUnitFactor());
    e.combineLikeTerms();
    e.mergeTermFactors();
    EXPECT_EQ(e.divideDecimalTerms(), 0);
    EXPECT_EQ(shape(e), shape(power));
}

// A deep chain costs the passes no call stack of their own.
TEST(ExpressionCleanupTest, DeepTreesPassWithoutRecursion)
{
    E chain = leaf("x");
    for (int i = 0; i < 2000; ++i)
        chain = E(E::Sum, new E(std::move(chain)), new E(leaf("0")));
    E copy = chain;
    copy.tidy();
    EXPECT_EQ(shape(copy), "x");
    // The score counts every level: 2000 sums of two, the leaf x and 2000 zeros.
    EXPECT_EQ(chain.complexity(), 4001);

    // A fraction coefficient at the bottom is found, and the change is reported to the root.
    E fractionChain(MTerm(MNumber(3, 4, false, false), MVariable('x', 1)));
    for (int i = 0; i < 2000; ++i)
        fractionChain = E(E::Product, new E(std::move(fractionChain)), new E(leaf("y")));
    EXPECT_TRUE(fractionChain.fractionCoefficientsToQuotients());
    const E* bottom = &fractionChain;
    while (bottom->kind == E::Product)
        bottom = bottom->children.at(0);
    EXPECT_EQ(shape(*bottom), "/(3x,4)");
    chain.flattenTree();
    EXPECT_EQ(chain.kind, E::Sum);
    EXPECT_EQ(chain.children.count(), 2001);
}

} // namespace
