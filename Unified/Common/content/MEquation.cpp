// Equations: reading from text, text forms, fingerprint, drawing and the archive form.
#include "MEquation.h"

#include "CArchive.h"
#include "Fonts.h"
#include "MException.h"

#include <QFont>

#include <utility>

namespace {

constexpr qint32 kVersion = 1;
// Flattening only: the sides stay as typed.
constexpr int kTypedFormOperation = kSimplifyFlatten;

} // namespace

MEquation::MEquation()
{
    setToZero();
}

// The sides are kept as given; only the constructor from text flattens them.
MEquation::MEquation(const MExpression& left, const MExpression& right)
    : MBinaryRelation(left, right)
{
}

MEquation::MEquation(const MEquation& other) : MBinaryRelation(other) {}

// equation := text '=' text, the '=' counted only outside "[...]", "(...)" and "\"...\"";
// none or several such signs give 0 = 0.
MEquation::MEquation(const char* text)
{
    // Null is replaced before the copy is made, so it takes the same path as any other text.
    const CString copy(text ? text : "");
    int brackets = 0;
    int parentheses = 0;
    bool quoted = false;
    int signs = 0;
    int at = -1;
    for (int i = 0; i < copy.length(); ++i) {
        switch (copy.charAt(i)) {
        case '[':
            ++brackets;
            break;
        case ']':
            --brackets;
            break;
        case '(':
            ++parentheses;
            break;
        case ')':
            --parentheses;
            break;
        case '"':
            quoted = !quoted;
            break;
        case '=':
            // A bracket left open, or closed too often, keeps its count off zero and hides each
            // '=' met meanwhile. In "f(x=1) = 3" the '=' at 3 lies inside the parentheses and only
            // the one at 7 counts.
            if (brackets == 0 && parentheses == 0 && !quoted) {
                ++signs;
                at = i;
            }
            break;
        default:
            break;
        }
    }
    // With "a = b = c" signs is 2 and at holds only the last place, so there is no single cut to
    // make.
    if (signs == 1) {
        m_left = MExpression(copy.left(at).text());
        m_right = MExpression(copy.mid(at + 1).text());
    } else {
        setToZero();
    }
    simplifySides(kTypedFormOperation);
}

MEquation::~MEquation() = default;

MEquation& MEquation::operator=(const MEquation& other)
{
    assignSides(other);
    return *this;
}

void MEquation::setToZero()
{
    m_left = MExpression(0);
    m_right = MExpression(0);
}

CString MEquation::toString() const
{
    return m_left.toString() + " = " + m_right.toString();
}

CString MEquation::inputText() const
{
    // Writing rewrites fraction coefficients in place; the equation stays as built.
    MExpression left(m_left);
    MExpression right(m_right);
    CString leftText;
    CString rightText;
    left.inputText(leftText, 0, 1);
    right.inputText(rightText, 0, 1);
    return "[" + leftText + " = " + rightText + "]";
}

// a, b = the sides' fingerprints with a <= b; 97a + b, wrapping.
int MEquation::hashValue() const
{
    int a = m_left.hashValue();
    int b = m_right.hashValue();
    // Ordering the two makes a = b and b = a agree: 5 and 2 give 2 * 97 + 5 = 199 either way.
    if (b < a)
        std::swap(a, b);
    // The product is formed unsigned, where wrapping is defined; a signed int could overflow.
    return int(quint32(a) * 97u + quint32(b));
}

CString MEquation::text(int format) const
{
    return joinedText(format, "=");
}

void MEquation::draw(MExtent& out, QPainter* painter, QPoint& pen, bool measureOnly) const
{
    typeset(out, painter, pen, *baseFont(), measureOnly);
}

void MEquation::typeset(MExtent& out, QPainter* painter, QPoint& pen, const QFont& font,
                        bool measureOnly) const
{
    typesetWithSign(out, painter, pen, font, symbolText(13), measureOnly);
}

CArchive& operator<<(CArchive& ar, const MEquation& equation)
{
    ar << kVersion;
    writeExpression(ar, equation.m_left);
    writeExpression(ar, equation.m_right);
    return ar;
}

CArchive& operator>>(CArchive& ar, MEquation& equation)
{
    qint32 version = 0;
    ar >> version;
    // The sides are still untouched here, so a refused record leaves the equation as it was.
    if (version > kVersion)
        throwLoadingFutureVersion();
    MExpression left;
    MExpression right;
    // Left before right, as the writer stores them. The equation gets the sides only once both are
    // read, so a throw in between cannot leave it with one new and one old side.
    readExpression(ar, left);
    readExpression(ar, right);
    equation.m_left = std::move(left);
    equation.m_right = std::move(right);
    return ar;
}
