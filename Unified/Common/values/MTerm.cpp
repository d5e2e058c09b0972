// Terms as values: construction, queries, simplification, comparison, fingerprint, archive form.
#include "MTerm.h"

#include "CArchive.h"
#include "NumericDeviceHelpers.h"
#include "NumericHelpers.h"
#include "TextHelpers.h"

#include <cmath>
#include <optional>
#include <utility>

namespace {

// (2^32 - 5), the prime of every math fingerprint.
constexpr quint64 kHashPrime = 4294967291ull;

} // namespace

// ---- Construction ----

MTerm::MTerm(int value) : m_coefficient(qint32(value)) {}

MTerm::MTerm(const MNumber& coefficient)
    : m_coefficient(coefficient),
      m_state(coefficient.kind() == MNumber::KindInteger ? Simplified : NotSimplified)
{
}

MTerm::MTerm(const MVariable& factor) : m_coefficient(1), m_state(NotSimplified)
{
    m_variables.append(factor);
}

MTerm::MTerm(const MNumber& coefficient, const MVariable& factor)
    : m_coefficient(coefficient), m_state(NotSimplified)
{
    m_variables.append(factor);
    // A zero coefficient keeps its factor until simplified, so it must not be trusted as simple.
    if (coefficient.kind() == MNumber::KindInteger && !coefficient.isZero() &&
        factor.symbol != 'i' && factor.subscript() == nullptr && factor.exponent > 0)
        m_state = Simplified;
}

MTerm::MTerm(char letter, int exponent) : m_coefficient(0)
{
    if (!isAsciiLetter(letter) || letter == 'i')
        return;
    m_coefficient = MNumber(1);
    m_variables.append(MVariable(letter, exponent));
    // x^0 is shown as written until simplified; as a simplified term it would not equal 1.
    if (exponent == 0)
        m_state = NotSimplified;
    else
        markCombined();
}

MTerm::MTerm(int symbolCode, int exponent, int coefficient) : m_coefficient(0)
{
    if (!isNamedSymbolCode(symbolCode))
        return;
    m_coefficient = MNumber(qint32(coefficient));
    m_variables.append(MVariable(char(symbolCode & 0xFF), exponent));
    if (exponent == 0 || coefficient == 0)
        m_state = NotSimplified;
    else
        markCombined();
}

MTerm::MTerm(const char* text) : m_coefficient(0)
{
    if (!parse(text))
        *this = MTerm();
}

MTerm& MTerm::operator=(const MTerm& other)
{
    if (this == &other)
        return *this;
    m_coefficient = other.m_coefficient;
    m_variables = other.m_variables;
    m_state = other.m_state;
    m_extentValid = other.m_extentValid;
    m_extent = other.m_extent;
    return *this;
}

// ---- Helpers ----

MVariableList& MTerm::combined() const
{
    m_variables.combineLikeFactors(kSimplifySimplest);
    return m_variables;
}

bool MTerm::isLoneDegreeSign() const
{
    return m_variables.isSingleFactor(SymbolDegrees, 1);
}

void MTerm::markCombined()
{
    // One plain factor: combining only sets the flag. Done here so that a shared constant term
    // is never written by a query that combines first.
    m_variables.combineLikeFactors(kSimplifySimplest);
}

void MTerm::markChanged()
{
    m_state = NotSimplified;
    m_extentValid = 0;
}

int MTerm::plainExponent(char symbol) const
{
    MVariable probe(symbol, 0);
    return combined().exponentOf(probe);
}

// ---- Queries and small edits ----

void MTerm::setCoefficient(const MNumber& coefficient)
{
    m_coefficient = coefficient;
    markChanged();
}

void MTerm::setUnitCoefficient()
{
    m_coefficient = MNumber(1, m_coefficient.isImaginary());
    // The unit is written differently (or not at all), so a measured width is stale.
    m_extentValid = 0;
}

void MTerm::negate()
{
    m_coefficient.negate();
    m_extentValid = 0;
}

void MTerm::dropVariables()
{
    m_coefficient.clearImaginary();
    m_variables.clear();
    markChanged();
}

int MTerm::exponentOf(char symbol) const
{
    return plainExponent(symbol);
}

bool MTerm::containsSymbol(char symbol) const
{
    return m_variables.containsSymbol(symbol);
}

bool MTerm::setExponent(char symbol, int exponent)
{
    const bool changed = m_variables.setExponent(symbol, exponent);
    if (changed)
        m_extentValid = 0;
    return changed;
}

bool MTerm::setFactor(const MVariable& factor)
{
    const bool changed = m_variables.setFactor(factor);
    // The factor is drawn differently now; a kept extent would misplace what follows.
    if (changed)
        m_extentValid = 0;
    return changed;
}

int MTerm::degree(int ignoreE) const
{
    return m_variables.degree(ignoreE);
}

int MTerm::variableCount(int ignoreE, int ignorePi) const
{
    return m_variables.variableCount(ignoreE, ignorePi);
}

bool MTerm::isConstant(int ignorePi, int ignoreE) const
{
    return variableCount(ignoreE, ignorePi) == 0;
}

void MTerm::symbols(int& count, char* out) const
{
    combined().symbols(count, out, 0, 0);
}

MVariable* MTerm::factorArray(int& count, int keepExponents) const
{
    MVariable* factors = combined().factorArray(count, 0, 0, 0);
    if (factors && !keepExponents) {
        for (int i = 0; i < count; ++i)
            factors[i].exponent = 1;
    }
    return factors;
}

char MTerm::leadingSymbol(int ignoreE) const
{
    MVariable lead;
    m_variables.leadingFactor(lead, ignoreE);
    return lead.symbol;
}

bool MTerm::leadingFactor(MVariable& out, int ignoreE) const
{
    out = MVariable();
    m_variables.leadingFactor(out, ignoreE);
    return out.symbol != 0;
}

int MTerm::factorCount() const
{
    const int n = m_variables.count() + (m_coefficient.isEqual(MNumber(1)) ? 0 : 1);
    return n < 1 ? 1 : n;
}

bool MTerm::hasVariablePart(int countImaginary) const
{
    return m_variables.count() > 0 || (countImaginary && m_coefficient.isImaginary());
}

bool MTerm::isImaginary() const
{
    if (m_state == Simplified)
        return m_coefficient.isImaginary();
    MTerm copy(*this);
    copy.simplify(kSimplifySimplest);
    return copy.m_coefficient.isImaginary();
}

bool MTerm::isRational(int allowPiE) const
{
    if (isImaginary())
        return false;
    if (allowPiE)
        return true;
    MTerm copy(*this);
    copy.simplify(kSimplifySimplest);
    return copy.plainExponent(SymbolPi) <= 0 && copy.plainExponent('e') <= 0;
}

bool MTerm::isNonNegative()
{
    simplify(kSimplifySimplest);
    return m_coefficient.isReal() && m_coefficient.isGreaterOrEqual(MNumber(0)) &&
           m_variables.allExponentsEven();
}

bool MTerm::isInteger(int value) const
{
    return m_variables.count() == 0 && m_coefficient.isInteger(qint32(value));
}

bool MTerm::isIntegerConstant() const
{
    return m_variables.count() == 0 && m_coefficient.isReal() &&
           m_coefficient.kind() == MNumber::KindInteger;
}

bool MTerm::getInteger(int& out) const
{
    if (m_variables.count() != 0)
        return false;
    MNumber reduced(m_coefficient);
    qint32 value = 0;
    if (!reduced.getInteger(value))
        return false;
    out = value;
    return true;
}

bool MTerm::isFlat() const
{
    return m_variables.isFlat();
}

bool MTerm::hasTallOperator() const
{
    return m_variables.hasTallOperator();
}

bool MTerm::subscriptsContainKind(int kind) const
{
    return m_variables.subscriptsContainKind(kind);
}

int MTerm::maxDigits() const
{
    const int listDigits = m_variables.maxDigits();
    // A unit coefficient before factors, and i alone, are written as a sign or as i: no digit.
    const bool hidden = (m_variables.count() > 0 || m_coefficient.isImaginary()) &&
                        m_coefficient.kind() == MNumber::KindInteger &&
                        (m_coefficient.integer() == 1 || m_coefficient.integer() == -1);
    const int coefficientDigits = hidden ? 0 : m_coefficient.digitCount();
    return qMax(listDigits, coefficientDigits);
}

int MTerm::maxDecimalPlaces() const
{
    return qMax(m_variables.maxDecimalPlaces(), m_coefficient.decimalPlaces());
}

void MTerm::maxMagnitude(double& out) const
{
    double largest = std::fabs(m_coefficient.toDouble());
    for (int i = 0; i < m_variables.count(); ++i) {
        const int exponent = m_variables.at(i).exponent;
        if (exponent > 0 && exponent > largest)
            largest = exponent;
    }
    out = largest;
}

quint32 MTerm::hashValue() const
{
    const quint32 c = m_coefficient.hashValue();
    const quint32 v = quint32(m_variables.hashValue());
    return powMod(c, rotateRight32(v, 5), quint32(kHashPrime));
}

bool MTerm::setSimplified(int flag)
{
    m_state = flag ? Simplified : NotSimplified;
    return m_variables.hasSubscripts();
}

// ---- Simplification ----

// c * x x^2 i^3 -> reduced (-c i) x^3: zero clears the factors, like factors merge, powers of
// the imaginary unit fold into the coefficient by k mod 4.
void MTerm::simplifyNow(int operation)
{
    Q_UNUSED(operation);
    if (m_coefficient.isZero()) {
        m_coefficient = MNumber(0);
        m_variables.clear();
    }
    if (!m_variables.isCombined())
        m_variables.combineLikeFactors(kSimplifySimplest);
    // Most terms hold no imaginary unit: a scan for the letter settles them without a lookup.
    int k = 0;
    for (int i = 0; i < m_variables.count(); ++i) {
        const MVariable& factor = m_variables.at(i);
        if (factor.symbol == 'i' && !factor.subscript()) {
            MVariable unit('i', 0);
            k = m_variables.exponentOf(unit);
            break;
        }
    }
    if (k > 0) {
        switch (k % 4) {
        case 1:
            m_coefficient.multiplyBy(MNumber(1, true));
            break;
        case 2:
            m_coefficient.negate();
            break;
        case 3:
            m_coefficient.negate();
            m_coefficient.multiplyBy(MNumber(1, true));
            break;
        default:
            break;
        }
        m_variables.setExponent('i', 0);
    }
    // Reducing leaves a nonzero integer as it is.
    if (m_coefficient.kind() != MNumber::KindInteger || m_coefficient.integer() == 0)
        m_coefficient.reduce();
    m_state = Simplified;
    m_extentValid = 0;
}

// ---- Comparison ----

namespace {

// MNumber::isEqual and MVariableList::isEqual with their usual cases read in place: two
// integers, and two combined lists of at most one factor without a subscript.
bool sameNumber(const MNumber& a, const MNumber& b)
{
    if (a.kind() == MNumber::KindInteger && b.kind() == MNumber::KindInteger)
        return a.isImaginary() == b.isImaginary() && a.integer() == b.integer();
    return a.isEqual(b);
}

bool sameFactors(const MVariableList& a, const MVariableList& b)
{
    if (a.isCombined() && b.isCombined()) {
        if (a.count() != b.count())
            return false;
        if (a.count() == 0)
            return true;
        if (a.count() == 1 && !a.at(0).subscript() && !b.at(0).subscript())
            return a.at(0).symbol == b.at(0).symbol && a.at(0).exponent == b.at(0).exponent;
    }
    return a.isEqual(b);
}

// Comparisons read a simplified term as it stands and simplify a copy only of a term that is not.
const MTerm& simplifiedForm(const MTerm& term, std::optional<MTerm>& copy)
{
    if (term.state() == MTerm::Simplified)
        return term;
    copy.emplace(term);
    copy->simplify(kSimplifySimplest);
    return *copy;
}

} // namespace

namespace {

// The comparisons on simplified copies, kept out of line so that the usual call on two
// simplified terms does not pay for the copies' set-up.
Q_NEVER_INLINE bool equalAsSimplified(const MTerm& first, const MTerm& second)
{
    std::optional<MTerm> copyA;
    std::optional<MTerm> copyB;
    const MTerm& a = simplifiedForm(first, copyA);
    const MTerm& b = simplifiedForm(second, copyB);
    return sameNumber(a.coefficient(), b.coefficient()) &&
           sameFactors(a.variables(), b.variables());
}

Q_NEVER_INLINE bool likeAsSimplified(const MTerm& first, const MTerm& second)
{
    std::optional<MTerm> copyX;
    std::optional<MTerm> copyY;
    const MTerm& x = simplifiedForm(first, copyX);
    const MTerm& y = simplifiedForm(second, copyY);
    return sameFactors(x.variables(), y.variables()) &&
           x.coefficient().isImaginary() == y.coefficient().isImaginary();
}

} // namespace

bool MTerm::operator==(const MTerm& other) const
{
    if (m_state == Simplified && other.m_state == Simplified)
        return sameNumber(m_coefficient, other.m_coefficient) &&
               sameFactors(m_variables, other.m_variables);
    return equalAsSimplified(*this, other);
}

bool likeTerms(const MTerm& a, const MTerm& b)
{
    if (a.m_state == MTerm::Simplified && b.m_state == MTerm::Simplified)
        return sameFactors(a.m_variables, b.m_variables) &&
               a.m_coefficient.isImaginary() == b.m_coefficient.isImaginary();
    return likeAsSimplified(a, b);
}

bool addLikeTerm(MTerm& a, MTerm& b)
{
    a.simplify(kSimplifySimplest);
    b.simplify(kSimplifySimplest);
    if (!addToNumber(a.m_coefficient, b.m_coefficient))
        return false;
    a.markChanged();
    a.simplify(kSimplifySimplest);
    return true;
}

// ---- Archive ----

// coefficient record, factor-list record, int32 state. Versions and damage checks live in the
// two records; the state is taken as stored.
CArchive& operator<<(CArchive& ar, const MTerm& term)
{
    ar << term.m_coefficient;
    ar << term.m_variables;
    ar << qint32(term.m_state);
    return ar;
}

CArchive& operator>>(CArchive& ar, MTerm& term)
{
    term.m_extentValid = 0;
    ar >> term.m_coefficient;
    ar >> term.m_variables;
    qint32 state = 0;
    ar >> state;
    term.m_state = state;
    return ar;
}
