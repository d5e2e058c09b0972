// Wide-integer helpers shared by the files that implement MNumber; not for use elsewhere.
#pragma once

#include <QtGlobal>

#include <cmath>
#include <limits>

// MNumber keeps 32-bit fields but computes in 64 bits, so that a result outside the 32-bit range
// is noticed (and turned into a decimal) instead of wrapping.
namespace MNumberDetail {

inline qint64 absolute(qint64 v)
{
    return v < 0 ? -v : v;
}

inline bool fitsInt32(qint64 v)
{
    return v >= std::numeric_limits<qint32>::min() && v <= std::numeric_limits<qint32>::max();
}

inline qint32 clampToInt32(qint64 v)
{
    if (v < std::numeric_limits<qint32>::min())
        return std::numeric_limits<qint32>::min();
    if (v > std::numeric_limits<qint32>::max())
        return std::numeric_limits<qint32>::max();
    return qint32(v);
}

// Toward zero; held at the int bounds, 0 for NaN.
inline qint32 truncateToInt32(double x)
{
    if (std::isnan(x))
        return 0;
    if (x <= -2147483648.0)
        return std::numeric_limits<qint32>::min();
    if (x >= 2147483647.0)
        return std::numeric_limits<qint32>::max();
    return qint32(x);
}

// gcd(|a|, |b|) for values of at most 2^62 in magnitude; 1 when either is 0, like the 32-bit one.
inline qint64 greatestCommonDivisor64(qint64 a, qint64 b)
{
    a = absolute(a);
    b = absolute(b);
    if (a == 0 || b == 0)
        return 1;
    while (b != 0) {
        const qint64 r = a % b;
        a = b;
        b = r;
    }
    return a;
}

} // namespace MNumberDetail
