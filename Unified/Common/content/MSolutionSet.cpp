// Solution sets: life cycle, adding and removing values by mode, the queries over the values
// and the archive form.
#include "MSolutionSet.h"

#include "CArchive.h"
#include "MException.h"

#include <algorithm>
#include <utility>

namespace {

// Version 2 records add the counting flag, the empty-set text and a multiplicity for each value;
// the reader still accepts records without them.
constexpr qint32 kVersion = 2;
// Serves new sets and also stands in when a record older than version 2 is loaded, as that carries
// no text.
const char* const kNoSolution = "No solution.";
// The smallest expression record on disk (five int32 values): what bounds a stored count by
// the bytes left.
constexpr qint64 kMinimumExpressionBytes = 5 * 4;

} // namespace

MSolutionSet::MSolutionSet() : m_emptySetText(kNoSolution) {}

MSolutionSet::MSolutionSet(const MSolutionSet& other)
    : MPrintable(), m_nodes(other.m_nodes), m_extentCached(other.m_extentCached),
      m_cachedExtent(other.m_cachedExtent), m_cachedFont(other.m_cachedFont), m_mode(other.m_mode),
      m_countMultiplicities(other.m_countMultiplicities), m_emptySetText(other.m_emptySetText)
{
}

MSolutionSet::~MSolutionSet() = default;

MSolutionSet& MSolutionSet::operator=(const MSolutionSet& other)
{
    if (this == &other)
        return *this;
    m_nodes = other.m_nodes;
    m_mode = other.m_mode;
    m_countMultiplicities = other.m_countMultiplicities;
    m_emptySetText = other.m_emptySetText;
    // An empty source never passes on its cached extent as valid.
    m_extentCached = !other.m_nodes.empty() && other.m_extentCached;
    m_cachedExtent = other.m_cachedExtent;
    m_cachedFont = other.m_cachedFont;
    return *this;
}

void MSolutionSet::setEmptySetText(const CString& text)
{
    m_emptySetText = text;
    contentChanged();
}

// Linear search by isEqual, so equality is decided by the expressions and not by their stored form
// here. The first match counts; -1 means none.
int MSolutionSet::indexOf(const MExpression& value) const
{
    for (size_t i = 0; i < m_nodes.size(); ++i) {
        if (m_nodes[i].value.isEqual(value))
            return int(i);
    }
    return -1;
}

// Makes no duplicate test, so callers look the value up first. With counting off the multiplicity
// given is dropped and -1 stored.
void MSolutionSet::append(const MExpression& value, int multiplicity)
{
    m_nodes.push_back(Node{value, m_countMultiplicities ? multiplicity : -1});
    contentChanged();
}

bool MSolutionSet::getSolution(int index, MExpression& out) const
{
    if (index < 0 || index >= count())
        return false;
    out = m_nodes[size_t(index)].value;
    return true;
}

bool MSolutionSet::getSolutionWithMultiplicity(int index, MExpression& out, int& multiplicity) const
{
    if (index < 0 || index >= count())
        return false;
    out = m_nodes[size_t(index)].value;
    multiplicity = m_nodes[size_t(index)].multiplicity;
    return true;
}

// Succeeds for a stored value even when multiplicities are not counted; out is then -1.
bool MSolutionSet::multiplicityOf(const MExpression& value, int& out) const
{
    const int index = indexOf(value);
    if (index < 0)
        return false;
    out = m_nodes[size_t(index)].multiplicity;
    return true;
}

// Looks only at the stored values, whatever the mode. Under AllRealsExcept, true therefore means
// the value is excluded, and under AllReals the answer is false for every value, since nothing is
// stored.
bool MSolutionSet::contains(const MExpression& value) const
{
    return indexOf(value) >= 0;
}

// The result tells what happened: 1 when the set already holds all reals, 2 when it is all reals
// with exceptions, 3 when the value was new and got listed, 0 when it was already listed or the
// mode is unknown.
int MSolutionSet::addSolution(const MExpression& value, int multiplicity)
{
    switch (m_mode) {
    case AllReals:
        return 1;
    case AllRealsExcept: {
        const int index = indexOf(value);
        if (index >= 0) {
            // Adding an excluded value means deleting the exception. All reals except 2, given 2,
            // has no exception left and becomes AllReals.
            m_nodes.erase(m_nodes.begin() + index);
            if (m_nodes.empty())
                m_mode = AllReals;
            contentChanged();
        }
        return 2;
    }
    case Listed: {
        const int index = indexOf(value);
        if (index < 0) {
            append(value, multiplicity);
            return 3;
        }
        if (m_countMultiplicities) {
            Node& node = m_nodes[size_t(index)];
            // Added as unsigned because signed overflow is undefined in C++; the sum wraps
            // instead. Normally 2 and 1 simply give 3.
            node.multiplicity = qint32(quint32(node.multiplicity) + quint32(multiplicity));
            contentChanged();
        }
        return 0;
    }
    default:
        return 0;
    }
}

// The counterpart of addSolution: a listed value is deleted, while from the real numbers a value
// is taken away by storing it as an exception. False means that a listed set did not hold the
// value, or that the mode is unknown.
bool MSolutionSet::removeSolution(const MExpression& value)
{
    switch (m_mode) {
    case AllReals:
        m_nodes.clear();
        m_mode = AllRealsExcept;
        append(value, 1);
        return true;
    case AllRealsExcept:
        // Each exception is stored once, so that a single addSolution is enough to lift it.
        // Excluding it again still reports true.
        if (!contains(value))
            append(value, 1);
        return true;
    case Listed: {
        const int index = indexOf(value);
        if (index < 0)
            return false;
        // The value goes as a whole, whatever its multiplicity.
        m_nodes.erase(m_nodes.begin() + index);
        contentChanged();
        return true;
    }
    default:
        return false;
    }
}

// Returns to an empty Listed set but keeps the counting setting and the empty-set text.
void MSolutionSet::clear()
{
    m_nodes.clear();
    m_mode = Listed;
    contentChanged();
}

// Unlike clear, keeps the mode: a set of all reals except 1 stays in AllRealsExcept, now without
// exceptions.
void MSolutionSet::deleteSolutions()
{
    m_nodes.clear();
    contentChanged();
}

// Changing between Listed and AllRealsExcept keeps the stored values but reverses their meaning:
// the list 1, 2 turns into everything except 1 and 2.
bool MSolutionSet::setMode(int mode)
{
    if (mode != Listed && mode != AllRealsExcept && mode != AllReals)
        return false;
    // AllReals stores no values; leftovers would be found by contains and indexOf.
    if (mode == AllReals)
        m_nodes.clear();
    m_mode = mode;
    contentChanged();
    return true;
}

bool MSolutionSet::setCountMultiplicities(int on)
{
    // Allowed only before the first value, because stored nodes hold either a real count or -1 and
    // the two must not be mixed.
    if (m_mode != Listed || !m_nodes.empty())
        return false;
    m_countMultiplicities = on ? 1 : 0;
    return true;
}

bool MSolutionSet::isEmpty() const
{
    // Without stored values the other two modes still describe the real numbers, so the mode has
    // to be tested too.
    return m_mode == Listed && m_nodes.empty();
}

void MSolutionSet::removeImaginarySolutions()
{
    // In the other modes the stored values are exceptions, not solutions.
    if (m_mode != Listed)
        return;
    const size_t before = m_nodes.size();
    m_nodes.erase(std::remove_if(m_nodes.begin(), m_nodes.end(),
                                 [](const Node& node) { return node.value.isImaginary(); }),
                  m_nodes.end());
    if (m_nodes.size() != before)
        contentChanged();
}

// A value that cannot be evaluated stays as it is and the loop goes on, so false means a partly
// converted set, not an unchanged one. An empty set gives true. Values that become equal are not
// merged.
bool MSolutionSet::replaceByDecimalValues()
{
    bool all = true;
    for (Node& node : m_nodes) {
        double v = 0;
        if (node.value.evaluate(v)) {
            node.value = MExpression(v);
            contentChanged();
        } else {
            all = false;
        }
    }
    return all;
}

// ---- Queries ----

bool MSolutionSet::containsKind(int expressionKind) const
{
    return std::any_of(m_nodes.begin(), m_nodes.end(),
                       [&](const Node& node) { return node.value.containsKind(expressionKind); });
}

bool MSolutionSet::hasInvalidSolution() const
{
    return std::any_of(m_nodes.begin(), m_nodes.end(),
                       [](const Node& node) { return !node.value.isValid(); });
}

// One value without a magnitude fails the whole query. The result is gathered in a local, so out
// is written only on success.
bool MSolutionSet::maxMagnitude(double& out) const
{
    if (m_nodes.empty())
        return false;
    double largest = 0;
    for (const Node& node : m_nodes) {
        double magnitude = 0;
        if (!node.value.maxMagnitude(magnitude))
            return false;
        largest = std::max(largest, magnitude);
    }
    out = largest;
    return true;
}

bool MSolutionSet::allFlat() const
{
    // True for an empty set, whereas containsKind and hasInvalidSolution are false for one.
    return std::all_of(m_nodes.begin(), m_nodes.end(),
                       [](const Node& node) { return node.value.isFlat(); });
}

void MSolutionSet::invalidateCache()
{
    for (Node& node : m_nodes)
        node.value.invalidateCache();
}

// ---- Saving ----

CArchive& operator<<(CArchive& ar, const MSolutionSet& set)
{
    // The order must match the reading operator. The count goes ahead of the values because the
    // reader checks it before its loop, and the multiplicity is written even when it is only -1.
    ar << kVersion << set.m_mode << set.m_countMultiplicities << set.m_emptySetText
       << qint32(set.m_nodes.size());
    for (const MSolutionSet::Node& node : set.m_nodes) {
        writeExpression(ar, node.value);
        ar << node.multiplicity;
    }
    return ar;
}

CArchive& operator>>(CArchive& ar, MSolutionSet& set)
{
    qint32 version = 0;
    ar >> version;
    if (version > kVersion)
        throwLoadingFutureVersion();
    // Emptied before the rest is read, so a record that breaks off leaves an empty listed set and
    // not the old content.
    set.m_nodes.clear();
    set.m_mode = MSolutionSet::Listed;
    set.contentChanged();

    // These defaults stay in force for a version 1 record, which has neither flag nor text: such a
    // set does not count multiplicities.
    qint32 mode = MSolutionSet::Listed;
    qint32 counting = 0;
    CString emptyText(kNoSolution);
    ar >> mode;
    if (version >= 2)
        ar >> counting >> emptyText;
    qint32 stored = 0;
    ar >> stored;
    // A damaged count must neither allocate wildly nor start a loop the bytes cannot feed.
    const qint64 perValue = kMinimumExpressionBytes + (version >= 2 ? 4 : 0);
    // Dividing the bytes left avoids a product that could overflow. A version 2 value takes at
    // least 24 bytes, so with 240 bytes left a count of 10 passes and 11 raises the end-of-stream
    // error.
    if (stored < 0 || stored > ar.bytesLeft() / perValue)
        MArchiveEndOfStream().raise();

    // Stored values are appended as they come, without the duplicate test of addSolution.
    std::vector<MSolutionSet::Node> nodes;
    nodes.reserve(size_t(stored));
    for (qint32 i = 0; i < stored; ++i) {
        MSolutionSet::Node node{MExpression(), 1};
        readExpression(ar, node.value);
        if (version >= 2)
            ar >> node.multiplicity;
        // Restores the rule of append that nodes carry -1 when counting is off, whatever number
        // the record held.
        if (!counting)
            node.multiplicity = -1;
        nodes.push_back(std::move(node));
    }
    // The set receives the values only once all of them have been read.
    set.m_nodes = std::move(nodes);
    set.m_mode = mode;
    set.m_countMultiplicities = counting ? 1 : 0;
    set.m_emptySetText = emptyText;
    return ar;
}
