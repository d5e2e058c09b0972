// The single-node rules of powers, roots and logarithms, the power rule sequences and the
// collecting of equal factors into powers.

#include "RuleTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace RuleTestSupport;
using ExpressionTestSupport::shape;

struct ShapeCase
{
    const char* typed;
    Rule rule;
    const char* expected;
};

E binaryPower(const E& base, int exponent)
{
    return ExpressionTestSupport::node(E::Power, {base, E(exponent)});
}

void checkShapes(const ShapeCase* begin, const ShapeCase* end)
{
    for (const ShapeCase* c = begin; c != end; ++c)
        EXPECT_EQ(shape(applied(c->typed, c->rule)), c->expected) << c->typed;
}

const Rule trivialPower = [](E& e) { e.simplifyTrivialPower(); };
const Rule powerOfPower = [](E& e) { e.flattenPowerOfPower(); };
const Rule evenAbs = [](E& e) { e.evenPowerOfAbsoluteValue(); };
const Rule logPower = [](E& e) { e.cancelPowerOfLogarithm(); };
const Rule decimals = [](E& e) { e.evaluateDecimalPowerOrLogarithm(); };
const Rule toRoot = [](E& e) { e.rationalExponentToRoot(0); };
const Rule reduceIndex = [](E& e) { e.reduceRootIndexAndExponent(0); };
const Rule sumPower = [](E& e) { e.expandPowerOfSum(); };
const Rule trivialRoot = [](E& e) { e.simplifyTrivialRoot(); };
const Rule rootOfRoot = [](E& e) { e.flattenRootOfRoot(); };
const Rule rootQuotient = [](E& e) { e.splitRootOfQuotient(0); };
const Rule asPowers = [](E& e) { e.rootsToPowers(); };
const Rule trivialLog = [](E& e) { e.simplifyTrivialLogarithm(); };
const Rule merge = [](E& e) { e.mergeEqualFactors(); };

TEST(ExpressionPowerRulesTest, SingleNodeRules)
{
    const ShapeCase cases[] = {
        // The base tests come before the exponent-1 test.
        {"x^0", trivialPower, "1"},
        {"0^0", trivialPower, "!"},
        {"0^x", trivialPower, "0"},
        {"1^x", trivialPower, "1"},
        {"0^1", trivialPower, "0"},
        {"x^1", trivialPower, "x"},
        {"x^2", trivialPower, "^(x,2)"},
        {"(x^a)^3", powerOfPower, "^(x,3a)"},
        {"(x^2)^y", powerOfPower, "^(x,2y)"},
        {"x^3", powerOfPower, "^(x,3)"},
        {"abs(x)^4", evenAbs, "^(x,4)"},
        {"abs(x)^3", evenAbs, "^(k15(x),3)"},
        {"abs(x)^(-2)", evenAbs, "^(k15(x),-2)"},
        // |ix|^2 is x^2 but (ix)^2 is -x^2: an imaginary content keeps its bars.
        {"abs(ix)^2", evenAbs, "^(k15(ix),2)"},
        {"2^log(2,x)", logPower, "x"},
        {"3^log(2,x)", logPower, "^(3,k17(2,x))"},
        {"2.5^2", decimals, "6.25"},
        {"2^0.5", decimals, "1.414213562373095"},
        {"log(2,8)", decimals, "k17(2,8)"},
        {"log(2,-8.5)", decimals, "!"},
        {"log(2.5,x)", decimals, "k17(2.5,x)"},
        // The exponent's numerator 1 leaves the base as the radicand.
        {"(x+1)^(1/2)", toRoot, "k16(2,+(x,1))"},
        // The root of (x+1)^3 takes the square out: |x + 1| sqrt(x + 1).
        {"(x+1)^(3/2)", toRoot, "*(k15(+(x,1)),k16(2,+(x,1)))"},
        {"x^y", toRoot, "^(x,y)"},
        // Expanded in the order of the multisets of picks, then simplified as a sum.
        {"(a+b+c)^2", sumPower, "+(aa,2ab,2ac,bb,2bc,cc)"},
        {"(x+y)^3", sumPower, "+(xxx,3xxy,3xyy,yyy)"},
        {"(x+1)^13", sumPower, "^(+(x,1),13)"},
        {"(x+1)^1", sumPower, "^(+(x,1),1)"},
        {"root(0,x)", trivialRoot, "!"},
        {"root(1,x+x)", trivialRoot, "2x"},
        {"root(3,0)", trivialRoot, "0"},
        {"root(3,1)", trivialRoot, "1"},
        {"root(3,x)", trivialRoot, "k16(3,x)"},
        {"sqrt(x)", asPowers, "^(x,/(1,2))"},
        {"sqrt(1+root(3,x))", asPowers, "^(+(1,^(x,/(1,3))),/(1,2))"},
        {"log(1,x)", trivialLog, "!"},
        {"log(0,x)", trivialLog, "!"},
        {"log(-2,x)", trivialLog, "!"},
        {"log(2,0)", trivialLog, "!"},
        {"log(b,1)", trivialLog, "0"},
        {"log(2,x)", trivialLog, "k17(2,x)"},
    };
    checkShapes(std::begin(cases), std::end(cases));
}

// The rules that hand their result to the root or quotient simplifiers: the kind and the value
// of the result, whatever those simplifiers make of its form.
TEST(ExpressionPowerRulesTest, RewritesHandedOnKeepTheirKindAndValue)
{
    const struct
    {
        const char* typed;
        Rule rule;
        int kind;
        const char* index;
    } cases[] = {
        {"x^(1/2)", toRoot, E::Root, "2"},
        {"x^(2/3)", toRoot, E::Root, "3"},
        // (root(3, x))^2 is then written out and its two roots merged into one.
        {"root(6,x)^4", reduceIndex, E::Root, "3"},
        {"x^(-2)", [](E& e) { e.reciprocalOfNegativePower(kResimplifyExpand); }, E::Quotient,
         nullptr},
        {"root(4,sqrt(x))", rootOfRoot, E::Root, "8"},
        {"sqrt(x/4)", rootQuotient, E::Quotient, nullptr},
    };
    const Point p{{1.7, 0.6, 2.3, 1.1}};
    for (const auto& c : cases) {
        const E before(c.typed);
        const E after = applied(c.typed, c.rule);
        EXPECT_EQ(after.kind, c.kind) << c.typed;
        if (c.index) {
            const E& root = after.kind == E::Root ? after : *after.children.at(0);
            ASSERT_EQ(root.kind, E::Root) << c.typed;
            E index(*root.children.at(0));
            index.simplify(kSimplifyExpand);
            EXPECT_EQ(shape(index), c.index) << c.typed;
        }
        double a = 0.0;
        double b = 0.0;
        ASSERT_TRUE(valueAt(before, p, a) && valueAt(after, p, b)) << c.typed;
        EXPECT_TRUE(sameValue(a, b)) << c.typed << ": " << a << " vs " << b;
    }
}

// root(n, a/b) splits into root(n, a) / root(n, b) only where both roots are real wherever the
// whole is and the sign of i is kept; otherwise the quotient stays under the root. The value is
// checked against the input at letters of both signs.
TEST(ExpressionPowerRulesTest, RootOfQuotientSplitsOnlyWhereTheSignsAllowIt)
{
    const struct
    {
        const char* typed;
        bool splits;
    } cases[] = {
        {"sqrt(x/4)", true},
        {"sqrt(1/y)", true},        // a >= 0: a/b >= 0 needs b > 0
        {"sqrt(x/y^2)", true},      // b >= 0
        {"sqrt(-2/(y^2+1))", true}, // b >= 0, i taken from a
        {"sqrt(x/abs(y))", true},
        {"root(3,x/y)", true}, // odd roots are real for every sign
        {"root(3,-2/y)", true},
        {"sqrt(x/y)", false},  // x, y < 0: sqrt(x/y) is real, sqrt(x) and sqrt(y) are not
        {"sqrt(-2/y)", false}, // y < 0: sqrt(2/|y|), but sqrt(y) is not real
        {"sqrt(-1/(y^3))", false},
        {"root(4,-2/y)", false},
        {"root(a,x/y)", false},   // the index's parity is unknown
        {"sqrt(3/(0-4))", false}, // sqrt(3)/sqrt(-4) would be -i sqrt(3)/2
    };
    const Point points[] = {
        {{1.7, 0.6, 2, 1.1}}, {{-1.7, -0.6, 2, 1.1}}, {{1.7, -2.5, 2, 1.1}}, {{-0.3, 3.1, 2, 1.1}}};
    for (const auto& c : cases) {
        const E before(c.typed);
        const E after = applied(c.typed, rootQuotient);
        EXPECT_EQ(after.kind, c.splits ? E::Quotient : E::Root)
            << c.typed << " -> " << typedText(after);
        for (const Point& p : points) {
            double a = 0.0;
            double b = 0.0;
            if (!valueAt(before, p, a))
                continue;
            ASSERT_TRUE(valueAt(after, p, b)) << c.typed << " -> " << typedText(after);
            EXPECT_TRUE(sameValue(a, b)) << c.typed << ": " << a << " vs " << b;
        }
    }
}

TEST(ExpressionPowerRulesTest, SmallQueries)
{
    const struct
    {
        const char* typed;
        bool onlySquareRoots;
        bool negativeExponent;
    } cases[] = {
        {"sqrt(x)+sqrt(root(3,x))", true, false},
        {"sqrt(x)*root(3,x)", false, false},
        {"x^(-2)", true, true},
        {"x^(-y)", true, true},
        {"x^(1-3)", true, true},
        {"x^y", true, false},
    };
    for (const auto& c : cases) {
        const E e(c.typed);
        EXPECT_EQ(e.hasOnlySquareRoots(), c.onlySquareRoots) << c.typed;
        EXPECT_EQ(e.hasNegativeExponent(), c.negativeExponent) << c.typed;
    }
    E invalid;
    invalid.reset();
    EXPECT_FALSE(invalid.hasOnlySquareRoots());
}

TEST(ExpressionPowerRulesTest, EqualFactorsBecomePowers)
{
    const ShapeCase cases[] = {
        {"x*x", merge, "^(x,2)"},
        {"x^a*x^b", merge, "^(x,+(a,b))"},
        {"2*2^x", merge, "^(2,+(1,x))"},
        {"sin(x)*y*sin(x)", merge, "*(^(k20(x),2),y)"},
        {"x*(2x)*(x+1)", merge, "*(^(x,2),2,+(x,1))"},
        // Two separate constant factors; the unit left by the division is removed.
        {"2*8", merge, "^(2,4)"},
        // A decimal constant base never divides; a base 1 or -1 gathers nothing.
        {"0.5*0.25", merge, "*(0.5,0.25)"},
        {"1*1*x", merge, "x"},
        {"(-1)*(-1)*x", merge, "*(-1,-1,x)"},
        {"pi*(2pi)", merge, "*(PI,2PI)"},
        // |x| * |x| -> |x|^2 -> x^2, after which the merge starts again.
        {"abs(x)*abs(x)*y", merge, "*(^(x,2),y)"},
        {"abs(ix)*abs(ix)", merge, "^(k15(ix),2)"},
        {"x*y", merge, "*(x,y)"},
        {"(x*x)+(y*y*y)", merge, "+(^(x,2),^(y,3))"},
        // Roots beside numbers: a number and a root are never one base; equal roots are.
        {"3*sqrt(5)", merge, "*(3,k16(2,5))"},
        {"sqrt(5)*3*sqrt(5)", merge, "*(^(k16(2,5),2),3)"},
        {"sqrt(2)*(x+1)*sqrt(2)*(x+1)", merge, "*(^(k16(2,2),2),^(+(x,1),2))"},
        {"2*root(3, 2)*sqrt(2)", merge, "*(2,k16(3,2),k16(2,2))"},
    };
    checkShapes(std::begin(cases), std::end(cases));

    // A base whose letters are not combined yet is taken as it stood before the comparisons.
    E sums = ExpressionTestSupport::product(
        {E(MTerm("xx")) + E(1), E(MTerm('x', 2)) + E(1), E(MTerm("xx")) + E(1)});
    sums.mergeEqualFactors();
    EXPECT_EQ(shape(sums), "^(+(xx,1),3)");
}

// x * x^2y -> x^3 * y: the term factor keeps what the division left; a term leaf gives up the
// powers of a letter base to extractPowerOf the same way.
TEST(ExpressionPowerRulesTest, TermFactorsDivideByATermBase)
{
    const MTerm x2y = MTerm('x', 2) * MTerm('y', 1);
    E e = ExpressionTestSupport::product({E(MTerm('x', 1)), E(x2y)});
    e.mergeEqualFactors();
    EXPECT_EQ(shape(e), "*(^(x,3),y)");

    E leaf6x2{MTerm(MNumber(6)) * MTerm('x', 2)};
    std::unique_ptr<E> taken(leaf6x2.extractPowerOf(E(MTerm('x', 1)), E(2)));
    ASSERT_TRUE(taken);
    EXPECT_EQ(shape(*taken), "^(x,2)");
    EXPECT_EQ(shape(leaf6x2), "6");
}

TEST(ExpressionPowerRulesTest, PowerSequencesUnderSimplifyAndFactor)
{
    const struct
    {
        const char* typed;
        int operation;
        const char* expected;
    } cases[] = {
        {"x^0", kSimplifyExpand, "1"},
        {"(x^a)^3", kSimplifyExpand, "^(x,3a)"},
        {"abs(x)^4", kSimplifyExpand, "xxxx"},
        {"(x/y)^(-1)", kSimplifyExpand, "/(y,x)"},
        {"(x/y)^2", kSimplifyExpand, "/(xx,yy)"},
        {"(x/y)^2", kSimplifyFactor, "^(/(x,y),2)"},
        {"(x+1)^2", kSimplifyExpand, "+(xx,2x,1)"},
        {"(x+1)^2", kSimplifyFactor, "^(+(x,1),2)"},
        {"sin(x)^2", kSimplifyExpand, "^(k20(x),2)"},
        {"sin(x)*y*sin(x)", kSimplifyExpand, "*(y,^(k20(x),2))"},
        {"x^a*x^b", kSimplifyExpand, "^(x,+(a,b))"},
    };
    for (const auto& c : cases) {
        E e(c.typed);
        e.simplify(c.operation);
        EXPECT_EQ(shape(e), c.expected) << c.typed << " under " << c.operation;
    }
}

// A whole power of a finished term leaf, written out and simplified, is the leaf the product
// simplifier makes of the copies; so is each power a power of a sum multiplies out. Checked
// against that product simplified.
TEST(ExpressionPowerRulesTest, LeafPowersMatchTheirProducts)
{
    const E threeQuartersX(MTerm(MNumber(3, 4, false, false), MVariable('x', 1)));
    const E bases[] = {E("x"), E("2x"), E("-3"), E("2i"), E("pi"), E("-xy"), threeQuartersX};
    for (E base : bases) {
        base.simplifyNode();
        const std::string typed = shape(base);
        ASSERT_EQ(base.kind, E::TermLeaf) << typed;
        for (int n = 1; n <= 4; ++n) {
            E product;
            product.kind = E::Product;
            product.term = MTerm();
            for (int i = 0; i < n; ++i)
                product.children.append(new E(base));
            product.markChanged();
            product.simplifyNode();

            E power = binaryPower(base, n);
            ASSERT_TRUE(power.expandIntegerPower(kResimplifyExpand)) << typed << "^" << n;
            EXPECT_TRUE(power.isIdentical(product))
                << typed << "^" << n << ": " << shape(power) << " vs " << shape(product);
            EXPECT_EQ(power.state, product.state) << typed << "^" << n;
        }
    }
    // The powers of the summands are built as leaves.
    for (const auto& c : {std::make_pair("(x+2)^3", "xxx + 6xx + 12x + 8"),
                          std::make_pair("(2x-y)^2", "4xx - 4xy + yy")}) {
        E e(c.first);
        e.simplify(kSimplifyExpand);
        EXPECT_EQ(std::string(e.toString().text()), c.second) << c.first;
    }
}

TEST(ExpressionPowerRulesTest, SplitForRoot)
{
    const struct
    {
        const char* typed;
        int n;
        const char* outside;
        const char* inside;
    } cases[] = {
        {"x^5", 2, "^(x,2)", "x"},
        {"x^3", 2, "k15(x)", "x"},
        // sqrt(x^2) is |x|: an odd whole part under an even root keeps its bars here too.
        {"x^2", 2, "k15(x)", "1"},
        {"x^7", 3, "^(x,2)", "x"},
        // A negative exponent stays whole under the root instead of dropping out.
        {"x^(-3)", 2, "1", "^(x,-3)"},
        {"x+1", 2, "1", "+(x,1)"},
        {"x^4", 0, "1", "^(x,4)"},
    };
    for (const auto& c : cases) {
        const E e(c.typed);
        E outside;
        E inside;
        e.splitForRoot(c.n, outside, inside);
        EXPECT_EQ(shape(outside), c.outside) << c.typed;
        EXPECT_EQ(shape(inside), c.inside) << c.typed;
        EXPECT_EQ(shape(e), shape(E(c.typed)));
    }
}

TEST(ExpressionPowerRulesTest, ExactLogarithms)
{
    const struct
    {
        const char* x;
        const char* b;
        bool found;
        double value;
    } cases[] = {
        {"x^3", "x", true, 3.0},  {"sqrt(x)", "x", true, 0.5}, {"1", "y", true, 0.0},
        {"x", "x", true, 1.0},    {"8", "2", true, 3.0},       {"2", "4", true, 0.5},
        {"6", "2", false, 0.0},   {"x^2*x", "x", true, 3.0},   {"x^5/x^2", "x", true, 3.0},
        {"x+1", "x", false, 0.0}, {"y", "x", false, 0.0},
    };
    for (const auto& c : cases) {
        E out;
        ASSERT_EQ(exactLogarithm(E(c.x), E(c.b), out), c.found) << c.x;
        if (!c.found)
            continue;
        double value = 0.0;
        ASSERT_TRUE(out.evaluate(value)) << c.x;
        EXPECT_DOUBLE_EQ(value, c.value) << c.x;
    }
}

TEST(ExpressionPowerRulesTest, ExtractPowerOf)
{
    const struct
    {
        const char* typed;
        const char* base;
        const char* second;
        const char* taken;
        const char* left;
    } cases[] = {
        {"x^3*y", "x", "2", "^(x,3)", "*(1,y)"},
        {"6x^2", "x", "2", "^(x,2)", "*(6,1)"},
        {"y+1", "x", "2", nullptr, "+(y,1)"},
        // A whole exponent is not taken for a second exponent in [0, 1).
        {"x^3*y", "x", "1/2", nullptr, "*(^(x,3),y)"},
        {"x^a*y", "x", "1/2", "^(x,a)", "*(1,y)"},
    };
    for (const auto& c : cases) {
        E e(c.typed);
        E second(c.second);
        std::unique_ptr<E> taken(e.extractPowerOf(E(c.base), second));
        EXPECT_EQ(taken ? shape(*taken) : std::string("null"), c.taken ? c.taken : "null")
            << c.typed;
        EXPECT_EQ(shape(e), c.left) << c.typed;
    }
}

} // namespace

namespace {

// Regression guards for the loops of the power rules: each stops at its bound and leaves the
// tree with its value.
TEST(ExpressionPowerRulesBoundsTest, LoopsStopAtTheirBounds)
{
    using namespace RuleTestSupport;
    const Point p{{1.2, 0.8, 1.5, 1.1}};

    // Writing out x^1000 would make a thousand factors: the power stays.
    E big("sin(x)^1000");
    EXPECT_FALSE(big.expandIntegerPower(kResimplifyExpand));
    EXPECT_EQ(shape(big), "^(k20(x),1000)");

    // A sum of 20 terms to the 12th power has C(31, 12) terms: not expanded.
    E terms("a+b+x+y+2a+3b+4x+5y+6a+7b+8x+9y+a*b+a*x+a*y+b*x+b*y+x*y+a*a+b*b");
    ASSERT_EQ(terms.children.count(), 20);
    E wide = binaryPower(terms, 12);
    const std::string before = shape(wide);
    wide.expandPowerOfSum();
    EXPECT_EQ(shape(wide), before);

    // A letter base with a negative exponent would raise the other term's exponents at every
    // division; it takes no part, nor does a base pi with coefficient 1.
    E negative = ExpressionTestSupport::product({E(MTerm('x', -1)), E(MTerm('x', 2))});
    negative.mergeEqualFactors();
    ASSERT_EQ(negative.children.count(), 2);
    EXPECT_TRUE(negative.children.at(1)->term == MTerm('x', 2));
    // A base that divides a term more often than the division bound: the merge stops at the
    // bound and the rest stays in the term, so the value is kept.
    E many = ExpressionTestSupport::product({E(MTerm('x', 1)), E(MTerm('x', 100))});
    const E manyBefore(many);
    many.mergeEqualFactors();
    ASSERT_EQ(shape(many).substr(0, 8), "*(^(x,65");
    double m1 = 0.0;
    double m2 = 0.0;
    ASSERT_TRUE(valueAt(manyBefore, p, m1) && valueAt(many, p, m2));
    EXPECT_TRUE(sameValue(m1, m2));
    E leaf100(MTerm('x', 100));
    std::unique_ptr<E> taken(leaf100.extractPowerOf(E(MTerm('x', 1)), E(2)));
    ASSERT_TRUE(taken);
    EXPECT_EQ(shape(*taken), "^(x,64)");
    EXPECT_TRUE(leaf100.term == MTerm('x', 36));

    E piBase = ExpressionTestSupport::product({E(MTerm("PI")), E(MTerm("2PI"))});
    piBase.mergeEqualFactors();
    EXPECT_EQ(piBase.children.count(), 2);

    // A tower of powers deeper than the power rules' nesting bound: the call returns with a
    // valid tree of the same value (the levels past the bound are reached again from outside as
    // the outer levels flatten).
    E tower("x");
    for (int i = 0; i < 200; ++i)
        tower = binaryPower(tower, 1);
    E simplified(tower);
    simplified.simplify(kSimplifyExpand);
    EXPECT_TRUE(simplified.isValid());
    double a = 0.0;
    double b = 0.0;
    ASSERT_TRUE(valueAt(tower, p, a) && valueAt(simplified, p, b));
    EXPECT_TRUE(sameValue(a, b));
}

} // namespace
