// The shared part of vectors given by their components, written <a, b> or <a, b, c>: the
// components and everything that treats them alike (comparison, arithmetic, text, drawing).
#pragma once

#include "CObject.h"
#include "CString.h"
#include "MExpression.h"
#include "MMatrix.h"
#include "MPrintable.h"

class QFont;
class QPainter;

// Owns its n component expressions as the entries of an n x 1 matrix, rows counted from 1 (the
// matrix's determinant flag stays 0). Equality, fingerprint, text tests and the saved form are
// the matrix's. Never saved by itself: the 2D and 3D vectors register their own class records and
// save through serializeComponents. Expression nodes of the 2D and 3D vector kinds embed the
// derived classes and simplify the components through the matrix.
class MExpVectorBase : public CObject, public MPrintable
{
public:
    // n default components (the number 0); a negative n counts as 0.
    explicit MExpVectorBase(int dimension);
    MExpVectorBase(const MExpVectorBase& other);
    MExpVectorBase& operator=(const MExpVectorBase& other);
    ~MExpVectorBase() override;

    int dimension() const { return m_dimension; }
    int componentCount() const { return m_components.rows(); }
    // Component i of 1 .. componentCount; a default expression outside that range.
    const MExpression& component(int i) const;
    // False, nothing changed, outside 1 .. componentCount.
    bool setComponent(int i, const MExpression& value);
    const MMatrix& components() const { return m_components; }
    // The component matrix simplifies its entries in place with the operation (600, 601).
    void simplifyComponents(int operation) { m_components.simplifyEntries(operation); }

    // Matrix equality: same count of components, same determinant flag, every component equal in
    // value.
    bool isEqual(const MExpVectorBase& other) const;
    // Component-wise sum nodes (not simplified); a vector of another size turns every component
    // into the default expression.
    void add(const MExpVectorBase& other);
    // Every component times the factor (a product node, not simplified).
    void scale(const MExpression& factor);
    // sqrt(c1^2 + ... + cn^2), not simplified.
    MExpression magnitude() const;
    // n * A + 37 * C - 17 * B, wrapping, with the partial fingerprints A, B, C of the component
    // matrix: A = rows + hashes of the rows i with (i - 1) mod 3 = 0, B = columns + those with 1,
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
    //   int32 schema 1, then the component matrix's own record (MMatrix::serialize).
    // The matrix record is written in its current schema 2 (entries, then the keyed block);
    // vectors saved before the components lived in a matrix carry a schema-1 matrix record
    // (entries only), which the matrix reads as well. Anything but n rows and one column is a
    // damaged record.
    void serializeComponents(CArchive& ar);

private:
    MMatrix m_components;
    qint32 m_dimension = 0;
};
