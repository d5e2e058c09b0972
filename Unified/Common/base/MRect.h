// An integer rectangle with exclusive right and bottom edges.
#pragma once

#include <QPoint>
#include <QRect>

class CArchive;

// A plain record copied by value; width is right - left and height bottom - top. Saved as four
// int32: left, top, right, bottom.
struct MRect
{
    qint32 left = 0;
    qint32 top = 0;
    qint32 right = 0;
    qint32 bottom = 0;

    MRect() = default;
    MRect(qint32 l, qint32 t, qint32 r, qint32 b) : left(l), top(t), right(r), bottom(b) {}

    qint32 width() const { return right - left; }
    qint32 height() const { return bottom - top; }

    bool operator!=(const MRect& other) const;
    // Corners (left, top) and (right - 1, bottom - 1): the same width and height.
    QRect toQRect() const;
    // Corners given in either order count; the larger right and bottom edges are outside.
    bool contains(const QPoint& point) const;
};

CArchive& operator<<(CArchive& ar, const MRect& rect);
CArchive& operator>>(CArchive& ar, MRect& rect);
