/*
 * Scans typed math text byte by byte for brackets, commas, keywords and prefixes, edits single
 * bytes in a caller's buffer, and builds short CStrings. The argument searches meet in
 * findKeywordArgument, which locates an opening bracket and leaves its partner to
 * findMatchingBracket. Bracket matching and the two edits pass their position through isInsideText
 * before touching a byte. No state is kept between calls, so the functions can be used in any
 * order.
 */
#include "TextHelpers.h"

#include <cstring>
#include <utility>

bool isAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

namespace {

// Callers pass positions computed from other texts; a position past the terminator would make
// the byte loops below read or write outside the buffer.
bool isInsideText(const char* text, int pos, bool terminatorAllowed)
{
    if (text == nullptr || pos < 0)
        return false;
    const size_t length = std::strlen(text);
    // Insertion may also happen at the terminator (an append), while reading or removing needs a
    // real byte there.
    return terminatorAllowed ? size_t(pos) <= length : size_t(pos) < length;
}

// Works without the locale: 'Q' gives 'q', and bytes of multi-byte UTF-8 characters fall outside
// the range and come back unchanged.
char asciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

// Only ASCII letters fold; every other byte (UTF-8 included) must match exactly.
bool equalIgnoringAsciiCase(const char* a, const char* b, int count)
{
    // No terminator is looked for, so the caller must know that both texts hold at least count
    // bytes.
    for (int i = 0; i < count; ++i) {
        if (asciiLower(a[i]) != asciiLower(b[i]))
            return false;
    }
    return true;
}

} // namespace

int findMatchingBracket(const char* text, int pos)
{
    if (!isInsideText(text, pos, false))
        return 0;
    const char opening = text[pos];
    char closing;
    switch (opening) {
    case '(':
        closing = ')';
        break;
    case '[':
        closing = ']';
        break;
    case '{':
        closing = '}';
        break;
    default:
        return 0;
    }
    // The opening bracket itself is the first level. In "(a(b)c)" from 0 the depth goes 2 at index
    // 2, 1 at 4 and 0 at 6, so 6 is returned; a closing index is at least 1, which leaves 0 free
    // to mean failure.
    int depth = 1;
    for (int i = pos + 1; text[i] != '\0'; ++i) {
        if (text[i] == opening)
            ++depth;
        else if (text[i] == closing && --depth == 0)
            return i;
    }
    return 0;
}

bool isWrappedInParentheses(const char* text)
{
    if (text == nullptr || text[0] != '(')
        return false;
    int depth = 0;
    for (int i = 0; text[i] != '\0'; ++i) {
        if (text[i] == '(')
            ++depth;
        else if (text[i] == ')' && --depth == 0)
            return text[i + 1] == '\0';
    }
    // An unclosed group is taken to wrap everything after it.
    return true;
}

void removeCharAt(char* text, int pos)
{
    if (!isInsideText(text, pos, false))
        return;
    // The length counted from pos equals the bytes after it plus the terminator: removing index 1
    // of "abc" moves 2 bytes, "c" and the terminator. The ranges overlap, which memmove allows and
    // memcpy does not.
    std::memmove(text + pos, text + pos + 1, std::strlen(text + pos));
}

void insertCharAt(char* text, char c, int pos)
{
    if (!isInsideText(text, pos, true))
        return;
    // The extra 1 carries the terminator along, so the text stays terminated even when c is
    // appended.
    std::memmove(text + pos + 1, text + pos, std::strlen(text + pos) + 1);
    text[pos] = c;
}

bool findKeywordArgument(CString text, const CString& keyword, int* open, int* close, int from)
{
    const int n = text.length();
    const int k = keyword.length();
    // A match must leave room for at least "[" and "]" after the keyword: "sin[x]" with "sin" has
    // end = 6 - 3 - 1 = 2, so starts 0 and 1 are tried.
    const int end = n - k - 1;
    if (from >= end)
        return false;
    // Any position before the text behaves like -1 (no byte, no keyword match), so the scan
    // never runs through billions of empty positions.
    if (from < -1)
        from = -1;

    int depth = 0;
    for (int i = from; i < end; ++i) {
        const char c = text.charAt(i);
        if (c == '[')
            ++depth;
        else if (c == ']')
            --depth;
        if (depth != 0)
            continue;
        // The test for i < 0 comes first so that no pointer before the text is formed. An empty
        // keyword matches at any depth-0 position.
        if (k > 0 && (i < 0 || !equalIgnoringAsciiCase(text.text() + i, keyword.text(), k)))
            continue;

        const int bracket = text.indexOf('[', i + 1);
        if (bracket <= 0)
            return false;
        // The matcher sees the text from the bracket on, so its answer is an offset: in "sin[x]"
        // the bracket is 3, the offset 2 and *close 5.
        const int offset = findMatchingBracket(text.text() + bracket, 0);
        if (offset <= 0)
            return false;
        if (open != nullptr)
            *open = bracket;
        if (close != nullptr)
            *close = bracket + offset;
        return true;
    }
    return false;
}

bool findBracketArgument(CString text, int* open, int* close, int from)
{
    // With "a[b][c]" and from = 1, the scan enters the first group, returns to depth 0 at index 3,
    // and reports 4 and 6.
    return findKeywordArgument(std::move(text), CString(), open, close, from);
}

int findTopLevelComma(const char* text, int n, int after)
{
    // Nothing is left to scan; returning here also keeps after + 1 below from overflowing.
    if (after >= n - 1)
        return -1;
    int squareDepth = 0;
    int roundDepth = 0;
    bool insideQuotes = false;
    for (int i = after < 0 ? 0 : after + 1; i < n; ++i) {
        switch (text[i]) {
        case '[':
            ++squareDepth;
            break;
        case ']':
            --squareDepth;
            break;
        case '(':
            ++roundDepth;
            break;
        case ')':
            --roundDepth;
            break;
        case '"':
            insideQuotes = !insideQuotes;
            break;
        case ',':
            // In "f(a,b),c" the comma at 3 is passed over at round depth 1 and the one at 6 is
            // returned.
            if (squareDepth == 0 && roundDepth == 0 && !insideQuotes)
                return i;
            break;
        default:
            break;
        }
    }
    return -1;
}

int findTopLevelComma(const CString& text, int after)
{
    return findTopLevelComma(text.text(), text.length(), after);
}

CString formatString(const char* format, ...)
{
    CString result;
    if (format == nullptr)
        return result;
    va_list args;
    va_start(args, format);
    result.formatArgs(format, args);
    va_end(args);
    return result;
}

CString intToText(int n)
{
    CString result;
    result.format("%i", n);
    return result;
}

bool startsWithText(const CString& text, const CString& prefix, bool caseSensitive)
{
    const int k = prefix.length();
    // Checked before any comparison, because both comparisons read k bytes from each text.
    if (text.length() < k)
        return false;
    if (k == 0)
        return true;
    if (caseSensitive)
        return std::memcmp(text.text(), prefix.text(), size_t(k)) == 0;
    return equalIgnoringAsciiCase(text.text(), prefix.text(), k);
}
