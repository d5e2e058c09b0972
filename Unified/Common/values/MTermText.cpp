// The compact typed form of a term (-3x, 2.5ab, 4PI, x_[n+1]): the reader and the writer.
#include "MTerm.h"

#include "MExpression.h"
#include "IntegerText.h"
#include "MMathObject.h"
#include "MathTextJoin.h"
#include "TextHelpers.h"

#include <QByteArray>

#include <charconv>
#include <cstring>
#include <optional>
#include <system_error>

namespace {

struct SymbolWord
{
    const char* word;
    char code;
};

// Tested in this order, case ignored; no word is a prefix of an earlier one.
const SymbolWord kSymbolWords[] = {
    {"pi", SymbolPi},
    {"theta", SymbolTheta},
    {"ellipsis", SymbolEllipsis},
    {"raisedellipsis", SymbolRaisedEllipsis},
    {"infinity", SymbolInfinity},
    {"ALPHA", SymbolAlpha},
    {"BETA", SymbolBeta},
    {"GAMMA", SymbolGamma},
    {"DELTA", SymbolDelta},
    {"EPSILON", SymbolEpsilon},
    {"ZETA", SymbolZeta},
    {"ETA", SymbolEta},
    {"IOTA", SymbolIota},
    {"KAPPA", SymbolKappa},
    {"LAMBDA", SymbolLambda},
    {"MU", SymbolMu},
    {"NU", SymbolNu},
    {"XI", SymbolXi},
    {"OMICRON", SymbolOmicron},
    {"RHO", SymbolRho},
    {"SIGMA", SymbolSigma},
    {"TAU", SymbolTau},
    {"UPSILON", SymbolUpsilon},
    {"PHI", SymbolPhi},
    {"CHI", SymbolChi},
    {"PSI", SymbolPsi},
    {"OMEGA", SymbolOmega},
    {"BLANK", SymbolBlank},
    {"DEGREES", SymbolDegrees},
    {"CAPDELTA", SymbolCapitalDelta},
};

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Whole numbers of at most this many digits are below 2^53 and exact as doubles.
constexpr int kExactDigits = 15;

char asciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

// Whether word (ASCII letters) opens text, case ignored.
bool startsWithWord(const char* text, const char* word)
{
    for (int i = 0; word[i] != '\0'; ++i) {
        if (text[i] == '\0' || asciiLower(text[i]) != asciiLower(word[i]))
            return false;
    }
    return true;
}

// The subscript holder of an expression typed in the subscript.
MMathObject* expressionSubscript(const CString& text)
{
    return new MMathObject(MExpression(text.text()));
}

// Whether the reader would take the start of text for a named-symbol word.
bool readsAsSymbolWord(const char* text)
{
    MVariable word;
    int length = 0;
    return MTerm::matchSymbolName(text, word, length) && !isAsciiLetter(text[length]);
}

bool isPlainLetter(const MVariable& factor, char letter)
{
    return factor.symbol == letter && factor.exponent == 1;
}

// One factor without a subscript as MVariable::formatText writes it: the symbol, then "^n", or
// "^{n}" in LaTeX for anything but a single digit; nothing for exponent 1.
void appendPlainFactorText(CString& out, const MVariable& factor, int format)
{
    const char symbol = factor.symbol;
    // A letter is never a named-symbol code, so most factors skip that test.
    const bool letter = (symbol >= 'a' && symbol <= 'z') || (symbol >= 'A' && symbol <= 'Z');
    if (letter) {
        out += symbol;
    } else if (symbol == SymbolPi) {
        // By far the commonest named symbol: symbolText's words, appended without a string of
        // their own.
        if (format == 1)
            out += "pi";
        else
            out += "\\pi";
    } else if (!factor.isNamedSymbol()) {
        out += symbol;
    } else {
        out += factor.symbolText(format);
    }
    if (factor.exponent == 1)
        return;
    if (factor.exponent >= 2 && factor.exponent <= 9) {
        out += '^';
        out += char('0' + factor.exponent);
        return;
    }
    char buffer[24];
    int n = 0;
    buffer[n++] = '^';
    const bool braced = format != 1 && !(factor.exponent >= 1 && factor.exponent <= 9);
    if (braced)
        buffer[n++] = '{';
    n += IntegerText::writeDecimal(buffer + n, factor.exponent);
    if (braced)
        buffer[n++] = '}';
    buffer[n] = '\0';
    out += buffer;
}

// The factors as MVariableList::formatText joins them, written in place. A subscript is written
// by the list itself.
void appendFactorsText(CString& out, const MVariableList& factors, int format)
{
    const int count = factors.count();
    for (int i = 0; i < count; ++i) {
        if (factors.at(i).subscript()) {
            out += factors.formatText(format);
            return;
        }
    }
    const int own = out.length();
    bool afterPlainD = false;
    // In LaTeX a blank is only ever due after a control word, and one needs a backslash: while
    // every symbol so far was a letter, the factors' own text holds none.
    bool onlyLetters = true;
    for (int i = 0; i < count; ++i) {
        const MVariable& factor = factors.at(i);
        const int pieceStart = out.length();
        appendPlainFactorText(out, factor, format);
        if (format == MathLatex) {
            if (!onlyLetters)
                joinAppendedPiece(out, format, own, pieceStart);
            onlyLetters = onlyLetters && isLetter(factor.symbol);
            continue;
        }
        // dx, dy, dz and dt stay one AsciiMath symbol.
        const bool differential = format == 1 && afterPlainD &&
                                  (isPlainLetter(factor, 't') || isPlainLetter(factor, 'x') ||
                                   isPlainLetter(factor, 'y') || isPlainLetter(factor, 'z'));
        if (!differential)
            joinAppendedPiece(out, format, own, pieceStart);
        afterPlainD = isPlainLetter(factor, 'd');
    }
}

} // namespace

// coefficient text + factors text, joined so the two cannot run together (MTerm::formatText).
void appendTermText(CString& out, const MTerm& term, int format, int noSign, int hideOne)
{
    const MVariableList& factors = term.variables();
    const int factorCount = factors.count();
    // factors.isSingleFactor(SymbolDegrees, 1), read in place: a lone degree sign keeps its 1.
    const bool degreesAlone = factorCount == 1 && factors.at(0).symbol == SymbolDegrees &&
                              factors.at(0).exponent == 1;
    const bool hideUnit = hideOne || (factorCount > 0 && !degreesAlone);
    const int own = out.length();
    appendNumberText(out, term.coefficient(), format, noSign != 0, hideUnit);
    if (factorCount == 0)
        return;
    const int factorsStart = out.length();
    appendFactorsText(out, factors, format);
    joinAppendedPiece(out, format, own, factorsStart);
}

bool MTerm::matchSymbolName(const char* text, MVariable& out, int& length)
{
    // Every word has at least two letters.
    if (text == nullptr || !isLetter(text[0]) || !isLetter(text[1]))
        return false;
    for (const SymbolWord& entry : kSymbolWords) {
        if (startsWithWord(text, entry.word)) {
            out = MVariable(entry.code, 1);
            length = int(std::strlen(entry.word));
            return true;
        }
    }
    return false;
}

// subscript := end | letter (none) | digits | '_' end (none) | "_[" expr ']' | '_"' text '"'
//            | '_' expr-to-end | other (none, the caller decides)
bool MTerm::parseSubscript(const CString& text, int& position, MVariable& factor)
{
    const int length = text.length();
    // A symbol ends inside the text; past its end nothing can follow.
    if (position < 0)
        return false;
    if (position >= length - 1)
        return true;
    const int next = position + 1;
    if (isAsciiLetter(text.charAt(next)))
        return true;
    const char c = text.charAt(next);
    if (isAsciiDigit(c)) {
        int end = next;
        while (end < length && isAsciiDigit(text.charAt(end)))
            ++end;
        factor.setSubscript(expressionSubscript(text.mid(next, end - next)));
        position = end - 1;
        return true;
    }
    if (c != '_')
        return true;
    if (next + 1 >= length)
        return true;
    const char opener = text.charAt(next + 1);
    if (opener == '[') {
        if (next + 2 >= length)
            return false;
        const int close = findMatchingBracket(text.text(), next + 1);
        if (close <= 0)
            return false;
        factor.setSubscript(expressionSubscript(text.mid(next + 2, close - next - 2)));
        position = close;
        return true;
    }
    if (opener == '"') {
        const int close = text.indexOf('"', next + 2);
        if (close < 0)
            return false;
        factor.setSubscript(new MMathObject(text.mid(next + 2, close - next - 2)));
        position = close;
        return true;
    }
    factor.setSubscript(expressionSubscript(text.mid(next + 1)));
    position = length - 1;
    return true;
}

// term := '-'? digits? ('.' digits)? (symbol-word subscript? rest-ignored | (letter subscript)*)
bool MTerm::parse(const char* text)
{
    m_state = NotSimplified;
    m_extentValid = 0;
    m_variables.clear();
    if (text == nullptr || text[0] == '\0')
        return false;
    // The text is read up to its terminating zero, which no test below takes for a digit, a point
    // or a letter, so it is never measured. The subscript reader takes the whole text as a
    // CString; most factors have no subscript (the end or a letter follows them), so the copy is
    // made only for one that may.
    std::optional<CString> source;
    const auto whole = [&source, text]() -> const CString& {
        if (!source)
            source.emplace(text);
        return *source;
    };
    int p = 0;
    const bool negative = text[0] == '-';
    if (negative)
        ++p;

    // The digits are converted as one number, correctly rounded and independent of the locale,
    // so that a decimal written by inputText reads back as the same double. A whole number of at
    // most 15 digits is exact as a double, so it is summed up directly.
    const int numberStart = p;
    bool anyDigit = false;
    while (isDigit(text[p])) {
        anyDigit = true;
        ++p;
    }
    const int integerEnd = p;
    if (text[p] == '.') {
        ++p;
        while (isDigit(text[p])) {
            anyDigit = true;
            ++p;
        }
    }
    double value = 0.0;
    if (anyDigit && p == integerEnd && p - numberStart <= kExactDigits) {
        qint64 digits = 0;
        for (int i = numberStart; i < p; ++i)
            digits = digits * 10 + (text[i] - '0');
        value = double(digits);
    } else if (anyDigit) {
        // from_chars rounds correctly as the Qt reader does, without a byte array per number;
        // a point with no digits after it is left out. A number out of the double range keeps
        // the Qt reader's answer.
        const char* numberEnd = text + p;
        if (numberEnd[-1] == '.')
            --numberEnd;
        const std::from_chars_result read = std::from_chars(text + numberStart, numberEnd, value);
        if (read.ec != std::errc() || read.ptr != numberEnd) {
            QByteArray number(text + numberStart, int(numberEnd - text) - numberStart);
            if (number.startsWith('.'))
                number.prepend('0');
            value = number.toDouble();
        }
    }
    // Both are in lowest terms as made (a double is normalised at once), so reducing would
    // change nothing.
    m_coefficient = anyDigit ? MNumber(value) : MNumber(1);
    if (negative)
        m_coefficient.negate();
    if (text[p] == '\0')
        return true;

    MVariable word;
    int wordLength = 0;
    if (matchSymbolName(text + p, word, wordLength) && !isLetter(text[p + wordLength])) {
        int end = p + wordLength - 1;
        if (text[end + 1] == '\0' || parseSubscript(whole(), end, word)) {
            // Whatever follows a symbol word and its subscript is not read.
            m_variables.append(word);
            return true;
        }
    }

    while (text[p] != '\0') {
        const char c = text[p];
        if (!isLetter(c))
            return false;
        MVariable factor(c, 1);
        int end = p;
        if (text[end + 1] != '\0' && !isLetter(text[end + 1]) &&
            !parseSubscript(whole(), end, factor))
            return false;
        m_variables.append(factor);
        p = end + 1;
    }
    return true;
}

// Coefficient 1 is left out before factors, -1 written "-"; then the factors' typed form.
CString MTerm::inputText() const
{
    const bool hasFactors = m_variables.count() > 0;
    CString out;
    if (m_coefficient.kind() == MNumber::KindInteger && m_coefficient.isReal()) {
        // Most coefficients: the digits written at once.
        const qint32 value = m_coefficient.integer();
        if (value == 1 || value == -1) {
            out = value == 1 ? (hasFactors ? "" : "1") : (hasFactors ? "-" : "-1");
        } else {
            char digits[24];
            IntegerText::writeDecimal(digits, value);
            out = digits;
        }
    } else if (m_coefficient.isEqual(MNumber(1))) {
        out = hasFactors ? "" : "1";
    } else if (m_coefficient.isEqual(MNumber(-1))) {
        out = hasFactors ? "-" : "-1";
    } else {
        out = m_coefficient.inputText();
    }
    if (!hasFactors)
        return out;

    CString factors = m_variables.inputText();
    bool powers = false;
    for (int i = 0; i < m_variables.count(); ++i) {
        const int exponent = m_variables.factorAt(i).exponent;
        powers = powers || !MVariableList::isWrittenAsRepeatedFactors(exponent);
    }
    if (powers) {
        // (3*x*(y)^12): the powers are operators to the parser, so the term is one bracketed
        // product, whatever surrounds it.
        if (out == "-")
            out = "-1";
        return "(" + (out.isEmpty() ? CString() : out + "*") + factors + ")";
    }
    const MVariable first = m_variables.factorAt(0);
    // Every symbol word has at least two letters.
    if (!first.isNamedSymbol() && factors.length() >= 2 && readsAsSymbolWord(factors.text())) {
        // Plain letters that spell a symbol word ("mu" for m*u) are split so that they are not
        // read back as the Greek letter.
        factors.insert(1, '*');
    } else if (first.isNamedSymbol() && out.endsWith("i")) {
        // "2iPI" would be read as the letters i, P and I.
        out += '*';
    }
    out += factors;
    return out;
}
