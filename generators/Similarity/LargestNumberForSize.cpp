/*
 * Maps slider positions 0 to 9 to numbers from 6 to 100.
 */
#include "LargestNumberForSize.h"

#include "TopicQuestions.h"

int largestNumberForSize(int numberSize)
{
    return sizeOfNumbers(numberSize, {6, 8, 10, 12, 14, 16, 18, 20, 50, 100});
}
