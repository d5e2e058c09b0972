/*
 * Shuffles ints in place by back-to-front swaps; a null array draws nothing.
 */
#include "ThreadShuffle.h"

#include "RandomNumbers.h"

#include <utility>

void shuffleIntsOnThread(int* values, int count)
{
    if (!values)
        return;
    for (int i = count - 1; i > 0; --i)
        std::swap(values[i], values[randomInt(0, i)]);
}
