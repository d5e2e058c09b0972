// Normalisation of typed expression text before it is split. Each step is one pass that copies
// the text into a new buffer, so a step costs time in proportion to the text however many
// characters it inserts or removes; each behaves as the in-place edit scanning from the start,
// where an inserted or removed character shifts what follows.
#include "MExpressionParser.h"

#include "TextHelpers.h"

#include <cstring>
#include <vector>

namespace ExpressionParser {

namespace {

bool isLetterOrDigit(char c)
{
    return isAsciiLetter(c) || isAsciiDigit(c);
}

// N1: blanks go, except between double quotes (plain-text subscripts) and inside square brackets
// (the word forms keep their words apart until their own reader takes the blanks out).
std::string removeBlanks(const std::string& in)
{
    std::string out;
    out.reserve(in.size());
    bool quoted = false;
    int squareDepth = 0;
    for (char c : in) {
        if (c == '"') {
            quoted = !quoted;
        } else if (!quoted) {
            if (c == '[')
                ++squareDepth;
            else if (c == ']')
                --squareDepth;
        }
        if (c == ' ' && !quoted && squareDepth <= 0)
            continue;
        out += c;
    }
    return out;
}

// N2: "--" -> "+", pairwise from the left ("---" gives "+-").
std::string foldDoubleMinus(const std::string& in)
{
    std::string out;
    out.reserve(in.size());
    for (size_t i = 0; i < in.size(); ++i) {
        if (in[i] == '-' && i + 1 < in.size() && in[i + 1] == '-') {
            out += '+';
            ++i;
        } else {
            out += in[i];
        }
    }
    return out;
}

// N3 and N4: a run of "+" becomes one "+"; a "+" at the start or after "*", "/" or "^" goes.
std::string dropRedundantPlus(const std::string& in)
{
    std::string out;
    out.reserve(in.size());
    for (char c : in) {
        if (c == '+' && !out.empty() && out.back() == '+')
            continue;
        out += c;
    }
    std::string result;
    result.reserve(out.size());
    for (char c : out) {
        if (c == '+' && (result.empty() || std::strchr("*/^", result.back())))
            continue;
        result += c;
    }
    return result;
}

// N5: a number or a single letter right before "^" is put in parentheses, so that 2xy^2 raises
// only y and 23^2 the whole 23. A "^" among the first two characters stays as it is.
std::string groupPowerBases(const std::string& in)
{
    std::string out;
    out.reserve(in.size() + in.size() / 2);
    for (char c : in) {
        if (c == '^' && out.size() >= 2 && out.back() != ')') {
            const char before = out.back();
            if (isAsciiDigit(before)) {
                size_t start = out.size();
                while (start > 0 && (isAsciiDigit(out[start - 1]) || out[start - 1] == '.'))
                    --start;
                out.insert(start, 1, '(');
                out += ')';
            } else if (isAsciiLetter(before)) {
                out.insert(out.size() - 1, 1, '(');
                out += ')';
            }
        }
        out += c;
    }
    return out;
}

// N6: "2sin(x)" -> "2*sin(x)": a digit before a function call, with at least four characters
// after the digit.
std::string starBeforeCallAfterDigit(const std::string& in)
{
    std::string out;
    out.reserve(in.size() + in.size() / 4);
    for (size_t i = 0; i < in.size(); ++i) {
        out += in[i];
        if (isAsciiDigit(in[i]) && in.size() - i - 1 >= 4 && callPrefixLength(in, i + 1) > 0)
            out += '*';
    }
    return out;
}

// N7 and N9: ")(" -> ")*(", and ")" before a letter or digit gets a "*" too.
std::string starAfterClosingParenthesis(const std::string& in, bool beforeOpening)
{
    std::string out;
    out.reserve(in.size() + in.size() / 4);
    for (size_t i = 0; i < in.size(); ++i) {
        out += in[i];
        if (in[i] != ')' || i + 1 >= in.size())
            continue;
        const char next = in[i + 1];
        if (beforeOpening ? next == '(' : isLetterOrDigit(next))
            out += '*';
    }
    return out;
}

// N8: a letter or digit before "(" multiplies the group: x(y+1) -> x*(y+1), f(x) is f times x.
// A function call prefix is copied whole, so its "(" stays a call.
std::string starBeforeGroup(const std::string& in)
{
    std::string out;
    out.reserve(in.size() + in.size() / 4);
    size_t i = 0;
    while (i < in.size()) {
        const size_t prefix = callPrefixLength(in, i);
        if (prefix > 0) {
            out.append(in, i, prefix);
            i += prefix;
            continue;
        }
        out += in[i];
        if (i + 1 < in.size() && in[i + 1] == '(' && isLetterOrDigit(in[i]))
            out += '*';
        ++i;
    }
    return out;
}

// N10: a - b -> a+-b, so that a difference splits as a sum. A minus that opens the text or
// follows "(", "*", "+", "/" or "^" is a sign and stays alone.
std::string plusBeforeMinus(const std::string& in)
{
    std::string out;
    out.reserve(in.size() + in.size() / 4);
    for (char c : in) {
        if (c == '-' && !out.empty() && !std::strchr("(*+/^", out.back()))
            out += '+';
        out += c;
    }
    return out;
}

} // namespace

std::string normaliseTypedText(const char* text)
{
    // A step whose trigger character is missing would copy the text unchanged, so it is skipped;
    // most short texts need only a few of the steps.
    std::string t = text ? std::string(text) : std::string();
    const auto has = [&t](const char* characters) {
        return t.find_first_of(characters) != std::string::npos;
    };
    if (has(" "))
        t = removeBlanks(t);
    if (t.find("--") != std::string::npos)
        t = foldDoubleMinus(t);
    if (has("+"))
        t = dropRedundantPlus(t);
    if (has("^"))
        t = groupPowerBases(t);
    if (has("("))
        t = starBeforeCallAfterDigit(t);
    if (t.find(")(") != std::string::npos)
        t = starAfterClosingParenthesis(t, true);
    if (has("("))
        t = starBeforeGroup(t);
    if (has(")"))
        t = starAfterClosingParenthesis(t, false);
    if (has("-"))
        t = plusBeforeMinus(t);
    return t;
}

// a/-b -> a/(-b), where b runs to the next "+", "*" or "/" of its own bracket level: the sign
// negates the whole divisor, so 1/-(x+1) is 1/(-(x+1)) and 1/-x^2 is 1/(-(x^2)), never the
// quotient 1/-1 times the rest. Text in double quotes or square brackets is left alone.
void wrapNegatedDivisors(std::string& text)
{
    if (text.find("/-") == std::string::npos)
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
// belongs to the exponent alone.
void insertUnitFactorsAfterMinus(std::string& text)
{
    if (text.find('-') == std::string::npos)
        return;
    const size_t n = text.size();
    // nextOpen[i]: index of the first "(" at or after i; n when there is none. Found once, so
    // a text of many minus signs is not scanned again for each of them.
    std::vector<size_t> nextOpen(n + 1, n);
    for (size_t i = n; i-- > 0;)
        nextOpen[i] = text[i] == '(' ? i : nextOpen[i + 1];

    std::string out;
    out.reserve(n + n / 2);
    for (size_t i = 0; i < n; ++i) {
        out += text[i];
        if (text[i] != '-' || i + 1 >= n || (i > 0 && text[i - 1] == '^'))
            continue;
        const char next = text[i + 1];
        bool negatesCall = next == '(' || next == '[';
        if (!negatesCall) {
            const size_t open = nextOpen[i + 1];
            negatesCall = open < n && isFunctionName(text.data() + i + 1, open - i - 1);
        }
        if (negatesCall)
            out += "1*";
    }
    text.swap(out);
}

} // namespace ExpressionParser
