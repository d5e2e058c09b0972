// LaTeX (format 0) and AsciiMath (format 1) text of expressions: the text slots of the node, the
// dispatcher that routes each kind to its writer, and the writers of term leaves, sums, products,
// quotients and powers. The text is bare; MPrintable::delimitedText adds the delimiters.
//
// Where brackets and multiplication signs go is decided by the notation predicates
// (MExpressionNotation.h), which the typesetter shares, and pieces are joined only through
// joinMathText so that neighbouring pieces never run together ("2" and "3" join as "2 3" in
// AsciiMath, "\cdot" and "x" as "\cdot x" in LaTeX).

#include "MEvaluation.h"
#include "MExpression.h"
#include "MIntegral.h"
#include "MExpressionNotation.h"
#include "MExpressionVectorNodes.h"
#include "MMatrix.h"
#include "MNumber.h"
#include "MSummation.h"
#include "MTextPreferences.h"
#include "MathTextJoin.h"

#include <vector>

namespace {

using K = MExpression;

bool isLatex(int format)
{
    return format == MathLatex;
}

// Written in place of anything that cannot be written: an invalid node, an unknown kind code, a
// missing operand or content object. The parentheses are part of the text in both formats.
CString illegalText(int format)
{
    return isLatex(format) ? CString("\\text(Illegal Expression)")
                           : CString("text(Illegal Expression)");
}

CString written(const MExpression& node, int format, int parenthesize = 0, int omitSign = 0,
                int hideUnitCoefficient = 0, int insideFraction = 0, int fracForm = 0)
{
    CString out;
    return node.formatText(out, format, parenthesize, omitSign, hideUnitCoefficient, insideFraction,
                           fracForm);
}

void joinTo(CString& result, int format, const CString& piece)
{
    appendMathText(result, format, piece);
}

CString inParentheses(const CString& text)
{
    return "(" + text + ")";
}

CString inSizedParentheses(const CString& text)
{
    return "\\left(" + text + "\\right)";
}

std::vector<const MExpression*> presentChildren(const MExpression& node)
{
    std::vector<const MExpression*> list;
    for (const MExpression* child : node.children) {
        if (child)
            list.push_back(child);
    }
    return list;
}

bool isConstantUnit(const MExpression& node, int value)
{
    return node.kind == K::TermLeaf && node.term.variableCount(0, 0) == 0 &&
           node.term.coefficient().isEqual(MNumber(value));
}

bool isNegativeInParentheses(const MExpression& node)
{
    return node.negativeNumberStyle == K::NegativeInParentheses;
}

// A term leaf. Its own text comes from MTerm; the node's display codes add the brackets around
// negative numbers (301) and imaginary numbers (401).
CString& termText(const MExpression& node, CString& out, int format, int parenthesize, int omitSign,
                  int hideUnitCoefficient, int insideFraction)
{
    CString text;
    node.term.formatText(text, format, omitSign, hideUnitCoefficient);
    const MNumber coefficient = node.term.coefficient();
    const bool negativeNumber = !insideFraction && isNegativeInParentheses(node) &&
                                node.term.variableCount(1, 1) == 0 &&
                                coefficient.isLess(MNumber(0)) && !omitSign;
    const bool imaginary =
        node.imaginaryStyle == K::ImaginaryInParentheses && coefficient.isImaginary();
    if (!parenthesize && !negativeNumber && !imaginary) {
        out = text;
        return out;
    }
    const bool plain = !isLatex(format) || node.term.variables().isFlat();
    out = plain ? inParentheses(text) : inSizedParentheses(text);
    return out;
}

// x + y - 3: a later negative term loses its own sign to the "-" of the sum.
CString& sumText(const MExpression& node, CString& out, int format)
{
    out = CString();
    if (node.kind != K::Sum)
        return out;
    const std::vector<const MExpression*> terms = presentChildren(node);
    const int n = int(terms.size());
    for (int i = 0; i < n; ++i) {
        const MExpression& term = *terms[i];
        const bool negative = term.isNegative();
        const int parenthesize =
            isNegativeInParentheses(node) && i == 0 && negative && isNumberFraction(term);
        const int omitSign = negative && i > 0;
        joinTo(out, format, written(term, format, parenthesize, omitSign));
        if (i < n - 1)
            joinTo(out, format, terms[i + 1]->isNegative() ? "-" : "+");
    }
    return out;
}

// 3x, 2\cdot3 (201), 2\times3 (202), (3)(x) (203), -x for (-1)x. A leading 1 or -1 is a hidden
// unit: it writes nothing or a bare "-" and lets the next factor follow without a sign.
CString& productText(const MExpression& node, CString& out, int format, int omitSign)
{
    out = CString();
    if (node.kind != K::Product)
        return out;
    CString sign;
    switch (node.productSignStyle) {
    case K::ProductDot:
        sign = isLatex(format) ? "\\cdot" : "*";
        break;
    case K::ProductTimes:
        sign = isLatex(format) ? "\\times" : "xx";
        break;
    case K::ProductJuxtaposed:
        break;
    default:
        return out;
    }
    const bool juxtaposed = node.productSignStyle == K::ProductJuxtaposed;
    const std::vector<const MExpression*> factors = presentChildren(node);
    const int n = int(factors.size());
    if (n == 0)
        return out;

    const MExpression& first = *factors[0];
    const int passSign = omitSign && (first.kind == K::Product || first.kind == K::Quotient ||
                                      first.kind == K::TermLeaf);
    const bool minusOne = isConstantUnit(first, -1);
    int leadingUnit = isConstantUnit(first, 1) || minusOne;
    // A -1 that must show (written out under 203, in parentheses under 301) is no hidden unit.
    if (juxtaposed && minusOne && !omitSign)
        leadingUnit = 0;
    if (isNegativeInParentheses(node) && !passSign && leadingUnit && minusOne)
        leadingUnit = 0;

    for (int i = 0; i < n; ++i) {
        const MExpression& factor = *factors[i];
        const int unit = i == 0 ? leadingUnit : 0;
        int brackets = factorNeedsBrackets(factor, i == 0, omitSign, node.productSignStyle);
        // The partner of a hidden unit is not written, so its factor is bracketed as under the
        // dot style.
        if (i == 1 && n == 2 && leadingUnit && juxtaposed)
            brackets = factorNeedsBrackets(factor, 0, omitSign, K::ProductDot);
        if (!(juxtaposed && unit))
            joinTo(out, format, written(factor, format, brackets, i == 0 ? passSign : 0, unit));
        if (!juxtaposed && i < n - 1 &&
            needsMultiplicationSign(node, factor, *factors[i + 1], i, unit))
            joinTo(out, format, sign);
    }
    return out;
}

// A stacked part of a fraction: display style around tall notation, else one brace group.
CString latexFractionPart(const MExpression& part, const CString& text)
{
    if (!containsTallNotation(part))
        return braceLatexGroup(text);
    CString out;
    joinMathText(out, MathLatex, "{\\displaystyle", text);
    return out + "}";
}

// \frac34, -\frac34 for (-3)/4, \frac{x+1}2; 3/4, (x+1)/2, frac(x+1)(2) in AsciiMath; x\div2 and
// x-:2 for the division-sign forms.
CString& quotientText(const MExpression& node, CString& out, int format, int omitSign, int fracForm)
{
    out = CString();
    if (node.kind != K::Quotient)
        return out;
    const MExpression* numerator = node.children.at(0);
    const MExpression* denominator = node.children.at(1);
    if (!numerator || !denominator) {
        out = illegalText(format);
        return out;
    }
    const MExpression& N = *numerator;
    const MExpression& D = *denominator;
    const bool negativeInParentheses = isNegativeInParentheses(node);
    const bool pullMinus = N.isNegative() && !D.isNegative() && N.kind != K::Quotient &&
                           node.quotientStyle == K::QuotientStacked;
    const int numOmit = omitSign || pullMinus;

    if (isStackedQuotient(node)) {
        const int nParen =
            !numOmit && negativeInParentheses && isSignedNumberFraction(N) && N.isNegative();
        const int dParen = negativeInParentheses && isSignedNumberFraction(D) && D.isNegative();
        const CString lead = pullMinus && !omitSign ? "-" : "";
        CString A = written(N, format, nParen, numOmit, 0, 1);
        CString B = written(D, format, dParen, 0, 0, 1);
        CString quotient;
        if (isLatex(format)) {
            joinMathText(quotient, format, "\\frac", latexFractionPart(N, A),
                         latexFractionPart(D, B));
        } else if (fracForm) {
            quotient = "frac(" + A + ")(" + B + ")";
        } else {
            // The outer brackets group the fraction's parts; AsciiMath does not show them.
            if (nParen || !isAtomicAsciiMath(A, 1, 1) || (!numOmit && N.isNegative()))
                A = inParentheses(A);
            if (dParen || !isAtomicAsciiMath(B, 1, 1))
                B = inParentheses(B);
            quotient = A + "/" + B;
        }
        joinMathText(out, format, lead, quotient);
        return out;
    }

    // The division sign: operands are bracketed unless they bind tighter than it.
    const auto partParen = [&](const MExpression& part, bool omitted) -> int {
        if (part.kind == K::Quotient && part.quotientStyle == K::QuotientStacked)
            return 0;
        if (part.kind == K::TermLeaf || part.kind == K::Power ||
            (isSignedNumberFraction(part) && node.quotientStyle == K::QuotientStackedNumbers))
            return !omitted && negativeInParentheses && isSignedNumberFraction(part) &&
                   part.isNegative();
        return 1;
    };
    int nParen = partParen(N, numOmit);
    int dParen = partParen(D, false);
    // f(a) -: g(b): two evaluations at one value read as values already.
    const auto atOneValue = [](const MExpression& part) {
        return part.kind == K::EvaluationNode && part.evaluation && part.evaluation->form() == 1;
    };
    if (atOneValue(N) && atOneValue(D))
        nParen = dParen = 0;
    if (N.kind == K::IntegralNode)
        nParen = 0;
    if (D.kind == K::IntegralNode)
        dParen = 0;
    const CString A = written(N, format, nParen, numOmit);
    const CString B = written(D, format, dParen);
    joinMathText(out, format, A, isLatex(format) ? "\\div" : "-:", B);
    return out;
}

// x^2, x^{10}, (x+1)^2, \left(\frac12\right)^2; x^2, x^10, (x+1)^2 in AsciiMath.
CString& powerText(const MExpression& node, CString& out, int format)
{
    out = CString();
    if (node.kind != K::Power)
        return out;
    const MExpression* base = node.children.at(0);
    const MExpression* exponent = node.children.at(1);
    if (!base || !exponent) {
        out = illegalText(format);
        return out;
    }
    // sin^2 x is written by the function writer with the exponent after the name.
    if (isTrigPower(node))
        return base->functionText(out, format, exponent);
    const CString b = written(*base, format, needsBracketsAsBase(*base));
    CString e = written(*exponent, format);
    if (!isLatex(format)) {
        if (!isAtomicAsciiMath(e, 0, 0))
            e = inParentheses(e);
        return joinMathText(out, format, b, "^", e);
    }
    if (containsTallNotation(*exponent))
        return joinMathText(out, format, b, "^{\\displaystyle", e, "}");
    if (!isAtomicLatex(e))
        return joinMathText(out, format, b, "^{", e, "}");
    return joinMathText(out, format, b, "^", e);
}

bool isFormatOfText(int format)
{
    return format == MathLatex || format == MathAsciiMath;
}

} // namespace

CString MExpression::text(int format) const
{
    CString out;
    return formatText(out, format);
}

CString& MExpression::formatText(CString& out, int format, int parenthesize, int omitSign,
                                 int hideUnitCoefficient, int insideFraction, int fracForm) const
{
    if (!isFormatOfText(format)) {
        out = CString();
        return out;
    }
    if (parenthesize && kind != TermLeaf) {
        const CString inner =
            written(*this, format, 0, omitSign, hideUnitCoefficient, insideFraction, 0);
        out = !isLatex(format) || isFlat() ? inParentheses(inner) : inSizedParentheses(inner);
        return out;
    }
    switch (kind) {
    case Sum:
        return sumText(*this, out, format);
    case Product:
        return productText(*this, out, format, omitSign);
    case Quotient:
        return quotientText(*this, out, format, omitSign, fracForm);
    case Power:
        return powerText(*this, out, format);
    case TermLeaf:
        return termText(*this, out, format, parenthesize, omitSign, hideUnitCoefficient,
                        insideFraction);
    case AbsoluteValue:
    case Norm:
        return barsText(out, format);
    case Root:
        return rootText(out, format);
    case Logarithm:
        return logText(out, format);
    case Sine:
    case Cosine:
    case Tangent:
    case Secant:
    case Cosecant:
    case Cotangent:
        return functionText(out, format);
    case ArcSine:
    case ArcCosine:
    case ArcTangent:
    case ArcSecant:
    case ArcCosecant:
    case ArcCotangent: {
        // arcsin x is written sin^{-1}x.
        const MExpression minusOne(-1);
        return functionText(out, format, &minusOne, trigPartnerKind(*this));
    }
    case Limit:
        return limitText(out, format);
    case Composition:
        return compositionText(out, format);
    case LagrangeDerivative:
        return lagrangeText(out, format);
    case LeibnizDerivative:
        return leibnizText(out, format);
    case GreatestInteger:
        return greatestIntegerText(out, format);
    case Factorial:
        return factorialText(out, format);
    case Permutations:
        return permutationsText(out, format);
    case Combinations:
        return combinationsText(out, format);
    case MatrixNode:
        if (matrix)
            out = matrix->text(format);
        else
            out = illegalText(format);
        return out;
    case VectorVariable:
    case Vector2D:
    case Vector3D:
        // The object writes itself; a missing one is illegal.
        if (const MPrintable* object = vectorObject(*this))
            out = object->text(format);
        else
            out = illegalText(format);
        return out;
    case EvaluationNode:
        if (evaluation && evaluation->isComplete())
            out = evaluation->text(format);
        else
            out = illegalText(format);
        return out;
    case SummationNode:
        if (summation && summation->isComplete())
            out = summation->text(format);
        else
            out = illegalText(format);
        return out;
    case IntegralNode:
        out = integral ? integral->text(format) : illegalText(format);
        return out;
    default:
        // Invalid nodes and unknown codes.
        out = illegalText(format);
        return out;
    }
}

// Whether the node can be written in the format. AsciiMath has no form for double brackets and
// none for integrals or summations inside a fraction, an exponent or a subscript counting
// symbol; a format without a text form is left to the other one by delimitedText.
bool MExpression::hasText(int format) const
{
    if (!isFormatOfText(format))
        return false;
    if (kind == TermLeaf)
        return term.hasText(format);
    if (isVectorKind(kind)) {
        const MPrintable* object = vectorObject(*this);
        return object && object->hasText(format);
    }
    if (kind == SummationNode)
        return summation && summation->hasText(format);
    if (kind == EvaluationNode)
        return evaluation && evaluation->hasText(format);
    if (kind == MatrixNode)
        return matrix && matrix->hasText(format);
    if (kind == IntegralNode)
        return integral && integral->hasText(format);
    if (kind == Invalid || isEmbeddedKind(kind))
        return false;
    if (format == MathAsciiMath) {
        const auto tallChild = [this] {
            return hasChildOfKind(IntegralNode) || hasChildOfKind(SummationNode);
        };
        if (kind == GreatestInteger && MTextPreferences::greatIntStyle() == 2)
            return false;
        if (isStackedQuotient(*this) && tallChild())
            return false;
        if (kind == Power) {
            const MExpression* exponent = children.at(1);
            if (exponent && (exponent->containsNodeOfKind(IntegralNode) ||
                             exponent->containsNodeOfKind(SummationNode)))
                return false;
        }
        if ((kind == Permutations || kind == Combinations) &&
            MTextPreferences::combinatoricsStyle() == 0 && tallChild())
            return false;
    }
    for (const MExpression* child : children) {
        if (child && !child->hasText(format))
            return false;
    }
    return true;
}
