// Small shared pieces of the per-kind typesetters of expressions: gaps, text runs, child lists
// and overflow-safe layout sums.
#pragma once

#include "Fonts.h"
#include "MExpression.h"
#include "MExtent.h"

#include <QPainter>

#include <limits>
#include <vector>

namespace ExpressionTypeset {

// Layout sums are taken in 64 bits and held at the ends of the int range: a damaged file can
// bring a font of any size, and a formula must then come out huge, not wrapped around.
inline int clampToInt(qint64 value)
{
    if (value > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return int(value);
}

// An extent built from 64-bit width, ascent and descent.
inline MExtent extentOf(qint64 width, qint64 ascent, qint64 descent)
{
    return MExtent(clampToInt(width), clampToInt(ascent + descent), clampToInt(descent));
}

// a followed by b on one baseline, without overflow.
inline MExtent joined(const MExtent& a, const MExtent& b)
{
    return extentOf(qint64(a.width()) + b.width(), qMax(qint64(a.ascent()), qint64(b.ascent())),
                    qMax(a.descent(), b.descent()));
}

inline void join(MExtent& a, const MExtent& b)
{
    a = joined(a, b);
}

inline void moveX(QPoint& pen, qint64 by)
{
    pen.setX(clampToInt(qint64(pen.x()) + by));
}

// Adds a gap to the extent's width and, when drawing, to the pen.
inline void addGap(MExtent& extent, QPoint& pen, qint64 gap, int measureOnly)
{
    extent.setWidth(clampToInt(qint64(extent.width()) + gap));
    if (!measureOnly)
        moveX(pen, gap);
}

inline void setRun(MExtent& extent, QPainter* painter, const QFont& font, const QString& text,
                   QPoint& pen, int measureOnly)
{
    join(extent, drawTextRun(painter, font, text, pen, measureOnly != 0));
}

inline MExtent measureRun(QPainter* painter, const QFont& font, const QString& text)
{
    QPoint origin(0, 0);
    return drawTextRun(painter, font, text, origin, true);
}

// Sets (or measures) a node with the flags; the extent is returned.
inline MExtent setNode(const MExpression& node, QPainter* painter, QPoint& pen, const QFont& font,
                       int parenthesize, int measureOnly, int omitSign = 0,
                       int hideUnitCoefficient = 0)
{
    MExtent out;
    node.typeset(out, painter, pen, font, parenthesize, omitSign, hideUnitCoefficient, measureOnly,
                 0);
    return out;
}

// Measures a node without moving the caller's pen.
inline MExtent measureNode(const MExpression& node, QPainter* painter, const QFont& font,
                           int parenthesize = 0)
{
    QPoint scratch(0, 0);
    return setNode(node, painter, scratch, font, parenthesize, 1);
}

inline std::vector<const MExpression*> presentChildren(const MExpression& node)
{
    std::vector<const MExpression*> list;
    for (const MExpression* child : node.children) {
        if (child)
            list.push_back(child);
    }
    return list;
}

// The words set in place of a node that cannot be drawn.
inline MExtent setIllegal(QPainter* painter, QPoint& pen, const QFont& font, int measureOnly)
{
    return drawTextRun(painter, font, QStringLiteral("Illegal Expression"), pen, measureOnly != 0);
}

inline bool canDraw(QPainter* painter)
{
    return painter && painter->isActive();
}

inline bool isTrigKind(int kind)
{
    return kind >= MExpression::Sine && kind <= MExpression::Cotangent;
}

} // namespace ExpressionTypeset
