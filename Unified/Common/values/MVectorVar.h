// A vector written as one symbol with a vector mark: a letter, a named symbol or a multi-letter
// name such as AB, shown with an arrow over it or in bold as the "VectorStyle" preference says.
#pragma once

#include "CObject.h"
#include "CString.h"
#include "MPrintable.h"
#include "MVariable.h"

class QFont;
class QPainter;

// Owns its variable record (and through it the subscript) and its name. An expression node of
// the vector-variable kind embeds one; saved by class name through CArchive as int32 schema 1,
// the variable record, then the name.
//
// A non-empty name takes precedence over the record for printing, drawing, hashing and equality:
// two vector variables are equal exactly when their names are equal (when either has one) or,
// both unnamed, when their records are (same symbol and subscript), so equal vectors always
// have equal hashes. A named vector is always written with an arrow.
class MVectorVar : public CObject, public MPrintable
{
    M_DECLARE_SERIAL(MVectorVar)

public:
    // The symbol '0', exponent 1, no subscript, no name.
    MVectorVar();
    // Exponent 1; takes ownership of the subscript (null allowed).
    MVectorVar(char symbol, MMathObject* subscript);
    MVectorVar(const MVectorVar& other);
    MVectorVar& operator=(const MVectorVar& other);
    ~MVectorVar() override;

    const MVariable& variable() const { return m_variable; }
    const CString& name() const { return m_name; }

    // From typed text: one ASCII letter; a term that is 1 times one factor with exponent 1 (a
    // named symbol, a subscripted letter); else, for two or more characters starting with an
    // ASCII letter, the text itself as the name. False, nothing changed, otherwise.
    bool setName(const CString& text);

    bool isEqual(const MVectorVar& other) const;
    // name: stringHash(name) * 1001; else symbol * 100013, minus 9 * the subscript's hash.
    int hashValue() const;
    // Named, or a symbol code above 0 with exponent 1.
    bool isValid() const;
    bool containsKind(int expressionKind) const;
    // The subscript's largest magnitude; 0 (and true) without a subscript.
    bool maxMagnitude(double& out) const;
    // Sets within a plain text line: unnamed, bold style and a flat record.
    bool isFlat() const;
    // Folds a leading factor -1 of a product in the subscript into the next factor
    // (MVariable::foldSubscriptSigns); whether anything changed.
    bool foldSubscriptSigns() { return m_variable.foldSubscriptSigns(); }

    CString debugText() const;
    // "vector(" name or the record's typed form ")".
    CString inputText() const;

    // ---- Printable (MVectorVarText.cpp for the text forms, MVectorVarTypeset.cpp) ----

    bool hasText(int format) const override;
    CString text(int format) const override;
    MPrintableList children() const override;
    // typeset in the base font.
    void draw(MExtent& out, QPainter* painter, QPoint& pen, bool measureOnly) const override;
    MExtent& typeset(MExtent& out, QPainter* painter, QPoint& pen, const QFont& font,
                     bool measureOnly) const;

    void serialize(CArchive& ar) override;

private:
    MVariable m_variable;
    CString m_name;
};
