// A tuple of any number of expressions, printed inline in question text.
#pragma once

#include "CObject.h"
#include "CString.h"
#include "MExpression.h"
#include "MPrintable.h"

#include <vector>

class CArchive;
class MOrderedPair;
class QFont;
class QPainter;

// Owns its elements, in order. Held by an MMathObject of kind 1308 and by 3D vector values; typed
// comma lists of three or more pieces become one. Saved by class name through CArchive.
class MOrderedNTuple : public CObject, public MPrintable
{
    M_DECLARE_SERIAL(MOrderedNTuple)

public:
    // The empty tuple.
    MOrderedNTuple();
    MOrderedNTuple(const MOrderedNTuple& other);
    // The triple (a, b, c).
    MOrderedNTuple(const MExpression& a, const MExpression& b, const MExpression& c);
    ~MOrderedNTuple() override;

    MOrderedNTuple& operator=(const MOrderedNTuple& other);

    int count() const { return int(m_elements.size()); }
    // The index must be below count(): callers check it.
    const MExpression& element(int index) const { return m_elements[size_t(index)]; }

    // n elements, each the number 0 (none for n <= 0).
    void resize(int n);
    void setElements(const MExpression& a, const MExpression& b, const MExpression& c);
    // False, and nothing changed, for an index outside 0 .. count - 1.
    bool setElement(int index, const MExpression& value);
    // Only a tuple of exactly two elements converts; otherwise false and out untouched.
    bool toPair(MOrderedPair& out) const;

    // Same count and every element equal in value to the one at the same index.
    bool operator==(const MOrderedNTuple& other) const;
    bool operator!=(const MOrderedNTuple& other) const { return !(*this == other); }
    // h = fingerprint(element) - 3 h over the elements in order, wrapping.
    int hashValue() const;

    // "(a, b, c)" with the plain texts; "(Empty n-tuple)" for the empty tuple.
    CString toString() const;
    // "[" + toString() + "]".
    CString inputText() const;

    // Per-kind queries of the content holder.
    void invalidateCache();
    bool hasInvalidPart() const;
    bool containsKind(int expressionKind) const;
    // False for the empty tuple or when an element has none, else the largest.
    bool maxMagnitude(double& out) const;

    // ---- Printable ----

    // False for the empty tuple.
    bool hasText(int format) const override;
    CString text(int format) const override;
    MPrintableList children() const override;
    // In the base font.
    void draw(MExtent& out, QPainter* painter, QPoint& pen, bool measureOnly) const override;
    // The elements separated by ", " in the font, the parentheses stretched over them; the empty
    // tuple draws "(Empty N-Tuple)".
    void typeset(MExtent& out, QPainter* painter, QPoint& pen, const QFont& font,
                 bool measureOnly) const;

    // int32 schema 1, int32 count, count expressions. A count that the bytes left cannot hold
    // throws the archive fault.
    void serialize(CArchive& ar) override;

private:
    std::vector<MExpression> m_elements;
};
