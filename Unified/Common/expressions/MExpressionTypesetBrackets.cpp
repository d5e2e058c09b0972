// Typesetting of the notations drawn around or after an operand: absolute-value and norm bars,
// the greatest integer in its three notations, the factorial, permutations and combinations in
// their two notations, and the composition ring.
//
// Reached through MExpression::typeset. k(n) = n * |pixel size| / 240 rounded half away from
// zero, so k(n) = n for the default font. Rules are stroked in the painter's pen colour and the
// painter's pen is put back afterwards. The preferences "GreatIntStyle" and
// "CombinatoricsStyle" are read at every call, as the text forms read them.

#include "MExpression.h"

#include "Fonts.h"
#include "LineHeight.h"
#include "MExpressionNotation.h"
#include "MExpressionTypesetSupport.h"
#include "MTextPreferences.h"
#include "NumericHelpers.h"
#include "PainterSetup.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cstdlib>

using namespace ExpressionTypeset;

namespace {

using K = MExpression;

int scaled(int n, const QFont& font)
{
    return mulDiv(n, std::abs(fontPixelSize(font)), 240);
}

QPen strokePen(QPainter* painter, int width, Qt::PenCapStyle cap)
{
    QPen pen(painter->pen().color());
    pen.setStyle(Qt::SolidLine);
    pen.setWidth(std::max(0, width));
    pen.setCapStyle(cap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

// C grown by the given amounts of width, of height (split evenly above and below) and descent.
MExtent grown(const MExtent& c, qint64 width, qint64 height, qint64 descent)
{
    return extentOf(qint64(c.width()) + width, qint64(c.ascent()) + height - descent,
                    qint64(c.descent()) + descent);
}

} // namespace

// | operand |: each bar a vertical rule reaching over above and below the operand, with a gap on
// both sides of it. The norm is drawn with the same single bars.
MExtent& MExpression::typesetBars(MExtent& out, QPainter* painter, QPoint& pen, const QFont& font,
                                  int measureOnly) const
{
    out = MExtent();
    if (kind != AbsoluteValue && kind != Norm)
        return out;
    if (!canDraw(painter))
        measureOnly = 1;
    const MExpression* operand = children.at(0);
    if (!operand) {
        out = setIllegal(painter, pen, font, measureOnly);
        return out;
    }
    const qint64 gap = scaled(50, font);
    const qint64 over = scaled(10, font);
    const int pw = scaled(12, font);
    const MExtent C = measureNode(*operand, painter, font);
    out = grown(C, 4 * gap + 2 * pw, 2 * over, over);
    if (measureOnly)
        return out;

    const QPoint start = pen;
    const qint64 h = pw / 2;
    const int top = clampToInt(qint64(pen.y()) + C.ascent() + over);
    const int bottom = clampToInt(qint64(pen.y()) - over - C.descent());
    const QPen previous = painter->pen();
    const QPen rule = strokePen(painter, pw, Qt::SquareCap);
    moveX(pen, gap + h);
    painter->setPen(rule);
    painter->drawLine(QPoint(pen.x(), bottom), QPoint(pen.x(), top));
    painter->setPen(previous);
    moveX(pen, h + gap);
    setNode(*operand, painter, pen, font, 0, 0);
    moveX(pen, h + gap);
    painter->setPen(rule);
    painter->drawLine(QPoint(pen.x(), bottom), QPoint(pen.x(), top));
    painter->setPen(previous);
    pen = start;
    moveX(pen, out.width());
    return out;
}

// "GreatIntStyle" 1: [x] with stretched brackets; 2: double brackets, the second of each pair
// stepped back over three fifths of the first; any other: floor brackets stroked with serifs.
MExtent& MExpression::typesetGreatestInteger(MExtent& out, QPainter* painter, QPoint& pen,
                                             const QFont& font, int measureOnly) const
{
    out = MExtent();
    if (kind != GreatestInteger)
        return out;
    if (!canDraw(painter))
        measureOnly = 1;
    const MExpression* operand = children.at(0);
    if (!operand) {
        out = setIllegal(painter, pen, font, measureOnly);
        return out;
    }
    const qint64 e = 2 * qint64(spaceWidth(painter, font)) / 3;
    const MExtent C = grown(measureNode(*operand, painter, font), 0, 2 * e, e);
    const int style = MTextPreferences::greatIntStyle();
    const bool drawing = !measureOnly;

    if (style == 1 || style == 2) {
        const int percent = style == 1 ? 15 : 0;
        const auto bracket = [&](const char* glyph) {
            join(out, drawStretchedText(painter, font, QString::fromLatin1(glyph), pen, C, true,
                                        !drawing, percent, 0));
        };
        qint64 stepBack = 0;
        if (style == 2) {
            QPoint scratch(0, 0);
            const qint64 W =
                drawStretchedText(painter, font, QStringLiteral("["), scratch, C, true, true, 0, 0)
                    .width();
            stepBack = 3 * W / 5;
        }
        bracket("[");
        if (style == 2) {
            addGap(out, pen, -stepBack, measureOnly);
            bracket("[");
        }
        join(out, setNode(*operand, painter, pen, font, 0, measureOnly));
        bracket("]");
        if (style == 2) {
            addGap(out, pen, -stepBack, measureOnly);
            bracket("]");
        }
        return out;
    }

    const qint64 m1 = scaled(20, font);
    const qint64 m2 = scaled(20, font);
    const qint64 o = scaled(10, font);
    const int pw = scaled(12, font);
    const qint64 serif = scaled(50, font);
    out = grown(C, 2 * (serif + pw + m2 + m1), 2 * o, o);
    if (measureOnly)
        return out;

    const QPoint start = pen;
    const qint64 h = pw / 2;
    const int top = clampToInt(qint64(pen.y()) + C.ascent() + o);
    const int bottom = clampToInt(qint64(pen.y()) - o - C.descent());
    const QPen previous = painter->pen();
    const QPen rule = strokePen(painter, pw, Qt::SquareCap);
    moveX(pen, m1 + h);
    painter->setPen(rule);
    painter->drawPolyline(QPolygon({QPoint(pen.x(), top), QPoint(pen.x(), bottom),
                                    QPoint(clampToInt(pen.x() + serif), bottom)}));
    painter->setPen(previous);
    moveX(pen, h + serif + m2);
    setNode(*operand, painter, pen, font, 0, 0);
    moveX(pen, h + serif + m2);
    painter->setPen(rule);
    painter->drawPolyline(QPolygon({QPoint(pen.x(), top), QPoint(pen.x(), bottom),
                                    QPoint(clampToInt(pen.x() - serif), bottom)}));
    painter->setPen(previous);
    pen = start;
    moveX(pen, out.width());
    return out;
}

// n! with the operand bracketed as a power's base would be, and the "!" a tenth larger.
MExtent& MExpression::typesetFactorial(MExtent& out, QPainter* painter, QPoint& pen,
                                       const QFont& font, int measureOnly) const
{
    out = MExtent();
    if (kind != Factorial)
        return out;
    if (!canDraw(painter))
        measureOnly = 1;
    const MExpression* operand = children.at(0);
    if (!operand) {
        out = setIllegal(painter, pen, font, measureOnly);
        return out;
    }
    out = setNode(*operand, painter, pen, font, needsBracketsAsBase(*operand), measureOnly);
    setRun(out, painter, scaledFont(font, 11, 10), QStringLiteral("!"), pen, measureOnly);
    return out;
}

MExtent& MExpression::typesetPermutations(MExtent& out, QPainter* painter, QPoint& pen,
                                          const QFont& font, int measureOnly) const
{
    out = MExtent();
    if (kind != Permutations)
        return out;
    return typesetCountingSymbol(out, "P", painter, pen, font, measureOnly);
}

MExtent& MExpression::typesetCombinations(MExtent& out, QPainter* painter, QPoint& pen,
                                          const QFont& font, int measureOnly) const
{
    out = MExtent();
    if (kind != Combinations)
        return out;
    return typesetCountingSymbol(out, "C", painter, pen, font, measureOnly);
}

// Functional: P(n, r) with stretched brackets. Subscript: n and r in the script font hanging
// from 3q/2 above the baseline (q the descent of the letter) on both sides of the italic
// letter; C keeps a quarter of q before r, P none.
MExtent& MExpression::typesetCountingSymbol(MExtent& out, const char* letter, QPainter* painter,
                                            QPoint& pen, const QFont& font, int measureOnly) const
{
    out = MExtent();
    if (kind != Permutations && kind != Combinations)
        return out;
    if (!canDraw(painter))
        measureOnly = 1;
    const MExpression* n = children.at(0);
    const MExpression* r = children.at(1);
    if (!n || !r) {
        out = setIllegal(painter, pen, font, measureOnly);
        return out;
    }
    const QString name = QString::fromLatin1(letter);

    if (MTextPreferences::combinatoricsStyle() != 0) {
        setRun(out, painter, italicFont(font), name, pen, measureOnly);
        const MExtent J = joined(measureNode(*n, painter, font), measureNode(*r, painter, font));
        join(out, drawStretchedParenthesis(painter, pen, font, J, true, measureOnly != 0));
        join(out, setNode(*n, painter, pen, font, 0, measureOnly));
        setRun(out, painter, font, QStringLiteral(", "), pen, measureOnly);
        join(out, setNode(*r, painter, pen, font, 0, measureOnly));
        join(out, drawStretchedParenthesis(painter, pen, font, J, false, measureOnly != 0));
        return out;
    }

    const QFont T = scriptFont(font);
    const MExtent En = measureNode(*n, painter, T);
    const MExtent EL = measureRun(painter, uprightFont(font), name);
    const MExtent Er = measureNode(*r, painter, T);
    const qint64 q = EL.descent();
    const qint64 b = 3 * q / 2;
    const qint64 before = q / 4;
    const qint64 after = kind == Combinations ? q / 4 : 0;

    out = extentOf(qint64(En.width()) + before + EL.width() + after + Er.width(), EL.ascent(),
                   std::max(En.height(), Er.height()) - b);
    if (measureOnly)
        return out;
    const QPoint start = pen;
    QPoint at(pen.x(), clampToInt(pen.y() + b - En.ascent()));
    setNode(*n, painter, at, T, 0, 0);
    moveX(pen, En.width() + before);
    drawTextRun(painter, italicFont(font), name, pen, false);
    moveX(pen, after);
    at = QPoint(pen.x(), clampToInt(pen.y() + b - Er.ascent()));
    setNode(*r, painter, at, T, 0, 0);
    // The letter is counted with its upright width; the pen ends where the extent says.
    pen = start;
    moveX(pen, out.width());
    return out;
}

// f ∘ g ∘ h: a blank, a small ring one space of the symbol font across, a blank between each
// pair; a component that is not a function letter (or a power or derivative of one) is
// bracketed, by the rule the text form uses.
MExtent& MExpression::typesetComposition(MExtent& out, QPainter* painter, QPoint& pen,
                                         const QFont& font, int measureOnly) const
{
    out = MExtent();
    if (kind != Composition)
        return out;
    if (!canDraw(painter))
        measureOnly = 1;
    const QFont S = toSymbolFont(font, false);
    const qint64 r = spaceWidth(painter, S);
    const std::vector<const MExpression*> parts = presentChildren(*this);
    for (size_t i = 0; i < parts.size(); ++i) {
        const MExpression& part = *parts[i];
        join(out,
             setNode(part, painter, pen, font, compositionPartNeedsBrackets(part), measureOnly));
        if (i + 1 == parts.size())
            break;
        setRun(out, painter, font, QStringLiteral(" "), pen, measureOnly);
        if (!measureOnly) {
            const QPen ring = strokePen(painter, std::abs(fontPixelSize(font)) / 24, Qt::FlatCap);
            painter->save();
            painter->setPen(ring);
            painter->setBrush(Qt::NoBrush);
            painter->drawEllipse(QRectF(pen.x(), pen.y() + 7.0 * r / 10, double(r), double(r)));
            painter->restore();
        }
        addGap(out, pen, r, measureOnly);
        setRun(out, painter, font, QStringLiteral(" "), pen, measureOnly);
    }
    return out;
}
