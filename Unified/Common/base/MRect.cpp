/*
 * Compares, converts, hit-tests and streams integer rectangles; the archive operators must agree
 * on field order.
 */
#include "MRect.h"

#include "CArchive.h"

#include <QtGlobal>

bool MRect::operator!=(const MRect& other) const
{
    return left != other.left || top != other.top || right != other.right || bottom != other.bottom;
}

QRect MRect::toQRect() const
{
    // Edges 2 and 5 give a QRect from 2 to 4, width 3; reversed edges are not swapped here, unlike
    // in contains.
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

bool MRect::contains(const QPoint& point) const
{
    return qMin(left, right) <= point.x() && point.x() < qMax(left, right) &&
           qMin(top, bottom) <= point.y() && point.y() < qMax(top, bottom);
}

CArchive& operator<<(CArchive& ar, const MRect& rect)
{
    return ar << rect.left << rect.top << rect.right << rect.bottom;
}

CArchive& operator>>(CArchive& ar, MRect& rect)
{
    return ar >> rect.left >> rect.top >> rect.right >> rect.bottom;
}
