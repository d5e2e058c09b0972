// Approximations: reading from typed text, text forms, fingerprint, drawing and saving.
#include "MApproximation.h"

#include "CArchive.h"
#include "Fonts.h"
#include "MException.h"
#include "MOrderedPair.h"
#include "MathTextJoin.h"

#include <algorithm>

namespace {

constexpr qint32 kSchema = 1;
// The approximation sign in the symbol font.
constexpr int kApproximationSymbol = 49;

} // namespace

MApproximation::MApproximation() = default;

MApproximation::MApproximation(const MExpression& left, const MExpression& right)
    : MEquation(left, right)
{
}

MApproximation::MApproximation(const MApproximation& other) : MEquation(other) {}

// i = position of "~=", else of "=~" plus 1 (a sign at 0 does not count); the "~" at i goes and
// the rest reads as an equation.
MApproximation::MApproximation(const char* text)
{
    CString copy(text);
    int at = copy.indexOf("~=");
    if (at <= 0) {
        at = copy.indexOf("=~");
        if (at <= 0)
            return;
        ++at;
    }
    copy.remove(at, 1);
    const MEquation equation(copy.text());
    assignSides(equation);
}

MApproximation::~MApproximation() = default;

MApproximation& MApproximation::operator=(const MApproximation& other)
{
    assignSides(other);
    return *this;
}

bool MApproximation::operator==(const MApproximation& other) const
{
    return equalExpressionPair(m_left, m_right, other.m_left, other.m_right);
}

int MApproximation::hashValue() const
{
    const int a = m_left.hashValue();
    const int b = m_right.hashValue();
    return int(quint32(std::min(a, b)) * 91u + quint32(std::max(a, b)));
}

CString MApproximation::toString() const
{
    return m_left.toString() + " ~= " + m_right.toString();
}

CString MApproximation::inputText() const
{
    // Writing rewrites fraction coefficients in place; the approximation stays as built.
    MExpression left(m_left);
    MExpression right(m_right);
    CString leftText;
    CString rightText;
    left.inputText(leftText, 0, 0);
    right.inputText(rightText, 0, 0);
    return "[" + leftText + " ~= " + rightText + "]";
}

CString MApproximation::text(int format) const
{
    return joinedText(format, format == FormatAsciiMath ? "~~" : "\\approx");
}

void MApproximation::draw(MExtent& out, QPainter* painter, QPoint& pen, bool measureOnly) const
{
    typeset(out, painter, pen, *baseFont(), measureOnly);
}

void MApproximation::typeset(MExtent& out, QPainter* painter, QPoint& pen, const QFont& font,
                             bool measureOnly) const
{
    typesetWithSign(out, painter, pen, font, symbolText(kApproximationSymbol), measureOnly);
}

void MApproximation::write(CArchive& ar) const
{
    ar << kSchema << static_cast<const MEquation&>(*this);
}

void MApproximation::read(CArchive& ar)
{
    qint32 schema = 0;
    ar >> schema;
    if (schema > kSchema)
        throwLoadingFutureVersion();
    ar >> static_cast<MEquation&>(*this);
}
