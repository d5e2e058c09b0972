// Typesetting of the three operator kinds most worksheet algebra is made of: sums, products and
// quotients (stacked fractions and the division sign).
//
// The typesetters are reached only through MExpression::typeset, which handles the cache and the
// brackets around a whole node, and they set their children through it again. Which factor is
// bracketed and where a multiplication sign goes come from the notation predicates the text forms
// use too (MExpressionNotation.h), so paper and text never disagree.
//
// Operator signs are set in the upright "Symbol" version S of the caller's font. Gaps are added to
// the extent's width and, when drawing, to the pen. All divisions truncate toward zero.

#include "MExpression.h"

#include "Fonts.h"
#include "LineHeight.h"
#include "MExpressionNotation.h"
#include "MExpressionTypesetSupport.h"
#include "NumericHelpers.h"
#include "PainterSetup.h"

#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

using K = MExpression;

const int kPlusSign = 11;
const int kMinusSign = 12;
const int kDotSign = 16;
const int kTimesSign = 17;
const int kDivideSign = 18;

std::vector<const MExpression*> presentChildren(const MExpression& node)
{
    std::vector<const MExpression*> list;
    for (const MExpression* child : node.children) {
        if (child)
            list.push_back(child);
    }
    return list;
}

// The term 1 or the term -1: a term leaf of that value without any variable factor.
bool isUnitTerm(const MExpression& node, int value)
{
    return node.kind == K::TermLeaf && node.term.variableCount(0, 0) == 0 &&
           node.term.coefficient().isEqual(MNumber(value));
}

void addGap(MExtent& extent, QPoint& pen, int gap, int measureOnly)
{
    extent.setWidth(extent.width() + gap);
    if (!measureOnly)
        pen.rx() += gap;
}

void setRun(MExtent& extent, QPainter* painter, const QFont& font, const QString& text, QPoint& pen,
            int measureOnly)
{
    extent.joinHorizontally(drawTextRun(painter, font, text, pen, measureOnly != 0));
}

// A part of an inline quotient written around the division sign keeps its own brackets only when
// it binds looser than the sign: a stacked (101) quotient, a term or power, or (in form 103) a
// signed number fraction needs none, apart from the brackets of a negative number under 301.
int inlinePartBrackets(const MExpression& quotient, const MExpression& part, int signOmitted)
{
    if (part.kind == K::IntegralNode)
        return 0;
    if (part.kind == K::Quotient && part.quotientStyle == K::QuotientStacked)
        return 0;
    const bool signedNumberFraction = isSignedNumberFraction(part);
    if (part.kind == K::TermLeaf || part.kind == K::Power ||
        (signedNumberFraction && quotient.quotientStyle == K::QuotientStackedNumbers))
        return !signOmitted && quotient.negativeNumberStyle == K::NegativeInParentheses &&
               signedNumberFraction && part.isNegative();
    return 1;
}

// A factor drawn from a function name (sin x, sin^2 x, arcsin x): like a logarithm it keeps half
// a space from a number or letter before it (2 sin x).
bool startsWithFunctionName(const MExpression& factor)
{
    const auto named = [](int kind) {
        return (kind >= K::Sine && kind <= K::ArcTangent) ||
               (kind >= K::ArcSecant && kind <= K::ArcCotangent);
    };
    return named(factor.kind) || isTrigPower(factor);
}

// A factor that ends with the argument of a function (tan x, sin^2 x, log_2 x). The next function
// name keeps a whole space from it, as a name keeps from its own argument; with less, "tan x sec x"
// reads as "tan xsec x".
bool endsWithFunctionArgument(const MExpression& factor)
{
    return startsWithFunctionName(factor) || factor.kind == K::Logarithm;
}

} // namespace

// c0 + c1 - c2: after every term but the last " ", then the next term's sign and " ", all in S;
// a later negative term is set without its own sign. A quotient is followed by half a space more
// so that its bar does not run into the sign.
MExtent& MExpression::typesetSum(MExtent& out, QPainter* painter, QPoint& pen, const QFont& font,
                                 int measureOnly) const
{
    out = MExtent();
    if (kind != Sum)
        return out;
    if (!painter || !painter->isActive())
        measureOnly = 1;
    const std::vector<const MExpression*> terms = presentChildren(*this);
    const int n = int(terms.size());
    const QFont symbol = toSymbolFont(font, false);
    const int gap = spaceWidth(painter, symbol);

    for (int i = 0; i < n; ++i) {
        const MExpression& term = *terms[i];
        const bool negative = term.isNegative();
        const int parenthesize = negativeNumberStyle == NegativeInParentheses && i == 0 &&
                                 negative && isNumberFraction(term);
        MExtent part;
        term.typeset(part, painter, pen, font, parenthesize, negative && i > 0, 0, measureOnly, 0);
        out.joinHorizontally(part);
        if (i == n - 1)
            break;
        setRun(out, painter, symbol, QStringLiteral(" "), pen, measureOnly);
        if (term.kind == Quotient)
            addGap(out, pen, gap / 2, measureOnly);
        const int sign = terms[i + 1]->isNegative() ? kMinusSign : kPlusSign;
        setRun(out, painter, symbol, symbolText(sign) + QLatin1Char(' '), pen, measureOnly);
    }
    return out;
}

// 3x, 2 · 3 (201), 2 × 3 (202), (2)(3) (203). A leading term 1 or -1 is a hidden unit: it draws
// nothing or only its minus sign, and the next factor follows as if it were first.
MExtent& MExpression::typesetProduct(MExtent& out, QPainter* painter, QPoint& pen,
                                     const QFont& font, int parenthesize, int omitSign,
                                     int measureOnly) const
{
    out = MExtent();
    if (kind != Product)
        return out;
    if (parenthesize)
        return typeset(out, painter, pen, font, 1, omitSign, 0, measureOnly, 0);
    if (!painter || !painter->isActive())
        measureOnly = 1;

    QString sign;
    switch (productSignStyle) {
    case ProductDot:
        sign = symbolText(kDotSign);
        break;
    case ProductTimes:
        sign = symbolText(kTimesSign);
        break;
    case ProductJuxtaposed:
        break;
    default:
        return out;
    }
    const bool juxtaposed = productSignStyle == ProductJuxtaposed;
    const std::vector<const MExpression*> factors = presentChildren(*this);
    const int n = int(factors.size());
    if (n == 0)
        return out;

    const MExpression& first = *factors[0];
    const bool minusOne = isUnitTerm(first, -1);
    const int passSign =
        omitSign && (first.kind == Product || first.kind == Quotient || first.kind == TermLeaf);
    int leadingUnit = isUnitTerm(first, 1) || minusOne;
    // A -1 whose sign must show as a number of its own (written out under 203, in parentheses
    // under 301) is no hidden unit.
    if (juxtaposed && minusOne && !omitSign)
        leadingUnit = 0;
    if (negativeNumberStyle == NegativeInParentheses && !passSign && minusOne)
        leadingUnit = 0;

    const QFont symbol = toSymbolFont(font, false);
    const int gap = spaceWidth(painter, font);

    for (int i = 0; i < n; ++i) {
        const MExpression& factor = *factors[i];
        const int unit = i == 0 ? leadingUnit : 0;
        int brackets = factorNeedsBrackets(factor, i == 0, omitSign, productSignStyle);
        // The hidden unit's partner stands alone, so it is bracketed as under the dot style.
        if (i == 1 && n == 2 && leadingUnit && juxtaposed)
            brackets = factorNeedsBrackets(factor, 0, omitSign, ProductDot);

        if (!(juxtaposed && unit)) {
            MExtent part;
            factor.typeset(part, painter, pen, font, brackets, i == 0 ? passSign : 0, unit,
                           measureOnly, 0);
            out.joinHorizontally(part);
        }
        if (juxtaposed)
            continue;

        // -1 drawn as a bare minus before a fraction, a Leibniz derivative or a second minus
        // would touch it.
        if (i == 0 && unit && n >= 2 && minusOne) {
            const MExpression& next = *factors[1];
            if (next.kind == Quotient || next.kind == LeibnizDerivative ||
                (!omitSign && next.isNegative()))
                addGap(out, pen, 3 * gap / 4, measureOnly);
        }
        if (i < n - 1) {
            const MExpression& next = *factors[i + 1];
            if (needsMultiplicationSign(*this, factor, next, i, unit))
                setRun(out, painter, symbol, QLatin1Char(' ') + sign + QLatin1Char(' '), pen,
                       measureOnly);
            else if (startsWithFunctionName(next) || next.kind == Logarithm)
                addGap(out, pen, endsWithFunctionArgument(factor) ? gap : gap / 2, measureOnly);
        }
    }
    return out;
}

// Stacked (numerator over a bar over denominator, each centred) or inline (numerator, division
// sign, denominator). A stacked form-101 quotient with a negative numerator pulls the minus in
// front of the bar.
MExtent& MExpression::typesetQuotient(MExtent& out, QPainter* painter, QPoint& pen,
                                      const QFont& font, int parenthesize, int omitSign,
                                      int measureOnly) const
{
    out = MExtent();
    if (kind != Quotient)
        return out;
    if (parenthesize)
        return typeset(out, painter, pen, font, 1, omitSign, 0, measureOnly, 0);
    if (!painter || !painter->isActive())
        measureOnly = 1;

    const MExpression* numerator = children.at(0);
    const MExpression* denominator = children.at(1);
    if (!numerator || !denominator) {
        // A quotient without both operands cannot be drawn; say so as the text forms do.
        out =
            drawTextRun(painter, font, QStringLiteral("Illegal Expression"), pen, measureOnly != 0);
        return out;
    }
    const MExpression& N = *numerator;
    const MExpression& D = *denominator;
    const bool negativeInParentheses = negativeNumberStyle == NegativeInParentheses;
    const bool pullMinus =
        N.isNegative() && !D.isNegative() && N.kind != Quotient && quotientStyle == QuotientStacked;
    const int numOmit = omitSign || pullMinus;
    const QFont symbol = toSymbolFont(font, false);
    const int gap = spaceWidth(painter, font);

    if (!isStackedQuotient(*this)) {
        // f(a) -: g(b): two evaluations at one value read as values already, as in the text.
        const bool barsAtOneValue = isEvaluationAtOneValue(N) && isEvaluationAtOneValue(D);
        const int numBrackets = barsAtOneValue ? 0 : inlinePartBrackets(*this, N, numOmit);
        const int denBrackets = barsAtOneValue ? 0 : inlinePartBrackets(*this, D, 0);
        MExtent part;
        N.typeset(part, painter, pen, font, numBrackets, numOmit, 0, measureOnly, 0);
        out.joinHorizontally(part);
        addGap(out, pen, gap, measureOnly);
        setRun(out, painter, symbol, symbolText(kDivideSign), pen, measureOnly);
        addGap(out, pen, gap, measureOnly);
        D.typeset(part, painter, pen, font, denBrackets, 0, 0, measureOnly, 0);
        out.joinHorizontally(part);
        return out;
    }

    const int numBrackets =
        !numOmit && negativeInParentheses && isSignedNumberFraction(N) && N.isNegative();
    const int denBrackets = negativeInParentheses && isSignedNumberFraction(D) && D.isNegative();
    MExtent num;
    MExtent den;
    QPoint scratch = pen;
    N.typeset(num, painter, scratch, font, numBrackets, numOmit, 0, 1, 1);
    scratch = pen;
    D.typeset(den, painter, scratch, font, denBrackets, 0, 0, 1, 1);

    MExtent minus;
    if (pullMinus && !omitSign) {
        setRun(minus, painter, symbol, symbolText(kMinusSign), pen, measureOnly);
        addGap(minus, pen, 3 * gap / 4, measureOnly);
    }

    // Layout sums in 64 bits, held in range (a damaged file can bring a font of any size).
    using ExpressionTypeset::clampToInt;
    const qint64 pad = mulDiv(20, std::abs(fontPixelSize(font)), 240);
    const qint64 w = std::max(num.width(), den.width());
    const qint64 rise = fractionNumeratorRaise(painter, font);
    const qint64 offset = fractionDenominatorDrop(painter, font);
    // Baselines relative to the fraction's: the bottom of the numerator's descent sits rise above
    // it, the top of the denominator offset below it.
    const qint64 numBaseline = num.descent() + rise;
    const qint64 denBaseline = -offset - den.ascent();

    if (!measureOnly) {
        const qint64 x = pen.x();
        const qint64 y = pen.y();
        MExtent drawn;
        QPoint numPen(clampToInt(x + (w - num.width()) / 2 + pad), clampToInt(y + numBaseline));
        N.typeset(drawn, painter, numPen, font, numBrackets, numOmit, 0, 0, 1);
        QPoint denPen(clampToInt(x + (w - den.width()) / 2 + pad), clampToInt(y + denBaseline));
        D.typeset(drawn, painter, denPen, font, denBrackets, 0, 0, 0, 1);

        const int barY = clampToInt(y + qint64(threeFifthsLineHeight(font)) * 9 / 20);
        const QPen previous = painter->pen();
        painter->setPen(makeRulePen(painter, font));
        painter->drawLine(QPoint(clampToInt(x), barY), QPoint(clampToInt(x + 2 * pad + w), barY));
        painter->setPen(previous);
        pen.setX(clampToInt(x + 2 * pad + w));
    }

    const qint64 top = numBaseline + num.ascent();
    const qint64 bottom = denBaseline - den.descent();
    out = MExtent(clampToInt(minus.width() + w + 2 * pad), clampToInt(top - bottom),
                  clampToInt(-bottom));
    return out;
}
