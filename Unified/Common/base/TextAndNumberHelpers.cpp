/*
 * Finds, compares and edits short texts and numbers without keeping anything between calls.
 * Functions that return a changed text work on a copy, while sortCharacters, insertFinalWord and
 * reduceByGcd change the caller's variables. The two comparators give just a sign, for use by an
 * index sort.
 */
#include "TextAndNumberHelpers.h"

#include "NumericHelpers.h"

#include <algorithm>
#include <cmath>
#include <cstring>

int nextWordBreak(const CString& text, int start)
{
    if (start < 0)
        start = 0;
    const int blank = text.indexOf(' ', start);
    const int newline = text.indexOf('\n', start);
    if (blank < 0 && newline < 0)
        return text.length();
    // A missing separator is -1 and would win the minimum, so both such cases are settled before
    // std::min.
    if (blank < 0)
        return newline;
    if (newline < 0)
        return blank;
    return std::min(blank, newline);
}

qint32 stringHash(const CString& text)
{
    // Unsigned arithmetic wraps by definition; the signed result is the same bit pattern.
    quint32 h = 0;
    const char* bytes = text.text();
    for (int i = 0; i < text.length(); ++i) {
        // The cast through signed char fixes the sign on every platform: byte E9 counts as -23
        // even where plain char is unsigned.
        const quint32 b = quint32(qint32(static_cast<signed char>(bytes[i])));
        // For "ABC" h goes 65, then 65 + 66 = 131, then 3 * 131 + 67 = 460.
        h = (i % 2 == 0) ? 3 * h + b : h + b;
    }
    return qint32(h);
}

CString capitalizeFirst(CString text)
{
    const char first = text.charAt(0);
    if (first >= 'a' && first <= 'z')
        text.setCharAt(0, char(first - 'a' + 'A'));
    return text;
}

int indexOfText(CString text, CString needle, int start, bool caseSensitive)
{
    if (!caseSensitive) {
        text.toUpper();
        needle.toUpper();
    }
    return text.indexOf(needle.text(), start);
}

bool isPerfectSquare(int n)
{
    if (n < 0)
        return false;
    // A double holds every int exactly, and the root is cut to a whole number: 25 gives 5 and
    // matches, 24 gives 4 and 16 does not.
    const qint64 root = qint64(std::sqrt(double(n)));
    return root * root == n;
}

int reduceByGcd(int& numerator, int& denominator)
{
    // Always at least 1 (also for a 0 and for the pair INT_MIN, INT_MIN), so never a trap.
    const int divisor = greatestCommonDivisor(numerator, denominator);
    numerator /= divisor;
    denominator /= divisor;
    return divisor;
}

bool hasRepeatedCharacter(CString text)
{
    const char* bytes = text.text();
    const int length = text.length();
    bool seen[256] = {};
    for (int i = 0; i < length; ++i) {
        // Without the unsigned cast, bytes from 128 up could index before the start of the table.
        const unsigned char b = static_cast<unsigned char>(bytes[i]);
        if (seen[b])
            return true;
        seen[b] = true;
    }
    return false;
}

CString moveFirstCharacterToEnd(CString text)
{
    if (text.length() < 2)
        return text;
    return text.mid(1) + text.charAt(0);
}

void sortCharacters(CString& text)
{
    const int length = text.length();
    if (length < 2)
        return;
    // Sorting rearranges the bytes in place, so endDirectWrite gets the same length back. When no
    // buffer is given, the text stays unsorted.
    char* bytes = text.beginDirectWrite(length);
    if (bytes == nullptr)
        return;
    // Adapts the three-way result of compareChars to the strict "less than" that std::sort
    // requires.
    std::sort(bytes, bytes + length,
              [](const char& a, const char& b) { return compareChars(&a, &b) < 0; });
    text.endDirectWrite(length);
}

void insertFinalWord(CString& list, const CString& word)
{
    const int lastComma = list.lastIndexOf(',');
    // Inserted right after the last comma, ahead of the blank already there: "A, B" first becomes
    // "A, and B".
    if (lastComma > 0)
        list.insert(lastComma + 1, (" " + word).text());

    // Only a list with a single comma loses it, turning "A, and B" into "A and B"; "A, B, and C"
    // has a second one and keeps both.
    const int firstComma = list.indexOf(',');
    if (firstComma > 0 && list.indexOf(',', firstComma + 1) < 0)
        list.remove(firstComma, 1);
}

int compareIndexedInts(const MIndexedInt* a, const MIndexedInt* b)
{
    // The sign of the difference, without forming a difference that can overflow.
    return (a->value > b->value) - (a->value < b->value);
}

int compareIndexedDoubles(const MIndexedDouble* a, const MIndexedDouble* b)
{
    // Tested before the order, so that values differing by mere rounding are not ranked by it.
    if (almostEqual(a->value, b->value, 4.0))
        return 0;
    return a->value < b->value ? -1 : 1;
}

bool isNonDecreasing(const int* values, int count)
{
    if (values == nullptr)
        return true;
    // Starting at 1 means each value has a predecessor, and a count below 2 reads nothing.
    for (int i = 1; i < count; ++i) {
        if (values[i] < values[i - 1])
            return false;
    }
    return true;
}
