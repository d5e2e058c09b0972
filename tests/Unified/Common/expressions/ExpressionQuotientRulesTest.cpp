// The rules of quotients and products: cancelling common factors, quotients of quotients, signs
// of term denominators, splitting sums over a term, merging powers and absolute values,
// multiplying quotient factors, common denominators and the product simplifiers.

#include "RuleTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace RuleTestSupport;
using ExpressionTestSupport::shape;

struct ShapeCase
{
    const char* typed;
    Rule rule;
    const char* expected;
};

void checkShapes(const ShapeCase* begin, const ShapeCase* end)
{
    for (const ShapeCase* c = begin; c != end; ++c)
        EXPECT_EQ(shape(applied(c->typed, c->rule)), c->expected) << c->typed;
}

const Rule cancel = [](E& e) { e.cancelCommonFactors(); };
const Rule flatten = [](E& e) { e.flattenQuotientOfQuotient(0); };
const Rule positive = [](E& e) { e.makeDenominatorPositive(); };
const Rule split = [](E& e) { e.splitSumOverDenominator(); };
const Rule powers = [](E& e) { e.mergePowersWithEqualBases(); };
const Rule absolutes = [](E& e) { e.mergeAbsoluteValueFactors(kResimplifyExpand); };
const Rule quotients = [](E& e) { e.multiplyQuotientFactors(); };
const Rule absorb = [](E& e) { e.absorbQuotientFactor(0); };
const Rule distribute = [](E& e) { e.distributeOverSum(0, 0); };
const Rule leading = [](E& e) { e.cancelLeadingTerms(); };
const Rule fractions = [](E& e) { e.addFractions(0); };
const Rule roots = [](E& e) { e.combineRootFactors(0); };

TEST(ExpressionQuotientRulesTest, CancellingCommonFactors)
{
    const ShapeCase cases[] = {
        // The identical factors become 1; the copies 1 and 1 then match, which changes nothing.
        {"(6x*(x+1))/(3*(x+1))", cancel, "/(*(6x,1),*(3,1))"},
        {"(x+1)/(x+1)", cancel, "1"},
        {"(x-x)/(x-x)", cancel, "!"},
        {"(x-1)/(1-x)", cancel, "-1"},
        {"((x+1)*(x-1))/((1-x)*y)", cancel, "/(*(+(x,1),-1),*(1,y))"},
        {"x^(a+3)/x^(a+1)", cancel, "/(^(x,2),1)"},
        {"x^(a+1)/x^(a+3)", cancel, "/(1,^(x,2))"},
        {"(sin(x)*y)/(y*sin(x))", cancel, "1"},
        // The working copies stop before the factor that is 0: z + z never meets 2z.
        {"(x*(y-y)*(z+z))/((2z)*y)", cancel, "/(*(x,+(y,-y),+(z,z)),*(2z,y))"},
        {"(x*(z+z))/((2z)*y)", cancel, "/(*(x,1),*(1,y))"},
        // A term numerator or denominator is left to the leading-term rule.
        {"x/(x*y)", cancel, "/(x,*(x,y))"},
        {"(x+1)/(x+2)", cancel, "/(+(x,1),+(x,2))"},
        // Opposite factors give -1 over 1: terms, sums of terms, quotients with a term numerator;
        // a negated function is -1 times it, so the function itself cancels.
        {"(y*(3x))/(z*(-3x))", cancel, "/(*(y,-1),*(z,1))"},
        {"(y*(x-1-a))/(z*(1+a-x))", cancel, "/(*(y,-1),*(z,1))"},
        {"(y*(x-1))/(z*(x+1))", cancel, "/(*(y,+(x,-1)),*(z,+(x,1)))"},
        {"(y*(1/2))/(z*(-1/2))", cancel, "/(*(y,-1),*(z,1))"},
        {"(y*(x/2))/(z*((-x)/2))", cancel, "/(*(y,-1),*(z,1))"},
        {"(y*sin(x))/(z*(-sin(x)))", cancel, "/(*(y,1),*(z,-1,1))"},
        {"(y*sqrt(x))/(z*(-sqrt(x)))", cancel, "/(*(y,1),*(z,-1,1))"},
        {"(y*abs(x))/(z*(-abs(x)))", cancel, "/(*(y,1),*(z,-1,1))"},
        {"(y*sin(x))/(z*(-cos(x)))", cancel, "/(*(y,k20(x)),*(z,-1,k21(x)))"},
        // Numbers of roots: opposite in value, however written, or plainly apart.
        {"(y*(sqrt(8)-3))/(z*(3-2sqrt(2)))", cancel, "/(*(y,-1),*(z,1))"},
        {"(y*(sqrt(2)-3))/(z*(3+sqrt(2)))", cancel, "/(*(y,+(k16(2,2),-3)),*(z,+(3,k16(2,2))))"},
        {"(sqrt(8)-3)/(3-2sqrt(2))", cancel, "-1"},
        {"(sqrt(8)-3)/(3+2sqrt(2))", cancel, "/(+(k16(2,8),-3),+(3,*(2,k16(2,2))))"},
        // Lone parts are compared by their simplified forms, whatever their written shapes.
        {"(x-1-a)/(1+a-x)", cancel, "-1"},
        {"(x+1)/(-x-1+y-y)", cancel, "-1"},
        {"(x/2)/((-x)/2)", cancel, "-1"},
        {"(-sin(x))/sin(x)", cancel, "-1"},
        {"(3x+0)/(-3x+0)", cancel, "-1"},
        {"(3x+0)/(x+1)", cancel, "/(+(3x,0),+(x,1))"},
        {"(x+1)/(x/2)", cancel, "/(+(x,1),/(x,2))"},
        {"(x+1)/(-x-1+y)", cancel, "/(+(x,1),+(-x,-1,y))"},
        // Powers of equal bases: the smaller exponent is taken from both.
        {"(y*sin(x)^a)/(z*sin(x)^(a-2))", cancel, "/(*(y,^(k20(x),2)),*(z,1))"},
        // Denominators of many factors: each bottom factor is matched once, also past the first
        // few.
        {"((x+1)*(x+1)*(x+2))/(a*b*c*d*e*f*g*h*j*(x+2)*(x+1))", cancel,
         "/(*(1,+(x,1),1),*(a,b,c,d,e,f,g,h,j,1,1))"},
        {"(1*1*(x+3)*1)/(a*b*c*d*e*f*g*h*j*1*(x+3)*1)", cancel,
         "/(*(1,1,1,1),*(a,b,c,d,e,f,g,h,j,1,1,1))"},
    };
    checkShapes(std::begin(cases), std::end(cases));
}

// Term leaves built directly: typed 6x^2 reads as the product of 6 and a power.
TEST(ExpressionQuotientRulesTest, LeadingTermsOfTermLeaves)
{
    using ExpressionTestSupport::product;
    using ExpressionTestSupport::quotient;
    const E x(MTerm('x', 1));
    const E fourX(MTerm(MNumber(4)) * MTerm('x', 1));
    const E sixX2(MTerm(MNumber(6)) * MTerm('x', 2));

    E e = quotient(fourX, sixX2);
    EXPECT_TRUE(e.cancelLeadingTerms());
    EXPECT_EQ(shape(e), "/(2,3x)");

    e = quotient(product({sixX2, E("y+1")}), fourX);
    EXPECT_TRUE(e.cancelLeadingTerms());
    EXPECT_EQ(shape(e), "/(*(3x,+(y,1)),2)");

    // sqrt(6)/sqrt(2): the radicands' quotient is simplified and split back, keeping the value.
    e = E("(2*sqrt(6))/(x*sqrt(2))");
    const E before(e);
    e.cancelCommonFactors();
    double a = 0.0;
    double b = 0.0;
    ASSERT_TRUE(valueAt(before, Point{{1.3, 0, 0, 0}}, a) && valueAt(e, Point{{1.3, 0, 0, 0}}, b));
    EXPECT_TRUE(sameValue(a, b));
    EXPECT_EQ(e.kind, E::Quotient);

    // -1 over a decimal beyond 32 bits is within the tolerance of 0 : 1, but no such ratio: the
    // quotient keeps its value (a multi-step equation solved to {0} from it).
    for (const char* typed : {"(-1*-283280051708588)/-25639324008588", "(-1*x)/-25639324008588",
                              "2.5/-4000000000000000"}) {
        e = E(typed);
        const E wide(e);
        e.cancelLeadingTerms();
        ASSERT_TRUE(valueAt(wide, Point{{1.3, 0, 0, 0}}, a) && valueAt(e, Point{{1.3, 0, 0, 0}}, b))
            << typed;
        EXPECT_TRUE(sameValue(a, b)) << typed << ": " << a << " became " << b;
    }
}

TEST(ExpressionQuotientRulesTest, QuotientRules)
{
    const ShapeCase cases[] = {
        {"(a/b)/c", flatten, "/(a,*(b,c))"},
        {"a/(b/c)", flatten, "/(a,/(b,c))"},
        {"x/(-2)", positive, "/(-x,2)"},
        {"(x+1)/(-1)", positive, "/(+(-x,-1),1)"},
        {"x/2", positive, "/(x,2)"},
        // Each piece is simplified: x/(2x) is 1/2 and 2y/(2x) is y/x.
        {"(x+2y+3)/(2x)", split, "+(/(1,2),/(y,x),/(3,2x))"},
        {"(x+1)/(x+2)", split, "/(+(x,1),+(x,2))"},
        // The first term factor only: the power x^2 is not a term.
        {"(4x)/(6*x^2)", leading, "/(2x,*(3,^(x,2)))"},
        {"(x+1)/(2x)", leading, "/(+(x,1),2x)"},
    };
    checkShapes(std::begin(cases), std::end(cases));
}

TEST(ExpressionQuotientRulesTest, ProductRules)
{
    const ShapeCase cases[] = {
        {"x^a*y*x^b", powers, "*(^(x,+(a,b)),y)"},
        // The merged factor is simplified to the term x^5; collapsing the product is left to the
        // caller.
        {"x^2*x^3", powers, "*(((x)^5))"},
        {"x^a*y^a", powers, "*(^(x,a),^(y,a))"},
        {"abs(x)*abs(x)*abs(x)", absolutes, "*(xx,k15(x))"},
        {"abs(x)*abs(x)", absolutes, "xx"},
        {"abs(ix)*abs(ix)", absolutes, "^(k15(ix),2)"},
        {"abs(x)*abs(y)", absolutes, "*(k15(x),k15(y))"},
        // One pair per call: the third quotient waits.
        {"(a/b)*(c/d)*(e/f)", quotients, "*(/(ac,bd),/(e,f))"},
        {"(a/b)*(c/d)", quotients, "/(ac,bd)"},
        {"3*(x/2)", absorb, "/(*(x,3),2)"},
        {"a*b*(c/d)", absorb, "/(*(c,*(a,b)),d)"},
        {"(a/b)*(c/d)", absorb, "/(ac,bd)"},
        {"a*b", absorb, "*(a,b)"},
        {"x*(a+b+c)", distribute, "+(*(x,a),*(x,b),*(x,c))"},
        {"2*x*(y+3)", distribute, "+(*(*(2,x),y),*(*(2,x),3))"},
        {"x*y", distribute, "*(x,y)"},
        // The merged root is simplified: its radicand 2 * x is the term 2x, x^5 the term x^5.
        {"sqrt(2)*sqrt(x)", roots, "k16(2,2x)"},
        {"sqrt(x)*root(3,x)", roots, "k16(6,((x)^5))"},
        {"sqrt(x)*y", roots, "*(k16(2,x),y)"},
    };
    checkShapes(std::begin(cases), std::end(cases));
}

TEST(ExpressionQuotientRulesTest, CommonDenominators)
{
    const ShapeCase cases[] = {
        // A sum that ends as one quotient is simplified whatever the code: (1y + 1x)/(xy).
        {"1/x+1/y", fractions, "/(+(y,x),xy)"},
        // The denominators share 2x, so 2x * 2 is the common one: (1*2 + 1*1)/(2x*2) = 3/(4x).
        {"1/(2x)+1/(4x)", fractions, "/(3,4x)"},
        {"1+1/x", fractions, "/(+(x,1),x)"},
        {"x+y", fractions, "+(x,y)"},
    };
    checkShapes(std::begin(cases), std::end(cases));

    E d1("2x*(x+1)");
    E d2("4x^2");
    reduceDenominators(d1, d2);
    double a = 0.0;
    double b = 0.0;
    ASSERT_TRUE(valueAt(d1 / d2, Point{{1.5, 0, 0, 0}}, a));
    EXPECT_TRUE(sameValue(a, (2 * 1.5 * 2.5) / (4 * 1.5 * 1.5)));
    ASSERT_TRUE(valueAt(d1, Point{{1.5, 0, 0, 0}}, b));
    EXPECT_TRUE(sameValue(b, 2.5)) << shape(d1);

    // A power shares its base with a plain factor: (x+1)^2 and x(x+1) are divided by x+1.
    E d3("(x+1)^2");
    E d4("x*(x+1)");
    reduceDenominators(d3, d4);
    ASSERT_TRUE(valueAt(d3, Point{{1.5, 0, 0, 0}}, a));
    EXPECT_TRUE(sameValue(a, 2.5)) << shape(d3);
    ASSERT_TRUE(valueAt(d4, Point{{1.5, 0, 0, 0}}, b));
    EXPECT_TRUE(sameValue(b, 1.5)) << shape(d4);
}

TEST(ExpressionQuotientRulesTest, AssembleQuotient)
{
    const struct
    {
        std::vector<const char*> top;
        std::vector<const char*> bottom;
        const char* expected;
    } cases[] = {
        {{}, {}, "1"},
        {{"x"}, {}, "x"},
        {{"x", "y"}, {}, "*(x,y)"},
        {{}, {"y"}, "/(1,y)"},
        {{"x", "y"}, {"a", "b"}, "/(*(x,y),*(a,b))"},
    };
    for (const auto& c : cases) {
        MNodeList top;
        MNodeList bottom;
        for (const char* t : c.top)
            top.append(new E(t));
        for (const char* t : c.bottom)
            bottom.append(new E(t));
        E e;
        e.assembleQuotient(top, bottom);
        EXPECT_EQ(shape(e), c.expected);
        EXPECT_TRUE(top.isEmpty() && bottom.isEmpty());
    }
}

TEST(ExpressionQuotientRulesTest, TypedTextOfSimplifiedProducts)
{
    const struct
    {
        const char* typed;
        int operation;
        const char* expected;
    } cases[] = {
        {"(x+1)*(x-1)", kSimplifyExpand, "xx - 1"},
        {"(x+1)*(x-1)", kSimplifyFactor, "(x + 1) (x - 1)"},
        {"x*(a+b+c)", kSimplifyExpand, "xa + xb + xc"},
        {"abs(x)*abs(x)", kSimplifyExpand, "xx"},
        {"x^a*x^b", kSimplifyExpand, "(x) ^ (a + b)"},
    };
    for (const auto& c : cases) {
        E e(c.typed);
        e.simplify(c.operation);
        EXPECT_EQ(typedText(e), c.expected) << c.typed << " under " << c.operation;
    }
}

// The quotient worker hands the simplified copies of numerator and denominator from one
// cancelling step to the next and into the tree. Quotients of sums and of quotients, nested in
// sums and products, end as they did when every copy was made afresh.
TEST(ExpressionQuotientRulesTest, TypedTextOfSimplifiedQuotients)
{
    const struct
    {
        const char* typed;
        const char* expected;
    } cases[] = {
        {"(a+(((1/2-a)/(3*x))/PI))", "(6ax*PI - 2a + 1) / (6x*PI)"},
        {"((((3^3)-(3*x))/((2+x)/(0.5*1/2)))-x)", "(-2.75x - xx + 6.75) / (2 + x)"},
        {"(x+(((PI^2)^2)/(y-(PI^3))))", "(xy - xPIII + PPIIII) / (y - PIII)"},
        {"((((7+2)*(x/0.5))/7)/(7*((7*a)/(x+3))))", "(18xx + 54x) / 343a"},
        {"ln(((1/6)/(2z/y)))", "log(e, (y / 12z))"},
        {"((((7^3)+(PI/2))/((3/7)/(1/2^2)))/(((y-PI)/(a/7))+((2^2)/(y-3))))",
         "(4802ay - 14406a + 7PI*ay - 21PI*a) / (168yy - 504y - 168PI*y + 504PI + 96a)"},
        {"(x-1)/(1-x)", "-1"},
        // Factoring rewrites the root in the denominator, so the copy made before factoring no
        // longer stands for it.
        {"((ln(z)/sqrt((3/9))))^(1/2)", "root(2, (root(2, 3) * log(e, z)))"},
    };
    for (const auto& c : cases) {
        E e(c.typed);
        e.simplify(kSimplifyExpand);
        EXPECT_EQ(typedText(e), c.expected) << c.typed;
    }
}

TEST(ExpressionQuotientRulesTest, ProductsUnderSimplifyAndFactor)
{
    const struct
    {
        const char* typed;
        int operation;
        const char* expected;
    } cases[] = {
        {"3*0*x", kSimplifyExpand, "0"},
        {"3*0*x", kSimplifyFactor, "0"},
        {"(x+1)*(x-1)", kSimplifyExpand, "+(xx,-1)"},
        {"(x+1)*(x-1)", kSimplifyFactor, "*(+(x,1),+(x,-1))"},
        {"abs(x)*abs(x)*abs(x)", kSimplifyExpand, "*(xx,k15(x))"},
        {"x^a*x^b", kSimplifyExpand, "^(x,+(a,b))"},
        {"(x/y)*(a/b)", kSimplifyExpand, "/(xa,yb)"},
        {"sqrt(x)*root(3,x)", kSimplifyExpand, "k16(6,((x)^5))"},
    };
    for (const auto& c : cases) {
        E e(c.typed);
        e.simplify(c.operation);
        EXPECT_EQ(shape(e), c.expected) << c.typed << " under " << c.operation;
    }
}

} // namespace
