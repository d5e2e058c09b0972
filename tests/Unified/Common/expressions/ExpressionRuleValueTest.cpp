// Every rewriting rule of quotients, products, powers, roots and logarithms keeps the value of
// random trees: checked by substituting numbers for the letters and evaluating, before and after,
// at three random points. A rule may lose points where the old tree had no value (x/x becomes
// 1), never the other way round, and never makes a tree invalid where the old one had a value.
//
// The trees are seeded; a failure prints the seed and both trees. RULE_VALUE_SEEDS=n runs n
// seeds per rule instead of the few kept in ctest, RULE_VALUE_FIRST_SEED=k starts at seed k.

#include "RandomNumbers.h"
#include "RuleTestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace RuleTestSupport;
using ExpressionTestSupport::shape;

E constantLeaf()
{
    // The numbers are all above 0, so a constant leaf fits where a positive tree is asked for;
    // randomTree flips the sign afterwards when any sign will do.
    switch (randomInt(0, 3)) {
    case 0:
        return E(MTerm(MNumber(randomInt(1, 9), randomInt(2, 5), false, false)));
    case 1:
        return E(MTerm(MNumber(randomInt(1, 9))));
    default:
        return E(MTerm(MNumber(randomInt(2, 4))));
    }
}

E letterLeaf()
{
    // With only three letters, separate leaves often share one, which gives rules like terms and
    // equal bases to merge or cancel.
    const char letter = "xya"[randomInt(0, 2)];
    MTerm term(letter, randomInt(1, 2));
    if (percentChance(30))
        term = MTerm(MNumber(randomInt(2, 6))) * term;
    return E(term);
}

// Gives the node its own copies of the operands, so a caller may pass one tree to several nodes,
// as specialTree does with base and shared. Order matters: dividend before divisor, base before
// exponent, and a logarithm's base before its argument.
E binary(int kind, const E& first, const E& second)
{
    E e;
    e.kind = kind;
    e.term = MTerm();
    e.children.append(new E(first));
    e.children.append(new E(second));
    e.markChanged();
    return e;
}

// Rational exponents come in two forms, as a single number leaf and as a Quotient node of two
// integers, because a rule may recognise one and miss the other. Integers include 0 and negatives,
// so a base has to be nonzero for the power to have a value.
E exponent()
{
    switch (randomInt(0, 4)) {
    case 0:
        return E(randomInt(-3, 4));
    case 1:
        return E(MTerm(MNumber(randomInt(-3, 3, true), randomInt(2, 3), false, false)));
    case 2:
        return binary(E::Quotient, E(randomInt(1, 3)), E(randomInt(2, 3)));
    case 3:
        return letterLeaf();
    default:
        return E(2);
    }
}

// Declared ahead because randomList and randomTree call each other.
E randomTree(int depth, bool positive);

// Several factors or terms of the kind, each a random tree.
E randomList(int kind, int depth, bool positive)
{
    E e;
    e.kind = kind;
    e.term = MTerm();
    const int count = randomInt(2, 3);
    // Each child gets one level less, and randomTree returns a leaf at depth 0, so the recursion
    // ends. A list of depth 1 therefore holds leaves only.
    for (int i = 0; i < count; ++i)
        e.children.append(new E(randomTree(depth - 1, positive)));
    e.markChanged();
    return e;
}

// positive: the tree's value is above 0 wherever the letters are, so that it can be a base, a
// radicand or a logarithm's argument (negative bases make (a^b)^c and a^(bc) differ, which is
// the power rules' own convention, not a fault to look for here).
E randomTree(int depth, bool positive)
{
    if (depth <= 0 || percentChance(20)) {
        E leaf = percentChance(50) ? letterLeaf() : constantLeaf();
        // A positive tree skips this, so its leaves stay above 0 at the test points, and with them
        // its sums and products.
        if (!positive && percentChance(25))
            leaf.term.negate();
        return leaf;
    }
    E e;
    switch (randomInt(0, 8)) {
    case 0:
        return randomList(E::Sum, depth, positive);
    case 1:
    case 2:
        return randomList(E::Product, depth, positive);
    case 3:
        // The divisor is drawn positive even when the whole tree may have any sign, so that it is
        // not 0 at a test point.
        return binary(E::Quotient, randomTree(depth - 1, positive), randomTree(depth - 1, true));
    case 4:
    case 5:
        return binary(E::Power, randomTree(depth - 1, true), exponent());
    case 6:
        // The index comes first, then the radicand, which is positive so that even indices have a
        // real value.
        return makeRoot(e, E(randomInt(2, 4)), randomTree(depth - 1, true));
    case 7:
        // A positive tree needs a logarithm above 0: log_2(2 + t) with t > 0.
        if (positive)
            return binary(E::Logarithm, E(2), E(2) + randomTree(depth - 1, true));
        // Where any sign will do, the argument need only be above 0: log_2(1/2) = -1 is a fair
        // result here.
        return binary(E::Logarithm, E(randomInt(2, 3)), randomTree(depth - 1, true));
    default:
        // The request for a positive tree is passed down, since bars alone only promise a value of
        // at least 0: |x - x| is 0.
        return makeAbsoluteValue(e, randomTree(depth - 1, positive));
    }
}

// A tree whose root is of the kind, so that the rule under test meets its own kind often.
E treeOfKind(int kind)
{
    E e;
    switch (kind) {
    // The chances are drawn one after another, each from what the earlier ones left: about 30%
    // powers of sums, 21% powers of roots, 10% powers of bars, and 39% general powers.
    case E::Power:
        if (percentChance(30))
            return binary(E::Power, randomList(E::Sum, 2, true), E(randomInt(2, 3)));
        // Index and exponent often share a factor, as in root(6, t)^4 = root(3, t)^2.
        if (percentChance(30)) {
            E inner;
            makeRoot(inner, E(randomInt(2, 6)), randomTree(1, true));
            return binary(E::Power, inner, E(randomInt(1, 6)));
        }
        // The tree inside the bars may be negative, which is what tells the exponents apart: |t|^4
        // equals t^4, but |t|^3 is not t^3 when t is below 0.
        if (percentChance(20)) {
            E bars;
            makeAbsoluteValue(bars, randomTree(1, false));
            return binary(E::Power, bars, E(randomInt(1, 4)));
        }
        return binary(E::Power, randomTree(2, true), exponent());
    case E::Quotient:
        return binary(E::Quotient, randomTree(2, false), randomTree(2, true));
    case E::Root:
        // Index 1 is included on purpose of range: root(1, t) is simply t.
        return makeRoot(e, E(randomInt(1, 4)), randomTree(2, true));
    case E::Logarithm:
        return binary(E::Logarithm, percentChance(50) ? E(randomInt(2, 3)) : letterLeaf(),
                      randomTree(2, true));
    case E::Sum:
        return randomList(E::Sum, 2, false);
    case E::Product: {
        E product = randomList(E::Product, 2, false);
        // Repeated factors, so that merging rules find something.
        if (percentChance(50))
            product.children.append(new E(*product.children.at(0)));
        return product;
    }
    default:
        // Rules listed with kind -1 land here. They work on whole trees, so the root may be of any
        // kind, even a lone leaf.
        return randomTree(3, false);
    }
}

// Shapes that particular rules look for, beside the general trees of their kind.
enum Special
{
    None,
    PowerOfLogarithm,
    DecimalPower,
    TrivialLogarithm,
    SharedFactors,
    NegativeTermDenominator,
    SumOverTerm,
    RepeatedAbsoluteValues,
    RootFactors,
    NegativePowerOfQuotient,
};

E factorsWith(const E& shared)
{
    E product = randomList(E::Product, 1, true);
    // The shared factor lands at a random place, so a rule has to search the product rather than
    // look at its first factor.
    product.children.insertAt(randomInt(0, product.children.count()), new E(shared));
    return product;
}

E specialTree(int special)
{
    E e;
    switch (special) {
    case PowerOfLogarithm: {
        // Drawn once and used twice, as the power's base and as the logarithm's, so that
        // b^log_b(t) = t applies.
        const E base = percentChance(50) ? E(randomInt(2, 3)) : letterLeaf();
        return binary(E::Power, base, binary(E::Logarithm, base, randomTree(1, true)));
    }
    case DecimalPower: {
        // Gives 0.135 for 1, 1.01 for 8 and 5.01 for 40: above 0, and never a whole number,
        // because eighths plus 0.01 cannot add up to one.
        const E decimal(randomInt(1, 40) / 8.0 + 0.01);
        if (percentChance(50))
            return binary(E::Logarithm, E(randomInt(2, 3)), decimal);
        return binary(E::Power, decimal, percentChance(50) ? E(randomInt(-2, 3)) : decimal);
    }
    case TrivialLogarithm:
        // An argument of 1 makes the logarithm 0 whatever the base; the other draws give general
        // arguments.
        return binary(E::Logarithm, percentChance(50) ? letterLeaf() : E(randomInt(2, 5)),
                      percentChance(50) ? E(1) : randomTree(1, true));
    case SharedFactors: {
        const E shared =
            percentChance(50) ? randomTree(1, true) : binary(E::Power, letterLeaf(), exponent());
        // S over -S is worth -1, so the sign has to survive when S is cancelled.
        if (percentChance(30))
            return binary(E::Quotient, shared, shared * E(-1));
        E bottom = factorsWith(shared);
        // Puts the same base above and below the line with separately drawn exponents, as in x^3 /
        // x^(1/2) = x^(5/2). The kind is checked first because only a power has its base as child
        // 0.
        if (percentChance(40) && shared.kind == E::Power)
            bottom = factorsWith(binary(E::Power, *shared.children.at(0), exponent()));
        return binary(E::Quotient, factorsWith(shared), bottom);
    }
    case NegativeTermDenominator:
        // A divisor such as -3x is below 0 at every test point, as x is above 0 there.
        return binary(E::Quotient, randomTree(2, false),
                      E(MTerm(MNumber(-randomInt(1, 5))) * MTerm('x', 1)));
    case SumOverTerm:
        // A sum over a single term can be split into fractions: (x + 3) / (2y) = x / (2y) + 3 /
        // (2y).
        return binary(E::Quotient, randomList(E::Sum, 2, false), letterLeaf());
    case RepeatedAbsoluteValues: {
        E bars;
        makeAbsoluteValue(bars, randomTree(1, false));
        E product = randomList(E::Product, 1, false);
        // Both even and odd numbers of copies occur: |t| * |t| is t^2, while a third copy leaves
        // one pair of bars over. Random places put other factors between the copies.
        for (int i = randomInt(2, 4); i > 0; --i)
            product.children.insertAt(randomInt(0, product.children.count()), new E(bars));
        return product;
    }
    case RootFactors: {
        // Some roots share this radicand and others draw their own, so both ways of merging come
        // up: sqrt(a) * sqrt(b) = sqrt(ab), and sqrt(t) * root(3, t) = root(6, t^5).
        const E radicand = randomTree(1, true);
        E product = randomList(E::Product, 1, true);
        for (int i = randomInt(2, 3); i > 0; --i) {
            E root;
            makeRoot(root, E(randomInt(2, 3)), percentChance(50) ? radicand : randomTree(1, true));
            product.children.insertAt(randomInt(0, product.children.count()), new E(root));
        }
        return product;
    }
    case NegativePowerOfQuotient:
        // Both parts of the quotient are positive, so it can be turned over: (a/b)^-2 = (b/a)^2.
        return binary(E::Power, binary(E::Quotient, randomTree(1, true), randomTree(1, true)),
                      percentChance(70) ? E(randomInt(-3, -1)) : exponent());
    default:
        // Every shape but None has its case above, and makeTree does not ask for None.
        return E();
    }
}

struct NamedRule
{
    const char* name;
    // The root kind treeOfKind should build, or -1 for a tree of any kind.
    int kind;
    Rule rule;
    // The default lets a table entry end after its rule when the general trees suffice.
    int special = None;
};

// The lambdas bring methods with different parameters to one signature and drop any return value,
// since the check judges the tree alone. An entry's kind or shape must make its rule fire often
// enough to pass the coverage limits at the end of the test.
const std::vector<NamedRule>& rules()
{
    static const std::vector<NamedRule> list = {
        {"simplifyTrivialPower", E::Power, [](E& e) { e.simplifyTrivialPower(); }},
        {"flattenPowerOfPower", E::Power, [](E& e) { e.flattenPowerOfPower(); }},
        {"evenPowerOfAbsoluteValue", E::Power, [](E& e) { e.evenPowerOfAbsoluteValue(); }},
        {"cancelPowerOfLogarithm", E::Power, [](E& e) { e.cancelPowerOfLogarithm(); },
         PowerOfLogarithm},
        {"evaluateDecimalPowerOrLogarithm", E::Power,
         [](E& e) { e.evaluateDecimalPowerOrLogarithm(); }, DecimalPower},
        {"rationalExponentToRoot", E::Power,
         [](E& e) { e.rationalExponentToRoot(kResimplifyExpand); }},
        {"reduceRootIndexAndExponent", E::Power,
         [](E& e) { e.reduceRootIndexAndExponent(kResimplifyExpand); }},
        {"expandIntegerPower", E::Power, [](E& e) { e.expandIntegerPower(kResimplifyExpand); }},
        {"expandPowerOfSum", E::Power, [](E& e) { e.expandPowerOfSum(); }},
        {"reciprocalOfNegativePower", E::Power,
         [](E& e) { e.reciprocalOfNegativePower(kResimplifyExpand); }, NegativePowerOfQuotient},
        {"distributePowerOverQuotient", E::Power,
         [](E& e) { e.distributePowerOverQuotient(kResimplifyExpand); }, NegativePowerOfQuotient},
        {"simplifyPower", E::Power, [](E& e) { e.simplifyNode(); }, NegativePowerOfQuotient},
        {"factorPower", E::Power, [](E& e) { e.factorNode(); }, PowerOfLogarithm},
        {"simplifyTrivialRoot", E::Root, [](E& e) { e.simplifyTrivialRoot(); }},
        {"flattenRootOfRoot", E::Root, [](E& e) { e.flattenRootOfRoot(); }},
        {"splitRootOfQuotient", E::Root, [](E& e) { e.splitRootOfQuotient(kResimplifyExpand); }},
        {"rootsToPowers", -1, [](E& e) { e.rootsToPowers(); }},
        {"simplifyTrivialLogarithm", E::Logarithm, [](E& e) { e.simplifyTrivialLogarithm(); },
         TrivialLogarithm},
        {"cancelCommonFactors", E::Quotient, [](E& e) { e.cancelCommonFactors(); }, SharedFactors},
        {"flattenQuotientOfQuotient", E::Quotient,
         [](E& e) { e.flattenQuotientOfQuotient(kResimplifyExpand); }},
        {"makeDenominatorPositive", E::Quotient, [](E& e) { e.makeDenominatorPositive(); },
         NegativeTermDenominator},
        {"splitSumOverDenominator", E::Quotient, [](E& e) { e.splitSumOverDenominator(); },
         SumOverTerm},
        {"cancelLeadingTerms", E::Quotient, [](E& e) { e.cancelLeadingTerms(); }},
        {"mergePowersWithEqualBases", E::Product, [](E& e) { e.mergePowersWithEqualBases(); }},
        {"mergeAbsoluteValueFactors", E::Product,
         [](E& e) { e.mergeAbsoluteValueFactors(kResimplifyExpand); }, RepeatedAbsoluteValues},
        {"multiplyQuotientFactors", E::Product, [](E& e) { e.multiplyQuotientFactors(); }},
        {"absorbQuotientFactor", E::Product,
         [](E& e) { e.absorbQuotientFactor(kResimplifyExpand); }},
        {"distributeOverSum", E::Product, [](E& e) { e.distributeOverSum(kResimplifyExpand, 1); }},
        {"combineRootFactors", E::Product, [](E& e) { e.combineRootFactors(kResimplifyExpand); },
         RootFactors},
        {"simplifyProduct", E::Product, [](E& e) { e.simplifyNode(); }, RepeatedAbsoluteValues},
        {"factorProduct", E::Product, [](E& e) { e.factorNode(); }, RootFactors},
        {"addFractions", E::Sum, [](E& e) { e.addFractions(kResimplifyExpand); }},
        {"mergeEqualFactors", -1, [](E& e) { e.mergeEqualFactors(); }},
        {"expandIntegerPowersInTree", -1, [](E& e) { e.expandIntegerPowersInTree(); }},
        {"simplify", -1, [](E& e) { e.simplify(kSimplifyExpand); }, SharedFactors},
        {"factor", -1, [](E& e) { e.simplify(kSimplifyFactor); }, SharedFactors},
    };
    return list;
}

// Half the seeds build the rule's particular shape, when it has one.
E makeTree(const NamedRule& r)
{
    // The order of random draws decides the tree, so adding, removing or moving a draw in these
    // builders gives every recorded seed a different tree.
    if (r.special != None && percentChance(50))
        return specialTree(r.special);
    return treeOfKind(r.kind);
}

int environmentNumber(const char* name, int fallback)
{
    const char* text = std::getenv(name);
    // Text that does not begin with a number reads as 0, not as the fallback.
    return text ? std::atoi(text) : fallback;
}

Point randomPoint()
{
    Point p{};
    // Letters take values from 0.5 to 2.5 in steps of 0.001, for example 1234 gives 1.234. They
    // stay clear of 0 and fall on both sides of 1, where logarithms change sign.
    for (double& v : p.values)
        v = randomInt(500, 2500) / 1000.0;
    return p;
}

struct Coverage
{
    // Counted per point, so one seed adds at most three; changed is counted once per seed.
    int compared = 0;
    int changed = 0;
};

// Checks one rule on one seed; returns a message, empty when the value was kept.
std::string checkSeed(const NamedRule& r, quint32 seed, Coverage& coverage)
{
    // Seeding comes first and the tree is drawn before the points, so the test can rebuild the
    // same tree from the seed alone when it reports a failure.
    threadSrand(seed);
    const E before = makeTree(r);
    const Point points[3] = {randomPoint(), randomPoint(), randomPoint()};
    // The rule rewrites its tree in place, so it gets a copy and the old tree stays available for
    // comparison.
    E after(before);
    r.rule(after);
    if (shape(after) != shape(before))
        ++coverage.changed;
    for (const Point& p : points) {
        double a = 0.0;
        // Without an old value there is nothing to keep at this point, which is what allows x/x to
        // become 1.
        if (!valueAt(before, p, a))
            continue;
        // Tested only after the old tree gave a value, so a tree without a value at any of the
        // three points may become invalid.
        if (after.kind == E::Invalid)
            return "a tree with a value became invalid";
        double b = 0.0;
        if (!valueAt(after, p, b))
            continue;
        if (!sameValue(a, b))
            return "value " + std::to_string(a) + " became " + std::to_string(b);
        ++coverage.compared;
    }
    return std::string();
}

TEST(ExpressionRuleValueTest, EveryRuleKeepsTheValue)
{
    const int seeds = environmentNumber("RULE_VALUE_SEEDS", 150);
    const int first = environmentNumber("RULE_VALUE_FIRST_SEED", 1);
    for (const NamedRule& r : rules()) {
        int failures = 0;
        Coverage coverage;
        // Three failures end the work on this rule, which keeps a broken rule from flooding the
        // output; the next rules still run.
        for (int s = first; s < first + seeds && failures < 3; ++s) {
            const std::string message = checkSeed(r, quint32(s), coverage);
            if (message.empty())
                continue;
            ++failures;
            // checkSeed returns only a message, so the same seed is replayed to get both trees for
            // printing.
            threadSrand(quint32(s));
            const E before = makeTree(r);
            E after(before);
            r.rule(after);
            ADD_FAILURE() << r.name << ", seed " << s << ": " << message << "\n  "
                          << typedText(before) << "\n  " << shape(before) << "\n  -> "
                          << shape(after);
        }
        // The check means something only when trees were rewritten and values compared.
        EXPECT_GE(coverage.changed, seeds / 40) << r.name;
        // With the default 150 seeds, at least 150 of the 450 possible comparisons must have taken
        // place, and the limit above, by integer division, asks for 3 rewritten trees.
        EXPECT_GE(coverage.compared, seeds) << r.name;
        if (std::getenv("RULE_VALUE_SEEDS"))
            printf("%-32s changed %d, values compared %d\n", r.name, coverage.changed,
                   coverage.compared);
    }
}

} // namespace
