// Typesetting of the kinds that raise or lower a part of the expression: powers, roots,
// logarithms and the named trigonometric functions with their inverses. One superscript rule
// serves powers, function exponents and derivative orders.
//
// Reached through MExpression::typeset, which handles the cache and the brackets around a whole
// node. T is the script font of the caller's font (two thirds of its size), U its upright copy.
// All divisions truncate toward zero; layout sums are taken in 64 bits and clamped
// (MExpressionTypesetSupport.h).

#include "MExpression.h"

#include "DrawnMathSigns.h"
#include "Fonts.h"
#include "MExpressionNotation.h"
#include "MExpressionTypesetSupport.h"
#include "PainterSetup.h"

#include <QPainter>

#include <algorithm>

using namespace ExpressionTypeset;

namespace {

using K = MExpression;

// The function names by name index (the table the text forms use as well).
QString functionName(int kind)
{
    static const char* const kNames[] = {"sin", "cos", "tan", "csc", "sec", "cot"};
    const int index = trigNameIndex(kind);
    return QString::fromLatin1(index >= 0 && index < 6 ? kNames[index] : "Error 5722");
}

bool isInverseKind(int kind)
{
    return (kind >= K::ArcSine && kind <= K::ArcTangent) ||
           (kind >= K::ArcSecant && kind <= K::ArcCotangent);
}

} // namespace

// The exponent's left edge is g/3 after the base (g the space of T); its bottom lies drop below
// the base's top. The base's extent grows by the exponent's width and by the part of it that
// stands above the base.
void MExpression::attachSuperscript(QPainter* painter, QPoint& pen, const QFont& font,
                                    MExtent& base, int parenthesize, int measureOnly) const
{
    if (!canDraw(painter))
        measureOnly = 1;
    const QFont T = scriptFont(font);
    const qint64 drop = exponentOverlap(painter, font);
    const qint64 g = spaceWidth(painter, T);
    const MExtent X = measureNode(*this, painter, T, parenthesize);
    if (!measureOnly) {
        QPoint at(clampToInt(pen.x() + g / 3),
                  clampToInt(qint64(pen.y()) + base.ascent() - drop + X.descent()));
        setNode(*this, painter, at, T, parenthesize, 0);
        moveX(pen, g / 3 + X.width());
    }
    base = extentOf(qint64(base.width()) + g / 3 + X.width(),
                    qint64(base.ascent()) + std::max<qint64>(0, qint64(X.height()) - drop),
                    base.descent());
}

// sin^2 x keeps the exponent after the name; every other base is set (bracketed where a base
// needs it) with the exponent attached.
MExtent& MExpression::typesetPower(MExtent& out, QPainter* painter, QPoint& pen, const QFont& font,
                                   int parenthesize, int measureOnly) const
{
    Q_UNUSED(parenthesize);
    out = MExtent();
    if (kind != Power)
        return out;
    if (!canDraw(painter))
        measureOnly = 1;
    const MExpression* base = children.at(0);
    const MExpression* exponent = children.at(1);
    if (!base || !exponent) {
        out = setIllegal(painter, pen, font, measureOnly);
        return out;
    }
    if (isTrigPower(*this))
        return base->typesetFunction(out, painter, pen, font, exponent, measureOnly);
    out = setNode(*base, painter, pen, font, needsBracketsAsBase(*base), measureOnly);
    exponent->attachSuperscript(painter, pen, font, out, 0, measureOnly);
    return out;
}

// name [exponent] space argument; an inverse comes with its partner's kind and the exponent -1,
// so arcsin x is set sin^-1 x. The argument is bracketed when it is a sum, a product or sin..cot.
MExtent& MExpression::typesetFunction(MExtent& out, QPainter* painter, QPoint& pen,
                                      const QFont& font, const MExpression* exponent,
                                      int measureOnly, int kindArgument) const
{
    out = MExtent();
    const int k = kindArgument ? kindArgument : kind;
    if (!isTrigKind(kind) && !isInverseKind(kind))
        return out;
    if (!isTrigKind(k) && !isInverseKind(k))
        return out;
    if (!canDraw(painter))
        measureOnly = 1;
    setRun(out, painter, font, functionName(k), pen, measureOnly);
    if (exponent)
        exponent->attachSuperscript(painter, pen, font, out, 0, measureOnly);
    addGap(out, pen, spaceWidth(painter, font), measureOnly);
    const MExpression* argument = children.at(0);
    if (!argument) {
        join(out, setIllegal(painter, pen, font, measureOnly));
        return out;
    }
    const int bracketed = functionArgumentNeedsBrackets(*argument);
    join(out, setNode(*argument, painter, pen, font, bracketed, measureOnly));
    return out;
}

// The drawn radical sign of width m (the width of "m") over the radicand with a margin t = m/10
// on each side; the index sits in T with its right edge at the sign's corner (15m/20, 8h/10).
// An index wider than that corner pushes the sign right by the excess.
MExtent& MExpression::typesetRoot(MExtent& out, QPainter* painter, QPoint& pen, const QFont& font,
                                  int parenthesize, int measureOnly) const
{
    Q_UNUSED(parenthesize);
    out = MExtent();
    if (kind != Root)
        return out;
    if (!canDraw(painter))
        measureOnly = 1;
    const MExpression* index = children.at(0);
    const MExpression* radicand = children.at(1);
    if (!index || !radicand) {
        out = setIllegal(painter, pen, font, measureOnly);
        return out;
    }
    const QFont T = scriptFont(font);
    const bool square = index->isEqual(MExpression(2));
    const MExtent EI = square ? MExtent() : measureNode(*index, painter, T);
    const MExtent ER = measureNode(*radicand, painter, font);

    const qint64 d0 = descentOfX(painter, font);
    const qint64 m = widthOfM(painter, font);
    const qint64 t = m / 10;
    const qint64 h = qint64(ER.height()) + 2 * t;
    const qint64 corner = 15 * m / 20;
    const qint64 u = std::max<qint64>(0, EI.width() - corner);
    const qint64 extra = std::max<qint64>(0, EI.height() - (h - 8 * h / 10));
    const qint64 originX = qint64(pen.x()) + m / 6 + u;
    const qint64 originY = qint64(pen.y()) - ER.descent();

    out = extentOf(m / 6 + u + m + ER.width() + 2 * t, h + extra - ER.descent(), ER.descent());
    if (measureOnly)
        return out;

    if (!square) {
        QPoint at(clampToInt(originX + corner - EI.width()),
                  clampToInt(qint64(pen.y()) + 8 * h / 10 + d0 + EI.descent() - ER.descent()));
        setNode(*index, painter, at, T, 0, 0);
    }
    QPoint at(clampToInt(originX + m + t), pen.y());
    setNode(*radicand, painter, at, font, 0, 0);
    drawRadicalSign(painter, font, clampToInt(originX), clampToInt(originY), clampToInt(m),
                    extentOf(qint64(ER.width()) + 2 * t, h - ER.descent(), ER.descent()));
    moveX(pen, out.width());
    return out;
}

// "log" with its base lowered as a subscript in T right after the name, or "ln" for base e; base
// 10 and base e are not shown. The argument follows after a gap of a whole "x" of T, with or
// without a base, so log_2 x reads as one operator and its argument.
MExtent& MExpression::typesetLog(MExtent& out, QPainter* painter, QPoint& pen, const QFont& font,
                                 int parenthesize, int measureOnly) const
{
    Q_UNUSED(parenthesize);
    out = MExtent();
    if (kind != Logarithm)
        return out;
    if (!canDraw(painter))
        measureOnly = 1;
    const MExpression* base = children.at(0);
    const MExpression* argument = children.at(1);
    if (!base || !argument) {
        out = setIllegal(painter, pen, font, measureOnly);
        return out;
    }
    const QFont T = scriptFont(font);
    const QFont U = uprightFont(font);
    const int bracketed = logArgumentNeedsBrackets(*argument);
    const MExtent EB = measureNode(*base, painter, T);
    const MExtent EA = measureNode(*argument, painter, font, bracketed);
    const bool natural = base->isEqual(MExpression(MTerm('e', 1)));
    const QString name = natural ? QStringLiteral("ln") : QStringLiteral("log");
    const MExtent EN = measureRun(painter, U, name);
    const bool shown = !natural && !base->isEqual(MExpression(10));

    const qint64 u = halfWidthOfX(painter, T);
    const qint64 hh = halfHeightOfH(painter, U);
    const qint64 bw = shown ? EB.width() : 0;
    const qint64 extraDescent = shown ? std::max<qint64>(0, EB.height() - hh) : 0;

    const qint64 descent = std::max<qint64>(EA.descent(), EN.descent() + extraDescent);
    out = extentOf(qint64(EN.width()) + bw + 2 * u + EA.width(), std::max(EA.ascent(), EN.ascent()),
                   descent);
    if (measureOnly)
        return out;

    const QPoint start = pen;
    drawTextRun(painter, U, name, pen, false);
    if (shown) {
        QPoint at(clampToInt(qint64(start.x()) + EN.width()),
                  clampToInt(qint64(start.y()) + hh - EN.descent() - EB.ascent()));
        setNode(*base, painter, at, T, 0, 0);
    }
    QPoint at(clampToInt(qint64(start.x()) + EN.width() + bw + 2 * u), start.y());
    setNode(*argument, painter, at, font, bracketed, 0);
    pen = start;
    moveX(pen, out.width());
    return out;
}
