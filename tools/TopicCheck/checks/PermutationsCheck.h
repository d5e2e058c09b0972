// The check of the topic "Permutations" (CountingCheck over arrangements).
#pragma once

#include "CountingCheck.h"

class PermutationsCheck : public CountingCheck
{
public:
    PermutationsCheck() : CountingCheck(true) {}
};
