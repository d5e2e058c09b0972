/*
 * Adjusts and combines measured sizes, treating height as ascent plus descent so that joined items
 * share one baseline.
 */
#include "MExtent.h"

#include <limits>

#include <QtGlobal>

// Height includes the descent, so raising only descentDelta takes the same amount from the ascent.
void MExtent::add(qint32 widthDelta, qint32 heightDelta, qint32 descentDelta)
{
    m_width += widthDelta;
    m_height += heightDelta;
    m_descent += descentDelta;
}

MExtent MExtent::joinedHorizontally(const MExtent& other) const
{
    // Held at the ends of the int range: extents of absurd fonts must not wrap around.
    const auto clamp = [](qint64 v) {
        return qint32(qBound<qint64>(std::numeric_limits<qint32>::min(), v,
                                     std::numeric_limits<qint32>::max()));
    };
    // Height 12 with descent 3 joined to height 10 with descent 4 gives ascent 9, descent 4 and
    // height 13, taller than either.
    const qint64 joinedAscent =
        qMax(qint64(m_height) - m_descent, qint64(other.m_height) - other.m_descent);
    const qint64 joinedDescent = qMax(m_descent, other.m_descent);
    return MExtent(clamp(qint64(m_width) + other.m_width), clamp(joinedAscent + joinedDescent),
                   clamp(joinedDescent));
}

MExtent& MExtent::joinHorizontally(const MExtent& other)
{
    *this = joinedHorizontally(other);
    return *this;
}

CString MExtent::debugDescription() const
{
    CString text;
    text.format("H:%i (%i/%i)  W:%i", m_height, ascent(), m_descent, m_width);
    return text;
}
