// The variable part of a term: a product of variable factors such as x^2 y z_1.
#pragma once

#include "MPrintable.h"
#include "MVariable.h"

#include <utility>

class CArchive;
class MExpression;
class QFont;

// Keeps its factors in the order they were added and never sorts them; products compare as
// multisets. Owns one array of `capacity` constructed records (or, up to one factor, a record of
// its own), of which the first `count` are in use; records beyond count are spare and may still
// hold an earlier factor.
//
// The combined flag says that like factors (same symbol, equal subscripts) have been merged and
// zero exponents removed. Changes that can break this clear it; the queries documented as
// "after combining" combine first (mode 604), so they change the list. Owned by a term (MTerm),
// written by the term's text forms and typesetting, saved inside the term's archive form.
// A plain value object: one thread at a time.
class MVariableList : public MPrintable
{
public:
    // Terms are copied all the time and nearly all of them have at most one factor: a list of at
    // most one factor keeps it in the list itself and allocates nothing, and the empty cases are
    // inline.
    MVariableList() : m_capacity(1), m_count(0), m_array(&m_single), m_combined(1) {}
    // The copy's array holds exactly the other's factors.
    MVariableList(const MVariableList& other)
        : MPrintable(other), m_capacity(1), m_count(0), m_array(&m_single),
          m_combined(other.m_combined)
    {
        if (other.m_count == 1) {
            m_single = other.m_array[0];
            m_count = 1;
        } else if (other.m_count > 0) {
            copyFactorsOf(other);
        }
    }
    MVariableList(MVariableList&& other) noexcept
        : MPrintable(other), m_capacity(1), m_count(other.m_count), m_array(&m_single),
          m_combined(other.m_combined)
    {
        if (other.isInline()) {
            m_single = std::move(other.m_single);
        } else {
            m_array = std::exchange(other.m_array, &other.m_single);
            m_capacity = std::exchange(other.m_capacity, 1);
        }
        other.m_count = 0;
    }
    MVariableList& operator=(const MVariableList& other);
    MVariableList& operator=(MVariableList&& other) noexcept
    {
        // The usual case, two lists of at most one factor without subscripts, only copies fields.
        if (isInline() && other.isInline() && !m_single.subscript() &&
            !other.m_single.subscript()) {
            m_single.symbol = other.m_single.symbol;
            m_single.exponent = other.m_single.exponent;
            m_count = other.m_count;
            m_combined = other.m_combined;
            if (this != &other)
                other.m_count = 0;
            return *this;
        }
        return takeFrom(other);
    }
    ~MVariableList() override
    {
        if (!isInline())
            delete[] m_array;
    }

    int count() const { return m_count; }
    // The records of the list's own array; 0 while it keeps its one record in itself.
    int capacity() const { return isInline() ? 0 : m_capacity; }
    bool isCombined() const { return m_combined != 0; }

    // ---- building and changing ----

    // Grows by one record when full; copies the factor to the end. Answers the new record.
    MVariable& append(const MVariable& factor);
    // Count 0 and combined; the array and its records stay.
    void clear();
    void reserve(int n);
    void reserveMore(int n);
    // Simplifies expression subscripts with the mode (callers pass 604), then merges later like
    // factors into the first occurrence and drops zero exponents: x y x^2 y^-1 z -> x^3 z.
    void combineLikeFactors(int mode);
    void multiplyBy(const MVariableList& other);
    // After combining: replaces the exponent of the like factor (exponent 0 removes it) or
    // appends the factor. False only for exponent 0 when there is no like factor.
    bool setFactor(const MVariable& factor);
    bool setExponent(char symbol, int exponent);
    // For common denominators: each of other's factors here with the larger of the exponents.
    void mergeMaxExponents(const MVariableList& other);
    void substituteInSubscripts(char variable, const MExpression& value, int flag);

    // ---- derived lists ----

    // out = the n-th root: x^4 y^2, 2 -> x^2 y. False when an exponent is not a multiple of n
    // (out then holds the factors before it) and for n below 1.
    bool rootOf(int n, MVariableList& out) const;
    // The factor that makes this a perfect n-th power: x y^2, 3 -> x^2 y. An exponent that is
    // already a multiple of n gives n. For n below 1 the combined list itself.
    MVariableList rootCompletion(int n) const;
    // A copy, or the empty record outside 0..count-1.
    MVariable factorAt(int index) const
    {
        return index >= 0 && index < m_count ? m_array[index] : MVariable();
    }
    // The record itself, for loops that stay inside 0..count-1: no copy and no check.
    const MVariable& at(int index) const { return m_array[index]; }
    // A new[] array of copies, leaving out what the flags ask; null (count 0) when none is left.
    MVariable* factorArray(int& count, int excludeE, int excludePi, int excludeZeroExponents) const;

    // ---- queries ----

    // 'e' and PI count as constants only without a subscript.
    int variableCount(int excludeE, int excludePi) const;
    int degree(int excludeE) const;
    // After combining: the like factor's exponent, 0 when absent; also stored in factor.
    int exponentOf(MVariable& factor);
    // out = the first factor with the largest positive exponent, or the empty record.
    MVariable& leadingFactor(MVariable& out, int excludeE) const;
    // After combining: the symbols in order, NUL-terminated; out must hold count() + 1 chars.
    // count receives the number written.
    void symbols(int& count, char* out, int excludeE, int excludePi);
    // After combining: some exponent is at least n.
    bool canExtractRoot(int n);
    // A factor with this symbol and no subscript.
    bool containsSymbol(char symbol) const;
    // The first like factor; index is left alone when there is none.
    bool indexOf(const MVariable& factor, int& index) const;
    bool isSingleFactor(char symbol, int exponent) const;
    bool allExponentsEven() const;
    // Inline: asked of nearly every term the rules look at, and the lists are short.
    bool hasSubscripts() const
    {
        for (int i = 0; i < m_count; ++i) {
            if (m_array[i].subscript())
                return true;
        }
        return false;
    }
    bool subscriptsContainKind(int kind) const;
    // Some expression subscript holds a summation, limit or integral.
    bool hasTallOperator() const;
    // Equal as multisets of factors; neither list changes.
    bool isEqual(const MVariableList& other) const;
    // Product of (2 exponent + 51), wrapping in 32 bits; symbols and subscripts do not enter.
    qint32 hashValue() const;
    bool isFlat() const;

    // ---- printable ----

    bool hasText(int format) const override;
    MPrintableList children() const override;
    // The largest digit count of any factor, exponents included.
    int maxDigits() const override;
    int maxDecimalPlaces() const override;
    void draw(MExtent& out, QPainter* painter, QPoint& pen, bool measureOnly) const override;

    // ---- text and drawing ----

    // The factors joined so that they do not run together: "x^2 y", "\theta x_{10}".
    CString formatText(int format) const;
    // The typed form the term reader reads back: "xxy", "PI*x", "x1*y"; exponents above
    // kMaxRepeatedFactors as powers, "x*(y)^12".
    CString inputText() const;
    static const int kMaxRepeatedFactors = 4;
    static bool isWrittenAsRepeatedFactors(int exponent);
    // Sets the factors at the pen in the font (baseFont when null): letters italic, named
    // symbols in the symbol font, subscripts at 7/12 size, exponents raised in script size.
    // Every factor has the height of a "+". The pen advances unless measureOnly. Subscript
    // holders keep the font size they are set to.
    MExtent& typeset(MExtent& out, QPainter* painter, QPoint& position, const QFont* font,
                     int measureOnly) const;

private:
    friend void cancelCommonFactors(MVariableList& a, MVariableList& b);
    friend CArchive& operator<<(CArchive& ar, const MVariableList& list);
    friend CArchive& operator>>(CArchive& ar, MVariableList& list);

    // Into an empty list: an array of exactly other's count holding copies of its factors.
    void copyFactorsOf(const MVariableList& other);
    // The move assignment where an array or a subscript is involved.
    MVariableList& takeFrom(MVariableList& other) noexcept;
    void removeAt(int index);
    void simplifySubscripts(int mode);
    // After a change made exponents 0: combines again, which drops those factors.
    void recombineIfZeroExponent();

    bool isInline() const { return m_array == &m_single; }

    // The records at m_array, which is &m_single (capacity 1) or an array of the list's own.
    qint32 m_capacity;
    qint32 m_count;
    MVariable* m_array;
    qint32 m_combined;
    MVariable m_single;
};

// Removes common powers of a numerator's and a denominator's variables: x^3 y, x^2 z -> x y, z.
void cancelCommonFactors(MVariableList& a, MVariableList& b);

// int32 marker -100, int32 version 2, int32 count, then each factor's record.
CArchive& operator<<(CArchive& ar, const MVariableList& list);
// Also reads the old form: int32 count, then per factor int8 symbol and int32 exponent. Factors
// are appended as they are read, so a fault leaves those read before it.
CArchive& operator>>(CArchive& ar, MVariableList& list);
