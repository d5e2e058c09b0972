// The measured size of a printed item relative to its baseline.
#pragma once

#include "CString.h"

#include <QSize>

// Every printable math object returns one when it is measured; rows of items are combined by
// joining extents horizontally. The baseline lies descent units above the bottom, so the ascent
// is height - descent. Units are the caller's. Never saved.
class MExtent
{
public:
    MExtent() = default;
    MExtent(qint32 width, qint32 height, qint32 descent)
        : m_width(width), m_height(height), m_descent(descent)
    {
    }

    qint32 width() const { return m_width; }
    qint32 height() const { return m_height; }
    qint32 descent() const { return m_descent; }
    qint32 ascent() const { return m_height - m_descent; }

    void setWidth(qint32 width) { m_width = width; }
    qint32 setHeight(qint32 height) { return m_height = height; }
    void setDescent(qint32 descent) { m_descent = descent; }
    // Keeps the descent and moves the top.
    void setAscent(qint32 ascent) { m_height = ascent + m_descent; }
    void add(qint32 widthDelta, qint32 heightDelta, qint32 descentDelta);

    QSize size() const { return QSize(m_width, m_height); }

    // This item followed by the other on the same baseline: widths add, ascent and descent are
    // each the larger of the two.
    MExtent joinedHorizontally(const MExtent& other) const;
    MExtent& joinHorizontally(const MExtent& other);

    // "H:height (ascent/descent)  W:width"
    CString debugDescription() const;

private:
    qint32 m_width = 0;
    qint32 m_height = 0;
    qint32 m_descent = 0;
};
