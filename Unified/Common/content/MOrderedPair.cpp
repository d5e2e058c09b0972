// Ordered pairs: comparison, fingerprint, text forms, quadrant naming, the wrong-answer moves,
// drawing and the archive form.
#include "MOrderedPair.h"

#include "CArchive.h"
#include "Fonts.h"
#include "LineHeight.h"
#include "MException.h"
#include "MPoint.h"
#include "MathTextJoin.h"
#include "NumericHelpers.h"
#include "RandomNumbers.h"
#include "SimplifiedExpression.h"

#include <QFont>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

M_IMPLEMENT_SERIAL(MOrderedPair, "CObject", 1)

namespace {

constexpr qint32 kSchema = 1;

// randomInt reduces one draw of 0..32767, so -n..n must stay within 32768 values.
constexpr int kMaxNeighbourSteps = 16383;
// Both offsets come out 0 with a chance of at most 1/9 per draw; this many draws in a row is
// out of reach of a working generator and only guards the loop.
constexpr int kMaxNeighbourDraws = 1000;
// A pass changes something with a chance of at least 15 % unless no change is possible at all
// (equal zero coordinates and a range of 0); the bound ends that case.
constexpr int kMaxPerturbPasses = 1000;

bool isZeroValue(const MExpression& value)
{
    return value.isEqual(MExpression(0));
}

// Stacked: more than a line and a half high, as a fraction is and a raised exponent is not.
bool isStacked(const MExtent& content, const QFont& font)
{
    return qint64(content.height()) * 2 > qint64(fontLineHeight(font)) * 3;
}

// Between stacked elements and the parentheses around them, on every side: a twelfth of a line.
int stackedParenthesisClearance(const QFont& font)
{
    return fontLineHeight(font) / 12;
}

} // namespace

MOrderedPair::MOrderedPair() : m_x(0), m_y(0) {}

MOrderedPair::MOrderedPair(const MOrderedPair& other)
    : CObject(), MPrintable(), m_x(other.m_x), m_y(other.m_y)
{
}

MOrderedPair::MOrderedPair(const MExpression& x, const MExpression& y) : m_x(x), m_y(y) {}

MOrderedPair::MOrderedPair(const MPoint& point) : m_x(point.x), m_y(point.y) {}

MOrderedPair::~MOrderedPair() = default;

MOrderedPair& MOrderedPair::operator=(const MOrderedPair& other)
{
    if (this != &other) {
        m_x = other.m_x;
        m_y = other.m_y;
    }
    return *this;
}

bool equalExpressionPair(const MExpression& firstA, const MExpression& secondA,
                         const MExpression& firstB, const MExpression& secondB)
{
    return firstA.isEqual(firstB) && secondA.isEqual(secondB);
}

bool equalExpressionPair(const MOrderedPair& a, const MOrderedPair& b)
{
    return equalExpressionPair(a.x(), a.y(), b.x(), b.y());
}

bool MOrderedPair::operator==(const MOrderedPair& other) const
{
    return equalExpressionPair(*this, other);
}

int MOrderedPair::hashValue() const
{
    return int(5u * quint32(m_x.hashValue()) + quint32(m_y.hashValue()));
}

bool hasDuplicatePairs(const MOrderedPair* pairs, int count)
{
    if (!pairs)
        return false;
    for (int i = 0; i < count; ++i) {
        for (int j = i + 1; j < count; ++j) {
            if (pairs[i] == pairs[j])
                return true;
        }
    }
    return false;
}

// ---- Text forms ----

CString MOrderedPair::toString() const
{
    return "(" + m_x.toString() + ", " + m_y.toString() + ")";
}

CString MOrderedPair::inputText() const
{
    // Writing at the top level rewrites fraction coefficients in place; the pair stays as built.
    MExpression x(m_x);
    MExpression y(m_y);
    CString xText;
    CString yText;
    x.inputText(xText, 0, 0);
    y.inputText(yText, 0, 0);
    return "[(" + xText + ", " + yText + ")]";
}

bool MOrderedPair::hasText(int format) const
{
    return m_x.hasText(format) && m_y.hasText(format);
}

// pair := "(" x "," y ")", the pieces joined by joinMathText; LaTeX stretches the parentheses
// ("\left(" ... "\right)") as soon as a coordinate is not flat.
CString MOrderedPair::text(int format) const
{
    if (!hasText(format))
        return CString();
    CString inner;
    joinMathText(inner, format, m_x.text(format), ",", m_y.text(format));
    if (format == MathLatex && !(m_x.isFlat() && m_y.isFlat()))
        return "\\left(" + inner + "\\right)";
    return "(" + inner + ")";
}

MPrintableList MOrderedPair::children() const
{
    return MPrintableList{&m_x, &m_y};
}

// ---- Quadrants and wrong answers ----

CString MOrderedPair::quadrantName() const
{
    double x = 0;
    double y = 0;
    if (!m_x.evaluate(x) || !m_y.evaluate(y))
        return CString();
    const bool xZero = almostEqual(x, 0.0, 4);
    const bool yZero = almostEqual(y, 0.0, 4);
    if (xZero && yZero)
        return "origin";
    if (xZero)
        return "y-axis";
    if (yZero)
        return "x-axis";
    if (y > 0)
        return x > 0 ? "I" : "II";
    return x < 0 ? "III" : "IV";
}

MOrderedPair MOrderedPair::randomNeighbour(double range, const MExpression& step) const
{
    double s = 1;
    MExpression unit = step;
    if (step.evaluate(s)) {
        // A zero step would give back this very pair, which is no wrong answer: move by 1.
        if (almostEqual(s, 0.0, 4)) {
            s = 1;
            unit = MExpression(1);
        }
    } else {
        s = 1;
    }
    s = std::fabs(s);

    // n = round(|range| / s), at least 1; a range beyond what one draw covers is cut there.
    const double ratio = std::fabs(range) / s;
    int n = 1;
    if (std::isfinite(ratio))
        n = ratio >= kMaxNeighbourSteps ? kMaxNeighbourSteps : std::max(roundToInt(ratio), 1);
    else if (!std::isnan(ratio))
        n = kMaxNeighbourSteps;

    int i = 0;
    int j = 0;
    for (int draw = 0; draw < kMaxNeighbourDraws && i == 0 && j == 0; ++draw) {
        i = randomInt(-n, n);
        j = randomInt(-n, n);
    }
    if (i == 0 && j == 0)
        i = 1;

    return MOrderedPair(simplified(m_x + unit * MExpression(i)),
                        simplified(m_y + unit * MExpression(j)));
}

bool MOrderedPair::perturb(int range)
{
    for (int pass = 0; pass < kMaxPerturbPasses; ++pass) {
        bool changed = false;
        if (percentChance(25) && m_x.isNotEqual(m_y)) {
            std::swap(m_x, m_y);
            changed = true;
        }
        if (percentChance(20) && !isZeroValue(m_x)) {
            m_x = simplified(-m_x);
            changed = true;
        }
        if (percentChance(20) && !isZeroValue(m_y)) {
            m_y = simplified(-m_y);
            changed = true;
        }
        // A shift by 0 (a range of 0) moves nothing and does not count as a change.
        if (percentChance(15)) {
            const int shift = randomInt(-range, range, true);
            if (shift != 0) {
                m_x = simplified(m_x + MExpression(shift));
                changed = true;
            }
        }
        if (percentChance(15)) {
            const int shift = randomInt(-range, range, true);
            if (shift != 0) {
                m_y = simplified(m_y + MExpression(shift));
                changed = true;
            }
        }
        if (changed)
            return true;
    }
    return false;
}

// ---- Queries ----

bool MOrderedPair::hasInvalidPart() const
{
    return !m_x.isValid() || !m_y.isValid();
}

bool MOrderedPair::containsKind(int expressionKind) const
{
    return m_x.containsKind(expressionKind) || m_y.containsKind(expressionKind);
}

bool MOrderedPair::maxMagnitude(double& out) const
{
    double x = 0;
    double y = 0;
    if (!m_x.maxMagnitude(x) || !m_y.maxMagnitude(y))
        return false;
    out = std::max(x, y);
    return true;
}

void MOrderedPair::invalidateCache()
{
    m_x.invalidateCache();
    m_y.invalidateCache();
}

// ---- Drawing ----

void MOrderedPair::draw(MExtent& out, QPainter* painter, QPoint& pen, bool measureOnly) const
{
    typeset(out, painter, pen, *baseFont(), measureOnly);
}

void MOrderedPair::typeset(MExtent& out, QPainter* painter, QPoint& pen, const QFont& font,
                           bool measureOnly) const
{
    const MExpression* elements[] = {&m_x, &m_y};
    typesetParenthesisedRow(out, painter, pen, font, elements, 2, measureOnly);
}

// The elements and their ", " separators measured first, so the parentheses can be stretched
// over them; then "(" elements ")" drawn left to right. Over stacked elements (a fraction, a
// mixed number) the parentheses stand a clearance away on every side: stretched exactly over the
// elements' box, their ends curl into the digits of a denominator, and in rows of such pairs the
// tips of one row's parentheses meet those of the next.
void typesetParenthesisedRow(MExtent& out, QPainter* painter, QPoint& pen, const QFont& font,
                             const MExpression* const* elements, int count, bool measureOnly)
{
    if (!painter || !painter->isActive())
        measureOnly = true;

    const auto content = [&](QPoint& at, bool measuring) {
        MExtent result;
        for (int i = 0; i < count; ++i) {
            if (i > 0)
                result.joinHorizontally(
                    drawTextRun(painter, font, QStringLiteral(", "), at, measuring));
            MExtent part;
            elements[i]->typeset(part, painter, at, font, 0, 0, 0, measuring ? 1 : 0, 0);
            result.joinHorizontally(part);
        }
        return result;
    };

    QPoint scratch = pen;
    const MExtent measured = content(scratch, true);
    const int clearance = isStacked(measured, font) ? stackedParenthesisClearance(font) : 0;
    const MExtent spanned(measured.width(), measured.height() + 2 * clearance,
                          measured.descent() + clearance);
    const MExtent gap(clearance, spanned.height(), spanned.descent());
    out = drawStretchedParenthesis(painter, pen, font, spanned, true, measureOnly);
    out.joinHorizontally(gap);
    pen.rx() += measureOnly ? 0 : clearance;
    out.joinHorizontally(measureOnly ? measured : content(pen, false));
    out.joinHorizontally(gap);
    pen.rx() += measureOnly ? 0 : clearance;
    out.joinHorizontally(drawStretchedParenthesis(painter, pen, font, spanned, false, measureOnly));
}

// ---- Saving ----

void MOrderedPair::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar << kSchema;
        writeExpression(ar, m_x);
        writeExpression(ar, m_y);
        return;
    }
    qint32 schema = 0;
    ar >> schema;
    if (schema > kSchema)
        throwLoadingFutureVersion();
    // Both coordinates are read before either is replaced, so a damaged record leaves the pair
    // as it was.
    MExpression x;
    MExpression y;
    readExpression(ar, x);
    readExpression(ar, y);
    m_x = std::move(x);
    m_y = std::move(y);
}
