// Turning a list of items separated by ", " into prose with a conjunction.
#pragma once

#include "CString.h"

// The word goes after the last comma: "A, B, C" with "or" reads "A, B, or C"; when that comma is
// also the first, it goes ("A or B"). A list without a comma after its first character stays as
// it is.
void joinWithConjunction(CString& list, const CString& word);
