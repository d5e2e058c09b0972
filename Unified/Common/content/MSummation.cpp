/*
 * Holds a summation as three owned heap objects: the index equation, the upper bound and the
 * summand. Keyword text, copying and an archive can fill them, and the text forms, comparison and
 * drawing use them only when all three are present. Drawing first measures the sigma and the three
 * parts, then places them from those sizes. Assignment and loading build a separate object and
 * take over its pointers, so a failure part-way leaves no half-filled summation.
 */
#include "MSummation.h"

#include "CArchive.h"
#include "Fonts.h"
#include "MEquation.h"
#include "MException.h"
#include "MExpression.h"
#include "MExtent.h"
#include "MFancyText.h"
#include "MathTextJoin.h"
#include "TextHelpers.h"

#include <QFont>

#include <algorithm>
#include <utility>

M_IMPLEMENT_SERIAL(MSummation, "CObject", 1)

namespace {

constexpr qint32 kVersion = 1;
constexpr int kSimplifyOperation = kSimplifyFlatten;
constexpr int kSigmaCode = 74;

// The text between the brackets after keyword; false when the keyword has no argument.
bool keywordArgument(const CString& text, const char* keyword, CString& out)
{
    int open = 0;
    int close = 0;
    if (!findKeywordArgument(text, keyword, &open, &close, 0))
        return false;
    // The brackets themselves are left out: in "from[n=1]" they are at 4 and 8, so 3 characters
    // from position 5 give "n=1".
    out = text.mid(open + 1, close - open - 1);
    return true;
}

CString topLevelInput(const MExpression& expression)
{
    MExpression copy(expression); // writing rewrites fraction coefficients in place
    CString out;
    copy.inputText(out, 1, 0);
    return out;
}

} // namespace

MSummation::MSummation() = default;

MSummation::MSummation(const MSummation& other) : CObject(), MPrintable(other)
{
    // When the source lacks any part, none is copied, and the copy is incomplete too.
    if (other.isComplete()) {
        m_index = new MEquation(*other.m_index);
        m_upperBound = new MExpression(*other.m_upperBound);
        m_summand = new MExpression(*other.m_summand);
    }
}

// [? ("sum" | "the sum" | "thesum") from[eq] to[bound] of[summand] ]?
MSummation::MSummation(const char* text)
{
    CString words(text ? text : "");
    words.strip(" \t\r\n");
    // Both ends are tested because "sum from[n=1] to[5] of[n]" also ends in a bracket, which
    // belongs to its last argument and must stay.
    if (words.length() >= 2 && words.startsWith("[") && words.endsWith("]"))
        words = words.mid(1, words.length() - 2);
    if (words.left(3).compareCaseInsensitive("sum") != 0 &&
        words.left(7).compareCaseInsensitive("the sum") != 0 &&
        words.left(6).compareCaseInsensitive("thesum") != 0)
        return;
    CString from;
    CString to;
    CString of;
    // All three arguments are found before anything is allocated, so a missing keyword leaves an
    // incomplete summation without parts.
    if (!keywordArgument(words, "from", from) || !keywordArgument(words, "to", to) ||
        !keywordArgument(words, "of", of))
        return;
    m_index = new MEquation(from.text());
    m_upperBound = new MExpression(to.text());
    m_summand = new MExpression(of.text());
    m_index->simplifySides(kSimplifyOperation);
    m_upperBound->simplify(kSimplifyOperation);
    m_summand->simplify(kSimplifyOperation);
}

MSummation& MSummation::operator=(const MSummation& other)
{
    if (this == &other)
        return *this;
    // The copy is made before the old parts are deleted, so an exception while copying leaves this
    // summation as it was. The exchanges then leave null pointers in the copy, whose destructor
    // has nothing to free.
    MSummation copy(other);
    clear();
    m_index = std::exchange(copy.m_index, nullptr);
    m_upperBound = std::exchange(copy.m_upperBound, nullptr);
    m_summand = std::exchange(copy.m_summand, nullptr);
    return *this;
}

MSummation::~MSummation()
{
    clear();
}

void MSummation::clear()
{
    // Each pointer becomes null before its object is deleted, so calling this again is harmless
    // and the summation is simply incomplete afterwards.
    delete std::exchange(m_index, nullptr);
    delete std::exchange(m_upperBound, nullptr);
    delete std::exchange(m_summand, nullptr);
}

bool MSummation::isComplete() const
{
    return m_index && m_upperBound && m_summand;
}

bool MSummation::isValid() const
{
    return isComplete() && !m_index->hasInvalidSide() && m_upperBound->isValid() &&
           m_summand->isValid();
}

bool MSummation::isEqual(const MSummation& other) const
{
    // An incomplete summation has no value to compare: it equals another incomplete one only.
    if (!isComplete() || !other.isComplete())
        return !isComplete() && !other.isComplete();
    // The sides are compared left with left and right with right, so an index equation with its
    // sides swapped does not match.
    return m_index->leftSide().isEqual(other.m_index->leftSide()) &&
           m_index->rightSide().isEqual(other.m_index->rightSide()) &&
           m_upperBound->isEqual(*other.m_upperBound) && m_summand->isEqual(*other.m_summand);
}

int MSummation::hashValue() const
{
    if (!isComplete())
        return 0;
    // Unsigned arithmetic lets large products wrap instead of overflowing. Part fingerprints 1, 2
    // and 3 give 30000 + 400 + 3 = 30403. Incomplete summations all give 0, in line with isEqual,
    // which treats them as equal.
    return int(quint32(m_index->hashValue()) * 30000u + quint32(m_upperBound->hashValue()) * 200u +
               quint32(m_summand->hashValue()));
}

bool MSummation::maxMagnitude(double& out) const
{
    if (!isComplete())
        return false;
    double index = 0;
    double bound = 0;
    double summand = 0;
    // One part without a magnitude makes the whole query fail, and out is then left untouched.
    // Otherwise 1, 10 and 3 give 10.
    if (!m_index->maxMagnitude(index) || !m_upperBound->maxMagnitude(bound) ||
        !m_summand->maxMagnitude(summand))
        return false;
    out = std::max({index, bound, summand});
    return true;
}

bool MSummation::containsKind(int expressionKind) const
{
    // Each pointer is tested by itself, so this also works on a summation that has only some of
    // its parts.
    return (m_summand && m_summand->containsKind(expressionKind)) ||
           (m_index && m_index->containsKind(expressionKind)) ||
           (m_upperBound && m_upperBound->containsKind(expressionKind));
}

void MSummation::invalidateCache()
{
    if (m_summand)
        m_summand->invalidateCache();
    if (m_index)
        m_index->invalidateCache();
    if (m_upperBound)
        m_upperBound->invalidateCache();
}

MPrintableList MSummation::children() const
{
    if (!isComplete())
        return MPrintableList();
    // The equation is represented by its own children, followed by the bound and the summand. The
    // pointers belong to this summation and end with clear, assignment, loading or destruction.
    MPrintableList out = m_index->children();
    out.push_back(m_upperBound);
    out.push_back(m_summand);
    return out;
}

CString MSummation::plainText() const
{
    if (!isComplete())
        return "Invalid Summation";
    CString out;
    // The temporary strings live until the call has finished, so their character pointers stay
    // valid while the text is formatted.
    out.format("sum from %s to %s of %s", m_index->inputText().text(),
               topLevelInput(*m_upperBound).text(), topLevelInput(*m_summand).text());
    return out;
}

CString MSummation::inputText() const
{
    return "[" + plainText() + "]";
}

// ---- Text ----

bool MSummation::hasText(int format) const
{
    return isValid() && m_index->hasText(format) && m_upperBound->hasText(format) &&
           m_summand->hasText(format);
}

// LaTeX: \sum_{E}^U S (U braced unless atomic); AsciiMath: sum_(E)^U S (U parenthesised
// unless one unit).
CString MSummation::text(int format) const
{
    if (!isComplete())
        return CString();
    const CString equation = m_index->text(format);
    CString bound;
    m_upperBound->formatText(bound, format);
    CString summand;
    // A summand that is itself a sum is passed the flag typeset calls parenthesize; without
    // parentheses, n + 1 would read as the sum of n, plus 1.
    m_summand->formatText(summand, format, m_summand->kind == MExpression::Sum ? 1 : 0);
    if (format == 1) {
        if (!isAtomicAsciiMath(bound, 1, 1))
            bound = "(" + bound + ")";
        CString out;
        return joinMathText(out, format, "sum_(" + equation + ")^" + bound, summand);
    }
    // In LaTeX a superscript takes only the next token: without braces, ^10 would raise just the
    // 1.
    if (!isAtomicLatex(bound))
        bound = "{" + bound + "}";
    return "\\sum_{" + equation + "}^" + bound + summand;
}

// ---- Drawing ----

QFont MSummation::sigmaFont(const QFont& base)
{
    QFont font = toSymbolFont(base, false);
    font.setPixelSize(fontPixelSize(base) * 2);
    return font;
}

QFont MSummation::limitFont(const QFont& base)
{
    QFont font(base);
    // Multiplying first keeps the integer division useful: 24 * 7 / 12 is 14, while 7 / 12 alone
    // is 0. A base size of 1 would give 0, which Qt does not accept as a pixel size, hence the
    // lower limit of 1.
    font.setPixelSize(std::max(1, fontPixelSize(base) * 7 / 12));
    return font;
}

void MSummation::draw(MExtent& out, QPainter* painter, QPoint& pen, bool measureOnly) const
{
    typeset(out, painter, pen, *baseFont(), measureOnly);
}

// Σ centred over the widest of itself, the index equation (below) and the bound (above), in a
// column of width W; the summand follows at W + width(Σ)/5. y points up.
void MSummation::typeset(MExtent& out, QPainter* painter, QPoint& pen, const QFont& font,
                         bool measureOnly) const
{
    if (!isComplete()) {
        drawInvalidWords("Invalid summation", font, out, painter, pen, measureOnly);
        return;
    }
    const QFont sigma = sigmaFont(font);
    const QFont limits = limitFont(font);
    const int parenthesize = m_summand->kind == MExpression::Sum ? 1 : 0;
    const QString sigmaText = symbolText(kSigmaCode);

    // Each part is measured from a fresh copy of pen, so neither pen nor the next measurement is
    // affected. Fonts and the parentheses flag must be the same as in the drawing calls below, or
    // the parts would not fit their places.
    QPoint probe = pen;
    const MExtent s = drawTextRun(painter, sigma, sigmaText, probe, true);
    MExtent q;
    probe = pen;
    m_index->typeset(q, painter, probe, limits, true);
    MExtent u;
    probe = pen;
    m_upperBound->typeset(u, painter, probe, limits, 0, 0, 0, 1, 0);
    MExtent body;
    probe = pen;
    m_summand->typeset(body, painter, probe, font, parenthesize, 0, 0, 1, 0);

    // With pen x 100 and widths 20 for the sigma, 30 for the equation and 10 for the bound, the
    // column is 30 wide. The parts start at 105, 100 and 110, and the summand at 100 + 30 + 4 =
    // 134.
    const int w = std::max({s.width(), q.width(), u.width()});
    const int x0 = pen.x();
    const int y0 = pen.y();
    const QPoint sigmaAt(x0 + w / 2 - s.width() / 2, y0 - s.height() / 8);
    // Subtracting the equation's ascent puts its top, not its baseline, at half the sigma's
    // descent below y0. The bound likewise adds its own descent so that its bottom edge rests at
    // 7/10 of the sigma's ascent.
    const QPoint indexAt(x0 + w / 2 - q.width() / 2, y0 - s.descent() * 5 / 10 - q.ascent());
    const QPoint boundAt(x0 + w / 2 - u.width() / 2,
                         sigmaAt.y() + s.ascent() * 7 / 10 + u.descent());
    const QPoint summandAt(x0 + w + s.width() / 5, y0);

    // Both are distances from the summand's baseline y0. A bound with its baseline 18 above y0 and
    // an ascent of 8 needs 26; an equation 13 below y0 with a descent of 2 needs 15.
    const int ascent = std::max(u.ascent() + boundAt.y() - y0, body.ascent());
    const int descent = std::max(q.descent() + y0 - indexAt.y(), body.descent());
    const int width = body.width() + summandAt.x() - x0;
    out = MExtent(width, ascent + descent, descent);
    // A measuring call ends here with pen unmoved.
    if (measureOnly)
        return;

    MExtent drawn;
    QPoint at = sigmaAt;
    drawTextRun(painter, sigma, sigmaText, at, false);
    at = indexAt;
    m_index->typeset(drawn, painter, at, limits, false);
    at = boundAt;
    m_upperBound->typeset(drawn, painter, at, limits, 0, 0, 0, 0, 0);
    at = summandAt;
    m_summand->typeset(drawn, painter, at, font, parenthesize, 0, 0, 0, 0);
    // The parts were drawn through their own positions, so pen moves once, by the full measured
    // width, and stays on the same baseline.
    pen.setX(pen.x() + width);
}

// ---- Storage ----

// int32 version 1, int32 complete; when complete the index equation, the upper bound's and
// the summand's expression records.
void MSummation::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar << kVersion << qint32(isComplete() ? 1 : 0);
        // An incomplete summation stores only the version and the flag 0. The order of the parts
        // here must match the order in which they are read below.
        if (isComplete()) {
            ar << *m_index;
            writeExpression(ar, *m_upperBound);
            writeExpression(ar, *m_summand);
        }
        return;
    }
    qint32 version = 0;
    ar >> version;
    if (version > kVersion)
        throwLoadingFutureVersion();
    qint32 complete = 0;
    ar >> complete;
    // Any other flag is damage: reading on would misread the following bytes.
    if (complete != 0 && complete != 1)
        MArchiveEndOfStream().raise();
    // The version and flag checks come before this, so a failure there keeps the present contents.
    clear();
    if (complete != 1)
        return;
    // Read into a fresh summation so a fault part-way leaves this one empty, not half-built.
    MSummation read;
    read.m_index = new MEquation();
    read.m_upperBound = new MExpression();
    read.m_summand = new MExpression();
    ar >> *read.m_index;
    readExpression(ar, *read.m_upperBound);
    readExpression(ar, *read.m_summand);
    // The members are null after clear, so read gets nulls back and frees nothing. If a read above
    // throws, its destructor frees the parts already made.
    std::swap(m_index, read.m_index);
    std::swap(m_upperBound, read.m_upperBound);
    std::swap(m_summand, read.m_summand);
}
