// The algebra dispatcher: the passes of each operation code, the routing of every node kind
// through the two per-node simplifiers, the simplification states, the simplest-form choice of
// 604, the angle unit that survives every operation, and the bounds that keep it finite.
//
// A kind whose rules find nothing to do (or that has none, like the content nodes) only changes
// state, its children are not visited, and the dispatcher's own steps still run.
#include "ExpressionTestSupport.h"
#include "MExpression.h"
#include "MNumber.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace {

using E = MExpression;
using namespace ExpressionTestSupport;

E invalid()
{
    E e;
    e.reset();
    return e;
}

E threeQuartersX()
{
    return E(MTerm(MNumber(3, 4, false, false), MVariable('x', 1)));
}

// Whether every node of the tree is in the state.
bool allInState(const E& e, int state)
{
    if (e.state != state)
        return false;
    for (const E* child : e.children) {
        if (!allInState(*child, state))
            return false;
    }
    return true;
}

bool allInUnit(const E& e, int unit)
{
    if (e.angleUnit != unit)
        return false;
    for (const E* child : e.children) {
        if (!allInUnit(*child, unit))
            return false;
    }
    return true;
}

struct Route
{
    int kind;
    // Whether the per-node simplifier of 600 (601) visits the children itself.
    bool simplifyVisitsChildren;
    bool factorVisitsChildren;
    // Whether the kind goes to a worker of its own under 600 (601), tested with that worker's
    // tables rather than with the two-child shape below.
    bool simplifyHasWorker = false;
    bool factorHasWorker = false;
};

// Every kind code. Powers (whose rule sequence starts with their children) and the kinds whose
// rule sets are the dispatcher's own (functions that simplify their argument first,
// compositions, Lagrange derivatives) visit their children; all others do not visit them.
const Route kRoutes[] = {
    {E::Sum, false, false, false, true},
    {E::Product, false, false},
    {E::Quotient, false, false, true, true},
    {E::Power, true, true, true, true},
    {E::AbsoluteValue, false, false, true, true},
    {E::Root, false, false, true, true},
    {E::Logarithm, false, false, true, true},
    {E::MatrixNode, false, false},
    {E::SummationNode, false, false},
    {E::Sine, true, true},
    {E::Cosine, true, true},
    {E::Tangent, true, true},
    {E::Secant, true, true},
    {E::Cosecant, true, true},
    {E::Cotangent, true, true},
    {E::ArcSine, true, true},
    {E::ArcCosine, true, true},
    {E::ArcTangent, true, true},
    {E::Limit, false, false, true, false},
    {E::Composition, true, false},
    {E::EvaluationNode, false, false},
    {E::LagrangeDerivative, true, false},
    {E::LeibnizDerivative, false, false, true, false},
    {E::ArcSecant, true, true},
    {E::ArcCosecant, true, true},
    {E::ArcCotangent, true, true},
    {E::IntegralNode, false, false},
    {E::GreatestInteger, false, false, true, true},
    {E::Factorial, false, false, true, true},
    {E::Permutations, false, false, true, true},
    {E::Combinations, false, false, true, true},
    {E::VectorVariable, false, false},
    {E::Vector2D, false, false},
    {E::Vector3D, false, false},
    {E::Norm, false, false, true, true},
    {E::Invalid, false, false},
};

TEST(ExpressionDispatcherTest, EveryKindReachesItsRuleSetOrIsNotApplied)
{
    for (const Route& route : kRoutes) {
        for (int operation : {kSimplifyExpand, kSimplifyFactor}) {
            // Sums under 600 and products under both go to workers of their own, tested with the
            // simplifier's tables.
            if ((route.kind == E::Sum && operation == kSimplifyExpand) || route.kind == E::Product)
                continue;
            if (operation == kSimplifyExpand ? route.simplifyHasWorker : route.factorHasWorker)
                continue;
            // Two not-simplified children (x and 2 ^ y) that no rule would want to change.
            E e = node(route.kind, {leaf("x"), node(E::Power, {leaf("2"), leaf("y")})});
            const std::string before = shape(e);
            const int finished = operation == kSimplifyExpand ? E::Simplified : E::Factored;
            if (operation == kSimplifyExpand)
                e.simplifyNode();
            else
                e.factorNode();
            const bool visits = operation == kSimplifyExpand ? route.simplifyVisitsChildren
                                                             : route.factorVisitsChildren;
            SCOPED_TRACE("kind " + std::to_string(route.kind) + ", operation " +
                         std::to_string(operation));
            EXPECT_EQ(e.state, finished);
            EXPECT_EQ(e.extentValid, 0);
            EXPECT_EQ(shape(e), before);
            EXPECT_EQ(e.children.at(0)->state, visits ? finished : int(E::NotSimplified));
            // The per-node simplifiers do not recurse on their own: a node that visits its
            // children hands the power child to the power worker, which starts with the power's
            // own children; a node that does not visit leaves the whole subtree alone.
            EXPECT_EQ(e.children.at(1)->state, visits ? finished : int(E::NotSimplified));
            EXPECT_EQ(e.children.at(1)->children.at(0)->state,
                      visits ? finished : int(E::NotSimplified));
        }
    }
}

TEST(ExpressionDispatcherTest, TermLeavesAreSimplifiedByTheirTerm)
{
    E e(MTerm(MNumber(6, 4, false, false)));
    ASSERT_FALSE(e.term.isSimplified());
    e.simplifyNode();
    EXPECT_EQ(e.state, E::Simplified);
    EXPECT_TRUE(e.term.isSimplified());
    EXPECT_TRUE(e.term.coefficient().isEqual(MNumber(3, 2, false, false)));

    E f(MTerm(MNumber(6, 4, false, false)));
    f.factorNode();
    EXPECT_EQ(f.state, E::Factored);
    EXPECT_TRUE(f.term.isSimplified());
}

TEST(ExpressionDispatcherTest, FinishedNodesReturnAtOnce)
{
    E e = node(E::Sine, {leaf("x")});
    e.state = E::Simplified;
    e.extentValid = 1;
    e.simplifyNode();
    EXPECT_EQ(e.children.at(0)->state, E::NotSimplified);
    EXPECT_EQ(e.extentValid, 1);

    e.state = E::Factored;
    e.factorNode();
    EXPECT_EQ(e.children.at(0)->state, E::NotSimplified);

    // The number 0 built by the default constructor is already simplified.
    E zero;
    zero.simplify(kSimplifyExpand);
    EXPECT_TRUE(zero.equalsInteger(0));
    EXPECT_EQ(zero.state, E::Simplified);
}

TEST(ExpressionDispatcherTest, InvalidChildMakesTheParentInvalid)
{
    E composition = node(E::Composition, {leaf("x"), invalid(), leaf("y")});
    composition.simplifyChildren();
    EXPECT_EQ(composition.kind, E::Invalid);
    EXPECT_EQ(composition.children.count(), 0);

    E cosine = node(E::Cosine, {invalid()});
    cosine.factorChildren();
    EXPECT_EQ(cosine.kind, E::Invalid);

    // Through the whole transform, for the kinds whose routing simplifies children first.
    E sine = node(E::Sine, {invalid()});
    sine.simplify(kSimplifyExpand);
    EXPECT_FALSE(sine.isValid());
    E arc = node(E::ArcTangent, {invalid()});
    arc.simplify(kSimplifyFactor);
    EXPECT_FALSE(arc.isValid());

    // An invalid node is left alone by every operation.
    E bad = invalid();
    bad.simplifyChildren();
    bad.factorChildren();
    EXPECT_EQ(bad.kind, E::Invalid);
    for (int operation : {kSimplifyExpand, kSimplifyFactor, kSimplifyDivideOut, kSimplifySimplest,
                          kSimplifyFlatten, kSimplifyTidy}) {
        E again = invalid();
        again.simplify(operation);
        EXPECT_EQ(again.kind, E::Invalid) << operation;
    }
}

TEST(ExpressionDispatcherTest, FractionCoefficientsBecomeQuotientsFirst)
{
    for (int operation : {kSimplifyExpand, kSimplifyFactor, kSimplifyDivideOut, kSimplifyTidy}) {
        E e = threeQuartersX();
        e.simplify(operation);
        EXPECT_EQ(shape(e), "/(3x,4)") << operation;
    }
    E tidied = threeQuartersX();
    tidied.simplify(kSimplifyTidy);
    EXPECT_EQ(tidied.state, E::NotSimplified);
    EXPECT_EQ(tidied.children.at(0)->state, E::NotSimplified);

    // 605 only flattens and normalises: the fraction coefficient stays.
    E flattened = threeQuartersX();
    flattened.simplify(kSimplifyFlatten);
    EXPECT_EQ(flattened.kind, E::TermLeaf);
    EXPECT_EQ(flattened.term.coefficient().kind(), MNumber::KindFraction);

    // A finished subtree is not entered again, even though step 1 rewrote one of its leaves.
    E sine = node(E::Sine, {threeQuartersX()});
    sine.state = E::Simplified;
    sine.simplify(kSimplifyExpand);
    EXPECT_EQ(sine.state, E::Simplified);
    EXPECT_EQ(shape(sine), "k20(/(3x,4))");
    EXPECT_EQ(sine.children.at(0)->state, E::NotSimplified);
}

TEST(ExpressionDispatcherTest, PassesOfEachOperation)
{
    struct Case
    {
        int operation;
        E input;
        const char* expected;
    };
    const E zeros = node(E::Sum, {leaf("x"), leaf("0"), leaf("0")});
    const E nested = node(E::Sum, {node(E::Sum, {leaf("a"), leaf("b")}), leaf("c")});
    const E decimal = node(E::Quotient, {leaf("2.5"), leaf("2")});
    const Case cases[] = {
        // 600 routes the sum to its rule set, which drops the zeros; no tidy pass.
        {kSimplifyExpand, zeros, "x"},
        {kSimplifyFactor, zeros, "x"},
        {kSimplifyDivideOut, zeros, "x"},
        {kSimplifyTidy, zeros, "x"},
        {kSimplifyFlatten, zeros, "+(x,0,0)"},
        {kSimplifyFlatten, nested, "+(a,b,c)"},
        {kSimplifyExpand, nested, "+(a,b,c)"},
        // The common tail divides decimal quotients at the root: 600, 601, 603, not 605.
        {kSimplifyExpand, decimal, "1.25"},
        {kSimplifyFactor, decimal, "1.25"},
        {kSimplifyDivideOut, decimal, "1.25"},
        {kSimplifyFlatten, decimal, "/(2.5,2)"},
        {kSimplifyExpand, node(E::Quotient, {leaf("2.5"), leaf("0")}), "!"},
        // Unknown codes leave the tree as it is.
        {602, zeros, "+(x,0,0)"},
        {660, threeQuartersX(), "3/4x"},
    };
    for (const Case& c : cases) {
        E e = c.input;
        e.simplify(c.operation);
        EXPECT_EQ(shape(e), c.expected) << c.operation << " on " << shape(c.input);
    }
}

TEST(ExpressionDispatcherTest, StatesAfterEachOperation)
{
    E simplified = node(E::Sine, {leaf("x")});
    simplified.simplify(kSimplifyExpand);
    EXPECT_TRUE(allInState(simplified, E::Simplified));

    E factored = node(E::Sine, {leaf("x")});
    factored.simplify(kSimplifyFactor);
    EXPECT_TRUE(allInState(factored, E::Factored));

    // 605 finishes no node.
    E flat = node(E::Sine, {leaf("x")});
    flat.simplify(kSimplifyFlatten);
    EXPECT_TRUE(allInState(flat, E::NotSimplified));

    E unknown = node(E::Sine, {leaf("x")});
    unknown.simplify(42);
    EXPECT_TRUE(allInState(unknown, E::NotSimplified));
}

TEST(ExpressionDispatcherTest, SimplestFormTakesTheLowestScoreAndKeepsTheEarlierOnTies)
{
    // Only 601 tidies like terms here, so its x + x -> 2x scores lowest (2 against 3).
    E doubled = node(E::Sum, {leaf("x"), leaf("x")});
    doubled.simplify(kSimplifySimplest);
    EXPECT_EQ(shape(doubled), "2x");

    // All three agree on sin x: the 600 result (state 851) wins over 603 and 601 (852).
    E sine = node(E::Sine, {leaf("x")});
    sine.simplify(kSimplifySimplest);
    EXPECT_EQ(shape(sine), "k20(x)");
    EXPECT_EQ(sine.state, E::Simplified);
}

TEST(ExpressionDispatcherTest, ComplexityScores)
{
    struct Case
    {
        E input;
        int score;
    };
    const Case cases[] = {
        {leaf("x"), 1},
        {leaf("3x"), 2},
        {leaf("5"), 1},
        {leaf("1"), 1},
        {leaf("2xy"), 3},
        {node(E::Sum, {leaf("x"), leaf("1")}), 3},
        {node(E::Product, {leaf("3x"), node(E::Sine, {leaf("x")})}), 4},
        {node(E::Sum, {}), -1},
        {invalid(), -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.input.complexity(), c.score) << shape(c.input);

    // A sum wider than the scoring walk holds inline: 99 for the sum, 1 for each leaf.
    E wide(E::Sum, new E(leaf("x")), new E(leaf("y")));
    for (int i = 2; i < 100; ++i)
        wide.children.append(new E(leaf("z")));
    EXPECT_EQ(wide.complexity(), 199);
}

TEST(ExpressionDispatcherTest, EveryOperationEndsInTheRootsAngleUnit)
{
    for (int operation : {kSimplifyExpand, kSimplifyFactor, kSimplifyDivideOut, kSimplifySimplest,
                          kSimplifyFlatten, kSimplifyTidy}) {
        E root = node(E::Root, {leaf("2"), node(E::Sine, {leaf("x")})});
        root.setDisplayOption(E::AngleDegrees);
        root.angleUnit = E::AngleRadians;
        root.simplify(operation);
        EXPECT_TRUE(allInUnit(root, E::AngleRadians)) << operation;
    }
}

TEST(ExpressionDispatcherTest, CompositionsMergeNestedCompositionsAfterTheirChildren)
{
    E e = node(E::Composition,
               {node(E::Composition, {leaf("f"), leaf("g")}), node(E::Sine, {leaf("h")})});
    e.simplify(kSimplifyExpand);
    EXPECT_EQ(shape(e), "k30(f,g,k20(h))");
    EXPECT_EQ(e.state, E::Simplified);
    EXPECT_EQ(e.children.at(2)->state, E::Simplified);
}

TEST(ExpressionDispatcherTest, OptionsRecordIsAcceptedAndChangesNothing)
{
    MSimplifyOptions options;
    options.adjustForOperation(672);
    E with = node(E::Sum, {leaf("x"), leaf("x")});
    E without = with;
    with.simplify(kSimplifyFactor, &options);
    without.simplify(kSimplifyFactor);
    EXPECT_EQ(shape(with), shape(without));
}

// A chain far deeper than any typed text: the nesting bound stops the per-node simplifiers
// before the stack runs out, and what lies beyond is left unchanged but intact.
TEST(ExpressionDispatcherTest, DeepChainsStopAtTheNestingBound)
{
    const int depth = 3000;
    E chain = leaf("x");
    for (int i = 0; i < depth; ++i)
        chain = E(E::Sine, new E(std::move(chain)), nullptr);
    for (int operation : {kSimplifyExpand, kSimplifyFactor, kSimplifySimplest}) {
        E e = chain;
        e.simplify(operation);
        EXPECT_TRUE(e.isValid()) << operation;
        EXPECT_NE(e.state, E::NotSimplified) << operation;
        // The innermost nodes are beyond the bound and keep their state.
        const E* inner = &e;
        while (!inner->children.isEmpty())
            inner = inner->children.at(0);
        EXPECT_EQ(inner->state, E::NotSimplified) << operation;
    }
    // A second run on the finished tree is as cheap and as safe.
    E twice = chain;
    twice.simplify(kSimplifyExpand);
    twice.simplify(kSimplifyExpand);
    EXPECT_TRUE(twice.isValid());
}

} // namespace
