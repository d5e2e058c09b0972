/*
 * Checks a single factor of a term: a symbol, an integer exponent and an optional subscript that
 * is either an expression or plain text. The tests build factors from small tables and compare
 * their LaTeX (format 0), AsciiMath (format 1), debug, input and display texts, then comparison,
 * digit counts and sign folding. A subscript is a heap object passed in as a raw pointer and owned
 * by the factor afterwards, so the ownership tests cover copying, assigning and moving. The
 * archive tests store a factor, load it back and feed in newer, truncated and deeply nested
 * records.
 */
#include "ArchiveTestSupport.h"
#include "CArchive.h"
#include "Fonts.h"
#include "MException.h"
#include "MExpression.h"
#include "MMathObject.h"
#include "MTerm.h"
#include "MVariable.h"

#include <gtest/gtest.h>

namespace {

// The holder is a bare allocation with no owner yet. Pass it straight to one MVariable, which
// takes it over; nothing in these tests deletes it.
MMathObject* expressionSubscript(const char* text)
{
    return new MMathObject(MExpression(text));
}

// Going through CString makes this a text subscript even when the characters are digits:
// textSubscript("1") and expressionSubscript("1") give factors that compare unequal.
MMathObject* textSubscript(const char* text)
{
    return new MMathObject(CString(text));
}

// Returns an owned string, so callers may pass a temporary CString and gtest compares and prints
// the characters rather than a pointer.
std::string str(const CString& text)
{
    return std::string(text.text());
}

} // namespace

// ---- named symbols ----

TEST(VariableTest, NamedSymbolTable)
{
    struct Row
    {
        int code;
        const char* word;
        const char* asciiMath;
        const char* latex;
    };
    const Row rows[] = {
        {1, "PI", "pi", "\\pi"},
        {2, "THETA", "theta", "\\theta"},
        {3, "INFINITY", "oo", "\\infty"},
        {4, "ALPHA", "alpha", "\\alpha"},
        {5, "BETA", "beta", "\\beta"},
        {6, "GAMMA", "gamma", "\\gamma"},
        {7, "DELTA", "delta", "\\delta"},
        {8, "EPSILON", "epsilon", "\\epsilon"},
        {9, "ZETA", "zeta", "\\zeta"},
        {10, "ETA", "eta", "\\eta"},
        {11, "IOTA", "iota", "\\iota"},
        {12, "KAPPA", "kappa", "\\kappa"},
        {13, "LAMBDA", "lambda", "\\lambda"},
        {14, "MU", "mu", "\\mu"},
        {15, "NU", "nu", "\\nu"},
        {16, "XI", "xi", "\\xi"},
        {17, "OMICRON", "o", "o"},
        {18, "RHO", "rho", "\\rho"},
        {19, "SIGMA", "sigma", "\\sigma"},
        {20, "TAU", "tau", "\\tau"},
        {21, "UPSILON", "upsilon", "\\upsilon"},
        {22, "PHI", "phi", "\\phi"},
        {23, "CHI", "chi", "\\chi"},
        {24, "PSI", "psi", "\\psi"},
        {25, "OMEGA", "omega", "\\omega"},
        {26, "BLANK", "text(__)", "\\text{__}"},
        {27, "DEGREES", "\xC2\xB0", "\xC2\xB0"},
        {28, "ELLIPSIS", "...", "\\ldots"},
        {29, "RAISEDELLIPSIS", "cdots", "\\cdots"},
        {30, "CAPDELTA", "Delta", "\\Delta"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.word);
        // Exponent 1 is not written, so each expected text is the symbol alone.
        const MVariable factor(char(row.code), 1);
        EXPECT_TRUE(factor.isNamedSymbol());
        EXPECT_EQ(str(namedSymbolWord(row.code)), row.word);
        EXPECT_EQ(str(factor.formatText(1)), row.asciiMath);
        EXPECT_EQ(str(factor.formatText(0)), row.latex);
        EXPECT_EQ(str(factor.debugText()), row.word);
    }
}

// Only the low byte of a code counts, and it must lie in 1 to 30. 256 + 2 has low byte 2 and is
// THETA, -256 + 1 has low byte 1 and is PI, while -1 has low byte 255 and gets the "?" word.
TEST(VariableTest, NamedSymbolCodesUseTheLowByte)
{
    const struct
    {
        int code;
        bool named;
        const char* word;
    } rows[] = {
        {0, false, "?"},   {1, true, "PI"},  {30, true, "CAPDELTA"},   {31, false, "?"},
        {'x', false, "?"}, {-1, false, "?"}, {256 + 2, true, "THETA"}, {-256 + 1, true, "PI"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.code);
        EXPECT_EQ(isNamedSymbolCode(row.code), row.named);
        EXPECT_EQ(str(namedSymbolWord(row.code)), row.word);
    }
    // Any other symbol writes and draws as the character itself.
    const MVariable letter('q', 1);
    // 'q' is 113, well above the last named code 30, so it takes the plain character path.
    EXPECT_FALSE(letter.isNamedSymbol());
    EXPECT_EQ(str(letter.formatText(0)), "q");
    EXPECT_EQ(letter.displayText(), QStringLiteral("q"));
}

// Display text uses glyph indexes instead of words. Pi, theta and infinity have indexes of their
// own and do not follow the 48 + code rule of the Greek run: with code 1, pi would land on 49, but
// it must be 48.
TEST(VariableTest, DisplayTextOfNamedSymbols)
{
    EXPECT_EQ(MVariable(SymbolPi, 1).displayText(), symbolText(48));
    EXPECT_EQ(MVariable(SymbolTheta, 1).displayText(), symbolText(50));
    EXPECT_EQ(MVariable(SymbolInfinity, 1).displayText(), symbolText(51));
    // With alpha as code 4 and omega as code 25, the run covers indexes 52 to 73 without a gap, so
    // the order of the symbol codes must match the order of the glyphs.
    for (int code = SymbolAlpha; code <= SymbolOmega; ++code)
        EXPECT_EQ(MVariable(char(code), 1).displayText(), symbolText(48 + code)) << code;
    EXPECT_EQ(MVariable(SymbolBlank, 1).displayText(), QStringLiteral("__"));
    EXPECT_EQ(MVariable(SymbolDegrees, 1).displayText(), QString(QChar(0x00B0)));
    EXPECT_EQ(MVariable(SymbolEllipsis, 1).displayText(), symbolText(75));
    // Both ellipses share one glyph, so the display text cannot tell them apart, although their
    // LaTeX and AsciiMath texts differ.
    EXPECT_EQ(MVariable(SymbolRaisedEllipsis, 1).displayText(), symbolText(75));
    EXPECT_EQ(MVariable(SymbolCapitalDelta, 1).displayText(), symbolText(80));
}

// ---- text ----

TEST(VariableTest, FormatText)
{
    // LaTeX leaves a one-digit exponent from 2 to 9 bare and puts braces around 12, -1 and also 0.
    // A subscript comes before the exponent, as in x_2^3. AsciiMath groups the subscript n+1 in
    // parentheses but leaves the number 10 bare.
    const struct
    {
        char symbol;
        int exponent;
        MMathObject* subscript;
        const char* asciiMath;
        const char* latex;
    } rows[] = {
        {'x', 1, nullptr, "x", "x"},
        {'x', 2, nullptr, "x^2", "x^2"},
        {'x', 9, nullptr, "x^9", "x^9"},
        {'x', -1, nullptr, "x^-1", "x^{-1}"},
        {'x', 12, nullptr, "x^12", "x^{12}"},
        {'x', 0, nullptr, "x^0", "x^{0}"},
        {SymbolTheta, 2, nullptr, "theta^2", "\\theta^2"},
        {'a', 1, expressionSubscript("n+1"), "a_(n+1)", "a_{n+1}"},
        {'x', 1, expressionSubscript("10"), "x_10", "x_{10}"},
        {'x', 3, expressionSubscript("2"), "x_2^3", "x_2^3"},
        {'x', 1, textSubscript("max"), "x_text(max)", "x_\\text{max}"},
        {'x', 1, textSubscript("a"), "x_text(a)", "x_\\text a"},
        {SymbolPi, 2, expressionSubscript("1"), "pi_1^2", "\\pi_1^2"},
    };
    for (const auto& row : rows) {
        // Each row's holder goes to exactly one factor here. Building a second factor from the
        // same row would give one holder two owners.
        const MVariable factor(row.symbol, row.exponent, row.subscript);
        SCOPED_TRACE(row.latex);
        EXPECT_TRUE(factor.hasText(0));
        EXPECT_TRUE(factor.hasText(1));
        EXPECT_EQ(str(factor.formatText(1)), row.asciiMath);
        EXPECT_EQ(str(factor.formatText(0)), row.latex);
    }
}

// Texts that would break the format's grouping have no text form; asked anyway, the subscript
// writes "ERROR".
TEST(VariableTest, SubscriptWithoutTextForm)
{
    // LaTeX wraps the text in braces and AsciiMath wraps it in parentheses, so a brace spoils only
    // the first and a parenthesis only the second. The sequences \( and \) are refused in LaTeX
    // too, while \[ passes in both.
    const struct
    {
        const char* text;
        bool latex;
        bool asciiMath;
    } rows[] = {
        {"(a)", true, false},
        {"{a}", false, true},
        {"\\(a", false, false},
        {"a\\)", false, false},
        {"\\[a", true, true},
        // An empty text would write a bare "_".
        {"", false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        const MVariable factor('x', 1, textSubscript(row.text));
        EXPECT_EQ(factor.hasText(0), row.latex);
        EXPECT_EQ(factor.hasText(1), row.asciiMath);
        if (!row.latex) {
            EXPECT_EQ(str(factor.subscriptText(0)), "ERROR");
        }
        if (!row.asciiMath) {
            EXPECT_EQ(str(factor.subscriptText(1)), "ERROR");
        }
    }
    // Having no subscript is different from having an empty one: it writes nothing and the factor
    // keeps its text form.
    EXPECT_TRUE(MVariable('x', 1).hasText(0));
    EXPECT_EQ(str(MVariable('x', 1).subscriptText(0)), "");
    // An empty holder has no text form at all.
    const MVariable empty('x', 1, new MMathObject);
    EXPECT_FALSE(empty.hasText(0));
    // formatText does not check hasText itself. It still writes the symbol and puts ERROR in the
    // subscript's place, so callers have to ask hasText first.
    EXPECT_EQ(str(empty.formatText(0)), "xERROR");
}

// The debug form uses the symbol's word, writes negative exponents without braces and adds no mark
// to a text subscript, so it suits messages but does not show which kind of subscript a factor
// has.
TEST(VariableTest, DebugText)
{
    EXPECT_EQ(str(MVariable(SymbolPi, 2, expressionSubscript("1")).debugText()), "PI_1^2");
    EXPECT_EQ(str(MVariable('x', 1).debugText()), "x");
    EXPECT_EQ(str(MVariable('x', -3).debugText()), "x^-3");
    EXPECT_EQ(str(MVariable('y', 1, textSubscript("max")).debugText()), "y_max");
}

// The short form is empty when a subscript cannot be typed briefly, as with n+1, -3 or a text
// holding an apostrophe. An empty short form therefore does not mean that there is no subscript;
// the full form tells the two apart.
TEST(VariableTest, SubscriptInputText)
{
    const struct
    {
        MMathObject* subscript;
        const char* shortForm;
        const char* fullForm; // null: only checked to start with "_["
    } rows[] = {
        {nullptr, "", ""},
        // Digits right after the letter are read back as its subscript: x2 is x_2.
        {expressionSubscript("2"), "2", "2"},
        {expressionSubscript("0"), "0", "0"},
        {expressionSubscript("n"), "_n", "_n"},
        {expressionSubscript("n+1"), "", nullptr},
        {expressionSubscript("-3"), "", nullptr},
        {textSubscript("max"), "_\"max\"", "_\"max\""},
        {textSubscript("it's"), "", "_\"it's\""},
        {textSubscript("a\"b"), "", "_\"a\"b\""},
    };
    for (const auto& row : rows) {
        const MVariable factor('x', 1, row.subscript);
        SCOPED_TRACE(str(factor.debugText()));
        EXPECT_EQ(str(factor.shortSubscriptInputText()), row.shortForm);
        // The null case needs its own branch, because comparing a std::string with a null
        // character pointer is undefined.
        if (row.fullForm)
            EXPECT_EQ(str(factor.subscriptInputText()), row.fullForm);
        else
            EXPECT_TRUE(factor.subscriptInputText().startsWith("_["));
    }
}

// ---- queries ----

TEST(VariableTest, EqualityIgnoresExponents)
{
    const struct
    {
        // The factors are held by value, so each side of a row owns its own subscript.
        MVariable a;
        MVariable b;
        bool equal;
    } rows[] = {
        {MVariable('x', 1, expressionSubscript("1")), MVariable('x', 3, expressionSubscript("1")),
         true},
        {MVariable('x', 1, expressionSubscript("1")), MVariable('x', 1, expressionSubscript("2")),
         false},
        {MVariable('x', 1), MVariable('x', 1, expressionSubscript("1")), false},
        {MVariable('x', 1, expressionSubscript("1")), MVariable('x', 1), false},
        {MVariable('x', 2), MVariable('x', -1), true},
        {MVariable('x', 1), MVariable('y', 1), false},
        {MVariable('x', 1, textSubscript("a")), MVariable('x', 1, textSubscript("a")), true},
        {MVariable('x', 1, textSubscript("a")), MVariable('x', 1, textSubscript("A")), false},
        // Subscripts compare by value.
        {MVariable('x', 1, expressionSubscript("1+1")), MVariable('x', 1, expressionSubscript("2")),
         true},
        {MVariable('x', 1, expressionSubscript("1")), MVariable('x', 1, textSubscript("1")), false},
        {MVariable(SymbolPi, 1), MVariable('p', 1), false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(str(row.a.debugText()) + " vs " + str(row.b.debugText()));
        // Both directions are compared because a subscript may be present on one side only, and
        // either operand must cope with a missing one on the other.
        EXPECT_EQ(row.a == row.b, row.equal);
        EXPECT_EQ(row.b == row.a, row.equal);
    }
}

// An exponent other than 1 makes a factor not flat, and 0 counts as written. With exponent 1 a
// text subscript decides by its characters: "ab" and "ABC" stay flat, but a single y, Q, |, # or
// backslash does not. Expression subscripts and empty holders leave the factor flat here.
TEST(VariableTest, Flatness)
{
    const struct
    {
        MVariable factor;
        bool flat;
    } rows[] = {
        {MVariable('x', 1), true},
        {MVariable('x', 2), false},
        {MVariable('x', 0), false},
        {MVariable('x', 1, textSubscript("ab")), true},
        {MVariable('x', 1, textSubscript("y")), false},
        {MVariable('x', 1, textSubscript("Q")), false},
        {MVariable('x', 1, textSubscript("a|b")), false},
        {MVariable('x', 1, textSubscript("#")), false},
        {MVariable('x', 1, textSubscript("\\")), false},
        {MVariable('x', 1, textSubscript("ABC")), true},
        {MVariable('x', 2, textSubscript("ab")), false},
        {MVariable('x', 1, expressionSubscript("n+1")), true},
        {MVariable('x', 1, new MMathObject), true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(str(row.factor.debugText()));
        EXPECT_EQ(row.factor.isFlat(), row.flat);
    }
}

// The result is the larger of the two digit counts, not their sum: exponent 2 with subscript 12345
// gives 5, and exponent 123 with subscript 1 gives 3. The minus sign is not counted, and the
// unwritten exponent 1 counts as 0.
TEST(VariableTest, DigitCounts)
{
    EXPECT_EQ(MVariable('x', 1).maxDigits(), 0);
    EXPECT_EQ(MVariable('x', 12).maxDigits(), 2);
    EXPECT_EQ(MVariable('x', -100).maxDigits(), 3);
    EXPECT_EQ(MVariable('x', 1, expressionSubscript("12345")).maxDigits(), 5);
    EXPECT_EQ(MVariable('x', 2, expressionSubscript("12345")).maxDigits(), 5);
    EXPECT_EQ(MVariable('x', 123, expressionSubscript("1")).maxDigits(), 3);
    // A text subscript shows no numbers.
    EXPECT_EQ(MVariable('x', 1, textSubscript("12345")).maxDigits(), 0);
    EXPECT_EQ(MVariable('x', 1, expressionSubscript("2.5")).maxDecimalPlaces(), 1);
    EXPECT_EQ(MVariable('x', 1).maxDecimalPlaces(), 0);
}

// Only expression subscripts are searched. The text "n" looks like a variable but holds no terms,
// so it gives false just as a missing subscript does.
TEST(VariableTest, SubscriptContainsKind)
{
    EXPECT_FALSE(MVariable('x', 1).subscriptContainsKind(MExpression::TermLeaf));
    EXPECT_TRUE(
        MVariable('x', 1, expressionSubscript("n")).subscriptContainsKind(MExpression::TermLeaf));
    EXPECT_FALSE(
        MVariable('x', 1, textSubscript("n")).subscriptContainsKind(MExpression::TermLeaf));
}

TEST(VariableTest, FoldSubscriptSigns)
{
    // The subscript is a product with an explicit factor -1. The first call folds it and reports a
    // change; the second finds nothing left to fold.
    MVariable folded('x', 1, new MMathObject(MExpression(-1) * MExpression("n")));
    EXPECT_TRUE(folded.foldSubscriptSigns());
    EXPECT_FALSE(folded.foldSubscriptSigns());
    // The same characters held as text are not an expression and must stay untouched.
    MVariable text('x', 1, textSubscript("-1*n"));
    EXPECT_FALSE(text.foldSubscriptSigns());
    MVariable none('x', 1);
    EXPECT_FALSE(none.foldSubscriptSigns());
}

// ---- ownership ----

TEST(VariableTest, CopiesOwnTheirSubscripts)
{
    MVariable original('x', 2, textSubscript("a"));
    MVariable copy(original);
    ASSERT_NE(copy.subscript(), nullptr);
    // A copy must have its own holder. With a shared pointer, both factors would claim the same
    // object.
    EXPECT_NE(copy.subscript(), original.subscript());
    EXPECT_TRUE(copy == original);
    EXPECT_EQ(copy.exponent, 2);

    // Changing the original after the copy shows that the two are independent: the copy still
    // prints a while the original prints b.
    original.setSubscript(textSubscript("b"));
    EXPECT_EQ(str(copy.debugText()), "x_a^2");
    EXPECT_EQ(str(original.debugText()), "x_b^2");

    MVariable assigned('y', 5, expressionSubscript("7"));
    assigned = original;
    EXPECT_EQ(str(assigned.debugText()), "x_b^2");
    // Self-assignment must keep the subscript. Dropping the old holder before copying from the
    // source would lose it here, since both are the same object.
    assigned = assigned;
    EXPECT_EQ(str(assigned.debugText()), "x_b^2");

    // The move hands the holder over and leaves the source without one, so two factors never own
    // it at the same time.
    MVariable moved(std::move(assigned));
    EXPECT_EQ(str(moved.debugText()), "x_b^2");
    EXPECT_EQ(assigned.subscript(), nullptr);

    moved.setSubscript(nullptr);
    EXPECT_EQ(str(moved.debugText()), "x^2");

    // A default factor has exponent 0, not 1, and symbol 0, which is no named code. It is a blank
    // to load or assign into.
    const MVariable empty;
    EXPECT_EQ(empty.symbol, 0);
    EXPECT_EQ(empty.exponent, 0);
    EXPECT_EQ(empty.subscript(), nullptr);
}

// ---- archive ----

namespace {

QByteArray storedFactor(const MVariable& factor)
{
    return storedBytes([&](CArchive& ar) { ar << factor; });
}

} // namespace

TEST(VariableTest, ArchiveLayoutOfPlainFactor)
{
    // The record is 13 bytes: version 1 in four bytes, one symbol byte, the exponent in four and
    // the subscript flag in four. The exponent -2 is stored as two's complement, FE FF FF FF.
    EXPECT_EQ(hexOf(storedFactor(MVariable('x', -2))),
              hexOf(le32(1) + QByteArray(1, 'x') + le32(quint32(-2)) + le32(0)));
}

TEST(VariableTest, ArchiveRoundTrip)
{
    const MVariable factors[] = {
        MVariable('x', 1),
        MVariable(SymbolTheta, -3),
        MVariable(SymbolDegrees, 1),
        MVariable('a', 2, expressionSubscript("n+1")),
        MVariable('b', 1, textSubscript("max")),
    };
    for (const MVariable& factor : factors) {
        SCOPED_TRACE(str(factor.debugText()));
        const QByteArray bytes = storedFactor(factor);
        // The subscript flag and the holder follow the fixed part.
        EXPECT_EQ(bytes.mid(9, 4), le32(factor.subscript() ? 1 : 0));

        LoadingArchive loading(bytes);
        // The target starts with a different symbol, exponent and subscript, so loading a factor
        // without a subscript must also remove "old".
        MVariable read('z', 7, textSubscript("old"));
        loading.archive >> read;
        EXPECT_EQ(read.symbol, factor.symbol);
        // Comparison ignores exponents, so the exponent needs its own check.
        EXPECT_EQ(read.exponent, factor.exponent);
        EXPECT_TRUE(read == factor);
        EXPECT_EQ(str(read.debugText()), str(factor.debugText()));
        // The reader must consume exactly what was written; a leftover byte would shift whatever
        // follows the factor in a larger archive.
        EXPECT_EQ(loading.archive.bytesLeft(), 0);
    }
}

TEST(VariableTest, ArchiveRefusesNewerRecord)
{
    LoadingArchive loading(le32(2) + QByteArray(1, 'x') + le32(1) + le32(0));
    MVariable read('y', 3, textSubscript("old"));
    EXPECT_THROW(loading.archive >> read, MLoadingFutureVersionException);
    // Cleared before anything newer was interpreted.
    EXPECT_EQ(read.symbol, 0);
    EXPECT_EQ(read.subscript(), nullptr);
}

TEST(VariableTest, ArchiveTruncatedRecord)
{
    const QByteArray whole = storedFactor(MVariable('a', 2, expressionSubscript("n+1")));
    // Cutting at every length from 0 to one byte short covers the fixed part as well as the
    // expression nested in the subscript.
    for (int length = 0; length < whole.size(); ++length) {
        SCOPED_TRACE(length);
        LoadingArchive loading(whole.left(length));
        MVariable read;
        EXPECT_THROW(loading.archive >> read, MArchiveException);
    }
}

// Subscripts hold expressions whose terms have subscripts again; a damaged file nesting them
// without end must fail as damage instead of exhausting the stack.
TEST(VariableTest, ArchiveDeepSubscriptNesting)
{
    // Each pass wraps the current factor in a term and makes it the subscript of a new x, so depth
    // 2 gives x with a subscript x that has a subscript x.
    const auto nested = [](int depth) {
        MVariable factor('x', 1);
        for (int i = 0; i < depth; ++i) {
            const MTerm term(factor);
            factor = MVariable('x', 1, new MMathObject(MExpression(term)));
        }
        return factor;
    };

    const MVariable shallow = nested(8);
    LoadingArchive shallowLoad(storedFactor(shallow));
    MVariable read;
    shallowLoad.archive >> read;
    EXPECT_EQ(str(read.debugText()), str(shallow.debugText()));

    // Storing 200 levels must still succeed, since this line expects no exception; only loading is
    // refused. The limit lies somewhere from 8 levels, which must load, to below 200.
    LoadingArchive deepLoad(storedFactor(nested(200)));
    EXPECT_THROW(deepLoad.archive >> read, MArchiveException);
}
