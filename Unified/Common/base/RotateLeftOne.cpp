#include "RotateLeftOne.h"

CString rotateLeftOne(const CString& text)
{
    if (text.length() <= 1)
        return text;
    return text.mid(1, text.length() - 1) + text.left(1);
}
