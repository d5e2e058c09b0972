// Integers written in decimal without printf: the text forms write a number or an exponent for
// nearly every node, and a formatted print costs far more than the digits themselves.
#pragma once

#include <QtGlobal>

namespace IntegerText {

// Writes v as "%lld" would at out, NUL-terminated; answers the count written (at most 20).
// out must hold 21 bytes.
inline int writeDecimal(char* out, qint64 v)
{
    char digits[20];
    quint64 magnitude = v < 0 ? quint64(0) - quint64(v) : quint64(v);
    int n = 0;
    do {
        digits[n++] = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    int k = 0;
    if (v < 0)
        out[k++] = '-';
    while (n > 0)
        out[k++] = digits[--n];
    out[k] = '\0';
    return k;
}

} // namespace IntegerText
