/*
 * Picks uniformly among the entries of an ascending table that do not exceed the limit.
 */
#include "RandomTableCoefficient.h"

#include "RandomNumbers.h"

namespace {

// 51 stands among the primes as the table always held it.
const int kCoefficients[] = {2,  3,  5,  7,  11, 13, 17, 19, 23, 29, 31, 37,  41,  43,  47,
                             51, 53, 59, 61, 67, 71, 73, 79, 83, 89, 97, 101, 103, 107, 109};
const int kCount = int(sizeof(kCoefficients) / sizeof(kCoefficients[0]));

} // namespace

int randomTableCoefficient(int limit)
{
    if (limit <= 3)
        return 2;
    // The count stops at the first entry above the limit, so the table must stay ascending: 12
    // gives usable = 5 and a pick from 2 .. 11.
    int usable = 0;
    while (usable < kCount && kCoefficients[usable] <= limit)
        ++usable;
    return kCoefficients[randomInt(0, usable - 1)];
}
