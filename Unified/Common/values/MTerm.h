// The monomial at every leaf of an expression tree: an exact coefficient times a product of
// variable factors (letters, named symbols, powers and subscripts).
#pragma once

#include "CString.h"
#include "MExtent.h"
#include "MNumber.h"
#include "MPrintable.h"
#include "MVariable.h"
#include "MVariableList.h"
#include "SimplifyOperations.h"

#include <QtGlobal>

#include <utility>

class CArchive;
class MExpression;
class MSimplifyOptions;
class QFont;
class QPainter;

// Every number, letter, named symbol, imaginary unit and power of a letter that a worksheet shows
// passes through a term. It owns its coefficient (MNumber) and its factor list (MVariableList),
// and through the factors their subscript objects; copies are deep, moves take the factor array
// over. A term is either simplified (state 40: coefficient reduced, like factors merged, no
// factor 'i', no factors on a zero coefficient) and then trusted by equality and simplify, or
// not yet simplified (45). Typesetting fills an extent cache that copies carry along and every
// change drops. The expression engine holds one in each term leaf, builds leaves from the typed
// form (MTermText.cpp) and does its monomial algebra here (MTermAlgebra.cpp); saved through
// CArchive inside expression records. A term belongs to the thread that built it.
class MTerm : public MPrintable
{
public:
    enum State : qint32
    {
        Simplified = 40,
        NotSimplified = 45
    };

    // ---- Construction (MTerm.cpp) ----

    // The integer 0, simplified.
    MTerm() : m_coefficient(0) {}
    // The integer constant, simplified.
    explicit MTerm(int value);
    // The constant; simplified only when the number is of integer kind.
    explicit MTerm(const MNumber& coefficient);
    // 1 times a copy of the factor, not simplified.
    explicit MTerm(const MVariable& factor);
    // Simplified when the coefficient is an integer and the factor a plain positive power of a
    // symbol other than 'i'; otherwise not simplified.
    MTerm(const MNumber& coefficient, const MVariable& factor);
    // letter^exponent for 'a'..'z' and 'A'..'Z' except 'i'; any other character gives the zero
    // term. Simplified.
    MTerm(char letter, int exponent);
    // coefficient * symbol^exponent for a named-symbol code 1..30 (low 8 bits); any other code
    // gives the zero term. Simplified.
    MTerm(int symbolCode, int exponent, int coefficient);
    // The typed form (parse); a text that does not parse gives the zero term.
    explicit MTerm(const char* text);

    MTerm(const MTerm& other)
        : MPrintable(other), m_coefficient(other.m_coefficient), m_variables(other.m_variables),
          m_state(other.m_state), m_extentValid(other.m_extentValid), m_extent(other.m_extent)
    {
    }
    MTerm(MTerm&& other) noexcept
        : MPrintable(other), m_coefficient(other.m_coefficient),
          m_variables(std::move(other.m_variables)), m_state(other.m_state),
          m_extentValid(other.m_extentValid), m_extent(other.m_extent)
    {
    }
    MTerm& operator=(const MTerm& other);
    MTerm& operator=(MTerm&& other) noexcept
    {
        if (this == &other)
            return *this;
        m_coefficient = other.m_coefficient;
        m_variables = std::move(other.m_variables);
        m_state = other.m_state;
        m_extentValid = other.m_extentValid;
        m_extent = other.m_extent;
        return *this;
    }
    // Inline: every expression node holds a term, so this runs with every node dropped.
    ~MTerm() override = default;

    // ---- Fields ----

    const MVariableList& variables() const { return m_variables; }
    // The factor list after merging like factors, read in place.
    const MVariableList& combinedVariables() const { return combined(); }
    qint32 state() const { return m_state; }
    bool isSimplified() const { return m_state == Simplified; }
    bool hasCachedExtent() const { return m_extentValid != 0; }

    // ---- Queries and small edits (MTerm.cpp) ----
    // Queries said to combine first merge like factors of the list (and simplify expression
    // subscripts): that keeps the value, so they are const.

    // A reference into the term: it changes with the term.
    const MNumber& coefficient() const { return m_coefficient; }
    void setCoefficient(const MNumber& coefficient);
    // The coefficient becomes 1 with its imaginary flag kept: 3i*x becomes i*x.
    void setUnitCoefficient();
    // Flips the coefficient's sign in place; nothing else changes.
    void negate();
    // Only the real coefficient stays: no factors, imaginary flag cleared, not simplified.
    void dropVariables();

    // The factor with that symbol and no subscript, after combining; 0 when absent.
    int exponentOf(char symbol) const;
    // Without combining.
    bool containsSymbol(char symbol) const;
    // Sets the exponent of the factor with that symbol and no subscript (0 removes it, an absent
    // factor is appended); false only when the factor is absent and the exponent 0.
    bool setExponent(char symbol, int exponent);
    // The same for a full factor record (symbol and subscript must match); the extent stays.
    bool setFactor(const MVariable& factor);

    int degree(int ignoreE = 0) const;
    int variableCount(int ignoreE = 0, int ignorePi = 0) const;
    bool isConstant(int ignorePi = 0, int ignoreE = 0) const;
    // The symbols of the combined list in order, then a NUL; out holds count + 1 bytes.
    void symbols(int& count, char* out) const;
    // Copies of the combined factors (null when there are none), exponents set to 1 unless
    // keepExponents; the caller deletes the array with delete[].
    MVariable* factorArray(int& count, int keepExponents) const;
    // The factor with the largest positive exponent, the first on ties ('e' without subscript
    // skipped when asked); symbol 0, or false, when there is none.
    char leadingSymbol(int ignoreE = 0) const;
    bool leadingFactor(MVariable& out, int ignoreE = 0) const;
    // Factors plus 1 for a coefficient other than 1; never below 1.
    int factorCount() const;
    bool hasVariablePart(int countImaginary) const;
    // Judged on a simplified copy while the term is not simplified.
    bool isImaginary() const;
    // Real, and unless allowPiE without a positive power of pi or e.
    bool isRational(int allowPiE) const;
    // Simplifies (604), then: real coefficient >= 0 and every exponent even.
    bool isNonNegative();
    bool isInteger(int value) const;
    bool isIntegerConstant() const;
    // A real integer constant without factors, judged on the reduced coefficient.
    bool getInteger(int& out) const;
    bool isFlat() const;
    bool hasTallOperator() const;
    bool subscriptsContainKind(int kind) const;
    // Digits shown: the subscripts', and the coefficient's unless the coefficient is not written
    // (1, -1, i or -i before factors, or an imaginary unit alone).
    int maxDigits() const override;
    int maxDecimalPlaces() const override;
    // The larger of |coefficient| and the largest positive exponent.
    void maxMagnitude(double& out) const;
    // 32-bit fingerprint of the value: the coefficient's hash raised to the rotated product of
    // (2 * exponent + 51) over the factors, modulo 2^32 - 5.
    quint32 hashValue() const;
    void invalidateExtent() const { m_extentValid = 0; }
    // State 40 for a non-zero flag, else 45; answers whether any factor has a subscript.
    bool setSimplified(int flag);

    // Coefficient reduced, like factors merged (subscripts simplified with 604), powers of 'i'
    // folded into the coefficient. Does nothing on a simplified term, which is inline: nearly
    // every term asked is simplified already.
    void simplify(int operation = kSimplifySimplest)
    {
        if (m_state != Simplified)
            simplifyNow(operation);
    }

    // ---- Comparison (MTerm.cpp) ----

    // Equal coefficients and equal factor multisets, on simplified copies when needed.
    bool operator==(const MTerm& other) const;
    bool operator!=(const MTerm& other) const { return !(*this == other); }

    // ---- Text and drawing (MTermTypeset.cpp) ----

    // LaTeX (0) or AsciiMath (1). noSign: the caller writes the sign; hideOne: a unit
    // coefficient writes no digit (set anyway when the term has factors other than a lone
    // degree sign).
    CString& formatText(CString& out, int format, int noSign, int hideOne) const;
    CString text(int format) const override;
    bool hasText(int format) const override;
    MPrintableList children() const override;
    // Draws (unless measureOnly) at the pen in drawing units, y up, in the font (baseFont when
    // null). A measuring call on a term with a cached extent returns the cache.
    MExtent& typeset(MExtent& out, QPainter* painter, QPoint& pen, const QFont* font, int noSign,
                     int hideOne, int measureOnly) const;
    void draw(MExtent& out, QPainter* painter, QPoint& pen, bool measureOnly) const override;

    // ---- Typed form (MTermText.cpp) ----

    // Reads -3x, 2.5ab, 4PI, x_[n+1]: an optional '-', an optional decimal coefficient, then one
    // named-symbol word or letters with subscripts. False when the text is not a term; the term
    // then holds what was read so far.
    bool parse(const char* text);
    // Reads the subscript after the symbol whose last character is at position; position moves
    // to the last character consumed. False for a malformed subscript.
    static bool parseSubscript(const CString& text, int& position, MVariable& factor);
    // The named-symbol word at the start of the text (case ignored); out gets the code with
    // exponent 1, length the characters taken.
    static bool matchSymbolName(const char* text, MVariable& out, int& length);
    // The typed form that the expression parser reads back: 3x, -x, 1, -1, 4PI, x1*y.
    CString inputText() const;

    // ---- Algebra (MTermAlgebra.cpp) ----

    MTerm& operator*=(const MTerm& other);
    // Simplified (604).
    MTerm operator*(const MTerm& other) const;
    // True with exponent set when this term is base^exponent (a rational exponent).
    bool isPowerOf(const MTerm& base, MExpression& exponent) const;
    // The product of the coefficient, i and every factor each raised to the exponent; not
    // simplified.
    MExpression raisedTo(const MExpression& exponent) const;
    // For 1 * s^k with k != 1: out = k and the term becomes s.
    bool takeExponent(MExpression& out);
    // out = coefficient 1 times every factor's exponent divided by n; false as soon as one is not
    // a multiple of n.
    bool variableRoot(int n, MTerm& out) const;
    bool canExtractRoot(int n) const;
    // outside * root(n, inside) = root(n, this term); neither part simplified. The ninth option
    // (or no options) puts an even root's odd power of a letter in an absolute value.
    void extractRoot(int n, MExpression& outside, MExpression& inside,
                     MSimplifyOptions* options) const;
    // The radicand that completes the term's n-th root to a perfect power.
    MExpression rootCompletion(int n) const;
    // Power rule with respect to the symbol; modes 301..399 give the wrong answers offered as
    // multiple-choice distractors.
    void differentiate(char symbol, int mode);
    // coefficient * e^k * pi^k * value^k; false when another variable is left or the term is
    // imaginary (out untouched then).
    bool evaluate(double& out, char variable, double value) const;
    // The term with the symbol replaced by the value (also inside expression subscripts).
    MExpression substitute(char symbol, const MExpression& value, int dropUnit) const;
    // The coefficient times the pi and e factors (each kept unless dropped).
    MTerm constantPart(int dropPi, int dropE) const;
    // The factors with coefficient 1 (e and pi dropped when asked).
    MTerm variablePart(int dropE, int dropPi) const;

private:
    friend CArchive& operator<<(CArchive& ar, const MTerm& term);
    friend CArchive& operator>>(CArchive& ar, MTerm& term);
    friend void reduceTermRatio(MTerm& a, MTerm& b);
    friend bool variablesDivide(const MTerm& a, const MTerm& b);
    friend bool divideTerms(const MTerm& a, const MTerm& b, MTerm& out);
    friend bool quotientIsTerm(const MTerm& a, const MTerm& b);
    friend bool divideIfTerm(const MTerm& a, const MTerm& b, MTerm& out);
    friend MTerm commonFactor(const MTerm& a, const MTerm& b);
    friend int extractPower(MTerm& term, MTerm base);
    friend bool likeTerms(const MTerm& a, const MTerm& b);
    friend bool addLikeTerm(MTerm& a, MTerm& b);

    // simplify for a term not simplified yet.
    void simplifyNow(int operation);
    // The list after merging like factors; combining keeps the value, so const callers may ask.
    MVariableList& combined() const;
    // Whether the factors are exactly one degree sign with exponent 1.
    bool isLoneDegreeSign() const;
    void markCombined();
    // Not simplified, no cached extent: every rebuilding operation ends this way.
    void markChanged();
    // Exponent of the factor with that symbol and no subscript, without combining.
    int plainExponent(char symbol) const;

    MNumber m_coefficient;
    // Mutable because combining like factors, which queries do first, keeps the value.
    mutable MVariableList m_variables;
    qint32 m_state = Simplified;
    mutable qint32 m_extentValid = 0;
    mutable MExtent m_extent;
};

// Same factors (exponents included) and the same imaginary flag; coefficient values play no part.
bool likeTerms(const MTerm& a, const MTerm& b);
// Simplifies both (604) and adds b's coefficient into a's; false, a unchanged apart from
// simplifying, when a nonzero real meets a nonzero imaginary coefficient. Callers test
// likeTerms first.
bool addLikeTerm(MTerm& a, MTerm& b);

// Cancels what a and b have in common as in the fraction a / b: the coefficients to lowest
// terms, common factors removed; both simplified.
void reduceTermRatio(MTerm& a, MTerm& b);
// Every factor of b occurs in a with at least b's exponent.
bool variablesDivide(const MTerm& a, const MTerm& b);
// out = a / b when variablesDivide(a, b); false and out untouched otherwise.
bool divideTerms(const MTerm& a, const MTerm& b, MTerm& out);
// a / b reduces to a single term: after cancelling, b is left as 1 or -1, or a decimal
// coefficient makes a variable-free b divide.
bool quotientIsTerm(const MTerm& a, const MTerm& b);
bool divideIfTerm(const MTerm& a, const MTerm& b, MTerm& out);
// The greatest common factor, with a coefficient that is not negative: 6x^2y and 4xz give 2x.
MTerm commonFactor(const MTerm& a, const MTerm& b);
// The largest k >= 1 with base^k dividing the term, which is divided by base^k; 0 (both
// simplified, nothing divided) when the base does not divide it.
int extractPower(MTerm& term, MTerm base);

// The coefficient's record, the factor list's record, then int32 state; no header of its own.
CArchive& operator<<(CArchive& ar, const MTerm& term);
CArchive& operator>>(CArchive& ar, MTerm& term);
