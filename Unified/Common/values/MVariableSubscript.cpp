// The subscript side of a variable factor: owning, comparing, writing and saving the subscript
// content. The subscript is an MMathObject, in practice an expression (kind 108) or plain text
// (kind 508); other kinds are carried along but have no text forms here.
#include "MVariable.h"

#include "CArchive.h"
#include "MException.h"
#include "MExpression.h"
#include "MMathObject.h"
#include "MNumber.h"
#include "MathTextJoin.h"

#include <algorithm>

namespace {

constexpr qint32 kFactorRecordVersion = 1;

// A subscript can hold an expression whose terms have subscripts again. Real files nest two or
// three deep; a damaged one must not recurse until the stack runs out.
constexpr int kMaxSubscriptNesting = 64;
thread_local int subscriptLoadDepth = 0;

struct SubscriptLoadLevel
{
    SubscriptLoadLevel()
    {
        if (subscriptLoadDepth >= kMaxSubscriptNesting)
            MArchiveEndOfStream().raise();
        ++subscriptLoadDepth;
    }
    ~SubscriptLoadLevel() { --subscriptLoadDepth; }
};

MExpression* expressionOf(const MMathObject* subscript)
{
    return subscript ? subscript->expression() : nullptr;
}

const CString* plainTextOf(const MMathObject* subscript)
{
    return subscript ? subscript->plainText() : nullptr;
}

MMathObject* copyOf(const MMathObject* subscript)
{
    return subscript ? new MMathObject(*subscript) : nullptr;
}

int maxOverChildren(const MMathObject* subscript, int (MPrintable::*measure)() const)
{
    int best = 0;
    if (subscript) {
        for (const MPrintable* child : subscript->children())
            best = std::max(best, (child->*measure)());
    }
    return best;
}

} // namespace

// ---- life cycle ----

MMathObject* MVariable::copiedSubscript(const MMathObject* subscript)
{
    return copyOf(subscript);
}

void MVariable::deleteSubscript(MMathObject* subscript) noexcept
{
    delete subscript;
}

MVariable& MVariable::assignWithSubscript(const MVariable& other)
{
    if (this == &other)
        return *this;
    // Copied before the old one is freed: other's subscript may live inside our own.
    MMathObject* copy = copyOf(other.m_subscript);
    delete m_subscript;
    m_subscript = copy;
    symbol = other.symbol;
    exponent = other.exponent;
    return *this;
}

MVariable& MVariable::moveWithSubscript(MVariable& other) noexcept
{
    if (this == &other)
        return *this;
    // Everything is taken before the old subscript goes, which might hold other.
    MMathObject* taken = other.m_subscript;
    other.m_subscript = nullptr;
    symbol = other.symbol;
    exponent = other.exponent;
    delete m_subscript;
    m_subscript = taken;
    return *this;
}

void MVariable::setSubscript(MMathObject* subscript)
{
    if (subscript == m_subscript)
        return;
    delete m_subscript;
    m_subscript = subscript;
}

// ---- queries ----

bool operator==(const MVariable& a, const MVariable& b)
{
    if (a.symbol != b.symbol)
        return false;
    if (!a.subscript() || !b.subscript())
        return !a.subscript() && !b.subscript();
    return a.subscript()->isEqual(*b.subscript());
}

bool MVariable::subscriptContainsKind(int kind) const
{
    return m_subscript && m_subscript->containsKind(kind);
}

bool MVariable::hasText(int format) const
{
    if (!m_subscript)
        return true;
    if (const MExpression* expression = expressionOf(m_subscript)) {
        // AsciiMath has no notation for these inside a subscript.
        if (format == 1 && (expression->hasNodeKind(MExpression::IntegralNode) ||
                            expression->hasNodeKind(MExpression::SummationNode)))
            return false;
        return expression->hasText(format);
    }
    if (const CString* text = plainTextOf(m_subscript)) {
        // subscriptText writes "ERROR" for an empty text, so it has no text form either.
        return !text->isEmpty() && plainTextFitsFormat(format, *text);
    }
    return false;
}

bool MVariable::isFlat() const
{
    if (exponent != 1)
        return false;
    if (!m_subscript)
        return true;
    if (const MExpression* expression = expressionOf(m_subscript))
        return expression->isFlat();
    if (const CString* text = plainTextOf(m_subscript)) {
        // Letters with descenders and tall signs reach below or above a plain line.
        return text->indexOfAny("gjpqyQ()/\\|#") < 0;
    }
    return true;
}

int MVariable::maxDigits() const
{
    int digits = maxOverChildren(m_subscript, &MPrintable::maxDigits);
    if (exponent != 1)
        digits = std::max(digits, integerDigitCount(exponent));
    return digits;
}

int MVariable::maxDecimalPlaces() const
{
    return maxOverChildren(m_subscript, &MPrintable::maxDecimalPlaces);
}

// ---- text ----

// x_1, x_10, x_(n+1) in AsciiMath; x_1, x_{10}, x_{n+1} in LaTeX.
CString MVariable::subscriptText(int format) const
{
    if (!m_subscript)
        return CString();
    if (const MExpression* expression = expressionOf(m_subscript)) {
        if (expression->hasText(format)) {
            CString s;
            expression->formatText(s, format);
            if (format != 0) {
                // An exponent may follow, so the subscript may carry neither "_" nor "^".
                if (isAtomicAsciiMath(s, 0, 0))
                    return "_" + s;
                return "_(" + s + ")";
            }
            if (isAtomicLatex(s))
                return "_" + s;
            return "_{" + s + "}";
        }
    } else if (const CString* text = plainTextOf(m_subscript)) {
        if (!text->isEmpty() && plainTextFitsFormat(format, *text))
            return "_" + plainTextAsMath(format, *text);
    }
    return CString("ERROR");
}

CString MVariable::debugText() const
{
    CString text = isNamedSymbol() ? namedSymbolWord(symbol) : CString(symbol);
    if (m_subscript)
        text += "_" + m_subscript->debugText();
    if (exponent != 1) {
        CString power;
        power.format("^%i", int(exponent));
        text += power;
    }
    return text;
}

CString MVariable::shortSubscriptInputText() const
{
    CString text;
    if (!m_subscript)
        return text;
    if (const MExpression* expression = expressionOf(m_subscript)) {
        int value = 0;
        // The term reader takes digits right after the symbol as its subscript: x2 is x_2.
        if (expression->getInteger(value) && value >= 0) {
            text.format("%i", value);
            return text;
        }
        const CString plain = expression->toString();
        if (plain.indexOfAny(" +-/^*()[]") < 0)
            text = "_" + plain;
        return text;
    }
    if (const CString* plain = plainTextOf(m_subscript)) {
        if (plain->indexOfAny("\"'") < 0)
            text.format("_\"%s\"", plain->text());
    }
    return text;
}

CString MVariable::subscriptInputText() const
{
    CString text = shortSubscriptInputText();
    if (!text.isEmpty() || !m_subscript)
        return text;
    if (const CString* plain = plainTextOf(m_subscript))
        text.format("_\"%s\"", plain->text());
    else if (m_subscript->hasInputText())
        text = "_" + m_subscript->inputText();
    return text;
}

// ---- rewriting ----

bool MVariable::foldSubscriptSigns()
{
    MExpression* expression = expressionOf(m_subscript);
    return expression && expression->foldLeadingMinusOne();
}

// ---- archive ----

CArchive& operator<<(CArchive& ar, const MVariable& factor)
{
    ar << kFactorRecordVersion;
    ar << qint8(factor.symbol);
    ar << qint32(factor.exponent);
    ar << qint32(factor.subscript() ? 1 : 0);
    if (factor.subscript())
        factor.subscript()->serialize(ar);
    return ar;
}

void checkStoredExponent(qint32 exponent)
{
    if (exponent > kMaxStoredExponent || exponent < -kMaxStoredExponent)
        MArchiveEndOfStream().raise();
}

CArchive& operator>>(CArchive& ar, MVariable& factor)
{
    factor.setSubscript(nullptr);
    factor.symbol = 0;
    factor.exponent = 0;

    qint32 version = 0;
    ar >> version;
    if (version > kFactorRecordVersion)
        throwLoadingFutureVersion();

    qint8 symbol = 0;
    qint32 exponent = 0;
    qint32 hasSubscript = 0;
    ar >> symbol >> exponent >> hasSubscript;
    checkStoredExponent(exponent);
    factor.symbol = char(symbol);
    factor.exponent = exponent;
    if (hasSubscript != 0) {
        SubscriptLoadLevel level;
        // Owned by the record before it is filled, so a fault while reading cannot leak it.
        MMathObject* subscript = new MMathObject;
        factor.setSubscript(subscript);
        subscript->serialize(ar);
    }
    return ar;
}
