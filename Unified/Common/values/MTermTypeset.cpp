// Terms as printed: LaTeX and AsciiMath text, and typesetting with the cached extent.
#include "MTerm.h"

#include "Fonts.h"
#include "MathTextJoin.h"

// coefficient text + factors text, joined so the two cannot run together:
//   1*x -> "x", -1*x -> "-x", 1 -> "1", 1*degree -> "1°" (a lone degree sign keeps the unit).
CString& MTerm::formatText(CString& out, int format, int noSign, int hideOne) const
{
    const bool hideUnit = hideOne || (m_variables.count() > 0 && !isLoneDegreeSign());
    CString coefficientText;
    m_coefficient.formatText(coefficientText, format, noSign != 0, hideUnit);
    const CString factorsText = m_variables.formatText(format);
    if (coefficientText.isEmpty())
        out = factorsText;
    else if (factorsText.isEmpty())
        out = coefficientText;
    else
        joinMathText(out, format, coefficientText, factorsText);
    return out;
}

CString MTerm::text(int format) const
{
    CString out;
    return formatText(out, format, 0, 0);
}

bool MTerm::hasText(int format) const
{
    return m_coefficient.hasText(format) && m_variables.hasText(format);
}

MPrintableList MTerm::children() const
{
    return m_variables.children();
}

// Coefficient, then the factors joined on the baseline. A unit coefficient is drawn only when
// nothing but (at most) a degree sign follows; -1 before factors is a bare minus sign.
MExtent& MTerm::typeset(MExtent& out, QPainter* painter, QPoint& pen, const QFont* font, int noSign,
                        int hideOne, int measureOnly) const
{
    if (m_extentValid && measureOnly) {
        out = m_extent;
        return out;
    }
    const QFont* useFont = font ? font : baseFont();
    const bool noFactors = m_variables.count() == 0;
    const bool degreeOnly = isLoneDegreeSign();
    const bool measure = measureOnly != 0;

    MExtent extent;
    if (m_coefficient.isEqual(MNumber(1)) && (!hideOne || degreeOnly)) {
        if (noFactors || degreeOnly)
            m_coefficient.typeset(extent, painter, pen, useFont, noSign != 0, hideOne != 0,
                                  measure);
    } else if (m_coefficient.isEqual(MNumber(-1))) {
        if (noFactors || degreeOnly)
            m_coefficient.typeset(extent, painter, pen, useFont, noSign != 0, hideOne != 0,
                                  measure);
        else if (!noSign)
            extent =
                drawTextRun(painter, toSymbolFont(*useFont, false), symbolText(12), pen, measure);
    } else {
        m_coefficient.typeset(extent, painter, pen, useFont, noSign != 0, hideOne != 0, measure);
    }

    MExtent factors;
    m_variables.typeset(factors, painter, pen, useFont, measureOnly);
    extent.joinHorizontally(factors);

    if (!m_extentValid) {
        m_extent = extent;
        m_extentValid = 1;
    }
    out = m_extent;
    return out;
}

void MTerm::draw(MExtent& out, QPainter* painter, QPoint& pen, bool measureOnly) const
{
    typeset(out, painter, pen, baseFont(), 0, 0, measureOnly ? 1 : 0);
}
