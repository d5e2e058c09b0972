// A pair of ints used both as a size and as an integer point.
#pragma once

#include <QPoint>
#include <QPointF>
#include <QSize>

class CArchive;

// A plain record copied by value; as a point, width is x and height is y. Saved as two int32:
// width, height.
struct MSize
{
    qint32 width = 0;
    qint32 height = 0;

    MSize() = default;
    MSize(qint32 w, qint32 h) : width(w), height(h) {}

    void set(qint32 w, qint32 h)
    {
        width = w;
        height = h;
    }
    MSize& operator=(const QPoint& point)
    {
        width = point.x();
        height = point.y();
        return *this;
    }
    void add(const MSize& other)
    {
        width += other.width;
        height += other.height;
    }

    QSize toQSize() const { return QSize(width, height); }
    QPointF toQPointF() const { return QPointF(width, height); }
};

CArchive& operator<<(CArchive& ar, const MSize& size);
CArchive& operator>>(CArchive& ar, MSize& size);
