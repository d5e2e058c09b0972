// The shared part of vectors given by their components, written <a, b> or <a, b, c>: the
// components and everything that treats them alike (comparison, arithmetic, text, drawing).
#pragma once

#include "CObject.h"
#include "CString.h"
#include "MExpression.h"
#include "MPrintable.h"

#include <vector>

class QFont;
class QPainter;

// Owns n component expressions, a column of n rows counted from 1. Never saved by itself: the
// 2D and 3D vectors register their own class records and save through serializeComponents.
// Expression nodes of the 2D and 3D vector kinds embed the derived classes.
//
// The components are kept the way a one-column matrix keeps its entries (rows, one column, a
// determinant flag that vectors leave 0): equality, fingerprint and the saved form follow that
// matrix's rules, so the saved form is the matrix record, schema 1.
class MExpVectorBase : public CObject, public MPrintable
{
public:
    // n default components (the number 0); a negative n counts as 0.
    explicit MExpVectorBase(int dimension);
    MExpVectorBase(const MExpVectorBase& other);
    MExpVectorBase& operator=(const MExpVectorBase& other);
    ~MExpVectorBase() override;

    int dimension() const { return m_dimension; }
    int componentCount() const { return static_cast<int>(m_components.size()); }
    // Component i of 1 .. componentCount; a default expression outside that range.
    const MExpression& component(int i) const;
    // False, nothing changed, outside 1 .. componentCount.
    bool setComponent(int i, const MExpression& value);

    // Same count of components, same determinant flag, every component equal in value.
    bool isEqual(const MExpVectorBase& other) const;
    // Component-wise sum nodes (not simplified); a vector of another size turns every component
    // into the default expression.
    void add(const MExpVectorBase& other);
    // Every component times the factor (a product node, not simplified).
    void scale(const MExpression& factor);
    // sqrt(c1^2 + ... + cn^2), not simplified.
    MExpression magnitude() const;
    // n * A + 37 * C - 17 * B, wrapping, with the partial fingerprints A, B, C of the components:
    // A = rows + hashes of the rows i with (i - 1) mod 3 = 0, B = columns + those with 1,
    // C = determinant flag + those with 2.
    int hashValue() const;
    bool containsKind(int expressionKind) const;
    bool isFlat() const;

    // "<a, b>"
    CString debugText() const;
    // "vector(a, b)"
    CString inputText() const;

    // ---- Printable ----

    bool hasText(int format) const override;
    // LaTeX \langle a,b\rangle (with \left \right around components that are not flat);
    // AsciiMath (:a,b:).
    CString text(int format) const override;
    MPrintableList children() const override;
    void draw(MExtent& out, QPainter* painter, QPoint& pen, bool measureOnly) const override;
    // The components separated by ", " between drawn angle brackets as tall as they are.
    MExtent& typeset(MExtent& out, QPainter* painter, QPoint& pen, const QFont& font,
                     bool measureOnly) const;

protected:
    // The saved form shared by the 2D and 3D vectors:
    // int32 schema 1, then the component column as a matrix record: int32 schema 1, int32 rows,
    // int32 columns (1), int32 determinant flag, rows expression records.
    void serializeComponents(CArchive& ar);

private:
    std::vector<MExpression> m_components;
    qint32 m_dimension = 0;
    // The first display flag of the component matrix (the determinant flag); vectors keep 0.
    qint32 m_determinant = 0;
};
