// The relation left ≈ right, shown where an answer is rounded.
#pragma once

#include "MEquation.h"

class CArchive;

// An equation printed with the approximation sign. No fields of its own and no class record:
// the content holder keeps it as kind 1408 and writes int32 1, then the equation block. Typed
// as "[left ~= right]"; "=~" reads the same.
class MApproximation : public MEquation
{
public:
    // 0 ≈ 0.
    MApproximation();
    MApproximation(const MExpression& left, const MExpression& right);
    MApproximation(const MApproximation& other);
    // The text with "~=" (or "=~") read as an equation; 0 ≈ 0 when neither sign follows the
    // first character or the equation does not read.
    explicit MApproximation(const char* text);
    ~MApproximation() override;

    MApproximation& operator=(const MApproximation& other);
    // Side by side in value; the order of the sides matters.
    bool operator==(const MApproximation& other) const;
    bool operator!=(const MApproximation& other) const { return !(*this == other); }

    // 91 min(hl, hr) + max(hl, hr): swapping the sides keeps the fingerprint.
    int hashValue() const override;

    // "left ~= right" with the plain texts.
    CString toString() const;
    // "[left ~= right]" with the typed texts.
    CString inputText() const;

    // left "\approx" right in LaTeX, left "~~" right in AsciiMath.
    CString text(int format) const override;
    void draw(MExtent& out, QPainter* painter, QPoint& pen, bool measureOnly) const override;
    void typeset(MExtent& out, QPainter* painter, QPoint& pen, const QFont& font,
                 bool measureOnly) const;

    // int32 1, then the equation block. A newer schema throws before anything is read.
    void write(CArchive& ar) const;
    void read(CArchive& ar);
};
