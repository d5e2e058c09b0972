// LaTeX and AsciiMath text of expressions: term leaves, sums, products, quotients and powers,
// the display codes, the dispatcher's flags and the hasText rules.
#include "MExpression.h"
#include "MNumber.h"
#include "MTextPreferences.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using K = MExpression;

// A negative value stays one leaf with a negative number, whereas unary minus on an expression
// writes like a product with a leading -1.
MExpression n(int value)
{
    return MExpression(value);
}

MExpression v(char c, int exponent = 1)
{
    return MExpression(MTerm(c, exponent));
}

// One leaf whose coefficient is a fraction, unlike n(1) / n(2), which is a quotient node. The
// Powers test shows the difference: squared, the leaf gives \frac12^2 and the node gets sized
// brackets.
MExpression fraction(int numerator, int denominator)
{
    return MExpression(MNumber(numerator, denominator, false, false));
}

// The second operand is null, so using this with Quotient or Power builds a node that lacks its
// denominator or exponent.
MExpression unary(int kind, const MExpression& a)
{
    return MExpression(kind, new MExpression(a), nullptr);
}

MExpression invalid()
{
    MExpression e;
    e.kind = K::Invalid;
    return e;
}

// Works on a copy, so the caller's expression keeps its own display. Calls can be nested to
// combine codes, as with 102 and 301 in the Quotients test.
MExpression styled(MExpression e, int code)
{
    e.setDisplayOption(code);
    return e;
}

std::string latex(const MExpression& e)
{
    return e.text(0).text();
}

std::string ascii(const MExpression& e)
{
    return e.text(1).text();
}

// The first field only labels a failure; the two expected strings are checked against the same
// expression.
struct TextCase
{
    const char* what;
    MExpression expression;
    const char* latex;
    const char* asciiMath;
};

void expectTexts(const std::vector<TextCase>& cases)
{
    for (const TextCase& c : cases) {
        EXPECT_EQ(latex(c.expression), c.latex) << c.what;
        EXPECT_EQ(ascii(c.expression), c.asciiMath) << c.what;
    }
}

// Restores the notation preferences a test changes.
class PreferencesGuard
{
public:
    // Runs on any exit from the test's scope. The old values are read when the guard is
    // constructed, so it must be declared before the first setter call.
    ~PreferencesGuard()
    {
        MTextPreferences::setGreatIntStyle(m_greatInt);
        MTextPreferences::setCombinatoricsStyle(m_combinatorics);
    }

private:
    int m_greatInt = MTextPreferences::greatIntStyle();
    int m_combinatorics = MTextPreferences::combinatoricsStyle();
};

TEST(ExpressionTextTest, TermLeavesAndSums)
{
    const MExpression x = v('x');
    const MExpression y = v('y');
    // A later addend's minus replaces the plus, so x + -2 reads x-2. Under 301 a lone -2 is
    // bracketed, but in x + -2 the minus serves as the operator and gets no brackets. A negative
    // first addend has no operator to merge with, so -3/4 is bracketed there.
    expectTexts({
        {"zero", MExpression(), "0", "0"},
        {"letter", x, "x", "x"},
        {"negative number", n(-2), "-2", "-2"},
        {"negative number, 301", styled(n(-2), 301), "(-2)", "(-2)"},
        {"x + y", x + y, "x+y", "x+y"},
        {"x + -2", x + n(-2), "x-2", "x-2"},
        {"x + -2, 301: the sign is the sum's", styled(x + n(-2), 301), "x-2", "x-2"},
        {"x - y", x - y, "x-y", "x-y"},
        {"x - 3y", x - MExpression(MTerm("3y")), "x-3y", "x-3y"},
        {"nested sum", (x + y) + n(-3), "x+y-3", "x+y-3"},
        {"invalid addend", x + invalid(), "x+\\text(Illegal Expression)",
         "x+text(Illegal Expression)"},
        {"negative fraction first, 301", styled(n(-3) / n(4) + x, 301),
         "\\left(-\\frac34\\right)+x", "(-3/4)+x"},
    });
}

TEST(ExpressionTextTest, ImaginaryTermsInParentheses)
{
    const MExpression threeI(MNumber(3, true));
    // The unbracketed text is taken from the code itself, so the test fixes only the brackets that
    // 401 adds, not how the imaginary part is written.
    const std::string plainLatex = latex(threeI);
    const std::string plainAscii = ascii(threeI);
    EXPECT_EQ(latex(styled(threeI, 401)), "(" + plainLatex + ")");
    EXPECT_EQ(ascii(styled(threeI, 401)), "(" + plainAscii + ")");
    // A term with a variable that is not flat gets sized brackets in LaTeX.
    const MExpression square(MTerm(MNumber(2, true), MVariable('x', 2)));
    EXPECT_EQ(latex(styled(square, 401)), "\\left(" + latex(square) + "\\right)");
}

TEST(ExpressionTextTest, ProductsBySignStyle)
{
    const MExpression x = v('x');
    const MExpression y = v('y');
    const MExpression sum = x + n(1);
    // Whether a sign is written depends on the neighbours: 3x needs none, but 2*3 must not run
    // together as 23. Code 202 changes the sign to a cross, and 203 brackets the factors instead,
    // leaving (x+1)^2 without a second pair. A leading factor 1 is dropped even under 203. The
    // inner parentheses around ^ are needed because C++ ranks it below * and +.
    expectTexts({
        {"3x", n(3) * x, "3x", "3x"},
        {"2*3", n(2) * n(3), "2\\cdot3", "2*3"},
        {"2*3, 202", styled(n(2) * n(3), 202), "2\\times3", "2xx3"},
        {"x*2", x * n(2), "x\\cdot2", "x*2"},
        {"x*y", x * y, "x\\cdot y", "x*y"},
        {"-x", -x, "-x", "-x"},
        {"-x, 203", styled(-x, 203), "(-1)(x)", "(-1)(x)"},
        {"-x, 301", styled(-x, 301), "(-1)x", "(-1)x"},
        {"1*x", n(1) * x, "x", "x"},
        {"1*x, 203", styled(n(1) * x, 203), "x", "x"},
        {"3*x, 203", styled(n(3) * x, 203), "(3)(x)", "(3)(x)"},
        {"3(x+1)", n(3) * sum, "3(x+1)", "3(x+1)"},
        {"(x+1)(x-1)", sum * (x - n(1)), "(x+1)(x-1)", "(x+1)(x-1)"},
        {"2x^2", n(2) * (x ^ n(2)), "2x^2", "2x^2"},
        {"x^2y^3", (x ^ n(2)) * (y ^ n(3)), "x^2y^3", "x^2y^3"},
        {"3(x+1)^2", n(3) * (sum ^ n(2)), "3(x+1)^2", "3(x+1)^2"},
        {"(x+1)^2 y, 203", styled((sum ^ n(2)) * y, 203), "(x+1)^2(y)", "(x+1)^2(y)"},
        {"2*(3/4)", n(2) * (n(3) / n(4)), "2\\cdot\\frac34", "2*3/4"},
        {"(1/2)x", (n(1) / n(2)) * x, "\\frac12x", "1/2x"},
        {"(x/2)*y", (x / n(2)) * y, "\\frac x2\\cdot y", "x/2*y"},
        {"-1 * 2/3", -(n(2) / n(3)), "-\\frac23", "-2/3"},
    });
    // setDisplayOption accepts only 201-203; another value on the node itself writes nothing.
    MExpression odd = n(2) * x;
    // The field is set directly because the setter would not let 207 through.
    odd.productSignStyle = 207;
    EXPECT_EQ(latex(odd), "");
    EXPECT_EQ(ascii(odd), "");
}

TEST(ExpressionTextTest, Quotients)
{
    const MExpression x = v('x');
    const MExpression sum = x + n(1);
    // A negative number on top passes its minus to the front, and in x + (-1)/2 that minus becomes
    // the operator; below the line it stays in place. Code 102 writes a division sign. Code 103
    // chooses by operands: 3/4 remains stacked, while a sum or a mixed number such as 1 1/2 on top
    // gets the division sign.
    expectTexts({
        {"3/4", n(3) / n(4), "\\frac34", "3/4"},
        {"x/2", x / n(2), "\\frac x2", "x/2"},
        {"(x+1)/2", sum / n(2), "\\frac{x+1}2", "(x+1)/2"},
        {"(-3)/4 pulls the minus out", n(-3) / n(4), "-\\frac34", "-3/4"},
        {"(-1)/2", n(-1) / n(2), "-\\frac12", "-1/2"},
        {"x + (-1)/2", x + n(-1) / n(2), "x-\\frac12", "x-1/2"},
        {"3/(-4) keeps the sign below", n(3) / n(-4), "\\frac3{-4}", "3/-4"},
        {"x/2, 102", styled(x / n(2), 102), "x\\div2", "x-:2"},
        {"(x+1)/2, 102", styled(sum / n(2), 102), "(x+1)\\div2", "(x+1)-:2"},
        {"3/4, 103", styled(n(3) / n(4), 103), "\\frac34", "3/4"},
        {"(x+1)/2, 103", styled(sum / n(2), 103), "(x+1)\\div2", "(x+1)-:2"},
        {"1 1/2 over 3, 103: mixed", styled(MExpression(MNumber(3, 2, true, false)) / n(3), 103),
         "1\\frac12\\div3", "1 1/2-:3"},
        {"(-3)/4, 102, 301", styled(styled(n(-3) / n(4), 102), 301), "(-3)\\div4", "(-3)-:4"},
        {"fraction over fraction", (n(1) / n(2)) / n(3), "\\frac{\\frac12}3", "(1/2)/3"},
        {"missing denominator", unary(K::Quotient, x), "\\text(Illegal Expression)",
         "text(Illegal Expression)"},
    });
}

TEST(ExpressionTextTest, NegativeNumberFractionsUnder301)
{
    const MExpression x = v('x');
    // A quotient with numerator -1, not a negative leaf, placed below as numerator, denominator
    // and factor to see where its brackets appear.
    const MExpression negativeHalf = n(-1) / n(2);
    expectTexts({
        // The bracketed part of a stacked fraction; AsciiMath groups the part once more, and
        // that outer pair is not shown.
        {"as numerator", styled(negativeHalf / n(3), 301), "\\frac{\\left(-\\frac12\\right)}3",
         "((-1/2))/3"},
        {"as denominator", styled(n(3) / negativeHalf, 301), "\\frac3{\\left(-\\frac12\\right)}",
         "3/((-1/2))"},
        {"as a later factor", styled(x * negativeHalf, 301), "x\\cdot\\left(-\\frac12\\right)",
         "x*(-1/2)"},
        // First factor of a later addend: the sum writes the sign, so no brackets.
        {"sign left to the sum", styled(v('y') + negativeHalf * x, 301), "y-\\frac12x", "y-1/2x"},
        // Under 301 a leading -1 is written out, and bracketed as a negative number.
        {"leading -1 written", styled(-(n(1) / n(2)), 301), "(-1)\\cdot\\frac12", "(-1)*1/2"},
    });
}

TEST(ExpressionTextTest, AsciiMathFractionForm)
{
    const MExpression q = (v('x') + n(1)) / n(2);
    CString out;
    // The last argument selects the form with both parts in parentheses. There the numerator needs
    // no brackets of its own, so x+1 over 2 gives frac(x+1)(2).
    EXPECT_STREQ(q.formatText(out, 1, 0, 0, 0, 0, 1).text(), "frac(x+1)(2)");
    // LaTeX has no such form.
    EXPECT_STREQ(q.formatText(out, 0, 0, 0, 0, 0, 1).text(), "\\frac{x+1}2");
}

TEST(ExpressionTextTest, ParenthesizedNodesUseSizedBracketsUnlessFlat)
{
    CString out;
    // The third argument asks for outer brackets. LaTeX sizes them for stacked fractions, powers
    // and the illegal text, but keeps plain ones for x+1 and for a fraction written with the
    // division sign. AsciiMath uses plain parentheses for the same fraction.
    EXPECT_STREQ((n(1) / n(2)).formatText(out, 0, 1).text(), "\\left(\\frac12\\right)");
    EXPECT_STREQ((n(1) / n(2)).formatText(out, 1, 1).text(), "(1/2)");
    EXPECT_STREQ((v('x') + n(1)).formatText(out, 0, 1).text(), "(x+1)");
    EXPECT_STREQ(styled(v('x') / n(2), 102).formatText(out, 0, 1).text(), "(x\\div2)");
    EXPECT_STREQ((v('x') ^ n(2)).formatText(out, 0, 1).text(), "\\left(x^2\\right)");
    EXPECT_STREQ(invalid().formatText(out, 0, 1).text(),
                 "\\left(\\text(Illegal Expression)\\right)");
}

TEST(ExpressionTextTest, Powers)
{
    const MExpression x = v('x');
    // LaTeX takes a single character as exponent without braces, so 2 stands bare while 12 and -1
    // are grouped. AsciiMath leaves those numbers bare but brackets n+1 and 1/2. A base of several
    // parts, such as -2 or 3x, is bracketed so that the exponent covers all of it.
    expectTexts({
        {"x^2", x ^ n(2), "x^2", "x^2"},
        {"x^12", x ^ n(12), "x^{12}", "x^12"},
        {"x^-1", x ^ n(-1), "x^{-1}", "x^-1"},
        {"x^(n+1)", x ^ (v('n') + n(1)), "x^{n+1}", "x^(n+1)"},
        {"2^x", n(2) ^ x, "2^x", "2^x"},
        {"(-2)^2", n(-2) ^ n(2), "(-2)^2", "(-2)^2"},
        {"(x+1)^2", (x + n(1)) ^ n(2), "(x+1)^2", "(x+1)^2"},
        {"(1/2)^2 node", (n(1) / n(2)) ^ n(2), "\\left(\\frac12\\right)^2", "(1/2)^2"},
        {"1/2 coefficient as base", fraction(1, 2) ^ n(2), "\\frac12^2", "1/2^2"},
        {"(3x)^2", MExpression(MTerm("3x")) ^ n(2), "(3x)^2", "(3x)^2"},
        {"(x^2)^3", v('x', 2) ^ n(3), "\\left(x^2\\right)^3", "(x^2)^3"},
        {"x^(1/2)", x ^ (n(1) / n(2)), "x^\\frac12", "x^(1/2)"},
        {"missing exponent", unary(K::Power, x), "\\text(Illegal Expression)",
         "text(Illegal Expression)"},
    });
}

TEST(ExpressionTextTest, UnwritableNodes)
{
    MExpression unknown;
    // A kind the writer has no form for falls back to the same text as the invalid kind.
    unknown.kind = 8;
    expectTexts({
        {"invalid", invalid(), "\\text(Illegal Expression)", "text(Illegal Expression)"},
        {"unknown kind", unknown, "\\text(Illegal Expression)", "text(Illegal Expression)"},
    });
    // Only the two text formats exist here; the shorter-form choice belongs to delimitedText.
    EXPECT_EQ(std::string(v('x').text(2).text()), "");
    // An unsupported format gives an empty string, not the illegal text.
    EXPECT_EQ(std::string(v('x').text(-1).text()), "");
}

// Typed input read back as text: the parser's trees for everyday arithmetic.
TEST(ExpressionTextTest, TypedArithmeticReadsBack)
{
    // Starts from a typed string, so each row checks the parser and the writer together. For
    // example, x/2*y must group as (x/2)*y, and a-b/c must divide before subtracting.
    struct TypedCase
    {
        const char* typed;
        const char* latex;
        const char* asciiMath;
    };
    const TypedCase cases[] = {
        {"3x+2", "3x+2", "3x+2"},
        {"2x^2-3x+1", "2x^2-3x+1", "2x^2-3x+1"},
        {"x-2", "x-2", "x-2"},
        {"-x", "-x", "-x"},
        {"2*3", "2\\cdot3", "2*3"},
        {"x*2", "x\\cdot2", "x*2"},
        {"x^12", "x^{12}", "x^12"},
        {"x^2y^3", "x^2y^3", "x^2y^3"},
        {"3(x+1)^2", "3(x+1)^2", "3(x+1)^2"},
        {"(x+1)(x-1)", "(x+1)(x-1)", "(x+1)(x-1)"},
        {"(x+1)/2", "\\frac{x+1}2", "(x+1)/2"},
        {"-3/4", "-\\frac34", "-3/4"},
        {"(1/2)^2", "\\left(\\frac12\\right)^2", "(1/2)^2"},
        {"x/2*y", "\\frac x2\\cdot y", "x/2*y"},
        {"a-b/c", "a-\\frac bc", "a-b/c"},
    };
    for (const TypedCase& c : cases) {
        const MExpression e(c.typed);
        EXPECT_EQ(latex(e), c.latex) << c.typed;
        EXPECT_EQ(ascii(e), c.asciiMath) << c.typed;
    }
}

TEST(ExpressionTextTest, HasText)
{
    PreferencesGuard guard;
    const MExpression x = v('x');
    MExpression unknown;
    unknown.kind = 8;
    EXPECT_TRUE(x.hasText(0));
    EXPECT_TRUE(x.hasText(1));
    EXPECT_FALSE(x.hasText(2));
    EXPECT_FALSE(invalid().hasText(0));
    // One invalid operand is enough to leave the whole sum without text.
    EXPECT_FALSE((x + invalid()).hasText(1));
    // In C++ / binds tighter than ^, so this is the cube of the whole quotient.
    EXPECT_TRUE(((x + n(1)) / n(2) ^ n(3)).hasText(1));
    // A childless node of an unknown kind has text: the "Illegal Expression" text.
    EXPECT_TRUE(unknown.hasText(0));
    EXPECT_TRUE(unknown.hasText(1));

    // The floor node sits inside a sum, so the answer has to come from the children as well as
    // from the top node.
    const MExpression floorSum = x + unary(K::GreatestInteger, x);
    MTextPreferences::setGreatIntStyle(2);
    EXPECT_TRUE(floorSum.hasText(0));
    // Style 2 has no AsciiMath form for this node, though LaTeX still has one; style 3 below has
    // AsciiMath text too. The result thus depends on the preference as well as the tree.
    EXPECT_FALSE(floorSum.hasText(1));
    MTextPreferences::setGreatIntStyle(3);
    EXPECT_TRUE(floorSum.hasText(1));
}

TEST(ExpressionTextTest, PreferenceDefaults)
{
    // These values are shared by the whole process, so a test that changed one without restoring
    // it could make this one fail, depending on the order of the tests.
    EXPECT_EQ(MTextPreferences::greatIntStyle(), 3);
    EXPECT_EQ(MTextPreferences::combinatoricsStyle(), 0);
    EXPECT_EQ(MTextPreferences::vectorStyle(), 0);
    EXPECT_EQ(MTextPreferences::editionNumber(), 3);
}

} // namespace
