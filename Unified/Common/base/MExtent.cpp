#include "MExtent.h"

#include <QtGlobal>

void MExtent::add(qint32 widthDelta, qint32 heightDelta, qint32 descentDelta)
{
    m_width += widthDelta;
    m_height += heightDelta;
    m_descent += descentDelta;
}

MExtent MExtent::joinedHorizontally(const MExtent& other) const
{
    const qint32 joinedAscent = qMax(ascent(), other.ascent());
    const qint32 joinedDescent = qMax(m_descent, other.m_descent);
    return MExtent(m_width + other.m_width, joinedAscent + joinedDescent, joinedDescent);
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
