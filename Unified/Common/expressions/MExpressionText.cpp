// LaTeX (format 0) and AsciiMath (format 1) text of expressions: the text slots of the node, the
// dispatcher that routes each kind to its writer, and the writers of term leaves, sums, products,
// quotients and powers. The text is bare; MPrintable::delimitedText adds the delimiters.
//
// Where brackets and multiplication signs go is decided by the notation predicates
// (MExpressionNotation.h), which the typesetter shares, and pieces are joined only by the rules of
// joinMathText (applied in place by joinAppendedPiece) so that neighbouring pieces never run
// together ("2" and "3" join as "2 3" in AsciiMath, "\cdot" and "x" as "\cdot x" in LaTeX).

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

constexpr int kInitialTextCapacity = 64;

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

void writeTerm(CString& out, const MExpression& node, int format, int parenthesize, int omitSign,
               int hideUnitCoefficient, int insideFraction);
void writeOperatorNode(CString& out, const MExpression& node, int format, int parenthesize,
                       int omitSign, int hideUnitCoefficient, int insideFraction, int fracForm);

// Term leaves are most of the nodes written; they go to their writer without passing through the
// larger frame of the writers of the other kinds.
inline void writeNode(CString& out, const MExpression& node, int format, int parenthesize,
                      int omitSign, int hideUnitCoefficient, int insideFraction, int fracForm)
{
    if (node.kind == K::TermLeaf)
        writeTerm(out, node, format, parenthesize, omitSign, hideUnitCoefficient, insideFraction);
    else
        writeOperatorNode(out, node, format, parenthesize, omitSign, hideUnitCoefficient,
                          insideFraction, fracForm);
}

// A node's text, for the writers that look at a child's text before placing it.
CString written(const MExpression& node, int format, int parenthesize = 0, int omitSign = 0,
                int hideUnitCoefficient = 0, int insideFraction = 0, int fracForm = 0)
{
    CString out;
    return node.formatText(out, format, parenthesize, omitSign, hideUnitCoefficient, insideFraction,
                           fracForm);
}

// Every writer appends its text to the one text being built, so no piece is copied once per
// level of the tree. A writer's own text starts where out ended when it began; each piece is
// appended and then joined to the text before it (joinAppendedPiece), as joinMathText would join
// the two as separate texts.
void appendNode(CString& out, int ownStart, const MExpression& node, int format,
                int parenthesize = 0, int omitSign = 0, int hideUnitCoefficient = 0,
                int insideFraction = 0, int fracForm = 0)
{
    const int pieceStart = out.length();
    writeNode(out, node, format, parenthesize, omitSign, hideUnitCoefficient, insideFraction,
              fracForm);
    joinAppendedPiece(out, format, ownStart, pieceStart);
}

void appendPiece(CString& out, int ownStart, int format, const char* piece)
{
    const int pieceStart = out.length();
    out += piece;
    joinAppendedPiece(out, format, ownStart, pieceStart);
}

// The signs of sums and powers are one character each.
void appendPiece(CString& out, int ownStart, int format, char piece)
{
    const int pieceStart = out.length();
    out += piece;
    joinAppendedPiece(out, format, ownStart, pieceStart);
}

bool isConstantUnit(const MExpression& node, int value)
{
    // A term leaf without any factor whose coefficient equals the value.
    return node.equalsInteger(value);
}

bool isNegativeInParentheses(const MExpression& node)
{
    return node.negativeNumberStyle == K::NegativeInParentheses;
}

// A term leaf. Its own text comes from MTerm; the node's display codes add the brackets around
// negative numbers (301) and imaginary numbers (401).
void writeTerm(CString& out, const MExpression& node, int format, int parenthesize, int omitSign,
               int hideUnitCoefficient, int insideFraction)
{
    const MTerm& term = node.term;
    // The cheap tests first.
    const bool negativeNumber = !insideFraction && !omitSign && isNegativeInParentheses(node) &&
                                term.coefficient().isLess(MNumber(0)) &&
                                term.variableCount(1, 1) == 0;
    const bool imaginary =
        node.imaginaryStyle == K::ImaginaryInParentheses && term.coefficient().isImaginary();
    if (!parenthesize && !negativeNumber && !imaginary) {
        appendTermText(out, term, format, omitSign, hideUnitCoefficient);
        return;
    }
    const bool plain = !isLatex(format) || term.variables().isFlat();
    out += plain ? "(" : "\\left(";
    appendTermText(out, term, format, omitSign, hideUnitCoefficient);
    out += plain ? ")" : "\\right)";
}

// x + y - 3: a later negative term loses its own sign to the "-" of the sum.
void writeSum(CString& out, const MExpression& node, int format)
{
    const int own = out.length();
    int index = 0;
    for (const MExpression* child : node.children) {
        if (!child)
            continue;
        const MExpression& term = *child;
        const bool negative = term.isNegative();
        if (index > 0)
            appendPiece(out, own, format, negative ? '-' : '+');
        const int parenthesize =
            isNegativeInParentheses(node) && index == 0 && negative && isNumberFraction(term);
        const int omitSign = negative && index > 0;
        appendNode(out, own, term, format, parenthesize, omitSign);
        ++index;
    }
}

// 3x, 2\cdot3 (201), 2\times3 (202), (3)(x) (203), -x for (-1)x. A leading 1 or -1 is a hidden
// unit: it writes nothing or a bare "-" and lets the next factor follow without a sign.
void writeProduct(CString& out, const MExpression& node, int format, int omitSign)
{
    const char* sign = "";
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
        return;
    }
    const bool juxtaposed = node.productSignStyle == K::ProductJuxtaposed;
    // Most products have a few factors; the array keeps them off the heap.
    const MExpression* inlineFactors[8];
    std::vector<const MExpression*> manyFactors;
    const MExpression** factors = inlineFactors;
    int n = 0;
    for (const MExpression* child : node.children) {
        if (child)
            ++n;
    }
    if (n == 0)
        return;
    if (n > 8) {
        manyFactors.resize(size_t(n));
        factors = manyFactors.data();
    }
    n = 0;
    for (const MExpression* child : node.children) {
        if (child)
            factors[n++] = child;
    }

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

    const int own = out.length();
    for (int i = 0; i < n; ++i) {
        const MExpression& factor = *factors[i];
        const int unit = i == 0 ? leadingUnit : 0;
        int brackets = factorNeedsBrackets(factor, i == 0, omitSign, node.productSignStyle);
        // The partner of a hidden unit is not written, so its factor is bracketed as under the
        // dot style.
        if (i == 1 && n == 2 && leadingUnit && juxtaposed)
            brackets = factorNeedsBrackets(factor, 0, omitSign, K::ProductDot);
        if (!(juxtaposed && unit))
            appendNode(out, own, factor, format, brackets, i == 0 ? passSign : 0, unit);
        if (!juxtaposed && i < n - 1 &&
            needsMultiplicationSign(node, factor, *factors[i + 1], i, unit))
            appendPiece(out, own, format, sign);
    }
}

// A stacked part of a fraction: display style around tall notation, else one brace group.
void appendLatexFractionPart(CString& out, int ownStart, const MExpression& part, int parenthesize,
                             int omitSign)
{
    const int pieceStart = out.length();
    if (containsTallNotation(part)) {
        out += "{\\displaystyle";
        const int inner = out.length();
        writeNode(out, part, MathLatex, parenthesize, omitSign, 0, 1, 0);
        joinAppendedPiece(out, MathLatex, pieceStart, inner);
        out += '}';
    } else {
        writeNode(out, part, MathLatex, parenthesize, omitSign, 0, 1, 0);
        braceLatexGroupTail(out, pieceStart);
    }
    joinAppendedPiece(out, MathLatex, ownStart, pieceStart);
}

// \frac34, -\frac34 for (-3)/4, \frac{x+1}2; 3/4, (x+1)/2, frac(x+1)(2) in AsciiMath; x\div2 and
// x-:2 for the division-sign forms.
void writeQuotient(CString& out, const MExpression& node, int format, int omitSign, int fracForm)
{
    const MExpression* numerator = node.children.at(0);
    const MExpression* denominator = node.children.at(1);
    if (!numerator || !denominator) {
        out += illegalText(format);
        return;
    }
    const MExpression& N = *numerator;
    const MExpression& D = *denominator;
    const bool negativeInParentheses = isNegativeInParentheses(node);
    const bool pullMinus = N.isNegative() && !D.isNegative() && N.kind != K::Quotient &&
                           node.quotientStyle == K::QuotientStacked;
    const int numOmit = omitSign || pullMinus;
    const int own = out.length();

    if (isStackedQuotient(node)) {
        const int nParen =
            !numOmit && negativeInParentheses && isSignedNumberFraction(N) && N.isNegative();
        const int dParen = negativeInParentheses && isSignedNumberFraction(D) && D.isNegative();
        const bool lead = pullMinus && !omitSign;
        if (isLatex(format)) {
            // "-" ends in no control word, so the fraction after it never needs a blank.
            if (lead)
                out += '-';
            const int fraction = out.length();
            out += "\\frac";
            appendLatexFractionPart(out, fraction, N, nParen, numOmit);
            appendLatexFractionPart(out, fraction, D, dParen, 0);
            return;
        }
        CString A = written(N, format, nParen, numOmit, 0, 1);
        CString B = written(D, format, dParen, 0, 0, 1);
        CString quotient;
        if (fracForm) {
            quotient = "frac(" + A + ")(" + B + ")";
        } else {
            // The outer brackets group the fraction's parts; AsciiMath does not show them.
            if (nParen || !isAtomicAsciiMath(A, 1, 1) || (!numOmit && N.isNegative()))
                A = "(" + A + ")";
            if (dParen || !isAtomicAsciiMath(B, 1, 1))
                B = "(" + B + ")";
            quotient = A + "/" + B;
        }
        if (lead)
            out += '-';
        const int pieceStart = out.length();
        out += quotient;
        joinAppendedPiece(out, format, own, pieceStart);
        return;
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
    if (isEvaluationAtOneValue(N) && isEvaluationAtOneValue(D))
        nParen = dParen = 0;
    if (N.kind == K::IntegralNode)
        nParen = 0;
    if (D.kind == K::IntegralNode)
        dParen = 0;
    appendNode(out, own, N, format, nParen, numOmit);
    appendPiece(out, own, format, isLatex(format) ? "\\div" : "-:");
    appendNode(out, own, D, format, dParen);
}

// x^2, x^{10}, (x+1)^2, \left(\frac12\right)^2; x^2, x^10, (x+1)^2 in AsciiMath.
void writePower(CString& out, const MExpression& node, int format)
{
    const MExpression* base = node.children.at(0);
    const MExpression* exponent = node.children.at(1);
    if (!base || !exponent) {
        out += illegalText(format);
        return;
    }
    // sin^2 x is written by the function writer with the exponent after the name.
    if (isTrigPower(node)) {
        CString text;
        out += base->functionText(text, format, exponent);
        return;
    }
    const int own = out.length();
    writeNode(out, *base, format, needsBracketsAsBase(*base), 0, 0, 0, 0);
    if (!isLatex(format)) {
        appendPiece(out, own, format, '^');
        const int pieceStart = out.length();
        writeNode(out, *exponent, format, 0, 0, 0, 0, 0);
        if (!isAtomicAsciiMath(CString(out.text() + pieceStart), 0, 0)) {
            out += ')';
            out.insert(pieceStart, '(');
        }
        joinAppendedPiece(out, format, own, pieceStart);
        return;
    }
    // In LaTeX neither "^" nor "^{" can run into what stands before or after them.
    if (containsTallNotation(*exponent)) {
        out += "^{\\displaystyle";
        const int pieceStart = out.length();
        writeNode(out, *exponent, format, 0, 0, 0, 0, 0);
        joinAppendedPiece(out, format, own, pieceStart);
        out += '}';
        return;
    }
    out += '^';
    const int pieceStart = out.length();
    writeNode(out, *exponent, format, 0, 0, 0, 0, 0);
    if (!isAtomicLatexTail(out, pieceStart)) {
        out += '}';
        out.insert(pieceStart, '{');
    }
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

namespace {

// The kinds whose writers give a text of their own, appended as it is.
void writeOtherKind(CString& out, const MExpression& node, int format)
{
    CString text;
    switch (node.kind) {
    case K::AbsoluteValue:
    case K::Norm:
        node.barsText(text, format);
        break;
    case K::Root:
        node.rootText(text, format);
        break;
    case K::Logarithm:
        node.logText(text, format);
        break;
    case K::Sine:
    case K::Cosine:
    case K::Tangent:
    case K::Secant:
    case K::Cosecant:
    case K::Cotangent:
        node.functionText(text, format);
        break;
    case K::ArcSine:
    case K::ArcCosine:
    case K::ArcTangent:
    case K::ArcSecant:
    case K::ArcCosecant:
    case K::ArcCotangent: {
        // arcsin x is written sin^{-1}x.
        const MExpression minusOne(-1);
        node.functionText(text, format, &minusOne, trigPartnerKind(node));
        break;
    }
    case K::Limit:
        node.limitText(text, format);
        break;
    case K::Composition:
        node.compositionText(text, format);
        break;
    case K::LagrangeDerivative:
        node.lagrangeText(text, format);
        break;
    case K::LeibnizDerivative:
        node.leibnizText(text, format);
        break;
    case K::GreatestInteger:
        node.greatestIntegerText(text, format);
        break;
    case K::Factorial:
        node.factorialText(text, format);
        break;
    case K::Permutations:
        node.permutationsText(text, format);
        break;
    case K::Combinations:
        node.combinationsText(text, format);
        break;
    case K::MatrixNode:
        text = node.matrix ? node.matrix->text(format) : illegalText(format);
        break;
    case K::VectorVariable:
    case K::Vector2D:
    case K::Vector3D: {
        // The object writes itself; a missing one is illegal.
        const MPrintable* object = vectorObject(node);
        text = object ? object->text(format) : illegalText(format);
        break;
    }
    case K::EvaluationNode:
        text = node.evaluation && node.evaluation->isComplete() ? node.evaluation->text(format)
                                                                : illegalText(format);
        break;
    case K::SummationNode:
        text = node.summation && node.summation->isComplete() ? node.summation->text(format)
                                                              : illegalText(format);
        break;
    case K::IntegralNode:
        text = node.integral ? node.integral->text(format) : illegalText(format);
        break;
    default:
        // Invalid nodes and unknown codes.
        text = illegalText(format);
        break;
    }
    out += text;
}

void writeOperatorNode(CString& out, const MExpression& node, int format, int parenthesize,
                       int omitSign, int hideUnitCoefficient, int insideFraction, int fracForm)
{
    if (parenthesize && node.kind != K::TermLeaf) {
        const bool plain = !isLatex(format) || node.isFlat();
        out += plain ? "(" : "\\left(";
        writeNode(out, node, format, 0, omitSign, hideUnitCoefficient, insideFraction, 0);
        out += plain ? ")" : "\\right)";
        return;
    }
    switch (node.kind) {
    case K::Sum:
        writeSum(out, node, format);
        return;
    case K::Product:
        writeProduct(out, node, format, omitSign);
        return;
    case K::Quotient:
        writeQuotient(out, node, format, omitSign, fracForm);
        return;
    case K::Power:
        writePower(out, node, format);
        return;
    case K::TermLeaf:
        writeTerm(out, node, format, parenthesize, omitSign, hideUnitCoefficient, insideFraction);
        return;
    default:
        writeOtherKind(out, node, format);
        return;
    }
}

} // namespace

CString& MExpression::formatText(CString& out, int format, int parenthesize, int omitSign,
                                 int hideUnitCoefficient, int insideFraction, int fracForm) const
{
    out = CString();
    if (!isFormatOfText(format))
        return out;
    // Room for most whole texts, so the text is rarely moved while it grows.
    if (out.capacity() < kInitialTextCapacity)
        out.reserve(kInitialTextCapacity);
    writeNode(out, *this, format, parenthesize, omitSign, hideUnitCoefficient, insideFraction,
              fracForm);
    return out;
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
