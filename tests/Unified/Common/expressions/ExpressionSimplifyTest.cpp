#include "MExpression.h"
#include "MNumber.h"
#include "MTerm.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using E = MExpression;

std::string after(const char* typed, int operation)
{
    MExpression e(typed);
    e.simplify(operation);
    return e.toString().text();
}

E leaf(int n)
{
    return E(MTerm(MNumber(n)));
}

E letter(char c)
{
    return E(MTerm(c, 1));
}

E node(int kind, std::initializer_list<E> children)
{
    E e;
    e.kind = kind;
    e.term = MTerm();
    for (const E& child : children)
        e.children.append(new E(child));
    e.markChanged();
    return e;
}

// Every field a rule may set, node by node: kind, states, display codes, and the tree's text.
std::string fieldsOf(const E& e)
{
    std::string out = std::to_string(e.kind) + "/" + std::to_string(e.state) + "/" +
                      std::to_string(e.term.state()) + "/" + std::to_string(e.quotientStyle) +
                      std::to_string(e.productSignStyle) + std::to_string(e.negativeNumberStyle) +
                      std::to_string(e.imaginaryStyle) + std::to_string(e.angleUnit) + "/" +
                      std::to_string(e.extentValid) + "(";
    for (const E* child : e.children)
        out += fieldsOf(*child) + " ";
    CString text;
    e.debugText(text);
    return out + ")" + text.text();
}

// The product rules of operation 600 one by one, as the product simplifier runs them when no
// shortcut applies.
void productRulesInFull(E& e)
{
    e.simplifyChildren();
    e.flattenNested();
    if (e.kind != E::Product || (e.children.count() > 1 && e.removeZeros()))
        return;
    e.combineRootFactors(kResimplifyExpand);
    if (e.kind != E::Product)
        return;
    e.mergeAbsoluteValueFactors(kResimplifyExpand);
    if (e.kind != E::Product)
        return;
    e.flattenNested();
    e.mergeTermFactors();
    e.multiplyMatricesInProduct(kResimplifyExpand);
    e.scaleVectorInProduct(kResimplifyExpand);
    e.absorbQuotientFactor(kResimplifyExpand);
    if (e.kind != E::Product)
        return;
    e.mergePowersWithEqualBases();
    e.removeUnitFactor();
    e.collapseSingleChild();
    if (e.kind != E::Product)
        return;
    e.distributeOverSum(kResimplifyExpand, 1);
    // Term leaves all take the first place, so ordering only brings a term factor forward.
    e.moveFirstTermFactorToFront();
}

} // namespace

// A product whose factors are, or simplify to, nonzero term leaves merges them into its first
// leaf at once; the full rule sequence leaves the very same tree.
TEST(ExpressionSimplifyTest, ProductOfTermLeavesAsTheFullRules)
{
    const E typedX("x");
    const E typedY("y");
    const std::vector<std::vector<E>> products = {
        {leaf(3), typedX},
        {typedX, leaf(3)},
        {leaf(-2), typedX, typedY},
        {E(MTerm('x', 2)), E(MTerm(MNumber(3, 4, false, false)))},
        {E(MTerm(MNumber(0.5))), typedX, leaf(4)},
        {E(MTerm(MNumber(2, true))), E(MTerm(MNumber(3, true)))},
        {typedX, E(MTerm('x', -1))},
        {leaf(1), typedX},
        {typedX},
        {node(E::Sum, {leaf(2), leaf(3)}), typedX},
        {leaf(5), leaf(7)},
    };
    for (const auto& factors : products) {
        E product;
        product.kind = E::Product;
        product.term = MTerm();
        for (const E& factor : factors)
            product.children.append(new E(factor));
        product.markChanged();
        E shortcut(product);
        shortcut.simplifyNode();
        E full(product);
        productRulesInFull(full);
        full.state = E::Simplified;
        full.extentValid = 0;
        EXPECT_EQ(fieldsOf(shortcut), fieldsOf(full)) << fieldsOf(product);
    }
}

TEST(ExpressionSimplifyTest, SumsAndProductsUnderSimplify)
{
    const struct
    {
        const char* typed;
        const char* simplified;
    } cases[] = {
        {"1+1", "2"},
        {"x+x", "2x"},
        {"2x+3+5x+1", "7x + 4"},
        {"x-x", "0"},
        {"3+0+x", "3 + x"},
        {"0+0+x", "x"},
        {"x+(y+z)", "x + y + z"},
        {"2*3", "6"},
        // One term leaf mu; its text splits the letters so that they do not read as Greek mu.
        {"m*u", "m*u"},
        {"3*x*2y", "6xy"},
        {"x*1", "x"},
        // One term leaf x^2, which a term writes as repeated letters.
        {"x*x", "xx"},
        {"0*x", "0"},
        {"3*0*x", "0"},
        {"(x+1)*0", "0"},
        {"2*(x+x)", "4x"},
        {"sin(x)*2", "2 * sin(x)"},
        // Sum factors are multiplied out under 600.
        {"(a+b)*x", "xa + xb"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(after(c.typed, kSimplifyExpand), c.simplified) << c.typed;
}

// A power of a sum is multiplied out term by term; sums of finished term leaves go straight to
// term leaves, others through the product simplifier, and both read the same.
TEST(ExpressionSimplifyTest, PowersOfSumsMultipliedOut)
{
    const struct
    {
        const char* typed;
        const char* simplified;
    } cases[] = {
        {"(x+y)^3", "xxx + 3xxy + 3xyy + yyy"},
        {"(x - y)^4", "xxxx - 4xxxy + 6xxyy - 4xyyy + yyyy"},
        {"(0.5a + 2)^3", "0.125aaa + 1.5aa + 6a + 8"},
        {"(2x - 1/2)^2", "(16xx - 8x + 1) / 4"},
        {"(x+1)^2 + (x-1)^2", "2xx + 2"},
        {"(sqrt(x)+1)^2", "|x| + (2 * root(2, x)) + 1"},
        {"((2+x)^2)^2", "16 + 32x + 24xx + 8xxx + xxxx"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(after(c.typed, kSimplifyExpand), c.simplified) << c.typed;
}

TEST(ExpressionSimplifyTest, ProductsUnderFactor)
{
    const struct
    {
        const char* typed;
        const char* factored;
    } cases[] = {
        {"3*0*x", "0"},
        {"2*3", "6"},
        {"(x+1)*(x-1)*2", "2 (x + 1) (x - 1)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(after(c.typed, kSimplifyFactor), c.factored) << c.typed;
}

// Both workers leave a product's factors in one order: the term first, then roots, sums and
// logarithms, vectors last, each group in the order it had.
TEST(ExpressionSimplifyTest, ProductFactorsTakeTheirPlaces)
{
    const struct
    {
        const char* typed;
        int operation;
        const char* ordered;
    } cases[] = {
        {"ln(x)*sqrt(y)*y", kSimplifyExpand, "y * root(2, y) * log(e, x)"},
        {"ln(x)*sqrt(y)*ln(y)*sqrt(x)*3", kSimplifyExpand,
         "3 * root(2, yx) * log(e, x) * log(e, y)"},
        {"vector(1,2)*sqrt(x)*ln(y)*y", kSimplifyExpand, "y * root(2, x) * log(e, y) * <1, 2>"},
        {"(x+1)*sqrt(y)*y", kSimplifyFactor, "y * root(2, y) (x + 1)"},
        {"ln(x)*(x-1)*root(3,x)*(x+2)*y*sqrt(2)", kSimplifyFactor,
         "y * root(3, x) * root(2, 2) (x - 1) (x + 2) * log(e, x)"},
        {"vector(1,2)*sqrt(x)*ln(y)*(y+1)", kSimplifyFactor,
         "root(2, x) (y + 1) * log(e, y) * <1, 2>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(after(c.typed, c.operation), c.ordered) << c.typed;
}

// The zero rule runs on the node itself, before any tidy pass could reach it.
TEST(ExpressionSimplifyTest, ZeroFactorRuleOfBothWorkers)
{
    for (int operation : {kSimplifyExpand, kSimplifyFactor}) {
        E product = node(E::Product, {leaf(3), leaf(0), letter('x')});
        if (operation == kSimplifyExpand)
            product.simplifyNode();
        else
            product.factorNode();
        EXPECT_TRUE(product.equalsInteger(0)) << operation;
    }
}

// A zero factor found below the sum is collected with the sum's own zero and dropped; a sum of
// the single number 0 is that number.
TEST(ExpressionSimplifyTest, ZeroTermsOfSums)
{
    E sum = node(E::Sum, {letter('x'), node(E::Product, {letter('y'), leaf(0)}), leaf(0)});
    sum.simplifyNode();
    EXPECT_EQ(std::string(sum.toString().text()), "x");

    E zero = node(E::Sum, {leaf(0)});
    zero.simplifyNode();
    EXPECT_TRUE(zero.equalsInteger(0));
}

TEST(ExpressionSimplifyTest, InvalidChildMakesTheWholeNodeInvalid)
{
    E bad;
    bad.reset();
    for (int kind : {int(E::Sum), int(E::Product)}) {
        E e = node(kind, {letter('x'), bad, letter('y')});
        e.simplifyNode();
        EXPECT_EQ(e.kind, E::Invalid) << kind;
        EXPECT_EQ(e.children.count(), 0) << kind;
    }
}

// The merged root is checked by value: its radicand stays the product 2 * x until roots simplify
// their radicands.
TEST(ExpressionSimplifyTest, RootFactorsOfEqualIndexMerge)
{
    const E expected("sqrt(2x)");
    for (int operation : {kResimplifyExpand, kResimplifyFactor}) {
        E product("sqrt(2)*sqrt(x)");
        ASSERT_EQ(product.kind, E::Product);
        EXPECT_TRUE(product.combineRootFactors(operation));
        ASSERT_EQ(product.kind, E::Root) << operation;
        EXPECT_TRUE(product.isEqual(expected)) << operation;
    }
    for (int operation : {kSimplifyExpand, kSimplifyFactor}) {
        E product("x*sqrt(2)*y*sqrt(x)*sqrt(3)");
        product.simplify(operation);
        ASSERT_EQ(product.kind, E::Product) << operation;
        ASSERT_EQ(product.children.count(), 2) << operation;
        EXPECT_TRUE(product.children.at(0)->isEqual(E("xy"))) << operation;
        EXPECT_TRUE(product.children.at(1)->isEqual(E("sqrt(6x)"))) << operation;
    }
    // Different indices over different radicands stay two roots.
    E mixed("sqrt(2)*root(3, x)");
    mixed.simplify(kSimplifyExpand);
    EXPECT_EQ(mixed.kind, E::Product);
    EXPECT_EQ(mixed.children.count(), 2);

    // A single root, and a node that is not a product, are left alone.
    E single("2*sqrt(x)");
    const std::string before = single.toString().text();
    EXPECT_TRUE(single.combineRootFactors(kResimplifyExpand));
    EXPECT_EQ(std::string(single.toString().text()), before);
    E sum("sqrt(2)+sqrt(x)");
    EXPECT_FALSE(sum.combineRootFactors(kResimplifyExpand));
}
