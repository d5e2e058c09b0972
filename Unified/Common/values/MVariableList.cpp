// Storage, combining and the algebra queries of a variable list. The text forms and drawing are in
// MVariableListText.cpp, the work on subscript expressions in MVariableListSubscripts.cpp.
#include "MVariableList.h"

#include "CArchive.h"
#include "MException.h"
#include "SimplifyOperations.h"

#include <algorithm>
#include <climits>
#include <new>
#include <utility>

namespace {

// Every caller in the engine combines with this simplification mode for subscripts.
constexpr int kCombineMode = kSimplifySimplest;

constexpr qint32 kListMarker = -100;
constexpr qint32 kListVersion = 2;
// Smallest stored factor: the old form's symbol and exponent, and the record's version, symbol,
// exponent and subscript flag.
constexpr qint64 kOldFactorBytes = 1 + 4;
constexpr qint64 kFactorRecordBytes = 4 + 1 + 4 + 4;

// Exponents come from files too; their sums wrap instead of overflowing.
qint32 wrappingSum(qint32 a, qint32 b)
{
    return qint32(quint32(a) + quint32(b));
}

// Closes the gaps zero exponents leave, in order, so each factor keeps the place of its first
// occurrence; returns how many factors stay.
int dropZeroExponents(MVariable* factors, int count)
{
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        if (factors[i].exponent == 0)
            continue;
        if (kept != i)
            factors[kept] = std::move(factors[i]);
        ++kept;
    }
    return kept;
}

bool isConstantE(const MVariable& factor)
{
    return factor.symbol == 'e' && !factor.subscript();
}

bool isConstantPi(const MVariable& factor)
{
    return factor.symbol == SymbolPi && !factor.subscript();
}

bool isExcluded(const MVariable& factor, int excludeE, int excludePi)
{
    return (excludeE && isConstantE(factor)) || (excludePi && isConstantPi(factor));
}

// operator== without its call for the usual pair of factors without subscripts.
inline bool likeFactors(const MVariable& a, const MVariable& b)
{
    if (a.symbol != b.symbol)
        return false;
    if (!a.subscript() && !b.subscript())
        return true;
    return a == b;
}

} // namespace

// ---- life cycle ----

void MVariableList::copyFactorsOf(const MVariableList& other)
{
    MVariable* array = new MVariable[other.m_count];
    try {
        for (int i = 0; i < other.m_count; ++i)
            array[i] = other.m_array[i];
    } catch (...) {
        delete[] array;
        throw;
    }
    m_array = array;
    m_capacity = other.m_count;
    m_count = other.m_count;
}

MVariableList& MVariableList::operator=(const MVariableList& other)
{
    if (this == &other)
        return *this;
    if (m_capacity < other.m_count)
        reserveMore(other.m_count - m_capacity);
    m_count = other.m_count;
    m_combined = other.m_combined;
    for (int i = 0; i < m_count; ++i)
        m_array[i] = other.m_array[i];
    return *this;
}

MVariableList& MVariableList::takeFrom(MVariableList& other) noexcept
{
    if (this == &other)
        return *this;
    // Our records are taken out before other's are taken over, and released only at the end:
    // one of their subscripts might hold other.
    MVariable* oldArray = isInline() ? nullptr : m_array;
    MVariable oldSingle(std::move(m_single));
    if (other.isInline()) {
        m_single = std::move(other.m_single);
        m_array = &m_single;
        m_capacity = 1;
    } else {
        m_array = std::exchange(other.m_array, &other.m_single);
        m_capacity = std::exchange(other.m_capacity, 1);
    }
    m_count = other.m_count;
    m_combined = other.m_combined;
    other.m_count = 0;
    delete[] oldArray;
    return *this;
}

// ---- building and changing ----

void MVariableList::reserveMore(int n)
{
    if (n <= 0)
        return;
    if (n > INT_MAX - m_capacity)
        throw std::bad_alloc();
    const int newCapacity = m_capacity + n;
    MVariable* grown = new MVariable[newCapacity];
    // Spare records move along too; nothing relies on them, but nothing is lost either.
    for (int i = 0; i < m_capacity; ++i)
        grown[i] = std::move(m_array[i]);
    if (!isInline())
        delete[] m_array;
    m_array = grown;
    m_capacity = newCapacity;
}

void MVariableList::reserve(int n)
{
    if (n > m_capacity)
        reserveMore(n - m_capacity);
}

MVariable& MVariableList::append(const MVariable& factor)
{
    if (m_count == m_capacity) {
        // factor may be one of our own records, which growing moves away.
        MVariable copy(factor);
        reserveMore(1);
        m_array[m_count] = std::move(copy);
    } else {
        m_array[m_count] = factor;
    }
    m_combined = 0;
    return m_array[m_count++];
}

void MVariableList::clear()
{
    m_count = 0;
    m_combined = 1;
}

void MVariableList::removeAt(int index)
{
    for (int i = index + 1; i < m_count; ++i)
        m_array[i - 1] = std::move(m_array[i]);
    --m_count;
    m_array[m_count].setSubscript(nullptr);
}

void MVariableList::combineLikeFactors(int mode)
{
    if (m_combined)
        return;
    // Subscripts are compared by value, so 1+1 and 2 must first look alike. Nearly no list has
    // one, and a scan here spares those lists the call.
    bool subscripted = false;
    for (int i = 0; i < m_count; ++i) {
        if (m_array[i].subscript()) {
            simplifySubscripts(mode);
            subscripted = true;
            break;
        }
    }

    for (int i = 0; i + 1 < m_count; ++i) {
        if (m_array[i].exponent == 0)
            continue;
        for (int j = i + 1; j < m_count; ++j) {
            if (m_array[j].exponent != 0 && likeFactors(m_array[j], m_array[i])) {
                m_array[i].exponent = wrappingSum(m_array[i].exponent, m_array[j].exponent);
                m_array[j].exponent = 0;
            }
        }
    }

    const int kept = dropZeroExponents(m_array, m_count);
    // The spare records release their subscripts now rather than with the list.
    if (subscripted) {
        for (int i = kept; i < m_count; ++i)
            m_array[i].setSubscript(nullptr);
    }
    m_count = kept;
    m_combined = 1;
}

void MVariableList::recombineIfZeroExponent()
{
    int firstZero = 0;
    while (firstZero < m_count && m_array[firstZero].exponent != 0)
        ++firstZero;
    if (firstZero == m_count)
        return;
    if (hasSubscripts()) {
        m_combined = 0;
        combineLikeFactors(kCombineMode);
        return;
    }
    // Only exponents changed since the list was combined, so its factors are still unlike and
    // combining would just drop the zeros, keeping the order.
    int kept = firstZero;
    for (int i = firstZero + 1; i < m_count; ++i) {
        if (m_array[i].exponent != 0)
            m_array[kept++] = std::move(m_array[i]);
    }
    m_count = kept;
}

void MVariableList::multiplyBy(const MVariableList& other)
{
    if (&other == this) {
        const MVariableList copy(other);
        multiplyBy(copy);
        return;
    }
    // The common case of x^a times x^b needs no merging pass.
    if (m_count == 1 && other.m_count == 1 && likeFactors(m_array[0], other.m_array[0])) {
        m_array[0].exponent = wrappingSum(m_array[0].exponent, other.m_array[0].exponent);
        if (m_array[0].exponent == 0) {
            m_array[0].setSubscript(nullptr);
            m_count = 0;
        }
        m_combined = 1;
        return;
    }
    if (m_combined && other.m_combined && !hasSubscripts() && !other.hasSubscripts()) {
        // Neither list holds two like factors, so appending and combining would fold each of
        // other's factors into its one like factor here, or keep it after ours: x^2 y * y^-2 z ->
        // x^2 z. Done in place, the array grows only for factors that stay separate.
        const int ours = m_count;
        auto likeIndex = [this, ours](const MVariable& factor) {
            for (int i = 0; i < ours; ++i) {
                if (m_array[i].symbol == factor.symbol && m_array[i].exponent != 0)
                    return i;
            }
            return -1;
        };
        int separate = 0;
        for (int j = 0; j < other.m_count; ++j) {
            if (other.m_array[j].exponent != 0 && likeIndex(other.m_array[j]) < 0)
                ++separate;
        }
        if (m_capacity < ours + separate)
            reserveMore(ours + separate - m_capacity);
        for (int j = 0; j < other.m_count; ++j) {
            const MVariable& factor = other.m_array[j];
            if (factor.exponent == 0)
                continue;
            const int i = likeIndex(factor);
            if (i >= 0)
                m_array[i].exponent = wrappingSum(m_array[i].exponent, factor.exponent);
            else
                m_array[m_count++] = factor;
        }
        m_count = dropZeroExponents(m_array, m_count);
        m_combined = 1;
        return;
    }
    if (m_capacity < m_count + other.m_count)
        reserveMore(m_count + other.m_count - m_capacity);
    // The room is there now, and the other list is not this one: records are copied in place.
    for (int i = 0; i < other.m_count; ++i)
        m_array[m_count++] = other.m_array[i];
    m_combined = 0;
    combineLikeFactors(kCombineMode);
}

void cancelCommonFactors(MVariableList& a, MVariableList& b)
{
    a.combineLikeFactors(kCombineMode);
    b.combineLikeFactors(kCombineMode);
    if (a.m_count == 0 || b.m_count == 0)
        return;
    for (int i = 0; i < a.m_count; ++i) {
        for (int j = 0; j < b.m_count; ++j) {
            MVariable& fa = a.m_array[i];
            MVariable& fb = b.m_array[j];
            if (!likeFactors(fa, fb))
                continue;
            const qint32 ea = fa.exponent;
            const qint32 eb = fb.exponent;
            if (ea < eb) {
                fb.exponent = qint32(qint64(eb) - ea);
                fa.exponent = 0;
            } else {
                fa.exponent = qint32(qint64(ea) - eb);
                fb.exponent = 0;
            }
        }
    }
    a.recombineIfZeroExponent();
    b.recombineIfZeroExponent();
}

bool MVariableList::setFactor(const MVariable& factor)
{
    combineLikeFactors(kCombineMode);
    int index = -1;
    if (indexOf(factor, index)) {
        if (factor.exponent != 0)
            m_array[index].exponent = factor.exponent;
        else
            removeAt(index);
        return true;
    }
    if (factor.exponent == 0)
        return false;
    append(factor);
    return true;
}

bool MVariableList::setExponent(char symbol, int exponent)
{
    return setFactor(MVariable(symbol, exponent, nullptr));
}

void MVariableList::mergeMaxExponents(const MVariableList& other)
{
    if (&other == this || other.m_count == 0)
        return;
    for (int i = 0; i < other.m_count; ++i) {
        const MVariable& factor = other.m_array[i];
        int index = -1;
        if (indexOf(factor, index))
            m_array[index].exponent = std::max(m_array[index].exponent, factor.exponent);
        else
            append(factor);
    }
    // A raised exponent can become 0 (x^-2 with x^0), so the list needs combining again.
    m_combined = 0;
}

// ---- derived lists ----

bool MVariableList::rootOf(int n, MVariableList& out) const
{
    MVariableList combined(*this);
    combined.combineLikeFactors(kCombineMode);
    out.clear();
    if (n < 1)
        return false;
    for (int i = 0; i < combined.m_count; ++i) {
        const MVariable& factor = combined.m_array[i];
        if (factor.exponent % n != 0)
            return false;
        out.append(factor).exponent = factor.exponent / n;
    }
    return true;
}

MVariableList MVariableList::rootCompletion(int n) const
{
    MVariableList completion(*this);
    completion.combineLikeFactors(kCombineMode);
    if (n < 1)
        return completion;
    for (int i = 0; i < completion.m_count; ++i) {
        MVariable& factor = completion.m_array[i];
        factor.exponent = qint32(qint64(n) - factor.exponent % n);
    }
    completion.m_combined = 0;
    completion.combineLikeFactors(kCombineMode);
    return completion;
}

MVariable* MVariableList::factorArray(int& count, int excludeE, int excludePi,
                                      int excludeZeroExponents) const
{
    count = 0;
    for (int i = 0; i < m_count; ++i) {
        const MVariable& factor = m_array[i];
        if (!isExcluded(factor, excludeE, excludePi) &&
            !(excludeZeroExponents && factor.exponent == 0))
            ++count;
    }
    if (count == 0)
        return nullptr;
    MVariable* copies = new MVariable[count];
    int next = 0;
    for (int i = 0; i < m_count; ++i) {
        const MVariable& factor = m_array[i];
        if (!isExcluded(factor, excludeE, excludePi) &&
            !(excludeZeroExponents && factor.exponent == 0))
            copies[next++] = factor;
    }
    return copies;
}

// ---- queries ----

int MVariableList::variableCount(int excludeE, int excludePi) const
{
    int n = 0;
    for (int i = 0; i < m_count; ++i) {
        if (!isExcluded(m_array[i], excludeE, excludePi))
            ++n;
    }
    return n;
}

int MVariableList::degree(int excludeE) const
{
    qint32 sum = 0;
    for (int i = 0; i < m_count; ++i) {
        if (!(excludeE && isConstantE(m_array[i])))
            sum = wrappingSum(sum, m_array[i].exponent);
    }
    return sum;
}

int MVariableList::exponentOf(MVariable& factor)
{
    combineLikeFactors(kCombineMode);
    int index = -1;
    factor.exponent = indexOf(factor, index) ? m_array[index].exponent : 0;
    return factor.exponent;
}

MVariable& MVariableList::leadingFactor(MVariable& out, int excludeE) const
{
    int best = -1;
    for (int i = 0; i < m_count; ++i) {
        const MVariable& factor = m_array[i];
        if (factor.exponent <= 0 || (excludeE && isConstantE(factor)))
            continue;
        if (best < 0 || factor.exponent > m_array[best].exponent)
            best = i;
    }
    out = best >= 0 ? m_array[best] : MVariable();
    return out;
}

void MVariableList::symbols(int& count, char* out, int excludeE, int excludePi)
{
    combineLikeFactors(kCombineMode);
    count = 0;
    for (int i = 0; i < m_count; ++i) {
        if (!isExcluded(m_array[i], excludeE, excludePi))
            out[count++] = m_array[i].symbol;
    }
    out[count] = '\0';
}

bool MVariableList::canExtractRoot(int n)
{
    combineLikeFactors(kCombineMode);
    for (int i = 0; i < m_count; ++i) {
        if (m_array[i].exponent >= n)
            return true;
    }
    return false;
}

bool MVariableList::containsSymbol(char symbol) const
{
    for (int i = 0; i < m_count; ++i) {
        if (m_array[i].symbol == symbol && !m_array[i].subscript())
            return true;
    }
    return false;
}

bool MVariableList::indexOf(const MVariable& factor, int& index) const
{
    for (int i = 0; i < m_count; ++i) {
        if (likeFactors(m_array[i], factor)) {
            index = i;
            return true;
        }
    }
    return false;
}

bool MVariableList::isSingleFactor(char symbol, int exponent) const
{
    return m_count == 1 && m_array[0].symbol == symbol && m_array[0].exponent == exponent;
}

bool MVariableList::allExponentsEven() const
{
    for (int i = 0; i < m_count; ++i) {
        if (m_array[i].exponent % 2 != 0)
            return false;
    }
    return true;
}

bool MVariableList::subscriptsContainKind(int kind) const
{
    for (int i = 0; i < m_count; ++i) {
        if (m_array[i].subscriptContainsKind(kind))
            return true;
    }
    return false;
}

namespace {

// A factor without subscript as combining leaves it.
struct PlainPower
{
    char symbol;
    qint32 exponent;
};

constexpr int kMaxPlainPowers = 8;

// What combining the list would leave, for a list of at most kMaxPlainPowers factors without
// subscripts: later like factors summed into the first one with a nonzero exponent, then the
// zero sums dropped. Answers the number written.
int combinedPowers(const MVariableList& list, PlainPower* out)
{
    int n = 0;
    for (int i = 0; i < list.count(); ++i) {
        const MVariable& factor = list.at(i);
        if (factor.exponent == 0)
            continue;
        int k = 0;
        while (k < n && out[k].symbol != factor.symbol)
            ++k;
        if (k < n)
            out[k].exponent = wrappingSum(out[k].exponent, factor.exponent);
        else
            out[n++] = {factor.symbol, factor.exponent};
    }
    int kept = 0;
    for (int k = 0; k < n; ++k) {
        if (out[k].exponent != 0)
            out[kept++] = out[k];
    }
    return kept;
}

} // namespace

bool MVariableList::isEqual(const MVariableList& other) const
{
    if (!m_combined || !other.m_combined) {
        if (m_count <= kMaxPlainPowers && other.m_count <= kMaxPlainPowers && !hasSubscripts() &&
            !other.hasSubscripts()) {
            // Short plain lists are compared as combining would leave them, without copies.
            PlainPower left[kMaxPlainPowers];
            PlainPower right[kMaxPlainPowers];
            const int n = combinedPowers(*this, left);
            if (combinedPowers(other, right) != n)
                return false;
            for (int i = 0; i < n; ++i) {
                int j = 0;
                while (j < n && right[j].symbol != left[i].symbol)
                    ++j;
                if (j == n || right[j].exponent != left[i].exponent)
                    return false;
            }
            return true;
        }
        MVariableList left(*this);
        MVariableList right(other);
        left.combineLikeFactors(kCombineMode);
        right.combineLikeFactors(kCombineMode);
        return left.isEqual(right);
    }
    if (m_count != other.m_count)
        return false;
    // Most lists hold one factor or none.
    if (m_count == 0)
        return true;
    if (m_count == 1 && !m_array[0].subscript() && !other.m_array[0].subscript())
        return m_array[0].symbol == other.m_array[0].symbol &&
               m_array[0].exponent == other.m_array[0].exponent;
    // Lists of equal length: one pass over both tells whether either holds a subscript.
    bool subscripted = false;
    for (int i = 0; i < m_count && !subscripted; ++i)
        subscripted = m_array[i].subscript() || other.m_array[i].subscript();
    if (subscripted) {
        // Comparing subscripts builds their simplified copies, which are saved with them; copies
        // keep both lists as they were.
        const MVariableList left(*this);
        const MVariableList right(other);
        for (int i = 0; i < left.m_count; ++i) {
            int index = -1;
            if (!right.indexOf(left.m_array[i], index) ||
                right.m_array[index].exponent != left.m_array[i].exponent)
                return false;
        }
        return true;
    }
    for (int i = 0; i < m_count; ++i) {
        int j = 0;
        while (j < other.m_count && other.m_array[j].symbol != m_array[i].symbol)
            ++j;
        if (j == other.m_count || other.m_array[j].exponent != m_array[i].exponent)
            return false;
    }
    return true;
}

qint32 MVariableList::hashValue() const
{
    quint32 hash = 1;
    for (int i = 0; i < m_count; ++i)
        hash *= quint32(2) * quint32(m_array[i].exponent) + 51u;
    return qint32(hash);
}

bool MVariableList::isFlat() const
{
    for (int i = 0; i < m_count; ++i) {
        if (!m_array[i].isFlat())
            return false;
    }
    return true;
}

bool MVariableList::hasText(int format) const
{
    for (int i = 0; i < m_count; ++i) {
        if (m_array[i].subscript() && !m_array[i].hasText(format))
            return false;
    }
    return true;
}

int MVariableList::maxDigits() const
{
    int digits = 0;
    for (int i = 0; i < m_count; ++i)
        digits = std::max(digits, m_array[i].maxDigits());
    return digits;
}

int MVariableList::maxDecimalPlaces() const
{
    int places = 0;
    for (int i = 0; i < m_count; ++i)
        places = std::max(places, m_array[i].maxDecimalPlaces());
    return places;
}

// ---- archive ----

CArchive& operator<<(CArchive& ar, const MVariableList& list)
{
    ar << kListMarker << kListVersion << qint32(list.m_count);
    for (int i = 0; i < list.m_count; ++i)
        ar << list.m_array[i];
    return ar;
}

// Old form (version 1, no marker): int32 count, then per factor int8 symbol, int32 exponent.
CArchive& operator>>(CArchive& ar, MVariableList& list)
{
    list.clear();
    qint32 first = 0;
    ar >> first;
    qint32 version = 1;
    qint32 count = first;
    if (first == kListMarker) {
        ar >> version;
        if (version > kListVersion)
            throwLoadingFutureVersion();
        ar >> count;
    }
    const qint64 bytesPerFactor = version >= 2 ? kFactorRecordBytes : kOldFactorBytes;
    if (count < 0 || qint64(count) * bytesPerFactor > ar.bytesLeft())
        MArchiveEndOfStream().raise();

    list.reserve(count);
    for (qint32 i = 0; i < count; ++i) {
        MVariable factor;
        if (version >= 2) {
            ar >> factor;
        } else {
            qint8 symbol = 0;
            ar >> symbol >> factor.exponent;
            checkStoredExponent(factor.exponent);
            factor.symbol = char(symbol);
        }
        // Room was reserved; each factor counts as appended once it is complete.
        list.m_array[list.m_count++] = std::move(factor);
        list.m_combined = 0;
    }
    return ar;
}
