// The words of the letter-arrangement questions and the two ways of counting their
// arrangements: the true one, and the one that divides by each letter's multiplicity instead of
// its factorial (the usual slip, offered as a wrong choice).
#pragma once

#include "CString.h"

class MAttemptBudget;

namespace WordArrangements {

// The table's words of the length (3..12) with or without a repeated letter, lower case, in
// table order; null outside 3..12. count receives the number of words.
const char* const* wordsOf(int length, bool repeatedLetter, int& count);

// A word in capitals of sizeValue - 1 .. sizeValue + 1 letters (within 3..12) with a repeated
// letter exactly when one is wished. A length outside 3..12 (a size value above 13) gives
// "SPAGHETTI" or "SOFTWARE" without drawing.
CString pickWord(bool repeatedLetter, int sizeValue);

// L! divided by m! for each letter occurring m times ("BANANA": 60); 0 when it exceeds 31 bits.
int countWordArrangements(const CString& word);
// L! divided by m for each letter occurring m times ("BANANA": 120); 0 beyond 31 bits.
int miscountWordArrangements(const CString& word);

} // namespace WordArrangements
