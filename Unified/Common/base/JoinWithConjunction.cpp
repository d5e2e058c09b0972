/*
 * Inserts the word behind the last comma first, so that comma's index still holds if it is then
 * removed.
 */
#include "JoinWithConjunction.h"

void joinWithConjunction(CString& list, const CString& word)
{
    const int last = list.lastIndexOf(',');
    if (last < 1)
        return;
    list.insert(last + 1, (CString(" ") + word).text());
    int first = -1;
    for (int i = 0; i < list.length() && first < 0; ++i) {
        if (list.charAt(i) == ',')
            first = i;
    }
    if (first == last)
        list.remove(last, 1);
}
