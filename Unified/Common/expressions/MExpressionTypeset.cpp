// Typesetting of expressions: the printable draw slot, the dispatcher that routes each kind to its
// typesetter, term leaves, stretched brackets around a whole node, and the extent cache.
//
// Every typesetter works on one baseline at an integer pen (x the left edge, y the baseline, y up,
// drawing units) and answers {width, height, descent}. The same code path measures and draws:
// with measureOnly set nothing is painted and the pen stays; otherwise the pen advances by the
// width drawn. A node keeps the extent of its first complete setting, so the page layout can
// measure a stable tree over and over without walking it again.

#include "MExpression.h"
#include "MIntegral.h"

#include "Fonts.h"
#include "LineHeight.h"
#include "MEvaluation.h"
#include "MExpressionNotation.h"
#include "MExpressionVectorNodes.h"
#include "MMatrix.h"
#include "MSummation.h"

#include <QPainter>

namespace {

using K = MExpression;

const char* const kIllegalText = "Illegal Expression";

// The node's leading minus, or its imaginary coefficient, is shown in parentheses by the display
// codes: 301 brackets a negative number outside a stacked fraction when its own sign is drawn,
// 401 brackets every imaginary number.
bool termNeedsParentheses(const MExpression& node, int omitSign, int insideFraction)
{
    const MTerm& term = node.term;
    const bool negativeNumber =
        !insideFraction && node.negativeNumberStyle == K::NegativeInParentheses &&
        term.variableCount(1, 1) == 0 && term.coefficient().isLess(MNumber(0)) && !omitSign;
    const bool imaginary = node.imaginaryStyle == K::ImaginaryInParentheses && term.isImaginary();
    return negativeNumber || imaginary;
}

// "(" term ")" with the parentheses fitted to the term's own extent.
MExtent typesetTermInParentheses(const MTerm& term, QPainter* painter, QPoint& pen,
                                 const QFont& font, int omitSign, int hideUnitCoefficient,
                                 int measureOnly)
{
    MExtent content;
    QPoint scratch = pen;
    term.typeset(content, painter, scratch, &font, omitSign, hideUnitCoefficient, 1);

    MExtent result = drawStretchedParenthesis(painter, pen, font, content, true, measureOnly != 0);
    MExtent inner;
    term.typeset(inner, painter, pen, &font, omitSign, hideUnitCoefficient, measureOnly);
    result.joinHorizontally(inner);
    result.joinHorizontally(
        drawStretchedParenthesis(painter, pen, font, content, false, measureOnly != 0));
    return result;
}

} // namespace

void MExpression::draw(MExtent& out, QPainter* painter, QPoint& pen, bool measureOnly) const
{
    typeset(out, painter, pen, *baseFont(), 0, 0, 0, measureOnly ? 1 : 0, 0);
}

MExtent& MExpression::typeset(MExtent& out, QPainter* painter, QPoint& pen, const QFont& font,
                              int parenthesize, int omitSign, int hideUnitCoefficient,
                              int measureOnly, int insideFraction) const
{
    // Without a painter to draw on nothing is drawn; the text-run and glyph helpers then leave the
    // pen where it was, and so must every gap added here, or the parts of one line would drift.
    if (!painter || !painter->isActive())
        measureOnly = 1;

    if (extentValid && measureOnly && !parenthesize) {
        out = cachedExtent;
        return out;
    }

    // Brackets around a whole node are fitted to the node's own extent. The bracketed extent is
    // a property of the caller's context, not of the node, so it never enters the cache.
    if (parenthesize && kind != TermLeaf) {
        MExtent content;
        QPoint scratch = pen;
        typeset(content, painter, scratch, font, 0, omitSign, hideUnitCoefficient, 1,
                insideFraction);
        MExtent result =
            drawStretchedParenthesis(painter, pen, font, content, true, measureOnly != 0);
        MExtent inner = content;
        if (!measureOnly)
            typeset(inner, painter, pen, font, 0, omitSign, hideUnitCoefficient, 0, insideFraction);
        result.joinHorizontally(inner);
        result.joinHorizontally(
            drawStretchedParenthesis(painter, pen, font, content, false, measureOnly != 0));
        out = result;
        return out;
    }

    MExtent result;
    switch (kind) {
    case Sum:
        typesetSum(result, painter, pen, font, measureOnly);
        break;
    case Product:
        typesetProduct(result, painter, pen, font, 0, omitSign, measureOnly);
        break;
    case Quotient:
        typesetQuotient(result, painter, pen, font, 0, omitSign, measureOnly);
        break;
    case TermLeaf:
        if (parenthesize || termNeedsParentheses(*this, omitSign, insideFraction))
            result = typesetTermInParentheses(term, painter, pen, font, omitSign,
                                              hideUnitCoefficient, measureOnly);
        else
            term.typeset(result, painter, pen, &font, omitSign, hideUnitCoefficient, measureOnly);
        break;

    // The content kinds: a node whose object is missing sets nothing.
    case VectorVariable:
    case Vector2D:
    case Vector3D:
        visitVectorObject(*this, 0, [&](const auto& object) {
            object.typeset(result, painter, pen, font, measureOnly != 0);
            return 0;
        });
        break;
    case IntegralNode:
        if (integral)
            integral->typeset(result, painter, pen, font, measureOnly != 0);
        break;
    case MatrixNode:
        if (matrix)
            matrix->typeset(result, painter, pen, font, measureOnly != 0);
        break;
    case SummationNode:
        if (summation)
            summation->typeset(result, painter, pen, font, measureOnly != 0);
        break;
    case EvaluationNode:
        if (evaluation)
            evaluation->typeset(result, painter, pen, font, measureOnly != 0);
        break;

    case Power:
        typesetPower(result, painter, pen, font, 0, measureOnly);
        break;
    case AbsoluteValue:
    case Norm:
        typesetBars(result, painter, pen, font, measureOnly);
        break;
    case Root:
        typesetRoot(result, painter, pen, font, 0, measureOnly);
        break;
    case Logarithm:
        typesetLog(result, painter, pen, font, 0, measureOnly);
        break;
    case Sine:
    case Cosine:
    case Tangent:
    case Secant:
    case Cosecant:
    case Cotangent:
        typesetFunction(result, painter, pen, font, nullptr, measureOnly);
        break;
    case ArcSine:
    case ArcCosine:
    case ArcTangent:
    case ArcSecant:
    case ArcCosecant:
    case ArcCotangent: {
        // arcsin x is set as sin with the superscript -1.
        const MExpression minusOne(-1);
        typesetFunction(result, painter, pen, font, &minusOne, measureOnly,
                        trigPartnerKind(*this));
        break;
    }
    case Limit:
        typesetLimit(result, painter, pen, font, measureOnly);
        break;
    case Composition:
        typesetComposition(result, painter, pen, font, measureOnly);
        break;
    case LagrangeDerivative:
        typesetLagrangeDerivative(result, painter, pen, font, measureOnly);
        break;
    case LeibnizDerivative:
        typesetLeibnizDerivative(result, painter, pen, font, measureOnly);
        break;
    case GreatestInteger:
        typesetGreatestInteger(result, painter, pen, font, measureOnly);
        break;
    case Factorial:
        typesetFactorial(result, painter, pen, font, measureOnly);
        break;
    case Permutations:
        typesetPermutations(result, painter, pen, font, measureOnly);
        break;
    case Combinations:
        typesetCombinations(result, painter, pen, font, measureOnly);
        break;

    default:
        result =
            drawTextRun(painter, font, QString::fromLatin1(kIllegalText), pen, measureOnly != 0);
        break;
    }

    // The first complete setting is what the node reports from now on, drawn or measured; the
    // holders clear the cache whenever the tree or its fonts change.
    if (!extentValid) {
        // The cache is the one thing a const setting may change (see MPrintable).
        cachedExtent = result;
        extentValid = 1;
    }
    out = cachedExtent;
    return out;
}
