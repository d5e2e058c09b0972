// LaTeX and AsciiMath text of functions and special notations: roots, logarithms, trigonometric
// functions and their inverses, bars, limits, compositions, both derivative notations, greatest
// integers, factorials and the counting symbols, in every preference.
#include "ExpressionTestSupport.h"
#include "MNumber.h"
#include "MTextPreferences.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace ExpressionTestSupport;
using K = MExpression;

E num(int value)
{
    return E(value);
}

E x()
{
    return leaf("x");
}

// Hands the whole text to the MExpression constructor, so "x+1" arrives as one expression that can
// be used as an operand. The tables use it where brackets around an operand are the point of the
// case.
E parsed(const char* text)
{
    return E(text);
}

// Builds a node with a single operand; kinds that need an index, base or order go through node()
// with their operands listed in order.
E unaryNode(int kind, const E& a)
{
    return node(kind, {a});
}

// One row: the tree to write and its expected text in both notations. The name is used in failure
// messages, because several rows differ merely in how the tree is built.
struct TextCase
{
    const char* what;
    E expression;
    const char* latex;
    const char* asciiMath;
};

// Format 0 of text() is compared with the LaTeX column and format 1 with the AsciiMath column. The
// checks are EXPECT, so a wrong row is reported by name and the remaining rows still run.
void expectTexts(const std::vector<TextCase>& cases)
{
    for (const TextCase& c : cases) {
        EXPECT_EQ(std::string(c.expression.text(0).text()), c.latex) << c.what;
        EXPECT_EQ(std::string(c.expression.text(1).text()), c.asciiMath) << c.what;
    }
}

// The text preferences are global to the tests, so a test that changes them must put them back.
// Declare the guard before the first setter call: it records the values at construction and writes
// them back when the scope ends, also when the test returns early.
class PreferencesGuard
{
public:
    ~PreferencesGuard()
    {
        MTextPreferences::setGreatIntStyle(m_greatInt);
        MTextPreferences::setCombinatoricsStyle(m_combinatorics);
    }

private:
    // These initialisers do the saving, as the class has no constructor of its own. Both settings
    // are saved and restored even if a test changes just one.
    int m_greatInt = MTextPreferences::greatIntStyle();
    int m_combinatorics = MTextPreferences::combinatoricsStyle();
};

// The argument's structure decides the brackets, not its value: the single term 2x gives \sin2x,
// while the product of 2 and x gives \sin(2x). A whole exponent goes on the function name, as in
// \sin^2x, but the exponent 1/2 puts the function in brackets. In a product, a number after sin x
// needs \cdot, or it would read as part of the argument; another function can follow directly.
TEST(ExpressionFunctionTextTest, TrigonometricFunctionsAndInverses)
{
    const E sinX = unaryNode(K::Sine, x());
    expectTexts({
        {"sin x", sinX, "\\sin x", "sinx"},
        {"sin(x+1)", unaryNode(K::Sine, parsed("x+1")), "\\sin(x+1)", "sin(x+1)"},
        {"sin of the term 2x", unaryNode(K::Sine, leaf("2x")), "\\sin2x", "sin2x"},
        {"sin of a product", unaryNode(K::Sine, product({num(2), x()})), "\\sin(2x)", "sin(2x)"},
        {"sin of x/2", unaryNode(K::Sine, quotient(x(), num(2))), "\\sin\\frac x2",
         "sinfrac(x)(2)"},
        {"cos of sin x", unaryNode(K::Cosine, sinX), "\\cos(\\sin x)", "cos(sinx)"},
        {"sin^2 x", node(K::Power, {sinX, num(2)}), "\\sin^2x", "sin^2x"},
        {"(sin x)^(1/2)", node(K::Power, {sinX, quotient(num(1), num(2))}), "(\\sin x)^\\frac12",
         "(sinx)^(1/2)"},
        {"arcsin x", unaryNode(K::ArcSine, x()), "\\sin^{-1}x", "sin^-1x"},
        {"arccos x", unaryNode(K::ArcCosine, x()), "\\cos^{-1}x", "cos^-1x"},
        {"arctan x", unaryNode(K::ArcTangent, x()), "\\tan^{-1}x", "tan^-1x"},
        {"arcsec x", unaryNode(K::ArcSecant, x()), "\\sec^{-1}x", "sec^-1x"},
        {"arccsc x", unaryNode(K::ArcCosecant, x()), "\\csc^{-1}x", "csc^-1x"},
        {"arccot x", unaryNode(K::ArcCotangent, x()), "\\cot^{-1}x", "cot^-1x"},
        {"sec x csc x", product({unaryNode(K::Secant, x()), unaryNode(K::Cosecant, x())}),
         "\\sec x\\csc x", "secxcscx"},
        {"sin x times 2", product({sinX, num(2)}), "\\sin x\\cdot2", "sinx*2"},
        {"tan x sec x", product({unaryNode(K::Tangent, x()), unaryNode(K::Secant, x())}),
         "\\tan x\\sec x", "tanxsecx"},
        {"sin^2 x cos x", product({node(K::Power, {sinX, num(2)}), unaryNode(K::Cosine, x())}),
         "\\sin^2x\\cos x", "sin^2xcosx"},
    });
}

// Operand order matters here: a root takes its index and then the radicand, a logarithm its base
// and then the argument. Index 2 and base 10 are not written, and base e turns \log into \ln.
// LaTeX takes a single character without braces, so base 2 gives \log_2x while base 12 needs
// \log_{12}x.
TEST(ExpressionFunctionTextTest, RootsLogarithmsAndBars)
{
    const E e = leaf("e");
    expectTexts({
        {"sqrt 2", node(K::Root, {num(2), num(2)}), "\\sqrt2", "sqrt(2)"},
        {"sqrt x", node(K::Root, {num(2), x()}), "\\sqrt x", "sqrt(x)"},
        {"sqrt(x+1)", node(K::Root, {num(2), parsed("x+1")}), "\\sqrt{x+1}", "sqrt(x+1)"},
        {"cube root x", node(K::Root, {num(3), x()}), "\\sqrt[3]x", "root(3)(x)"},
        {"cube root x+1", node(K::Root, {num(3), parsed("x+1")}), "\\sqrt[3]{x+1}", "root(3)(x+1)"},
        {"root in root", node(K::Root, {num(2), node(K::Root, {num(2), x()})}), "\\sqrt{\\sqrt x}",
         "sqrt(sqrt(x))"},
        {"log base 10", node(K::Logarithm, {num(10), x()}), "\\log x", "logx"},
        {"log base e", node(K::Logarithm, {e, x()}), "\\ln x", "lnx"},
        {"log base 2", node(K::Logarithm, {num(2), x()}), "\\log_2x", "log_2x"},
        {"log base a+1", node(K::Logarithm, {parsed("a+1"), x()}), "\\log_{a+1}x", "log_(a+1)x"},
        {"log base 12", node(K::Logarithm, {num(12), x()}), "\\log_{12}x", "log_12x"},
        // AsciiMath would raise the 2 of log_x^2y over the whole log_x.
        {"log base x^2", node(K::Logarithm, {node(K::Power, {x(), num(2)}), leaf("y")}),
         "\\log_{x^2}y", "log_(x^2)y"},
        {"log 100", node(K::Logarithm, {num(10), num(100)}), "\\log100", "log100"},
        {"log of a sum", node(K::Logarithm, {num(2), parsed("x+1")}), "\\log_2(x+1)", "log_2(x+1)"},
        {"|x|", unaryNode(K::AbsoluteValue, x()), "|x|", "|x|"},
        {"norm x", unaryNode(K::Norm, x()), "|x|", "|x|"},
        {"||x|+1|", unaryNode(K::AbsoluteValue, sum({unaryNode(K::AbsoluteValue, x()), num(1)})),
         "\\left||x|+1\\right|", "abs(|x|+1)"},
        {"|x^2|", unaryNode(K::AbsoluteValue, node(K::Power, {x(), num(2)})), "\\left|x^2\\right|",
         "|x^2|"},
    });
}

// A limit's operands are the variable, the point approached, the body and, optionally, the side: 1
// writes ^+ and -1 writes ^-. With a quotient as the point, extra spacing or an empty group comes
// before the sign, so it does not attach to the denominator. A composition takes the outer
// function first.
TEST(ExpressionFunctionTextTest, LimitsAndCompositions)
{
    const E square = node(K::Power, {x(), num(2)});
    expectTexts({
        {"two-sided", node(K::Limit, {x(), num(2), square}), "\\lim_{x\\to2}x^2", "lim_(x->2)x^2"},
        {"to a letter", node(K::Limit, {x(), leaf("a"), square}), "\\lim_{x\\to a}x^2",
         "lim_(x->a)x^2"},
        {"from the right", node(K::Limit, {x(), num(2), square, num(1)}), "\\lim_{x\\to2^+}x^2",
         "lim_(x->2^+)x^2"},
        {"from the left", node(K::Limit, {x(), num(0), quotient(num(1), x()), num(-1)}),
         "\\lim_{x\\to0^-}\\frac1x", "lim_(x->0^-)1/x"},
        {"one-sided to a power", node(K::Limit, {x(), leaf("a"), x(), num(1)}),
         "\\lim_{x\\to a^+}x", "lim_(x->a^+)x"},
        {"one-sided to a quotient", node(K::Limit, {x(), quotient(num(1), num(2)), x(), num(-1)}),
         "\\lim_{x\\to\\frac12\\!^-}x", "lim_(x->1/2{::}^-)x"},
        {"of a sum", node(K::Limit, {x(), num(2), parsed("x+1")}), "\\lim_{x\\to2}(x+1)",
         "lim_(x->2)(x+1)"},
        {"f o g", node(K::Composition, {leaf("f"), leaf("g")}), "f\\circ g", "f@g"},
        {"f o (g+1)", node(K::Composition, {leaf("f"), parsed("g+1")}), "f\\circ(g+1)", "f@(g+1)"},
        {"f^-1 o g", node(K::Composition, {node(K::Power, {leaf("f"), num(-1)}), leaf("g")}),
         "f^{-1}\\circ g", "f^-1@g"},
        {"f' o g",
         node(K::Composition, {node(K::LagrangeDerivative, {num(1), leaf("f")}), leaf("g")}),
         "f'\\circ g", "f^'@g"},
    });
    // Without its three operands a limit writes the red styled words.
    const E broken = node(K::Limit, {x(), num(2)});
    // The same HTML is expected in both formats, so it is spelled out once and compared in full,
    // styling included.
    const std::string words =
        "<span style=\"font-weight:bold;font-style:italic;color:red\">Invalid Limit</span>";
    EXPECT_EQ(std::string(broken.text(0).text()), words);
    EXPECT_EQ(std::string(broken.text(1).text()), words);
}

// Lagrange nodes hold the order and then the function; Leibniz nodes add the variable as a third
// operand. Primes are written up to order 3, and order 4 becomes a bracketed number. In Leibniz
// form a plain y goes into the numerator, dy/dx, whereas a sum or sin x follows the operator d/dx.
TEST(ExpressionFunctionTextTest, DerivativeNotations)
{
    const E f = leaf("f");
    const E y = leaf("y");
    expectTexts({
        {"f'", node(K::LagrangeDerivative, {num(1), f}), "f'", "f^'"},
        {"f''", node(K::LagrangeDerivative, {num(2), f}), "f''", "f^\xE2\x80\xB3"},
        {"f'''", node(K::LagrangeDerivative, {num(3), f}), "f'''", "f^\xE2\x80\xB4"},
        {"f^(4)", node(K::LagrangeDerivative, {num(4), f}), "f^{(4)}", "f^((4))"},
        {"(x^2+1)'", node(K::LagrangeDerivative, {num(1), parsed("x^2+1")}),
         "\\left(x^2+1\\right)'", "(x^2+1)^'"},
        {"dy/dx", node(K::LeibnizDerivative, {num(1), y, x()}), "\\frac{dy}{dx}", "dy/dx"},
        {"d2y/dx2", node(K::LeibnizDerivative, {num(2), y, x()}), "\\frac{d^2y}{dx^2}",
         "(d^2y)/dx^2"},
        {"d/dx(x^2+1)", node(K::LeibnizDerivative, {num(1), parsed("x^2+1"), x()}),
         "\\frac d{dx}\\left(x^2+1\\right)", "d/dx(x^2+1)"},
        {"d/dx sin x", node(K::LeibnizDerivative, {num(1), unaryNode(K::Sine, x()), x()}),
         "\\frac d{dx}\\sin x", "d/dxsinx"},
    });
    // Too few operands write nothing.
    EXPECT_EQ(node(K::LagrangeDerivative, {num(1)}).text(0), CString());
    // Order and function are present but the variable is missing, so even two operands are too few
    // for this notation.
    EXPECT_EQ(node(K::LeibnizDerivative, {num(1), y}).text(1), CString());
}

TEST(ExpressionFunctionTextTest, GreatestIntegerInEachStyle)
{
    PreferencesGuard guard;
    // Both trees are built once, before any style is set. The loop therefore also shows that the
    // style is read when the text is written, not when the node is made.
    const E flat = unaryNode(K::GreatestInteger, x());
    // The power makes the content taller than a line, which calls for the stretching delimiters:
    // \left[x^2\right] where plain x gets [x].
    const E tall = unaryNode(K::GreatestInteger, node(K::Power, {x(), num(2)}));
    struct StyleCase
    {
        int style;
        const char* flatLatex;
        const char* tallLatex;
        const char* asciiMath;
    };
    // Style 7 is expected to write the same as style 3, which pins the result for a number outside
    // 1 to 3.
    const StyleCase cases[] = {
        {1, "[x]", "\\left[x^2\\right]", "[x]"},
        {2, "\\llbracket x\\rrbracket", "\\llbracketstr x^2\\rrbracketstr", "[x]"},
        {3, "\\lfloor x\\rfloor", "\\left\\lfloor x^2\\right\\rfloor", "|__x__|"},
        {7, "\\lfloor x\\rfloor", "\\left\\lfloor x^2\\right\\rfloor", "|__x__|"},
    };
    for (const StyleCase& c : cases) {
        MTextPreferences::setGreatIntStyle(c.style);
        EXPECT_EQ(std::string(flat.text(0).text()), c.flatLatex) << c.style;
        EXPECT_EQ(std::string(tall.text(0).text()), c.tallLatex) << c.style;
        EXPECT_EQ(std::string(flat.text(1).text()), c.asciiMath) << c.style;
        // Double brackets have no AsciiMath form: the shorter delimited text falls back to LaTeX.
        EXPECT_EQ(flat.hasText(1), c.style != 2) << c.style;
        // The lack of an AsciiMath form must carry up to the enclosing product: under style 2 both
        // the bracket and 2 times it report none, although text(1) of the bracket alone still
        // gives [x].
        EXPECT_EQ(product({num(2), flat}).hasText(1), c.style != 2) << c.style;
    }
}

TEST(ExpressionFunctionTextTest, FactorialsAndCountingSymbols)
{
    // One guard covers both style changes below, since it restores the values found on entry.
    PreferencesGuard guard;
    expectTexts({
        {"5!", unaryNode(K::Factorial, num(5)), "5!", "5!"},
        {"n!", unaryNode(K::Factorial, leaf("n")), "n!", "n!"},
        {"(n+1)!", unaryNode(K::Factorial, parsed("n+1")), "(n+1)!", "(n+1)!"},
    });
    // Style 0 sets the counts as subscripts around the letter. LaTeX braces a subscript of more
    // than one character, so 5 stays bare and 10 becomes {10}; AsciiMath leaves 10 bare but
    // brackets n+1.
    MTextPreferences::setCombinatoricsStyle(0);
    expectTexts({
        {"5P3", node(K::Permutations, {num(5), num(3)}), "{_5P_3}", "{::}_5P_3"},
        {"10C2", node(K::Combinations, {num(10), num(2)}), "{_{10}C_2}", "{::}_10C_2"},
        {"(n+1)Ck", node(K::Combinations, {parsed("n+1"), leaf("k")}), "{_{n+1}C_k}",
         "{::}_(n+1)C_k"},
    });
    // Style 1 writes the counts as function arguments. A power among them, as in C(n^2,k),
    // switches LaTeX to \left and \right, while AsciiMath keeps plain brackets.
    MTextPreferences::setCombinatoricsStyle(1);
    expectTexts({
        {"P(5,3)", node(K::Permutations, {num(5), num(3)}), "P(5,3)", "P(5,3)"},
        {"C(n,k)", node(K::Combinations, {leaf("n"), leaf("k")}), "C(n,k)", "C(n,k)"},
        {"C(n^2,k)", node(K::Combinations, {node(K::Power, {leaf("n"), num(2)}), leaf("k")}),
         "C\\left(n^2,k\\right)", "C(n^2,k)"},
    });
}

} // namespace
