// A function given by pieces, each an expression with the condition under which it applies, as
// typed in the bracket mark-up: "[piecewise function [x+1] if [x < 0], [xx] if [x >= 0]]".
#pragma once

#include "CString.h"
#include "MExpression.h"
#include "MMathList.h"

#include <memory>
#include <vector>

class MGeometryGraph;
class MInequality;
class MMathSet;
class MPoint;

// A plain value: owns its pieces and their conditions (one math list per piece, normally one
// relation item: inequality 308, equation 208 or compound inequality 808). Never saved; wherever
// it has to persist it travels as its typed form, which the bracket-mark-up reader, the figure
// text of shapes and the coordinate plane read back with parse. Shown as a braced table inside a
// figure item (makeMathList).
class MPiecewiseFunction
{
public:
    MPiecewiseFunction() = default;
    MPiecewiseFunction(const MPiecewiseFunction& other);
    MPiecewiseFunction& operator=(const MPiecewiseFunction& other);
    ~MPiecewiseFunction() = default;

    void clear();
    int pieceCount() const { return int(m_pieces.size()); }
    // Null out of range; still owned by the function.
    const MExpression* pieceAt(int index) const;
    const MMathList* conditionAt(int index) const;
    // Appends copies of both.
    void addPiece(const MExpression& piece, const MMathList& condition);

    // Replaces the content by the function the text denotes. A text that reads only in part
    // (a piece that is no valid expression, a condition that is no relation, a bracket left
    // over without its partner) is refused: false, and the function is left empty.
    bool parse(const CString& text);

    void setDisplayOption(int code);

    // Every condition writable as mark-up (a vertical list allowed); true without pieces.
    bool hasInputText() const;
    // "[piecewise function [ e1 ] if c1, [ e2 ] if c2]"; empty when hasInputText is false.
    CString inputText() const;
    // Format 2 is asked as format 0.
    bool hasText(int format) const;
    // LaTeX: \begin{cases}e1,&c1\\e2,&c2\end{cases}; AsciiMath: {(e1text(,),c1),(e2...):}.
    CString text(int format) const;

    // One figure item (kind 1208): the pieces in a table behind a left brace, the figure named
    // with the typed form so that its text forms come from this function.
    MMathList makeMathList() const;

    // The first piece whose condition holds at the value, with the value put in and simplified;
    // false, out untouched, when no condition holds.
    bool evaluate(const MExpression& value, const MExpression& variable, MExpression& out) const;
    // The value at the point and the pieces that apply just left and just right of it, each
    // taken exactly at the point, agree.
    bool isContinuousAt(const MExpression& value, const MExpression& variable) const;

    // ---- Graphing on a coordinate plane (MPiecewiseFunctionGraph.cpp) ----

    // Every piece over the x values its condition allows, then the end dots: open where the
    // function does not take the end value, closed where it does; a point that is both and where
    // the function is continuous gets no dot. Colour 0x00BBGGRR.
    void plot(MGeometryGraph* graph, int colour) const;
    // One piece over its condition's domain, its end points collected into the two sets (emptied
    // first). False when the condition has no form that can be plotted (the curve may already be
    // drawn when only an end point fails).
    bool plotPiece(MGeometryGraph* graph, const MExpression& piece, const MMathList& condition,
                   MMathSet& open, MMathSet& closed, int colour) const;
    // The end of a piece at the value: 0 no point, 1 a hole of the piece (out on its simplified
    // form), 2 an ordinary point.
    int endpoint(const MExpression& piece, const MExpression& value, MPoint& out) const;

private:
    // Index of the first piece whose condition holds at the value; -1 when none does.
    int pieceHoldingAt(const MExpression& value, const MExpression& variable) const;
    // The piece's value at the point as a number; false when it has none.
    bool pieceValueAt(int index, const MExpression& value, double& out) const;

    std::vector<std::unique_ptr<MExpression>> m_pieces;
    std::vector<std::unique_ptr<MMathList>> m_conditions;
};

// Exchanges the two inequalities.
void swapInequalities(MInequality& a, MInequality& b);
