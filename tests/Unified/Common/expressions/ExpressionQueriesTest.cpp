// Expression tree queries and walkers: validity, kinds, numbers and signs, variables, structure,
// the random walkers and the factor orderings of products.
#include "MExpression.h"
#include "MMathObject.h"
#include "MNumber.h"
#include "RandomNumbers.h"

#include <gtest/gtest.h>

namespace {

// The exponent defaults to 1, so letter('x') is the plain leaf x. The letter 'e' is built the same
// way, yet several queries below treat it as a constant and not as a variable.
MExpression letter(char c, int exponent = 1)
{
    return MExpression(MTerm(c, exponent));
}

// Both operands are copied to the heap, so callers may pass temporaries and use one operand in
// several trees. Later changes to the caller's operand do not reach the tree. Plain integers
// convert, which is why node(kind, 1, 2) works.
MExpression node(int kind, const MExpression& a, const MExpression& b)
{
    return MExpression(kind, new MExpression(a), new MExpression(b));
}

MExpression unary(int kind, const MExpression& a)
{
    // The null second operand adds no child. The factor tests rely on the same rule when they
    // start from a product with two null operands and append to it.
    return MExpression(kind, new MExpression(a), nullptr);
}

MExpression pi()
{
    return MExpression(MTerm(int(SymbolPi), 1, 1));
}

MExpression invalid()
{
    MExpression e;
    // The kind is overwritten after a normal construction, so the rest of the node keeps its
    // default contents and the kind alone makes it invalid.
    e.kind = MExpression::Invalid;
    return e;
}

MExpression term(int coefficient, char c, int exponent = 1)
{
    return MExpression(MTerm(MNumber(coefficient), MVariable(c, exponent)));
}

// The letters of the product's factors in order ('#' for a non-leaf factor).
std::string factorLetters(const MExpression& product)
{
    std::string out;
    for (const MExpression* f : product.children) {
        char c = '#';
        for (char candidate = 'a'; candidate <= 'z'; ++candidate) {
            // The whole term is compared, coefficient and exponent included, so a leaf such as 2x
            // or x^2 matches no candidate and also stays '#'.
            if (f->kind == MExpression::TermLeaf && f->term == MTerm(candidate, 1))
                c = candidate;
        }
        // The capital Q cannot clash with the lowercase candidates, so a result like "QQx" reads
        // without doubt as two quotients and then the letter x.
        if (f->kind == MExpression::Quotient)
            c = 'Q';
        out += c;
    }
    return out;
}

} // namespace

TEST(ExpressionQueriesTest, ValidityLooksThroughTheWholeTree)
{
    EXPECT_TRUE(MExpression(3).isValid());
    EXPECT_FALSE(invalid().isValid());
    EXPECT_FALSE(invalid().isLegal());
    // A sum whose second addend is a quotient with an invalid denominator.
    const MExpression sum = node(MExpression::Sum, 1, node(MExpression::Quotient, 1, invalid()));
    // isLegal judges the node by itself: the sum is legal although a node two levels down is
    // invalid. isValid has to go down to that denominator to fail.
    EXPECT_TRUE(sum.isLegal());
    EXPECT_FALSE(sum.isValid());
    // A content node without its object is invalid.
    MExpression matrix;
    matrix.kind = MExpression::MatrixNode;
    EXPECT_FALSE(matrix.isValid());
    // Having no children does not make a sum invalid, so code that takes the first child of a
    // valid node must still check that there is one.
    EXPECT_TRUE(MExpression(MExpression::Sum, nullptr, nullptr).isValid());
}

TEST(ExpressionQueriesTest, KindSearches)
{
    // The tree is sin(x) + 2 * 3!, which puts the factorial two levels below the root.
    const MExpression tree = node(MExpression::Sum, unary(MExpression::Sine, letter('x')),
                                  node(MExpression::Product, 2, unary(MExpression::Factorial, 3)));
    EXPECT_TRUE(tree.containsKind(MExpression::Sine));
    EXPECT_TRUE(tree.containsNodeOfKind(MExpression::Factorial));
    // The searched node counts as part of its own tree, so the root's kind is found too.
    EXPECT_TRUE(tree.containsKind(MExpression::Sum));
    EXPECT_FALSE(tree.containsKind(MExpression::Root));
    EXPECT_TRUE(tree.hasChildOfKind(MExpression::Product));
    // Only direct children count here. The factorial is a grandchild, below the product, so the
    // answer is false although containsKind would find it.
    EXPECT_FALSE(tree.hasChildOfKind(MExpression::Factorial));
    EXPECT_TRUE(tree.containsFunction());
    EXPECT_FALSE(node(MExpression::Sum, 1, letter('x')).containsFunction());

    MExpression vector;
    vector.kind = MExpression::Vector2D;
    // containsFunction accepts more than isFunctionKind: a component vector passes the first and
    // fails the second, so neither can stand in for the other.
    EXPECT_TRUE(vector.containsFunction());
    EXPECT_FALSE(vector.isFunctionKind());
    EXPECT_TRUE(vector.isComponentVector());
    // The node has the vector kind but no object was attached, so the result is null. Callers
    // cannot rely on isComponentVector alone before using the pointer.
    EXPECT_EQ(vector.componentVector(), nullptr);
}

// Term subscripts are searched by containsKind only.
TEST(ExpressionQueriesTest, KindSearchEntersSubscripts)
{
    const MExpression subscript =
        node(MExpression::Sum, letter('n'), unary(MExpression::Factorial, 3));
    // The subscript n + 3! hangs on the variable inside the leaf's term and is not a child of any
    // node. That is why a search over children alone misses the factorial.
    MExpression a(MTerm(MVariable('a', 1, new MMathObject(subscript))));
    const MExpression product = node(MExpression::Product, 2, a);
    EXPECT_TRUE(product.containsKind(MExpression::Factorial));
    EXPECT_FALSE(product.containsNodeOfKind(MExpression::Factorial));
    EXPECT_FALSE(product.hasNodeKind(MExpression::Factorial));
    EXPECT_TRUE(product.hasNodeKind(MExpression::Product));
}

TEST(ExpressionQueriesTest, FunctionKindTable)
{
    // The range runs well past both ends of the table, so negative kinds and the gaps 18-19,
    // 29-33, 37 and 42-44 are checked as well.
    for (int kind = -100; kind <= 50; ++kind) {
        MExpression e;
        e.kind = kind;
        // The kinds are written as numbers, so renumbering the enumeration or adding a function
        // kind requires a matching change here.
        const bool expected = (kind >= 15 && kind <= 17) || (kind >= 20 && kind <= 28) ||
                              (kind >= 34 && kind <= 36) || (kind >= 38 && kind <= 41) ||
                              kind == 45;
        EXPECT_EQ(e.isFunctionKind(), expected) << kind;
    }
}

TEST(ExpressionQueriesTest, CollectFunctionNodesStopsAtTheFirstFunction)
{
    // The tree is |sin(1)| + cos(2) * x. The search passes through the sum and the product, but
    // stops at the absolute value and so does not report the sine inside it.
    const MExpression tree =
        node(MExpression::Sum, unary(MExpression::AbsoluteValue, unary(MExpression::Sine, 1)),
             node(MExpression::Product, unary(MExpression::Cosine, 2), letter('x')));
    // The vector holds pointers to nodes inside the tree, so they are usable only while the tree
    // exists and keeps those nodes.
    std::vector<const MExpression*> found;
    tree.collectFunctionNodes(found);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->kind, MExpression::AbsoluteValue);
    EXPECT_EQ(found[1]->kind, MExpression::Cosine);

    std::vector<const MExpression*> none;
    MExpression bad = unary(MExpression::Sine, 1);
    // Changing the kind leaves the sine's operand in place, so the empty result comes from the
    // invalid kind and not from a lack of children.
    bad.kind = MExpression::Invalid;
    bad.collectFunctionNodes(none);
    EXPECT_TRUE(none.empty());
}

TEST(ExpressionQueriesTest, TrigNameIndexTable)
{
    // Each row is a kind and its expected index. Two kinds share an index, and the order is not
    // that of the kinds: 23 gives 4 while 24 gives 3. Kind 15 is a function kind in the table
    // above but has no trig name, hence -1.
    const int expected[][2] = {{20, 0}, {26, 0}, {21, 1}, {27, 1}, {22, 2}, {28, 2},  {23, 4},
                               {34, 4}, {24, 3}, {35, 3}, {25, 5}, {36, 5}, {29, -1}, {15, -1}};
    for (const auto& row : expected)
        EXPECT_EQ(trigNameIndex(row[0]), row[1]) << row[0];
}

TEST(ExpressionQueriesTest, NumberQueries)
{
    // 77 is a marker that no call here should produce. Still finding it after the three refusals
    // shows that a failed getInteger leaves the output untouched.
    int out = 77;
    EXPECT_TRUE(MExpression(-4).getInteger(out));
    EXPECT_EQ(out, -4);
    out = 77;
    EXPECT_FALSE(letter('x').getInteger(out));
    EXPECT_FALSE(MExpression(MNumber(3, true)).getInteger(out)); // 3i
    // The fraction 8/4 is stored unreduced. getInteger does not reduce it and refuses, while
    // getNormalisedInteger reduces it to 2. With 3/4 a fraction remains even after reducing, so
    // both refuse.
    EXPECT_FALSE(MExpression(MNumber(8, 4, false, false)).getInteger(out));
    EXPECT_EQ(out, 77);
    EXPECT_TRUE(MExpression(MNumber(8, 4, false, false)).getNormalisedInteger(out));
    EXPECT_EQ(out, 2);
    EXPECT_FALSE(MExpression(MNumber(3, 4, false, false)).getNormalisedInteger(out));

    EXPECT_TRUE(MExpression(5).equalsInteger(5));
    // The coefficient is 5, but the term still has a letter, so matching the coefficient alone
    // would be wrong.
    EXPECT_FALSE(term(5, 'x').equalsInteger(5));
    // The first flag admits pi and the second admits e. Each constant is accepted only through its
    // own flag.
    EXPECT_TRUE(pi().isNumberLeaf(1, 0));
    EXPECT_FALSE(pi().isNumberLeaf(0, 1));
    EXPECT_TRUE(MExpression(MTerm('e', 1)).isNumberLeaf(0, 1));
    EXPECT_TRUE(MExpression(2.5).isRealConstantLeaf());
    EXPECT_FALSE(MExpression(MNumber(2, true)).isRealConstantLeaf());
    EXPECT_TRUE(node(MExpression::Quotient, 1, 2).isQuotientOfRealConstants());
    EXPECT_FALSE(node(MExpression::Quotient, 1, letter('x')).isQuotientOfRealConstants());
    EXPECT_TRUE(MExpression(0.25).isDecimalLeaf());
    EXPECT_FALSE(MExpression(3).isDecimalLeaf());
    // The sum 1 + i counts as imaginary although one addend is real, but a variable such as the x
    // in 1 + x rules it out.
    EXPECT_TRUE(node(MExpression::Sum, 1, MExpression(MNumber(1, true))).isImaginary());
    EXPECT_FALSE(node(MExpression::Sum, 1, letter('x')).isImaginary());
}

TEST(ExpressionQueriesTest, SignsOfLeadingParts)
{
    struct Case
    {
        const char* what;
        MExpression e;
        bool negative;
        bool negativeLead;
    };
    // The two questions part on -1 + x: the sum as a whole is not called negative, but its first
    // addend is. In x - 1 the minus comes second, so neither holds, and the absolute value hides
    // the sign of its operand from both.
    const Case cases[] = {
        {"-3", MExpression(-3), true, true},
        {"-2x", term(-2, 'x'), true, true},
        {"3", MExpression(3), false, false},
        {"(-1)*x", node(MExpression::Product, -1, letter('x')), true, true},
        {"(-1)/x", node(MExpression::Quotient, -1, letter('x')), true, true},
        {"-1 + x", node(MExpression::Sum, -1, letter('x')), false, true},
        {"x - 1", node(MExpression::Sum, letter('x'), -1), false, false},
        {"|-1|", unary(MExpression::AbsoluteValue, -1), false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.e.isNegative(), c.negative) << c.what;
        EXPECT_EQ(c.e.hasNegativeLead(), c.negativeLead) << c.what;
    }
}

TEST(ExpressionQueriesTest, NegateLeadingTermFollowsFirstChildren)
{
    MExpression e =
        node(MExpression::Sum, node(MExpression::Product, term(3, 'x'), letter('y')), 1);
    // The state starts at 851 so that the later check for 850 can only pass if negateLeadingTerm
    // changed it.
    e.state = 851;
    EXPECT_TRUE(e.negateLeadingTerm());
    EXPECT_TRUE(e.hasNegativeLead());
    EXPECT_EQ(e.state, 850);
    // The walk goes from the sum to the product to its first factor, turning 3x * y + 1 into -3x *
    // y + 1.
    EXPECT_TRUE(e.children.at(0)->children.at(0)->term == MTerm(MNumber(-3), MVariable('x', 1)));

    // With no first child to follow there is nothing to negate, and the walker reports this
    // through its result.
    MExpression empty(MExpression::Sum, nullptr, nullptr);
    EXPECT_FALSE(empty.negateLeadingTerm());
    MExpression badNumber(MNumber(1, 0, false, false)); // a zero denominator: invalid number
    EXPECT_FALSE(badNumber.negateLeadingTerm());
}

TEST(ExpressionQueriesTest, IntegerPolynomialOrder)
{
    const MExpression ascending = node(MExpression::Sum, 1, term(2, 'x'));
    MExpression a3 = ascending;
    // The degrees are now 0, 1 and 3. Gaps between degrees and a negative coefficient are allowed;
    // only the order counts.
    a3.children.append(new MExpression(term(-5, 'x', 3)));
    EXPECT_TRUE(a3.isAscendingIntegerPolynomial());
    EXPECT_FALSE(a3.isDescendingIntegerPolynomial());

    const MExpression descending = node(MExpression::Sum, term(4, 'x', 2), term(1, 'x'));
    EXPECT_TRUE(descending.isDescendingIntegerPolynomial());
    // Equal degrees are allowed both ways.
    const MExpression flat = node(MExpression::Sum, term(4, 'x'), term(1, 'x'));
    EXPECT_TRUE(flat.isAscendingIntegerPolynomial());
    EXPECT_TRUE(flat.isDescendingIntegerPolynomial());

    EXPECT_FALSE(node(MExpression::Sum, letter('x'), letter('y')).isAscendingIntegerPolynomial());
    // e counts as a second variable here.
    EXPECT_FALSE(node(MExpression::Sum, letter('x'), letter('e')).isAscendingIntegerPolynomial());
    EXPECT_FALSE(node(MExpression::Sum, 1, MExpression(0.5)).isAscendingIntegerPolynomial());
    // The square here is a Power node, not a term leaf with exponent 2 as in the descending case
    // above. Only the leaf form is accepted.
    EXPECT_FALSE(node(MExpression::Sum, 1, node(MExpression::Power, letter('x'), 2))
                     .isAscendingIntegerPolynomial());
    // A single term is refused because the query expects a sum, even though 2x alone is an integer
    // polynomial.
    EXPECT_FALSE(term(2, 'x').isAscendingIntegerPolynomial());
}

TEST(ExpressionQueriesTest, VariableQueries)
{
    const MExpression nm = node(MExpression::Sum, letter('n'), letter('m'));
    EXPECT_EQ(nm.firstUnusedLetter("nmab"), 'a');
    // When both candidates are taken the result is 2, which is no letter, so a caller must test
    // for it before building a variable from the result.
    EXPECT_EQ(nm.firstUnusedLetter("mn"), 2);

    // In e * pi + 3x^2 the constants are symbols but not variables. containsSymbol finds e and pi,
    // while containsVariable and onlyVariable pass over them and leave x as the only variable.
    const MExpression tree =
        node(MExpression::Sum, node(MExpression::Product, letter('e'), pi()), term(3, 'x', 2));
    EXPECT_TRUE(tree.containsVariable('x'));
    EXPECT_FALSE(tree.containsVariable('e'));
    EXPECT_EQ(tree.onlyVariable(), 'x');
    EXPECT_TRUE(tree.containsSymbol('e'));
    EXPECT_TRUE(tree.containsSymbol(SymbolPi));
    EXPECT_FALSE(tree.containsSymbol('y'));
    EXPECT_TRUE(tree.containsVariables(0));
    // The flag decides whether the imaginary unit counts as a variable: 2i has none with 0 and one
    // with 1.
    EXPECT_FALSE(MExpression(MNumber(2, true)).containsVariables(0));
    EXPECT_TRUE(MExpression(MNumber(2, true)).containsVariables(1));

    // The result 0 stands for both several variables and none, so it does not tell a caller which
    // of the two it met.
    EXPECT_EQ(node(MExpression::Sum, letter('x'), letter('y')).onlyVariable(), 0);
    EXPECT_EQ(MExpression(5).onlyVariable(), 0);
    // A zero leaf contributes nothing to the variable part.
    EXPECT_EQ(node(MExpression::Sum, MExpression(MTerm(MNumber(0), MVariable('z', 1))), letter('x'))
                  .onlyVariable(),
              'x');
}

TEST(ExpressionQueriesTest, VariableExponentAndBareLetters)
{
    EXPECT_TRUE(node(MExpression::Power, 2, letter('x')).hasVariableExponent());
    EXPECT_FALSE(node(MExpression::Power, letter('x'), 2).hasVariableExponent());
    // The exponent e is a constant, so 2^e does not count. A letter in the base, as in x^2, does
    // not count either.
    EXPECT_FALSE(node(MExpression::Power, 2, letter('e')).hasVariableExponent());
    EXPECT_TRUE(
        node(MExpression::Sum, 1, node(MExpression::Power, 2, letter('n'))).hasVariableExponent());

    struct Case
    {
        const char* what;
        MExpression e;
        int allowI;
        int countE;
        bool bare;
    };
    // A bare letter needs coefficient 1 and exponent 1, so 2x, x^2 and the two-letter term xy
    // fail. The flags widen the test to i and e, but the coefficient rule stays: i passes with
    // allowI set and 2i does not.
    const Case cases[] = {
        {"x", letter('x'), 0, 0, true},
        {"x^2", letter('x', 2), 0, 0, false},
        {"2x", term(2, 'x'), 0, 0, false},
        {"pi", pi(), 0, 0, false},
        {"e", letter('e'), 0, 0, false},
        {"e counted", letter('e'), 0, 1, true},
        {"i", MExpression(MNumber(1, true)), 0, 0, false},
        {"i allowed", MExpression(MNumber(1, true)), 1, 0, true},
        {"2i allowed", MExpression(MNumber(2, true)), 1, 0, false},
        {"xy", MExpression(MTerm('x', 1) * MTerm('y', 1)), 0, 0, false},
        {"sum", node(MExpression::Sum, letter('x'), 1), 1, 1, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.e.isBareLetter(c.allowI, c.countE), c.bare) << c.what;

    // The matching product sits below an outer sum, so the query must search the tree. In the
    // second tree the outer sum contains a product, which is the wrong way round and does not
    // match.
    EXPECT_TRUE(
        node(MExpression::Sum, 1, node(MExpression::Product, 2, node(MExpression::Sum, 1, 2)))
            .hasProductOfSum());
    EXPECT_FALSE(node(MExpression::Sum, 1, node(MExpression::Product, 2, 3)).hasProductOfSum());
}

TEST(ExpressionQueriesTest, IdenticalIsStructural)
{
    const MExpression xPlus1 = node(MExpression::Sum, letter('x'), 1);
    EXPECT_TRUE(xPlus1.isIdentical(node(MExpression::Sum, letter('x'), 1)));
    // No reordering is tried: x + 1 and 1 + x are equal in value but differ as trees.
    EXPECT_FALSE(xPlus1.isIdentical(node(MExpression::Sum, 1, letter('x'))));
    EXPECT_FALSE(xPlus1.isIdentical(node(MExpression::Product, letter('x'), 1)));
    MExpression longer = xPlus1;
    // Adding 0 leaves the value the same, but the number of children now differs, and comparing
    // only the shared first two would miss that.
    longer.children.append(new MExpression(0));
    EXPECT_FALSE(xPlus1.isIdentical(longer));
    EXPECT_FALSE(invalid().isIdentical(invalid()));
    MExpression wrapsInvalid = unary(MExpression::Sine, invalid());
    // The tree is compared with itself, so a shortcut that returns true for equal addresses would
    // break the rule that nothing invalid is identical to anything.
    EXPECT_FALSE(wrapsInvalid.isIdentical(wrapsInvalid));
}

// ---- Walkers ----

TEST(ExpressionQueriesTest, PerturbWithRangeZeroKeepsValuesButMarksChanged)
{
    threadSrand(1234);
    MExpression e = node(MExpression::Sum, term(3, 'x'), MExpression(2.5));
    e.setState(851);
    const MExpression before = e;
    // A range of 0 leaves no room for a number to move, so 3x and 2.5 must come back exactly. The
    // state still goes to 850, so that state does not prove that a value differs.
    e.perturbNumbers(0, 100, 0, 0);
    EXPECT_TRUE(e.isIdentical(before));
    EXPECT_EQ(e.state, 850);
    EXPECT_EQ(e.children.at(1)->state, 850);
}

TEST(ExpressionQueriesTest, PerturbLeavesExponentsIndicesAndKeptLogBases)
{
    // The results are random, so the bounds are checked for several seeds. SCOPED_TRACE names the
    // seed in a failure message.
    for (quint32 seed : {1u, 2u, 3u, 4u, 5u}) {
        SCOPED_TRACE(seed);
        threadSrand(seed);
        MExpression power = node(MExpression::Power, 7, 3);
        MExpression root = node(MExpression::Root, 3, -8);
        MExpression log = node(MExpression::Logarithm, 10, 1000);
        MExpression tree = node(MExpression::Sum, power, node(MExpression::Sum, root, log));
        tree.perturbNumbers(3, 100, 0, 1);
        // The pointers must come from the tree, because node copied power, root and log and those
        // locals were never perturbed.
        const MExpression* p = tree.children.at(0);
        const MExpression* r = tree.children.at(1)->children.at(0);
        const MExpression* l = tree.children.at(1)->children.at(1);
        // The protected operand is not at the same place in each kind: the exponent is child 1 of
        // a power, while the index of a root and the base of a logarithm are child 0.
        EXPECT_TRUE(p->children.at(1)->equalsInteger(3));
        EXPECT_TRUE(r->children.at(0)->equalsInteger(3));
        EXPECT_TRUE(l->children.at(0)->equalsInteger(10));
        // The radicand is kept positive: -8 + [-3, 3] made positive.
        const double radicand = r->children.at(1)->term.coefficient().toDouble();
        EXPECT_GE(radicand, 5);
        EXPECT_LE(radicand, 11);
        const double base = p->children.at(0)->term.coefficient().toDouble();
        EXPECT_GE(base, 4);
        EXPECT_LE(base, 10);
    }
}

TEST(ExpressionQueriesTest, PerturbMovesDecimalsByTenths)
{
    // The seed is set once, outside the loop, so the 50 rounds use successive random draws.
    // Seeding inside the loop would repeat the same one.
    threadSrand(99);
    for (int i = 0; i < 50; ++i) {
        MExpression e(0.55);
        e.perturbNumbers(2, 100, 1, 0);
        const double v = e.term.coefficient().toDouble();
        // With a range of 2 the value 0.55 could fall to -1.45, so the lower bound also shows that
        // no negative result is left. The upper bound is 0.55 + 2, with a small allowance for
        // binary rounding.
        EXPECT_GE(v, 0.0);
        EXPECT_LE(v, 2.55 + 1e-9);
    }
}

TEST(ExpressionQueriesTest, RandomlyNegateSkipsExponentsAndRoots)
{
    threadSrand(7);
    MExpression tree = node(MExpression::Sum, node(MExpression::Power, letter('x'), 2),
                            node(MExpression::Sum, node(MExpression::Root, 2, 5), term(4, 'y')));
    // At 100 every term the walker may touch is negated, so exact results can be expected: x
    // becomes -x and 4y becomes -4y, while the exponent 2 and the radicand 5 stay.
    tree.randomlyNegateTerms(100);
    const MExpression* power = tree.children.at(0);
    EXPECT_TRUE(power->children.at(0)->term == MTerm(MNumber(-1), MVariable('x', 1)));
    EXPECT_TRUE(power->children.at(1)->equalsInteger(2));
    const MExpression* root = tree.children.at(1)->children.at(0);
    EXPECT_TRUE(root->children.at(1)->equalsInteger(5));
    EXPECT_TRUE(tree.children.at(1)->children.at(1)->term == MTerm(MNumber(-4), MVariable('y', 1)));

    MExpression kept = node(MExpression::Sum, 3, 4);
    kept.randomlyNegateTerms(0);
    EXPECT_TRUE(kept.children.at(0)->equalsInteger(3));
    EXPECT_EQ(kept.state, 850);
}

TEST(ExpressionQueriesTest, StripAndReduceCoefficients)
{
    // The product is 3x * (5i / (2y + 1)) and becomes x * (i / (2y + 1)). The walk enters products
    // and quotients, and drops the 5 but keeps the imaginary unit.
    MExpression product = node(MExpression::Product, term(3, 'x'),
                               node(MExpression::Quotient, MExpression(MNumber(5, true)),
                                    node(MExpression::Sum, term(2, 'y'), 1)));
    product.stripCoefficients();
    EXPECT_TRUE(product.children.at(0)->term == MTerm('x', 1));
    const MExpression* q = product.children.at(1);
    EXPECT_TRUE(q->children.at(0)->term.coefficient().isImaginaryUnit());
    // A sum stops the walk.
    EXPECT_TRUE(q->children.at(1)->children.at(0)->term == MTerm(MNumber(2), MVariable('y', 1)));

    MTerm withEPi = MTerm(MNumber(6), MVariable('x', 2)) * MTerm('e', 1) * MTerm(SymbolPi, 3, 1);
    MExpression leaf{withEPi};
    // The flags say which constants to keep: e stays because the first is 1, and pi goes because
    // the second is 0. The variable x is dropped as well, leaving 6e.
    leaf.reduceTermsToCoefficients(1, 0);
    EXPECT_EQ(leaf.term.exponentOf('e'), 1);
    EXPECT_EQ(leaf.term.exponentOf(SymbolPi), 0);
    EXPECT_EQ(leaf.term.exponentOf('x'), 0);
    EXPECT_TRUE(leaf.term.coefficient().isInteger(6));
}

TEST(ExpressionQueriesTest, FactorOrders)
{
    const MExpression a = letter('a');
    const MExpression b = letter('b');
    const MExpression x = letter('x');
    const MExpression y = letter('y');

    MExpression p = node(MExpression::Product, a / b, x);
    p.children.append(new MExpression(MExpression(letter('c')) / letter('d')));
    EXPECT_TRUE(p.moveQuotientsFirst());
    EXPECT_EQ(factorLetters(p), "QQx");
    // The quotient c/d was last and is now second, behind a/b, so quotients keep their own order
    // when they move.
    EXPECT_TRUE(p.children.at(1)->children.at(0)->term == MTerm('c', 1));

    MExpression xy = node(MExpression::Product, x, y);
    xy.state = 851;
    // The result is true even though there is no quotient to move, and the state stays 851 because
    // the order did not change. False, as for the sum below, means that the node is not a product.
    EXPECT_TRUE(xy.moveQuotientsFirst());
    EXPECT_EQ(factorLetters(xy), "xy");
    EXPECT_EQ(xy.state, 851);
    EXPECT_FALSE(node(MExpression::Sum, x, y).moveQuotientsFirst());

    MExpression lead = node(MExpression::Product, unary(MExpression::Sine, x), y);
    lead.children.append(new MExpression(a));
    // In sin(x) * y * a only the first term leaf, y, moves, and the others keep their order. A
    // second call returns false because a leaf already leads, so here the result does tell whether
    // something moved.
    EXPECT_TRUE(lead.moveFirstTermFactorToFront());
    EXPECT_EQ(factorLetters(lead), "y#a");
    EXPECT_FALSE(lead.moveFirstTermFactorToFront());
    EXPECT_FALSE(node(MExpression::Sum, x, y).moveFirstTermFactorToFront());

    // Roots, then sums, then logarithms go to the end, each group in its own order.
    MExpression mixed(MExpression::Product, nullptr, nullptr);
    for (const MExpression& f : {node(MExpression::Logarithm, 10, x), node(MExpression::Sum, x, 1),
                                 a, node(MExpression::Root, 2, x), node(MExpression::Sum, y, 2), b,
                                 node(MExpression::Root, 3, y)})
        mixed.children.append(new MExpression(f));
    EXPECT_TRUE(mixed.moveRootsSumsLogsToEnd());
    std::vector<int> kinds;
    for (const MExpression* f : mixed.children)
        kinds.push_back(f->kind);
    // The numbers are kinds: 14 for the leaves a and b, 16 for roots, 10 for sums and 17 for the
    // logarithm. The logarithm was first and ends up last.
    EXPECT_EQ(kinds, (std::vector<int>{14, 14, 16, 16, 10, 10, 17}));
    // The cube root was added after the square root and still follows it, and likewise y + 2 still
    // follows x + 1 in the next check.
    EXPECT_TRUE(mixed.children.at(3)->children.at(0)->equalsInteger(3));
    EXPECT_TRUE(mixed.children.at(5)->children.at(1)->equalsInteger(2));

    MExpression vectors(MExpression::Product, nullptr, nullptr);
    MExpression v42;
    v42.kind = MExpression::VectorVariable;
    MExpression v43;
    v43.kind = MExpression::Vector2D;
    for (const MExpression& f : {v42, a, v43, b})
        vectors.children.append(new MExpression(f));
    EXPECT_TRUE(vectors.moveVectorsToEnd());
    EXPECT_EQ(factorLetters(vectors), "ab##");
    // Both vector kinds show as '#' in the string, so the kind is checked to prove that the vector
    // variable still comes before the component vector.
    EXPECT_EQ(vectors.children.at(2)->kind, MExpression::VectorVariable);
}

TEST(ExpressionQueriesTest, SplitOperandFactorsHandsOverEveryFactor)
{
    MExpression q = node(MExpression::Quotient,
                         node(MExpression::Product, letter('a'), letter('b')), letter('c'));
    MNodeList top;
    MNodeList bottom;
    // For (a * b) / c the product above is broken up into two entries, while the single c below
    // becomes one entry as it is.
    q.splitOperandFactors(top, bottom);
    // The factors are handed over and not copied. The quotient must give up its children, or the
    // same nodes would be held in two places.
    EXPECT_EQ(q.children.count(), 0);
    // ASSERT stops the test on a wrong count, so the at() calls below do not read past the end of
    // a list.
    ASSERT_EQ(top.count(), 2);
    ASSERT_EQ(bottom.count(), 1);
    EXPECT_TRUE(top.at(1)->term == MTerm('b', 1));
    EXPECT_TRUE(bottom.at(0)->term == MTerm('c', 1));
    // The factors no longer belong to the quotient, so the test releases them through the lists
    // that received them.
    top.deleteAll();
    bottom.deleteAll();
}
