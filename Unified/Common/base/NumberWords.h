// Numbers written out for word problems and counting topics: in English words, by place-value
// name, or as digits with thousands separators.
#pragma once

#include "CString.h"

// The name of the place 10^place for places -14..14 ("hundred", "ten-thousandth"), with "s"
// appended when plural. Places beyond +14 give "Error 644p"; beyond -14 that text is turned
// into an ordinal like any other name.
CString placeValueName(int place, bool plural);

// The English words of a decimal numeral: digits, optional ',' or blank separators in the whole
// part and at most one '.' followed by digits ("12,345" reads "twelve thousand, three hundred
// forty-five"; "3.25" reads "three and twenty-five hundredths"). A leading '-' reads
// "negative". Any other text, an empty one included, gives an empty result.
CString numberWords(CString numeral);

// The value as "%i" digits; with separators a ',' between groups of three counted from the right.
CString groupThousands(int value, bool withSeparators);
