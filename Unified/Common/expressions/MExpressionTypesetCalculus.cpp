// Typesetting of the calculus notations: the limit with "lim" over its subscript row, and the
// derivative in Lagrange's notation (f with primes or a bracketed order) and in Leibniz's
// notation (a stacked d/dx fraction).
//
// Reached through MExpression::typeset. L is three fifths of the line height; all divisions
// truncate toward zero; layout sums are taken in 64 bits and clamped.

#include "MExpression.h"

#include "Fonts.h"
#include "LineHeight.h"
#include "MExpressionNotation.h"
#include "MExpressionTypesetSupport.h"
#include "MFancyText.h"
#include "MVariable.h"
#include "PainterSetup.h"

#include <QPainter>

#include <algorithm>
#include <cstdlib>

using namespace ExpressionTypeset;

namespace {

using K = MExpression;

const int kPlusSign = 11;
const int kMinusSign = 12;
const int kArrowSign = 77;

// The words of an incomplete limit: a run styled from the caller's font, in red.
MExtent setInvalidLimit(QPainter* painter, QPoint& pen, const QFont& font, int measureOnly)
{
    MExtent e;
    drawInvalidWords("Invalid Limit", font, e, canDraw(painter) ? painter : nullptr, pen,
                     measureOnly != 0);
    return e;
}

// The node as one term (d^n y, d x^n) when the derivative is written with single terms.
bool termOf(const MExpression& node, MVariable& only)
{
    return singleVariable(node, only);
}

} // namespace

// lim over the row "variable -> value [sign]" set in 12/20 of the size (the arrow in the half-size
// symbol font raised by B/8), the row centred under "lim" or "lim" centred over it; the
// expression follows a space later, bracketed when a sum or an inline quotient.
MExtent& MExpression::typesetLimit(MExtent& out, QPainter* painter, QPoint& pen, const QFont& font,
                                   int measureOnly) const
{
    out = MExtent();
    if (!canDraw(painter))
        measureOnly = 1;
    const MExpression* variable = children.at(0);
    const MExpression* value = children.at(1);
    const MExpression* function = children.at(2);
    if (kind != Limit || !variable || !value || !function) {
        out = setInvalidLimit(painter, pen, font, measureOnly);
        return out;
    }
    QString marker;
    if (isLimitFromLeft(*this))
        marker = symbolText(kMinusSign);
    else if (isLimitFromRight())
        marker = symbolText(kPlusSign);
    const int argBrackets = limitFunctionNeedsBrackets(*function);

    const QFont LF = font;
    const QFont SF = scaledFont(font, 12, 20);
    const QFont AF = toSymbolFont(scaledFont(font, 1, 2), false);
    const QFont MF = scaledFont(toSymbolFont(SF, false), 9, 12);
    const QString lim = QStringLiteral("lim");
    const QString arrow = symbolText(kArrowSign);

    const MExtent EL = measureRun(painter, LF, lim);
    const MExtent EV = measureNode(*variable, painter, SF);
    const MExtent EA = measureNode(*value, painter, SF);
    const MExtent EW = measureRun(painter, AF, arrow);
    const MExtent EF = measureNode(*function, painter, font, argBrackets);
    const MExtent EM = marker.isEmpty() ? MExtent() : measureRun(painter, MF, marker);

    const qint64 B = spaceWidth(painter, font);
    const qint64 q = B / 4;
    const qint64 C = qint64(EV.width()) + EW.width() + EA.width() + EM.width() + 3 * q;
    const qint64 wide = std::max<qint64>(EL.width(), C);
    const qint64 x0 = pen.x();
    const qint64 limX = EL.width() < C ? x0 + (C - EL.width()) / 2 : x0;
    const qint64 G = EL.width() < C ? x0 : x0 + (EL.width() - C) / 2;
    const qint64 yR = qint64(pen.y()) - std::max(EA.ascent(), EV.ascent()) + B - EL.descent();

    out = extentOf(wide + B + EM.width() + EF.width(), std::max(EF.ascent(), EL.ascent()),
                   std::max<qint64>(EF.descent(),
                                    qint64(EL.descent()) + std::max(EA.height(), EV.height()) - B));
    if (measureOnly)
        return out;

    QPoint at(clampToInt(limX), pen.y());
    drawTextRun(painter, LF, lim, at, false);
    at = QPoint(clampToInt(G), clampToInt(yR));
    setNode(*variable, painter, at, SF, 0, 0);
    moveX(at, q);
    QPoint arrowAt(at.x(), clampToInt(yR + B / 8));
    drawTextRun(painter, AF, arrow, arrowAt, false);
    at.setX(arrowAt.x());
    moveX(at, q);
    setNode(*value, painter, at, SF, 0, 0);
    if (!marker.isEmpty()) {
        QPoint markerAt(clampToInt(G + C - EM.width()), clampToInt(yR + EA.ascent() - 17 * B / 10));
        drawTextRun(painter, MF, marker, markerAt, false);
    }
    QPoint functionAt(clampToInt(x0 + wide + B + EM.width()), pen.y());
    setNode(*function, painter, functionAt, font, argBrackets, 0);
    moveX(pen, out.width());
    return out;
}

// f', f'', f''' in italic primes seated against the top of f; any other order as a bracketed
// superscript, f^(4). f is bracketed unless it is a function letter (the rule the text form
// uses).
MExtent& MExpression::typesetLagrangeDerivative(MExtent& out, QPainter* painter, QPoint& pen,
                                                const QFont& font, int measureOnly) const
{
    out = MExtent();
    if (kind != LagrangeDerivative || children.count() < 2)
        return out;
    if (!canDraw(painter))
        measureOnly = 1;
    const MExpression* order = children.at(0);
    const MExpression* function = children.at(1);
    if (!order || !function) {
        out = setIllegal(painter, pen, font, measureOnly);
        return out;
    }
    const QPoint start = pen;
    out = setNode(*function, painter, pen, font, !isFunctionLetter(*function), measureOnly);
    int n = 0;
    if (!(order->getInteger(n) && n >= 1 && n <= 3)) {
        order->attachSuperscript(painter, pen, font, out, 1, measureOnly);
        return out;
    }
    const QFont I = italicFont(font);
    const qint64 drop = exponentOverlap(painter, font);
    const qint64 g = spaceWidth(painter, scriptFont(font));
    const QString primes(n, QLatin1Char('\''));
    const MExtent EP = measureRun(painter, I, primes);
    const qint64 rise = qint64(out.ascent()) - drop - 8 * qint64(EP.ascent()) / 20;
    if (!measureOnly) {
        QPoint at(pen.x(), clampToInt(start.y() + rise));
        drawTextRun(painter, I, primes, at, false);
        moveX(pen, EP.width() + g / 2);
    }
    out = extentOf(qint64(out.width()) + EP.width() + g / 2,
                   std::max<qint64>(out.ascent(), EP.ascent() + rise), out.descent());
    return out;
}

// d y over d x (or d^n y over d x^n as single terms) for a function letter; otherwise the
// operator d/dx followed by a space and the function, bracketed unless it is a logarithm or
// sin..cot. The 20, 40 and 48 units of the fraction are fixed, not scaled with the font.
MExtent& MExpression::typesetLeibnizDerivative(MExtent& out, QPainter* painter, QPoint& pen,
                                               const QFont& font, int measureOnly) const
{
    out = MExtent();
    if (kind != LeibnizDerivative || children.count() < 3)
        return out;
    if (!canDraw(painter))
        measureOnly = 1;
    const MExpression* order = children.at(0);
    const MExpression* f = children.at(1);
    const MExpression* x = children.at(2);
    if (!order || !f || !x) {
        out = setIllegal(painter, pen, font, measureOnly);
        return out;
    }
    const bool fInTop = isFunctionLetter(*f);
    const int fBrackets = leibnizFunctionNeedsBrackets(*f);
    const bool first = order->isEqual(MExpression(1));

    const MExpression d(MTerm('d', 1));
    MExpression numeratorTerm;
    MExpression denominatorTerm;
    bool hasNumeratorTerm = false;
    bool hasDenominatorTerm = false;
    int n = 0;
    if (order->getInteger(n) && n > 0) {
        MVariable only;
        if (fInTop && termOf(*f, only)) {
            MTerm term('d', n);
            term *= MTerm(only);
            numeratorTerm = MExpression(term);
            hasNumeratorTerm = true;
        }
        MVariable letter;
        if (isDerivativeVariableLetter(*x) && termOf(*x, letter)) {
            letter.exponent = n;
            MTerm term('d', 1);
            term *= MTerm(letter);
            denominatorTerm = MExpression(term);
            hasDenominatorTerm = true;
        }
    }
    const MExpression top =
        first ? d : MExpression(Power, new MExpression(d), new MExpression(*order));
    const MExpression bottom =
        first ? *x : MExpression(Power, new MExpression(*x), new MExpression(*order));
    const MExtent Ed = measureNode(d, painter, font);
    const MExtent Etop = measureNode(top, painter, font);
    const MExtent Ebot = measureNode(bottom, painter, font);
    const MExtent EF = measureNode(*f, painter, font, fBrackets);

    const MExtent N = hasNumeratorTerm ? measureNode(numeratorTerm, painter, font)
                      : fInTop         ? joined(Etop, EF)
                                       : Etop;
    const MExtent D =
        hasDenominatorTerm ? measureNode(denominatorTerm, painter, font) : joined(Ed, Ebot);
    const qint64 w = std::max(N.width(), D.width());
    const qint64 numBaseline = qint64(N.descent()) + fractionNumeratorRaise(painter, font);
    const qint64 denBaseline = -qint64(fractionDenominatorDrop(painter, font)) - D.ascent();
    const qint64 g = spaceWidth(painter, font);
    const MExtent fraction =
        extentOf(w + 48, numBaseline + N.ascent(), -(denBaseline - D.descent()));
    out = fInTop ? fraction : joined(fraction, EF);
    if (!fInTop)
        out.setWidth(clampToInt(qint64(out.width()) + g));
    if (measureOnly)
        return out;

    const qint64 x0 = pen.x();
    const qint64 y0 = pen.y();
    QPoint at(clampToInt(x0 + (w - N.width()) / 2 + 20), clampToInt(y0 + numBaseline));
    if (hasNumeratorTerm) {
        setNode(numeratorTerm, painter, at, font, 0, 0);
    } else {
        setNode(top, painter, at, font, 0, 0);
        if (fInTop)
            setNode(*f, painter, at, font, 0, 0);
    }
    at = QPoint(clampToInt(x0 + (w - D.width()) / 2 + 20), clampToInt(y0 + denBaseline));
    if (hasDenominatorTerm) {
        setNode(denominatorTerm, painter, at, font, 0, 0);
    } else {
        setNode(d, painter, at, font, 0, 0);
        setNode(bottom, painter, at, font, 0, 0);
    }
    moveX(pen, fraction.width());
    if (!fInTop) {
        moveX(pen, g);
        setNode(*f, painter, pen, font, fBrackets, 0);
    }
    const int barY = clampToInt(y0 + qint64(threeFifthsLineHeight(font)) * 9 / 20);
    const QPen previous = painter->pen();
    painter->setPen(makeRulePen(painter, font));
    painter->drawLine(QPoint(clampToInt(x0), barY), QPoint(clampToInt(x0 + w + 40), barY));
    painter->setPen(previous);
    return out;
}
