/*
 * Does the corner arithmetic of a placed box, where y points up and the lower edge is therefore y
 * - height.
 */
#include "MPlacedBox.h"

MPlacedBox::MPlacedBox(int onPage, const QPoint& point) : x(point.x()), y(point.y()), page(onPage)
{
}

bool MPlacedBox::contains(int onPage, const QPoint& point) const
{
    // A box at y 1000 with height 300 takes in y from 700 to 1000.
    return onPage == page && x <= point.x() && point.x() <= x + width && y - height <= point.y() &&
           point.y() <= y;
}

MRect MPlacedBox::rect() const
{
    return MRect(x, y, x + width, y - height);
}

QPoint MPlacedBox::bottomRight() const
{
    return QPoint(x + width, y - height);
}

void MPlacedBox::setSize(const MExtent& extent)
{
    width = extent.width();
    height = extent.height();
}

void MPlacedBox::reset()
{
    *this = MPlacedBox();
}
