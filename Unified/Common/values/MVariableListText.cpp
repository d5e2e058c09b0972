// The variable list's text forms (LaTeX, AsciiMath, typed input) and its typesetting.
#include "MVariableList.h"

#include "Fonts.h"
#include "IntegerText.h"
#include "MMathObject.h"
#include "MathTextJoin.h"
#include "PainterSetup.h"

#include <QPainter>

#include <algorithm>

namespace {

bool isPlainLetterFactor(const MVariable& factor, char letter)
{
    return factor.symbol == letter && factor.exponent == 1 && !factor.subscript();
}

// dx, dy, dz and dt are single AsciiMath symbols; written as one piece a differential reads right.
// Only a bare variable joins this way: dx^2 or dx_1 would bind the power or the subscript to the
// whole "dx".
bool formsAsciiMathDifferential(const MVariable& previous, const MVariable& factor)
{
    if (!isPlainLetterFactor(previous, 'd'))
        return false;
    for (char letter : {'t', 'x', 'y', 'z'}) {
        if (isPlainLetterFactor(factor, letter))
            return true;
    }
    return false;
}

bool drawsInItalicSymbolFont(char symbol)
{
    return symbol == SymbolTheta || symbol == SymbolPhi;
}

} // namespace

CString MVariableList::formatText(int format) const
{
    CString text;
    for (int i = 0; i < m_count; ++i) {
        const CString piece = m_array[i].formatText(format);
        if (format == 1 && i > 0 && formsAsciiMathDifferential(m_array[i - 1], m_array[i])) {
            text += piece;
        } else {
            appendMathText(text, format, piece);
        }
    }
    return text;
}

// A small power is written out as repeated factors (x^2 y -> "xxy"). The term reader runs
// letters together, but a named-symbol word needs a "*" on both sides, and so does a subscript:
// "_n" runs to the end of its piece, so x_n x_n must not become "x_nx_n". A large exponent, which
// would write that many factors, is written as a power "(x)^12" set apart by "*"; the term then
// brackets itself (MTerm::inputText), since the parser reads such a power as an operator, not as
// part of a term.
CString MVariableList::inputText() const
{
    CString text;
    bool previousNeedsSeparator = false;
    for (int i = 0; i < m_count; ++i) {
        const MVariable& factor = m_array[i];
        const bool named = factor.isNamedSymbol();
        if (!named && !factor.subscript() && isWrittenAsRepeatedFactors(factor.exponent)) {
            // A plain letter, nearly every factor: no separator of its own.
            for (qint32 j = 0; j < factor.exponent; ++j) {
                if (!text.isEmpty() && previousNeedsSeparator)
                    text += '*';
                text += factor.symbol;
                previousNeedsSeparator = false;
            }
            continue;
        }
        const CString subscript =
            factor.exponent != 0 && factor.subscript() ? factor.subscriptInputText() : CString();
        CString piece = named ? namedSymbolWord(factor.symbol) : CString(factor.symbol);
        piece += subscript;
        if (!isWrittenAsRepeatedFactors(factor.exponent)) {
            if (!text.isEmpty())
                text += '*';
            // (piece)^exponent
            char exponent[24];
            IntegerText::writeDecimal(exponent, factor.exponent);
            text += '(';
            text += piece;
            text += ")^";
            text += exponent;
            previousNeedsSeparator = true;
            continue;
        }
        for (qint32 j = 0; j < factor.exponent; ++j) {
            if (!text.isEmpty() && (previousNeedsSeparator || named))
                text += "*";
            text += piece;
            previousNeedsSeparator = named || !subscript.isEmpty();
        }
    }
    return text;
}

bool MVariableList::isWrittenAsRepeatedFactors(int exponent)
{
    return exponent <= kMaxRepeatedFactors;
}

void MVariableList::draw(MExtent& out, QPainter* painter, QPoint& pen, bool measureOnly) const
{
    typeset(out, painter, pen, baseFont(), measureOnly);
}

MExtent& MVariableList::typeset(MExtent& out, QPainter* painter, QPoint& position,
                                const QFont* font, int measureOnly) const
{
    out = MExtent();
    if (m_count == 0)
        return out;
    const QFont& base = font ? *font : *baseFont();

    const QFont letterFont = italicFont(base);
    const QFont symbolFont = toSymbolFont(base, false);
    const QFont italicSymbolFont = toSymbolFont(base, true);
    const QFont exponentFont = scriptFont(symbolFont);
    const int raise = exponentRaise(base);
    const int s = spaceWidth(painter, exponentFont);
    const int k = spaceWidth(painter, letterFont);
    QPoint origin(0, 0);
    const MExtent plus = drawTextRun(painter, symbolFont, QStringLiteral("+"), origin, true);
    const int subscriptSize = subscriptPixelSize(base);

    MExtent e;
    for (int i = 0; i < m_count; ++i) {
        const MVariable& factor = m_array[i];
        const char symbol = factor.symbol;

        if (i == 0) {
            const int offset = leadingItalicOffset(k, symbol);
            if (!measureOnly)
                position.rx() += offset;
            e.add(offset, 0, 0);
        }

        MExtent symbolExtent;
        const QString shown = factor.displayText();
        if (symbol == SymbolRaisedEllipsis) {
            symbolExtent = drawTextRun(painter, symbolFont, shown, position, true);
            if (!measureOnly) {
                QPoint raised(position.x(), position.y() + symbolExtent.ascent() * 21 / 100);
                drawTextRun(painter, symbolFont, shown, raised, false);
                position.rx() += symbolExtent.width();
            }
        } else {
            const QFont& symbolDrawFont =
                !factor.isNamedSymbol()
                    ? letterFont
                    : (drawsInItalicSymbolFont(symbol) ? italicSymbolFont : symbolFont);
            symbolExtent = drawTextRun(painter, symbolDrawFont, shown, position, measureOnly);
        }
        // Every factor is as tall as a plus sign, so a row of factors keeps one height.
        symbolExtent.setDescent(plus.descent());
        symbolExtent.setHeight(plus.height());
        e.joinHorizontally(symbolExtent);

        if (i == m_count - 1 || factor.exponent != 1) {
            const int correction = trailingItalicCorrection(k, symbol);
            if (!measureOnly)
                position.rx() += correction;
            e.add(correction, 0, 0);
        }

        QPoint subscriptPlace = position;
        if (measureOnly)
            subscriptPlace = QPoint(position.x() + e.width(), position.y());

        MExtent subscriptExtent;
        if (MMathObject* subscript = factor.subscript()) {
            subscript->setFontSize(subscriptSize);
            subscriptExtent = subscript->measure(nullptr);
            // The subscript's top lies s above the baseline.
            subscriptPlace.ry() += s - subscriptExtent.ascent();
            if (!measureOnly) {
                MExtent drawn;
                subscript->draw(drawn, painter, subscriptPlace, false);
            }
            e.joinHorizontally(MExtent(0, 0, subscriptExtent.height() - s));
        }

        if (factor.exponent != 1) {
            CString digits;
            digits.format("%d", int(factor.exponent));
            const int gap = s / 3;
            e.add(gap, 0, 0);
            if (!measureOnly)
                position.rx() += gap;
            position.ry() += raise;
            const MExtent exponentExtent =
                drawTextRun(painter, exponentFont, digits.toQString(), position, measureOnly);
            position.ry() -= raise;
            // Exponent and subscript stand one above the other; the wider one counts.
            const int block = std::max(gap + exponentExtent.width(), subscriptExtent.width());
            e.add(block, 0, 0);
            if (!measureOnly)
                position.rx() += block - exponentExtent.width();
        } else if (factor.subscript()) {
            e.add(subscriptExtent.width(), 0, 0);
            if (!measureOnly)
                position.rx() += subscriptExtent.width();
        }
    }
    out = e;
    return out;
}
