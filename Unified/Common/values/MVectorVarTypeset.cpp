// Typesetting of a vector variable: the symbol in bold, or in italics under a drawn arrow.
#include "MVectorVar.h"

#include "Fonts.h"
#include "MLineSegment.h"
#include "MMathObject.h"
#include "MSimpleLineSegment.h"
#include "MTextPreferences.h"
#include "PainterSetup.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace {

// The ink box of the glyph text: the first character's box for one character, else the whole
// text's box reaching up and down as far as any single character does.
QRect inkRect(const QFont& font, const QString& text)
{
    const QFont drawingFont = fontForDrawing(font);
    const QString drawn = textForDrawing(font, text);
    const QFontMetrics metrics(drawingFont);
    if (drawn.isEmpty())
        return QRect();
    if (drawn.size() == 1)
        return metrics.boundingRect(drawn.at(0));
    QRect rect = metrics.boundingRect(drawn);
    for (const QChar c : drawn) {
        const QRect single = metrics.boundingRect(c);
        rect.setTop(std::min(rect.top(), single.top()));
        rect.setBottom(std::max(rect.bottom(), single.bottom()));
    }
    return rect;
}

// 0x00BBGGRR of the painter's pen.
int penColourCode(const QPainter* painter)
{
    const QColor c = painter->pen().color();
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}

// A thin arrow from (0, sp) to (length, sp), its origin at the glyph's left ink edge and ink top.
void paintArrow(QPainter* painter, const QPoint& origin, int sp, int length)
{
    MLineSegment arrow(MPoint(0, sp), MPoint(length, sp), CString());
    if (MSimpleLineSegment* base = arrow.baseSegment())
        base->style().setLineStyle(0x100);
    arrow.addEndArrow(0.4, false);
    arrow.setColor(penColourCode(painter), nullptr, true);
    arrow.paint(painter, origin, false);
}

} // namespace

void MVectorVar::draw(MExtent& out, QPainter* painter, QPoint& pen, bool measureOnly) const
{
    typeset(out, painter, pen, *baseFont(), measureOnly);
}

MExtent& MVectorVar::typeset(MExtent& out, QPainter* painter, QPoint& pen, const QFont& font,
                             bool measureOnly) const
{
    if (!painter || !painter->isActive())
        measureOnly = true;
    const int stored = MTextPreferences::vectorStyle();
    const bool arrow = !m_name.isEmpty() || stored == 1;
    const char symbol = m_variable.symbol;

    const QFont symbolBase = toSymbolFont(font, false);
    QFont letterFont = arrow ? italicFont(font) : font;
    QFont symbolFont = symbolBase;
    if (!arrow) {
        letterFont.setWeight(75);
        symbolFont.setWeight(75);
    }
    const int sp = spaceWidth(painter, letterFont);

    // The stored preference, not the drawn style, picks the lead-in and the run-out.
    int leadIn = 0;
    if (stored == 1)
        leadIn = leadingItalicOffset(sp, symbol);
    else if (stored == 0 && symbol == 'j')
        leadIn = sp / 5;
    if (!measureOnly)
        pen.rx() += leadIn;
    out = MExtent(leadIn, 0, 0);

    QString shown;
    QFont glyphFont = letterFont;
    if (!m_name.isEmpty()) {
        shown = QString::fromUtf8(m_name.text(), m_name.length());
    } else {
        shown = m_variable.displayText();
        if (m_variable.isNamedSymbol()) {
            const bool italicSymbol = arrow && (symbol == SymbolTheta || symbol == SymbolPhi);
            glyphFont = italicSymbol ? toSymbolFont(font, true) : symbolFont;
        }
    }

    MExtent glyph;
    if (m_name.isEmpty() && symbol == SymbolRaisedEllipsis) {
        shown = symbolText(75);
        glyphFont = symbolFont;
        glyph = drawTextRun(painter, glyphFont, shown, pen, true);
        if (!measureOnly) {
            QPoint raised(pen.x(), pen.y() + glyph.ascent() * 21 / 100);
            drawTextRun(painter, glyphFont, shown, raised, false);
            pen.rx() += glyph.width();
        }
    } else {
        glyph = drawTextRun(painter, glyphFont, shown, pen, measureOnly);
    }

    int arrowEnd = 0;
    if (arrow) {
        const QRect ink = inkRect(glyphFont, shown);
        arrowEnd = ink.right() + 7 * sp / 12 + leadIn;
        if (!measureOnly) {
            const int length = ink.right() - ink.left() + 1 + 7 * sp / 12;
            const QPoint origin(pen.x() - glyph.width() + ink.left(),
                                pen.y() + std::abs(ink.top()));
            paintArrow(painter, origin, sp, length);
        }
    }

    // Every vector stands as tall as a plus sign, so a row of them keeps one height.
    QPoint origin(0, 0);
    const MExtent plus = drawTextRun(painter, symbolBase, QStringLiteral("+"), origin, true);
    out.joinHorizontally(MExtent(glyph.width(), plus.height(), plus.descent()));

    int runOut = 0;
    if (stored == 1) {
        runOut = trailingItalicCorrection(sp, symbol);
    } else if (stored == 0) {
        if (symbol == 'f')
            runOut = 2 * sp / 5;
        else if (symbol == 'k' || symbol == 'K' || symbol == 'R' || symbol == SymbolMu)
            runOut = sp / 10;
    }
    if (!measureOnly)
        pen.rx() += runOut;
    out.add(runOut, 0, 0);

    // The name takes precedence over the record, its subscript included.
    MMathObject* subscript = m_name.isEmpty() ? m_variable.subscript() : nullptr;
    if (subscript) {
        const int sp2 = spaceWidth(painter, scriptFont(symbolBase));
        subscript->setFontSize(subscriptPixelSize(font));
        const MExtent e = subscript->measure(nullptr);
        if (!measureOnly) {
            QPoint place(pen.x(), pen.y() + sp2 - e.ascent());
            MExtent drawn;
            subscript->draw(drawn, painter, place, false);
            pen.rx() += e.width();
        }
        out.joinHorizontally(MExtent(0, 0, e.height() - sp2));
        out.add(e.width(), 0, 0);
    }

    if (arrow && arrowEnd > out.width()) {
        if (!measureOnly)
            pen.rx() += arrowEnd - out.width();
        out.setWidth(arrowEnd);
    }
    return out;
}
