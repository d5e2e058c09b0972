// Small shared helpers on CString texts and int arrays: word breaks, the text hash of math
// objects, capitalising, list sentences, character order and index-sort comparators.
#pragma once

#include "CString.h"

#include <QtGlobal>

// One entry of an index-order sort: the position a value came from and the value.
struct MIndexedInt
{
    int index;
    int value;
};

struct MIndexedDouble
{
    int index;
    double value;
};

// Index of the first blank or '\n' at or after start (a negative start counts from 0); the
// length of the text when there is neither.
int nextWordBreak(const CString& text, int start);

// h = 3h + byte at even indexes, h + byte at odd ones, bytes signed, wrapping in 32 bits.
// Math objects hash their value text with it, so the formula must stay as it is.
qint32 stringHash(const CString& text);

// The first byte in ASCII capitals, the rest unchanged.
CString capitalizeFirst(CString text);

// Index of needle at or after start, or -1; with caseSensitive false ASCII case is ignored.
int indexOfText(CString text, CString needle, int start, bool caseSensitive);

// False for negative numbers.
bool isPerfectSquare(int n);

// Divides both by their greatest common divisor (1 when either is 0) and returns it.
int reduceByGcd(int& numerator, int& denominator);

// True when some byte occurs again later in the text.
bool hasRepeatedCharacter(CString text);

// The first byte moved to the end; texts shorter than two bytes come back unchanged.
CString moveFirstCharacterToEnd(CString text);

// Sorts the bytes ascending as signed chars.
void sortCharacters(CString& text);

// Turns a comma list into a sentence list: with the word "and", "A, B, C" becomes
// "A, B, and C" and "A, B" becomes "A and B". A list without a comma, or whose only comma
// stands first, keeps that comma and gets no word.
void insertFinalWord(CString& list, const CString& word);

// Sort comparators (negative, 0 or positive) ordering by value, ascending. Doubles within the
// equality tolerance compare equal.
int compareIndexedInts(const MIndexedInt* a, const MIndexedInt* b);
int compareIndexedDoubles(const MIndexedDouble* a, const MIndexedDouble* b);

// True when no value is smaller than the one before it; also for a count of 0 or 1.
bool isNonDecreasing(const int* values, int count);
