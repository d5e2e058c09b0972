// Relations in general: the queries over both sides, the joined text and the drawing that
// equations and inequalities share.
#include "MBinaryRelation.h"

#include "Fonts.h"
#include "MathTextJoin.h"

#include <QFont>
#include <QPainter>

#include <algorithm>

MBinaryRelation::MBinaryRelation() : m_left(0), m_right(0) {}

MBinaryRelation::MBinaryRelation(const MExpression& left, const MExpression& right)
    : m_left(left), m_right(right)
{
}

// The printable base is built afresh instead of being copied; only the two sides come from other.
MBinaryRelation::MBinaryRelation(const MBinaryRelation& other)
    : MPrintable(), m_left(other.m_left), m_right(other.m_right)
{
}

MBinaryRelation::~MBinaryRelation() = default;

void MBinaryRelation::assignSides(const MBinaryRelation& other)
{
    if (this == &other)
        return;
    m_left = other.m_left;
    m_right = other.m_right;
}

int MBinaryRelation::countVariables(int excludeE, int excludePi) const
{
    return (m_left + m_right).countVariables(excludeE, excludePi);
}

void MBinaryRelation::variables(int& count, CString& letters, int excludeE, int excludePi) const
{
    const MTerm part = (m_left + m_right).variablePart(excludeE, excludePi);
    letters = CString();
    for (int i = 0; i < part.variables().count(); ++i) {
        const char symbol = part.variables().factorAt(i).symbol;
        // A letter already collected is skipped, so factors x, y, x give "xy" and a count of 2.
        if (letters.indexOf(symbol) < 0)
            letters += symbol;
    }
    count = letters.length();
}

bool MBinaryRelation::maxMagnitude(double& out) const
{
    double left = 0;
    double right = 0;
    // The right side is not asked once the left has failed, and out is written only after both
    // have answered.
    if (!m_left.maxMagnitude(left) || !m_right.maxMagnitude(right))
        return false;
    out = std::max(left, right);
    return true;
}

// Each side is simplified by itself, left first, with the same options object; no term moves
// across the sign.
void MBinaryRelation::simplifySides(int operation, MSimplifyOptions* options)
{
    m_left.simplify(operation, options);
    m_right.simplify(operation, options);
}

void MBinaryRelation::invalidateCache()
{
    m_left.invalidateCache();
    m_right.invalidateCache();
}

bool MBinaryRelation::isFlat() const
{
    return m_left.isFlat() && m_right.isFlat();
}

bool MBinaryRelation::hasInvalidSide() const
{
    return !m_left.isValid() || !m_right.isValid();
}

bool MBinaryRelation::containsKind(int expressionKind) const
{
    return m_left.containsKind(expressionKind) || m_right.containsKind(expressionKind);
}

bool MBinaryRelation::hasText(int format) const
{
    return m_left.hasText(format) && m_right.hasText(format);
}

MPrintableList MBinaryRelation::children() const
{
    // The entries are the addresses of this relation's own members, so the list must not be used
    // after the relation is gone.
    return MPrintableList{&m_left, &m_right};
}

int MBinaryRelation::maxDecimalPlaces() const
{
    return std::max(m_left.maxDecimalPlaces(), m_right.maxDecimalPlaces());
}

CString MBinaryRelation::joinedText(int format, const CString& word) const
{
    CString out;
    joinMathText(out, format, m_left.text(format), word, m_right.text(format));
    return out;
}

// Lays out left side, sign and right side in that order, joining each piece's extent to out.
// Drawing and measuring share this path and differ in who advances the position: the drawing calls
// move it themselves, while a measuring pass adds each width here.
void MBinaryRelation::typesetWithSign(MExtent& out, QPainter* painter, QPoint& pen,
                                      const QFont& font, const QString& sign,
                                      bool measureOnly) const
{
    // Only the sign and its two spaces use this font; both sides keep the caller's.
    const QFont symbolFont = toSymbolFont(font, false);
    const int measuring = measureOnly ? 1 : 0;
    out = MExtent();
    // A measuring pass leaves the caller's pen alone, but each piece still starts where the one
    // before it ended.
    QPoint at = pen;
    MExtent part;
    m_left.typeset(part, painter, at, font, 0, 0, 0, measuring, 0);
    // With the pen at x = 100, a left side 30 wide and a sign 12 wide, the sign is measured from
    // 130 and the right side from 142. Doing this while drawing as well would count each width
    // twice.
    if (measureOnly)
        at.rx() += part.width();
    out.joinHorizontally(part);
    part = drawTextRun(painter, symbolFont, QStringLiteral(" ") + sign + QStringLiteral(" "), at,
                       measureOnly);
    if (measureOnly)
        at.rx() += part.width();
    out.joinHorizontally(part);
    m_right.typeset(part, painter, at, font, 0, 0, 0, measuring, 0);
    out.joinHorizontally(part);
    // After drawing, the caller's pen stands behind the right side, ready for whatever follows on
    // the line.
    if (!measureOnly)
        pen = at;
}
