// Compound inequalities: reading typed text, the chained form, comparison, the numeric test, text
// forms, drawing and the saved form.
#include "MCompoundInequality.h"

#include "CArchive.h"
#include "Fonts.h"
#include "MException.h"
#include "MathTextJoin.h"

#include <QFont>

M_IMPLEMENT_SERIAL(MCompoundInequality, "CObject", 1)

namespace {

constexpr qint32 kSchema = 1;
const char* const kNoInputText = "ERROR 197.7";

// With pointsUp this sorts the relations for isChained. A relation that is none of these four is
// in neither group, so it never makes a chain.
bool pointsDown(int relation)
{
    return relation == MInequality::LessThan || relation == MInequality::AtMost;
}

bool pointsUp(int relation)
{
    return relation == MInequality::GreaterThan || relation == MInequality::AtLeast;
}

// The first of the spellings found after the first character; -1 when none is.
int findWord(const CString& text, std::initializer_list<const char*> spellings)
{
    // The order of the spellings decides, not the place in the text: in "a OR b or c" the
    // lower-case word is tried first, so the result is 6 and not 1.
    for (const char* word : spellings) {
        const int at = text.indexOf(word);
        // A word at 0 has nothing before it to be the first inequality, so it counts as not found
        // and the next spelling is tried.
        if (at > 0)
            return at;
    }
    return -1;
}

// A word of running text inside math text.
CString wordText(int format, const char* padded, const char* bare)
{
    if (format == MathAsciiMath)
        return bare;
    // LaTeX drops plain blanks in math mode, so the blanks around the word have to stand inside
    // the braces of \text.
    return CString("\\text{") + padded + "}";
}

} // namespace

// The text constructor starts from this state, so a text that cannot be split keeps these two
// parts and only its joiner becomes NoJoiner.
MCompoundInequality::MCompoundInequality() : m_first("1 < 1"), m_second("1 > 1"), m_joiner(And) {}

MCompoundInequality::MCompoundInequality(const MExpression& e1, int rel1, const MExpression& e2,
                                         int rel2, const MExpression& e3)
    : m_first(e1, rel1, e2), m_second(e2, rel2, e3), m_joiner(And)
{
}

MCompoundInequality::MCompoundInequality(const MInequality& first, int joiner,
                                         const MInequality& second)
    : m_first(first), m_second(second), m_joiner(joiner == And || joiner == Or ? joiner : 0)
{
}

// 1. " or " / " OR " / " Or " at p > 0: text[0, p) or text[p + 4, end).
// 2. " and " / " AND " / " And " at p > 0: text[0, p) and text[p + 5, end).
// 3. chained: i = first '<' or '>' (none or at 0: no joiner); j = first '>' after i, else first
//    '<' after i (none: no joiner); first = text[0, j) (less a '=' before j), second starts after
//    the sign at i (and its '='). So "1 <= x < 5" gives "1 <= x" and "x < 5".
// 4. invalid parts: no joiner.
MCompoundInequality::MCompoundInequality(const CString& text) : MCompoundInequality()
{
    // With both words present "or" wins and the "and" stays inside the text of one part: "a and b
    // or c" is cut at 7 into "a and b" and "c".
    const int orAt = findWord(text, {" or ", " OR ", " Or "});
    const int andAt = orAt > 0 ? -1 : findWord(text, {" and ", " AND ", " And "});
    if (orAt > 0) {
        m_first = MInequality(text.left(orAt).text());
        m_second = MInequality(text.mid(orAt + 4).text());
        m_joiner = Or;
    } else if (andAt > 0) {
        m_first = MInequality(text.left(andAt).text());
        m_second = MInequality(text.mid(andAt + 5).text());
        m_joiner = And;
    } else {
        const int i = text.indexOfAny("<>");
        if (i <= 0) {
            m_joiner = NoJoiner;
            return;
        }
        int j = text.indexOf('>', i + 1);
        if (j < 0)
            j = text.indexOf('<', i + 1);
        if (j <= i) {
            m_joiner = NoJoiner;
            return;
        }
        // The middle expression goes into both parts, so the two cuts overlap. In "1 <= x < 5" i
        // is 2 and j is 7: the second text starts at 4, past the '=', and the first ends before 7,
        // which gives "1 <= x " and " x < 5".
        const int secondStart = text.charAt(i + 1) == '=' ? i + 2 : i + 1;
        // This takes off the '=' of a sign typed with it in front. In "1 > x => 0" j is 7 and the
        // '=' is at 6, so the first text ends before 6 and the '=' stays with the second.
        const int firstEnd = text.charAt(j - 1) == '=' ? j - 1 : j;
        m_first = MInequality(text.left(firstEnd).text());
        m_second = MInequality(text.mid(secondStart).text());
        m_joiner = And;
    }
    if (!isValid())
        m_joiner = NoJoiner;
}

MCompoundInequality::MCompoundInequality(const MCompoundInequality& other)
    : CObject(), MPrintable(), m_first(other.m_first), m_second(other.m_second),
      m_joiner(other.m_joiner)
{
}

MCompoundInequality& MCompoundInequality::operator=(const MCompoundInequality& other)
{
    m_first = other.m_first;
    m_second = other.m_second;
    m_joiner = other.m_joiner;
    return *this;
}

MCompoundInequality::~MCompoundInequality() = default;

bool MCompoundInequality::isValid() const
{
    // The joiner has to be tested along with the sides: the constructor from three expressions
    // sets And without looking at them.
    return (m_joiner == And || m_joiner == Or) && m_first.leftSide().isLegal() &&
           m_first.rightSide().isLegal() && m_second.leftSide().isLegal() &&
           m_second.rightSide().isLegal();
}

bool MCompoundInequality::isChained() const
{
    if (m_joiner != And)
        return false;
    const int a = m_first.relation();
    const int b = m_second.relation();
    if (!((pointsDown(a) && pointsDown(b)) || (pointsUp(a) && pointsUp(b))))
        return false;
    // The chained forms write the middle from the first part only, so a second part with another
    // left side would lose that side.
    return !m_first.rightSide().isNotEqual(m_second.leftSide());
}

bool MCompoundInequality::partsEqual() const
{
    return m_first.isEqual(m_second);
}

bool MCompoundInequality::operator==(const MCompoundInequality& other) const
{
    return (m_first.isEqual(other.m_first) && m_second.isEqual(other.m_second)) ||
           (m_first.isEqual(other.m_second) && m_second.isEqual(other.m_first));
}

int MCompoundInequality::hashValue() const
{
    // Unsigned, so that large fingerprints wrap instead of overflowing a signed int. With a = 3
    // and b = 5, "and" gives 8 and "or" gives 21 - 35 = -14.
    const quint32 a = quint32(m_first.hashValue());
    const quint32 b = quint32(m_second.hashValue());
    switch (m_joiner) {
    case And:
        return int(a + b);
    case Or:
        return int(7u * a - 7u * b);
    case NoJoiner:
        return -1;
    // The constructors store only 0, 55 or 56, so this is for a joiner that serialize took from a
    // record as it stood.
    default:
        return 99;
    }
}

bool MCompoundInequality::isSatisfiedAt(const MExpression& value, const MExpression& variable) const
{
    if (m_joiner == And)
        return m_first.isSatisfiedBy(value, variable) && m_second.isSatisfiedBy(value, variable);
    if (m_joiner == Or)
        return m_first.isSatisfiedBy(value, variable) || m_second.isSatisfiedBy(value, variable);
    return false;
}

void MCompoundInequality::invalidateCache()
{
    m_first.invalidateCache();
    m_second.invalidateCache();
}

bool MCompoundInequality::hasInvalidPart() const
{
    return m_first.hasInvalidSide() || m_second.hasInvalidSide();
}

bool MCompoundInequality::containsKind(int expressionKind) const
{
    return m_first.containsKind(expressionKind) || m_second.containsKind(expressionKind);
}

bool MCompoundInequality::maxMagnitude(double& out) const
{
    double a = 0;
    double b = 0;
    if (!m_first.maxMagnitude(a) || !m_second.maxMagnitude(b))
        return false;
    out = a > b ? a : b;
    return true;
}

bool MCompoundInequality::isFlat() const
{
    return m_first.isFlat() && m_second.isFlat();
}

CString MCompoundInequality::inputText() const
{
    if (m_joiner != And && m_joiner != Or)
        return kNoInputText;
    // text and typeset test in this same order, chain before equal parts, so the typed, formatted
    // and drawn forms agree on the shape. Keep the three in step.
    if (isChained())
        return m_first.toString() + " " + MInequality::typedSign(m_second.relation()) + " " +
               m_second.rightSide().toString();
    // Both "p and p" and "p or p" say no more than p, so the word is dropped.
    if (partsEqual())
        return m_first.toString();
    return m_first.toString() + (m_joiner == And ? " and " : " or ") + m_second.toString();
}

CString MCompoundInequality::bracketText() const
{
    return "[" + inputText() + "]";
}

bool MCompoundInequality::hasText(int format) const
{
    return isValid() && m_first.hasText(format) && m_second.hasText(format);
}

CString MCompoundInequality::text(int format) const
{
    CString out;
    if (m_joiner != And && m_joiner != Or)
        return out;
    if (isChained())
        return joinMathText(out, format, m_first.text(format),
                            relationSymbolText(format, m_second.relation()),
                            m_second.rightSide().text(format));
    if (partsEqual())
        return m_first.text(format);
    const CString word =
        m_joiner == And ? wordText(format, " and ", "and") : wordText(format, " or ", "or");
    return joinMathText(out, format, m_first.text(format), word, m_second.text(format));
}

MPrintableList MCompoundInequality::children() const
{
    // Both parts are listed in full, also where text and typeset leave out the shared middle or an
    // equal second part.
    MPrintableList list = m_first.children();
    const MPrintableList second = m_second.children();
    list.insert(list.end(), second.begin(), second.end());
    return list;
}

void MCompoundInequality::draw(MExtent& out, QPainter* painter, QPoint& pen, bool measureOnly) const
{
    typeset(out, painter, pen, *baseFont(), measureOnly);
}

// Chained: first, " sign ", the second's right side; equal parts: the first; else first,
// " and " or " or ", second. Each piece starts where the one before ended, also when measuring.
void MCompoundInequality::typeset(MExtent& out, QPainter* painter, QPoint& pen, const QFont& font,
                                  bool measureOnly) const
{
    out = MExtent();
    if (m_joiner != And && m_joiner != Or)
        return;
    QPoint at = pen;
    MExtent part;
    // Relies on a drawn piece having moved the point itself; a measured one has its width added
    // here, or the next piece would be measured from the old place.
    auto advance = [&]() {
        if (measureOnly)
            at.rx() += part.width();
        out.joinHorizontally(part);
    };
    m_first.typeset(part, painter, at, font, measureOnly);
    advance();
    if (isChained()) {
        part = drawTextRun(painter, toSymbolFont(font, false),
                           QStringLiteral(" ") + MInequality::drawnSign(m_second.relation()) +
                               QStringLiteral(" "),
                           at, measureOnly);
        advance();
        m_second.rightSide().typeset(part, painter, at, font, 0, 0, 0, measureOnly ? 1 : 0, 0);
        advance();
    } else if (!partsEqual()) {
        part = drawTextRun(painter, font,
                           m_joiner == And ? QStringLiteral(" and ") : QStringLiteral(" or "), at,
                           measureOnly);
        advance();
        m_second.typeset(part, painter, at, font, measureOnly);
        advance();
    }
    // After measuring, the caller's pen is where it was; after drawing it is at the end of the
    // last piece.
    if (!measureOnly)
        pen = at;
}

// int32 schema 1, first inequality, second inequality, int32 joiner.
void MCompoundInequality::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar << kSchema << m_first << m_second << m_joiner;
        return;
    }
    qint32 schema = 0;
    ar >> schema;
    if (schema > kSchema)
        throwLoadingFutureVersion();
    // Read into locals first, so a throw part-way leaves the object as it was.
    MInequality first;
    MInequality second;
    qint32 joiner = 0;
    ar >> first >> second >> joiner;
    m_first = first;
    m_second = second;
    // Another value than And or Or makes the object one without a joiner for isValid,
    // isSatisfiedAt, the texts and typeset.
    m_joiner = joiner;
}
