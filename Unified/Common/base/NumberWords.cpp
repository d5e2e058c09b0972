#include "NumberWords.h"

#include "TextHelpers.h"

namespace {

const char* const kPlaceNames[15] = {
    "one",      "ten",          "hundred",         "thousand", "ten thousand", "hundred thousand",
    "million",  "ten million",  "hundred million", "billion",  "ten billion",  "hundred billion",
    "trillion", "ten trillion", "hundred trillion"};
const int kLargestPlace = 14;
const char* const kPlaceError = "Error 644p";

const char* const kDigitWords[10] = {"zero", "one", "two",   "three", "four",
                                     "five", "six", "seven", "eight", "nine"};
const char* const kTeenWords[10] = {"ten",     "eleven",  "twelve",    "thirteen", "fourteen",
                                    "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
const char* const kTensWords[10] = {nullptr, nullptr, "twenty",  "thirty", "forty",
                                    "fifty", "sixty", "seventy", "eighty", "ninety"};

// Indexed by the position of a three-digit group counted from the right, starting at 1.
const char* const kGroupNames[7] = {nullptr,   nullptr,    "thousand", "million",
                                    "billion", "trillion", "zillion"};
const int kLastNamedGroup = 6;
const char* const kGroupTooBig = "TOO BIG";

// The numerals read here: digits with ',' or blank separators, then optionally one '.' followed
// by at least one digit and nothing else. Everything else is refused before any table lookup,
// since a stray byte would index the word tables or recurse without end.
bool isPlainNumeral(const CString& numeral)
{
    const int point = numeral.indexOf('.');
    const int wholeEnd = point < 0 ? numeral.length() : point;
    for (int i = 0; i < wholeEnd; ++i) {
        const char c = numeral.charAt(i);
        if (!isAsciiDigit(c) && c != ',' && c != ' ')
            return false;
    }
    if (point < 0)
        return true;
    if (point == numeral.length() - 1)
        return false;
    for (int i = point + 1; i < numeral.length(); ++i) {
        if (!isAsciiDigit(numeral.charAt(i)))
            return false;
    }
    return true;
}

// Words of a whole number given as digits and separators (already checked).
CString wholeNumberWords(CString digits)
{
    digits.removeChar(',');
    digits.removeChar(' ');
    const bool hadDigits = !digits.isEmpty();
    digits.stripLeading('0');
    if (digits.isEmpty())
        return hadDigits ? CString(kDigitWords[0]) : CString();

    const int length = digits.length();
    const int first = digits.charAt(0) - '0';
    if (length == 1)
        return CString(kDigitWords[first]);
    if (length == 2) {
        const int last = digits.charAt(1) - '0';
        if (first == 1)
            return CString(kTeenWords[last]);
        if (last == 0)
            return CString(kTensWords[first]);
        return CString(kTensWords[first]) + "-" + kDigitWords[last];
    }
    if (length == 3) {
        // "one hundred five": American usage, no "and".
        CString result = CString(kDigitWords[first]) + " hundred";
        const CString rest = digits.mid(1);
        if (rest != "00")
            result += " " + wholeNumberWords(rest);
        return result;
    }

    while (digits.length() % 3 != 0)
        digits.insert(0, '0');
    const int groupCount = digits.length() / 3;
    CString result;
    for (int group = 1; group <= groupCount; ++group) {
        const CString groupDigits = digits.mid(digits.length() - 3 * group, 3);
        if (groupDigits == "000")
            continue;
        CString words = wholeNumberWords(groupDigits);
        if (group > 1) {
            words += ' ';
            words += group <= kLastNamedGroup ? kGroupNames[group] : kGroupTooBig;
        }
        result = result.isEmpty() ? words : words + ", " + result;
    }
    return result;
}

// Words of a checked numeral with or without a decimal part.
CString unsignedNumberWords(const CString& numeral)
{
    const int point = numeral.indexOf('.');
    if (point < 0)
        return wholeNumberWords(numeral);

    const int decimals = numeral.length() - point - 1;
    const CString fractionWords = wholeNumberWords(numeral.mid(point + 1));
    const CString wholeWords = wholeNumberWords(numeral.left(point));
    // A whole part that reads zero is left out ("0.25" is "twenty-five hundredths"). Testing
    // the words rather than the first character keeps "01.5" from losing its whole part.
    CString result;
    if (wholeWords.isEmpty() || wholeWords == kDigitWords[0])
        result = fractionWords;
    else
        result = wholeWords + " and " + fractionWords;
    result += ' ';
    result += placeValueName(-decimals, fractionWords != kDigitWords[1]);
    return result;
}

bool hasNonZeroDigit(const CString& numeral)
{
    for (int i = 0; i < numeral.length(); ++i) {
        const char c = numeral.charAt(i);
        if (c >= '1' && c <= '9')
            return true;
    }
    return false;
}

} // namespace

CString placeValueName(int place, bool plural)
{
    if (place > kLargestPlace)
        return CString(kPlaceError);
    CString name;
    if (place >= 0) {
        name = kPlaceNames[place];
    } else {
        // Tested before negating, so INT_MIN never overflows.
        name = place >= -kLargestPlace ? kPlaceNames[-place] : kPlaceError;
        name.replace(' ', '-');
        name += "th";
    }
    if (plural)
        name += 's';
    return name;
}

CString numberWords(CString numeral)
{
    // A sign is read as a word so that negative counts formatted with "%i" or "%li" (down to the
    // most negative value) still come out in words.
    const bool negative = numeral.charAt(0) == '-';
    const CString magnitude = negative ? numeral.mid(1) : numeral;
    if (!isPlainNumeral(magnitude))
        return CString();
    const CString words = unsignedNumberWords(magnitude);
    if (!negative || words.isEmpty() || !hasNonZeroDigit(magnitude))
        return words;
    return "negative " + words;
}

CString groupThousands(int value, bool withSeparators)
{
    CString result;
    result.format("%i", value);
    if (!withSeparators)
        return result;
    const int firstDigit = result.charAt(0) == '-' ? 1 : 0;
    for (int at = result.length() - 3; at > firstDigit; at -= 3)
        result.insert(at, ',');
    return result;
}
