// The answer list of topics whose answers are decimals rounded to tenths.
#pragma once

#include "MMathList.h"

// The value rounded to the nearest tenth (halves away from zero) as the double nearest that
// decimal, so that it prints as the decimal: 64.9, never 64.90000000000001.
double roundedToTenth(double value);

// A list of one expression: value rounded to the nearest tenth, shown as a decimal, or as an
// integer when the rounded value is whole (2.96 reads "3", not "3.0").
MMathList tenthsValueList(double value);
