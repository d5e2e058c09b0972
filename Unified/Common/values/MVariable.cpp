// The symbol side of a variable factor: the named-symbol table and the texts that need nothing of
// the subscript. Everything that looks into the subscript is in MVariableSubscript.cpp.
#include "MVariable.h"

#include "Fonts.h"
#include "IntegerText.h"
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

bool isUnknownLetter(char symbol)
{
    return ((symbol >= 'a' && symbol <= 'z') || (symbol >= 'A' && symbol <= 'Z')) &&
           symbol != 'e' && symbol != 'i';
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

namespace {

// "^n" or, in LaTeX for anything but a single digit, "^{n}"; nothing for exponent 1. out must
// hold 24 bytes.
void writeExponentText(char* out, qint32 exponent, int format)
{
    out[0] = '\0';
    if (exponent == 1)
        return;
    out[0] = '^';
    if (format == 1 || (exponent >= 1 && exponent <= 9)) {
        IntegerText::writeDecimal(out + 1, exponent);
        return;
    }
    out[1] = '{';
    const int n = IntegerText::writeDecimal(out + 2, exponent);
    out[n + 2] = '}';
    out[n + 3] = '\0';
}

} // namespace

CString MVariable::exponentText(int format) const
{
    char buffer[24];
    writeExponentText(buffer, exponent, format);
    return CString(buffer);
}

CString MVariable::formatText(int format) const
{
    if (m_subscript)
        return symbolText(format) + subscriptText(format) + exponentText(format);
    CString text = symbolText(format);
    if (exponent != 1) {
        char buffer[24];
        writeExponentText(buffer, exponent, format);
        text += buffer;
    }
    return text;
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
