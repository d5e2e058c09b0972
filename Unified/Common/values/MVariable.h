// One factor of a term's variable part: a letter or a named symbol, an integer power and an
// optional subscript.
#pragma once

#include "CString.h"

#include <QString>

#include <cstddef>

class CArchive;
class MMathObject;

// The thirty named symbols a factor can stand for instead of a letter. The codes are stored in
// files, so they never change.
enum MNamedSymbol : char
{
    SymbolPi = 1,
    SymbolTheta = 2,
    SymbolInfinity = 3,
    SymbolAlpha = 4,
    SymbolBeta = 5,
    SymbolGamma = 6,
    SymbolDelta = 7,
    SymbolEpsilon = 8,
    SymbolZeta = 9,
    SymbolEta = 10,
    SymbolIota = 11,
    SymbolKappa = 12,
    SymbolLambda = 13,
    SymbolMu = 14,
    SymbolNu = 15,
    SymbolXi = 16,
    SymbolOmicron = 17,
    SymbolRho = 18,
    SymbolSigma = 19,
    SymbolTau = 20,
    SymbolUpsilon = 21,
    SymbolPhi = 22,
    SymbolChi = 23,
    SymbolPsi = 24,
    SymbolOmega = 25,
    SymbolBlank = 26,
    SymbolDegrees = 27,
    SymbolEllipsis = 28,
    SymbolRaisedEllipsis = 29,
    SymbolCapitalDelta = 30
};

// A plain record (no virtual functions) kept by value in MVariableList arrays and in vector
// variables. `symbol` is a letter's character code or an MNamedSymbol code; `exponent` is 1 for
// a plain factor, and 0 marks a factor that combining removes. The subscript is any math content
// (usually an expression such as n+1, sometimes plain text); the record owns it, copies copy it
// deeply and a moved-from record keeps none. For this record 'e' and 'i' are ordinary letters;
// lists and terms give them their meaning.
class MVariable
{
public:
    // Factors are copied with every term and nearly all of them have no subscript: the life
    // cycle is inline and leaves the subscript work to out-of-line helpers.
    MVariable() : symbol(0), exponent(0), m_subscript(nullptr) {}
    // Takes ownership of subscript, which may be null.
    MVariable(char symbol, int exponent, MMathObject* subscript = nullptr)
        : symbol(symbol), exponent(exponent), m_subscript(subscript)
    {
    }
    MVariable(const MVariable& other)
        : symbol(other.symbol), exponent(other.exponent),
          m_subscript(other.m_subscript ? copiedSubscript(other.m_subscript) : nullptr)
    {
    }
    MVariable(MVariable&& other) noexcept
        : symbol(other.symbol), exponent(other.exponent), m_subscript(other.m_subscript)
    {
        other.m_subscript = nullptr;
    }
    MVariable& operator=(const MVariable& other)
    {
        if (!m_subscript && !other.m_subscript) {
            symbol = other.symbol;
            exponent = other.exponent;
            return *this;
        }
        return assignWithSubscript(other);
    }
    MVariable& operator=(MVariable&& other) noexcept
    {
        if (!m_subscript && !other.m_subscript) {
            symbol = other.symbol;
            exponent = other.exponent;
            return *this;
        }
        return moveWithSubscript(other);
    }
    ~MVariable()
    {
        if (m_subscript)
            deleteSubscript(m_subscript);
    }

    // Factor arrays are copied with every term: they come from a per-thread pool of freed
    // blocks (SmallBlockPool.h).
    static void* operator new[](std::size_t size);
    static void operator delete[](void* block, std::size_t size) noexcept;

    char symbol;
    qint32 exponent;

    MMathObject* subscript() const { return m_subscript; }
    // Deletes the old subscript and takes ownership of the new one (null allowed).
    void setSubscript(MMathObject* subscript);

    bool isNamedSymbol() const;
    bool subscriptContainsKind(int kind) const;
    // Whether formatText can be written in the format (0 LaTeX, 1 AsciiMath) without "ERROR".
    bool hasText(int format) const;
    // Whether the factor sets within one plain text line: exponent 1, and a subscript without
    // tall parts or descenders.
    bool isFlat() const;
    int maxDigits() const;
    int maxDecimalPlaces() const;

    CString debugText() const;
    // The string drawn for the symbol (a "Symbol" font code for Greek letters).
    QString displayText() const;
    CString symbolText(int format) const;
    CString subscriptText(int format) const;
    CString exponentText(int format) const;
    CString formatText(int format) const;
    // The subscript in the typed input syntax: "2" for a small integer, "_n" for a simple
    // expression, _"text" for plain text; empty when none of these fits.
    CString shortSubscriptInputText() const;
    // The short form when there is one, otherwise any input text the subscript has.
    CString subscriptInputText() const;

    // Moves a leading factor -1 of a product in an expression subscript onto the next factor;
    // whether anything changed.
    bool foldSubscriptSigns();

private:
    static MMathObject* copiedSubscript(const MMathObject* subscript);
    static void deleteSubscript(MMathObject* subscript) noexcept;
    MVariable& assignWithSubscript(const MVariable& other);
    MVariable& moveWithSubscript(MVariable& other) noexcept;

    MMathObject* m_subscript;
};

// Same symbol and equal subscripts (both absent, or equal in value); exponents are not compared.
bool operator==(const MVariable& a, const MVariable& b);

// Only the low 8 bits count, so a sign-extended char passes as well.
bool isNamedSymbolCode(int code);
// An ASCII letter that stands for an unknown: any but e and i, which the engine reads as numbers.
bool isUnknownLetter(char symbol);
// "PI", "THETA", ... for the named codes; "?" for anything else.
CString namedSymbolWord(int code);

// int32 version 1, int8 symbol, int32 exponent, int32 subscript flag (1 or 0), then the subscript
// in its own form (MMathObject::serialize, no class tag).
CArchive& operator<<(CArchive& ar, const MVariable& factor);
// Clears the record first. A newer version throws the future-version exception; an archive fault
// inside the subscript leaves the record owning what was read of it. An exponent beyond
// kMaxStoredExponent in size is a damaged record (the archive fault).
CArchive& operator>>(CArchive& ar, MVariable& factor);

// The largest exponent size a stored factor may carry: the product of two such exponents still
// fits 31 bits, so the term algebra cannot overflow on what it loads.
constexpr qint32 kMaxStoredExponent = 46340;
// Raises the archive fault for an exponent beyond the stored bound.
void checkStoredExponent(qint32 exponent);
