// The answer list of topics whose answers are decimals rounded to tenths.
#pragma once

#include "MMathList.h"

// A list of one expression: value rounded to the nearest tenth, shown as a decimal, or as an
// integer when the rounded value is whole (2.96 reads "3", not "3.0").
MMathList tenthsValueList(double value);
