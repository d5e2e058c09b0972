// The calling thread's record of the ink it has found in label contents, so that a figure whose
// labels are measured again and again paints each content only once.
#pragma once

#include "MExtent.h"
#include "MRect.h"

class MMathList;

// Finding ink paints the content into an image, and the few letters and numbers of a figure's
// labels come back many times while a question is laid out. Each thread keeps what it found,
// keyed on everything the painting depends on: the content's stored bytes (its items, sizes,
// weights, slants, underlines and colours), its nominal extent, the notation and line-thickness
// preferences and the online-export flag. A hit is therefore the very value a fresh painting
// gives. The record is bounded: past kMaxEntries it starts afresh.
class MInkMemo
{
public:
    static constexpr int kMaxEntries = 1024;

    // MPrintable::measureInk of the content.
    static MExtent inkExtent(const MMathList& content);
    // printableInkRect of the content at zoom 1.
    static MRect inkRectAtUnitZoom(const MMathList& content);
    // How many entries the calling thread holds.
    static int size();
};
