// Intervals of number lines: construction, comparison and the saved form.
#include "MInterval.h"

#include "CArchive.h"
#include "MException.h"

#include <utility>

M_IMPLEMENT_SERIAL(MInterval, "CObject", 1)

namespace {

constexpr qint32 kSchema = 1;

} // namespace

MInterval::MInterval() = default;

// Equal ends are left alone, and so is a pair with a NaN end, because the comparison is then
// false.
MInterval::MInterval(int lowClosed, double low, double high, int highClosed)
    : m_high(high), m_low(low), m_highClosed(highClosed), m_lowClosed(lowClosed)
{
    // An end keeps its own flag when the two change places: (5, 2] is [2, 5).
    if (m_high < m_low) {
        std::swap(m_high, m_low);
        std::swap(m_highClosed, m_lowClosed);
    }
}

// MLineGraph::addInterval uses this copy to give each line intervals of its own.
MInterval::MInterval(const MInterval& other)
    : CObject(), m_high(other.m_high), m_low(other.m_low), m_highClosed(other.m_highClosed),
      m_lowClosed(other.m_lowClosed)
{
}

// Four plain values are copied, so self-assignment needs no check.
MInterval& MInterval::operator=(const MInterval& other)
{
    m_high = other.m_high;
    m_low = other.m_low;
    m_highClosed = other.m_highClosed;
    m_lowClosed = other.m_lowClosed;
    return *this;
}

// The flags come out as stored, not reduced to 0 or 1 as isLowClosed() and isHighClosed() do.
void MInterval::ends(int& lowClosed, double& low, double& high, int& highClosed) const
{
    lowClosed = m_lowClosed;
    low = m_low;
    high = m_high;
    highClosed = m_highClosed;
}

// Closed flags 1 and 2 match, since only zero against non-zero counts. A NaN end makes an interval
// unequal even to itself.
bool MInterval::isEqual(const MInterval& other) const
{
    return m_low == other.m_low && m_high == other.m_high &&
           (m_lowClosed != 0) == (other.m_lowClosed != 0) &&
           (m_highClosed != 0) == (other.m_highClosed != 0);
}

// int32 schema 1, double low, double high, int32 low closed, int32 high closed.
void MInterval::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar << kSchema << m_low << m_high << m_lowClosed << m_highClosed;
        return;
    }
    qint32 schema = 0;
    ar >> schema;
    // Tested before the fields are read, since a later schema may lay them out differently.
    if (schema > kSchema)
        throwLoadingFutureVersion();
    // Read into locals first, so an exception during extraction leaves the interval unchanged.
    double low = 0;
    double high = 0;
    qint32 lowClosed = 0;
    qint32 highClosed = 0;
    ar >> low >> high >> lowClosed >> highClosed;
    m_low = low;
    m_high = high;
    m_lowClosed = lowClosed;
    m_highClosed = highClosed;
}
