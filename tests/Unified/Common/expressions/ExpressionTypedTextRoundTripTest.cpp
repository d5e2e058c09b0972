// The typed input text of a tree reads back as the same value, for every node kind; the writer
// faults that broke this are guarded one family each: decimals in exponent notation, a product
// of letters that spells a function keyword, and powers with huge exponents.
#include "ExpressionTestSupport.h"
#include "MNumber.h"
#include "MVariable.h"
#include "NumericHelpers.h"
#include "RandomNumbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace ExpressionTestSupport;
using K = MExpression;

std::string typed(const E& e)
{
    E copy(e);
    CString out;
    return copy.inputText(out).text();
}

bool sameValue(double a, double b)
{
    return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::max(std::fabs(a), std::fabs(b)));
}

// ---- writer faults ----

TEST(TypedTextDecimalTest, DecimalsReadBackAsTheSameNumber)
{
    const double table[] = {1e-7, -1e-7,    2.5e-12, 0.1,     0.3,    123456.789,
                            1e20, -3.75e-5, 1.0 / 3, 6.02e23, 1.5e300};
    for (double value : table) {
        const std::string text = typed(E(value));
        EXPECT_EQ(text.find('e'), std::string::npos) << text;
        double back = 0;
        ASSERT_TRUE(E(text.c_str()).evaluate(back)) << text;
        EXPECT_TRUE(almostEqual(back, value, 4)) << text << " read back as " << back;
    }
    // Seeded: mantissas with up to 17 digits at exponents across the range a worksheet uses (the
    // numbers treat magnitudes below about 1e-13 as zero).
    threadSrand(9107);
    for (int i = 0; i < 300; ++i) {
        const double mantissa = 1.0 + threadRand() / 32768.0 + threadRand() / (32768.0 * 32768.0);
        const double value = (i % 2 ? -1 : 1) * mantissa * std::pow(10.0, randomInt(-12, 15));
        const std::string text = typed(E(value));
        double back = 0;
        ASSERT_TRUE(E(text.c_str()).evaluate(back)) << text;
        EXPECT_TRUE(almostEqual(back, value, 4)) << text << " seed 9107 case " << i;
    }
}

TEST(TypedTextKeywordProductTest, LettersSpellingAFunctionKeepTheirStar)
{
    for (const char* letters : {"cos", "sin", "ln", "abs", "xtan", "lim", "int"}) {
        const E product_ = product({leaf(letters), sum({leaf("x"), E(1)})});
        const std::string text = typed(product_);
        const E back(text.c_str());
        EXPECT_FALSE(back.containsFunction()) << letters << " -> " << text;
        for (double x : {0.5, 2.0}) {
            double a = 0;
            double b = 0;
            // Every letter but x is 1 at this value; compare through x alone.
            E original = product_;
            E reread = back;
            for (char c : std::string(letters)) {
                if (c != 'x') {
                    original.substitute(c, E(1), 0);
                    reread.substitute(c, E(1), 0);
                }
            }
            ASSERT_TRUE(original.evaluate(a, 'x', x));
            ASSERT_TRUE(reread.evaluate(b, 'x', x)) << text;
            EXPECT_TRUE(sameValue(a, b)) << text;
        }
    }
}

TEST(TypedTextPowerTest, LargeExponentsAreWrittenAsPowers)
{
    struct Case
    {
        MTerm term;
        double at;
        double expected;
    };
    // The largest exponent typed text reads, the bound of stored exponents as well.
    MTerm big('x', kMaxStoredExponent);
    MTerm mixed('x', 5);
    mixed.setCoefficient(MNumber(3));
    mixed *= MTerm('y', 1);
    const Case cases[] = {
        {big, 1.0, 1.0}, {mixed, 2.0, 96.0}, // y is 1
    };
    for (const Case& c : cases) {
        const E leafNode(c.term);
        // Alone, as a denominator, and as the base of a power: the term's text must keep
        // together wherever it stands.
        const E contexts[] = {leafNode, quotient(E(1), leafNode), node(K::Power, {leafNode, E(2)})};
        const double expected[] = {c.expected, 1.0 / c.expected, c.expected * c.expected};
        for (int i = 0; i < 3; ++i) {
            const std::string text = typed(contexts[i]);
            EXPECT_LT(text.size(), 80u) << text;
            E back(text.c_str());
            back.substitute('y', E(1), 0);
            double value = 0;
            ASSERT_TRUE(back.evaluate(value, 'x', c.at)) << text;
            EXPECT_TRUE(sameValue(value, expected[i])) << text << " = " << value;
        }
    }
    // Past the bound the text is still written as a power, and reading it refuses it, as
    // loading refuses such a stored exponent.
    const std::string beyond = typed(E(MTerm('x', 2147483647)));
    EXPECT_LT(beyond.size(), 80u) << beyond;
    EXPECT_FALSE(E(beyond.c_str()).isValid()) << beyond;
}

// ---- every node kind ----

struct RandomTrees
{
    int depthLimit = 3;

    E leafNode()
    {
        switch (randomInt(0, 3)) {
        case 0:
            return E(randomInt(1, 9));
        case 1:
            return leaf("x");
        case 2:
            return E(randomInt(1, 99) / 4.0);
        default:
            return leaf(percentChance(50) ? "2x" : "3");
        }
    }

    E smallInteger() { return E(randomInt(2, 6)); }

    E tree(int depth)
    {
        if (depth >= depthLimit || percentChance(25))
            return leafNode();
        const int next = depth + 1;
        switch (randomInt(0, 17)) {
        case 0:
            return sum({tree(next), tree(next)});
        case 1:
            return product({tree(next), tree(next)});
        case 2:
            return quotient(tree(next), tree(next));
        case 3:
            return node(K::Power, {tree(next), E(randomInt(2, 3))});
        case 4:
            return node(K::Root, {E(randomInt(2, 3)), tree(next)});
        case 5:
            return node(K::Logarithm, {percentChance(50) ? E(10) : E(2), tree(next)});
        case 6:
            return node(K::Logarithm, {leaf("e"), tree(next)});
        case 7:
            return node(randomInt(K::Sine, K::Cotangent), {tree(next)});
        case 8:
            return node(randomInt(K::ArcSine, K::ArcTangent), {quotient(E(1), E(randomInt(2, 5)))});
        case 9:
            return node(randomInt(K::ArcSecant, K::ArcCotangent), {E(randomInt(2, 5))});
        case 10:
            return node(K::AbsoluteValue, {tree(next)});
        case 11:
            return node(K::GreatestInteger, {tree(next)});
        case 12:
            return node(K::Factorial, {smallInteger()});
        case 13:
            return node(K::Permutations, {E(randomInt(5, 8)), smallInteger()});
        case 14:
            return node(K::Combinations, {E(randomInt(5, 8)), smallInteger()});
        case 15:
            return node(K::Norm, {tree(next)});
        case 16:
            return sum({tree(next), product({E(-1), tree(next)})});
        default:
            return node(K::Power, {tree(next), leaf("x")});
        }
    }
};

// Braces balanced and never closing early; every \left has its \right.
bool latexIsBalanced(const std::string& text)
{
    int depth = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == '{' || text[i + 1] == '}')) {
            ++i;
            continue;
        }
        if (text[i] == '{')
            ++depth;
        else if (text[i] == '}' && --depth < 0)
            return false;
    }
    int lefts = 0;
    int rights = 0;
    for (size_t at = text.find("\\left"); at != std::string::npos; at = text.find("\\left", at + 1))
        ++lefts;
    for (size_t at = text.find("\\right"); at != std::string::npos;
         at = text.find("\\right", at + 1))
        ++rights;
    return depth == 0 && lefts == rights;
}

TEST(TypedTextRoundTripTest, EveryNodeKindReadsBackEqualInValue)
{
    for (quint32 seed : {11u, 2024u, 77003u}) {
        threadSrand(seed);
        RandomTrees trees;
        int compared = 0;
        for (int i = 0; i < 150; ++i) {
            const E original = trees.tree(0);
            const std::string text = typed(original);
            const E back(text.c_str());
            ASSERT_TRUE(back.isValid()) << text << " seed " << seed << " case " << i;
            const std::string latex = original.text(0).text();
            EXPECT_TRUE(latexIsBalanced(latex)) << latex << " seed " << seed;
            for (double x : {0.75, 2.5}) {
                double a = 0;
                double b = 0;
                if (!original.evaluate(a, 'x', x))
                    continue;
                ASSERT_TRUE(back.evaluate(b, 'x', x)) << text << " seed " << seed;
                EXPECT_TRUE(sameValue(a, b))
                    << text << ": " << a << " vs " << b << " seed " << seed << " case " << i;
                ++compared;
            }
        }
        EXPECT_GT(compared, 100) << seed;
    }
}

} // namespace
