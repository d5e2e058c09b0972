/*
 * Streams width, then height; both operators must keep the same order.
 */
#include "MSize.h"

#include "CArchive.h"

CArchive& operator<<(CArchive& ar, const MSize& size)
{
    return ar << size.width << size.height;
}

CArchive& operator>>(CArchive& ar, MSize& size)
{
    return ar >> size.width >> size.height;
}
