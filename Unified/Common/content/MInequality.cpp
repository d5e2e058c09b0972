// Inequalities: reading from text, the relation queries, the numeric test, text forms,
// fingerprint, drawing and the archive form.
#include "MInequality.h"

#include "CArchive.h"
#include "Fonts.h"
#include "MException.h"
#include "MathTextJoin.h"
#include "NumericHelpers.h"

#include <QFont>

#include <utility>

namespace {

constexpr qint32 kVersion = 1;
constexpr int kTypedFormOperation = kSimplifyFlatten;

// NoRelation (80) is deliberately outside this set, so it counts as unknown for the constructor,
// isValid and toString.
bool isKnownRelation(int relation)
{
    switch (relation) {
    case MInequality::LessThan:
    case MInequality::GreaterThan:
    case MInequality::AtMost:
    case MInequality::AtLeast:
    case MInequality::NotEqual:
        return true;
    default:
        return false;
    }
}

} // namespace

// toString and inputText both take their sign from here, and the text constructor has to recognise
// the same five spellings.
const char* MInequality::typedSign(int relation)
{
    switch (relation) {
    case MInequality::LessThan:
        return "<";
    case MInequality::GreaterThan:
        return ">";
    case MInequality::AtMost:
        return "<=";
    case MInequality::AtLeast:
        return ">=";
    case MInequality::NotEqual:
        return "<>";
    default:
        return "?";
    }
}

QString MInequality::drawnSign(int relation)
{
    switch (relation) {
    case MInequality::LessThan:
        return symbolText(15);
    case MInequality::GreaterThan:
        return symbolText(14);
    case MInequality::AtMost:
        return symbolText(3);
    case MInequality::AtLeast:
        return symbolText(4);
    case MInequality::NotEqual:
        return symbolText(78);
    default:
        return QStringLiteral("?");
    }
}

MInequality::MInequality() = default;

MInequality::MInequality(const MInequality& other)
    : MBinaryRelation(other), m_relation(other.m_relation)
{
}

// An unknown code is replaced here, so 90 is stored as 80. Reading from an archive differs: it
// keeps whatever code was saved.
MInequality::MInequality(const MExpression& left, int relation, const MExpression& right)
    : MBinaryRelation(left, right), m_relation(isKnownRelation(relation) ? relation : NoRelation)
{
}

// inequality := left sign right, sign := "<>" | "<=" | ">=" | "<" | ">", found from the second
// character on, whatever the brackets; "=<" is no sign (the '=' stays on the left).
MInequality::MInequality(const char* text)
{
    CString copy(text ? text : "");
    // Blanks go before the search, so "x < = 5" is read like "x<=5". Null text has become an empty
    // string and ends as 0 <= 0.
    copy.removeChar(' ');
    int at = -1;
    // Starting at 1 leaves at least one character for the left side; "<3" therefore has no sign
    // and gives 0 <= 0.
    for (int i = 1; i < copy.length() && at < 0; ++i) {
        if (copy.charAt(i) == '<' || copy.charAt(i) == '>')
            at = i;
    }
    if (at < 0) {
        setToZero();
    } else {
        const char sign = copy.charAt(at);
        const char next = copy.charAt(at + 1);
        int length = 1;
        // In "x+1<=5" the sign is at 3 and the next character is '=', so length is 2, the left
        // side is "x+1" and the right side starts at 5. Without the length the '=' would fall into
        // the right side.
        if (sign == '<' && next == '>') {
            m_relation = NotEqual;
            length = 2;
        } else if (next == '=') {
            m_relation = sign == '<' ? AtMost : AtLeast;
            length = 2;
        } else {
            m_relation = sign == '<' ? LessThan : GreaterThan;
        }
        m_left = MExpression(copy.left(at).text());
        m_right = MExpression(copy.mid(at + length).text());
    }
    simplifySides(kTypedFormOperation);
}

MInequality::~MInequality() = default;

MInequality& MInequality::operator=(const MInequality& other)
{
    if (this != &other) {
        assignSides(other);
        m_relation = other.m_relation;
    }
    return *this;
}

void MInequality::setToZero()
{
    m_left = MExpression(0);
    m_right = MExpression(0);
    m_relation = AtMost;
}

bool MInequality::isLessThan() const
{
    // Counts <= as well as <; isInclusive tells the two apart.
    return m_relation == LessThan || m_relation == AtMost;
}

bool MInequality::isGreaterThan() const
{
    return m_relation == GreaterThan || m_relation == AtLeast;
}

bool MInequality::isInclusive() const
{
    return m_relation == AtMost || m_relation == AtLeast;
}

// Not equal has no direction, so callers must look at the returned flag before they use isLess.
bool MInequality::direction(int& isLess) const
{
    if (isLessThan())
        isLess = 1;
    else if (isGreaterThan())
        isLess = 0;
    else
        return false;
    return true;
}

bool MInequality::isValid() const
{
    return m_left.isLegal() && m_right.isLegal() && isKnownRelation(m_relation);
}

// x < 3 and 3 > x differ here although hashValue gives them the same number; flip one of them
// first to compare such a pair.
bool MInequality::isEqual(const MInequality& other) const
{
    return m_relation == other.m_relation && m_left.isEqual(other.m_left) &&
           m_right.isEqual(other.m_right);
}

// a < b -> b > a, a <= b -> b >= a; "not equal" and unknown codes keep their code.
void MInequality::flip()
{
    // Sides and relation must change together, or the statement would change its meaning. The
    // fingerprint stays the same across a flip.
    std::swap(m_left, m_right);
    switch (m_relation) {
    case LessThan:
        m_relation = GreaterThan;
        break;
    case GreaterThan:
        m_relation = LessThan;
        break;
    case AtMost:
        m_relation = AtLeast;
        break;
    case AtLeast:
        m_relation = AtMost;
        break;
    default:
        break;
    }
}

// d = left - right with the variable replaced by the value; the sign of d's value decides.
bool MInequality::isSatisfiedBy(const MExpression& value, const MExpression& variable) const
{
    // For x + 1 < 5 with x replaced by 3 the difference is x - 4, its value is -1, and the
    // relation holds. The work is done on a local expression, so the sides keep their variable.
    MExpression difference = m_left - m_right;
    difference.simplify(kSimplifyExpand);
    difference.replaceAll(variable, value);
    difference.simplify(kSimplifyExpand);
    double v = 0;
    // A letter left over or a domain fault gives no value, and nothing is shown to hold.
    if (!difference.evaluate(v))
        return false;
    // A difference that is nearly zero counts as equality for <= and >=, and as a failure for not
    // equal, so rounding in the evaluation does not decide a boundary case.
    const bool zero = almostEqual(v, 0.0, 4);
    switch (m_relation) {
    case LessThan:
        return v < 0;
    case GreaterThan:
        return v > 0;
    case AtMost:
        return v < 0 || zero;
    case AtLeast:
        return v > 0 || zero;
    default:
        return !zero;
    }
}

// a, b = the left and right fingerprints, wrapping:
//   < : b - 7a    > : a - 7b    <= : b - 7a + 59    >= : a - 7b + 59
//   <> : 11(a + b)    no relation : -1    anything else : 99
int MInequality::hashValue() const
{
    // Unsigned arithmetic makes the wrapping well defined; the same products in int could
    // overflow. With a = 2 and b = 5, "<" gives 5 - 14 = -9, and the mirrored ">" with a = 5 and b
    // = 2 gives 5 - 14 = -9 too. The <= and >= pair gives 50.
    const quint32 a = quint32(m_left.hashValue());
    const quint32 b = quint32(m_right.hashValue());
    switch (m_relation) {
    case LessThan:
        return int(b - 7u * a);
    case GreaterThan:
        return int(a - 7u * b);
    case AtMost:
        return int(b - 7u * a + 59u);
    case AtLeast:
        return int(a - 7u * b + 59u);
    case NoRelation:
        return -1;
    case NotEqual:
        return int(11u * (a + b));
    default:
        return 99;
    }
}

CString MInequality::toString() const
{
    if (!isKnownRelation(m_relation))
        return "Error with type.";
    return m_left.toString() + " " + typedSign(m_relation) + " " + m_right.toString();
}

CString MInequality::inputText() const
{
    // The text is produced from copies, so the sides of this const object cannot be altered by the
    // calls.
    MExpression left(m_left);
    MExpression right(m_right);
    CString leftText;
    CString rightText;
    left.inputText(leftText, 0, 1);
    right.inputText(rightText, 0, 1);
    return "[" + leftText + " " + typedSign(m_relation) + " " + rightText + "]";
}

bool MInequality::hasText(int format) const
{
    // Callers should ask this before text, which makes no validity check of its own.
    return isValid() && MBinaryRelation::hasText(format);
}

CString MInequality::text(int format) const
{
    return joinedText(format, relationSymbolText(format, m_relation));
}

void MInequality::draw(MExtent& out, QPainter* painter, QPoint& pen, bool measureOnly) const
{
    typeset(out, painter, pen, *baseFont(), measureOnly);
}

void MInequality::typeset(MExtent& out, QPainter* painter, QPoint& pen, const QFont& font,
                          bool measureOnly) const
{
    typesetWithSign(out, painter, pen, font, drawnSign(m_relation), measureOnly);
}

CArchive& operator<<(CArchive& ar, const MInequality& inequality)
{
    // The version, left side, right side and relation must keep this order, because the reader
    // takes them back one by one.
    ar << kVersion;
    writeExpression(ar, inequality.m_left);
    writeExpression(ar, inequality.m_right);
    ar << inequality.m_relation;
    return ar;
}

CArchive& operator>>(CArchive& ar, MInequality& inequality)
{
    qint32 version = 0;
    ar >> version;
    if (version > kVersion)
        throwLoadingFutureVersion();
    // Everything is read into locals first and moved over at the end, so an exception halfway
    // leaves the inequality as it was.
    MExpression left;
    MExpression right;
    qint32 relation = 0;
    readExpression(ar, left);
    readExpression(ar, right);
    ar >> relation;
    inequality.m_left = std::move(left);
    inequality.m_right = std::move(right);
    // A stored code is kept as it is: an unknown one already has its own behaviour.
    inequality.m_relation = relation;
    return ar;
}
