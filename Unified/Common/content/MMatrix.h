// A rectangular grid of expressions, printed as a bracketed matrix, a determinant or an
// augmented matrix (last column set off by a dashed line). Owned by a matrix expression node.
#pragma once

#include "CObject.h"
#include "CString.h"
#include "MExpression.h"
#include "MPrintable.h"

#include <vector>

class CArchive;
class QFont;
class QPainter;

class MMatrix : public CObject, public MPrintable
{
    M_DECLARE_SERIAL(MMatrix)

public:
    MMatrix();
    MMatrix(int rows, int columns);
    MMatrix(const MMatrix& other);
    // Reads "[[a, b], [c, d]]"; an empty matrix when the text is refused.
    explicit MMatrix(const char* text);
    ~MMatrix() override;

    MMatrix& operator=(const MMatrix& other);
    MMatrix& assign(const MMatrix& other) { return *this = other; }

    // Empty, both flags 0.
    void clear();
    // Empty, keeping the determinant flag; rows x columns zeros when both counts are positive.
    void resize(int rows, int columns);

    int rows() const { return m_rows; }
    int columns() const { return m_columns; }
    bool hasEntries() const { return m_rows > 0 && m_columns > 0 && !m_entries.empty(); }
    // 1-based; null outside the matrix.
    MExpression* entry(int row, int column);
    const MExpression* entry(int row, int column) const;
    void setColumn(int column, const MExpression& e1, const MExpression& e2);
    void setColumn(int column, const MExpression& e1, const MExpression& e2, const MExpression& e3);

    qint32 determinant = 0;
    qint32 printAsAugmentedMatrix = 0;

    // entry * factor for every entry (unsimplified).
    MMatrix operator*(const MExpression& factor) const;
    void multiplyEntries(const MExpression& factor);

    void simplifyEntries(int operation);
    void setDisplayOption(int code);
    bool containsKind(int kind) const;
    void invalidateCache();
    bool isValid() const;
    bool maxMagnitude(double& out) const;
    MMatrix withRandomSigns(int percent) const;
    MMatrix perturbed(int range, int percent, int keepPositive, int keepLogBase) const;

    // Same size and determinant flag, entries equal in value; the augmented flag is ignored.
    bool operator==(const MMatrix& other) const;
    bool operator!=(const MMatrix& other) const { return !(*this == other); }
    // rows + columns + determinant + sum of the entries' fingerprints (wrapping); 0 when empty.
    void hashValue(int& out) const;
    int hashValue() const
    {
        int value = 0;
        hashValue(value);
        return value;
    }

    // "[" rows of "[a, b]" "]", "det(...)" around it; "[Empty Matrix]" without entries.
    CString inputText() const;

    // ---- Printable ----
    bool hasText(int format) const override;
    CString text(int format) const override;
    MPrintableList children() const override;
    void draw(MExtent& out, QPainter* painter, QPoint& pen, bool measureOnly) const override;
    void typeset(MExtent& out, QPainter* painter, QPoint& pen, const QFont& font,
                 bool measureOnly) const;

    // int32 schema 2, rows, columns, determinant, the entries row by row, then a keyed block
    // with "printAsAugmentedMatrix".
    void serialize(CArchive& ar) override;

private:
    bool parseShape(const CString& text, int& rows, int& columns) const;
    bool parseRows(const CString& text);
    bool parseRow(const CString& text, int row);

    qint32 m_rows = 0;
    qint32 m_columns = 0;
    // Row-major, rows * columns entries; empty exactly when the matrix is.
    std::vector<MExpression> m_entries;
};

MMatrix operator*(const MExpression& factor, const MMatrix& matrix);

bool canAddMatrices(const MMatrix& a, const MMatrix& b);
// out = a + b entry by entry; false, out untouched, when the sizes differ.
bool addMatrices(const MMatrix& a, const MMatrix& b, MMatrix& out);
bool canMultiplyMatrices(const MMatrix& a, const MMatrix& b);
// out = a b; false, out untouched, unless a.columns = b.rows and both have entries.
bool multiplyMatrices(const MMatrix& a, const MMatrix& b, MMatrix& out);
