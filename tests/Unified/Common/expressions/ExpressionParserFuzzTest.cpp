/*
 * Stresses the expression parser with texts that are too deep, very long, random or damaged, and
 * checks its normalisation against a slow second implementation. Random texts are joined from a
 * token table or made by mutating valid texts, then parsed, written out, read back and compared by
 * value. The normalisation test sends the same kind of text through the parser's string functions
 * and through literalNormalise followed by literalUnitFactors, which must agree character for
 * character. Each random test seeds the generator itself before its first draw, so its texts do
 * not depend on which tests ran earlier.
 */
#include "MExpression.h"
#include "MExpressionParser.h"
#include "RandomNumbers.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstring>
#include <string>

namespace {

// The count must not be negative: the cast would turn it into a huge size for the reserve.
std::string repeated(const std::string& piece, int times)
{
    std::string out;
    out.reserve(piece.size() * size_t(times));
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

// For example, nested("(1+", "x", ")", 2) gives "(1+(1+x))".
std::string nested(const std::string& open, const std::string& inner, const std::string& close,
                   int depth)
{
    return repeated(open, depth) + inner + repeated(close, depth);
}

// Every form a parsed tree is written in; none may crash or read out of range. Where the tree
// and the one read back from its typed text both have a value at x = 0.7, the values agree.
void exercise(const std::string& text)
{
    const MExpression parsed(text.c_str());
    const CString debug = parsed.toString();
    MExpression copy(parsed);
    CString typed;
    copy.inputText(typed, 1);
    copy.inputText(typed);
    const MExpression back(typed.text());
    (void)back.toString();
    double before = 0;
    double after = 0;
    // A text that is invalid or has no value at 0.7 ends here without a failure; for those,
    // getting this far is the test.
    if (parsed.isValid() && parsed.evaluate(before, 'x', 0.7) && back.evaluate(after, 'x', 0.7)) {
        // The tolerance is relative above 1 and absolute below it: 5000 may differ by 5e-6, 0.001
        // by 1e-9.
        EXPECT_NEAR(before, after, 1e-9 * std::fmax(1.0, std::fabs(before))) << typed.text();
    }
    (void)debug;
}

// ---- The normalisation as the in-place edits it stands for ----
// A second, literal implementation: each step scans the text from the start, inserting and
// removing characters where it stands, exactly as the typed syntax describes it.

const char* const kCallNames[] = {
    "abs",       "root",   "log",      "det",     "sin",    "cos",       "tan",  "sec",
    "csc",       "cot",    "asin",     "acos",    "atan",   "asec",      "acsc", "acot",
    "arcsin",    "arccos", "arctan",   "arcsec",  "arccsc", "arccot",    "lim",  "compose",
    "ln",        "sqrt",   "lagrange", "leibniz", "eval",   "integral",  "int",  "floor",
    "factorial", "perm",   "comb",     "vector",  "norm",   "magnitude",
};

std::string lowered(std::string text)
{
    // The cast matters because tolower is undefined for a negative char, which a byte above 127
    // can be.
    for (char& c : text)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool isCallName(const std::string& name)
{
    for (const char* known : kCallNames) {
        if (lowered(name) == known)
            return true;
    }
    return false;
}

// Gives the length of the call name at i with its bracket, or 0: "SIN(x)" gives 4 at 0. Since the
// bracket is part of the match, "int(" cannot be taken for the start of "integral(", and the order
// of the names is free. The index must not exceed the size, or substr throws.
size_t literalPrefixAt(const std::string& s, size_t i)
{
    for (const char* name : kCallNames) {
        const std::string prefix = std::string(name) + "(";
        if (lowered(s.substr(i, prefix.size())) == prefix)
            return prefix.size();
    }
    return 0;
}

bool letterOrDigit(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

// The order of the passes is part of the result. Blanks go first, so "- -x" becomes "--x", then
// "+x", then "x". Quotes protect only blanks; the later passes also edit quoted text.
std::string literalNormalise(std::string s)
{
    bool quoted = false;
    int square = 0;
    for (size_t i = 0; i < s.size();) {
        // The index stays put only after a blank is erased, so no quote or bracket is counted
        // twice. A stray "]" takes the count below zero, and the next "[" merely brings it back to
        // zero, so blanks inside that pair are removed too.
        if (s[i] == '"')
            quoted = !quoted;
        else if (!quoted && s[i] == '[')
            ++square;
        else if (!quoted && s[i] == ']')
            --square;
        if (s[i] == ' ' && !quoted && square <= 0)
            s.erase(i, 1);
        else
            ++i;
    }
    // After a replacement the same place is looked at again. "---x" becomes "+-x" here, and the
    // pass that drops a leading "+" leaves "-x".
    for (size_t i = 0; i + 1 < s.size();)
        s.compare(i, 2, "--") == 0 ? (void)s.replace(i, 2, "+") : (void)++i;
    for (size_t i = 0; i + 1 < s.size();)
        s.compare(i, 2, "++") == 0 ? (void)s.erase(i, 1) : (void)++i;
    // A "+" after "(" or "," is kept; only one at the start or after "*", "/" or "^" goes. With
    // the double minus already turned into "+", "2*--3" ends as "2*3".
    for (size_t i = 0; i < s.size();)
        s[i] == '+' && (i == 0 || std::strchr("*/^", s[i - 1])) ? (void)s.erase(i, 1) : (void)++i;
    // Puts parentheses round a plain base: a whole number, or just the last letter. "3x+23^2"
    // becomes "3x+(23)^2" and "2xy^2" becomes "2x(y)^2", which a later pass makes "2x*(y)^2".
    // Starting at 2 leaves a single character at the front alone, so "x^2" stays as it is.
    for (size_t i = 2; i < s.size(); ++i) {
        if (s[i] != '^' || s[i - 1] == ')')
            continue;
        size_t start = i - 1;
        if (std::isdigit(static_cast<unsigned char>(s[i - 1]))) {
            while (start > 0 &&
                   (std::isdigit(static_cast<unsigned char>(s[start - 1])) || s[start - 1] == '.'))
                --start;
        } else if (!std::isalpha(static_cast<unsigned char>(s[i - 1]))) {
            continue;
        }
        // The closing parenthesis goes in first, while i still marks the "^"; both insertions then
        // move that "^" by two.
        s.insert(i, ")");
        s.insert(start, "(");
        i += 2;
    }
    for (size_t i = 0; i < s.size(); ++i) {
        // At least four characters must follow the digit, so "2ln(x)" gets its "*" while a text
        // ending in "2ln(" does not.
        if (s.size() - i - 1 >= 4 && std::isdigit(static_cast<unsigned char>(s[i])) &&
            literalPrefixAt(s, i + 1) > 0)
            s.insert(i + 1, "*");
    }
    for (size_t i = 0; i + 1 < s.size(); ++i) {
        if (s[i] == ')' && s[i + 1] == '(')
            s.insert(i + 1, "*");
    }
    for (size_t i = 0; i < s.size();) {
        // The whole call prefix is stepped over, otherwise "sin(x)" would become "sin*(x)". In
        // "xsin(y)" the name is found at the second character, so that text gets no "*" either.
        if (const size_t prefix = literalPrefixAt(s, i)) {
            i += prefix;
            continue;
        }
        if (i + 1 < s.size() && s[i + 1] == '(' && letterOrDigit(s[i]))
            s.insert(i + 1, "*");
        ++i;
    }
    for (size_t i = 0; i + 1 < s.size(); ++i) {
        if (s[i] == ')' && letterOrDigit(s[i + 1]))
            s.insert(i + 1, "*");
    }
    // Subtraction becomes a sum of a negated term: "a-b" turns into "a+-b". A comma is not among
    // the exceptions, so "log(2,-8)" becomes "log(2,+-8)". A minus at the very start is not
    // visited.
    for (size_t i = 1; i < s.size(); ++i) {
        if (s[i] == '-' && !std::strchr("(*+/^", s[i - 1])) {
            s.insert(i, "+");
            ++i;
        }
    }
    return s;
}

std::string literalUnitFactors(std::string s)
{
    // Turns "-sin(x)" into "-1*sin(x)" and "-(x)" into "-1*(x)". The name must fill all the space
    // between the minus and the next "(", so "-2*sin(x)" is unchanged. A minus right after "^" is
    // left alone.
    for (size_t i = 0; i + 1 < s.size(); ++i) {
        if (s[i] != '-' || (i > 0 && s[i - 1] == '^'))
            continue;
        const size_t open = s.find('(', i + 1);
        if (s[i + 1] == '(' || s[i + 1] == '[' ||
            (open != std::string::npos && isCallName(s.substr(i + 1, open - i - 1))))
            s.insert(i + 1, "1*");
    }
    return s;
}

// ---- Deep and long texts: refused or read, never a stack overflow or a long wait ----

TEST(ExpressionParserDeepNesting, DeepTextsAreRefused)
{
    // The chains of "x_", "1/" and "2^" hold no brackets at all and must be refused like the
    // bracketed texts, so counting brackets alone is not enough.
    const std::string deep[] = {
        nested("(", "x", ")", 100000),  nested("[", "x", "]", 5000),
        nested("sin(", "x", ")", 5000), nested("x_[", "y", "]", 5000),
        repeated("x_", 1000) + "y",     repeated("1/", 3000) + "1",
        repeated("2^", 3000) + "2",     nested("lim(x,0,", "x", ")", 500),
        nested("(1+", "x", ")", 3000),
    };
    for (const std::string& text : deep) {
        const MExpression e(text.c_str());
        // The kind shows that the text was refused as a whole; isValid alone would also be false
        // for a sound root with a bad operand below it. The message is cut because the longest
        // text has 200001 characters.
        EXPECT_EQ(e.kind, MExpression::Invalid) << text.substr(0, 40);
        EXPECT_FALSE(e.isValid()) << text.substr(0, 40);
    }
    // The refusal of one text leaves nothing behind for the next.
    EXPECT_EQ(MExpression("x+1").kind, MExpression::Sum);
}

// The counterpart of the refusals: a depth limit set too low would still pass the test above but
// fails here.
TEST(ExpressionParserDeepNesting, ModerateNestingIsRead)
{
    const MExpression brackets(nested("(1+", "x", ")", 40).c_str());
    EXPECT_TRUE(brackets.isValid());
    const MExpression calls(nested("sin(", "x", ")", 40).c_str());
    EXPECT_EQ(calls.kind, MExpression::Sine);
    EXPECT_TRUE(calls.isValid());
    const MExpression quotients((repeated("1/", 40) + "1").c_str());
    EXPECT_EQ(quotients.kind, MExpression::Quotient);
    // Stripping redundant parentheses costs no depth of the tree, but the text is still refused
    // beyond the limit of the brackets.
    const MExpression wrapped(nested("(", "x", ")", 60).c_str());
    EXPECT_TRUE(wrapped.isValid());
}

TEST(ExpressionParserDeepNesting, LongFlatTextsAreReadWhole)
{
    // The child count shows that 20000 "+" signs give one wide node, not a nest that would meet
    // the depth limit.
    const MExpression sum((repeated("x+", 20000) + "1").c_str());
    ASSERT_EQ(sum.kind, MExpression::Sum);
    EXPECT_EQ(sum.children.count(), 20001);

    const MExpression differences((repeated("a-", 20000) + "b").c_str());
    ASSERT_EQ(differences.kind, MExpression::Sum);
    EXPECT_EQ(differences.children.count(), 20001);

    const MExpression product((repeated("(x+1)", 10000)).c_str());
    ASSERT_EQ(product.kind, MExpression::Product);
    EXPECT_EQ(product.children.count(), 10000);

    // The first minus stays as a sign and each later one starts a new term, hence 5000 children.
    const MExpression negated((repeated("-sin(x)", 5000)).c_str());
    ASSERT_EQ(negated.kind, MExpression::Sum);
    EXPECT_EQ(negated.children.count(), 5000);

    const MExpression blanks((repeated(" ", 100000) + "x").c_str());
    EXPECT_EQ(blanks.kind, MExpression::TermLeaf);

    // These two texts fix the limit exactly: 1000 arguments are read, and 1001 make the whole text
    // invalid.
    const MExpression composition(("compose(" + repeated("f,", 999) + "g)").c_str());
    EXPECT_EQ(composition.children.count(), 1000);
    const MExpression tooMany(("compose(" + repeated("f,", 1000) + "g)").c_str());
    EXPECT_EQ(tooMany.kind, MExpression::Invalid);
}

// ---- Random texts ----

const char* const kTokens[] = {
    "x",
    "y",
    "2",
    "0",
    "1.5",
    "-",
    "+",
    "*",
    "/",
    "^",
    "(",
    ")",
    "[",
    "]",
    ",",
    " ",
    "_",
    "\"",
    ".",
    "e",
    "i",
    "PI",
    "theta",
    "sin(",
    "ln(",
    "sqrt(",
    "log(",
    "root(",
    "abs(",
    "lim(",
    "compose(",
    "leibniz(",
    "lagrange(",
    "det(",
    "eval(",
    "integral(",
    "vector(",
    "as ",
    " approaches ",
    " of ",
    " from the left",
    "--",
    "x_",
    "x_[",
    "<",
    "=",
};

std::string randomToken()
{
    return kTokens[randomInt(0, int(sizeof kTokens / sizeof kTokens[0]) - 1)];
}

std::string randomText()
{
    std::string text;
    // A count of 0 gives the empty text, so that is tried as well.
    const int count = randomInt(0, 24);
    for (int i = 0; i < count; ++i)
        text += randomToken();
    return text;
}

// One edit: a token inserted, a character removed or replaced, or a piece doubled.
void mutate(std::string& text)
{
    const int at = text.empty() ? 0 : randomInt(0, int(text.size()) - 1);
    switch (randomInt(0, 3)) {
    case 0:
        text.insert(size_t(at), randomToken());
        break;
    case 1:
        if (!text.empty())
            text.erase(size_t(at), 1);
        break;
    case 2:
        // Only the first character of the token is used, so "sin(" puts in an "s".
        if (!text.empty())
            text[size_t(at)] = randomToken()[0];
        break;
    default:
        // The piece is cut short at the end of the text: for "abc" at 1 with length 8 it is "bc",
        // giving "abcbc". An empty text just gains an empty piece.
        text.insert(size_t(at), text.substr(size_t(at), size_t(randomInt(1, 8))));
        break;
    }
}

TEST(ExpressionParserFuzz, NormalisationMatchesTheInPlaceEdits)
{
    const char* const fixed[] = {
        "---x",    "++++x",     "+-+x",   "2^3^2",  "x^2",       "12.5^2",         "2xy^2",
        "3x+23^2", "2sin(x)",   "2ln(x)", "x(y)",   "(a)(b)",    "(a)b",           "SIN(x)Cos(y)",
        "xsin(y)", "a-b",       "2*-3",   "x^-2",   "[ a - b ]", "\"a -  b\" - c", "-(x)",
        "-sin(x)", "x^-sin(y)", "-[1]",   "-x-(y)",
    };
    for (const char* text : fixed)
        EXPECT_EQ(ExpressionParser::normaliseTypedText(text), literalNormalise(text)) << text;

    const quint32 seed = 5150;
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    threadSrand(seed);
    for (int i = 0; i < 3000; ++i) {
        const std::string text = randomText();
        const std::string normalised = ExpressionParser::normaliseTypedText(text.c_str());
        // A mismatch ends the test, since the checks below start from this normalised text.
        ASSERT_EQ(normalised, literalNormalise(text)) << text;
        std::string withFactors = normalised;
        ExpressionParser::insertUnitFactorsAfterMinus(withFactors);
        ASSERT_EQ(withFactors, literalUnitFactors(normalised)) << text;
        // The reading form holds the same factors once a text with a "/-" has had its own.
        bool negatedDivisor = false;
        std::string reading = ExpressionParser::normaliseForReading(text.c_str(), negatedDivisor);
        ASSERT_EQ(negatedDivisor, normalised.find("/-") != std::string::npos) << text;
        // With a "/-" present the reading form comes without the unit factors, so they are added
        // before the comparison; otherwise it must already hold them.
        if (negatedDivisor)
            ExpressionParser::insertUnitFactorsAfterMinus(reading);
        ASSERT_EQ(reading, withFactors) << text;
    }
}

const char* const kValidTexts[] = {
    "2x(y-1)^2 - 3",
    "lim(as [x] approaches [0] from the right of [1/x])",
    "sqrt(x+1)/(2x)",
    "log(2, 8) - ln(x)^2",
    "compose(f, g, h)",
    "leibniz(2, t^3, t)",
    "abs(x - 1)^factorial(n)",
    "x_[n+1] - x_\"ab\" * (y+1)",
    "perm(n, 2) + comb(n, k)^2",
    "sin(x)^2 + cos(x)^2 - -1",
};

TEST(ExpressionParserFuzz, RandomTextsNeitherCrashNorHang)
{
    // A crash or hang prints no trace, so the fixed seed is what brings the same texts back.
    const quint32 seed = 20240611;
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    threadSrand(seed);
    for (int i = 0; i < 3000; ++i) {
        const std::string text = randomText();
        SCOPED_TRACE(text);
        exercise(text);
    }
}

TEST(ExpressionParserFuzz, MutatedValidTextsNeitherCrashNorHang)
{
    const quint32 seed = 77031;
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    threadSrand(seed);
    for (int i = 0; i < 3000; ++i) {
        // Taking the ten texts in turn gives each 300 of the 3000 rounds.
        std::string text = kValidTexts[i % (sizeof kValidTexts / sizeof kValidTexts[0])];
        const int edits = randomInt(1, 4);
        for (int k = 0; k < edits; ++k)
            mutate(text);
        SCOPED_TRACE(text);
        exercise(text);
    }
}

} // namespace
