// The calling thread's record of the ink it has found in label contents, and the process's record
// behind it, so that a figure whose labels are measured again and again paints each content once.
#pragma once

#include "MExtent.h"
#include "MRect.h"

#include <QByteArray>
#include <QtGlobal>

class MMathList;

// Finding ink paints the content into an image, and the few letters and numbers of a figure's
// labels come back many times while a question is laid out. Each thread keeps what it found,
// keyed on everything the painting depends on: the content's stored bytes (its items, sizes,
// weights, slants, underlines and colours), its nominal extent, the notation and line-thickness
// preferences and the online-export flag. A hit is therefore the very value a fresh painting
// gives, on any thread. Behind the threads' own records stands one record of the whole process,
// asked under its lock only when a thread's own record misses, so that workers starting on a
// topic share what each of them painted. Both are bounded: past kMaxEntries (kMaxSharedEntries)
// a record starts afresh.
class MInkMemo
{
public:
    static constexpr int kMaxEntries = 1024;
    static constexpr int kMaxSharedEntries = 4096;

    // MPrintable::measureInk of the content.
    static MExtent inkExtent(const MMathList& content);
    // printableInkRect of the content at zoom 1.
    static MRect inkRectAtUnitZoom(const MMathList& content);
    // What every painting reads besides the content itself (the online-export flag, the notation
    // and line-thickness preferences), for those who keep measured labels of their own: a label
    // measured under another state holds other ink.
    static QByteArray paintingState();
    // How many entries the calling thread holds.
    static int size();
    // How many contents the process has painted to find their ink, on every thread so far.
    static qint64 paintings();
};
