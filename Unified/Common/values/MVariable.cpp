// The symbol side of a variable factor: the named-symbol table and the texts that need nothing of
// the subscript. Everything that looks into the subscript is in MVariableSubscript.cpp.
#include "MVariable.h"

#include "Fonts.h"
#include "SmallBlockPool.h"

namespace {

struct NamedSymbol
{
    const char* word; // debug text and typed input syntax
    const char* asciiMath;
    const char* latex;
    int drawnCode;         // symbolText code; 0 when drawnText is used instead
    const char* drawnText; // UTF-8
};

// Indexed by code - 1. Codes 4 to 25 are the small Greek letters in alphabetical order without pi
// and theta, drawn as symbolText(48 + code).
const NamedSymbol kNamedSymbols[30] = {
    {"PI", "pi", "\\pi", 48, nullptr},
    {"THETA", "theta", "\\theta", 50, nullptr},
    {"INFINITY", "oo", "\\infty", 51, nullptr},
    {"ALPHA", "alpha", "\\alpha", 52, nullptr},
    {"BETA", "beta", "\\beta", 53, nullptr},
    {"GAMMA", "gamma", "\\gamma", 54, nullptr},
    {"DELTA", "delta", "\\delta", 55, nullptr},
    {"EPSILON", "epsilon", "\\epsilon", 56, nullptr},
    {"ZETA", "zeta", "\\zeta", 57, nullptr},
    {"ETA", "eta", "\\eta", 58, nullptr},
    {"IOTA", "iota", "\\iota", 59, nullptr},
    {"KAPPA", "kappa", "\\kappa", 60, nullptr},
    {"LAMBDA", "lambda", "\\lambda", 61, nullptr},
    {"MU", "mu", "\\mu", 62, nullptr},
    {"NU", "nu", "\\nu", 63, nullptr},
    {"XI", "xi", "\\xi", 64, nullptr},
    {"OMICRON", "o", "o", 65, nullptr},
    {"RHO", "rho", "\\rho", 66, nullptr},
    {"SIGMA", "sigma", "\\sigma", 67, nullptr},
    {"TAU", "tau", "\\tau", 68, nullptr},
    {"UPSILON", "upsilon", "\\upsilon", 69, nullptr},
    {"PHI", "phi", "\\phi", 70, nullptr},
    {"CHI", "chi", "\\chi", 71, nullptr},
    {"PSI", "psi", "\\psi", 72, nullptr},
    {"OMEGA", "omega", "\\omega", 73, nullptr},
    {"BLANK", "text(__)", "\\text{__}", 0, "__"},
    // The degree sign is kept as its two UTF-8 bytes.
    {"DEGREES", "\xC2\xB0", "\xC2\xB0", 0, "\xC2\xB0"},
    {"ELLIPSIS", "...", "\\ldots", 75, nullptr},
    {"RAISEDELLIPSIS", "cdots", "\\cdots", 75, nullptr},
    {"CAPDELTA", "Delta", "\\Delta", 80, nullptr},
};

const NamedSymbol* namedSymbol(int code)
{
    return isNamedSymbolCode(code) ? &kNamedSymbols[(code & 0xFF) - 1] : nullptr;
}

} // namespace

bool isNamedSymbolCode(int code)
{
    const int low = code & 0xFF;
    return low >= 1 && low <= 30;
}

CString namedSymbolWord(int code)
{
    const NamedSymbol* entry = namedSymbol(code);
    return CString(entry ? entry->word : "?");
}

void* MVariable::operator new[](std::size_t size)
{
    return SmallBlockPool::take(size);
}

void MVariable::operator delete[](void* block, std::size_t size) noexcept
{
    SmallBlockPool::giveBack(block, size);
}

MVariable::MVariable() : symbol(0), exponent(0), m_subscript(nullptr) {}

MVariable::MVariable(char symbol, int exponent, MMathObject* subscript)
    : symbol(symbol), exponent(exponent), m_subscript(subscript)
{
}

MVariable::MVariable(MVariable&& other) noexcept
    : symbol(other.symbol), exponent(other.exponent), m_subscript(other.m_subscript)
{
    other.m_subscript = nullptr;
}

bool MVariable::isNamedSymbol() const
{
    return isNamedSymbolCode(symbol);
}

CString MVariable::symbolText(int format) const
{
    if (const NamedSymbol* entry = namedSymbol(symbol))
        return CString(format == 1 ? entry->asciiMath : entry->latex);
    return CString(symbol);
}

CString MVariable::exponentText(int format) const
{
    CString text;
    if (exponent == 1)
        return text;
    // LaTeX needs braces around anything but a single digit.
    if (format == 1 || (exponent >= 1 && exponent <= 9))
        text.format("^%li", long(exponent));
    else
        text.format("^{%li}", long(exponent));
    return text;
}

CString MVariable::formatText(int format) const
{
    return symbolText(format) + subscriptText(format) + exponentText(format);
}

QString MVariable::displayText() const
{
    if (const NamedSymbol* entry = namedSymbol(symbol)) {
        if (entry->drawnText)
            return QString::fromUtf8(entry->drawnText);
        return ::symbolText(entry->drawnCode);
    }
    return QStringLiteral("%1").arg(QChar::fromLatin1(symbol));
}
