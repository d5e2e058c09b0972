/*
 * Checks how MExpression reads typed text and how it writes itself back. Tables pair an input with
 * the expected debug text or typed text, while tests of structure walk kind and children directly.
 * The round-trip tests go through both directions: text is parsed, the tree is written as typed
 * text, and that text is parsed again and compared with isIdentical. The last tests call
 * parseNumberList, which hands back a heap array and reports through a count and an error string.
 * Each test builds its own trees, so none depends on another having run.
 */
#include "MExpression.h"
#include "MExpressionParser.h"
#include "MNumber.h"
#include "MTerm.h"
#include "MVariable.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The std::string result copies the characters while the temporary tree and its text still exist.
// Returning the char pointer itself would leave it dangling once the return statement ends.
std::string debugOf(const char* typed)
{
    return MExpression(typed).toString().text();
}

// The parameter is a non-const reference because inputText is called on it. A caller that holds a
// const tree has to make a copy first, as the round-trip test does with writable and again.
std::string typedOf(MExpression& expression)
{
    CString out;
    expression.inputText(out);
    return out.text();
}

// Builds the leaf through MTerm::parse and not through the expression parser, so an expected leaf
// does not come from the splitting that is being tested.
MExpression leaf(const char* termText)
{
    MTerm term;
    term.parse(termText);
    return MExpression(term);
}

// The whole debug text of a tree whose root was refused. Comparing against it says nothing about
// refused operands further down, which only add their own text to a longer string.
const std::string kInvalid = "Illegal expression 62.7";

// Typed text in, debug text of the parsed tree out.
struct DebugCase
{
    const char* typed;
    const char* debug;
};

TEST(ExpressionParser, ReadsTypedTextIntoTheExpectedTree)
{
    // The expected strings fix the grouping as well as the symbols. A product splits before a
    // quotient does, so a*b/c is a (b / c) while a/b*c is (a / b) * c. An exponent takes only the
    // last letter of a term but a whole number: 2xy^2 is 2x times y^2, and 23^2 keeps 23 as its
    // base. Leading minus signs cancel in pairs, so ---x leaves one. An operator without its
    // operand gets a 0 there, as in x+ and /x.
    const DebugCase cases[] = {
        {"x", "x"},
        {"3x+1", "3x + 1"},
        {"2x(y-1)^2 - 3", "(2x ((y - 1) ^ 2)) - 3"},
        {"x^2-3", "((x) ^ 2) - 3"},
        {"x+", "x + 0"},
        {"x*", "x * 0"},
        {"x**y", "x * 0 * y"},
        {"/x", "0 / x"},
        {"2(x+1)", "2 (x + 1)"},
        {"(x+1)(x-1)", "(x + 1) (x - 1)"},
        {"x(2)", "x * 2"},
        {"f(x)", "f * x"},
        {"3-x", "3 - x"},
        {"x-y-z", "x - y - z"},
        {"--x", "x"},
        {"---x", "-x"},
        {"-(a+b)", "-1 (a + b)"},
        {"-sin(x)", "-1 * sin(x)"},
        {"2*-3", "2 * -3"},
        {"(-4)", "-4"},
        {"((x))", "x"},
        {"2^3^2", "2 ^ ((3 ^ 2))"},
        {"x^-2", "(x) ^ -2"},
        {"8/4/2", "(8 / 4) / 2"},
        {"a/b*c", "(a / b) * c"},
        {"a*b/c", "a (b / c)"},
        {"a^b*c", "((a) ^ b) * c"},
        {"2xy^2", "2x ((y) ^ 2)"},
        {"3x+23^2", "3x + (23 ^ 2)"},
        {"2.5^2", "2.5 ^ 2"},
        {"2sin(x)", "2 * sin(x)"},
        {"SIN(x)", "sin(x)"},
        {"arcsin(x)+acot(y)", "asin(x) + acot(y)"},
        {"abs(x)", "|x|"},
        {"root(3, x)", "root(3, x)"},
        {"sqrt(9)", "root(2, 9)"},
        {"ln(x)", "log(e, x)"},
        {"log(2, 8)", "log(2, 8)"},
        {"compose(f,g,h)", "compose(f, g, h)"},
        {"int(x)+floor(y)", "int(x) + int(y)"},
        {"factorial(n)", "factorial(n)"},
        {"perm(5,2)*comb(5,2)", "perm(5, 2) * comb(5, 2)"},
        {"norm(v)-magnitude(w)", "norm(v) + (-1 * norm(w))"},
        {"lagrange(2, f)", "lagrange(2, f)"},
        {"lim(x,0,f)", "lim(x --> 0 of f)"},
        {"lim(x,0,f,1)", "lim(x --> 0 from the right of f)"},
        {"lim(x,0,f,-1)", "lim(x --> 0 from the left of f)"},
        {"lim(as [x] approaches [0] from the right of [1/x])",
         "lim(x --> 0 from the right of (1 / x))"},
        {"LIM(As [t] Approaches [-1] Of [t^2] From The Left)",
         "lim(t --> -1 from the left of ((t) ^ 2))"},
    };
    for (const DebugCase& c : cases)
        EXPECT_EQ(debugOf(c.typed), c.debug) << c.typed;
}

// The minus signs of a text are settled before its wrapping parentheses are stripped: inside
// any number of them a text reads as it does alone.
TEST(ExpressionParser, SignsSettleAlikeInsideWrappingParentheses)
{
    // Each text has a minus in front of an operand, a group or a call, where stripping parentheses
    // too early could change its reach. The test compares text only and never asks isValid: -[1,2]
    // belongs here although [1,2] by itself is refused in the next test.
    const char* texts[] = {
        "1/-(x+1)", "-(a+b)",    "-sin(x)", "a/-b*c",         "1/-x^2",           "x^-(y)",
        "2/-3+1",   "-(x)/-(y)", "-[1,2]",  "abs(-(x))/-(y)", "x_\"a\" / -(y+1)", "(a)/-(b)",
    };
    for (const char* text : texts) {
        const std::string alone = debugOf(text);
        // Without this check a text refused both alone and wrapped would compare equal and pass
        // unnoticed.
        EXPECT_NE(alone, kInvalid) << text;
        for (const int layers : {1, 3}) {
            // The constructor with a count and a character repeats that character, so three layers
            // around -x^2 would give (((-x^2))). Both sides use the same count, which keeps the
            // parentheses balanced.
            const std::string wrapped =
                std::string(size_t(layers), '(') + text + std::string(size_t(layers), ')');
            EXPECT_EQ(debugOf(wrapped.c_str()), alone) << wrapped;
        }
    }
}

TEST(ExpressionParser, RefusesWhatItCannotRead)
{
    // A missing operand and a missing argument are treated differently: x+ is read with a 0, but
    // sin() and root(2,) are refused. Refusal inside a call climbs to the call, so sin(sin()) has
    // an Invalid root.
    const char* refused[] = {
        "   ", // nothing left after the blanks go
        "()",  // an empty group is no term
        "a\\b",
        "x!",
        "x#",
        "x)",
        "(x",
        "[x",
        "x]",
        ")(",
        "sin(x,y)", // one argument too many
        "log(x)",   // log needs its base
        "sin()",
        "root(2,)",
        "compose(f)",
        "perm(1,2,3)",
        "lim(x,0)",                          // too few arguments and too short for words
        "lim(as [x] approaches [0] to [f])", // no "of" group
        "sin(sin())",                        // a refused argument refuses the call
        "x<y",
        "a,b",
        "\"",
        "[1,2]", // no bracketed object reads it
        "[]",
    };
    // A refused text must leave one bare node. The child count matters for calls such as sin(x,y),
    // where arguments that could be read must not stay behind under the Invalid node.
    for (const char* text : refused) {
        const MExpression e(text);
        EXPECT_EQ(e.kind, MExpression::Invalid) << text;
        EXPECT_FALSE(e.isValid()) << text;
        EXPECT_EQ(e.state, MExpression::NotSimplified) << text;
        EXPECT_EQ(e.children.count(), 0) << text;
    }
    // Ties kInvalid to what the parser really produces. If the message changed and the constant
    // did not, the EXPECT_NE in the test of wrapping parentheses would pass for refused texts too.
    EXPECT_EQ(debugOf("x!"), kInvalid);
}

TEST(ExpressionParser, InvalidOperandsStayBelowAValidRoot)
{
    // Only the tree walk of isValid sees a refused part deeper down.
    const MExpression e("x+sin()");
    // A check of the root's kind would accept this tree. Sums keep a refused operand as a child,
    // unlike calls, so code that needs a usable tree has to ask isValid.
    EXPECT_EQ(e.kind, MExpression::Sum);
    EXPECT_EQ(e.children.at(1)->kind, MExpression::Invalid);
    EXPECT_FALSE(e.isValid());
}

TEST(ExpressionParser, EmptyTextIsSimplifiedZeroAndParsedTextIsNot)
{
    const MExpression empty("");
    EXPECT_TRUE(empty.equalsInteger(0));
    EXPECT_EQ(empty.state, MExpression::Simplified);
    // The cast gives the null pointer the type const char*, so the constructor that takes text is
    // the one chosen. Null text has to give zero and not an Invalid node.
    const MExpression none(static_cast<const char*>(nullptr));
    EXPECT_TRUE(none.equalsInteger(0));

    const MExpression parsed("2x+1");
    EXPECT_EQ(parsed.state, MExpression::NotSimplified);
    // Parsing takes no display choice from the text, so a parsed tree starts with these values. A
    // changed default shows up here.
    EXPECT_EQ(parsed.quotientStyle, MExpression::QuotientStacked);
    EXPECT_EQ(parsed.productSignStyle, MExpression::ProductDot);
    EXPECT_EQ(parsed.negativeNumberStyle, MExpression::NegativePlain);
    EXPECT_EQ(parsed.imaginaryStyle, MExpression::ImaginaryPlain);
    EXPECT_EQ(parsed.angleUnit, MExpression::AngleDegrees);
    EXPECT_EQ(parsed.extentValid, 0);
}

TEST(ExpressionParser, WorkedExampleBuildsTheDocumentedTree)
{
    const MExpression e("2x(y-1)^2 - 3");
    // The kinds and counts use ASSERT because the lines after them dereference children. The
    // expected tree is Sum(Product(2x, Power(Sum(y, -1), 2)), -3).
    ASSERT_EQ(e.kind, MExpression::Sum);
    ASSERT_EQ(e.children.count(), 2);
    const MExpression& product = *e.children.at(0);
    ASSERT_EQ(product.kind, MExpression::Product);
    ASSERT_EQ(product.children.count(), 2);
    // The coefficient and its letter form one term leaf, so the product has two children and not
    // three.
    EXPECT_TRUE(product.children.at(0)->isIdentical(leaf("2x")));
    const MExpression& power = *product.children.at(1);
    ASSERT_EQ(power.kind, MExpression::Power);
    EXPECT_EQ(power.children.at(0)->kind, MExpression::Sum);
    // There is no node for a difference: y-1 is stored as the sum of y and -1, and the outer - 3
    // likewise becomes a child with the value -3.
    EXPECT_TRUE(power.children.at(0)->children.at(1)->equalsInteger(-1));
    EXPECT_TRUE(power.children.at(1)->equalsInteger(2));
    EXPECT_TRUE(e.children.at(1)->equalsInteger(-3));
}

TEST(ExpressionParser, NestedSumsAndProductsAreFlattened)
{
    const MExpression sum("a+(b+c)+(d+(e+f))");
    EXPECT_EQ(sum.kind, MExpression::Sum);
    // The root has three operands as typed. Lifting the inner sums, including the one nested two
    // deep, gives the six children a to f.
    EXPECT_EQ(sum.children.count(), 6);

    const MExpression product("a*(b*c)*d");
    EXPECT_EQ(product.kind, MExpression::Product);
    // Without flattening, the group b*c would count as one operand and the root would have three
    // children.
    EXPECT_EQ(product.children.count(), 4);

    // A product inside a sum is a different kind and stays.
    const MExpression mixed("a+b*c");
    ASSERT_EQ(mixed.children.count(), 2);
    EXPECT_EQ(mixed.children.at(1)->kind, MExpression::Product);
}

TEST(ExpressionParser, QuotientsGroupLeftAndPowersRight)
{
    // The grouping decides the value: (8/4)/2 is 1, while 8/(4/2) would be 4. The divisor at the
    // root is therefore the last number typed.
    const MExpression quotient("8/4/2");
    ASSERT_EQ(quotient.kind, MExpression::Quotient);
    EXPECT_EQ(quotient.children.at(0)->kind, MExpression::Quotient);
    EXPECT_TRUE(quotient.children.at(1)->equalsInteger(2));

    // Here the grouping runs the other way: 2^(3^2) is 512, while (2^3)^2 would be 64. The base at
    // the root is the first number typed.
    const MExpression power("2^3^2");
    ASSERT_EQ(power.kind, MExpression::Power);
    EXPECT_TRUE(power.children.at(0)->equalsInteger(2));
    EXPECT_EQ(power.children.at(1)->kind, MExpression::Power);
}

// Long chains, past the parts the splitting keeps without a heap list: every operand in order
// and each chain grouped as a short one is.
TEST(ExpressionParser, LongChainsKeepEveryOperandInOrder)
{
    // The operands are the numbers 1 to n in order, so the value of each one also tells its place.
    // A lost, doubled or swapped operand shows up as a wrong number.
    for (int n : {16, 17, 40}) {
        SCOPED_TRACE(n);
        std::string sum = "1";
        std::string product = "1";
        std::string quotient = "1";
        std::string power = "1";
        for (int k = 2; k <= n; ++k) {
            sum += "+" + std::to_string(k);
            product += "*" + std::to_string(k);
            quotient += "/" + std::to_string(k);
            power += "^" + std::to_string(k);
        }
        for (const std::string& text : {sum, product}) {
            const MExpression e(text.c_str());
            // The count has to hold before the loop asks for child k - 1, so a mismatch ends the
            // test here.
            ASSERT_EQ(e.children.count(), n) << text;
            for (int k = 1; k <= n; ++k)
                EXPECT_TRUE(e.children.at(k - 1)->equalsInteger(k)) << text << " at " << k;
        }
        // (((1/2)/3)/...)/n
        const MExpression q(quotient.c_str());
        // Points into q and owns nothing. The outermost quotient holds the last divisor, so k
        // counts down from n while the walk follows child 0; after n - 1 steps only the leaf 1 is
        // left.
        const MExpression* node = &q;
        for (int k = n; k >= 2; --k) {
            ASSERT_EQ(node->kind, MExpression::Quotient) << k;
            EXPECT_TRUE(node->children.at(1)->equalsInteger(k)) << k;
            node = node->children.at(0);
        }
        EXPECT_TRUE(node->equalsInteger(1));
        // 1^(2^(...^n))
        const MExpression p(power.c_str());
        // The same pointer now walks the power tower along child 1. The bases appear in typed
        // order, so k counts up, and the exponent left at the bottom is n.
        node = &p;
        for (int k = 1; k < n; ++k) {
            ASSERT_EQ(node->kind, MExpression::Power) << k;
            EXPECT_TRUE(node->children.at(0)->equalsInteger(k)) << k;
            node = node->children.at(1);
        }
        EXPECT_TRUE(node->equalsInteger(n));
    }
    // A signed exponent late in a long chain takes the rest with it: 2^...^19^(-(x^2)).
    std::string signedChain = "2";
    // The chain has the bases 2 to 19, which makes 18 nested powers before the signed exponent is
    // reached.
    for (int k = 3; k <= 19; ++k)
        signedChain += "^" + std::to_string(k);
    signedChain += "^-x^2";
    const MExpression s(signedChain.c_str());
    const MExpression* node = &s;
    for (int k = 2; k <= 19; ++k) {
        ASSERT_EQ(node->kind, MExpression::Power) << k;
        EXPECT_TRUE(node->children.at(0)->equalsInteger(k)) << k;
        node = node->children.at(1);
    }
    // What remains must read like -x^2 typed alone. This shows that the minus covers the whole
    // square and that the last ^ was not split off at an outer level.
    EXPECT_EQ(std::string(node->toString().text()), debugOf("-x^2"));
}

TEST(ExpressionParser, SpecialFormsFillInTheirImpliedChildren)
{
    const MExpression ln("ln(x)");
    ASSERT_EQ(ln.kind, MExpression::Logarithm);
    // ln has no node kind of its own: it is a Logarithm whose base, child 0, is the letter e. In
    // the same way sqrt is a Root with the index 2 as child 0.
    EXPECT_TRUE(ln.children.at(0)->isIdentical(MExpression(MTerm('e', 1))));

    const MExpression root("sqrt(9)");
    ASSERT_EQ(root.kind, MExpression::Root);
    EXPECT_TRUE(root.children.at(0)->equalsInteger(2));
    EXPECT_TRUE(root.children.at(1)->equalsInteger(9));

    const MExpression limit("lim(as [x] approaches [0] from the right of [1/x])");
    ASSERT_EQ(limit.kind, MExpression::Limit);
    ASSERT_EQ(limit.children.count(), 4);
    // The side is stored last although the words name it before the function. Child 3 is 1 for a
    // limit from the right and -1 from the left, the same numbers the short form lim(x,0,f,1)
    // takes; child 2 is the function.
    EXPECT_TRUE(limit.children.at(3)->equalsInteger(1));
    EXPECT_EQ(limit.children.at(2)->kind, MExpression::Quotient);
}

// A Leibniz derivative is stored with exactly three children, so the variable left out of a
// two-argument call is supplied when it is read.
TEST(ExpressionParser, TwoArgumentLeibnizGetsItsVariable)
{
    // The missing variable is chosen by looking at the function: t^2+1 holds the single letter t,
    // so t is used, while 5 holds no letter and falls back to x. A third argument that was typed,
    // such as u, is kept.
    const struct
    {
        const char* typed;
        const char* debug;
    } cases[] = {
        {"leibniz(1, y)", "leibniz(1, y, x)"}, // dy/dx: a bare letter is the function
        {"leibniz(2, t^2+1)", "leibniz(2, (((t) ^ 2) + 1), t)"},
        {"leibniz(1, a+b)", "leibniz(1, (a + b), x)"}, // two variables: x
        {"leibniz(1, 5)", "leibniz(1, 5, x)"},
        {"leibniz(3, f, u)", "leibniz(3, f, u)"},
    };
    for (const auto& c : cases) {
        const MExpression e(c.typed);
        EXPECT_EQ(e.children.count(), 3) << c.typed;
        EXPECT_EQ(std::string(e.toString().text()), c.debug) << c.typed;
    }
}

TEST(ExpressionParser, QuotedSubscriptsKeepTheirOperators)
{
    // Only the + after the closing quote may split the text. If the quoted + or * did so too, the
    // first child would not be one whole term leaf.
    const MExpression e("x_\"a+b*c\"+1");
    ASSERT_EQ(e.kind, MExpression::Sum);
    ASSERT_EQ(e.children.count(), 2);
    EXPECT_EQ(e.children.at(0)->kind, MExpression::TermLeaf);
}

// ---- Typed input text ----

struct TypedCase
{
    const char* parsed;
    // Expected output, although the field named typed in DebugCase is the input.
    const char* typed;
};

TEST(ExpressionInputText, WritesTheTypedSyntax)
{
    // This text is meant for the parser, so it uses forms the parser reads: abs(x) where the debug
    // text has bars, and the worded form for limits. It follows the tree and not the original
    // spelling, which is why ln(x) comes out as log(e, x) and arccos as acos.
    const TypedCase cases[] = {
        {"3x+1", "3x + 1"},
        {"3(x+1)", "3 (x + 1)"},
        {"x^2", "(x) ^ 2"},
        {"x-3", "x - 3"},
        {"2(x+1)*3", "2 (x + 1) * 3"},
        {"(x+1)(x-1)", "(x + 1) (x - 1)"},
        {"5", "5"},
        {"-x", "-x"},
        {"abs(x)", "abs(x)"},
        {"norm(v)", "norm(v)"},
        {"arccos(x)", "acos(x)"},
        {"ln(x)", "log(e, x)"},
        {"2^3^2", "2 ^ ((3 ^ 2))"},
        {"abs(x)^2", "abs(x) ^ 2"},
        {"(x+1)^factorial(n)", "(x + 1) ^ factorial(n)"},
        {"2^(x+1)", "2 ^ (x + 1)"},
        {"2^sin(x)", "2 ^ (sin(x))"},
        {"(-2)^x", "(-2) ^ x"},
        {"lim(x,2,x^2)", "lim(as [ x ] approaches [ 2 ] of [ (x) ^ 2 ])"},
        {"lim(x,0,1/x,-1)", "lim(as [ x ] approaches [ 0 ] from the left of [ 1 / x ])"},
        {"compose(f, g)", "compose(f, g)"},
        {"x_[n+1]*(y+1)", "x_[ n + 1 ] * (y + 1)"},
        {"x_\"ab\"*(y+1)", "x_\"ab\" * (y + 1)"},
    };
    for (const TypedCase& c : cases) {
        MExpression e(c.parsed);
        EXPECT_EQ(typedOf(e), c.typed) << c.parsed;
    }

    MExpression e("x+1");
    CString out;
    // The second argument asks for square brackets around the text, the form also seen around the
    // parts of a limit.
    EXPECT_STREQ(e.inputText(out, 1).text(), "[ x + 1 ]");
    // Below the top level nothing is tidied.
    MExpression difference("x-1");
    // The same CString is passed again, and the result shows no trace of the earlier text:
    // inputText replaces what was there. The stored child -1 appears as it is, where the top level
    // would write x - 1.
    EXPECT_STREQ(difference.inputText(out, 0, 1).text(), "(x + -1)");
}

TEST(ExpressionInputText, ErrorNodesWriteTheirMarkers)
{
    MExpression invalid("x!");
    EXPECT_EQ(typedOf(invalid), "# Illegal expression-Error 86 # ");
    MExpression unknown;
    // Setting the field by hand reaches the fallback branches of both writers. Each has its own
    // message, so the text tells which of them met the node.
    unknown.kind = 77;
    EXPECT_EQ(typedOf(unknown), "# UNKNOWN NODE-ERROR 87 #");
    EXPECT_EQ(std::string(unknown.toString().text()), "UNKNOWN TYPE OF NODE.  E6656.");

    // The rest of the tree is written normally, and the parser refuses the result.
    MExpression sum = MExpression("x") + invalid;
    const std::string typed = typedOf(sum);
    EXPECT_EQ(typed, "x + # Illegal expression-Error 86 # ");
    // The # in the marker is a character the parser refuses, so an error that was written out
    // cannot come back as a valid expression.
    EXPECT_FALSE(MExpression(typed.c_str()).isValid());
}

TEST(ExpressionInputText, FractionCoefficientsBecomeQuotientsOfACopy)
{
    const struct
    {
        MTerm term;
        const char* typed;
    } cases[] = {
        {MTerm(MNumber(3, 4, false, false), MVariable('x', 1)), "3x / 4"},
        {MTerm(MNumber(1, 2, false, false), MVariable('x', 1)), "x / 2"},
        {MTerm(MNumber(-1, 2, false, false), MVariable('x', 1)), "-x / 2"},
        {MTerm(MNumber(7, 3, true, false)), "7 / 3"},
        {MTerm(MNumber(3, 4, false, true), MVariable('x', 1)), "(3x * i) / 4"},
    };
    // Only the fraction's numerator stays with the variable, and a numerator of 1 is left out: 1/2
    // x gives x / 2 and -1/2 x gives -x / 2. In the last row the coefficient is imaginary, so i
    // becomes a factor of the numerator.
    for (const auto& c : cases) {
        MExpression e(c.term);
        EXPECT_EQ(typedOf(e), c.typed);
        // The caller's tree is not rewritten.
        EXPECT_EQ(e.kind, MExpression::TermLeaf);
        EXPECT_TRUE(e.term == c.term);
    }

    // Inside a larger tree, as a power base.
    MExpression power =
        MExpression(MTerm(MNumber(1, 2, false, false))) ^ MExpression(MTerm('x', 1));
    // The base is a leaf in the tree but a quotient in the text. Without brackets the exponent
    // could attach to the 2 alone.
    EXPECT_EQ(typedOf(power), "((1 / 2)) ^ x");
}

// The debug text differs from the typed text in powers, bars, limits and tidying.
TEST(ExpressionInputText, DebugTextOfPowersBarsAndLimits)
{
    // The two writers place brackets differently. The typed text leaves abs(x) bare as a base,
    // while the debug text encloses the bars. The subscript n loses its square brackets in both,
    // but n+1 keeps them, and after it the typed text also keeps the star.
    const struct
    {
        const char* parsed;
        const char* typed;
        const char* debug;
    } cases[] = {
        {"abs(x)^2", "abs(x) ^ 2", "(|x|) ^ 2"},
        {"2^factorial(n)", "2 ^ factorial(n)", "2 ^ (factorial(n))"},
        {"x_[n]*(x+1)", "x_n (x + 1)", "x_n (x + 1)"},
        {"x_[n+1]*(y+1)", "x_[ n + 1 ] * (y + 1)", "x_[ n + 1 ] (y + 1)"},
        {"lim(x,0,f,1)", "lim(as [ x ] approaches [ 0 ] from the right of [ f ])",
         "lim(x --> 0 from the right of f)"},
    };
    for (const auto& c : cases) {
        MExpression e(c.parsed);
        EXPECT_EQ(typedOf(e), c.typed) << c.parsed;
        EXPECT_EQ(std::string(e.toString().text()), c.debug) << c.parsed;
    }
    CString raw;
    // debugText called directly gives the untidied form, with outer parentheses and the stored -3,
    // where toString writes a difference as x - 3.
    EXPECT_STREQ(MExpression("x-3").debugText(raw).text(), "(x + -3)");
}

// Typed text read back gives the same tree, and writing that tree again gives the same text.
TEST(ExpressionInputText, TypedTextReadsBackAsTheSameTree)
{
    // The typed text need not equal the entry, only lead to the same tree. Entries such as x + 0
    // also show that neither direction simplifies: dropping the 0 would change the tree.
    const char* texts[] = {
        "3x+1",
        "2x(y-1)^2 - 3",
        "x-y-z",
        "-(a+b)",
        "x - (a+b)",
        "(x+1)(x-1)",
        "2^3^2",
        "8/4/2",
        "a/(b/c)",
        "(a/b)^2",
        "x^-2",
        "2^-x",
        "(-2)^x",
        "e^x",
        "3^(x+1)",
        "2.5x^2 - 0.5",
        "-x+3",
        "x*-y",
        "abs(x-1)^2",
        "sqrt(x+1)",
        "root(3, -x)",
        "ln(x)^2",
        "log(2, x)",
        "sin(x)^2 + cos(x)^2",
        "asin(x)",
        "arcsec(x)",
        "int(x/2)",
        "factorial(n)/(factorial(k)*factorial(n-k))",
        "perm(n, 2)",
        "comb(n, k)^2",
        "norm(v)",
        "compose(f, g, h)",
        "lagrange(2, f)",
        "leibniz(1, y)",
        "leibniz(2, t^3, t)",
        "lim(x, 0, sin(x)/x)",
        "lim(x, 0, 1/x, 1)",
        "lim(h, 0, (f*(x+h) - f*x)/h, -1)",
        "x_[n+1] - x_[n]",
        "x_n",
        "x2 + y3",
        "x_\"ab\"*(y+1)",
        "PI*r^2",
        "2PI*r",
        "4PI",
        "theta + 1",
        "x + 0",
        "(x+1)^(x-1)",
        "2(x+1)3",
        "x^2^3",
        "-sin(x)",
        "-(-x)",
    };
    for (const char* text : texts) {
        const MExpression first(text);
        // Comparing two refused trees would prove nothing, so the entry itself has to be valid
        // before its copy is written.
        ASSERT_TRUE(first.isValid()) << text;
        MExpression writable(first);
        const std::string typed = typedOf(writable);
        const MExpression second(typed.c_str());
        EXPECT_TRUE(second.isIdentical(first)) << text << " -> " << typed;
        MExpression again(second);
        // A second writing must match the first exactly, so text that is stored and loaded
        // repeatedly settles after one pass.
        EXPECT_EQ(typedOf(again), typed) << text;
    }
}

// Terms with e or pi were once written bare as power bases, and "2e ^ x" read back as 2 times
// e^x, "PI ^ 2" as P times I^2.
TEST(ExpressionInputTextRegression, ConstantBasesKeepTheirBrackets)
{
    const MTerm twoE(MNumber(2), MVariable('e', 1));
    const MTerm pi(SymbolPi, 1, 1);
    for (const MTerm& base : {twoE, pi, MTerm('e', 1)}) {
        MExpression power = MExpression(base) ^ MExpression(MTerm('x', 1));
        const std::string typed = typedOf(power);
        const MExpression back(typed.c_str());
        // A base that was split apart would put a Product at the root. The kind is asserted first
        // because the next line reads child 0 as the base.
        ASSERT_EQ(back.kind, MExpression::Power) << typed;
        EXPECT_TRUE(back.children.at(0)->isIdentical(MExpression(base))) << typed;
    }
}

// A term written as starred factors ("PI*x") split at its star before "/" or "^" did, so
// 1/(pi x) read back as (1/pi)*x and 2^(pi x) as 2^pi * x.
TEST(ExpressionInputTextRegression, StarredTermsAreGroupedUnderQuotientsAndPowers)
{
    // This is one term leaf, although its text contains a star. The writer therefore cannot tell
    // from the node kind alone that brackets are needed.
    const MExpression piX(MTerm(SymbolPi, 1, 1) * MTerm('x', 1));
    MExpression quotient = MExpression(1) / piX;
    EXPECT_EQ(typedOf(quotient), "1 / (PI*x)");
    EXPECT_EQ(MExpression(typedOf(quotient).c_str()).kind, MExpression::Quotient);

    MExpression power = MExpression(2) ^ piX;
    EXPECT_EQ(typedOf(power), "2 ^ (PI*x)");
    EXPECT_EQ(MExpression(typedOf(power).c_str()).kind, MExpression::Power);
}

// ---- Parameter lists of the graph commands ----

TEST(ExpressionParserNumberList, ReadsEveryArgumentAsANumber)
{
    // The starting values -1 and "old" are there to be overwritten: success must set the count and
    // also clear an earlier message.
    int count = -1;
    CString error("old");
    double* values =
        parseNumberList("point(1, 2+3, 9/2, -(4))", count, error, MExpression::AngleRadians);
    ASSERT_NE(values, nullptr);
    ASSERT_EQ(count, 4);
    // Each argument is parsed and evaluated as an expression of its own, so 2+3 arrives as 5 and
    // 9/2 as 4.5.
    EXPECT_DOUBLE_EQ(values[0], 1);
    EXPECT_DOUBLE_EQ(values[1], 5);
    EXPECT_DOUBLE_EQ(values[2], 4.5);
    EXPECT_DOUBLE_EQ(values[3], -4);
    EXPECT_TRUE(error.isEmpty());
    // The array belongs to the caller and has to be released with delete[], not delete.
    delete[] values;
}

TEST(ExpressionParserNumberList, FailuresGiveNullNoCountAndTheirMessage)
{
    const struct
    {
        const char* text;
        const char* error;
    } cases[] = {
        {"(1,,2)", "Function parameter required"},   {"f()", "Function parameter required"},
        {"circle", "Function parameter required"},   {"f(1,x!)", "Invalid expression 'x!'"},
        {"f(1,x-1)", "Could not approximate x - 1"},
    };
    // One bad argument fails the whole list: f(1,x!) returns null although its first argument is a
    // valid number. The messages differ in what they quote: the text as typed if it cannot be
    // read, and the rewritten x - 1 if it can be read but has no numeric value.
    for (const auto& c : cases) {
        int count = -1;
        CString error;
        double* values = parseNumberList(c.text, count, error, MExpression::AngleDegrees);
        EXPECT_EQ(values, nullptr) << c.text;
        EXPECT_EQ(count, 0) << c.text;
        EXPECT_STREQ(error.text(), c.error) << c.text;
        // Does nothing for the expected null. It matters only if the expectation above failed and
        // an array did come back.
        delete[] values;
    }
}

} // namespace
