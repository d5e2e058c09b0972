// The in-place reading of normalised text against the reading that normalises every operand and
// argument again as a text of its own: both must give the same tree for every text.
#include "MExpression.h"
#include "MExpressionParser.h"
#include "RandomNumbers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Holds plain copies of the results, so two readings can be compared after their trees are gone.
struct Reading
{
    int kind;
    bool valid;
    std::string debug;
    std::string typed;
};

Reading read(const std::string& text)
{
    const MExpression e(text.c_str());
    MExpression copy(e);
    CString typed;
    copy.inputText(typed);
    return {e.kind, e.isValid(), e.toString().text(), typed.text()};
}

Reading readPieceByPiece(const std::string& text)
{
    // The object must stay a named local: its lifetime sets the reference mode for the read below,
    // and an unnamed temporary would end before that read began.
    const ExpressionParser::PieceByPieceReading reference;
    return read(text);
}

void expectSameReading(const std::string& text)
{
    // This reading has to run outside the scope of the reference object, or both sides would be
    // read the same way.
    const Reading inPlace = read(text);
    const Reading reference = readPieceByPiece(text);
    EXPECT_EQ(inPlace.kind, reference.kind) << text;
    EXPECT_EQ(inPlace.valid, reference.valid) << text;
    EXPECT_EQ(inPlace.debug, reference.debug) << text;
    EXPECT_EQ(inPlace.typed, reference.typed) << text;
}

// The edges where a piece differs from the inside of the whole text: an argument's leading "+"
// (",-" became ",+-"), a minus right after "^" (no unit factor in the whole text), and
// parentheses the normalisation put around plain bases.
TEST(ExpressionParserInPlace, EdgesOfPieces)
{
    struct Case
    {
        const char* text;
        bool valid;
        const char* debug;
    };
    // The debug text also shows where a reading fails: "log(2,+)" is illegal as a whole, while
    // "x^-[1]" keeps its power and has the illegal part inside the exponent.
    const Case cases[] = {
        {"log(2,-8)", true, "log(2, -8)"},
        {"sin(+x)", true, "sin(x)"},
        {"root(3, +-27)", true, "root(3, -27)"},
        {"log(2,+)", false, "Illegal expression 62.7"},
        {"x^-(y)", true, "(x) ^ ((-1 * y))"},
        {"x^-sin(y)", true, "(x) ^ ((-1 * sin(y)))"},
        {"x^-[1]", false, "(x) ^ ((-1 * Illegal expression 62.7))"},
        {"a^-b^c", true, "(a) ^ ((-1 ((b) ^ c)))"},
        {"2^-(3)^2", true, "2 ^ ((-1 (3 ^ 2)))"},
        {"x^-(-(y))", true, "(x) ^ ((-1 * -1 * y))"},
        {"(+x)", true, "0 + x"},
        {"sin(x^2)", true, "sin(((x) ^ 2))"},
        {"log(1/-x, 8)", false, "Illegal expression 62.7"},
        {"-(x)^-(y+1)", true, "-1 ((x) ^ ((-1 (y + 1))))"},
        {"2x^2 - 3(x-1)", true, "(2 ((x) ^ 2)) + (-3 (x - 1))"},
        {"abs(-(x))/-(y)", true, "|(-1 * x)| / (-1 * y)"},
    };
    for (const Case& c : cases) {
        const MExpression e(c.text);
        EXPECT_EQ(e.isValid(), c.valid) << c.text;
        // The written-out tree catches an error that both readings share, which comparing them
        // with each other cannot.
        EXPECT_STREQ(e.toString().text(), c.debug) << c.text;
        expectSameReading(c.text);
    }
}

// Many pieces are fragments meant to join up: "x^" and "-(" make a minus right after a power, "12"
// and ".5" make one number.
const char* const kTokens[] = {
    "x",  "y",    "2",   "0",     "1.5",  "-",        "+",        "*",     "/",     "^",
    "(",  ")",    "[",   "]",     ",",    " ",        "_",        "\"",    ".",     "e",
    "PI", "sin(", "ln(", "sqrt(", "log(", "root(",    "abs(",     "lim(",  "det(",  "--",
    "x_", "x_[",  "<",   "=",     "cos(", "arcsin(",  "SIN(",     "int(",  "comb(", "3",
    "a",  "n",    "!",   "x^",    "^-",   "/-",       "-(",       "-sin(", "^(",    ")(",
    "2x", "12",   ".5",  "s",     "n(",   "leibniz(", "compose(",
};

std::string randomTokens()
{
    std::string text;
    const int count = randomInt(0, 24);
    for (int i = 0; i < count; ++i)
        text += kTokens[randomInt(0, int(sizeof kTokens / sizeof kTokens[0]) - 1)];
    return text;
}

// A well-formed text of calls, signs and operators, the kind a question generator writes.
std::string randomWellFormed(int depth)
{
    // Depth 0 always gives a leaf, which ends the recursion; above that one draw in four stops
    // early.
    if (depth <= 0 || randomInt(0, 3) == 0) {
        static const char* const leaves[] = {"x",  "y",  "2",  "3", "1/2", "0.5",    "PI",
                                             "-x", "12", "2x", "e", "x_1", "x_[n+1]"};
        return leaves[randomInt(0, int(sizeof leaves / sizeof leaves[0]) - 1)];
    }
    // Both operands are drawn even where only one is used, so a call makes at most two to the
    // power of depth leaves, 32 at depth 5.
    const std::string a = randomWellFormed(depth - 1);
    const std::string b = randomWellFormed(depth - 1);
    switch (randomInt(0, 9)) {
    case 0:
        return "sin(" + a + ")";
    case 1:
        return "root(" + a + ", " + b + ")";
    case 2:
        return "log(" + a + ", -" + b + ")";
    case 3:
        return "-(" + a + ")";
    case 4:
        return a + "^-" + b;
    case 5:
        return "abs(" + a + ")" + b;
    default: {
        // The bound 9 below is the last index of this table, and the two must change together. The
        // empty entry sets operands side by side, so "2" and "x" give "2x".
        static const char* const ops[] = {"+", "-", "*", "/", "^", "", "/-", "*-", " - ", "--"};
        const std::string s = a + ops[randomInt(0, 9)] + b;
        // Half the results stay without parentheses, so an operator added outside may bind to only
        // part of them.
        return randomInt(0, 1) ? "(" + s + ")" : s;
    }
    }
}

TEST(ExpressionParserInPlace, RandomTextsReadAsPieceByPiece)
{
    for (const quint32 seed : {3u, 1977u, 424242u}) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        threadSrand(seed);
        for (int i = 0; i < 1500; ++i) {
            // Odd rounds use loose tokens and even rounds well-formed texts, 750 of each for a
            // seed.
            const std::string text = i % 2 ? randomTokens() : randomWellFormed(randomInt(1, 5));
            expectSameReading(text);
            // The helper's checks do not stop the test, so this ends it at the first text that
            // differs.
            if (HasFailure())
                return;
        }
    }
}

} // namespace
