// An equation left = right: question statements and answers, the index of a summation, and
// the relation the solver and the graphing commands work on.
#pragma once

#include "MBinaryRelation.h"

class CArchive;
class MSolutionSet;
struct MSolveInterval;

// No fields beyond the two sides. Held by the content holder as kind 208 and stored there with
// the stream operators below; the approximation derives from it. Isolating a variable
// (MEquationIsolate.cpp) turns an equation into the explicit form the plotting code needs.
class MEquation : public MBinaryRelation
{
public:
    // 0 = 0.
    MEquation();
    MEquation(const MExpression& left, const MExpression& right);
    MEquation(const MEquation& other);
    // Splits at the one '=' outside parentheses, square brackets and double quotes; any other
    // text gives 0 = 0. Both sides are flattened.
    explicit MEquation(const char* text);
    ~MEquation() override;

    MEquation& operator=(const MEquation& other);

    void setToZero();

    // "left = right" with the sides' debug texts.
    CString toString() const;
    // "[left = right]", the bracket item the content holder's parser reads back.
    CString inputText() const;

    // Order-independent: a = b and b = a agree.
    virtual int hashValue() const;

    // variable^k = C with C free of the variable, for plotting (3x + 2y = 6 gives
    // y = (6 - 3x)/2). The out equation is written only on success.
    bool isolateVariable(char variable, MEquation& out, int operation) const;

    // ---- Solving (MEquationSolve.cpp) ----

    // The real solutions of an equation in one variable. False, out untouched, for none or
    // several variables; false with what the earlier factors gave when a factor cannot be
    // solved. The interval restricts periodic (trigonometric) solutions; with excludeUndefined
    // the values where a side is undefined are taken out.
    bool solve(MSolutionSet& out, const MSolveInterval* interval, int excludeUndefined) const;
    // The listed candidates that do not satisfy the equation, into extraneous.
    bool checkSolutions(const MSolutionSet& candidates, MSolutionSet& extraneous) const;
    // Where either side is undefined.
    MSolutionSet excludedValues() const;

    // ---- Printable ----

    CString text(int format) const override;
    // In the base font.
    void draw(MExtent& out, QPainter* painter, QPoint& pen, bool measureOnly) const override;
    // left " = " right in the font.
    void typeset(MExtent& out, QPainter* painter, QPoint& pen, const QFont& font,
                 bool measureOnly) const;

    friend CArchive& operator<<(CArchive& ar, const MEquation& equation);
    friend CArchive& operator>>(CArchive& ar, MEquation& equation);
};

// int32 version 1, expression record left, expression record right. Reading fills an existing
// equation; a newer version throws before anything is read.
CArchive& operator<<(CArchive& ar, const MEquation& equation);
CArchive& operator>>(CArchive& ar, MEquation& equation);
