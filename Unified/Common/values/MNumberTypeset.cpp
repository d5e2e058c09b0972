// Typesetting of MNumber. Digits and signs are set in the upright symbol font, the imaginary "i"
// in the italic text font; fractions are stacked by the expression typesetter so that a number
// fraction looks exactly like a quotient typed by hand.

#include "MNumber.h"

#include "Fonts.h"
#include "MExpression.h"
#include "MNumberDetail.h"
#include "PainterSetup.h"

#include <QPainter>

using namespace MNumberDetail;

namespace {

// The same string inputText() gives for an invalid number.
const char* const kInvalidText = "ERROR 011.4";
const int kMinusSign = 12;

void setRun(MExtent& out, QPainter* painter, QPoint& pen, const QFont& font, const QString& text,
            bool measureOnly)
{
    out.joinHorizontally(drawTextRun(painter, font, text, pen, measureOnly));
}

// n over d as a stacked quotient of two integer leaves.
void setQuotient(MExtent& out, QPainter* painter, QPoint& pen, const QFont& font, qint32 n,
                 qint32 d, bool noSign, bool hideOne, bool measureOnly)
{
    const MExpression quotient = MExpression(int(n)) / MExpression(int(d));
    MExtent part;
    // The flags go on as 0 or 1, and the quotient's extent is collected in a local one before it
    // joins what is already set.
    quotient.typeset(part, painter, pen, font, 0, noSign ? 1 : 0, hideOne ? 1 : 0,
                     measureOnly ? 1 : 0, 0);
    out.joinHorizontally(part);
}

} // namespace

void MNumber::draw(MExtent& out, QPainter* painter, QPoint& pen, bool measureOnly) const
{
    typeset(out, painter, pen, baseFont(), false, false, measureOnly);
}

MExtent& MNumber::typeset(MExtent& out, QPainter* painter, QPoint& pen, const QFont* font,
                          bool noSign, bool hideOne, bool measureOnly) const
{
    out = MExtent();
    // A null font falls back to the base font.
    const QFont& given = font ? *font : *baseFont();
    const QFont symbolFont = toSymbolFont(given, false);
    // Made where a sign is set; most numbers have none.
    const auto minus = [] { return symbolText(kMinusSign); };

    switch (m_kind) {
    case KindDecimal:
        // decimalText() writes the magnitude only, so the sign has to be set here: -2.5 becomes a
        // minus run and then "2.5".
        if (m_value < 0 && !noSign)
            setRun(out, painter, pen, symbolFont, minus(), measureOnly);
        setRun(out, painter, pen, symbolFont, QString::fromLatin1(decimalText().text()),
               measureOnly);
        break;
    case KindInteger: {
        // Widened to 64 bits so that -v below can't overflow: -2^31 is set as a minus and
        // 2147483648.
        const qint64 v = m_integer;
        if (isImaginary() && v == 1)
            break;
        // -i is just the minus here, or nothing with noSign; the letter follows after the switch.
        if (isImaginary() && v == -1) {
            if (!noSign)
                setRun(out, painter, pen, symbolFont, minus(), measureOnly);
            break;
        }
        if (v < 0) {
            if (!noSign)
                setRun(out, painter, pen, symbolFont, minus(), measureOnly);
            // With hideOne, -1 leaves only its minus, as in front of a variable.
            if (!(hideOne && v == -1))
                setRun(out, painter, pen, symbolFont, QString::number(-v), measureOnly);
        } else if (!(hideOne && v == 1)) {
            setRun(out, painter, pen, symbolFont, QString::number(v), measureOnly);
        }
        break;
    }
    case KindFraction:
        setQuotient(out, painter, pen, given, m_numerator, m_denominator, noSign, hideOne,
                    measureOnly);
        break;
    case KindMixed: {
        // A zero denominator would make the division and the remainder below undefined, so no
        // digits are set.
        if (m_denominator == 0)
            break;
        // Division truncates toward zero: -7/2 gives the whole part -3, which carries the sign,
        // and the remainder 1. In 64 bits, -2^31 / -1 doesn't overflow.
        qint64 whole = qint64(m_numerator) / qint64(m_denominator);
        if (noSign)
            whole = absolute(whole);
        MExtent wholeExtent;
        // The whole part runs through the integer case above; hideOne is off so that 3/2 keeps the
        // 1 in front of its 1/2.
        MNumber(clampToInt32(whole))
            .typeset(wholeExtent, painter, pen, &given, noSign, false, measureOnly);
        out.joinHorizontally(wholeExtent);
        const int gap = spaceWidth(painter, given) / 2;
        out.add(gap, 0, 0);
        // No run is set for the gap, so the pen is moved by hand, and only when drawing; the
        // extent grows in both modes, which keeps the measured width equal to the drawn one.
        if (!measureOnly)
            pen.rx() += gap;
        // Smaller than the denominator's magnitude, hence at most 2^31 - 1, so the narrowing loses
        // nothing.
        const qint32 remainder = qint32(absolute(m_numerator) % absolute(m_denominator));
        setQuotient(out, painter, pen, given, remainder, m_denominator, false, false, measureOnly);
        break;
    }
    default:
        setRun(out, painter, pen, given, QString::fromLatin1(kInvalidText), measureOnly);
        break;
    }

    // Comes after the switch so that it follows whatever the number's kind has set; 1 and -1 times
    // i rely on it for their only letter.
    if (isImaginary())
        setRun(out, painter, pen, italicFont(given), QStringLiteral("i"), measureOnly);
    return out;
}
