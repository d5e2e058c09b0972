/*
 * Checks the reading of a term from typed text and the writing of it back. Most tests walk a table
 * whose rows pair an input with the expected result, and the row's text goes into the failure
 * trace. Terms are compared through describe(), which flattens coefficient, symbols, subscript
 * marks and exponents into one string, so one comparison covers the whole term. The last tests
 * close the circle: inputText() is fed to parse(), or to the expression parser where the text
 * contains a "*".
 */
#include "MTerm.h"

#include "MExpression.h"
#include "MMathObject.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// "coefficient|x^1 y^2", with "_" after a factor that has a subscript.
std::string describe(const MTerm& term)
{
    std::string out = term.coefficient().inputText().text();
    out += "|";
    for (int i = 0; i < term.variables().count(); ++i) {
        const MVariable factor = term.variables().factorAt(i);
        if (i > 0)
            out += " ";
        // A named symbol prints as its word and any other as its own character. The subscript mark
        // comes before the power, so "pi2" is described as "1|PI_^1".
        out += factor.isNamedSymbol() ? namedSymbolWord(factor.symbol).text()
                                      : std::string(1, factor.symbol);
        if (factor.subscript())
            out += "_";
        out += "^" + std::to_string(factor.exponent);
    }
    return out;
}

// The subscript of the factor at index as an expression holder equal to the text's expression.
bool hasExpressionSubscript(const MTerm& term, int index, const char* expression)
{
    const MVariable factor = term.variables().factorAt(index);
    if (!factor.subscript())
        return false;
    // An expression is built from the same kind of text and compared by value, so a subscript kept
    // as quoted text does not pass for an expression.
    MMathObject expected{MExpression(expression)};
    return factor.subscript()->isEqual(expected);
}

} // namespace

// A failing parse keeps what it had read: "4x+1" leaves 4 and x, while "x_[" leaves only the
// coefficient 1 because the factor whose subscript fails is not added. A symbol word counts only
// when no further letter follows it, so "mu" is MU but "mux" is m, u, x. Repeated letters stay
// separate factors, as "xxy" shows.
TEST(TermTextTest, ParseTable)
{
    struct Case
    {
        const char* text;
        bool ok;
        const char* expected; // what the term holds afterwards (also after a failure)
    };
    const Case cases[] = {
        {"", false, "0|"},
        {"-", true, "-1|"},
        {".", true, "1|"},
        {"-.", true, "-1|"},
        {"3", true, "3|"},
        {"2.5", true, "2.5|"},
        {"-2.50x", true, "-2.5|x^1"},
        {"007", true, "7|"},
        {"0.125", true, "0.125|"},
        {"-x", true, "-1|x^1"},
        {"xxy", true, "1|x^1 x^1 y^1"},
        {"2e", true, "2|e^1"},
        {"Ab", true, "1|A^1 b^1"},
        {"3PIx", true, "3|P^1 I^1 x^1"},
        {"4PI+1", true, "4|PI^1"},
        {"4x+1", false, "4|x^1"},
        {"3+x", false, "3|"},
        {"3 x", false, "3|"},
        {"x_", false, "1|x^1"},
        {"x_[", false, "1|"},
        {"x_[n", false, "1|"},
        {"x\"", false, "1|x^1"},
        {"pi", true, "1|PI^1"},
        {"Pi", true, "1|PI^1"},
        {"-2PI", true, "-2|PI^1"},
        {"theta", true, "1|THETA^1"},
        {"raisedellipsis", true, "1|RAISEDELLIPSIS^1"},
        {"ellipsis", true, "1|ELLIPSIS^1"},
        {"infinity", true, "1|INFINITY^1"},
        {"DEGREES", true, "1|DEGREES^1"},
        {"3CAPDELTA", true, "3|CAPDELTA^1"},
        {"mu", true, "1|MU^1"},
        {"mux", true, "1|m^1 u^1 x^1"},
        {"eta", true, "1|ETA^1"},
        {"beta", true, "1|BETA^1"},
        {"x12", true, "1|x_^1"},
        {"x12y", true, "1|x_^1 y^1"},
        {"x_[n+1]y", true, "1|x_^1 y^1"},
        {"x_n+1", true, "1|x_^1"},
        {"x_\"AB\"y", true, "1|x_^1 y^1"},
        {"x_\"AB", false, "1|"},
        {"pi2", true, "1|PI_^1"},
        // A malformed subscript after a word: read again as letters, where i's subscript fails.
        {"pi_[", false, "1|p^1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        MTerm term;
        EXPECT_EQ(term.parse(c.text), c.ok);
        EXPECT_EQ(describe(term), c.expected);
        // The state is the same after success and failure, so it cannot tell a caller whether the
        // text was read; only the return value does.
        EXPECT_EQ(term.state(), 45);
    }
}

// Unlike parse(), the constructor has no return value to report a failure, so it drops the partly
// read 4x and leaves zero. The state differs too: 40 after a failure, 45 after a text that was
// read.
TEST(TermTextTest, TextConstructorGivesZeroOnFailure)
{
    const MTerm failed("4x+1");
    EXPECT_EQ(describe(failed), "0|");
    EXPECT_EQ(failed.state(), 40);
    const MTerm read("-2.5xy");
    EXPECT_EQ(describe(read), "-2.5|x^1 y^1");
    EXPECT_EQ(read.state(), 45);
}

TEST(TermTextTest, SubscriptsHoldTheTypedContent)
{
    const MTerm bracketed("x_[n+1]y");
    EXPECT_TRUE(hasExpressionSubscript(bracketed, 0, "n+1"));
    // The temporary factor lives until the end of the full expression, which is long enough to
    // test the pointer but not to store it.
    EXPECT_FALSE(bracketed.variables().factorAt(1).subscript());

    EXPECT_TRUE(hasExpressionSubscript(MTerm("x12"), 0, "12"));
    // Without brackets the subscript runs to the end of the text, so "+1" belongs to it. The
    // brackets in "x_[n+1]y" are what let y be a factor of its own.
    EXPECT_TRUE(hasExpressionSubscript(MTerm("x_n+1"), 0, "n+1"));

    const MTerm text("x_\"AB\"");
    // factorAt hands out a copy; keep it alive while its subscript is looked at.
    const MVariable factor = text.variables().factorAt(0);
    const MMathObject* subscript = factor.subscript();
    ASSERT_TRUE(subscript);
    EXPECT_STREQ(subscript->debugText().text(), "AB");
    EXPECT_FALSE(subscript->isEqual(MMathObject{MExpression("AB")}));
}

// The position goes in as the index of the symbol's last character and comes out as the index of
// the last character taken. In "x12y" it moves from 0 to 2, the digit 2; in "x_[a[b]]c" nested
// brackets are balanced, so it stops at 7. No subscript is a success that leaves the position
// alone, and so is a lone "_" here, though parse() then refuses "x_".
TEST(TermTextTest, ParseSubscriptMovesThePosition)
{
    struct Case
    {
        const char* text;
        int start;
        bool ok;
        int end;
        bool subscript;
    };
    const Case cases[] = {
        {"x", 0, true, 0, false},        {"xy", 0, true, 0, false},
        {"x12y", 0, true, 2, true},      {"x_[a]b", 0, true, 4, true},
        {"x_[a[b]]c", 0, true, 7, true}, {"x_\"t\"z", 0, true, 4, true},
        {"x_n+1", 0, true, 4, true},     {"x_", 0, true, 0, false},
        {"x+", 0, true, 0, false},       {"x_[", 0, false, 0, false},
        {"x_[ab", 0, false, 0, false},   {"x_\"ab", 0, false, 0, false},
        {"PI3", 1, true, 2, true},       {"x1", 5, true, 5, false},
        {"x1", -1, false, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        MVariable factor('x', 1);
        int position = c.start;
        EXPECT_EQ(MTerm::parseSubscript(CString(c.text), position, factor), c.ok);
        // The position is checked only after success, so the end column of a failing row is not
        // compared.
        if (c.ok) {
            EXPECT_EQ(position, c.end);
        }
        EXPECT_EQ(factor.subscript() != nullptr, c.subscript);
    }
}

// The name is matched at the start of the text, ignoring case, and the length tells how many
// characters it took: "PIZZA" gives PI with length 2. Whether a letter may follow is not decided
// here, as parse() still reads "mux" as three letters. Code 0 in a row means that no name is
// expected.
TEST(TermTextTest, SymbolWordsInTableOrder)
{
    struct Case
    {
        const char* text;
        int code;
        int length;
    };
    const Case cases[] = {
        {"pi", 1, 2},
        {"PIZZA", 1, 2},
        {"Theta", 2, 5},
        {"ellipsis", 28, 8},
        {"raisedellipsis", 29, 14},
        {"infinity", 3, 8},
        {"alpha", 4, 5},
        {"BETA", 5, 4},
        {"gamma", 6, 5},
        {"delta", 7, 5},
        {"epsilon", 8, 7},
        {"zeta", 9, 4},
        {"eta", 10, 3},
        {"iota", 11, 4},
        {"kappa", 12, 5},
        {"lambda", 13, 6},
        {"mu", 14, 2},
        {"nu", 15, 2},
        {"xi", 16, 2},
        {"omicron", 17, 7},
        {"rho", 18, 3},
        {"sigma", 19, 5},
        {"tau", 20, 3},
        {"upsilon", 21, 7},
        {"phi", 22, 3},
        {"chi", 23, 3},
        {"psi", 24, 3},
        {"omega", 25, 5},
        {"blank", 26, 5},
        {"degrees", 27, 7},
        {"capdelta", 30, 8},
        {"x", 0, 0},
        {"p", 0, 0},
        {"", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        MVariable out;
        int length = -1;
        const bool found = MTerm::matchSymbolName(c.text, out, length);
        EXPECT_EQ(found, c.code != 0);
        if (found) {
            EXPECT_EQ(out.symbol, c.code);
            EXPECT_EQ(out.exponent, 1);
            EXPECT_EQ(length, c.length);
        }
    }
    MVariable out;
    int length = 0;
    EXPECT_FALSE(MTerm::matchSymbolName(nullptr, out, length));
}

// Powers are written as repeated letters, so x^2 y becomes "xxy". A coefficient of 1 or -1 shrinks
// to nothing or to a sign, but must stay when no letter follows, as in "-1". The three-number
// constructor takes symbol code, exponent and coefficient: (1, 1, 4) is 4PI.
TEST(TermTextTest, InputTextTable)
{
    struct Case
    {
        MTerm term;
        const char* expected;
    };
    const Case cases[] = {
        {MTerm(MNumber(3), MVariable('x', 1)), "3x"},
        {MTerm(MNumber(-1), MVariable('x', 1)), "-x"},
        {MTerm(1), "1"},
        {MTerm(-1), "-1"},
        {MTerm(0), "0"},
        {MTerm(1, 1, 4), "4PI"},
        {MTerm(MNumber(2.5), MVariable('x', 2)) * MTerm('y', 1), "2.5xxy"},
        {MTerm(MNumber(1, true)), "i"},
        {MTerm(MNumber(-1, true)), "-i"},
        {MTerm(MNumber(3, true), MVariable('x', 1)), "3ix"},
        {MTerm(MNumber(3, 4, false, false), MVariable('x', 1)), "3/4x"},
        // Letters that spell a symbol word are split, and so is an i before a symbol word.
        {MTerm('m', 1) * MTerm('u', 1), "m*u"},
        {MTerm(MNumber(2), MVariable('e', 1)) * MTerm('t', 1) * MTerm('a', 1), "2e*ta"},
        {MTerm(MNumber(2, true), MVariable(SymbolPi, 1)), "2i*PI"},
        {MTerm('m', 1) * MTerm('u', 1) * MTerm('x', 1), "mux"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_STREQ(c.term.inputText().text(), c.expected);
    }
}

// These terms are written without a "*", which lets parse() read them alone. Terms that need one
// are covered by the next test.
TEST(TermTextTest, InputTextReadsBackToTheSameTerm)
{
    const MTerm cases[] = {
        MTerm(MNumber(3), MVariable('x', 1)),
        MTerm(MNumber(-1), MVariable('x', 1)),
        MTerm(1),
        MTerm(-1),
        MTerm(0),
        MTerm(-250),
        MTerm(1, 1, 4),
        MTerm(2, 1, -1),
        MTerm(27, 1, 90),
        MTerm(MNumber(2.5), MVariable('x', 2)) * MTerm('y', 3),
        MTerm(MNumber(-0.125), MVariable('q', 1)),
        MTerm(MNumber(1, true)),
        MTerm(MNumber(-7, true), MVariable('x', 1)),
        MTerm('x', 1) * MTerm('Y', 2) * MTerm('z', 1),
        MTerm(MNumber(5), MVariable(SymbolTheta, 1)),
    };
    for (const MTerm& term : cases) {
        const CString text = term.inputText();
        SCOPED_TRACE(text.text());
        MTerm read;
        // A failed read ends the test here, since comparing a partly read term would only add a
        // misleading second failure.
        ASSERT_TRUE(read.parse(text.text()));
        EXPECT_TRUE(read == term);
    }
}

// "m*u" reads as a product of two terms, so it has to be expanded into a single term before it can
// equal the expression built from the original. Without the "*" the text would name the symbol MU
// instead.
TEST(TermTextTest, SplitWordsReadBackThroughTheExpressionParser)
{
    const MTerm mu = MTerm('m', 1) * MTerm('u', 1);
    MExpression read(mu.inputText().text());
    read.simplify(kSimplifyExpand);
    EXPECT_TRUE(read.isEqual(MExpression(mu)));

    const MTerm imaginaryPi(MNumber(2, true), MVariable(SymbolPi, 1));
    MExpression readPi(imaginaryPi.inputText().text());
    readPi.simplify(kSimplifyExpand);
    EXPECT_TRUE(readPi.isEqual(MExpression(imaginaryPi)));
}
