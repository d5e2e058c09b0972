// The check of the topic "Combinations" (CountingCheck over selections).
#pragma once

#include "CountingCheck.h"

class CombinationsCheck : public CountingCheck
{
public:
    CombinationsCheck() : CountingCheck(false) {}
};
