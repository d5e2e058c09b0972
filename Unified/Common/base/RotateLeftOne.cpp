/*
 * Cycles a text by joining its tail to its first character.
 */
#include "RotateLeftOne.h"

CString rotateLeftOne(const CString& text)
{
    const int length = text.length();
    if (length <= 1)
        return text;
    return text.mid(1) + text.left(1);
}
