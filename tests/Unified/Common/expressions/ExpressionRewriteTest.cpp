// The rewriting utilities of generators: substitution, replacing sub-expressions, separated
// coefficients, exact rational forms, mixed numbers, ordering by degree, splitting fractions and
// folding leading factors -1.
#include "ExpressionTestSupport.h"
#include "MEvaluation.h"
#include "MExpVector2D.h"
#include "MExpVector3D.h"
#include "MExpression.h"
#include "MMathObject.h"
#include "MMatrix.h"
#include "MNumber.h"
#include "MVectorVar.h"
#include "RandomNumbers.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>

namespace {

using E = MExpression;
using namespace ExpressionTestSupport;

E power(char letter, int exponent)
{
    return E(MTerm(letter, exponent));
}

// Walks the children lists only, so expressions held by embedded objects such as vectors or
// matrices are not looked at.
bool allNotSimplified(const E& e)
{
    if (e.state != E::NotSimplified)
        return false;
    for (const E* child : e.children) {
        if (!allNotSimplified(*child))
            return false;
    }
    return true;
}

TEST(ExpressionRewriteTest, SubstituteReplacesTheLetterInEveryLeaf)
{
    const E polynomial = sum({E(MTerm(MNumber(3), MVariable('x', 2))), leaf("x"), leaf("y")});
    E withFlag = polynomial;
    withFlag.substitute('x', E(2), 1);
    // 3x^2 becomes the product of 3 and the power 2^2, left unevaluated. With the flag 1 the bare
    // x turns into the plain value 2, and y stays as it was.
    EXPECT_EQ(shape(withFlag), "+(*(3,^(2,2)),2,y)");
    EXPECT_TRUE(allNotSimplified(withFlag));

    E withoutFlag = polynomial;
    withoutFlag.substitute('x', E(2), 0);
    // With the flag 0 the coefficient 1 of the bare x is written out, giving 1*2 instead of 2. The
    // 3x^2 leaf comes out the same under both flags.
    EXPECT_EQ(shape(withoutFlag), "+(*(3,^(2,2)),*(1,2),y)");

    // An expression value goes in whole and is not entered again.
    E nested = node(E::Sine, {leaf("2x")});
    // The value itself holds x. Entering it again would find that x and substitute without end.
    nested.substitute('x', sum({leaf("x"), leaf("1")}), 1);
    EXPECT_EQ(shape(nested), "k20(*(2,+(x,1)))");
}

TEST(ExpressionRewriteTest, ReplaceAllByValue)
{
    E term(MTerm(MNumber(6), MVariable('x', 2)));
    term.term *= MTerm('y', 1);
    // A pattern inside a term is found by division: 6x^2y holds x twice, so two factors z come out
    // and 6y is what remains.
    EXPECT_TRUE(term.replaceAll(leaf("x"), leaf("z")));
    EXPECT_EQ(shape(term), "*(6y,z,z)");

    // A sum equal in value to the pattern, written in another order.
    E s = node(E::Sine, {sum({leaf("1"), leaf("x")})});
    EXPECT_TRUE(s.replaceAll(sum({leaf("x"), leaf("1")}), leaf("u")));
    EXPECT_EQ(shape(s), "k20(u)");
    EXPECT_EQ(s.state, E::NotSimplified);

    // The replacement is not searched again, even when it holds the pattern.
    E grow = sum({leaf("x"), leaf("y")});
    EXPECT_TRUE(grow.replaceAll(leaf("x"), sum({leaf("x"), leaf("1")})));
    EXPECT_EQ(shape(grow), "+(+(x,1),y)");

    // Nothing inside a term is divided by the numbers 1 and -1, by any other number, or by a
    // negative power (each would "divide" again and again).
    for (const E& pattern : {leaf("1"), leaf("-1"), leaf("2"), power('x', -1)}) {
        // Each pattern gets a fresh 6x^2. Although 2 divides 6, the leaf must stay whole, and
        // dividing by x^-1 would raise x^2 to x^3, x^4 and onwards. The kind check shows that the
        // leaf was not turned into a product either.
        E six = E(MTerm(MNumber(6), MVariable('x', 2)));
        EXPECT_FALSE(six.replaceAll(pattern, leaf("z"))) << shape(pattern);
        EXPECT_EQ(six.kind, E::TermLeaf) << shape(pattern);
    }

    E untouched = sum({leaf("a"), leaf("b")});
    untouched.state = E::Simplified;
    // Without a match the tree keeps its Simplified mark; a needless reset would make later
    // simplification repeat its work.
    EXPECT_FALSE(untouched.replaceAll(leaf("c"), leaf("d")));
    EXPECT_EQ(untouched.state, E::Simplified);

    // The pattern may be a node of the tree itself.
    E self = sum({leaf("a"), leaf("b")});
    // Here the pattern is the very node that gets overwritten, so the search must not depend on
    // that node staying unchanged during the replacement.
    EXPECT_TRUE(self.replaceAll(*self.children.at(1), leaf("c")));
    EXPECT_EQ(shape(self), "+(a,c)");
}

TEST(ExpressionRewriteTest, SeparateCoefficients)
{
    struct Case
    {
        E input;
        int alsoProducts;
        const char* expected;
    };
    // The number moves out when the denominator is constant and the numerator is a term with a
    // letter: 3x/4 becomes (3/4)*x, and PI below the line counts as constant. 3PI/4 has no letter
    // to separate and stays. A product numerator needs the flag 1 and its number in first place,
    // so 3*x*y is split but x*3 is not. The last case shows that the pass reaches into sums and
    // function arguments.
    const Case cases[] = {
        {quotient(leaf("3x"), leaf("4")), 0, "*(/(3,4),x)"},
        {quotient(leaf("x"), leaf("4")), 0, "*(/(1,4),x)"},
        {quotient(leaf("3x"), leaf("2PI")), 0, "*(/(3,2PI),x)"},
        {quotient(sum({leaf("x"), leaf("1")}), leaf("4")), 0, "/(+(x,1),4)"},
        {quotient(leaf("3PI"), leaf("4")), 0, "/(3PI,4)"},
        {quotient(leaf("3x"), leaf("y")), 0, "/(3x,y)"},
        {quotient(product({leaf("3"), leaf("x"), leaf("y")}), leaf("4")), 0, "/(*(3,x,y),4)"},
        {quotient(product({leaf("3"), leaf("x"), leaf("y")}), leaf("4")), 1, "*(/(3,4),x,y)"},
        {quotient(product({leaf("x"), leaf("3")}), leaf("4")), 1, "/(*(x,3),4)"},
        {sum({quotient(leaf("5x"), leaf("2")), node(E::Sine, {quotient(leaf("y"), leaf("3"))})}), 0,
         "+(*(/(5,2),x),k20(*(/(1,3),y)))"},
    };
    for (const Case& c : cases) {
        E e = c.input;
        // The result is true even for the rows whose shape stays the same, so it can't be used to
        // tell whether something changed.
        EXPECT_TRUE(e.separateCoefficients(c.alsoProducts));
        EXPECT_EQ(shape(e), c.expected) << shape(c.input);
    }
}

TEST(ExpressionRewriteTest, MixedNumbers)
{
    E out;
    EXPECT_TRUE(quotient(leaf("7"), leaf("2")).toMixedNumber(out));
    ASSERT_EQ(out.kind, E::TermLeaf);
    EXPECT_EQ(out.term.coefficient().kind(), MNumber::KindMixed);
    // The mixed number is built from the improper pair 7 and 2, not from the whole part 3 and the
    // rest 1/2.
    EXPECT_TRUE(out.term.coefficient().isEqual(MNumber(7, 2, true, false)));

    E negative;
    EXPECT_TRUE(quotient(leaf("-7"), leaf("2")).toMixedNumber(negative));
    // The sign covers the whole mixed number: -7/2 is -(3 + 1/2) = -3.5, not -3 + 1/2 = -2.5.
    EXPECT_DOUBLE_EQ(negative.term.coefficient().toDouble(), -3.5);

    // Refused are a value below one, a fraction that is exactly a whole number, a numerator with a
    // letter, and an expression that is no quotient.
    EXPECT_FALSE(quotient(leaf("2"), leaf("7")).toMixedNumber(out));
    EXPECT_FALSE(quotient(leaf("4"), leaf("4")).toMixedNumber(out));
    EXPECT_FALSE(quotient(leaf("7x"), leaf("2")).toMixedNumber(out));
    EXPECT_FALSE(leaf("7").toMixedNumber(out));

    E inPlace = quotient(leaf("9"), leaf("4"));
    EXPECT_TRUE(inPlace.convertToMixedNumber());
    EXPECT_EQ(inPlace.kind, E::TermLeaf);
    EXPECT_EQ(inPlace.state, E::NotSimplified);
}

TEST(ExpressionRewriteTest, RandomMixedNumbers)
{
    const E tree = sum({quotient(leaf("7"), leaf("2")), quotient(leaf("2"), leaf("7")),
                        node(E::Sine, {quotient(leaf("11"), leaf("3"))})});
    E always = tree;
    // At chance 100 each quotient that can be converted is: 7/2, and 11/3 inside the sine. 2/7 is
    // below one, so it stays a quotient.
    always.randomMixedNumbers(100);
    EXPECT_EQ(always.children.at(0)->kind, E::TermLeaf);
    EXPECT_EQ(always.children.at(1)->kind, E::Quotient);
    EXPECT_EQ(always.children.at(2)->children.at(0)->kind, E::TermLeaf);

    E never = tree;
    never.randomMixedNumbers(0);
    EXPECT_EQ(shape(never), shape(tree));

    // A chance in between: the same seed gives the same choices.
    const unsigned seed = 20240611u;
    std::string first;
    for (int run = 0; run < 2; ++run) {
        // Seeding again before each run makes both runs draw the same numbers, so the two strings
        // of 20 picks must match.
        threadSrand(seed);
        std::string picks;
        for (int i = 0; i < 20; ++i) {
            E e = quotient(leaf("7"), leaf("2"));
            e.randomMixedNumbers(50);
            picks += e.kind == E::TermLeaf ? 'm' : 'q';
        }
        if (run == 0)
            first = picks;
        else
            EXPECT_EQ(picks, first) << "seed " << seed;
        // Both letters must occur, which rules out a chance of 50 being treated as always or
        // never. A change in how many random numbers are drawn per quotient can alter the picks
        // for this seed.
        EXPECT_NE(picks.find('m'), std::string::npos) << "seed " << seed;
        EXPECT_NE(picks.find('q'), std::string::npos) << "seed " << seed;
    }
}

TEST(ExpressionRewriteTest, SortTermsByDegree)
{
    E e = sum({leaf("3"), power('x', 2), leaf("2x")});
    EXPECT_TRUE(e.sortTermsByDegree());
    EXPECT_EQ(shape(e), "+(xx,2x,3)");
    EXPECT_EQ(e.state, E::NotSimplified);

    // Products, quotients and powers count by degree; each position takes the first term of the
    // highest degree left, exchanging places with it (so y may pass 2x).
    E mixed = sum({leaf("5"), leaf("y"), product({leaf("2"), leaf("x")}),
                   node(E::Power, {sum({leaf("x"), leaf("1")}), leaf("3")}),
                   quotient(power('x', 2), leaf("4")), node(E::Sine, {leaf("x")})});
    // The degrees are 0, 1, 1, 3, 2, 0. The power swaps with 5, then the quotient with y, which
    // puts y behind 2*x; 2*x is now the first of degree 1 and stays, and y swaps with 5. The sine
    // does not outrank the number 5, so it ends last.
    EXPECT_TRUE(mixed.sortTermsByDegree());
    EXPECT_EQ(shape(mixed), "+(^(+(x,1),3),/(xx,4),*(2,x),y,5,k20(x))");

    E sorted = sum({leaf("x"), leaf("1")});
    sorted.state = E::Simplified;
    // True means that the expression is a sum, not that terms moved. A sum already in order keeps
    // its Simplified mark.
    EXPECT_TRUE(sorted.sortTermsByDegree());
    EXPECT_EQ(sorted.state, E::Simplified);

    E notSum = product({leaf("3"), power('x', 2)});
    EXPECT_FALSE(notSum.sortTermsByDegree());
    EXPECT_EQ(shape(notSum), "*(3,xx)");
}

TEST(ExpressionRewriteTest, ToRationalNumber)
{
    struct Case
    {
        E input;
        bool rational;
        const char* expected;
    };
    // Decimals become reduced fractions, 0.75 = 75/100 = 3/4, with the sign in the numerator.
    // Refused are letters, imaginary numbers, very small or very large values such as 1.5e-11 and
    // 3e12, and 1/3 held as a double. A refused input must keep its shape.
    const Case cases[] = {
        {leaf("7"), true, "7"},
        {quotient(leaf("3"), leaf("4")), true, "/(3,4)"},
        {leaf("0.75"), true, "/(3,4)"},
        {leaf("-2.5"), true, "/(-5,2)"},
        {leaf("0.125"), true, "/(1,8)"},
        {E(MTerm(MNumber(3, 4, false, false))), true, "/(3,4)"},
        {E(MTerm(MNumber(7, 2, true, false))), true, "/(7,2)"},
        {leaf("x"), false, "x"},
        {leaf("2.5x"), false, "2.5x"},
        {E(MTerm(MNumber(0.5, true))), false, "0.5i"},
        {E(1.5e-11), false, "0.000000000015"},
        {E(3e12), false, "3000000000000"},
        {E(1.0 / 3.0), false, "0.3333333333333333"},
        {quotient(leaf("3"), leaf("x")), false, "/(3,x)"},
    };
    for (const Case& c : cases) {
        E e = c.input;
        EXPECT_EQ(e.toRationalNumber(), c.rational) << shape(c.input);
        EXPECT_EQ(shape(e), c.expected) << shape(c.input);
    }
}

TEST(ExpressionRewriteTest, SplitFraction)
{
    E numerator;
    E denominator;
    quotient(sum({leaf("x"), leaf("1")}), leaf("2x")).splitFraction(numerator, denominator);
    EXPECT_EQ(shape(numerator), "+(x,1)");
    EXPECT_EQ(shape(denominator), "2x");

    // An expression that is no quotient is its own numerator over 1. The outputs still hold the
    // earlier split, so both must be overwritten.
    node(E::Sine, {leaf("x")}).splitFraction(numerator, denominator);
    EXPECT_EQ(shape(numerator), "k20(x)");
    EXPECT_TRUE(denominator.equalsInteger(1));

    // The outputs may be parts of the tree being split.
    E q = quotient(leaf("a"), leaf("b"));
    // The outputs are crossed: the numerator a goes where b stands, and b where a stands. Writing
    // a before b has been copied would lose b and give a/a.
    q.splitFraction(*q.children.at(1), *q.children.at(0));
    EXPECT_EQ(shape(q), "/(b,a)");
}

TEST(ExpressionRewriteTest, FoldLeadingMinusOne)
{
    struct Case
    {
        E input;
        bool changed;
        const char* expected;
    };
    // The -1 is merged into the factor after it: a term changes sign, a quotient takes the sign in
    // its numerator, and an inner product in its first factor. A product left with one factor
    // collapses to that factor. A sum is not negated, and a -1 that is not in front is left alone.
    // With -1*(-1*x) the two signs cancel to x.
    const Case cases[] = {
        {product({leaf("-1"), leaf("x"), leaf("y")}), true, "*(-x,y)"},
        {product({leaf("-1"), leaf("3x")}), true, "-3x"},
        {product({leaf("-1"), quotient(leaf("3"), leaf("4"))}), true, "/(-3,4)"},
        {product({leaf("-1"), product({leaf("2"), leaf("x")})}), true, "*(-2,x)"},
        {product({leaf("-1"), sum({leaf("a"), leaf("b")})}), false, "*(-1,+(a,b))"},
        {product({leaf("x"), leaf("-1")}), false, "*(x,-1)"},
        {sum({leaf("a"), node(E::Sine, {product({leaf("-1"), leaf("b")})})}), true, "+(a,k20(-b))"},
        {product({leaf("-1"), product({leaf("-1"), leaf("x")})}), true, "x"},
    };
    for (const Case& c : cases) {
        E e = c.input;
        EXPECT_EQ(e.foldLeadingMinusOne(), c.changed) << shape(c.input);
        EXPECT_EQ(shape(e), c.expected) << shape(c.input);
    }
}

// The pass also reaches the expressions held by embedded objects and, through its variable
// record, the subscript of a vector variable.
TEST(ExpressionRewriteTest, FoldLeadingMinusOneInsideEmbeddedObjects)
{
    const E minusX = product({leaf("-1"), leaf("x")});
    const E minusTwoY = product({leaf("-1"), leaf("2y")});

    E plane;
    plane.kind = E::Vector2D;
    plane.vector2D = new MExpVector2D(minusX, leaf("3"));
    E space;
    space.kind = E::Vector3D;
    space.vector3D = new MExpVector3D(leaf("1"), minusTwoY, minusX);
    E matrix(E::MatrixNode, nullptr, nullptr);
    // Rows and columns count from 1, so entry (1, 2) is the last one of this single row.
    matrix.matrix = new MMatrix(1, 2);
    *matrix.matrix->entry(1, 2) = minusTwoY;
    E bar;
    bar.kind = E::EvaluationNode;
    bar.evaluation = new MEvaluation(minusX, leaf("a"), 1);
    E named;
    named.kind = E::VectorVariable;
    named.vectorVariable = new MVectorVar('v', new MMathObject(minusTwoY));

    struct Case
    {
        const char* name;
        E* node;
        // A function rather than a stored pointer, so that the part is looked up after the fold
        // and the check doesn't rely on the old object still being in place.
        std::function<const E*()> part;
        const char* expected;
    };
    const Case cases[] = {
        {"2D vector", &plane, [&] { return &plane.vector2D->component(1); }, "-x"},
        {"3D vector", &space, [&] { return &space.vector3D->component(2); }, "-2y"},
        {"matrix entry", &matrix, [&] { return matrix.matrix->entry(1, 2); }, "-2y"},
        {"evaluation bar", &bar, [&] { return bar.evaluation->expression(); }, "-x"},
        {"vector variable subscript", &named,
         [&] { return named.vectorVariable->variable().subscript()->expression(); }, "-2y"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(c.node->foldLeadingMinusOne()) << c.name;
        ASSERT_TRUE(c.part()) << c.name;
        EXPECT_EQ(shape(*c.part()), c.expected) << c.name;
        // Nothing left to fold.
        EXPECT_FALSE(c.node->foldLeadingMinusOne()) << c.name;
    }

    // The table looks at component 2 only; this shows that the same call also folded component 3
    // and did not stop at the first hit.
    EXPECT_EQ(shape(space.vector3D->component(3)), "-x");

    // Below an ordinary node too, and a vector variable without a subscript has nothing to fold.
    E holder = sum({leaf("a"), leaf("b")});
    E inner;
    inner.kind = E::Vector2D;
    inner.vector2D = new MExpVector2D(leaf("1"), minusX);
    // The appended node is a copy of inner, so the result has to be read through the holder and
    // not from inner.
    holder.children.append(new E(inner));
    EXPECT_TRUE(holder.foldLeadingMinusOne());
    EXPECT_EQ(shape(holder.children.at(2)->vector2D->component(2)), "-x");
    E plain;
    plain.kind = E::VectorVariable;
    plain.vectorVariable = new MVectorVar();
    // The default vector variable has no subscript expression to enter, and the pass must cope
    // with that and report no change.
    EXPECT_FALSE(plain.foldLeadingMinusOne());
}

} // namespace
