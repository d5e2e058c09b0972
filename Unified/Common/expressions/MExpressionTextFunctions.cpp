// LaTeX (format 0) and AsciiMath (format 1) text of the kinds that are not plain arithmetic:
// bars, roots, logarithms, the trigonometric functions and their inverses, limits, compositions,
// both derivative notations, greatest integers, factorials and the counting symbols.
//
// The dispatcher (MExpression::formatText, MExpressionText.cpp) routes each kind here and these
// writers call it back for their operands. Where a bracket goes is asked of the notation
// predicates (MExpressionNotation.h) the typesetter uses too; pieces are joined only through
// joinMathText.

#include "MExpression.h"
#include "MExpressionNotation.h"
#include "MFancyText.h"
#include "MNumber.h"
#include "MTextPreferences.h"
#include "MVariable.h"
#include "MathTextJoin.h"

namespace {

using K = MExpression;

bool isLatex(int format)
{
    return format == MathLatex;
}

CString illegalText(int format)
{
    return isLatex(format) ? CString("\\text(Illegal Expression)")
                           : CString("text(Illegal Expression)");
}

CString written(const MExpression* node, int format, int parenthesize = 0, int fracForm = 0)
{
    if (!node)
        return illegalText(format);
    CString out;
    return node->formatText(out, format, parenthesize, 0, 0, 0, fracForm);
}

CString joined(int format, const CString& a, const CString& b)
{
    CString out;
    return joinMathText(out, format, a, b);
}

// A script (exponent or logarithm base) after a name: one TeX argument, or an AsciiMath unit.
CString scriptGroup(int format, const CString& text)
{
    if (isLatex(format))
        return isAtomicLatex(text) ? text : "{" + text + "}";
    return isAtomicAsciiMath(text, 1, 1) ? text : "(" + text + ")";
}

bool isTrigKind(int kind)
{
    return kind >= K::Sine && kind <= K::Cotangent;
}

bool isInverseKind(int kind)
{
    return (kind >= K::ArcSine && kind <= K::ArcTangent) ||
           (kind >= K::ArcSecant && kind <= K::ArcCotangent);
}

// The function names by name index; the same table the typesetter reads.
const char* functionName(int kind)
{
    static const char* const kNames[] = {"sin", "cos", "tan", "csc", "sec", "cot"};
    const int index = trigNameIndex(kind);
    return index >= 0 && index < 6 ? kNames[index] : "Error 5722";
}

// An argument that a name is written before: sums, products and nested sin..cot are bracketed;
// an unbracketed AsciiMath quotient uses frac()() so that the name takes all of it.
CString argumentText(const MExpression* argument, int format, bool bracketed)
{
    const int fracForm =
        !isLatex(format) && !bracketed && argument && argument->kind == K::Quotient;
    return written(argument, format, bracketed, fracForm);
}

bool equalsValue(const MExpression* node, const MExpression& value)
{
    return node && node->isEqual(value);
}

MExpression letterE()
{
    return MExpression(MTerm('e', 1));
}

bool holdsAbsoluteValue(const MExpression& node)
{
    if (node.kind == K::AbsoluteValue)
        return true;
    for (const MExpression* child : node.children) {
        if (child && holdsAbsoluteValue(*child))
            return true;
    }
    return false;
}

// The words of an incomplete limit: a bold italic red run, 12 points, "Times New Roman".
CString invalidLimitText(int format)
{
    return MFancyText("Invalid Limit", MFancyText::Bold | MFancyText::Italic, 12, "Times New Roman",
                      255)
        .delimitedText(format);
}

} // namespace

// \sin x, \sin(x+1), \sin\frac x2, sin^2x, \sin^{-1}x and sin^-1x.
CString& MExpression::functionText(CString& out, int format, const MExpression* exponent,
                                   int kindOverride) const
{
    out = CString();
    if (!isTrigKind(kind) && !isInverseKind(kind))
        return out;
    const int used = kindOverride ? kindOverride : kind;
    if (!isTrigKind(used) && !isInverseKind(used))
        return out;
    CString name = CString(isLatex(format) ? "\\" : "") + functionName(used);
    if (exponent)
        name += "^" + scriptGroup(format, written(exponent, format));
    const MExpression* argument = children.at(0);
    const bool bracketed = argument && functionArgumentNeedsBrackets(*argument);
    return joinMathText(out, format, name, argumentText(argument, format, bracketed));
}

// |x|, \left|x^2\right|; abs(|x|+1) in AsciiMath, whose bars cannot nest.
CString& MExpression::barsText(CString& out, int format) const
{
    out = CString();
    if (kind != AbsoluteValue && kind != Norm)
        return out;
    const MExpression* argument = children.at(0);
    const CString inner = written(argument, format);
    if (!isLatex(format)) {
        if (argument && holdsAbsoluteValue(*argument))
            return joinMathText(out, format, "abs(", inner, ")");
        return joinMathText(out, format, "|", inner, "|");
    }
    if (argument && argument->isFlat())
        return joinMathText(out, format, "|", inner, "|");
    return joinMathText(out, format, "\\left|", inner, "\\right|");
}

// \sqrt2, \sqrt{x+1}, \sqrt[3]x, \sqrt{\sqrt x}; sqrt(2), root(3)(x).
CString& MExpression::rootText(CString& out, int format) const
{
    out = CString();
    if (kind != Root)
        return out;
    const MExpression* index = children.at(0);
    const MExpression* radicand = children.at(1);
    const bool square = equalsValue(index, MExpression(2));
    const CString r = written(radicand, format);
    if (!isLatex(format)) {
        out = square ? "sqrt(" + r + ")" : "root(" + written(index, format) + ")(" + r + ")";
        return out;
    }
    const CString braced =
        (radicand && radicand->kind == Root) || !isAtomicLatex(r) ? "{" + r + "}" : r;
    if (square)
        return joinMathText(out, format, "\\sqrt", braced);
    out = "\\sqrt[" + written(index, format) + "]" + braced;
    return out;
}

// \log x (base 10), \ln x (base e), \log_2x, log_(a+1)x.
CString& MExpression::logText(CString& out, int format) const
{
    out = CString();
    if (kind != Logarithm)
        return out;
    const MExpression* base = children.at(0);
    const MExpression* argument = children.at(1);
    const bool natural = equalsValue(base, letterE());
    CString name = CString(isLatex(format) ? "\\" : "") + (natural ? "ln" : "log");
    if (!natural && !equalsValue(base, MExpression(10))) {
        // An AsciiMath base that carries a script of its own is bracketed: log_x^2y would raise
        // the 2 over the whole "log_x".
        const CString baseText = written(base, format);
        name += "_" + (isLatex(format) || isAtomicAsciiMath(baseText, 0, 0)
                           ? scriptGroup(format, baseText)
                           : "(" + baseText + ")");
    }
    const bool bracketed = argument && logArgumentNeedsBrackets(*argument);
    return joinMathText(out, format, name, argumentText(argument, format, bracketed));
}

// \lim_{x\to2}x^2, lim_(x->2)x^2, \lim_{x\to0^-}\frac1x; a one-sided limit whose value is not a
// plain term raises its sign on an empty base ({::}^+, \!^+).
CString& MExpression::limitText(CString& out, int format) const
{
    out = CString();
    if (kind != Limit)
        return out;
    const MExpression* variable = children.at(0);
    const MExpression* value = children.at(1);
    const MExpression* function = children.at(2);
    if (!variable || !value || !function) {
        out = invalidLimitText(format);
        return out;
    }
    const bool left = isLimitFromLeft(*this);
    const bool right = !left && isLimitFromRight();
    const bool bracketF = limitFunctionNeedsBrackets(*function);
    const CString v = written(variable, format);
    const CString p = written(value, format);
    const CString f = written(function, format, bracketF);
    CString c;
    if (isLatex(format))
        joinMathText(c, format, "\\lim_{" + v + "\\to", p);
    else
        joinMathText(c, format, "lim_(" + v, "->", p);
    if (left || right) {
        const char* sign = left ? "-" : "+";
        if (value->kind == TermLeaf && p.indexOf('^') < 0)
            c = joined(format, c, CString("^") + sign);
        else
            c = joined(format, c, CString(isLatex(format) ? "\\!^" : "{::}^") + sign);
    }
    c += isLatex(format) ? "}" : ")";
    return joinMathText(out, format, c, f);
}

// f\circ g, f^{-1}\circ g, f'\circ g, f\circ(g+1); f@g in AsciiMath.
CString& MExpression::compositionText(CString& out, int format) const
{
    out = CString();
    if (kind != Composition)
        return out;
    bool first = true;
    for (const MExpression* part : children) {
        if (!part)
            continue;
        if (!first)
            appendMathText(out, format, isLatex(format) ? "\\circ" : "@");
        first = false;
        appendMathText(out, format, written(part, format, compositionPartNeedsBrackets(*part)));
    }
    return out;
}

// f', f'', f''', f^{(4)}; f^', f^″, f^‴, f^((4)) in AsciiMath.
CString& MExpression::lagrangeText(CString& out, int format) const
{
    out = CString();
    if (kind != LagrangeDerivative || children.count() < 2)
        return out;
    const MExpression* order = children.at(0);
    const MExpression* function = children.at(1);
    if (!order || !function) {
        out = illegalText(format);
        return out;
    }
    const CString f = written(function, format, !isFunctionLetter(*function));
    int n = 0;
    if (order->getInteger(n) && n >= 1 && n <= 3) {
        static const char* const kLatexMarks[] = {"'", "''", "'''"};
        // A caret and the prime, double prime (U+2033) or triple prime (U+2034).
        static const char* const kAsciiMarks[] = {"^'", "^\xE2\x80\xB3", "^\xE2\x80\xB4"};
        return joinMathText(out, format, f,
                            isLatex(format) ? kLatexMarks[n - 1] : kAsciiMarks[n - 1]);
    }
    const CString bracketedOrder = written(order, format, 1);
    return joinMathText(out, format, f,
                        isLatex(format) ? "^{" + bracketedOrder + "}"
                                        : "^(" + bracketedOrder + ")");
}

// \frac{dy}{dx}, \frac{d^2y}{dx^2}, \frac d{dx}\sin x; dy/dx, (d^2y)/dx^2, d/dx(x^2+1).
CString& MExpression::leibnizText(CString& out, int format) const
{
    out = CString();
    if (kind != LeibnizDerivative || children.count() < 3)
        return out;
    const MExpression* order = children.at(0);
    const MExpression* function = children.at(1);
    const MExpression* variable = children.at(2);
    if (!order || !function || !variable) {
        out = illegalText(format);
        return out;
    }
    const MExpression d(MTerm('d', 1));
    const bool first = order->isEqual(MExpression(1));
    const MExpression num =
        first ? d : MExpression(Power, new MExpression(d), new MExpression(*order));
    const MExpression den =
        first ? *variable : MExpression(Power, new MExpression(*variable), new MExpression(*order));
    const bool letterF = isFunctionLetter(*function);
    const bool bracketF = leibnizFunctionNeedsBrackets(*function);

    CString numTerm;
    CString denTerm;
    int n = 0;
    if (order->getInteger(n) && n >= 1) {
        MVariable only;
        if (letterF && singleVariable(*function, only)) {
            MTerm term('d', n);
            term *= MTerm(only);
            term.formatText(numTerm, format, 0, 1);
        }
        MVariable x;
        if (isDerivativeVariableLetter(*variable) && singleVariable(*variable, x)) {
            x.exponent = n;
            MTerm term('d', 1);
            term *= MTerm(x);
            term.formatText(denTerm, format, 0, 1);
            // The term keeps "d" apart from a power in AsciiMath (d x^2), where "dx^2" would
            // square all of "dx"; in a Leibniz denominator that square is what dx^2 means.
            if (!isLatex(format))
                denTerm = "d" + MTerm(x).text(format);
        }
    }
    const CString dText = written(&d, format);
    CString top;
    if (letterF)
        top = numTerm.isEmpty() ? joined(format, written(&num, format), written(function, format))
                                : numTerm;
    else
        top = written(&num, format);
    const CString bottom =
        denTerm.isEmpty() ? joined(format, dText, written(&den, format)) : denTerm;
    const auto asciiPart = [](const CString& text) {
        return isAtomicAsciiMath(text, 1, 1) ? text : "(" + text + ")";
    };
    CString fraction;
    if (isLatex(format))
        joinMathText(fraction, format, "\\frac", braceLatexGroup(top), braceLatexGroup(bottom));
    else
        joinMathText(fraction, format, asciiPart(top), "/", asciiPart(bottom));
    if (letterF) {
        out = fraction;
        return out;
    }
    return joinMathText(out, format, fraction, written(function, format, bracketF));
}

// By "GreatIntStyle": [x] (1), \llbracket x\rrbracket (2), \lfloor x\rfloor and |__x__| (other).
CString& MExpression::greatestIntegerText(CString& out, int format) const
{
    out = CString();
    if (kind != GreatestInteger)
        return out;
    const MExpression* argument = children.at(0);
    const CString a = written(argument, format);
    const bool flat = argument && argument->isFlat();
    const int style = MTextPreferences::greatIntStyle();
    if (style == 1 || (style == 2 && !isLatex(format))) {
        out = isLatex(format) && !flat ? "\\left[" + a + "\\right]" : "[" + a + "]";
        return out;
    }
    if (!isLatex(format))
        return joinMathText(out, format, "|__", a, "__|");
    if (style == 2)
        return flat ? joinMathText(out, format, "\\llbracket", a, "\\rrbracket")
                    : joinMathText(out, format, "\\llbracketstr", a, "\\rrbracketstr");
    return flat ? joinMathText(out, format, "\\lfloor", a, "\\rfloor")
                : joinMathText(out, format, "\\left\\lfloor", a, "\\right\\rfloor");
}

// 5!, n!, (n+1)!.
CString& MExpression::factorialText(CString& out, int format) const
{
    out = CString();
    if (kind != Factorial)
        return out;
    const MExpression* argument = children.at(0);
    const int bracketed = argument ? needsBracketsAsBase(*argument) : 0;
    return joinMathText(out, format, written(argument, format, bracketed), "!");
}

CString& MExpression::permutationsText(CString& out, int format) const
{
    out = CString();
    if (kind != Permutations)
        return out;
    return countingSymbolText(out, format, "P");
}

CString& MExpression::combinationsText(CString& out, int format) const
{
    out = CString();
    if (kind != Combinations)
        return out;
    return countingSymbolText(out, format, "C");
}

// "CombinatoricsStyle" 0: {_5P_3}, {_{10}C_2}; {::}_5P_3 in AsciiMath. Any other: P(5,3).
CString& MExpression::countingSymbolText(CString& out, int format, const char* letter) const
{
    out = CString();
    if (kind != Permutations && kind != Combinations)
        return out;
    const MExpression* nNode = children.at(0);
    const MExpression* kNode = children.at(1);
    CString n = written(nNode, format);
    CString k = written(kNode, format);
    if (MTextPreferences::combinatoricsStyle() != 0) {
        const bool flat = nNode && kNode && nNode->isFlat() && kNode->isFlat();
        const bool plain = !isLatex(format) || flat;
        CString opened;
        joinMathText(opened, format, letter, plain ? "(" : "\\left(", n, ",");
        return joinMathText(out, format, opened, k, plain ? ")" : "\\right)");
    }
    if (!isLatex(format)) {
        if (!isAtomicAsciiMath(n, 0, 0))
            n = "(" + n + ")";
        if (!isAtomicAsciiMath(k, 0, 0))
            k = "(" + k + ")";
        out = "{::}_" + n + letter + "_" + k;
        return out;
    }
    if (!isAtomicLatex(n))
        n = "{" + n + "}";
    if (!isAtomicLatex(k))
        k = "{" + k + "}";
    out = "{_" + n + letter + "_" + k + "}";
    return out;
}
