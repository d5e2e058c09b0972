// An indefinite or definite integral: integrand, variable of integration and optional bounds.
#pragma once

#include "CObject.h"
#include "CString.h"
#include "MPrintable.h"

class MExpression;
class MMathList;
class QFont;
class QPainter;

// Owns all four parts, each possibly null. The bounds are math lists so that any printable content
// can stand there; an expression given as a bound becomes a one-item list. An expression node of
// the integral kind embeds one; saved inside the node's record as int32 schema 1 and then each
// part after an int32 presence flag.
class MIntegral : public CObject, public MPrintable
{
    M_DECLARE_SERIAL(MIntegral)

public:
    MIntegral();
    MIntegral(const MExpression& integrand, const MExpression& variable, const MExpression* lower,
              const MExpression* upper);
    // The variable is chosen from the integrand.
    MIntegral(const MExpression& integrand, const MExpression* lower, const MExpression* upper);
    explicit MIntegral(const MExpression& integrand);
    // The words form: integral of [..] with respect to [..] from [..] to [..].
    explicit MIntegral(const char* text);
    MIntegral(const MIntegral& other);
    MIntegral& operator=(const MIntegral& other);
    ~MIntegral() override;

    const MExpression* integrand() const { return m_integrand; }
    const MExpression* variable() const { return m_variable; }
    const MMathList* lower() const { return m_lower; }
    const MMathList* upper() const { return m_upper; }

    // Takes both pointers; the bounds stay.
    void setParts(MExpression* integrand, MExpression* variable);
    void clear();
    // The integrand's first variable other than e and pi (a non-zero exponent preferred), with
    // exponent 1; x when it has none.
    void chooseVariable();

    bool isComplete() const;
    bool isValid() const;
    bool containsKind(int kind) const;
    void invalidateCache();
    bool maxMagnitude(double& out) const;

    bool isEqual(const MIntegral& other) const;
    bool isIdentical(const MIntegral& other) const;
    int hashValue() const;

    CString toString() const;
    CString inputText() const;

    bool hasText(int format) const override;
    CString text(int format) const override;
    MPrintableList children() const override;
    void draw(MExtent& out, QPainter* painter, QPoint& pen, bool measureOnly) const override;
    void typeset(MExtent& out, QPainter* painter, QPoint& pen, const QFont& font,
                 bool measureOnly) const;

    // The symbol font of the integral sign, 29/12 of the given font.
    static QFont signFont(const QFont& font);

    void serialize(CArchive& ar) override;

private:
    // The variable is implied when the integrand has exactly that one variable.
    bool variableImplied() const;

    MExpression* m_integrand = nullptr;
    MExpression* m_variable = nullptr;
    MMathList* m_lower = nullptr;
    MMathList* m_upper = nullptr;
};
