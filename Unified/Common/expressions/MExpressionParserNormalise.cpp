// Normalisation of typed expression text before it is split. The steps behave as in-place edits
// of the whole text, one after another, each scanning from the start, where an inserted or
// removed character shifts what follows. They run as two passes: N1 to N5 each look only at what
// they have already written, so they are chained character by character into one buffer; N6 to
// N10 look one character (or one call prefix) ahead in the output of N5, and each of N6 to N9
// inserts at most one "*" after a character, under a test that the insertions of the others
// leave unchanged, so one pass over that buffer makes them all, N10 working on what it writes.
#include "MExpressionParser.h"

#include <cstring>
#include <string>
#include <vector>

namespace ExpressionParser {

namespace {

constexpr bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

constexpr bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isLetterOrDigit(char c)
{
    return isLetter(c) || isDigit(c);
}

// What each step looks at in a character, one table for both passes. Plain characters (most of
// any text) pass N1 to N5 unchanged, and the others of the second pass neither get nor follow a
// "*" or a "+".
enum CharacterClass : unsigned char
{
    Other = 0,
    Letter = 1,
    Digit = 2,
    Closing = 3,
    Minus = 4,
    // Or-ed in: none of N1 to N5 does anything with the character but pass it on.
    PlainForFirstSteps = 8,
};

struct CharacterTable
{
    unsigned char classes[256];

    constexpr CharacterTable() : classes()
    {
        for (int c = 1; c < 256; ++c) {
            const char ch = char(c);
            unsigned char cls = Other;
            if (isLetter(ch))
                cls = Letter;
            else if (isDigit(ch))
                cls = Digit;
            else if (ch == ')')
                cls = Closing;
            else if (ch == '-')
                cls = Minus;
            if (ch != ' ' && ch != '"' && ch != '[' && ch != ']' && ch != '-' && ch != '+' &&
                ch != '^')
                cls |= PlainForFirstSteps;
            classes[c] = cls;
        }
    }

    constexpr unsigned char of(char c) const { return classes[static_cast<unsigned char>(c)]; }
};

constexpr CharacterTable kCharacters;

// N1 to N5, fed one character of the typed text at a time; out must have room for three
// characters per character fed (N5 adds two for each "^").
class FirstSteps
{
public:
    explicit FirstSteps(char* out) : m_begin(out), m_end(out) {}

    // N1: blanks go, except between double quotes (plain-text subscripts) and inside square
    // brackets (the word forms keep their words apart until their own reader takes the blanks
    // out).
    void feed(char c)
    {
        if ((kCharacters.of(c) & PlainForFirstSteps) && !m_pendingMinus) {
            m_lastOfRuns = c;
            *m_end++ = c;
            return;
        }
        if (c == '"') {
            m_quoted = !m_quoted;
        } else if (!m_quoted) {
            if (c == '[')
                ++m_squareDepth;
            else if (c == ']')
                --m_squareDepth;
        }
        if (c == ' ' && !m_quoted && m_squareDepth <= 0)
            return;
        foldDoubleMinus(c);
    }

    // Ends the text; returns the end of what was written.
    char* finish()
    {
        if (m_pendingMinus) {
            m_pendingMinus = false;
            dropPlusRun('-');
        }
        return m_end;
    }

private:
    // N2: "--" -> "+", pairwise from the left ("---" gives "+-").
    void foldDoubleMinus(char c)
    {
        if (m_pendingMinus) {
            m_pendingMinus = false;
            if (c == '-') {
                dropPlusRun('+');
                return;
            }
            dropPlusRun('-');
        }
        if (c == '-')
            m_pendingMinus = true;
        else
            dropPlusRun(c);
    }

    // N3: a run of "+" becomes one "+".
    void dropPlusRun(char c)
    {
        if (c == '+' && m_lastOfRuns == '+')
            return;
        m_lastOfRuns = c;
        dropLeadingPlus(c);
    }

    // N4: a "+" at the start or after "*", "/" or "^" goes.
    void dropLeadingPlus(char c)
    {
        if (c == '+' &&
            (m_end == m_begin || m_end[-1] == '*' || m_end[-1] == '/' || m_end[-1] == '^'))
            return;
        groupPowerBase(c);
    }

    // N5: a number or a single letter right before "^" is put in parentheses, so that 2xy^2
    // raises only y and 23^2 the whole 23. A "^" among the first two characters stays as it is.
    void groupPowerBase(char c)
    {
        if (c == '^' && m_end - m_begin >= 2 && m_end[-1] != ')') {
            const char before = m_end[-1];
            if (isDigit(before)) {
                char* start = m_end;
                while (start > m_begin && (isDigit(start[-1]) || start[-1] == '.'))
                    --start;
                std::memmove(start + 1, start, size_t(m_end - start));
                *start = '(';
                ++m_end;
                *m_end++ = ')';
            } else if (isLetter(before)) {
                m_end[0] = before;
                m_end[-1] = '(';
                ++m_end;
                *m_end++ = ')';
            }
        }
        *m_end++ = c;
    }

    char* m_begin;
    char* m_end;
    bool m_quoted = false;
    int m_squareDepth = 0;
    bool m_pendingMinus = false;
    // The last character N3 passed on; 0 before the first.
    char m_lastOfRuns = 0;
};

// N10: a - b -> a+-b, so that a difference splits as a sum. A minus that opens the text or
// follows "(", "*", "+", "/" or "^" is a sign and stays alone.
inline char* putWithPlusBeforeMinus(char* out, const char* begin, char c)
{
    if (c == '-' && out != begin) {
        const char before = out[-1];
        if (before != '(' && before != '*' && before != '+' && before != '/' && before != '^')
            *out++ = '+';
    }
    *out++ = c;
    return out;
}

// The normalisation, with the unit factors put in as it goes when asked (normaliseForReading).
std::string normalise(const char* text, bool unitFactors, bool* negatedDivisor)
{
    if (text == nullptr || text[0] == '\0')
        return std::string();
    const size_t length = std::strlen(text);

    // The output of N5 is read only here: on the stack unless the text is long.
    char shortFirst[256];
    std::string longFirst;
    char* const first = 3 * length <= sizeof(shortFirst)
                            ? shortFirst
                            : (longFirst.resize(3 * length), &longFirst[0]);
    FirstSteps steps(first);
    for (size_t i = 0; i < length; ++i)
        steps.feed(text[i]);

    // N6: "2sin(x)" -> "2*sin(x)": a digit before a function call, with at least four characters
    // after the digit.
    // N7 and N9: ")(" -> ")*(", and ")" before a letter or digit gets a "*" too.
    // N8: a letter or digit before "(" multiplies the group: x(y+1) -> x*(y+1), f(x) is f times
    // x. A function call prefix is copied whole, so its "(" stays a call.
    const size_t n = size_t(steps.finish() - first);
    // Written on the stack unless long, then made the result at its own length. A character
    // gives at most four: "+-1*" for a minus.
    char shortSecond[1024];
    std::string longSecond;
    char* const second =
        4 * n <= sizeof(shortSecond) ? shortSecond : (longSecond.resize(4 * n), &longSecond[0]);
    const char* const begin = second;
    char* out = second;
    bool divisorNegated = false;
    // The end of the call prefix N8 is copying; no "*" goes after a character before it.
    size_t prefixEnd = 0;
    // A call prefix is a keyword and "(", so it runs to the end of the letters it starts in:
    // the end of the current run of letters is found once for the whole run.
    size_t runEnd = 0;
    const auto callPrefixAt = [first, &runEnd, n](size_t j) -> size_t {
        if (j >= runEnd) {
            runEnd = j;
            while (runEnd < n && isLetter(first[runEnd]))
                ++runEnd;
        }
        if (runEnd >= n || first[runEnd] != '(' || !isFunctionName(first + j, runEnd - j))
            return 0;
        return runEnd - j + 1;
    };
    for (size_t i = 0; i < n; ++i) {
        const char c = first[i];
        const unsigned char cls = kCharacters.of(c) & ~PlainForFirstSteps;
        // Operators and opening brackets, the commonest class, are copied before the switch.
        if (cls == Other) {
            *out++ = c;
            continue;
        }
        switch (cls) {
        case Letter:
            if (i >= prefixEnd) {
                const size_t prefix = callPrefixAt(i);
                if (prefix > 0)
                    prefixEnd = i + prefix;
            }
            *out++ = c;
            if (i + 1 < n && first[i + 1] == '(' && i + 1 >= prefixEnd)
                *out++ = '*';
            break;
        case Digit:
            *out++ = c;
            if (i + 1 < n) {
                const char next = first[i + 1];
                if (next == '(' || (n - i - 1 >= 4 && isLetter(next) && callPrefixAt(i + 1) > 0))
                    *out++ = '*';
            }
            break;
        case Closing:
            *out++ = c;
            if (i + 1 < n && (first[i + 1] == '(' || isLetterOrDigit(first[i + 1])))
                *out++ = '*';
            break;
        case Minus: {
            const char before = out != begin ? out[-1] : '\0';
            divisorNegated = divisorNegated || before == '/';
            out = putWithPlusBeforeMinus(out, begin, c);
            // The minus is followed in the result by first[i + 1] as it is, and a call prefix
            // there is copied whole, so the test of insertUnitFactorsAfterMinus reads the same.
            if (unitFactors && before != '^' && before != '/' && i + 1 < n) {
                const char next = first[i + 1];
                if (next == '(' || next == '[' || (isLetter(next) && callPrefixAt(i + 1) > 0)) {
                    *out++ = '1';
                    *out++ = '*';
                }
            }
            break;
        }
        default:
            *out++ = c;
            break;
        }
    }
    if (negatedDivisor)
        *negatedDivisor = divisorNegated;
    return std::string(begin, size_t(out - begin));
}

} // namespace

std::string normaliseTypedText(const char* text)
{
    return normalise(text, false, nullptr);
}

std::string normaliseForReading(const char* text, bool& negatedDivisor)
{
    negatedDivisor = false;
    return normalise(text, true, &negatedDivisor);
}

// a/-b -> a/(-b), where b runs to the next "+", "*" or "/" of its own bracket level: the sign
// negates the whole divisor, so 1/-(x+1) is 1/(-(x+1)) and 1/-x^2 is 1/(-(x^2)), never the
// quotient 1/-1 times the rest. Text in double quotes or square brackets is left alone.
void wrapNegatedDivisors(std::string& text)
{
    bool negatedDivisor = false;
    for (size_t i = text.find('/'); i != std::string::npos && !negatedDivisor;
         i = text.find('/', i + 1))
        negatedDivisor = i + 1 < text.size() && text[i + 1] == '-';
    if (!negatedDivisor)
        return;
    const size_t n = text.size();
    std::vector<int> closings(n + 1, 0);
    std::vector<bool> opensAt(n, false);
    bool any = false;
    bool quoted = false;
    int squareDepth = 0;
    for (size_t i = 0; i < n; ++i) {
        const char c = text[i];
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && c == '[')
            ++squareDepth;
        else if (!quoted && c == ']')
            --squareDepth;
        if (c != '-' || i == 0 || text[i - 1] != '/' || quoted || squareDepth > 0)
            continue;
        // The divisor ends where its own level does, or at its level's next +, * or /. Nested
        // divisors are scanned again, at most the bracket nesting the check bounds.
        size_t end = i + 1;
        int depth = 0;
        bool inQuotes = false;
        for (; end < n; ++end) {
            const char d = text[end];
            if (d == '"') {
                inQuotes = !inQuotes;
            } else if (inQuotes) {
                continue;
            } else if (d == '(' || d == '[') {
                ++depth;
            } else if (d == ')' || d == ']') {
                if (depth == 0)
                    break;
                --depth;
            } else if (depth == 0 && std::strchr("+*/", d)) {
                break;
            }
        }
        opensAt[i] = true;
        ++closings[end];
        any = true;
    }
    if (!any)
        return;
    std::string out;
    out.reserve(n + n / 2);
    for (size_t i = 0; i <= n; ++i) {
        out.append(size_t(closings[i]), ')');
        if (i == n)
            break;
        if (opensAt[i])
            out += '(';
        out += text[i];
    }
    text.swap(out);
}

// -(x+1) -> -1*(x+1), -[..] -> -1*[..], -sin(x) -> -1*sin(x); not after "^", where the minus
// belongs to the exponent alone. The text is copied only when a factor goes in.
void insertUnitFactorsAfterMinus(std::string& text)
{
    const size_t n = text.size();
    std::string out;
    // text[0, copied) is already in out.
    size_t copied = 0;
    // The first "(" at or after the position last asked; the minus signs come in order, so it is
    // searched for again only once passed, and the text is scanned once for all of them.
    size_t open = 0;
    for (size_t i = text.find('-'); i != std::string::npos && i + 1 < n;
         i = text.find('-', i + 1)) {
        if (i > 0 && text[i - 1] == '^')
            continue;
        const char next = text[i + 1];
        bool negatesCall = next == '(' || next == '[';
        if (!negatesCall && isLetter(next)) {
            if (open < i + 1) {
                const void* found = std::memchr(text.data() + i + 1, '(', n - i - 1);
                open = found ? size_t(static_cast<const char*>(found) - text.data()) : n;
            }
            negatesCall = open < n && isFunctionName(text.data() + i + 1, open - i - 1);
        }
        if (!negatesCall)
            continue;
        if (copied == 0)
            out.reserve(n + n / 2);
        out.append(text, copied, i + 1 - copied);
        out += "1*";
        copied = i + 1;
    }
    if (copied == 0)
        return;
    out.append(text, copied, std::string::npos);
    text.swap(out);
}

} // namespace ExpressionParser
