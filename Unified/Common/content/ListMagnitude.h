// The largest magnitude over the items of an owning list of math content.
#pragma once

#include "CObList.h"

#include <algorithm>

// Asks each item (of class Item) for its maxMagnitude in order. True with out = the largest when
// every item answers; false for an empty list or at the first item that cannot answer, leaving
// out at the largest found before it (untouched when none was found).
template <class Item>
bool largestMagnitudeOf(const CObList& items, double& out)
{
    if (items.isEmpty())
        return false;
    bool any = false;
    double largest = 0.0;
    CObList::Position position = items.headPosition();
    while (position) {
        double value = 0.0;
        auto* item = static_cast<const Item*>(static_cast<const CObject*>(items.next(position)));
        if (!item->maxMagnitude(value)) {
            if (any)
                out = largest;
            return false;
        }
        largest = any ? std::max(largest, value) : value;
        any = true;
    }
    out = largest;
    return true;
}
