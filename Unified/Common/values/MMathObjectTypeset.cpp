// Drawing the content holder: the held object in the holder's font, under the holder's colour
// unless an enclosing item has already coloured the pen.
#include "MMathObject.h"

#include "Fonts.h"
#include "MApproximation.h"
#include "MCompoundInequality.h"
#include "MEquation.h"
#include "MExpression.h"
#include "MFancyText.h"
#include "MGraph.h"
#include "MInequality.h"
#include "MLineGraph.h"
#include "MOrderedNTuple.h"
#include "MOrderedPair.h"
#include "MShape.h"
#include "MSolutionSet.h"
#include "MVerticalList.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPen>

namespace {

// 0x00BBGGRR to an opaque QColor.
QColor colourFromRgb(int rgb)
{
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF, 255);
}

} // namespace

void MMathObject::draw(MExtent& out, QPainter* painter, QPoint& pen, bool measureOnly) const
{
    out = MExtent();

    const bool defaultSize = m_fontSize == 0 || m_fontSize == 240;
    QFont font = *baseFont();
    if (!defaultSize || isBold() || m_italic || m_underline) {
        font.setWeight(isBold() ? QFont::Bold : QFont::Normal);
        font.setItalic(m_italic != 0);
        font.setUnderline(m_underline != 0);
        if (!defaultSize)
            font.setPixelSize(m_fontSize);
    }

    // Measuring leaves the painter as it was, so only drawing pays for saving its state.
    const bool drawing = painter && !measureOnly;
    if (drawing) {
        painter->save();
        // Only a black pen takes the holder's colour: an answer list or a coloured label that
        // encloses this holder has already chosen the colour, and it wins.
        if (painter->pen().color() == QColor(Qt::black)) {
            QPen coloured = painter->pen();
            coloured.setColor(colourFromRgb(m_color));
            painter->setPen(coloured);
        }
    }

    switch (m_kind) {
    case KindGraph:
        // The whole box hangs below the baseline; the pen does not move.
        if (m_graph)
            m_graph->draw(out, painter, pen, measureOnly);
        break;
    case KindExpression:
        if (m_expression)
            m_expression->typeset(out, painter, pen, font, 0, 0, 0, measureOnly ? 1 : 0, 0);
        break;
    case KindEquation:
        if (m_equation)
            m_equation->typeset(out, painter, pen, font, measureOnly);
        break;
    case KindInequality:
        if (m_inequality)
            m_inequality->typeset(out, painter, pen, font, measureOnly);
        break;
    case KindSolutionSet:
        if (m_solutionSet)
            m_solutionSet->typeset(out, painter, pen, font, measureOnly);
        break;
    case KindPlainText:
        if (m_plainText)
            out = drawTextRun(painter, font, m_plainText->toQString(), pen, measureOnly);
        break;
    case KindOrderedPair:
        if (m_orderedPair)
            m_orderedPair->typeset(out, painter, pen, font, measureOnly);
        break;
    case KindTuple:
        if (m_tuple)
            m_tuple->typeset(out, painter, pen, font, measureOnly);
        break;
    case KindVerticalList:
        // The lines' own holders choose their fonts; only the pen colour above reaches them.
        if (m_verticalList)
            m_verticalList->draw(out, painter, pen, measureOnly);
        break;
    case KindFancyText:
        // A styled run draws in its own font and colour.
        if (m_fancyText)
            m_fancyText->draw(out, painter, pen, measureOnly);
        break;
    case KindShape:
        // A figure stands on the baseline as its inline-alignment mode says.
        if (m_shape)
            m_shape->drawInline(out, painter, pen, measureOnly);
        break;
    case KindApproximation:
        if (m_approximation)
            m_approximation->typeset(out, painter, pen, font, measureOnly);
        break;
    case KindCompoundInequality:
        if (m_compound)
            m_compound->typeset(out, painter, pen, font, measureOnly);
        break;
    case KindLineGraph:
        // A number line sets its own pens and tick font.
        if (m_lineGraph)
            m_lineGraph->draw(out, painter, pen, measureOnly);
        break;
    default:
        break;
    }

    if (drawing)
        painter->restore();
}
