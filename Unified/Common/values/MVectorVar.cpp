/*
 * Keeps the value of a vector: setName turns typed text into a variable record or a free name, and
 * comparison, hash and typed form use whichever is in force. An empty m_name means the record
 * counts. Setting a name leaves the previous record in place, so containsKind, maxMagnitude and
 * children go on reading that record's subscript, and serialize writes both parts.
 */
#include "MVectorVar.h"

#include "CArchive.h"
#include "MException.h"
#include "MMathObject.h"
#include "MNumber.h"
#include "MTerm.h"
#include "MTextPreferences.h"
#include "MVariableList.h"
#include "TextAndNumberHelpers.h"
#include "TextHelpers.h"

#include <utility>

M_IMPLEMENT_SERIAL(MVectorVar, "CObject", 1)

namespace {

constexpr qint32 kSchema = 1;

} // namespace

MVectorVar::MVectorVar() : m_variable('0', 1) {}

MVectorVar::MVectorVar(char symbol, MMathObject* subscript) : m_variable(symbol, 1, subscript) {}

MVectorVar::MVectorVar(const MVectorVar& other)
    : CObject(), MPrintable(other), m_variable(other.m_variable), m_name(other.m_name)
{
}

MVectorVar& MVectorVar::operator=(const MVectorVar& other)
{
    if (this != &other) {
        m_variable = other.m_variable;
        m_name = other.m_name;
    }
    return *this;
}

MVectorVar::~MVectorVar() = default;

bool MVectorVar::setName(const CString& text)
{
    if (text.length() == 1 && isAsciiLetter(text.charAt(0))) {
        m_variable = MVariable(text.charAt(0), 1);
        // A name left here would still win over the new record in isEqual, hashValue and
        // inputText.
        m_name = CString();
        return true;
    }
    // Tried before the free name, so that a subscripted letter is kept as a record with its
    // subscript. The count is tested before factorAt(0) is read.
    MTerm term;
    if (term.parse(text.text()) && term.coefficient().isInteger(1) &&
        term.variables().count() == 1 && term.variables().factorAt(0).exponent == 1) {
        m_variable = term.variables().factorAt(0);
        m_name = CString();
        return true;
    }
    if (text.length() >= 2 && isAsciiLetter(text.charAt(0))) {
        m_name = text;
        return true;
    }
    return false;
}

bool MVectorVar::isEqual(const MVectorVar& other) const
{
    // With just one side named, a non-empty name meets an empty one, so the two differ whatever
    // their records hold.
    if (!m_name.isEmpty() || !other.m_name.isEmpty())
        return m_name == other.m_name;
    return m_variable == other.m_variable;
}

int MVectorVar::hashValue() const
{
    if (!m_name.isEmpty())
        return static_cast<int>(static_cast<quint32>(stringHash(m_name)) * 1001u);
    // Unsigned arithmetic wraps where signed overflow would be undefined. For v, code 118, this
    // gives 11801534; a subscript hashing to 5 lowers it to 11801489.
    quint32 h = static_cast<quint32>(static_cast<qint32>(m_variable.symbol)) * 100013u;
    if (const MMathObject* subscript = m_variable.subscript())
        h -= 9u * static_cast<quint32>(subscript->hashValue());
    return static_cast<int>(h);
}

bool MVectorVar::isValid() const
{
    return !m_name.isEmpty() || (m_variable.symbol > 0 && m_variable.exponent == 1);
}

bool MVectorVar::containsKind(int expressionKind) const
{
    return m_variable.subscriptContainsKind(expressionKind);
}

bool MVectorVar::maxMagnitude(double& out) const
{
    if (const MMathObject* subscript = m_variable.subscript())
        return subscript->maxMagnitude(out);
    out = 0;
    return true;
}

bool MVectorVar::isFlat() const
{
    return m_name.isEmpty() && MTextPreferences::vectorStyle() == 0 && m_variable.isFlat();
}

CString MVectorVar::debugText() const
{
    return m_name.isEmpty() ? m_variable.debugText() : m_name;
}

CString MVectorVar::inputText() const
{
    if (!m_name.isEmpty())
        return "vector(" + m_name + ")";
    return "vector(" + MTerm(m_variable).inputText() + ")";
}

MPrintableList MVectorVar::children() const
{
    // These are the subscript's own children; the subscript itself is not in the list.
    if (const MMathObject* subscript = m_variable.subscript())
        return subscript->children();
    return MPrintableList();
}

// int32 schema 1, the variable record (its own versioned form), the name.
void MVectorVar::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar << kSchema;
        ar << m_variable;
        ar << m_name;
        return;
    }
    qint32 schema = 0;
    ar >> schema;
    // Tested before the record is read, since a higher schema may lay out the rest differently.
    if (schema > kSchema)
        throwLoadingFutureVersion();
    // Both parts are read before either is replaced, so a damaged record changes nothing.
    MVariable variable;
    CString name;
    ar >> variable;
    ar >> name;
    m_variable = std::move(variable);
    m_name = std::move(name);
}
