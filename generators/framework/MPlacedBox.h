// Where a question or a set's directions were last placed on a page, for hit tests on screen.
#pragma once

#include "MExtent.h"
#include "MRect.h"

#include <QPoint>

// A plain record copied by value, in 1/1440 inch with y up: (x, y) is the top-left corner, so
// the box reaches down to y - height. A question's box also caches its measured size (width and
// height) between layouts. Never saved: a loaded question or set starts with an empty box.
struct MPlacedBox
{
    qint32 x = 0;
    qint32 y = 0;
    qint32 width = 0;
    qint32 height = 0;
    qint32 page = 0;

    MPlacedBox() = default;
    // A point on a page (width and height 0): how the screen view carries a mouse position.
    MPlacedBox(int onPage, const QPoint& point);

    // Same page, and the point inside the box with every edge included.
    bool contains(int onPage, const QPoint& point) const;
    // (x, y, x + width, y - height): top above bottom, as y points up.
    MRect rect() const;
    QPoint bottomRight() const;
    void setSize(const MExtent& extent);
    void reset();
};
