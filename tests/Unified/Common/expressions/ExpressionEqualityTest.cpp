// Equality in value of expressions, the containment search and variable counting built on it,
// and the expression fingerprint that generators compare before the full equality.
#include "MExpression.h"
#include "MExpressionRuleSupport.h"
#include "MNumber.h"
#include "RandomNumbers.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace {

using E = MExpression;

E num(int value)
{
    return E(value);
}

E letter(char c, int exponent = 1)
{
    return E(MTerm(c, exponent));
}

E term(int coefficient, char c, int exponent = 1)
{
    return E(MTerm(MNumber(coefficient), MVariable(c, exponent)));
}

E pi()
{
    return E(MTerm(int(SymbolPi), 1, 1));
}

E node(int kind, const E& a, const E& b)
{
    return E(kind, new E(a), new E(b));
}

E unary(int kind, const E& a)
{
    return E(kind, new E(a), nullptr);
}

E withChild(E parent, const E& child)
{
    parent.children.append(new E(child));
    return parent;
}

// One flat node over the operands, as the simplifier leaves sums and products.
E flat(int kind, std::initializer_list<E> operands)
{
    E result(kind, nullptr, nullptr);
    for (const E& operand : operands)
        result.children.append(new E(operand));
    return result;
}

E invalid()
{
    E e;
    e.kind = E::Invalid;
    e.state = E::NotSimplified;
    return e;
}

// The tree as the algebra leaves it: every node simplified.
E simplified(E e)
{
    e.setState(E::Simplified, 1);
    return e;
}

// Whether operation 600 turns the expression into the target. Cases whose equality rests on a
// rewrite check this first and are skipped while the rewrite is not available.
bool simplifiesTo(E expression, const E& target)
{
    expression.simplify(kSimplifyExpand);
    return expression.isIdentical(target);
}

// lim x->a of f, from the side (-1 left, 1 right; 0 for no fourth child).
E limit(int side)
{
    E result = withChild(node(E::Limit, letter('x'), num(2)), letter('x', 2));
    if (side != 0)
        result = withChild(result, num(side));
    return result;
}

TEST(ExpressionEquality, TermLeavesCompareAsTerms)
{
    EXPECT_TRUE(term(2, 'x').isEqual(term(2, 'x')));
    EXPECT_FALSE(term(2, 'x').isEqual(term(3, 'x')));
    EXPECT_FALSE(term(2, 'x').isEqual(term(2, 'y')));
    // Factors are a multiset: x y and y x are the same term.
    const E xy(MTerm('x', 1) * MTerm('y', 1));
    const E yx(MTerm('y', 1) * MTerm('x', 1));
    EXPECT_TRUE(xy.isEqual(yx));
    // A fraction coefficient and the decimal of the same value.
    EXPECT_TRUE(E(MNumber(1, 2, false, false)).isEqual(E(0.5)));
    EXPECT_TRUE(E(0.5).isNotEqual(E(MNumber(1, 3, false, false))));
}

// Term leaves are identical exactly when their terms are equal, whether or not the terms are
// simplified yet (the comparison reads simplified terms in place).
TEST(ExpressionEquality, IdenticalTermLeavesFollowTermEquality)
{
    const MTerm x('x', 1);
    const MTerm y('y', 1);
    const MTerm half(MNumber(1, 2, false, false), MVariable('x', 1));
    const struct
    {
        MTerm a;
        MTerm b;
        bool identical;
    } cases[] = {
        {MTerm(MNumber(2), MVariable('x', 1)), MTerm(MNumber(2), MVariable('x', 1)), true},
        {MTerm(MNumber(2), MVariable('x', 1)), MTerm(MNumber(3), MVariable('x', 1)), false},
        {MTerm(MNumber(2), MVariable('x', 1)), MTerm(MNumber(2), MVariable('y', 1)), false},
        {MTerm(MNumber(2), MVariable('x', 1)), MTerm(MNumber(2), MVariable('x', 2)), false},
        {MTerm(MNumber(2)), MTerm(MNumber(2)), true},
        {MTerm(MNumber(2)), MTerm(MNumber(2, true)), false},
        {MTerm(MNumber(2, true)), MTerm(MNumber(2, true)), true},
        {x * y, y * x, true},
        {x * y, x * y, true},
        {x * MTerm('y', 2), MTerm('x', 2) * y, false},
        {x * MTerm('y', 2), MTerm('y', 2) * x, true},
        {x * y, x, false},
        {x * x, MTerm('x', 2), true},
        {half, MTerm(MNumber(0.5), MVariable('x', 1)), true},
        {half, MTerm(MNumber(1, 3, false, false), MVariable('x', 1)), false},
    };
    for (const auto& c : cases) {
        for (const bool simplifyFirst : {false, true}) {
            MTerm a = c.a;
            MTerm b = c.b;
            if (simplifyFirst) {
                a.simplify(kSimplifySimplest);
                b.simplify(kSimplifySimplest);
            }
            EXPECT_EQ(E(a).isIdentical(E(b)), c.identical)
                << a.text(1).text() << " | " << b.text(1).text() << " " << simplifyFirst;
            EXPECT_EQ(a == b, c.identical) << a.text(1).text() << " | " << b.text(1).text();
        }
    }
}

TEST(ExpressionEquality, SumsAndProductsMatchUnordered)
{
    const struct
    {
        const char* name;
        E a;
        E b;
        bool equal;
    } cases[] = {
        {"x + 1, 1 + x", letter('x') + num(1), num(1) + letter('x'), true},
        {"x + y + 1, 1 + y + x", flat(E::Sum, {letter('x'), letter('y'), num(1)}),
         flat(E::Sum, {num(1), letter('y'), letter('x')}), true},
        {"2xy, y2x", flat(E::Product, {num(2), letter('x'), letter('y')}),
         flat(E::Product, {letter('y'), num(2), letter('x')}), true},
        {"x*sin x, sin x*x", letter('x') * unary(E::Sine, letter('x')),
         unary(E::Sine, letter('x')) * letter('x'), true},
        // Each child is matched once: x + x + 1 is not x + 1 + 1.
        {"x + x + 1, x + 1 + 1", flat(E::Sum, {letter('x'), letter('x'), num(1)}),
         flat(E::Sum, {letter('x'), num(1), num(1)}), false},
        {"x + y + 1, x + y", flat(E::Sum, {letter('x'), letter('y'), num(1)}),
         letter('x') + letter('y'), false},
        {"x + 1, x + 2", letter('x') + num(1), letter('x') + num(2), false},
        {"x + 1, x*1", letter('x') + num(1), letter('x') * num(1), false},
    };
    for (const auto& c : cases) {
        // Simplified trees are compared node by node; built trees go through simplified copies.
        EXPECT_EQ(simplified(c.a).isEqual(simplified(c.b)), c.equal) << c.name;
        EXPECT_EQ(simplified(c.b).isEqual(simplified(c.a)), c.equal) << c.name;
    }
}

// Sums longer than the few operands most have: x + 2x^2 + ... + 20x^20 against its reverse, and
// against the reverse with x repeated in place of 20x^20.
TEST(ExpressionEquality, LongSumsMatchUnordered)
{
    E forward(E::Sum, nullptr, nullptr);
    E backward(E::Sum, nullptr, nullptr);
    E repeated(E::Sum, nullptr, nullptr);
    const int count = 20;
    for (int i = 1; i <= count; ++i) {
        forward.children.append(new E(term(i, 'x', i)));
        backward.children.append(new E(term(count + 1 - i, 'x', count + 1 - i)));
        const int k = i == 1 ? 1 : count + 1 - i;
        repeated.children.append(new E(term(k, 'x', k)));
    }
    EXPECT_TRUE(simplified(forward).isEqual(simplified(backward)));
    EXPECT_FALSE(simplified(forward).isEqual(simplified(repeated)));
    EXPECT_FALSE(simplified(repeated).isEqual(simplified(forward)));
}

TEST(ExpressionEquality, OrderedOperandsMatchInOrder)
{
    EXPECT_TRUE(
        simplified(letter('x') / letter('y')).isEqual(simplified(letter('x') / letter('y'))));
    EXPECT_FALSE(
        simplified(letter('x') / letter('y')).isEqual(simplified(letter('y') / letter('x'))));
    EXPECT_FALSE(
        simplified(letter('x') ^ letter('y')).isEqual(simplified(letter('y') ^ letter('x'))));
    EXPECT_FALSE(
        simplified(unary(E::Sine, letter('x'))).isEqual(simplified(unary(E::Cosine, letter('x')))));
    EXPECT_FALSE(simplified(node(E::Root, num(2), letter('x')))
                     .isEqual(simplified(node(E::Root, num(3), letter('x')))));
    EXPECT_TRUE(simplified(node(E::Logarithm, num(2), letter('x')))
                    .isEqual(simplified(node(E::Logarithm, num(2), letter('x')))));
    EXPECT_FALSE(simplified(unary(E::AbsoluteValue, letter('x')))
                     .isEqual(simplified(unary(E::AbsoluteValue, letter('y')))));
    // Inside an ordered node the children still compare in value: |x + 1| and |1 + x|.
    EXPECT_TRUE(simplified(unary(E::AbsoluteValue, letter('x') + num(1)))
                    .isEqual(simplified(unary(E::AbsoluteValue, num(1) + letter('x')))));
}

TEST(ExpressionEquality, PowersOfConstantsCompareByValue)
{
    EXPECT_TRUE((num(2) ^ num(3)).isEqual(num(4) ^ (num(3) / num(2))));
    EXPECT_TRUE(simplified(num(2) ^ num(3)).isEqual(simplified(num(4) ^ (num(3) / num(2)))));
    EXPECT_FALSE((num(2) ^ num(3)).isEqual(num(3) ^ num(2)));
    // e and pi are constants here.
    EXPECT_TRUE((pi() ^ num(2)).isEqual((pi() ^ num(4)) ^ (num(1) / num(2))));
    // Powers without a value are not equal by value, only when identical.
    EXPECT_FALSE((num(-8) ^ (num(1) / num(2))).isEqual(num(-4) ^ (num(1) / num(2))));
    EXPECT_TRUE((num(-8) ^ (num(1) / num(2))).isEqual(num(-8) ^ (num(1) / num(2))));
}

TEST(ExpressionEquality, CombinationsOfComplementaryChoice)
{
    const E n = letter('n');
    // C(n, n - 2) against C(n, 2): n - 2 is compared with the difference n - 2 built from B.
    EXPECT_TRUE(simplified(node(E::Combinations, n, n - num(2)))
                    .isEqual(simplified(node(E::Combinations, n, num(2)))));
    EXPECT_FALSE(simplified(node(E::Combinations, n, num(3)))
                     .isEqual(simplified(node(E::Combinations, n, num(2)))));
    EXPECT_FALSE(simplified(node(E::Combinations, letter('m'), num(2)))
                     .isEqual(simplified(node(E::Combinations, n, num(2)))));
    // Permutations have no such symmetry.
    EXPECT_FALSE(simplified(node(E::Permutations, n, n - num(2)))
                     .isEqual(simplified(node(E::Permutations, n, num(2)))));
    EXPECT_FALSE(simplified(node(E::Permutations, n, num(2)))
                     .isEqual(simplified(node(E::Permutations, n, n - num(2)))));

    // The other direction needs n - (n - 2) to become 2.
    ASSERT_TRUE(simplifiesTo(n - (n - num(2)), num(2)));
    EXPECT_TRUE(simplified(node(E::Combinations, n, num(2)))
                    .isEqual(simplified(node(E::Combinations, n, n - num(2)))));
}

TEST(ExpressionEquality, LimitsNeedTheSameSide)
{
    EXPECT_TRUE(simplified(limit(-1)).isEqual(simplified(limit(-1))));
    EXPECT_TRUE(simplified(limit(0)).isEqual(simplified(limit(0))));
    EXPECT_FALSE(simplified(limit(-1)).isEqual(simplified(limit(1))));
    // Three children against four: the child counts differ.
    EXPECT_FALSE(simplified(limit(0)).isEqual(simplified(limit(1))));
    // A fourth child that is neither -1 nor 1 is two-sided, but the counts still differ.
    EXPECT_FALSE(simplified(limit(0)).isEqual(simplified(withChild(limit(0), num(0)))));
    EXPECT_TRUE(simplified(withChild(limit(0), num(0))).limitSidesMatch(limit(0)));
    EXPECT_FALSE(limit(1).limitSidesMatch(limit(0)));

    E otherFunction = node(E::Limit, letter('x'), num(2));
    otherFunction = withChild(withChild(otherFunction, letter('x', 3)), num(-1));
    EXPECT_FALSE(simplified(limit(-1)).isEqual(simplified(otherFunction)));
}

TEST(ExpressionEquality, LagrangeDerivativesCompareTheVariableOnlyWhenBothHaveOne)
{
    const E f = letter('f');
    const E bare = node(E::LagrangeDerivative, num(1), f);
    const E withX = withChild(bare, letter('x'));
    const E withY = withChild(bare, letter('y'));
    EXPECT_TRUE(simplified(bare).isEqual(simplified(withX)));
    EXPECT_TRUE(simplified(withX).isEqual(simplified(bare)));
    EXPECT_TRUE(simplified(withX).isEqual(simplified(withX)));
    EXPECT_FALSE(simplified(withX).isEqual(simplified(withY)));
    EXPECT_FALSE(simplified(bare).isEqual(simplified(node(E::LagrangeDerivative, num(2), f))));
    EXPECT_FALSE(
        simplified(bare).isEqual(simplified(node(E::LagrangeDerivative, num(1), letter('g')))));
}

TEST(ExpressionEquality, InvalidNodesEqualNothing)
{
    const E bad = invalid();
    EXPECT_FALSE(bad.isEqual(bad));
    EXPECT_FALSE(bad.isEqual(invalid()));
    EXPECT_FALSE(bad.isEqual(num(0)));
    EXPECT_FALSE(num(0).isEqual(bad));
    EXPECT_TRUE(bad.isNotEqual(bad));
    // An invalid child makes two otherwise identical trees unequal.
    EXPECT_FALSE(simplified(letter('x') + bad).isEqual(simplified(letter('x') + bad)));
    // Content nodes without their object compare unequal as well.
    const E matrix(E::MatrixNode, nullptr, nullptr);
    EXPECT_FALSE(simplified(matrix).isEqual(simplified(matrix)));
}

TEST(ExpressionEquality, ComparingLeavesBothTreesUnchanged)
{
    const E a = term(2, 'x') + term(3, 'x');
    const E b = num(1) + letter('x');
    E copyA(a);
    E copyB(b);
    copyA.isEqual(copyB);
    copyB.isEqual(copyA);
    EXPECT_TRUE(copyA.isIdentical(a));
    EXPECT_TRUE(copyB.isIdentical(b));
    EXPECT_EQ(copyA.state, E::NotSimplified);
    EXPECT_EQ(copyA.children.at(0)->state, a.children.at(0)->state);
}

TEST(ExpressionEquality, UnsimplifiedTreesCompareThroughSimplifiedCopies)
{
    // Built trees are not simplified; equal structure needs no rewrite.
    EXPECT_TRUE((letter('x') + num(1)).isEqual(num(1) + letter('x')));
    EXPECT_FALSE((letter('x') + num(1)).isEqual(letter('x') + num(2)));

    // 2x + 3x equals 5x once like terms are collected.
    const E sum = term(2, 'x') + term(3, 'x');
    ASSERT_TRUE(simplifiesTo(sum, term(5, 'x')));
    EXPECT_TRUE(sum.isEqual(term(5, 'x')));
    EXPECT_TRUE(E(term(5, 'x')).isEqual(sum));
    EXPECT_FALSE(sum.isEqual(term(6, 'x')));
}

// A simplified sum whose operands are not: each operand meets the other side's operands through
// simplified copies, every operand matched once.
TEST(ExpressionEquality, SimplifiedSumsMatchOperandsNotYetSimplified)
{
    const E fiveX = term(2, 'x') + term(3, 'x');
    const E twoX = letter('x') + letter('x');
    const auto outer = [](std::initializer_list<E> operands) {
        E sum = flat(E::Sum, operands);
        sum.state = E::Simplified;
        return sum;
    };
    const struct
    {
        const char* name;
        E a;
        E b;
        bool equal;
    } cases[] = {
        {"(2x+3x) + 1, 1 + 5x", outer({fiveX, num(1)}), outer({num(1), term(5, 'x')}), true},
        {"(2x+3x) + (x+x), 2x + 5x", outer({fiveX, twoX}), outer({term(2, 'x'), term(5, 'x')}),
         true},
        {"(2x+3x) + (2x+3x), 5x + 5x", outer({fiveX, fiveX}), outer({term(5, 'x'), term(5, 'x')}),
         true},
        {"(2x+3x) + (2x+3x), 5x + 6x", outer({fiveX, fiveX}), outer({term(5, 'x'), term(6, 'x')}),
         false},
        {"(x+x) + 1, 2x + 2", outer({twoX, num(1)}), outer({term(2, 'x'), num(2)}), false},
        {"(x+x) + (2x+3x), (2x+3x) + (x+x)", outer({twoX, fiveX}), outer({fiveX, twoX}), true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.a.isEqual(c.b), c.equal) << c.name;
        EXPECT_EQ(c.b.isEqual(c.a), c.equal) << c.name;
    }
    // The operands were compared through copies: they are as they were.
    E kept = outer({fiveX, twoX});
    outer({term(2, 'x'), term(5, 'x')}).isEqual(kept);
    EXPECT_TRUE(kept.children.at(0)->isIdentical(fiveX));
    EXPECT_EQ(kept.children.at(0)->state, E::NotSimplified);
}

// Function nodes of two trees are paired by value, also when not simplified.
TEST(ExpressionEquality, FunctionNodesArePairedByValue)
{
    const E sinFiveX = unary(E::Sine, term(2, 'x') + term(3, 'x'));
    const E sinTwoX = unary(E::Sine, letter('x') + letter('x'));
    const struct
    {
        const char* name;
        E a;
        E b;
        bool different;
    } cases[] = {
        {"sin(2x+3x) y, sin(5x) z", sinFiveX * letter('y'),
         unary(E::Sine, term(5, 'x')) * letter('z'), false},
        {"sin(x+x), cos(2x)", sinTwoX, unary(E::Cosine, term(2, 'x')), true},
        {"sin x + sin(x+x), sin 2x + sin x", unary(E::Sine, letter('x')) + sinTwoX,
         unary(E::Sine, term(2, 'x')) + unary(E::Sine, letter('x')), false},
        {"sin x + sin x, sin x + sin(x+x)",
         unary(E::Sine, letter('x')) + unary(E::Sine, letter('x')),
         unary(E::Sine, letter('x')) + sinTwoX, true},
        {"x + 1, 2x", letter('x') + num(1), term(2, 'x'), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(haveDifferentFunctionNodes(c.a, c.b), c.different) << c.name;
        EXPECT_EQ(haveDifferentFunctionNodes(c.b, c.a), c.different) << c.name;
    }
}

// Roots a numerator holds after factoring are paired as the full equality pairs them, through
// the simplified copy each would make: whole radicands square-free or not, 0 and 1, letters,
// each root simplified, factored or neither, in sums of products as the like-terms rule meets
// them.
TEST(ExpressionEquality, FactoredRootsArePairedAsByEquality)
{
    const auto randomRoot = []() {
        // Half of them as a rationalised numerator holds them: square roots of square-free
        // whole numbers, factored or simplified.
        if (percentChance(50)) {
            static const int squareFree[] = {2, 3, 5, 6, 7};
            E root = node(E::Root, num(2), num(squareFree[randomInt(0, 4)]));
            root.setState(percentChance(50) ? E::Factored : E::Simplified, 1);
            return root;
        }
        // Few radicands, so that roots equal in value but not in shape meet often:
        // root(4, 4) = sqrt 2, root(4, 9) = sqrt 3, sqrt 12 = 2 sqrt 3.
        static const int radicands[] = {0, 1, 2, 3, 4, 6, 8, 9, 12, 16, 27};
        const int k = randomInt(2, 4);
        E radicand =
            percentChance(15) ? term(randomInt(1, 3), 'x') : num(radicands[randomInt(0, 10)]);
        E root = node(E::Root, num(k), radicand);
        const int state = randomInt(0, 2);
        if (state == 1)
            root.setState(E::Simplified, 1);
        else if (state == 2)
            root.setState(E::Factored, 1);
        return root;
    };
    const auto randomSide = [&]() {
        E side = num(randomInt(1, 5)) * randomRoot();
        for (int extra = randomInt(0, 2); extra > 0; --extra)
            side = side * randomRoot();
        return side;
    };
    // What haveDifferentFunctionNodes answers, by isEqual on every pair of function nodes.
    const auto different = [](const E& a, const E& b) {
        std::vector<const E*> left;
        std::vector<const E*> right;
        a.collectFunctionNodes(left);
        b.collectFunctionNodes(right);
        const auto unpaired = [](const std::vector<const E*>& from,
                                 const std::vector<const E*>& in) {
            for (const E* x : from) {
                bool paired = false;
                for (const E* y : in)
                    paired = paired || (y->kind == x->kind && y->isEqual(*x));
                if (!paired)
                    return true;
            }
            return false;
        };
        return unpaired(left, right) || unpaired(right, left);
    };
    for (quint32 seed = 1; seed <= 3000; ++seed) {
        threadSrand(seed);
        const E a = randomSide();
        const E b = percentChance(30) ? a : randomSide();
        CString text;
        a.debugText(text);
        CString other;
        b.debugText(other);
        ASSERT_EQ(haveDifferentFunctionNodes(a, b), different(a, b))
            << "seed " << seed << ": " << text.text() << " ; " << other.text();
    }
}

// The rules' quick test against a number answers what the full equality answers.
TEST(ExpressionEquality, QuickNumberTestAgreesWithEquality)
{
    const E repeatedLetter(MTerm("xx"));
    E notSimplifiedOne(MTerm(MNumber(1)));
    notSimplifiedOne.term.setSimplified(0);
    const E nodes[] = {
        num(0),
        num(1),
        num(-1),
        num(2),
        E(MTerm(MNumber(1, true))),
        E(MTerm(MNumber(0, true))),
        letter('x'),
        term(2, 'x'),
        E(1.0),
        E(0.5),
        E(MTerm(MNumber(2, 2, false, false))),
        repeatedLetter,
        notSimplifiedOne,
        num(0) + num(1),
        simplified(letter('x') + num(1)),
        node(E::Power, num(1), num(5)),
        node(E::Power, num(2), num(0)),
        simplified(node(E::Power, letter('x'), num(0))),
        node(E::Root, num(2), num(4)),
        node(E::Root, num(2), num(1)),
        invalid(),
    };
    for (const E& n : nodes) {
        for (int value : {0, 1, -1, 2}) {
            EXPECT_EQ(ExpressionRules::equalsNumber(n, value), n.isEqual(E(value)))
                << n.toString().text() << " against " << value;
        }
    }
}

// Numbers told apart by value are never equal once simplified, nor is one equal to the other's
// opposite when so asked: random sums of integer multiples of roots, drawn from few radicands so
// that many pairs do agree in value (sqrt(8) and 2 sqrt(2), root(3, 8) and 2).
TEST(ExpressionEquality, NumbersThatDifferInValueNeverCompareEqual)
{
    using ExpressionRules::ValueSigns;
    const auto randomNumber = [] {
        E sum(E::Sum, nullptr, nullptr);
        for (int k = randomInt(1, 2); k > 0; --k) {
            int c = randomInt(-3, 3);
            if (c == 0)
                c = 1;
            if (percentChance(30)) {
                sum.children.append(new E(c));
                continue;
            }
            const E root = node(E::Root, num(randomInt(2, 3)), num(randomInt(1, 12)));
            sum.children.append(new E(c == 1 ? root : num(c) * root));
        }
        if (sum.children.count() == 1)
            return E(*sum.children.at(0));
        return sum;
    };
    for (quint32 seed : {3u, 17u, 2026u}) {
        threadSrand(seed);
        int apart = 0;
        int equal = 0;
        for (int round = 0; round < 400; ++round) {
            const E a = randomNumber();
            const E b = randomNumber();
            for (bool opposite : {false, true}) {
                E left = opposite ? num(-1) * a : a;
                left.simplify(kSimplifyExpand);
                const E right = simplified(b);
                const bool same = left.isEqual(right);
                const bool differ = ExpressionRules::differInValue(
                    a, b, opposite ? ValueSigns::Opposite : ValueSigns::AsIs);
                equal += same ? 1 : 0;
                apart += differ ? 1 : 0;
                EXPECT_FALSE(differ && same)
                    << "seed " << seed << ": " << a.toString().text()
                    << (opposite ? " negated" : "") << " against " << b.toString().text();
            }
        }
        // Both answers are met: the pairs told apart, and the pairs equal in value.
        EXPECT_GT(apart, 0) << "seed " << seed;
        EXPECT_GT(equal, 0) << "seed " << seed;
    }
    // Letters and functions are never told apart: their values are not read.
    EXPECT_FALSE(ExpressionRules::differInValue(letter('x'), num(2), ValueSigns::Both));
    EXPECT_FALSE(ExpressionRules::differInValue(unary(E::Sine, num(1)), num(2), ValueSigns::Both));
    EXPECT_FALSE(ExpressionRules::differInValue(node(E::Root, num(2), letter('x')), num(2),
                                                ValueSigns::Both));
}

TEST(ExpressionEquality, QuotientOfNumbersEqualsTheFraction)
{
    const E quotient = num(1) / num(2);
    const E half(MNumber(1, 2, false, false));
    // The simplifier keeps 1/2 a quotient (a fraction coefficient even becomes one), so the two
    // are equal in value only.
    EXPECT_TRUE(quotient.isEqual(half));
    EXPECT_TRUE(half.isEqual(quotient));
}

TEST(ExpressionContainsValue, FindsEqualSubtreesAndDividingTerms)
{
    const E sine = unary(E::Sine, letter('x'));
    const E tree = simplified(term(3, 'x', 2) + sine * num(2));
    EXPECT_TRUE(tree.containsValue(simplified(sine)));
    EXPECT_TRUE(tree.containsValue(letter('x')));    // 3x^2 holds x
    EXPECT_TRUE(tree.containsValue(letter('x', 2))); // and x^2
    EXPECT_FALSE(tree.containsValue(letter('x', 3)));
    EXPECT_FALSE(tree.containsValue(letter('y')));
    EXPECT_FALSE(tree.containsValue(simplified(unary(E::Cosine, letter('x')))));
    EXPECT_TRUE(tree.containsValue(tree));
    // A term holds every product of its factors.
    const E xy(MTerm('x', 1) * MTerm('y', 2));
    EXPECT_TRUE(xy.containsValue(E(MTerm('y', 1) * MTerm('x', 1))));
    EXPECT_FALSE(xy.containsValue(E(MTerm('y', 1) * MTerm('z', 1))));
}

TEST(ExpressionVariables, CountsDistinctVariablesOfNonZeroTerms)
{
    const E exPlusPi = letter('e') * letter('x') + pi();
    EXPECT_EQ(exPlusPi.countVariables(1, 1), 1);
    EXPECT_EQ(exPlusPi.countVariables(0, 0), 3);
    EXPECT_EQ(exPlusPi.countVariables(1, 0), 2);
    EXPECT_EQ(exPlusPi.countVariables(0, 1), 2);

    // Each variable once, however often and with whatever exponent it occurs.
    EXPECT_EQ((letter('x', 2) + term(3, 'x') + letter('x') * letter('y')).countVariables(1, 1), 2);
    // A zero term shows no variable.
    EXPECT_EQ((term(0, 'y') + letter('x')).countVariables(1, 1), 1);
    EXPECT_EQ(num(5).countVariables(0, 0), 0);
    // Variables inside functions count; content nodes contribute nothing.
    EXPECT_EQ(
        (unary(E::Sine, letter('t')) + E(E::MatrixNode, nullptr, nullptr)).countVariables(1, 1), 1);

    MVariableList list;
    (letter('y') + letter('x', 2) + letter('y', 3)).collectVariables(list);
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.factorAt(0).symbol, 'y');
    EXPECT_EQ(list.factorAt(1).symbol, 'x');
}

// ---- Fingerprint ----

quint32 rotr1(quint32 h)
{
    return (h >> 1) | (h << 31);
}

TEST(ExpressionFingerprint, OrderMattersOnlyForOrderedOperands)
{
    const E x = letter('x');
    const E y = letter('y');
    EXPECT_EQ((x + num(1)).hashValue(), (num(1) + x).hashValue());
    EXPECT_NE((x - num(1)).hashValue(), (num(1) - x).hashValue());
    EXPECT_EQ((x * num(2)).hashValue(), (num(2) * x).hashValue());
    EXPECT_NE((x / num(2)).hashValue(), (num(2) / x).hashValue());
    EXPECT_NE((x ^ num(3)).hashValue(), (num(3) ^ x).hashValue());
    // Term fingerprints do not see which letter a factor is (x^2 and y^2 agree), so x/y and y/x
    // cannot be told apart; different exponents can.
    EXPECT_EQ((x / y).hashValue(), (y / x).hashValue());
    EXPECT_NE((letter('x', 2) / y).hashValue(), (y / letter('x', 2)).hashValue());
    // Nested sums are flattened first.
    EXPECT_EQ((x + (y + num(2))).hashValue(), ((x + y) + num(2)).hashValue());
    EXPECT_EQ((x * (y * num(2))).hashValue(), (num(2) * (x * y)).hashValue());
}

TEST(ExpressionFingerprint, NoSimplificationIsMade)
{
    EXPECT_NE((num(2) / num(4)).hashValue(), (num(1) / num(2)).hashValue());
    // As term leaves, 0.5 and 1/2 have the same value and so the same fingerprint.
    EXPECT_EQ(E(0.5).hashValue(), E(MNumber(1, 2, false, false)).hashValue());
}

TEST(ExpressionFingerprint, FormulaByKind)
{
    const E x = letter('x');
    const quint32 leaf = 31u * 31u * 31u * x.term.hashValue();
    EXPECT_EQ(quint32(x.hashValue()), leaf);

    // sin x: one operand, times 1.
    EXPECT_EQ(quint32(unary(E::Sine, x).hashValue()), 59u * 59u * 59u * leaf);

    // x^2: operand 0, rotated right by one bit, then operand 1 times 2.
    const quint32 two = quint32(num(2).hashValue());
    const quint32 power = rotr1(1u * leaf) ^ (2u * two);
    EXPECT_EQ(quint32((x ^ num(2)).hashValue()), 29u * 29u * 29u * power);

    // A sum adds its children's fingerprints, wrapping.
    const quint32 sum = leaf + two;
    EXPECT_EQ(quint32((x + num(2)).hashValue()), 17u * 17u * 17u * sum);

    // A sum of one child: the child's body with the sum's multiplier.
    const E single(E::Sum, new E(x), nullptr);
    EXPECT_EQ(quint32(single.hashValue()), 17u * 17u * 17u * x.term.hashValue());
}

TEST(ExpressionFingerprint, InvalidNodeGivesFixedPattern)
{
    EXPECT_EQ(quint32(invalid().hashValue()), 0xF0F0F0F0u);
    E withChildren = invalid();
    withChildren.children.append(new E(letter('x')));
    EXPECT_EQ(quint32(withChildren.hashValue()), 0xF0F0F0F0u);
    // An invalid child just contributes its pattern.
    const quint32 expected = 17u * 17u * 17u * (0xF0F0F0F0u + quint32(num(1).hashValue()));
    EXPECT_EQ(quint32((invalid() + num(1)).hashValue()), expected);
}

TEST(ExpressionFingerprint, LeavesTheExpressionUnchanged)
{
    const E nested = letter('x') + (letter('y') + num(2));
    E copy(nested);
    copy.hashValue();
    EXPECT_TRUE(copy.isIdentical(nested));
    EXPECT_EQ(copy.children.count(), 2);
}

} // namespace
