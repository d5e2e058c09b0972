#include "MathTextJoin.h"

#include "GreekKeywordList.h"
#include "StartupGlobals.h"
#include "TextHelpers.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Every AsciiMath symbol name. A join that would put one of them across the junction of two
// pieces gets a blank, so "s" and "in" never read as "sin".
const char* const kAsciiMathSymbols[] = {
    "alpha",
    "beta",
    "chi",
    "delta",
    "Delta",
    "epsi",
    "varepsilon",
    "eta",
    "gamma",
    "Gamma",
    "iota",
    "kappa",
    "lambda",
    "Lambda",
    "lamda",
    "Lamda",
    "mu",
    "nu",
    "omega",
    "Omega",
    "phi",
    "varphi",
    "Phi",
    "pi",
    "Pi",
    "psi",
    "Psi",
    "rho",
    "sigma",
    "Sigma",
    "tau",
    "theta",
    "vartheta",
    "Theta",
    "upsilon",
    "xi",
    "Xi",
    "zeta",
    "epsilon",
    "**",
    "***",
    "//",
    "\\\\",
    "setminus",
    "xx",
    "|><",
    "><|",
    "|><|",
    "-:",
    "divide",
    "o+",
    "ox",
    "o.",
    "sum",
    "prod",
    "^^",
    "^^^",
    "vv",
    "vvv",
    "nn",
    "nnn",
    "uu",
    "uuu",
    "cdot",
    "ast",
    "star",
    "backslash",
    "times",
    "ltimes",
    "rtimes",
    "bowtie",
    "div",
    "circ",
    "oplus",
    "otimes",
    "odot",
    "wedge",
    "bigwedge",
    "vee",
    "bigvee",
    "cap",
    "bigcap",
    "cup",
    "bigcup",
    "!=",
    ":=",
    "lt",
    "<=",
    "lt=",
    "gt",
    ">=",
    "gt=",
    "-<",
    "-lt",
    ">-",
    "-<=",
    ">-=",
    "in",
    "!in",
    "sub",
    "sup",
    "sube",
    "supe",
    "-=",
    "~=",
    "~~",
    "prop",
    "ne",
    "le",
    "leq",
    "ge",
    "geq",
    "prec",
    "succ",
    "preceq",
    "succeq",
    "notin",
    "subset",
    "supset",
    "subseteq",
    "supseteq",
    "equiv",
    "cong",
    "approx",
    "propto",
    "and",
    "or",
    "not",
    "=>",
    "if",
    "<=>",
    "AA",
    "EE",
    "_|_",
    "TT",
    "|--",
    "|==",
    "neg",
    "implies",
    "iff",
    "forall",
    "exists",
    "bot",
    "top",
    "vdash",
    "models",
    "(:",
    ":)",
    "<<",
    ">>",
    "{:",
    ":}",
    "langle",
    "rangle",
    "int",
    "dx",
    "dy",
    "dz",
    "dt",
    "oint",
    "del",
    "grad",
    "+-",
    "O/",
    "oo",
    "aleph",
    "...",
    ":.",
    ":'",
    "/_",
    "/_\\",
    "tilde",
    "\\ ",
    "frown",
    "quad",
    "qquad",
    "cdots",
    "vdots",
    "ddots",
    "diamond",
    "square",
    "|__",
    "__|",
    "|~",
    "~|",
    "CC",
    "NN",
    "QQ",
    "RR",
    "ZZ",
    "partial",
    "nabla",
    "pm",
    "emptyset",
    "infty",
    "ldots",
    "therefore",
    "because",
    "angle",
    "triangleprime",
    "lfloor",
    "rfloor",
    "lceiling",
    "rceiling",
    "lim",
    "Lim",
    "sin",
    "cos",
    "tan",
    "sinh",
    "cosh",
    "tanh",
    "cot",
    "sec",
    "csc",
    "arcsin",
    "arccos",
    "arctan",
    "coth",
    "sech",
    "csch",
    "exp",
    "abs",
    "norm",
    "floor",
    "ceil",
    "log",
    "ln",
    "det",
    "dim",
    "mod",
    "gcd",
    "lcm",
    "lub",
    "glb",
    "min",
    "max",
    "Sin",
    "Cos",
    "Tan",
    "Sinh",
    "Cosh",
    "Tanh",
    "Cot",
    "Sec",
    "Csc",
    "Arcsin",
    "Arccos",
    "Arctan",
    "Coth",
    "Sech",
    "Csch",
    "Abs",
    "Log",
    "Ln",
    "uarr",
    "darr",
    "rarr",
    "->",
    ">->",
    "->>",
    ">->>",
    "|->",
    "larr",
    "harr",
    "rArr",
    "lArr",
    "hArr",
    "uparrow",
    "downarrow",
    "rightarrow",
    "to",
    "rightarrowtail",
    "twoheadrightarrow",
    "twoheadrightarrowtail",
    "mapsto",
    "leftarrow",
    "leftrightarrow",
    "Rightarrow",
    "Leftarrow",
    "Leftrightarrow",
    "sqrt",
    "root",
    "frac",
    "stackrel",
    "overset",
    "underset",
    "hat",
    "bar",
    "vec",
    "dot",
    "ddot",
    "ul",
    "ubrace",
    "obrace",
    "text",
    "mbox",
    "color",
    "cancel",
    "bb",
    "mathbf",
    "sf",
    "mathsf",
    "bbb",
    "mathbb",
    "cc",
    "mathcal",
    "tt",
    "mathtt",
    "fr",
    "mathfrak",
    "overline",
    "underline",
    "underbrace",
    "overbrace",
};

// Names that AsciiMath treats as one unit on their own: the calculus symbols and the Greek letters.
const char* const kAsciiMathAtomicNames[] = {
    "int",      "dx",    "dy",      "dz",    "dt",     "oint",   "del",        "grad",
    "alpha",    "beta",  "chi",     "delta", "Delta",  "epsi",   "varepsilon", "eta",
    "gamma",    "Gamma", "iota",    "kappa", "lambda", "Lambda", "lamda",      "Lamda",
    "mu",       "nu",    "omega",   "Omega", "phi",    "varphi", "Phi",        "pi",
    "Pi",       "psi",   "Psi",     "rho",   "sigma",  "Sigma",  "tau",        "theta",
    "vartheta", "Theta", "upsilon", "xi",    "Xi",     "zeta",   "epsilon"};

// A longer name stands before its prefix, so the first match is the right one.
const char* const kAsciiMathUnaryNames[] = {
    "sqrt",   "sinh",   "sin",      "cosh",   "cos",      "tanh",      "tan",        "coth",
    "cot",    "sech",   "sec",      "csch",   "csc",      "arcsin",    "arccos",     "arctan",
    "exp",    "abs",    "norm",     "floor",  "ceil",     "log",       "ln",         "det",
    "gcd",    "lcm",    "hat",      "bar",    "vec",      "dot",       "ddot",       "ul",
    "ubrace", "obrace", "mathfrak", "cancel", "overline", "underline", "underbrace", "overbrace"};

const char* const kAsciiMathBinaryNames[] = {"root",     "frac",    "color",
                                             "stackrel", "overset", "underset"};

const char* const kLatexGreekNames[] = {
    "alpha",    "beta",   "gamma",   "delta",      "epsilon",  "zeta",    "eta",
    "theta",    "iota",   "kappa",   "lambda",     "mu",       "nu",      "xi",
    "omicron",  "pi",     "rho",     "sigma",      "tau",      "upsilon", "phi",
    "chi",      "psi",    "omega",   "varepsilon", "vartheta", "varpi",   "varrho",
    "varsigma", "varphi", "Gamma",   "Delta",      "Theta",    "Lambda",  "Xi",
    "Pi",       "Sigma",  "Upsilon", "Phi",        "Psi",      "Omega"};

const char* const kLatexSymbolNames[] = {"div",       "infty",        "cdots",        "times",
                                         "neq",       "triangle",     "angle",        "llbracket",
                                         "rrbracket", "llbracketstr", "rrbracketstr", "circledot"};

const char* const kLatexUnaryCommands[] = {"text",
                                           "sqrt",
                                           "hat",
                                           "acute",
                                           "bar",
                                           "dot",
                                           "breve",
                                           "check",
                                           "grave",
                                           "vec",
                                           "ddot",
                                           "tilde",
                                           "widetilde",
                                           "widehat",
                                           "overleftarrow",
                                           "overrightarrow",
                                           "overleftrightarrow",
                                           "overline",
                                           "underline",
                                           "overbrace",
                                           "underbrace",
                                           "overparen",
                                           "overarc",
                                           "textit"};

const char* const kLatexBinaryCommands[] = {"frac", "dfrac", "tfrac"};

// No table holds an empty name, so the first byte settles most comparisons.
template <size_t N> bool isOneOf(const char* const (&names)[N], const char* text, int length)
{
    if (length <= 0)
        return false;
    for (const char* name : names) {
        if (name[0] == text[0] && int(std::strlen(name)) == length &&
            std::strncmp(name, text, size_t(length)) == 0)
            return true;
    }
    return false;
}

template <size_t N> bool isOneOf(const char* const (&names)[N], const CString& text)
{
    return isOneOf(names, text.text(), text.length());
}

// The first name of the table the text starts with, or null.
template <size_t N> const char* firstPrefix(const char* const (&names)[N], const char* text)
{
    for (const char* name : names) {
        if (name[0] == text[0] && std::strncmp(text, name, std::strlen(name)) == 0)
            return name;
    }
    return nullptr;
}

const QStringList& asciiMathSymbolNames()
{
    static const QStringList names = [] {
        QStringList list;
        for (const char* name : kAsciiMathSymbols)
            list.append(QString::fromUtf8(name));
        std::stable_sort(list.begin(), list.end(),
                         [](const QString& a, const QString& b) { return a.size() < b.size(); });
        return list;
    }();
    return names;
}

// A control word ends the left piece: letters preceded by an odd run of backslashes.
bool endsInControlWord(const char* text, int length)
{
    int i = length - 1;
    while (i >= 0 && isAsciiLetter(text[i]))
        --i;
    if (i < 0 || text[i] != '\\')
        return false;
    int backslashes = 0;
    while (i >= 0 && text[i] == '\\') {
        ++backslashes;
        --i;
    }
    return backslashes % 2 == 1;
}

bool asciiMathNameStraddles(const CString& left, const CString& right)
{
    const QString joined = left.toQString() + right.toQString();
    const int d = left.toQString().size();
    const int n = joined.size();
    for (const QString& name : asciiMathSymbolNames()) {
        const int m = name.size();
        if (n < m)
            break;
        const int at = joined.indexOf(name, qMax(d - m + 1, 0));
        if (at >= 0 && at <= qMin(n - m, d - 1))
            return true;
    }
    return false;
}

// Bounds the junction window; no symbol name is longer.
constexpr int kLongestAsciiMathName = 32;

// The symbol names by first byte, so that a junction is tested against the few names that can
// start at each place near it.
struct AsciiMathNameIndex
{
    struct Name
    {
        const char* text;
        int length;
    };
    std::vector<Name> byFirstByte[128];
    int longest = 0;
};

const AsciiMathNameIndex& asciiMathNameIndex()
{
    static const AsciiMathNameIndex index = [] {
        AsciiMathNameIndex built;
        for (const char* name : kAsciiMathSymbols) {
            const int length = int(std::strlen(name));
            built.byFirstByte[static_cast<unsigned char>(name[0]) & 0x7F].push_back({name, length});
            built.longest = qMax(built.longest, length);
        }
        // Longest first, so that a scan stops at the first name too short to reach the junction.
        for (std::vector<AsciiMathNameIndex::Name>& names : built.byFirstByte) {
            std::stable_sort(names.begin(), names.end(),
                             [](const AsciiMathNameIndex::Name& a,
                                const AsciiMathNameIndex::Name& b) { return a.length > b.length; });
        }
        return built;
    }();
    return index;
}

bool isAsciiRange(const char* text, int length)
{
    for (int i = 0; i < length; ++i) {
        if (static_cast<unsigned char>(text[i]) >= 0x80)
            return false;
    }
    return true;
}

// A name straddles the junction when it starts in the left piece and ends in the right one, so
// only the last and first (longest name - 1) bytes of the pieces matter. Every name is ASCII; where
// those bytes are too they are matched directly, else the pieces are compared as decoded text.
bool asciiMathNameStraddles(const char* left, int leftLength, const char* right, int rightLength)
{
    const AsciiMathNameIndex& index = asciiMathNameIndex();
    const int reach = qMin(index.longest, kLongestAsciiMathName) - 1;
    const int leftTake = qMin(leftLength, reach);
    const int rightTake = qMin(rightLength, reach);
    const char* leftTail = left + leftLength - leftTake;
    if (!isAsciiRange(leftTail, leftTake) || !isAsciiRange(right, rightTake))
        return asciiMathNameStraddles(CString(left, leftLength), CString(right, rightLength));
    char window[2 * kLongestAsciiMathName];
    std::memcpy(window, leftTail, size_t(leftTake));
    std::memcpy(window + leftTake, right, size_t(rightTake));
    const int n = leftTake + rightTake;
    for (int s = 0; s < leftTake; ++s) {
        for (const AsciiMathNameIndex::Name& name :
             index.byFirstByte[static_cast<unsigned char>(window[s])]) {
            const int end = s + name.length;
            if (end <= leftTake)
                break;
            if (end > n)
                continue;
            int k = 1;
            while (k < name.length && window[s + k] == name.text[k])
                ++k;
            if (k == name.length)
                return true;
        }
    }
    return false;
}

bool isLatexNamedSymbol(const char* name, int length)
{
    return isOneOf(kLatexGreekNames, name, length) || isOneOf(kLatexSymbolNames, name, length);
}

int matchingBracket(const CString& text, int position)
{
    return findMatchingBracket(text.text(), position);
}

// Counts the TeX arguments at brace depth 0 after a command name; -1 for an unbalanced "}".
// text is NUL-terminated at length.
int countLatexItems(const char* text, int length, int from)
{
    int items = 0;
    int depth = 0;
    for (int i = from; i < length; ++i) {
        const char c = text[i];
        if (c == '{') {
            ++depth;
        } else if (c == '}') {
            if (--depth < 0)
                return -1;
            if (depth == 0)
                ++items;
        } else if (depth == 0 && c == '\\') {
            const char* rest = text + i + 1;
            const char* name = firstPrefix(kLatexGreekNames, rest);
            if (!name)
                name = firstPrefix(kLatexSymbolNames, rest);
            if (name) {
                ++items;
                i += int(std::strlen(name));
            }
        } else if (depth == 0 && c != ' ') {
            ++items;
        }
    }
    return items;
}

bool isAtomicSquareRoot(const char* text, int length)
{
    if (length < 6)
        return false;
    int position = 5;
    if (length >= 9 && text[position] == '[') {
        const int close = findMatchingBracket(text, position);
        if (close <= 0)
            return false;
        position = close + 1;
    }
    while (position < length && text[position] == ' ')
        ++position;
    if (position == length - 1)
        return isAsciiDigit(text[position]) || isAsciiLetter(text[position]);
    return position < length && text[position] == '{' &&
           findMatchingBracket(text, position) == length - 1;
}

bool isOneBraceGroup(const char* text, int length)
{
    return length >= 2 && text[0] == '{' && findMatchingBracket(text, 0) == length - 1;
}

// isAtomicLatex on a NUL-terminated text of that length.
bool isAtomicLatex(const char* text, int length)
{
    if (length == 1) {
        const char c = text[0];
        return isAsciiDigit(c) || isAsciiLetter(c) || c == '-' || c == '+';
    }
    if (isOneBraceGroup(text, length))
        return true;
    if (length < 2 || text[0] != '\\')
        return false;
    int nameEnd = 1;
    while (nameEnd < length && isAsciiLetter(text[nameEnd]))
        ++nameEnd;
    const char* name = text + 1;
    const int nameLength = nameEnd - 1;
    if (nameLength == 4 && std::strncmp(name, "sqrt", 4) == 0)
        return isAtomicSquareRoot(text, length);
    if (nameEnd == length)
        return isLatexNamedSymbol(name, nameLength);
    const int items = countLatexItems(text, length, nameEnd);
    if (items == 0)
        return isLatexNamedSymbol(name, nameLength);
    return (items == 1 && isOneOf(kLatexUnaryCommands, name, nameLength)) ||
           (items == 2 && isOneOf(kLatexBinaryCommands, name, nameLength));
}

// Whether braceLatexGroup leaves the NUL-terminated text as it is.
bool isLatexGroupAsItIs(const char* text, int length)
{
    if (isOneBraceGroup(text, length) || length < 2)
        return true;
    return text[0] == '\\' && isLatexNamedSymbol(text + 1, length - 1);
}

} // namespace

void buildAsciiMathSymbolList()
{
    asciiMathSymbolNames();
}

// AsciiMath: a blank between two numbers and where a symbol name would straddle the junction.
// LaTeX: a blank between a control word and a letter ("\alpha x", never "\alphax").
namespace {

// Both pieces non-empty.
bool joinNeedsBlank(int format, const char* left, int leftLength, const char* right,
                    int rightLength)
{
    if (format == MathLatex)
        return isAsciiLetter(right[0]) && endsInControlWord(left, leftLength);
    const char first = right[0];
    return (isAsciiDigit(left[leftLength - 1]) && (isAsciiDigit(first) || first == '.')) ||
           asciiMathNameStraddles(left, leftLength, right, rightLength);
}

bool joinNeedsBlank(int format, const CString& left, const CString& right)
{
    return joinNeedsBlank(format, left.text(), left.length(), right.text(), right.length());
}

} // namespace

CString& joinMathText(CString& out, int format, const CString& left, const CString& right)
{
    if (left.isEmpty() || right.isEmpty()) {
        CString result = left.isEmpty() ? right : left;
        out = std::move(result);
        return out;
    }
    const bool blank = joinNeedsBlank(format, left, right);
    CString result = blank ? left + ' ' + right : left + right;
    out = std::move(result);
    return out;
}

void appendMathText(CString& text, int format, const CString& right)
{
    if (right.isEmpty())
        return;
    if (&text == &right) {
        CString joined;
        text = joinMathText(joined, format, CString(text), right);
        return;
    }
    if (text.isEmpty()) {
        text = right;
        return;
    }
    if (joinNeedsBlank(format, text, right))
        text += ' ';
    text += right;
}

void joinAppendedPieceTested(CString& out, int format, int ownStart, int pieceStart)
{
    const int length = out.length();
    if (ownStart < 0 || pieceStart <= ownStart || pieceStart >= length)
        return;
    const char* text = out.text();
    if (joinNeedsBlank(format, text + ownStart, pieceStart - ownStart, text + pieceStart,
                       length - pieceStart))
        out.insert(pieceStart, ' ');
}

CString& joinMathText(CString& out, int format, const CString& a, const CString& b,
                      const CString& c)
{
    CString ab;
    joinMathText(ab, format, a, b);
    return joinMathText(out, format, ab, c);
}

CString& joinMathText(CString& out, int format, const CString& a, const CString& b,
                      const CString& c, const CString& d)
{
    CString abc;
    joinMathText(abc, format, a, b, c);
    return joinMathText(out, format, abc, d);
}

CString& joinMathText(CString& out, int format, const CString& a, const CString& b,
                      const CString& c, const CString& d, const CString& e)
{
    CString abcd;
    joinMathText(abcd, format, a, b, c, d);
    return joinMathText(out, format, abcd, e);
}

CString& joinMathText(CString& out, int format, const CString& a, const CString& b,
                      const CString& c, const CString& d, const CString& e, const CString& f)
{
    CString abcde;
    joinMathText(abcde, format, a, b, c, d, e);
    return joinMathText(out, format, abcde, f);
}

bool isOneBraceGroup(const CString& text)
{
    return isOneBraceGroup(text.text(), text.length());
}

bool isOneParenthesisGroup(const CString& text)
{
    return text.length() >= 2 && text.charAt(0) == '(' &&
           matchingBracket(text, 0) == text.length() - 1;
}

bool isAllAsciiLetters(const CString& text)
{
    if (text.isEmpty())
        return false;
    for (int i = 0; i < text.length(); ++i) {
        if (!isAsciiLetter(text.charAt(i)))
            return false;
    }
    return true;
}

// One character, one brace group, or a command with exactly the arguments it takes:
// "\frac12", "\sqrt{x+1}", "\pi" are atomic; "\sqrt x+1", "{a}{b}", "x^2" are not.
bool isAtomicLatex(const CString& text)
{
    return isAtomicLatex(text.text(), text.length());
}

bool isAtomicLatexTail(const CString& text, int from)
{
    from = qBound(0, from, text.length());
    return isAtomicLatex(text.text() + from, text.length() - from);
}

CString braceLatexGroup(const CString& text)
{
    if (isLatexGroupAsItIs(text.text(), text.length()))
        return text;
    return '{' + text + '}';
}

void braceLatexGroupTail(CString& text, int from)
{
    from = qBound(0, from, text.length());
    if (isLatexGroupAsItIs(text.text() + from, text.length() - from))
        return;
    text += '}';
    text.insert(from, '{');
}

CString latexIntegerArgument(quint32 value)
{
    CString out;
    // A negative value arrives as a large unsigned one and is written with its sign, in braces.
    if (value <= 9)
        out.format("%d", int(value));
    else
        out.format("{%d}", qint32(value));
    return out;
}

bool isNumberText(const CString& text, bool allowMinus)
{
    const int length = text.length();
    if (length == 0 || text.charAt(length - 1) == '.')
        return false;
    bool seenPoint = false;
    for (int i = 0; i < length; ++i) {
        const char c = text.charAt(i);
        if (c == '.' && !seenPoint)
            seenPoint = true;
        else if (!(isAsciiDigit(c) || (c == '-' && i == 0 && allowMinus)))
            return false;
    }
    return true;
}

int indexAtTopLevel(const CString& text, char c)
{
    int depth = 0;
    for (int i = 0; i < text.length(); ++i) {
        const char ch = text.charAt(i);
        if (ch == c && depth == 0)
            return i;
        if (ch == '(') {
            ++depth;
        } else if (ch == ')' && --depth < 0) {
            return -1;
        }
    }
    return -1;
}

bool isAtomicFunctionApplication(const CString& text)
{
    const char* name = firstPrefix(kAsciiMathUnaryNames, text.text());
    if (!name)
        return false;
    CString rest = text.mid(int(std::strlen(name)));
    rest.stripLeading(' ');
    if (rest.isEmpty())
        return false;
    if (rest.length() == 1)
        return rest.charAt(0) != '(' && rest.charAt(0) != ')';
    return isOneParenthesisGroup(rest) || isNumberText(rest, false) ||
           isAtomicFunctionApplication(rest);
}

// "x_1", "x^2", "x_1^2", "sin(x)", "dx" are units (where scripts are allowed); "2^3^4" and "x+1"
// are not. A superscript binds last: the base may carry a subscript, the exponent nothing.
bool isAtomicAsciiMath(const CString& text, int allowSubscript, int allowSuperscript)
{
    const int length = text.length();
    if (length == 1 && (isAsciiDigit(text.charAt(0)) || isAsciiLetter(text.charAt(0))))
        return true;
    if (length == 2 && text.charAt(0) == '-' &&
        (isAsciiDigit(text.charAt(1)) || isAsciiLetter(text.charAt(1))))
        return true;
    if (isNumberText(text, true))
        return true;

    const int caret = indexAtTopLevel(text, '^');
    if (caret >= 0) {
        if (!allowSuperscript)
            return false;
        return isAtomicAsciiMath(text.left(caret), allowSubscript, 1) &&
               isAtomicAsciiMath(text.mid(caret + 1), 0, 0);
    }
    const int underscore = indexAtTopLevel(text, '_');
    if (underscore >= 0) {
        if (!allowSubscript)
            return false;
        return isAtomicAsciiMath(text.left(underscore), 1, 1) &&
               isAtomicAsciiMath(text.mid(underscore + 1), 0, 1);
    }

    if (text.startsWith("text("))
        return text.indexOf(')', 5) == length - 1;
    if (isOneParenthesisGroup(text) || isOneOf(kAsciiMathAtomicNames, text) ||
        isAtomicFunctionApplication(text))
        return true;

    // Two-argument forms such as "frac(a)(b)" and "root(3)(x)".
    const char* name = firstPrefix(kAsciiMathBinaryNames, text.text());
    if (!name)
        return false;
    const int nameLength = int(std::strlen(name));
    if (nameLength >= length - 4 || text.charAt(nameLength) != '(')
        return false;
    const int second = matchingBracket(text, nameLength) + 1;
    if (second <= 1 || second >= length - 2 || text.charAt(second) != '(')
        return false;
    return matchingBracket(text, second) == length - 1;
}

CString escapeHtml(const CString& text)
{
    CString out = text;
    out.replace("&", "&amp;");
    out.replace("<", "&lt;");
    out.replace(">", "&gt;");
    out.replace('`', '\'');
    out.replace("\\(", "\\<!---->(");
    out.replace("\\)", "\\<!---->)");
    // Each pass removes at least one pair of blanks, so this ends.
    while (out.indexOf("  ") >= 0)
        out.replace("  ", " &nbsp;");
    return out;
}

bool plainTextFitsFormat(int format, const CString& text)
{
    if (format == MathLatex) {
        return text.indexOfAny("{}") < 0 && text.indexOf("\\(") < 0 && text.indexOf("\\)") < 0;
    }
    return text.indexOfAny("()") < 0;
}

CString plainTextAsMath(int format, const CString& text)
{
    const CString escaped = escapeHtml(text);
    if (format != MathLatex)
        return "text(" + escaped + ")";
    if (escaped.length() == 1) {
        // The blank keeps a letter from extending the command's name.
        return isAsciiLetter(escaped.charAt(0)) ? "\\text " + escaped : "\\text" + escaped;
    }
    return "\\text{" + escaped + "}";
}

CString relationSymbolText(int format, int relation)
{
    const bool latex = format == MathLatex;
    switch (relation) {
    case 40:
        return latex ? "\\lt" : "lt";
    case 50:
        return ">";
    case 60:
        return latex ? "\\le" : "lt=";
    case 70:
        return latex ? "\\ge" : ">=";
    case 100:
        return latex ? "\\ne" : "!=";
    default:
        return CString();
    }
}

CString pointNamesText(int format, const CString& names)
{
    if (names.isEmpty())
        return CString();
    if (isAllAsciiLetters(names)) {
        if (format == MathLatex)
            return names;
        CString joined;
        for (int i = 0; i < names.length(); ++i)
            joinMathText(joined, format, joined, CString(names.charAt(i)));
        return joined;
    }
    if (format != MathLatex || !plainTextFitsFormat(MathLatex, names))
        return CString();
    return "\\textit{" + escapeHtml(names) + "}";
}

void buildGreekKeywordList()
{
    // The AsciiMath names past the eight calculus symbols are its Greek letters.
    constexpr size_t kCalculusNames = 8;
    QStringList keywords;
    for (const char* name : kLatexGreekNames)
        keywords.append(QString::fromLatin1(name));
    for (size_t i = kCalculusNames; i < sizeof(kAsciiMathAtomicNames) / sizeof(char*); ++i)
        keywords.append(QString::fromLatin1(kAsciiMathAtomicNames[i]));
    std::sort(keywords.begin(), keywords.end());
    keywords.erase(std::unique(keywords.begin(), keywords.end()), keywords.end());
    setGreekKeywords(keywords);
}
